/*
 * Checks the rules behind a form of stream compression settings: which bitrates, frame rates and
 * rows an XML ability document or a binary device answer offers, what a loaded record shows, and
 * which bytes a confirmed form writes back. The helpers build small documents and a patterned
 * record, and reduce results to plain lists and byte maps that can be compared whole. Nearly all
 * the tests run a table of rows through static functions of Rules, with SCOPED_TRACE naming the
 * row in any failure. The tests share no state, as each builds its own document, answer or record.
 * Expected texts and bytes are literal, so a changed wording or field offset fails here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QStringList>

#include "StreamConfig/AdvancedResolutionRules.h"

namespace {

using Rules = AdvancedResolutionRules;
using KELO_CORE_NS::AudioVideoCompressInfo;
using KELO_CORE_NS::MainChannel;
using KELO_CORE_NS::VideoResolutionEntryOfAVCI;

// Keeps the order of the items, so comparing the result checks the order of a list as well as its
// content. RulesValues does the same for the codes.
QStringList RulesTexts(const Rules::Items& items) {
    QStringList texts;
    for (const auto& item : items) {
        texts << item.text;
    }
    return texts;
}

std::vector<int> RulesValues(const Rules::Items& items) {
    std::vector<int> values;
    for (const auto& item : items) {
        values.push_back(item.value);
    }
    return values;
}

// A document with one video channel entry holding `channel` (its stream
// parts), and optionally an audio part.
std::unique_ptr<AudioVideoCompressInfo> RulesDocument(const std::string& channel, bool withChannel = true) {
    // The audio part is in the text either way. With withChannel false the whole VideoCompressInfo
    // element is left out and `channel` is ignored, which gives a valid document that has no video
    // entry. Otherwise `channel` is pasted in after ChannelNumber, so it must be complete sibling
    // elements.
    const std::string video = withChannel
                                  ? "<VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>" +
                                        channel + "</ChannelEntry></ChannelList></VideoCompressInfo>"
                                  : std::string();
    return std::make_unique<AudioVideoCompressInfo>(
        "<AudioVideoCompressInfo version=\"2.0\"><AudioCompressInfo><Audio><ChannelList><ChannelEntry>"
        "<ChannelNumber>1</ChannelNumber><AudioInType><Range>0,1</Range></AudioInType></ChannelEntry></ChannelList>"
        "</Audio></AudioCompressInfo>" +
        video + "</AudioVideoCompressInfo>");
}

// `rates` is a bare comma list and may be empty, which leaves an entry without frame rates.
// `bitrate` is markup, either a Range or a Min and Max pair, and that choice decides which bitrate
// path the entry takes.
std::string RulesResolution(int index, const std::string& rates, const std::string& bitrate) {
    return "<VideoResolutionEntry><Index>" + std::to_string(index) + "</Index><VideoFrameRate>" + rates +
           "</VideoFrameRate><VideoBitrate>" + bitrate + "</VideoBitrate></VideoResolutionEntry>";
}

// Every byte differs from its neighbours, so a stray write shows.
NET_DVR_COMPRESSIONCFG_V30 RulesFillPattern() {
    NET_DVR_COMPRESSIONCFG_V30 cfg;
    auto* bytes = reinterpret_cast<uint8_t*>(&cfg);
    for (size_t i = 0; i < sizeof(cfg); ++i) {
        // The cast keeps the low eight bits, so the value depends on the offset alone: byte 60
        // holds 183 and byte 88 holds 195. Tests that leave a field unset still know what it
        // contains.
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    return cfg;
}

// The bytes that differ, by offset in the record.
std::map<size_t, int> RulesChanged(const NET_DVR_COMPRESSIONCFG_V30& before, const NET_DVR_COMPRESSIONCFG_V30& after) {
    std::map<size_t, int> changed;
    const auto* a = reinterpret_cast<const uint8_t*>(&before);
    const auto* b = reinterpret_cast<const uint8_t*>(&after);
    // A byte that was written with the value it already had does not appear in the result. Callers
    // that need to know a field was set must therefore look at the record itself too.
    for (size_t i = 0; i < sizeof(before); ++i) {
        if (a[i] != b[i]) {
            changed[i] = b[i];
        }
    }
    return changed;
}

// Low byte first, as the record is laid out in memory. Word 0x80008000 with width 4 at offset 8
// gives 0, 0x80, 0, 0x80 at offsets 8 to 11. Bits above `width` bytes are dropped.
void RulesPutWord(std::map<size_t, int>& bytes, size_t at, uint32_t word, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[at + i] = static_cast<int>((word >> (8 * i)) & 0xFF);
    }
}

// Codes 1 to 27 stand for fixed rates in Kbps. A code outside them gives 0 and an empty text, and
// a rate without an exact match, such as 100, gives code 0, so 0 means "not in the table" in both
// directions.
TEST(AdvancedResolutionRulesTest, BitrateCodeTableAndDescriptions) {
    const struct {
        int code;
        int kbps;
        const char* text;
    } codes[] = {
        {0, 0, ""}, {28, 0, ""}, {-1, 0, ""}, {1, 16, "16Kbps"}, {24, 3072, "3072Kbps"}, {27, 16384, "16384Kbps"}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.kbps, Rules::GetVideoBiterateByIndex(c.code));
        EXPECT_EQ(QString::fromLatin1(c.text), Rules::GetMaxBitrateDesByValue(c.code));
    }
    const struct {
        int kbps;
        int code;
    } rates[] = {{100, 0}, {0, 0}, {16, 1}, {3072, 24}, {16384, 27}, {-16, 0}};
    for (const auto& r : rates) {
        SCOPED_TRACE(r.kbps);
        EXPECT_EQ(r.code, Rules::GetIndexByVideoBiterate(r.kbps));
    }
    const struct {
        const char* text;
        bool selfDefine;
        bool fullFrame;
    } texts[] = {
        {"SELF", true, false},   {"xDefy", true, false},       {"custom", true, false}, {"2048Kbps", false, false},
        {"FULL", false, true},   {"realtime", false, true},    {"25", false, false},    {"", false, false},
        {"Unreal", false, true}, {"User Custom", true, false},
    };
    // The match ignores case and accepts a part of the text: "xDefy" counts as self-define and
    // "Unreal" as full frame. A plain number such as "25" or an empty text is neither.
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.selfDefine, Rules::IsSelfDefineBitrate(QString::fromLatin1(t.text)));
        EXPECT_EQ(t.fullFrame, Rules::IsFullFrameRate(QString::fromLatin1(t.text)));
    }
    const Rules::Items defaults = Rules::DefaultVideoBiterate();
    // ASSERT ends the test here if the size is wrong, because front(), index 26 and back() below
    // need the items to exist. The 28 are codes 1 to 27 followed by the self-define item, so index
    // 26 holds code 27.
    ASSERT_EQ(28u, defaults.size());
    EXPECT_EQ("16Kbps", defaults.front().text);
    EXPECT_EQ(1, defaults.front().value);
    EXPECT_EQ("16384Kbps", defaults[26].text);
    EXPECT_EQ("self-define", defaults.back().text);
    EXPECT_EQ(Rules::kSelfDefine, defaults.back().value);
}

// Path A takes the list of a resolution entry, path B derives codes from an entry's minimum and
// maximum, and path C works from the stream's own element, which may hold either form. They also
// differ in whether they replace the typing limits and the stored bounds.
TEST(AdvancedResolutionRulesTest, TheThreeBitratePaths) {
    const auto entry = [](std::vector<int> range, unsigned int min, unsigned int max) {
        auto e = std::make_shared<VideoResolutionEntryOfAVCI>();
        e->Index = 27;
        e->VideoFrameRate = {5};
        // Range and pair are set independently, so a row can give path A a list together with
        // limits, or a list with an equal pair, which adds no self-define item.
        e->VideoBitrate.m_range.SetValue(range);
        e->VideoBitrate.m_minMax.m_nMin = min;
        e->VideoBitrate.m_minMax.m_nMax = max;
        return e;
    };
    const QString selfDefine = QStringLiteral("self-define");
    QStringList b100To2000;
    // Both ends of the pair count. For 100 to 2000 the codes are 7 to 22, since code 23 is 2048
    // and already too high. For 32 to 2048 code 23 is included, while code 1, which is 16, is not.
    for (int code = 7; code <= 22; ++code) {
        b100To2000 << Rules::GetMaxBitrateDesByValue(code);
    }
    b100To2000 << selfDefine;
    QStringList c32To2048;
    for (int code = 2; code <= 23; ++code) {
        c32To2048 << Rules::GetMaxBitrateDesByValue(code);
    }
    c32To2048 << selfDefine;

    KELO_CORE_NS::MinMaxOrRangeElement ranged;
    // Set out of order on purpose of the row "a sorted range": 25, 19, 23 must come out as 19, 23,
    // 25.
    ranged.m_range.SetValue({25, 19, 23});
    KELO_CORE_NS::MinMaxOrRangeElement empty;
    KELO_CORE_NS::MinMaxOrRangeElement pair;
    pair.m_minMax.SetValue(32, 2048);

    const struct {
        const char* what;
        Rules::SBitrateList list;
        QStringList texts;
        std::vector<int> values;  // empty: not compared
        bool limits;
        int top;
        const char* tip;
        bool bounds;
        int min;
        int max;
        // clang-format off
    } cases[] = {
        {"A: the entry's list", Rules::BitratePathA(entry({23, 24, 25}, 32, 8192).get()),
         {"2048Kbps", "3072Kbps", "4096Kbps", selfDefine}, {23, 24, 25, -1}, true, 8192,
         "Max bitrate ranges from 32 to 8192.", true, 32, 8192},
        {"A: no entry", Rules::BitratePathA(nullptr), {}, {}, false, 16384, "", false, 0, 0},
        {"A: min equals max", Rules::BitratePathA(entry({23}, 64, 64).get()), {"2048Kbps"}, {23}, false, 16384, "",
         false, 0, 0},
        {"A: a value outside the table", Rules::BitratePathA(entry({30}, 0, 0).get()), {""}, {30}, false, 16384, "",
         false, 0, 0},
        {"B: codes within the pair", Rules::BitratePathB(entry({}, 100, 2000).get()), b100To2000, {}, true, 2000,
         "Max bitrate ranges from 100 to 2000.", true, 100, 2000},
        {"B: no entry", Rules::BitratePathB(nullptr), {selfDefine}, {-1}, true, 0,
         "Max bitrate ranges from 0 to 0.", true, 0, 0},
        {"C: a sorted range", Rules::BitratePathC(ranged), {"1024Kbps", "2048Kbps", "4096Kbps"}, {19, 23, 25},
         false, 16384, "", false, 0, 0},
        {"C: neither range nor pair", Rules::BitratePathC(empty), {selfDefine}, {-1}, true, 0,
         "Max bitrate ranges from 0 to 0.", false, 0, 0},
        {"C: the stream's pair", Rules::BitratePathC(pair), c32To2048, {}, true, 2048,
         "Max bitrate ranges from 32 to 2048.", false, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Holds even for a null entry: path A then yields an empty list and path B the self-define
        // item alone, but both still replace what was in the list before.
        EXPECT_TRUE(c.list.rebuilt);
        EXPECT_EQ(c.texts, RulesTexts(c.list.items));
        if (!c.values.empty()) {
            EXPECT_EQ(c.values, RulesValues(c.list.items));
        }
        EXPECT_EQ(c.limits, c.list.limitsReplaced);
        // Top and tip have a meaning only when the limits are replaced, so the 16384 and the empty
        // tip in the other rows are not compared.
        if (c.limits) {
            EXPECT_EQ(c.top, c.list.validatorTop);
            EXPECT_EQ(QString::fromLatin1(c.tip), c.list.toolTip);
        }
        // Separate from the limits: path C with a pair replaces the tip and the top value but
        // leaves the bounds flag off, with minimum and maximum at 0.
        EXPECT_EQ(c.bounds, c.list.boundsReplaced);
        EXPECT_EQ(c.min, c.list.minBitrate);
        EXPECT_EQ(c.max, c.list.maxBitrate);
    }
}

// The document gives each resolution a different shape, so the expected codes show which path ran.
// Resolution 16 has a range and takes its own list. Resolution 27 has a pair, so its codes are
// derived and end in -1, the self-define value. Resolution 3 has no entry and falls back to the
// stream's range 19, 23.
TEST(AdvancedResolutionRulesTest, TheStreamPartAndResolutionChooseThePath) {
    const auto doc =
        RulesDocument("<MainChannel><VideoResolutionList>" + RulesResolution(16, "5", "<Range>11,15</Range>") +
                      RulesResolution(27, "5,14", "<Min>100</Min><Max>2000</Max>") +
                      RulesResolution(19, "", "<Range>23</Range>") + RulesResolution(19, "14", "<Range>25</Range>") +
                      "</VideoResolutionList><VideoFrameRate><Range>0,5</Range></VideoFrameRate>"
                      "<VideoBitrate><Range>19,23</Range></VideoBitrate></MainChannel>");
    const MainChannel* main = Rules::StreamPart(doc.get(), Rules::kMainStream);
    ASSERT_NE(nullptr, main);
    const struct {
        int resolution;
        bool perResolution;
        bool range20;
        std::vector<int> rates;
        std::vector<int> bitrates;
    } cases[] = {
        {16, true, true, {5}, {11, 15}},
        {27, true, false, {5, 14}, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, -1}},
        // The first entry of a code decides its rates and bitrates, a later
        // one with rates still makes the form per resolution.
        {19, true, true, {}, {23}},
        {3, false, false, {}, {19, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        const auto code = static_cast<uint8_t>(c.resolution);
        EXPECT_EQ(c.perResolution, Rules::SupportCompressAbility20(main, code));
        EXPECT_EQ(c.range20, Rules::VideoRange20Capable(main, code));
        EXPECT_EQ(c.rates, Rules::GetVideoFrameRateMain20(main, code));
        EXPECT_EQ(c.bitrates, RulesValues(Rules::StreamBitrateList(main, code).items));
    }
    // This asks about the stream's own VideoBitrate element, not about an entry of a resolution,
    // which is why it takes no resolution code.
    EXPECT_TRUE(Rules::VideoRange10Capable(main));
    // Without a sub-stream entry the list stays as the earlier steps built it.
    EXPECT_EQ(nullptr, Rules::StreamPart(doc.get(), Rules::kSubStream));
    // A null part leaves `rebuilt` false, unlike a null entry given to path A or B. The caller can
    // tell "keep the present list" from "the new list is empty".
    EXPECT_FALSE(Rules::StreamBitrateList(nullptr, 16).rebuilt);
    EXPECT_FALSE(Rules::SupportCompressAbility20(nullptr, 16));
    EXPECT_FALSE(Rules::VideoRange10Capable(nullptr));
    EXPECT_EQ(nullptr, Rules::StreamPart(doc.get(), 3));
    EXPECT_EQ(nullptr, Rules::StreamPart(RulesDocument("", false).get(), Rules::kMainStream));
}

// The sources are tried in order: the entry of the resolution, then the main stream's range, even
// for the sub stream, and last the device answer. An entry that exists but has no rates gives the
// full built-in list instead of moving on.
TEST(AdvancedResolutionRulesTest, FrameRatesFromTheDocumentOrTheAnswer) {
    auto answer = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    // The zeroed record matters later, as the descriptions are copied without their closing zero
    // and end at the zero bytes already there.
    std::memset(answer.get(), 0, sizeof(*answer));
    answer->dwAbilityNum = 2;
    answer->struAbilityNode[0].dwAbilityType = Rules::kFrameRateList;
    answer->struAbilityNode[0].dwNodeNum = 1;
    answer->struAbilityNode[0].struDescNode[0].iValue = 9;
    // The second list of the same type. The expected texts come from this one and not from the
    // single node with value 9 above, so the last matching list wins.
    NET_DVR_ABILITY_LIST& rates = answer->struAbilityNode[1];
    rates.dwAbilityType = Rules::kFrameRateList;
    rates.dwNodeNum = 3;
    const char* descriptions[] = {"whatever", "6fps", "12fps"};
    const int values[] = {0, 8, 11};
    for (int n = 0; n < 3; ++n) {
        rates.struDescNode[n].iValue = values[n];
        std::memcpy(rates.struDescNode[n].byDescribe, descriptions[n], std::strlen(descriptions[n]));
    }
    // An answer without lists goes with the document rows, so a rate that shows up there can have
    // come from nowhere but the document.
    const auto empty = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    std::memset(empty.get(), 0, sizeof(*empty));

    const std::string perResolution = "<VideoResolutionList>" +
                                      RulesResolution(27, "0,5,14,25", "<Min>1</Min><Max>2</Max>") +
                                      RulesResolution(19, "", "<Min>1</Min><Max>2</Max>") +
                                      RulesResolution(19, "5", "<Min>1</Min><Max>2</Max>") + "</VideoResolutionList>";
    const auto doc = RulesDocument("<MainChannel>" + perResolution +
                                   "<VideoFrameRate><Range>5,-1,17,6</Range></VideoFrameRate></MainChannel>"
                                   "<SubChannelList><SubChannelEntry><index>1</index><VideoEncodeType><Range>1</Range>"
                                   "</VideoEncodeType></SubChannelEntry></SubChannelList>");
    const auto bare = RulesDocument("<MainChannel><VideoEncodeType><Range>1</Range></VideoEncodeType></MainChannel>");
    const auto noChannel = RulesDocument("", false);
    const QStringList full = {"Full Frame", "1/16", "1/8", "1/4", "1/2", "1",  "2",  "4", "6",
                              "8",          "10",   "12",  "15",  "16",  "18", "20", "22"};
    const struct {
        const char* what;
        const AudioVideoCompressInfo* doc;
        int stream;
        int resolution;
        const NET_DVR_COMPRESSIONCFG_ABILITY* answer;
        QStringList texts;
    } cases[] = {
        {"the entry's rates, unknown codes left out", doc.get(), 0, 27, empty.get(), {"Full Frame", "1", "15"}},
        {"an entry without rates before one with", doc.get(), 0, 19, empty.get(), full},
        {"the main stream's rates for the sub stream", doc.get(), 1, 27, empty.get(), {"1", "2"}},
        {"no channel entry: the answer's last list",
         noChannel.get(),
         0,
         27,
         answer.get(),
         {"Full Frame", "6fps", "12fps"}},
        {"no document at all", nullptr, 2, 27, answer.get(), {"Full Frame", "6fps", "12fps"}},
        {"no rates anywhere in the document", bare.get(), 0, 27, answer.get(), {"Full Frame", "6fps", "12fps"}},
        {"no list in the answer", noChannel.get(), 0, 27, empty.get(), {}},
    };
    // Value 0 reads "Full Frame" although the answer describes it as "whatever", while 8 and 11
    // keep the device's own words. Codes without a text are dropped: 5, -1, 17, 6 gives just "1"
    // and "2".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.texts,
                  RulesTexts(Rules::FrameRateList(c.doc, c.stream, static_cast<uint8_t>(c.resolution), *c.answer)));
    }
    // The items follow the rates, not the codes. Code 14 is 15 fps and so stands before code 12,
    // which is 16, and code 15 is 18 and stands before code 13, which is 20. Sorting by code would
    // break the order the user sees.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 15, 13, 16}),
              RulesValues(Rules::FullFrameRates()));
    EXPECT_EQ((std::vector<int>{0, 8, 11}), RulesValues(Rules::FrameRatesFromAbility(*answer)));
}

// The counts come from the device: 13 lists and 300 nodes are read as 12 and
// 256, a description of 32 bytes without a zero whole.
TEST(AdvancedResolutionRulesTest, AbilityListsAreReadWithinTheRecord) {
    // The record holds 12 lists of 256 nodes, each with a 32-byte description and a value, which
    // is over 100 KB, so it lives on the heap and not on the stack.
    auto ability = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof(*ability));
    ability->dwAbilityNum = 13;
    NET_DVR_ABILITY_LIST& bitrates = ability->struAbilityNode[0];
    bitrates.dwAbilityType = Rules::kBitrateList;
    bitrates.dwNodeNum = 3;
    const char* descriptions[] = {"2048Kbps", "Custom", "x"};
    const int values[] = {23, 99, 40};
    for (int n = 0; n < 3; ++n) {
        bitrates.struDescNode[n].iValue = values[n];
        std::memcpy(bitrates.struDescNode[n].byDescribe, descriptions[n], std::strlen(descriptions[n]));
    }
    const auto fromAbility = Rules::BitratesFromAbility(*ability);
    // Must come before the dereferences below, since the result is empty when the answer has no
    // bitrate list.
    ASSERT_TRUE(fromAbility.has_value());
    // "Custom" is turned into the usual self-define text but keeps its value 99. Code 40 is
    // outside the table, so its text is blank and the description "x" is not used.
    EXPECT_EQ((QStringList{"2048Kbps", "self-define", ""}), RulesTexts(*fromAbility));
    EXPECT_EQ((std::vector<int>{23, 99, 40}), RulesValues(*fromAbility));

    // Index 11 is the last list in the record. It is found only if a count of 13 still leads to
    // all 12 being read.
    NET_DVR_ABILITY_LIST& rates = ability->struAbilityNode[11];
    rates.dwAbilityType = Rules::kFrameRateList;
    rates.dwNodeNum = 300;
    // Values start at 1 because 0 would read "Full Frame" and hide the description. Each
    // description fills its 32 bytes with one letter, so reading past the end would add bytes to
    // the 32 expected letters. The last node has value 256, which shows that the count of 300 was
    // cut to 256.
    for (int n = 0; n < NET_DVR_MAX_ABILITY_NODES; ++n) {
        rates.struDescNode[n].iValue = n + 1;
        std::memset(rates.struDescNode[n].byDescribe, 'A' + n % 26, sizeof(rates.struDescNode[n].byDescribe));
    }
    const Rules::Items items = Rules::FrameRatesFromAbility(*ability);
    ASSERT_EQ(static_cast<size_t>(NET_DVR_MAX_ABILITY_NODES), items.size());
    EXPECT_EQ(QString(32, QLatin1Char('A')), items.front().text);
    EXPECT_EQ(256, items.back().value);

    // No bitrate list: the list is left as it was.
    bitrates.dwAbilityType = 2;
    // No value, and not an empty list, is how the caller learns that there is nothing to put in
    // place of the present items.
    EXPECT_FALSE(Rules::BitratesFromAbility(*ability).has_value());
}

// The request is a 24-byte head followed by the record as it stands, edits included.
TEST(AdvancedResolutionRulesTest, TheAbilityRequestCarriesTheWorkingCopy) {
    const NET_DVR_COMPRESSIONCFG_V30 cfg = RulesFillPattern();
    const auto request = Rules::AbilityRequest(33, Rules::kSubStream, cfg);
    const std::vector<uint8_t> head(request.begin(), request.begin() + 24);
    // The first word is the total length, 140, low byte first, which leaves 116 bytes for the
    // record after the head. Then comes the channel, 33, and at offset 8 the stream number plus
    // one, so the sub stream is 2 and the event stream 3. The rest of the head is zero.
    std::vector<uint8_t> expected = {140, 0, 0, 0, 33, 0, 0, 0, 2};
    expected.resize(24, 0);
    EXPECT_EQ(expected, head);
    EXPECT_EQ(0, std::memcmp(request.data() + 24, &cfg, sizeof(cfg)));
    EXPECT_EQ(3, Rules::AbilityRequest(1, Rules::kEventStream, cfg)[8]);
}

// A null document and a document without a video channel are different cases: the first still
// offers the fixed frame type pair, the second hides the row. The event stream gets the fixed pair
// and no encode types even though this document lists some for it.
TEST(AdvancedResolutionRulesTest, RowsTheDocumentOffers) {
    const auto doc = RulesDocument(
        "<MainChannel><VideoEncodeType><Range>7,2,0</Range></VideoEncodeType><VideoEncodeEfficiency><Range>2,0,5"
        "</Range></VideoEncodeEfficiency><IntervalBPFrame><Range>2,1,0,9</Range></IntervalBPFrame></MainChannel>"
        "<SubChannelList><SubChannelEntry><index>1</index><VideoEncodeType><Range>3,10</Range></VideoEncodeType>"
        "</SubChannelEntry></SubChannelList>"
        "<EventChannel><VideoEncodeType><Range>1</Range></VideoEncodeType><IntervalBPFrame><Range>1</Range>"
        "</IntervalBPFrame></EventChannel>");
    const auto noSub = RulesDocument("<MainChannel><VideoEncodeType><Range>1</Range></VideoEncodeType></MainChannel>");
    const auto audioOnly = RulesDocument("", false);
    const struct {
        const char* what;
        const AudioVideoCompressInfo* doc;
        int stream;
        int encType;
        bool complexityShown;
        QStringList complexity;
        bool frameTypeShown;
        QStringList frameTypes;
        QStringList encodeTypes;
        // clang-format off
    } cases[] = {
        {"main", doc.get(), 0, 1, true, {"Low", "High"}, true, {"P", "BP", "BBP"},
         {"TAV_H264", "STD_MPEG4", "M_JPEG"}},
        {"main, no encoding reported", doc.get(), 0, 0xFF, false, {}, true, {"P", "BP", "BBP"},
         {"TAV_H264", "STD_MPEG4", "M_JPEG"}},
        {"sub, only unknown codes", doc.get(), 1, 1, false, {}, false, {}, {}},
        {"sub without a sub-stream entry", noSub.get(), 1, 1, false, {}, false, {}, {}},
        {"event: the fixed pair, no encoding", doc.get(), 2, 1, false, {}, true, {"BBP", "P"}, {}},
        {"no document: the fixed pair", nullptr, 0, 1, false, {}, true, {"BBP", "P"}, {}},
        {"an audio part only", audioOnly.get(), 0, 1, false, {}, false, {}, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row depends on the encoding in the record as well as on the document: 0xFF hides it
        // although the document offers Low and High.
        const Rules::SRow complexity = Rules::ComplexityRow(c.doc, c.stream, static_cast<uint8_t>(c.encType));
        EXPECT_EQ(c.complexityShown, complexity.shown);
        EXPECT_EQ(c.complexity, RulesTexts(complexity.items));
        const Rules::SRow frameTypes = Rules::FrameTypeRow(c.doc, c.stream);
        EXPECT_EQ(c.frameTypeShown, frameTypes.shown);
        EXPECT_EQ(c.frameTypes, RulesTexts(frameTypes.items));
        EXPECT_EQ(c.encodeTypes, RulesTexts(Rules::EncodeTypes(c.doc, c.stream)));
    }
    // Encode types come back in rising order, 7, 2, 0 as 0, 2, 7, while the frame types below come
    // back as 2, 1, 0. In both, unknown codes such as 9 are left out.
    EXPECT_EQ((std::vector<int>{0, 2, 7}), RulesValues(Rules::EncodeTypes(doc.get(), 0)));
    EXPECT_EQ((std::vector<int>{2, 1, 0}), RulesValues(Rules::FrameTypeRow(doc.get(), 0).items));
}

// Starts from the pattern, so fields that are not set below hold known odd values. The sub
// stream's type is one of them and is expected exactly as stored.
TEST(AdvancedResolutionRulesTest, ValuesShownPerStream) {
    NET_DVR_COMPRESSIONCFG_V30 cfg = RulesFillPattern();
    cfg.struNormHighRecordPara.byStreamType = 1;
    // A typed bitrate is stored with the top bit set and the Kbps shifted left by 10. It shows as
    // -1, the self-define item, with 4096 in the text field. A word without the top bit, such as
    // 23, is a table code.
    cfg.struNormHighRecordPara.dwVideoBitrate = 0x80000000u | (4096u << 10);
    cfg.struNormHighRecordPara.wIntervalFrameI = 0;
    cfg.struNetPara.dwVideoBitrate = 23;
    cfg.struNetPara.wIntervalFrameI = 50;
    // Interval 0 is shown as "100" for the event stream but as "0" for the main stream, and the
    // event stream's interval and frame type fields are disabled.
    cfg.struEventRecordPara.byStreamType = 3;
    cfg.struEventRecordPara.dwVideoBitrate = 99;
    cfg.struEventRecordPara.wIntervalFrameI = 0;
    const struct {
        const char* what;
        int stream;
        bool qr4712;
        int streamType;
        bool typeEnabled;
        int bitrate;
        bool firstWhenMissing;
        const char* custom;  // null: the field is left alone
        const char* iFrame;
        bool fieldsEnabled;
    } cases[] = {
        {"main: a typed bitrate", 0, false, 1, true, -1, false, "4096", "0", true},
        {"sub: a code", 1, false, cfg.struNetPara.byStreamType, true, 23, false, nullptr, "50", true},
        {"event, its own type", 2, true, 1, true, 99, true, nullptr, "100", false},
        {"event, the main stream's type", 2, false, 1, false, 99, true, nullptr, "100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rules::SShown shown = Rules::Shown(cfg, c.stream, c.qr4712);
        EXPECT_EQ(c.streamType, shown.streamType);
        EXPECT_EQ(c.typeEnabled, shown.streamTypeEnabled);
        EXPECT_EQ(c.bitrate, shown.bitrate);
        EXPECT_EQ(c.firstWhenMissing, shown.bitrateFirstWhenMissing);
        EXPECT_EQ(c.custom != nullptr, shown.customText.has_value());
        // The second test keeps a missing text from being dereferenced, as the EXPECT above
        // reports the failure but does not stop the row.
        if (c.custom != nullptr && shown.customText) {
            EXPECT_EQ(QString::fromLatin1(c.custom), *shown.customText);
        }
        EXPECT_EQ(QString::fromLatin1(c.iFrame), shown.iFrameText);
        EXPECT_EQ(c.fieldsEnabled, shown.iFrameEnabled);
        EXPECT_EQ(c.fieldsEnabled, shown.frameTypeEnabled);
    }
}

// A form in which every list has a current item and Save succeeds. The spaces around 50 are part
// of the check, since the interval is trimmed before it is read. The custom text "x" is no number,
// which does no harm as long as `bitrate` is a code and not self-define.
Rules::SControls RulesAllCurrent() {
    Rules::SControls controls;
    controls.streamType = 1;
    controls.bitrateType = 1;
    controls.bitrate = 23;
    controls.customText = QStringLiteral("x");
    controls.frameRate = 14;
    controls.frameType = 2;
    controls.frameTypeVisible = true;
    controls.iFrameText = QStringLiteral(" 50 ");
    controls.videoEncType = 7;
    controls.videoEncTypeShown = true;
    controls.complexity = 2;
    return controls;
}

// Refusal leaves the record untouched and names the field to return to. The interval is checked
// for the event stream too, although its value is not written there. A typed bitrate is checked
// against the bounds, or against 32 to 16384 when minimum and maximum are equal, as with 0 and 0
// or 5 and 5.
TEST(AdvancedResolutionRulesTest, ConfirmRefusesWhatTheChecksFind) {
    const NET_DVR_COMPRESSIONCFG_V30 cfg = RulesFillPattern();
    // Each call starts from a fresh copy, so a change made for one row cannot reach another.
    const auto with = [](auto change) {
        Rules::SControls controls = RulesAllCurrent();
        change(controls);
        return controls;
    };
    const auto selfDefine = [](const char* typed, int min, int max) {
        // Captures by value because this function runs after selfDefine has returned, when
        // references to its parameters would dangle. The pointer `typed` stays valid, as it points
        // to a string literal.
        return [=](Rules::SControls& c) {
            c.bitrate = Rules::kSelfDefine;
            c.customText = QString::fromLatin1(typed);
            c.minBitrate = min;
            c.maxBitrate = max;
        };
    };
    const struct {
        const char* what;
        int stream;
        Rules::SControls controls;
        Rules::Field field;
        const char* message;
    } cases[] = {
        {"no interval", 0, with([](Rules::SControls& c) { c.iFrameText = QStringLiteral("  "); }), Rules::Field::IFrame,
         "I frame interval cannot be empty."},
        {"interval 0", 1, with([](Rules::SControls& c) { c.iFrameText = QStringLiteral("0"); }), Rules::Field::IFrame,
         "I frame interval ranges from 1 to 400."},
        {"interval no number, event stream", 2, with([](Rules::SControls& c) { c.iFrameText = QStringLiteral("x"); }),
         Rules::Field::IFrame, "I frame interval ranges from 1 to 400."},
        {"typed below 32, no bounds", 0, with(selfDefine("20", 0, 0)), Rules::Field::CustomBitrate,
         "Max bit rate ranges from 32 to 16384."},
        {"typed outside the bounds", 1, with(selfDefine("40", 64, 4096)), Rules::Field::CustomBitrate,
         "Max bitrate ranges from 64 to 4096."},
        {"typed nothing", 2, with(selfDefine(" ", 64, 4096)), Rules::Field::CustomBitrate,
         "Max bit rate cannot be empty."},
        {"typed above 16384, equal bounds", 0, with(selfDefine("16385", 5, 5)), Rules::Field::CustomBitrate,
         "Max bit rate ranges from 32 to 16384."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rules::SSaved saved = Rules::Save(cfg, c.stream, c.controls);
        EXPECT_FALSE(saved.accepted);
        EXPECT_EQ(c.field, saved.field);
        EXPECT_EQ(QString::fromLatin1(c.message), saved.message);
        EXPECT_TRUE(RulesChanged(cfg, saved.cfg).empty());
    }
}

// Each row lists every byte that Save may change, so both a missing write and a stray one fail.
// The blocks start at offset 4 for the main stream, 60 for the event stream and 88 for the sub
// stream.
TEST(AdvancedResolutionRulesTest, ConfirmWritesOnlyTheStreamsFields) {
    NET_DVR_COMPRESSIONCFG_V30 loaded = RulesFillPattern();
    // With 0xFF here the encoding byte at 88 + 16 must stay as it is, even though the form has
    // encoding 7 and shows the field. The complexity byte is still written.
    loaded.struNetPara.byVideoEncType = 0xFF;
    const auto with = [](auto change) {
        Rules::SControls controls = RulesAllCurrent();
        change(controls);
        return controls;
    };
    // The expected bytes of a block at `at`.
    const auto block = [](size_t at, std::map<size_t, std::pair<uint32_t, int>> fields) {
        std::map<size_t, int> bytes;
        for (const auto& f : fields) {
            RulesPutWord(bytes, at + f.first, f.second.first, f.second.second);
        }
        return bytes;
    };
    // Reads the loaded bytes for the event row. Byte 60 is 183 in the pattern, and stream type 0
    // clears just bit 0, so 182 is expected and the upper bits survive.
    const auto* raw = reinterpret_cast<const uint8_t*>(&loaded);
    // Typed bitrates use the top bit and a shift by 10: 32 becomes 0x80008000 and 16384 becomes
    // 0x81000000. Both are accepted, so the limits are inclusive, as is the bound 4096. A hidden
    // frame type or encoding drops its byte from the map, and so does a list without a current
    // item.
    const struct {
        const char* what;
        int stream;
        Rules::SControls controls;
        std::map<size_t, int> written;  // bytes that may differ, with their values
        // clang-format off
    } cases[] = {
        {"main: every field", 0, RulesAllCurrent(),
         block(4, {{0, {1, 1}}, {2, {1, 1}}, {4, {23, 4}}, {8, {14, 4}}, {12, {50, 2}}, {14, {2, 1}}, {16, {7, 1}},
                   {18, {2, 1}}})},
        {"main: 32 typed, no bounds", 0, with([](Rules::SControls& c) {
             c.bitrate = Rules::kSelfDefine; c.customText = QStringLiteral("32"); }),
         block(4, {{0, {1, 1}}, {2, {1, 1}}, {4, {0x80008000u, 4}}, {8, {14, 4}}, {12, {50, 2}}, {14, {2, 1}},
                   {16, {7, 1}}, {18, {2, 1}}})},
        {"main: 16384 typed", 0, with([](Rules::SControls& c) {
             c.bitrate = Rules::kSelfDefine; c.customText = QStringLiteral("16384"); }),
         block(4, {{0, {1, 1}}, {2, {1, 1}}, {4, {0x81000000u, 4}}, {8, {14, 4}}, {12, {50, 2}}, {14, {2, 1}},
                   {16, {7, 1}}, {18, {2, 1}}})},
        {"main: 4096 within 64 to 4096, frame type hidden", 0, with([](Rules::SControls& c) {
             c.bitrate = Rules::kSelfDefine; c.customText = QStringLiteral("4096"); c.minBitrate = 64;
             c.maxBitrate = 4096; c.frameTypeVisible = false; }),
         block(4, {{0, {1, 1}}, {2, {1, 1}}, {4, {0x80400000u, 4}}, {8, {14, 4}}, {12, {50, 2}}, {16, {7, 1}},
                   {18, {2, 1}}})},
        {"main: a list item, whatever the field holds", 0, with([](Rules::SControls& c) {
             c.customText = QString(); c.videoEncTypeShown = false; }),
         block(4, {{0, {1, 1}}, {2, {1, 1}}, {4, {23, 4}}, {8, {14, 4}}, {12, {50, 2}}, {14, {2, 1}},
                   {18, {2, 1}}})},
        {"sub: no encoding reported keeps 0xFF", 1, RulesAllCurrent(),
         block(88, {{0, {1, 1}}, {2, {1, 1}}, {4, {23, 4}}, {8, {14, 4}}, {12, {50, 2}}, {14, {2, 1}},
                    {18, {2, 1}}})},
        {"sub: lists without a current item keep their fields", 1, with([](Rules::SControls& c) {
             c.bitrate.reset(); c.frameRate.reset(); c.complexity.reset(); c.frameType.reset(); c.streamType.reset();
             c.bitrateType.reset(); }),
         block(88, {{12, {50, 2}}})},
        {"event: bit 0 of the type, bitrate type, bitrate, frame rate", 2, with([](Rules::SControls& c) {
             c.streamType = 0; }),
         block(60, {{0, {raw[60] & ~1u, 1}}, {2, {1, 1}}, {4, {23, 4}}, {8, {14, 4}}})},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rules::SSaved saved = Rules::Save(loaded, c.stream, c.controls);
        ASSERT_TRUE(saved.accepted) << saved.message.toStdString();
        // First direction: each byte that changed must be in the map with that value. A change
        // outside the map ends the test with its offset.
        for (const auto& byte : RulesChanged(loaded, saved.cfg)) {
            const auto expected = c.written.find(byte.first);
            ASSERT_NE(expected, c.written.end()) << "byte " << byte.first << " written";
            EXPECT_EQ(expected->second, byte.second) << "byte " << byte.first;
        }
        // Second direction: each byte in the map must hold its value in the saved record. This
        // reads the record and not the differences, since a byte that already had the right value
        // would be absent there.
        for (const auto& byte : c.written) {
            EXPECT_EQ(byte.second, reinterpret_cast<const uint8_t*>(&saved.cfg)[byte.first]) << "byte " << byte.first;
        }
    }
}

}  // namespace
