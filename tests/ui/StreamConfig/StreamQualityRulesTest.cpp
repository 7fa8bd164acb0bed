/*
 * Checks the rules of the stream quality page on plain records: what the form shows, which lists
 * and rows it offers, what Collect writes back and which records are then saved. Helpers assemble
 * small capability documents and ability records, so a test can leave out a section and watch the
 * fallback. Much of it turns on two copies of the records, a device copy and a working copy. Shown
 * prepares the ranks and adjusts the device copy, Collect writes the controls into the working
 * copy, and comparing the two tells whether something changed or a restart is needed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "Public/StreamEncodeText.h"
#include "StreamConfig/StreamQualityRules.h"

namespace {

using QRules = StreamQualityRules;
using KELO_CORE_NS::AudioVideoCompressInfo;

QStringList QualityTexts(const QRules::Items& items) {
    QStringList texts;
    for (const auto& item : items) {
        texts << item.text;
    }
    return texts;
}

std::vector<int> QualityValues(const QRules::Items& items) {
    std::vector<int> values;
    for (const auto& item : items) {
        values.push_back(item.value);
    }
    return values;
}

// An empty audio or video string leaves that section out of the document altogether, which is how
// the tests describe a device that does not report it.
std::unique_ptr<AudioVideoCompressInfo> QualityDocument(const std::string& audio, const std::string& video) {
    return std::make_unique<AudioVideoCompressInfo>("<AudioVideoCompressInfo version=\"2.0\">" + audio + video +
                                                    "</AudioVideoCompressInfo>");
}

// Builds the audio section for channel 1. An empty code list omits the voice talk block instead of
// writing an empty range, and audioIn decides whether the audio input block is there.
std::string QualityAudio(const std::string& voiceTalkCodes, bool audioIn) {
    std::string audio = "<AudioCompressInfo>";
    if (audioIn) {
        audio +=
            "<Audio><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><AudioInType><Range>0,1</Range>"
            "</AudioInType></ChannelEntry></ChannelList></Audio>";
    }
    if (!voiceTalkCodes.empty()) {
        audio += "<VoiceTalk><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><VoiceTalkEncodeType><Range>" +
                 voiceTalkCodes + "</Range></VoiceTalkEncodeType></ChannelEntry></ChannelList></VoiceTalk>";
    }
    return audio + "</AudioCompressInfo>";
}

std::string QualityResolutions(const std::vector<std::pair<int, std::string>>& entries) {
    std::string list = "<VideoResolutionList>";
    for (const auto& entry : entries) {
        list += "<VideoResolutionEntry><Index>" + std::to_string(entry.first) + "</Index><Name>" + entry.second +
                "</Name></VideoResolutionEntry>";
    }
    return list + "</VideoResolutionList>";
}

// Describes channel 1, so callers must ask for that channel. The main stream carries an entry with
// index -1 that the rules have to skip, and the event section can be left out.
std::string QualityVideo(bool withEvent) {
    std::string entry = "<ChannelEntry><ChannelNumber>1</ChannelNumber><MainChannel>" +
                        QualityResolutions({{19, "HD720P"}, {-1, "broken"}, {27, "1080P"}}) +
                        "</MainChannel><SubChannelList><SubChannelEntry>" + QualityResolutions({{1, "CIF"}}) +
                        "</SubChannelEntry></SubChannelList>";
    if (withEvent) {
        entry += "<EventChannel>" + QualityResolutions({{19, "HD720P"}, {27, "1080P"}}) + "</EventChannel>";
    }
    return "<VideoCompressInfo><ChannelList>" + entry + "</ChannelEntry></ChannelList></VideoCompressInfo>";
}

std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> QualityAbility() {
    auto ability = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    // Zeroed so that the ability starts with no lists and the descriptions written later end in a
    // zero byte.
    std::memset(static_cast<void*>(ability.get()), 0, sizeof(*ability));
    return ability;
}

// Appends one list and raises the count, so the order of calls is the order of the lists in the
// record; the bitrate test depends on that. The caller keeps the lists and nodes within the
// record's arrays.
void QualityAddList(NET_DVR_COMPRESSIONCFG_ABILITY& ability, unsigned int type,
                    const std::vector<std::pair<int, const char*>>& nodes) {
    NET_DVR_ABILITY_LIST& list = ability.struAbilityNode[ability.dwAbilityNum++];
    list.dwAbilityType = type;
    list.dwNodeNum = static_cast<DWORD>(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        list.struDescNode[i].iValue = nodes[i].first;
        std::strncpy(reinterpret_cast<char*>(list.struDescNode[i].byDescribe), nodes[i].second, 31);
    }
}

// ---- the quality scale ----

TEST(StreamQualityRulesTest, QualitiesShowTheirRankAndSaveTheRanksValue) {
    // The scale has three ranks: 4 and 5 are rank 1, 0 and 1 are rank 3, and the rest, out of
    // range values such as 7 and 255 included, are rank 2. A rank stands for a single saved value,
    // so a quality of 4 comes back as 5.
    const struct {
        int quality;
        int rank;
        int saved;
    } cases[] = {{4, 1, 5}, {5, 1, 5}, {0, 3, 1}, {1, 3, 1}, {2, 2, 3}, {3, 2, 3}, {7, 2, 3}, {255, 2, 3}};
    for (const auto& c : cases) {
        QRules::Records working;
        QRules::Records device;
        QRules::Block(working.compression, QRules::kSubStream).byPicQuality = static_cast<uint8_t>(c.quality);
        const auto ranks = QRules::Shown(working, device);
        EXPECT_EQ(c.rank, ranks[QRules::kSubStream]) << c.quality;
        // Shown writes the rank's value into the device copy, not just the ranks it returns.
        // Otherwise a quality of 4 would be collected as 5 and look like an edit the user had not
        // made.
        EXPECT_EQ(c.saved, QRules::Block(device.compression, QRules::kSubStream).byPicQuality) << c.quality;
        // A rank taken back as shown keeps the value the device copy holds.
        QRules::SControls controls;
        controls.ranks = ranks;
        QRules::Collect(controls, nullptr, false, false, device, working);
        EXPECT_EQ(c.saved, QRules::Block(working.compression, QRules::kSubStream).byPicQuality) << c.quality;
    }
}

TEST(StreamQualityRulesTest, TheSharedRankValuesKeepTheLibrarysCases) {
    // Ranks 1 to 3 give 5, 3 and 1. A rank outside them gives 2, a value the three ranks do not
    // produce.
    const struct {
        int rank;
        int sdk;
    } ranks[] = {{1, 5}, {2, 3}, {3, 1}, {0, 2}, {4, 2}};
    for (const auto& c : ranks) {
        EXPECT_EQ(c.sdk, KELO_CORE_NS::StreamEncodeText::GetSDKQualityValueFromUiRank(c.rank)) << c.rank;
    }
    // With 5 as the first argument, the neighbouring values 4 and 6 still give 5, while 8 is
    // returned as it is.
    EXPECT_EQ(5, KELO_CORE_NS::StreamEncodeText::GetQualityParam(5, 4));
    EXPECT_EQ(5, KELO_CORE_NS::StreamEncodeText::GetQualityParam(5, 6));
    EXPECT_EQ(8, KELO_CORE_NS::StreamEncodeText::GetQualityParam(5, 8));
}

TEST(StreamQualityRulesTest, AConstantBitrateFixesTheQuality) {
    // Type 1 disables the selector and type 0 enables it. Another type gives no answer at all, so
    // a caller has to handle the empty optional apart from false.
    NET_DVR_COMPRESSION_INFO_V30 block{};
    block.byBitrateType = 1;
    EXPECT_EQ(std::optional<bool>(false), QRules::QualitySelectorEnabled(block));
    block.byBitrateType = 0;
    EXPECT_EQ(std::optional<bool>(true), QRules::QualitySelectorEnabled(block));
    block.byBitrateType = 2;
    EXPECT_FALSE(QRules::QualitySelectorEnabled(block).has_value());
}

// ---- sizes a day ----

TEST(StreamQualityRulesTest, SizesPerDayFollowEachStreamsBitrate) {
    auto ability = QualityAbility();
    NET_DVR_COMPRESSIONCFG_V30 cfg{};
    // Taken as kilobits a second, 1024 * 86400 / 8 / 1024 / 1024 is about 10.55, shown as 10.5G. A
    // rate of 1 comes to roughly 0.01 but shows as 0.1G, so a stream that has a rate is told apart
    // from one at 0.0G.
    QRules::Block(cfg, QRules::kMainStream).dwVideoBitrate = KELO_CORE_NS::StreamEncodeText::CustomBitrateWord(1024);
    QRules::Block(cfg, QRules::kSubStream).dwVideoBitrate = KELO_CORE_NS::StreamEncodeText::CustomBitrateWord(1);
    auto texts = QRules::SizeTexts(cfg, *ability);
    EXPECT_EQ(QStringLiteral("10.5G"), texts[QRules::kMainStream]);
    EXPECT_EQ(QStringLiteral("0.1G"), texts[QRules::kSubStream]);
    EXPECT_EQ(QStringLiteral("0.0G"), texts[QRules::kEventStream]);
    // An event stream without a rate takes the last bitrate list's first
    // node.
    QualityAddList(*ability, QRules::kBitrateList,
                   {{static_cast<int>(KELO_CORE_NS::StreamEncodeText::CustomBitrateWord(1)), "x"}});
    // The empty list in the middle and the rate of 1 in the first make the choice visible: taking
    // the first list would give 0.1G, whereas the last one gives 10.5G.
    QualityAddList(*ability, QRules::kBitrateList, {});
    QualityAddList(*ability, QRules::kBitrateList,
                   {{static_cast<int>(KELO_CORE_NS::StreamEncodeText::CustomBitrateWord(1024)), "1024"}});
    texts = QRules::SizeTexts(cfg, *ability);
    EXPECT_EQ(QStringLiteral("10.5G"), texts[QRules::kEventStream]);
}

// ---- audio ----

TEST(StreamQualityRulesTest, AudioRowsFollowTheDocument) {
    // The rows combine three sources: the document, the main stream's audio byte and the device
    // type. In the second case the items come out in a fixed order, not the document's, and the
    // unknown code 9 is dropped. An audio byte of 0xFF turns everything off. Type 2301 switches
    // off both rows but still fills the items. With code 9 alone the encoding row is there with an
    // empty list.
    const struct {
        std::string codes;
        bool audioIn;
        uint8_t mainAudio;
        int deviceType;
        bool elements, encoding, input;
        QStringList items;
    } cases[] = {
        {"0,6", true, 0, 0, true, true, true, {"OggVorbis", "G726"}},
        {"6,2,1,0,9", false, 0, 0, true, true, false, {"OggVorbis", "G711_U", "G711_A", "G726"}},
        {"", true, 0, 0, true, false, true, {}},
        {"", true, 0xFF, 0, false, false, false, {}},
        {"0", true, 0, 2301, true, false, false, {"OggVorbis"}},
        {"9", false, 0, 0, true, true, false, {}},
    };
    for (const auto& c : cases) {
        auto doc = QualityDocument(QualityAudio(c.codes, c.audioIn), std::string());
        const QRules::SAudioRows rows = QRules::AudioRows(doc.get(), c.mainAudio, c.deviceType);
        EXPECT_EQ(c.elements, rows.elements) << c.codes;
        EXPECT_EQ(c.encoding, rows.encoding) << c.codes;
        EXPECT_EQ(c.input, rows.input) << c.codes;
        EXPECT_EQ(c.items, QualityTexts(rows.encodingItems)) << c.codes;
        // Tells whether the document lists codes at all. It stays true when the device type hides
        // the row or none of the codes is known, so it cannot be replaced by looking at the row or
        // its items.
        EXPECT_EQ(!c.codes.empty(), rows.encodingOffered) << c.codes;
    }
    // With no document there are no audio elements either.
    EXPECT_FALSE(QRules::AudioRows(nullptr, 0, 0).elements);
    EXPECT_EQ((std::vector<int>{0, 6}), QualityValues(QRules::EncodingItems({6, 0})));
}

// ---- resolution lists ----

TEST(StreamQualityRulesTest, ResolutionsComeFromTheDocumentThenTheAbilityThenTheFixedTables) {
    auto ability = QualityAbility();
    QRules::SDeviceFacts facts;
    // Four analog channels make channel 1 an analog one and channel 5 not, which matters for the
    // fixed tables at the end.
    facts.analogChannels = 4;
    facts.channel = 1;

    auto doc = QualityDocument(std::string(), QualityVideo(true));
    QRules::SResolutionLists lists = QRules::ResolutionLists(doc.get(), *ability, facts);
    // The main stream's entry with index -1 is gone, leaving 19 and 27.
    EXPECT_EQ((std::vector<int>{19, 27}), QualityValues(*lists.lists[QRules::kMainStream]));
    EXPECT_EQ((std::vector<int>{1}), QualityValues(*lists.lists[QRules::kSubStream]));
    EXPECT_EQ((std::vector<int>{19, 27}), QualityValues(*lists.lists[QRules::kEventStream]));
    EXPECT_TRUE(lists.eventRow);

    // A document without an event section takes the event row away; the rules do not move on to
    // the ability or the fixed tables for that stream.
    doc = QualityDocument(std::string(), QualityVideo(false));
    lists = QRules::ResolutionLists(doc.get(), *ability, facts);
    EXPECT_FALSE(lists.eventRow);
    EXPECT_FALSE(lists.lists[QRules::kEventStream].has_value());

    // The ability lists, where the device says it has them: a stream
    // without a list keeps its items.
    facts.supportBits = QRules::kAbilityResolutionBit;
    QualityAddList(*ability, QRules::kSubResolutionList, {{1, "CIF"}, {2, "QCIF"}});
    lists = QRules::ResolutionLists(nullptr, *ability, facts);
    // An empty optional means "leave the combo as it is" and differs from an empty list, which
    // would clear it. The ability has a sub stream list here and none for the main stream.
    EXPECT_FALSE(lists.lists[QRules::kMainStream].has_value());
    EXPECT_EQ((QStringList{"CIF", "QCIF"}), QualityTexts(*lists.lists[QRules::kSubStream]));
    EXPECT_TRUE(lists.eventRow);

    // With neither a document nor the support bit the device type picks a fixed table, although
    // the ability still contains a list. The event stream gets the same items as the main one. For
    // type 31, channel 5 is past the analog channels and loses 18 and 21.
    facts.supportBits = 0;
    const struct {
        int deviceType;
        int channel;
        std::vector<int> main;
    } fixed[] = {
        {31, 1, {0, 1, 2, 3, 4, 16, 17, 18, 19, 21}},
        {42, 1, {16, 19, 20}},
        {7, 1, {0, 1, 2, 3, 4}},
        {31, 5, {0, 1, 2, 3, 4, 16, 17, 19}},
    };
    for (const auto& c : fixed) {
        facts.deviceType = c.deviceType;
        facts.channel = c.channel;
        lists = QRules::ResolutionLists(nullptr, *ability, facts);
        EXPECT_EQ(c.main, QualityValues(*lists.lists[QRules::kMainStream])) << c.deviceType;
        EXPECT_EQ(c.main, QualityValues(*lists.lists[QRules::kEventStream])) << c.deviceType;
        EXPECT_EQ((std::vector<int>{1, 2}), QualityValues(*lists.lists[QRules::kSubStream])) << c.deviceType;
    }
}

// A resolution its list does not offer shows no current item: taken back
// untouched it stays as the camera sent it, and only a pick replaces it.
TEST(StreamQualityRulesTest, AnEventResolutionNotOfferedStaysAsReadUnlessOneIsPicked) {
    for (const std::optional<int> picked : {std::optional<int>(), std::optional<int>(27)}) {
        QRules::Records working;
        QRules::Records device;
        QRules::Block(working.compression, QRules::kEventStream).byResolution = 3;
        QRules::Block(device.compression, QRules::kEventStream).byResolution = 3;
        QRules::SControls controls;
        // The ranks have to come from Shown, because Collect writes the quality of the streams
        // too. With other ranks the records would differ in quality and the comparison below would
        // fail for the wrong reason.
        controls.ranks = QRules::Shown(working, device);
        EXPECT_EQ(3, QRules::Block(working.compression, QRules::kEventStream).byResolution);
        EXPECT_EQ(3, QRules::Block(device.compression, QRules::kEventStream).byResolution);
        controls.resolution[QRules::kEventStream] = picked;
        QRules::Collect(controls, nullptr, false, false, device, working);
        // Without a pick the 3 is kept although nothing was selected; with one it becomes 27.
        EXPECT_EQ(picked.value_or(3), QRules::Block(working.compression, QRules::kEventStream).byResolution);
        // The whole compression records are compared, so an untouched form must not alter a byte,
        // and a pick has to be seen as a change.
        EXPECT_EQ(!picked.has_value(),
                  std::memcmp(&working.compression, &device.compression, sizeof(working.compression)) == 0);
    }
}

// ---- collecting ----

TEST(StreamQualityRulesTest, TheEventBitIsTheBoxsUnlessTheFamilyHidesIt) {
    // The event flag is bit 0x80 of the stream type and the lower bits belong to the type itself:
    // ticking turns 0x01 into 0x81, and unticking turns 0x81 back into 0x01. In the last two cases
    // the byte is left as read, so the ticked but hidden box does not set the bit.
    const struct {
        bool qr4712;
        bool visible;
        bool checked;
        uint8_t read;
        uint8_t saved;
    } cases[] = {
        {false, true, true, 0x01, 0x81},
        {false, true, false, 0x81, 0x01},
        {true, true, false, 0x01, 0x01},
        {false, false, true, 0x01, 0x01},
    };
    for (const auto& c : cases) {
        QRules::Records working;
        QRules::Block(working.compression, QRules::kEventStream).byStreamType = c.read;
        QRules::SControls controls;
        controls.eventBoxVisible = c.visible;
        controls.eventChecked = c.checked;
        // The same records serve as device copy and working copy, since this test looks at nothing
        // but the event byte.
        QRules::Collect(controls, nullptr, c.qr4712, false, working, working);
        EXPECT_EQ(c.saved, QRules::Block(working.compression, QRules::kEventStream).byStreamType) << int(c.read);
    }
    // The event record is all zeros, so its bit is clear and the first argument alone settles the
    // result.
    NET_DVR_COMPRESSION_INFO_V30 event{};
    EXPECT_TRUE(QRules::EventChecked(true, event));
    EXPECT_FALSE(QRules::EventChecked(false, event));
}

TEST(StreamQualityRulesTest, CollectTakesTheCombosAndTheInterfaceOnlyWhereOffered) {
    auto doc = QualityDocument(QualityAudio("0,6", true), std::string());
    QRules::Records working;
    QRules::SControls controls;
    // The event stream has no current item, so its 19 set below must survive. The audio values are
    // taken because the document offers both codes and an input.
    controls.resolution = {27, 1, std::nullopt};
    controls.audioEncoding = 6;
    controls.audioInput = 1;
    controls.interfaceType = 4;
    QRules::Block(working.compression, QRules::kEventStream).byResolution = 19;
    QRules::Collect(controls, doc.get(), false, false, working, working);
    EXPECT_EQ(27, QRules::Block(working.compression, QRules::kMainStream).byResolution);
    EXPECT_EQ(1, QRules::Block(working.compression, QRules::kSubStream).byResolution);
    EXPECT_EQ(19, QRules::Block(working.compression, QRules::kEventStream).byResolution);
    EXPECT_EQ(6, working.audio.byAudioEncType);
    EXPECT_EQ(1, working.audioInput.byAudioInputType);
    // The control holds 4, but the fourth argument was false, so the interface stays untouched;
    // the second call passes true and writes it.
    EXPECT_EQ(0, QRules::InterfaceType(working.camera));
    QRules::Collect(controls, doc.get(), false, true, working, working);
    EXPECT_EQ(4, QRules::InterfaceType(working.camera));
    // Pins the position in the raw camera record: byte 36, directly after the 32 bytes of text
    // that begin at offset 4.
    EXPECT_EQ(4, reinterpret_cast<const uint8_t*>(&working.camera)[36]);
}

TEST(StreamQualityRulesTest, TheCameraTextEndsAtItsFieldsEnd) {
    NET_DVR_ACCESS_CAMERA_INFO info{};
    // Fills the text to its end with no zero byte and puts a nonzero interface value right behind
    // it. A read that did not stop after 32 bytes would take that value into the text.
    std::memset(reinterpret_cast<uint8_t*>(&info) + 4, 'A', 32);
    reinterpret_cast<uint8_t*>(&info)[36] = 2;
    EXPECT_EQ(QString(32, QLatin1Char('A')), QRules::CameraInfoText(info));
    EXPECT_EQ(2, QRules::InterfaceType(info));
}

// ---- saving ----

TEST(StreamQualityRulesTest, OnlyRecordsThatWereReadAreWritten) {
    auto doc = QualityDocument(QualityAudio("0,6", true), std::string());
    QRules::Records working;
    // The flags say which records were read: compression, audio and audio input, in that order. A
    // record whose read failed must not be written, or defaults would overwrite the device's
    // settings.
    QRules::SWritePlan plan = QRules::WritePlan(doc.get(), working, 0, {true, true, true});
    EXPECT_TRUE(plan.compression && plan.audio && plan.audioInput);
    plan = QRules::WritePlan(doc.get(), working, 0, {false, true, false});
    EXPECT_FALSE(plan.compression);
    EXPECT_TRUE(plan.audio);
    EXPECT_FALSE(plan.audioInput);
    // This stays set for the two checks below. They look at other members of the plan: the audio
    // record needs a document, and with type 2301 a failed audio write is not counted.
    QRules::Block(working.compression, QRules::kMainStream).byAudioEncType = 0xFF;
    EXPECT_FALSE(QRules::WritePlan(doc.get(), working, 0, {true, true, true}).audioInput);
    EXPECT_FALSE(QRules::WritePlan(nullptr, working, 0, {true, true, true}).audio);
    EXPECT_FALSE(QRules::WritePlan(doc.get(), working, 2301, {true, true, true}).audioFailureCounts);
}

TEST(StreamQualityRulesTest, StreamTypesAndEncodingsAskForARestart) {
    // Stays at its defaults, and a new working copy is made for each case, so exactly one field
    // differs when the question is asked.
    QRules::Records device;
    // The stream type matters for the main stream but not for the event stream, whose byte also
    // carries the event flag. A new resolution is applied without a restart.
    const struct {
        const char* what;
        void (*change)(QRules::Records&);
        bool reboot;
    } cases[] = {
        {"main type", [](QRules::Records& r) { r.compression.struNormHighRecordPara.byStreamType = 1; }, true},
        {"sub video", [](QRules::Records& r) { r.compression.struNetPara.byVideoEncType = 1; }, true},
        {"audio", [](QRules::Records& r) { r.audio.byAudioEncType = 6; }, true},
        {"resolution", [](QRules::Records& r) { r.compression.struNormHighRecordPara.byResolution = 19; }, false},
        {"event type", [](QRules::Records& r) { r.compression.struEventRecordPara.byStreamType = 0x80; }, false},
    };
    for (const auto& c : cases) {
        QRules::Records working;
        c.change(working);
        EXPECT_EQ(c.reboot, QRules::NeedsReboot(working, device)) << c.what;
    }
}

}  // namespace
