// The RS-485 sub-page's rules: the line option tables and what a device's
// serial capability leaves of them, the protocols that fix the line, where
// the protocol list is read and the decoder record as Apply writes it.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PTZAbility.h"
#include "SerialAbility.h"
#include "preview/CStreamPtzRules.h"

namespace streamptzrules {

using YKConfig::CStreamPtzRules;

std::vector<int> Values(const CStreamPtzRules::Items& items) {
    std::vector<int> out;
    for (const CStreamPtzRules::Item& item : items) {
        out.push_back(item.value);
    }
    return out;
}

std::vector<std::string> Texts(const CStreamPtzRules::Items& items) {
    std::vector<std::string> out;
    for (const CStreamPtzRules::Item& item : items) {
        out.push_back(item.text.toStdString());
    }
    return out;
}

std::string SerialWith(const std::string& entry) {
    return "<SerialAbility version=\"2.0\"><RS485><RS485Num>1</RS485Num>" + entry + "</RS485></SerialAbility>";
}

TEST(StreamPtzRulesTest, WithoutAnRs485EntryTheDefaultItemsAndAddressLimitsStay) {
    EXPECT_EQ((std::vector<std::string>{"50", "75", "110", "150", "300", "600", "1200", "2400", "4800", "9600", "19200",
                                        "38400", "57600", "76800", "115.2K"}),
              Texts(CStreamPtzRules::DefaultItems(CStreamPtzRules::kBaudRate)));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Values(CStreamPtzRules::DefaultItems(CStreamPtzRules::kDataBit)));
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), Texts(CStreamPtzRules::DefaultItems(CStreamPtzRules::kStopBit)));
    EXPECT_EQ((std::vector<std::string>{"None", "Odd", "Even"}),
              Texts(CStreamPtzRules::DefaultItems(CStreamPtzRules::kParity)));
    EXPECT_EQ((std::vector<std::string>{"None", "Software", "Hardware"}),
              Texts(CStreamPtzRules::DefaultItems(CStreamPtzRules::kFlowControl)));
    EXPECT_EQ("PTZ address ranges from 0 to 255.", CStreamPtzRules::DefaultAddressToolTip().toStdString());

    for (const std::string& xml : {std::string(), SerialWith(""), SerialWith("<RS485Entry></RS485Entry>")}) {
        SCOPED_TRACE(xml);
        const CStreamPtzRules::Line line = CStreamPtzRules::FromCapability(KELO_CORE_NS::SerialAbility(xml));
        EXPECT_FALSE(line.fromCapability) << "the combos keep their items";
        EXPECT_FALSE(line.addressRange);
    }
}

TEST(StreamPtzRulesTest, TheFirstEntryGivesOnlyTheOptionsItKnowsInItsOrder) {
    const KELO_CORE_NS::SerialAbility serial(
        SerialWith("<RS485Entry><baudRate opt=\"9600,230400,115.2k\"/><dataBit opt=\"8,9\"/><stopBit opt=\"2,1\"/>"
                   "<parity opt=\"even,mark,none\"/><flowcontrol opt=\"hard,none\"/>"
                   "<decoderAddress min=\"1\" max=\"64\"/></RS485Entry>"
                   "<RS485Entry><baudRate opt=\"50\"/></RS485Entry>"));
    const CStreamPtzRules::Line line = CStreamPtzRules::FromCapability(serial);
    ASSERT_TRUE(line.fromCapability);
    const struct {
        CStreamPtzRules::ECombo combo;
        std::vector<std::string> texts;
        std::vector<int> values;
    } cases[] = {
        {CStreamPtzRules::kBaudRate, {"9600", "115.2k"}, {9, 14}},
        {CStreamPtzRules::kDataBit, {"8"}, {3}},
        {CStreamPtzRules::kStopBit, {"2", "1"}, {1, 0}},
        {CStreamPtzRules::kParity, {"Even", "None"}, {2, 0}},
        {CStreamPtzRules::kFlowControl, {"Hardware", "None"}, {2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        EXPECT_EQ(c.texts, Texts(line.items[c.combo]));
        EXPECT_EQ(c.values, Values(line.items[c.combo]));
    }
    ASSERT_TRUE(line.addressRange);
    EXPECT_EQ(1u, line.addressMin);
    EXPECT_EQ(64u, line.addressMax);
    EXPECT_EQ("PTZ address ranges from 1 to 64", CStreamPtzRules::AddressToolTip(1, 64).toStdString());

    // An entry without an address range keeps the edit's limits.
    const CStreamPtzRules::Line noAddress = CStreamPtzRules::FromCapability(
        KELO_CORE_NS::SerialAbility(SerialWith("<RS485Entry><baudRate opt=\"4800\"/></RS485Entry>")));
    ASSERT_TRUE(noAddress.fromCapability);
    EXPECT_FALSE(noAddress.addressRange);
    EXPECT_TRUE(noAddress.items[CStreamPtzRules::kParity].empty()) << "what the entry leaves out has no items";
}

TEST(StreamPtzRulesTest, OnlyTheTwoCProtocolsFixTheLineAndTheStorageServerReadsPerChannel) {
    const struct {
        const char* protocol;
        bool locks;
    } protocols[] = {{"PELCO-C", true}, {"TAVRIN-C", true},  {"pelco-c", false}, {"PELCO-D", false},
                     {"", false},       {"PELCO-C ", false}, {"TAVRIN-D", false}};
    for (const auto& c : protocols) {
        EXPECT_EQ(c.locks, CStreamPtzRules::LocksLine(QString::fromLatin1(c.protocol))) << "'" << c.protocol << "'";
    }
    EXPECT_EQ(8219, CStreamPtzRules::ProtocolConfigId(2301));
    for (int type : {0, 203, 2201, 2300, 2302}) {
        EXPECT_EQ(8218, CStreamPtzRules::ProtocolConfigId(type)) << type;
    }

    EXPECT_FALSE(CStreamPtzRules::HasScheduleTask(KELO_CORE_NS::PTZAbility()));
    EXPECT_FALSE(CStreamPtzRules::HasScheduleTask(
        KELO_CORE_NS::PTZAbility("<PTZAbility><Preset><presetNum min=\"1\" max=\"8\"/></Preset></PTZAbility>")));
    EXPECT_TRUE(CStreamPtzRules::HasScheduleTask(
        KELO_CORE_NS::PTZAbility("<PTZAbility><SchduleTask><actionType opt=\"close\"/></SchduleTask></PTZAbility>")));
}

// What Apply writes: the form's values, everything else of the record as
// the device sent it.
TEST(StreamPtzRulesTest, TheSavedRecordKeepsEveryByteTheFormDoesNotOwn) {
    NET_DVR_DECODERCFG_V30 read{};
    auto* bytes = reinterpret_cast<unsigned char*>(&read);
    for (size_t i = 0; i < sizeof(read); ++i) {
        bytes[i] = static_cast<unsigned char>(0xA0 + i % 7);
    }
    KELO_CORE_NS::PtzDecoderForm form;
    form.baudRate = 9;
    form.dataBit = 3;
    form.stopBit = 0;
    form.parity = 0;
    form.flowControl = 2;
    form.decoderType = 3;
    form.address = 12;
    const NET_DVR_DECODERCFG_V30 saved = CStreamPtzRules::Saved(read, form);
    const unsigned char expected[16] = {bytes[0], bytes[1], bytes[2], bytes[3], 9, 0, 0, 0, 3, 0, 0, 2, 3, 0, 12, 0};
    EXPECT_EQ(0, std::memcmp(expected, &saved, 16));
    EXPECT_EQ(0, std::memcmp(bytes + 16, reinterpret_cast<const unsigned char*>(&saved) + 16, sizeof(saved) - 16))
        << "the preset, patrol and pattern tables go back as read";
}

}  // namespace streamptzrules
