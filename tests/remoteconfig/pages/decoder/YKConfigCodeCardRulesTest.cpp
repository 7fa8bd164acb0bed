// The encoder card rules on byte fixtures: the card kinds, the lists the
// page and its dialogs offer from the capability record, what the output
// dialog writes into the 8232 record and the window command records.
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "decoder/CodeCardRules.h"

namespace codecardrules {

using kelotest::ChangedBytes;
using YKConfig::CodeCardRules;

const size_t kCardFrom = 8;
const size_t kCardSize = 660;

// The capability record as the device's bytes: offsets are the record's own,
// so a field at the wrong place shows up as a wrong list.
class AbilityBytes {
public:
    AbilityBytes() : m_bytes(sizeof(NET_DVR_CODESVR_ABILITY), 0) {}
    AbilityBytes& Cards(int count) {
        m_bytes[4] = static_cast<uint8_t>(count);
        return *this;
    }
    // type, code channels, display channels, code base, display base
    AbilityBytes& Card(int index, int type, int code, int display, int codeBase, int displayBase) {
        uint8_t* card = CardBytes(index);
        card[0] = static_cast<uint8_t>(type);
        card[1] = static_cast<uint8_t>(code);
        card[2] = static_cast<uint8_t>(display);
        card[3] = static_cast<uint8_t>(codeBase);
        card[4] = static_cast<uint8_t>(displayBase);
        return *this;
    }
    AbilityBytes& Resolutions(int index, const std::vector<uint32_t>& codes) {
        for (size_t i = 0; i < codes.size(); ++i) {
            std::memcpy(CardBytes(index) + 136 + i * 4, &codes[i], 4);
        }
        return *this;
    }
    AbilityBytes& WindowCounts(int index, int display, const std::vector<uint8_t>& counts) {
        std::memcpy(CardBytes(index) + 528 + display * 12, counts.data(), counts.size());
        return *this;
    }
    NET_DVR_CODESVR_ABILITY Record() const {
        NET_DVR_CODESVR_ABILITY record;
        std::memcpy(&record, m_bytes.data(), sizeof(record));
        return record;
    }

private:
    uint8_t* CardBytes(int index) { return m_bytes.data() + kCardFrom + index * kCardSize; }
    std::vector<uint8_t> m_bytes;
};

TEST(CodeCardRulesTest, RawTypesBecomeKindsAndOthersStay) {
    const std::set<int> one{20, 21, 23, 25, 29, 30, 36};
    const std::set<int> five{37, 38, 39, 40, 43, 45, 46, 47};
    for (int raw = 0; raw <= 255; ++raw) {
        int expected = raw;
        if (one.count(raw)) {
            expected = 1;
        } else if (raw == 22) {
            expected = 2;
        } else if (raw == 27) {
            expected = 3;
        } else if (raw == 42 || raw == 44) {
            expected = 4;
        } else if (five.count(raw)) {
            expected = 5;
        }
        EXPECT_EQ(CodeCardRules::KindOfRawType(raw), expected) << "raw type " << raw;
    }
    for (int raw : {24, 19, 48, 26, 41}) {
        EXPECT_EQ(CodeCardRules::KindOfRawType(raw), raw);
        EXPECT_EQ(CodeCardRules::KindIndex(CodeCardRules::KindOfRawType(raw)), -1) << "no current card type";
    }
    EXPECT_EQ(CodeCardRules::KindText(5), QStringLiteral("1 BNC of Multi-Dispalys "));
    EXPECT_EQ(CodeCardRules::KindText(3), QStringLiteral("4 BNC"));
}

TEST(CodeCardRulesTest, NineCardsListEightAndRewriteOnlyTheirTypes) {
    AbilityBytes bytes;
    bytes.Cards(9);
    for (int i = 0; i < 8; ++i) {
        bytes.Card(i, 42, 4, 1, i * 4, i);
    }
    NET_DVR_CODESVR_ABILITY before = bytes.Record();
    NET_DVR_CODESVR_ABILITY after = before;
    EXPECT_EQ(CodeCardRules::ListedCards(after), 8);
    CodeCardRules::RewriteTypes(after);
    std::set<size_t> expected;
    for (int i = 0; i < 8; ++i) {
        expected.insert(kCardFrom + i * kCardSize);
        EXPECT_EQ(after.struCard[i].byCardType, 4);
    }
    EXPECT_EQ(ChangedBytes(before, after), expected) << "nothing past the eighth card is touched";

    NET_DVR_CODESVR_ABILITY none = AbilityBytes().Cards(0).Card(0, 22, 4, 2, 0, 0).Record();
    CodeCardRules::RewriteTypes(none);
    EXPECT_EQ(CodeCardRules::ListedCards(none), 0);
    EXPECT_EQ(none.struCard[0].byCardType, 22) << "an unlisted card keeps its raw type";
}

TEST(CodeCardRulesTest, DisplayChannelNumberIsBasePlusIndexPlusOne) {
    NET_DVR_CODESVR_ABILITY ability = AbilityBytes().Cards(2).Card(0, 22, 4, 2, 0, 0).Card(1, 42, 4, 2, 4, 4).Record();
    EXPECT_EQ(CodeCardRules::DisplayChannelNumber(ability, 1, 1), 6);
    EXPECT_EQ(CodeCardRules::DisplayChannelNumber(ability, 0, 0), 1);
    EXPECT_EQ(CodeCardRules::DisplayChannelNumber(ability, -1, 0), -1);
    EXPECT_EQ(CodeCardRules::DisplayChannelNumber(ability, 8, 0), -1);
    EXPECT_EQ(CodeCardRules::DisplayChannelNumber(ability, 0, -1), -1);
}

TEST(CodeCardRulesTest, CodeChannelsOfBncCardsComeFromEveryBncCard) {
    NET_DVR_CODESVR_ABILITY ability = AbilityBytes()
                                          .Cards(4)
                                          .Card(0, 22, 4, 2, 0, 0)
                                          .Card(1, 42, 4, 1, 8, 2)
                                          .Card(2, 27, 4, 4, 4, 3)
                                          .Card(3, 20, 0, 1, 12, 7)
                                          .Record();
    CodeCardRules::RewriteTypes(ability);
    const std::vector<int> bnc{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(CodeCardRules::CodeChannels(ability, 0), bnc);
    EXPECT_EQ(CodeCardRules::CodeChannels(ability, 2), bnc);
    EXPECT_EQ(CodeCardRules::CodeChannels(ability, 3), bnc) << "a card without code channels adds none";
    EXPECT_EQ(CodeCardRules::CodeChannels(ability, 1), (std::vector<int>{9, 10, 11, 12})) << "HDMI: its own";
    EXPECT_TRUE(CodeCardRules::CodeChannels(ability, 8).empty());

    // Cards beyond the count are not the device's.
    NET_DVR_CODESVR_ABILITY counted = AbilityBytes().Cards(1).Card(0, 22, 2, 2, 0, 0).Card(1, 22, 2, 2, 2, 2).Record();
    CodeCardRules::RewriteTypes(counted);
    EXPECT_EQ(CodeCardRules::CodeChannels(counted, 0), (std::vector<int>{1, 2}));
}

TEST(CodeCardRulesTest, ResolutionsEndAtZeroOrAnUnknownCode) {
    struct Case {
        std::vector<uint32_t> codes;
        std::vector<uint32_t> listed;
    };
    const Case cases[] = {
        {{125967420u, 83978300u, 0u, 52505660u}, {125967420u, 83978300u}},
        {{125967420u, 12345u, 83978300u}, {125967420u}},
        {{12345u, 125967420u}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        NET_DVR_CODESVR_ABILITY ability =
            AbilityBytes().Cards(1).Card(0, 42, 1, 1, 0, 0).Resolutions(0, c.codes).Record();
        EXPECT_EQ(CodeCardRules::Resolutions(ability.struCard[0]), c.listed);
    }
    std::vector<uint32_t> all(32, 125967410u);
    NET_DVR_CODESVR_ABILITY full = AbilityBytes().Cards(1).Card(0, 42, 1, 1, 0, 0).Resolutions(0, all).Record();
    EXPECT_EQ(CodeCardRules::Resolutions(full.struCard[0]).size(), 32u) << "a full list stops at the record's end";
}

TEST(CodeCardRulesTest, ResolutionNames) {
    char buffer[32];
    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_TRUE(CodeCardRules::GetResolutionString(52505675u, buffer));
    EXPECT_STREQ(buffer, "SVGA_75HZ");
    EXPECT_TRUE(CodeCardRules::GetResolutionString(394402876u, buffer));
    EXPECT_STREQ(buffer, "_1080I_60HZ");
    EXPECT_FALSE(CodeCardRules::GetResolutionString(0u, buffer));
    EXPECT_STREQ(buffer, "NOT_AVALIABLE");

    char untouched[32];
    std::memset(untouched, 'x', sizeof(untouched));
    char copy[32];
    std::memcpy(copy, untouched, sizeof(copy));
    EXPECT_FALSE(CodeCardRules::GetResolutionString(125967421u, untouched));
    EXPECT_EQ(std::memcmp(untouched, copy, sizeof(copy)), 0);
}

TEST(CodeCardRulesTest, WindowCountsByKindAndDisplayIndex) {
    NET_DVR_CODESVR_ABILITY ability = AbilityBytes()
                                          .Cards(3)
                                          .Card(0, 22, 4, 2, 0, 0)
                                          .WindowCounts(0, 0, {4, 9})
                                          .Card(1, 39, 4, 11, 4, 2)
                                          .WindowCounts(1, 0, {1, 4, 9, 16, 0, 25})
                                          .WindowCounts(1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
                                          .Card(2, 42, 4, 1, 8, 13)
                                          .Record();
    CodeCardRules::RewriteTypes(ability);
    EXPECT_EQ(CodeCardRules::WindowCounts(ability.struCard[0], 0), (std::vector<int>{1})) << "BNC: one window";
    EXPECT_EQ(CodeCardRules::WindowCounts(ability.struCard[1], 0), (std::vector<int>{1, 4, 9, 16}));
    EXPECT_EQ(CodeCardRules::WindowCounts(ability.struCard[1], 10).size(), 12u) << "a full list ends with the slots";
    EXPECT_TRUE(CodeCardRules::WindowCounts(ability.struCard[1], 11).empty());
    EXPECT_TRUE(CodeCardRules::WindowCounts(ability.struCard[1], -1).empty());
    EXPECT_TRUE(CodeCardRules::WindowCounts(ability.struCard[2], 0).empty());
    EXPECT_EQ(CodeCardRules::Windows(4), (std::vector<int>{1, 2, 3, 4}));
    for (uint32_t mode : {0u, 17u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(CodeCardRules::WindowModeUsable(mode)) << mode;
    }
    EXPECT_TRUE(CodeCardRules::WindowModeUsable(1));
    EXPECT_TRUE(CodeCardRules::WindowModeUsable(16));
}

// The output record at its own offsets: format at 5, resolution at 8,
// window mode at 12.
NET_DVR_CODER_SERVER_OUTPUT_CFG OutputRecord(uint8_t format, uint32_t resolution, uint32_t windows) {
    NET_DVR_CODER_SERVER_OUTPUT_CFG record = kelotest::Marked<NET_DVR_CODER_SERVER_OUTPUT_CFG>();
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    bytes[5] = format;
    std::memcpy(bytes + 8, &resolution, 4);
    std::memcpy(bytes + 12, &windows, 4);
    return record;
}

TEST(CodeCardRulesTest, OutputFormOfHdmiAndBncCards) {
    NET_DVR_CODESVR_ABILITY ability = AbilityBytes()
                                          .Cards(2)
                                          .Card(0, 22, 4, 2, 0, 0)
                                          .Resolutions(0, {125967420u})
                                          .Card(1, 42, 4, 1, 4, 2)
                                          .Resolutions(1, {125967420u, 83978300u, 0u})
                                          .WindowCounts(1, 0, {1, 4, 9, 16})
                                          .Record();
    CodeCardRules::RewriteTypes(ability);

    CodeCardRules::SOutputForm hdmi = CodeCardRules::OutputFormOf(OutputRecord(2, 83978300u, 9), ability, 1, 0);
    EXPECT_TRUE(hdmi.hdmi);
    EXPECT_EQ(hdmi.resolutions, (std::vector<uint32_t>{125967420u, 83978300u}));
    EXPECT_EQ(hdmi.resolutionIndex, 1);
    EXPECT_EQ(hdmi.windowCounts, (std::vector<int>{1, 4, 9, 16}));
    EXPECT_EQ(hdmi.windowIndex, 2);
    EXPECT_EQ(hdmi.formatIndex, 1);

    CodeCardRules::SOutputForm unlisted = CodeCardRules::OutputFormOf(OutputRecord(0, 52505660u, 5), ability, 1, 0);
    EXPECT_EQ(unlisted.resolutionIndex, 0) << "a resolution not listed: the first";
    EXPECT_EQ(unlisted.windowIndex, 0);
    EXPECT_EQ(unlisted.formatIndex, 0) << "no format: NTSC";

    CodeCardRules::SOutputForm bnc = CodeCardRules::OutputFormOf(OutputRecord(2, 0u, 4), ability, 0, 1);
    EXPECT_FALSE(bnc.hdmi);
    EXPECT_EQ(bnc.windowCounts, (std::vector<int>{1}));
    EXPECT_EQ(bnc.windowIndex, 0);
    EXPECT_EQ(bnc.formatIndex, 1);

    CodeCardRules::SOutputForm empty = CodeCardRules::OutputFormOf(OutputRecord(1, 0u, 1), ability, 1, 3);
    EXPECT_EQ(empty.windowIndex, -1) << "no list for that display index: nothing current";
}

TEST(CodeCardRulesTest, ConfirmWritesTheThreeFieldsOnly) {
    const NET_DVR_CODER_SERVER_OUTPUT_CFG before = OutputRecord(0, 0u, 0u);
    NET_DVR_CODER_SERVER_OUTPUT_CFG after = before;
    CodeCardRules::ConfirmOutput(after, 0, 16, 83978300u);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&after);
    EXPECT_EQ(bytes[5], 1) << "NTSC";
    uint32_t resolution = 0;
    uint32_t windows = 0;
    std::memcpy(&resolution, bytes + 8, 4);
    std::memcpy(&windows, bytes + 12, 4);
    EXPECT_EQ(resolution, 83978300u);
    EXPECT_EQ(windows, 16u);
    for (size_t offset : ChangedBytes(before, after)) {
        EXPECT_TRUE(offset == 5 || (offset >= 8 && offset < 16)) << "byte " << offset << " changed";
    }
}

TEST(CodeCardRulesTest, WindowCommandRecords) {
    DisplayWindowCond cond = CodeCardRules::WindowCond(6, 3);
    const uint8_t condBytes[28] = {28, 0, 0, 0, 6, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&cond, condBytes, sizeof(condBytes)), 0);

    DisplayWindowStartParam start = CodeCardRules::StartParam(3, 5, 2, 1);
    uint8_t startBytes[48] = {48, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 1};
    EXPECT_EQ(std::memcmp(&start, startBytes, sizeof(startBytes)), 0);
}

// The 40 status bytes as the device sends them: a state byte the box has no
// place for gives no state, an audio byte past the two choices no audio, and
// neither then lets a start through; a stop needs no channel and no audio.
TEST(CodeCardRulesTest, WindowStatusShownAndWhatConfirmMaySend) {
    const struct {
        const char* what;
        uint8_t output;
        uint8_t audio;
        bool stateKnown;
        bool outputOn;
        int audioIndex;
    } rows[] = {
        {"off, audio on", 0, 1, true, false, 1},   {"on, audio off", 1, 0, true, true, 0},
        {"output state 2", 2, 0, false, false, 0}, {"output state 255", 255, 1, false, false, 1},
        {"audio 2", 1, 2, true, true, -1},         {"audio 255", 0, 255, true, false, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        uint8_t bytes[40] = {40, 0, 0, 0, 0x06, 0x01, 0, 0, row.output, row.audio};
        DisplayWindowStatus status;
        std::memcpy(&status, bytes, sizeof(status));
        const CodeCardRules::SWindowShown shown = CodeCardRules::WindowShownOf(status, 2);
        EXPECT_EQ(shown.stateKnown, row.stateKnown);
        EXPECT_EQ(shown.outputOn, row.outputOn);
        EXPECT_EQ(shown.codeChannel, 262u);
        EXPECT_EQ(shown.audioIndex, row.audioIndex);
    }
    uint8_t bytes[40] = {40, 0, 0, 0, 3, 0, 0, 0, 1, 1};
    DisplayWindowStatus status;
    std::memcpy(&status, bytes, sizeof(status));
    EXPECT_EQ(CodeCardRules::WindowShownOf(status, 0).audioIndex, -1) << "an empty audio list has no choice";

    const struct {
        bool known, on, channel, audio, confirmable;
    } confirm[] = {
        {false, false, true, true, false}, {false, true, true, true, false}, {true, true, true, true, true},
        {true, true, false, true, false},  {true, true, true, false, false}, {true, false, false, false, true},
    };
    for (const auto& row : confirm) {
        EXPECT_EQ(CodeCardRules::WindowConfirmable(row.known, row.on, row.channel, row.audio), row.confirmable)
            << "known " << row.known << " on " << row.on << " channel " << row.channel << " audio " << row.audio;
    }
}

}  // namespace codecardrules
