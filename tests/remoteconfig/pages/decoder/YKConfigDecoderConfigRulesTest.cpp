#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "decoder/DecoderConfigRules.h"

namespace {

using namespace YKConfig::DecoderConfigRules;
using YKConfig::EHostedPage;

// A 180-byte device record as the device sends it, with bytes laid at the
// offsets the window reads.
struct DecoderRecordBytes {
    unsigned char bytes[180] = {};
    DecoderRecordBytes& U8(int offset, unsigned value) {
        bytes[offset] = static_cast<unsigned char>(value);
        return *this;
    }
    DecoderRecordBytes& U16(int offset, unsigned value) {
        bytes[offset] = static_cast<unsigned char>(value & 0xFF);
        bytes[offset + 1] = static_cast<unsigned char>(value >> 8);
        return *this;
    }
    DecoderRecordBytes& U32(int offset, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
        }
        return *this;
    }
    DecoderRecordBytes& Text(int offset, const std::string& text) {
        std::memcpy(bytes + offset, text.data(), text.size());
        return *this;
    }
    NET_DVR_DEVICECFG_V40 Record() const {
        NET_DVR_DEVICECFG_V40 record;
        std::memcpy(&record, bytes, sizeof(record));
        return record;
    }
};

TEST(DecoderConfigRulesTest, VersionTextsFollowTheVersionWordsForm) {
    const struct {
        const char* what;
        uint32_t version;
        uint32_t date;
        const char* software;
        const char* encoder;
    } rows[] = {
        {"top byte 0", 0x00030002, 0x00170A05, "V3.2 build 231005", "V3.2 build 231005"},
        {"top byte set", 0x04020011, 0x00180102, "V4.2.17 build 240102", "V1026.17 build 240102"},
        {"version 0", 0, 0x00180102, "V0.0 build 240102", ""},
        {"date 0", 0x00010000, 0, "V1.0 build 000000", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SoftwareVersionText(row.version, row.date).toStdString(), row.software) << row.what;
        EXPECT_EQ(EncoderVersionText(row.version, row.date).toStdString(), row.encoder) << row.what;
    }
    EXPECT_EQ(PanelVersionText(3).toStdString(), "V3");
    EXPECT_EQ(HardwareVersionText(0x1a).toStdString(), "0x1a");
    EXPECT_EQ(HardwareVersionText(0).toStdString(), "0x0");
}

TEST(DecoderConfigRulesTest, TextFieldsStopAtTheirEndWithoutATerminator) {
    const std::string full48(48, 'S');
    DecoderRecordBytes bytes;
    bytes.Text(44, full48).Text(92, "XY").Text(140, std::string(24, 'T')).Text(164, "Z");
    const NET_DVR_DEVICECFG_V40 record = bytes.Record();
    EXPECT_EQ(SerialNumberBytes(record).toStdString(), full48);
    EXPECT_EQ(TypeNameBytes(record).toStdString(), std::string(24, 'T'));

    DecoderRecordBytes shorter;
    shorter.Text(44, "KS-1").Text(140, "DC-8H");
    EXPECT_EQ(SerialNumberBytes(shorter.Record()).toStdString(), "KS-1");
    EXPECT_EQ(TypeNameBytes(shorter.Record()).toStdString(), "DC-8H");
}

TEST(DecoderConfigRulesTest, AnUnsetTypeWithSixtyFourInItsSerialIsHeldAs701) {
    const struct {
        const char* what;
        unsigned type;
        const char* serial;
        int held;
    } rows[] = {
        {"255 with 64 at 3-4", 255, "KS-64DC-0001", 701},    {"255 with 46 at 3-4", 255, "KS-46DC-0001", 255},
        {"255 with 64 elsewhere", 255, "KS6-4DC-0064", 255}, {"255 with a short serial", 255, "KS-6", 255},
        {"706 with 64 at 3-4", 706, "KS-64DC-0001", 706},
    };
    for (const auto& row : rows) {
        DecoderRecordBytes bytes;
        bytes.U16(138, row.type).Text(44, row.serial);
        const NET_DVR_DEVICECFG_V40 record = bytes.Record();
        EXPECT_EQ(HeldDeviceType(record), row.held) << row.what;
        EXPECT_EQ(record.wDevType, row.type) << row.what << ": the record keeps what the device said";
    }
}

TEST(DecoderConfigRulesTest, TheTreeLosesWhatTheDeviceDoesWithout) {
    using Items = std::vector<STreeItem>;
    const struct {
        const char* what;
        SLoadedDevice device;
        Items hidden;
        bool numberEditable;
        bool counts;
    } rows[] = {
        {"plain decoder", {706, false, 4, 2}, {}, true, true},
        {"type 201", {201, false, 4, 2}, {{1, 2}, {4, 0}, {5, 0}}, false, false},
        {"matrix board", {102, true, 4, 2}, {{2, -1}, {4, 0}, {8, 0}, {2, 0}, {1, 1}}, false, true},
        {"type 201 on a matrix", {201, true, 4, 2}, {{1, 2}, {4, 0}, {5, 0}, {2, 0}, {1, 1}}, false, false},
        {"no alarm inputs nor outputs", {706, false, 0, 0}, {{1, 2}}, true, true},
        {"outputs only", {706, false, 0, 1}, {}, true, true},
        {"inputs only", {706, false, 1, 0}, {}, true, true},
    };
    for (const auto& row : rows) {
        const Items hidden = HiddenAtLoad(row.device);
        EXPECT_EQ(hidden.size(), row.hidden.size()) << row.what;
        for (const STreeItem& item : row.hidden) {
            EXPECT_NE(std::find(hidden.begin(), hidden.end(), item), hidden.end())
                << row.what << ": (" << item.item << ", " << item.group << ")";
        }
        EXPECT_EQ(DeviceNumberEditable(row.device), row.numberEditable) << row.what;
        EXPECT_EQ(ShowsCounts(row.device), row.counts) << row.what;
    }

    const struct {
        const char* what;
        SParsedDevice parsed;
        Items hidden;
    } parsedRows[] = {
        {"everything offered", {0, true, 1}, {}},   {"no log search", {1, true, 1}, {{6, 0}}},
        {"log search value 2", {2, true, 1}, {}},   {"no automatic reboot", {0, false, 1}, {{7, 0}}},
        {"no RS-485 port", {0, true, 0}, {{5, 0}}}, {"none of them", {1, false, 0}, {{6, 0}, {7, 0}, {5, 0}}},
    };
    for (const auto& row : parsedRows) {
        EXPECT_EQ(HiddenAfterParse(row.parsed), row.hidden) << row.what;
    }
}

TEST(DecoderConfigRulesTest, TreeClicksFindTheirPages) {
    const struct {
        int id;
        int parent;
        bool found;
        YKConfig::EHostedPage page;
    } rows[] = {
        {0, -1, true, EHostedPage::DecoderStatus},  {1, -1, true, EHostedPage::NetworkGeneral},
        {2, -1, true, EHostedPage::EventException}, {3, -1, false, EHostedPage::DecoderStatus},
        {5, 0, true, EHostedPage::Stream},          {8, 0, true, EHostedPage::DecoderUser},
        {9, 0, false, EHostedPage::DecoderStatus},  {1, 1, true, EHostedPage::DDNS},
        {3, 1, false, EHostedPage::DecoderStatus},  {1, 2, true, EHostedPage::Alarm},
        {-1, 0, false, EHostedPage::DecoderStatus}, {0, 3, false, EHostedPage::DecoderStatus},
    };
    for (const auto& row : rows) {
        const SDecoderPageRow* page = FindPage(row.id, row.parent);
        ASSERT_EQ(page != nullptr, row.found) << row.id << ", " << row.parent;
        if (page != nullptr) {
            EXPECT_EQ(page->page, row.page) << row.id << ", " << row.parent;
        }
    }
    // One row per page, each with its header.
    EXPECT_EQ(PageRows().size(), 14u);
    for (const SDecoderPageRow& row : PageRows()) {
        EXPECT_NE(row.header, nullptr);
        EXPECT_EQ(FindPage(row.item, row.group), &row);
    }
}

}  // namespace
