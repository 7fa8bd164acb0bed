// The custom protocol dialog's rules on byte fixtures of the 812-byte
// protocol record: a record as form values, the checks in their order with
// their message, and the store, which writes the named fields and carries
// every other byte.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "ipc/CustomProtocolRules.h"

namespace customprotocolrules {
namespace {

using ProtocolRules = YKConfig::CustomProtocolRules;

struct SProtocolFixture {
    NET_DVR_CUSTOM_PROTOCAL records[16];
    SProtocolFixture() { std::memset(records, 0, sizeof(records)); }
    uint8_t* Bytes(int index) { return reinterpret_cast<uint8_t*>(&records[index]); }
    // The name at 8 (16 bytes), written as raw bytes.
    void Name(int index, const std::string& name) {
        std::memset(Bytes(index) + 8, 0, 16);
        std::memcpy(Bytes(index) + 8, name.data(), std::min<size_t>(name.size(), 16));
    }
};

std::string ProtocolField(const NET_DVR_CUSTOM_PROTOCAL& record, size_t at, size_t width) {
    const auto* bytes = reinterpret_cast<const char*>(&record) + at;
    return std::string(bytes, strnlen(bytes, width));
}

uint16_t ProtocolWord(const NET_DVR_CUSTOM_PROTOCAL& record, size_t at) {
    uint16_t value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + at, 2);
    return value;
}

ProtocolRules::SForm ProtocolForm(const char* name, const char* mainPort, bool subOn = false,
                                  const char* subPort = "0") {
    ProtocolRules::SForm form;
    form.name = QString::fromUtf8(name);
    form.main.type = 1;
    form.main.transport = 0;
    form.main.port = QString::fromLatin1(mainPort);
    form.subOn = subOn;
    form.sub.type = 1;
    form.sub.transport = 0;
    form.sub.port = QString::fromLatin1(subPort);
    return form;
}

TEST(CustomProtocolRulesTest, TheListsHoldTheirItemsWithTheirData) {
    const std::vector<ProtocolRules::SItem> protocols = ProtocolRules::ProtocolItems();
    ASSERT_EQ(16u, protocols.size());
    EXPECT_EQ("Custom 1", protocols.front().text.toStdString());
    EXPECT_EQ(0, protocols.front().data);
    EXPECT_EQ("Custom 16", protocols.back().text.toStdString());
    EXPECT_EQ(15, protocols.back().data);
    const std::vector<ProtocolRules::SItem> types = ProtocolRules::TypeItems();
    ASSERT_EQ(1u, types.size());
    EXPECT_EQ("RTSP", types[0].text.toStdString());
    EXPECT_EQ(1, types[0].data);
    std::vector<std::string> transports;
    for (const ProtocolRules::SItem& item : ProtocolRules::TransportItems()) {
        transports.push_back(item.text.toStdString() + "=" + std::to_string(item.data));
    }
    EXPECT_EQ(transports, (std::vector<std::string>{"Auto=0", "UDP=1", "RTP over RTSP=2"}));
}

TEST(CustomProtocolRulesTest, ARecordReadsAsFormValuesWithinItsFields) {
    SProtocolFixture fixture;
    const ProtocolRules::SForm empty = ProtocolRules::FormOf(fixture.records[0]);
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_EQ(0, empty.main.type) << "no item has 0: no protocol type shown";
    EXPECT_EQ(0, empty.main.transport) << "Auto";
    EXPECT_EQ("0", empty.main.port.toStdString());
    EXPECT_EQ("0", empty.sub.port.toStdString());
    EXPECT_TRUE(empty.main.path.isEmpty());
    EXPECT_TRUE(empty.sub.path.isEmpty());
    EXPECT_FALSE(empty.subOn);

    // A name of 16 bytes and a path of 256 characters have no terminator;
    // the bytes after them are another field's and must not be read.
    uint8_t* bytes = fixture.Bytes(1);
    std::memset(bytes, 0x41, sizeof(NET_DVR_CUSTOM_PROTOCAL));
    std::memcpy(bytes + 8, "rtsp-camera-0123", 16);
    std::memset(bytes + 96, 'm', 256);
    bytes[88] = 0;
    bytes[89] = 2;  // any non-zero word is on
    bytes[90] = 0;
    bytes[91] = 0;
    bytes[92] = 1;
    bytes[93] = 2;
    const uint16_t mainPort = 554;
    std::memcpy(bytes + 94, &mainPort, 2);
    bytes[352] = 7;  // no item has it
    bytes[353] = 1;
    const uint16_t subPort = 65535;
    std::memcpy(bytes + 354, &subPort, 2);
    std::memcpy(bytes + 356, "/sub\0tail", 9);
    const ProtocolRules::SForm full = ProtocolRules::FormOf(fixture.records[1]);
    EXPECT_EQ("rtsp-camera-0123", full.name.toStdString());
    EXPECT_EQ(std::string(256, 'm'), full.main.path.toStdString());
    EXPECT_TRUE(full.subOn);
    EXPECT_EQ(1, full.main.type);
    EXPECT_EQ(2, full.main.transport);
    EXPECT_EQ("554", full.main.port.toStdString());
    EXPECT_EQ(7, full.sub.type);
    EXPECT_EQ(1, full.sub.transport);
    EXPECT_EQ("65535", full.sub.port.toStdString());
    EXPECT_EQ("/sub", full.sub.path.toStdString());
}

TEST(CustomProtocolRulesTest, TheChecksRunInTheirOrderWithTheProtocolsNumber) {
    SProtocolFixture fixture;
    fixture.Name(4, "cam-five");
    fixture.Name(7, "exactly-16-bytes");
    struct SCase {
        int index;
        ProtocolRules::SForm form;
        const char* warning;  // empty: passes
    };
    const SCase cases[] = {
        {0, ProtocolForm("", "554"), "Custom Protocol 1:Protocol name cannot be empty."},
        {2, ProtocolForm("   ", "554"), "Custom Protocol 3:Protocol name cannot be empty."},
        {0, ProtocolForm("x", "0"), "Custom Protocol 1:Main stream port ranges from 1 to 65535."},
        {0, ProtocolForm("x", ""), "Custom Protocol 1:Main stream port ranges from 1 to 65535."},
        {0, ProtocolForm("", "0"), "Custom Protocol 1:Protocol name cannot be empty."},
        // The sub port before any name comparison.
        {0, ProtocolForm("cam-five", "554", true, "0"), "Custom Protocol 1:Sub stream port ranges from 1 to 65535."},
        {0, ProtocolForm("cam-five", "554", true, "8554"), "Custom Protocol 1:Protocol name already exist."},
        {0, ProtocolForm("  cam-five ", "554", true, "8554"), "Custom Protocol 1:Protocol name already exist."},
        {0, ProtocolForm("exactly-16-bytes", "554", true, "8554"), "Custom Protocol 1:Protocol name already exist."},
        // Stored in 16 bytes, a longer name is the one Custom 8 holds.
        {0, ProtocolForm("exactly-16-bytes-and-more", "554", true, "8554"),
         "Custom Protocol 1:Protocol name already exist."},
        {0, ProtocolForm("exactly-16-byte", "554", true, "8554"), ""},
        {4, ProtocolForm("cam-five", "554", true, "8554"), ""},  // its own record is skipped
        {0, ProtocolForm("cam-five", "554", false, "0"), ""},    // compared only with the sub stream on
        {0, ProtocolForm("cam-FIVE", "554", true, "1"), ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.warning, ProtocolRules::Check(fixture.records, c.index, c.form).toStdString())
            << c.index << " " << c.form.name.toStdString();
    }
}

TEST(CustomProtocolRulesTest, AStoreWritesTheNamedFieldsAndCarriesEveryOtherByte) {
    NET_DVR_CUSTOM_PROTOCAL record = kelotest::Marked<NET_DVR_CUSTOM_PROTOCAL>();
    const NET_DVR_CUSTOM_PROTOCAL before = record;
    ProtocolRules::SForm form = ProtocolForm(" rtsp-cam ", " 554 ", false, "8554");
    form.main.type = ProtocolRules::kNoItem;
    form.main.transport = ProtocolRules::kNoItem;
    form.main.path = QStringLiteral(" /live/main ");
    form.sub.transport = 2;
    form.sub.path = QStringLiteral("/live/sub");
    ProtocolRules::Store(form, record);

    EXPECT_EQ("rtsp-cam", ProtocolField(record, 8, 16));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    EXPECT_EQ(std::vector<uint8_t>(8, 0), std::vector<uint8_t>(bytes + 16, bytes + 24)) << "the name zero-padded";
    uint32_t sub = 7;
    std::memcpy(&sub, bytes + 88, 4);
    EXPECT_EQ(0u, sub);
    EXPECT_EQ(1, bytes[92]) << "RTSP where nothing was chosen";
    EXPECT_EQ(0, bytes[93]) << "Auto where nothing was chosen";
    EXPECT_EQ(554, ProtocolWord(record, 94));
    EXPECT_EQ("/live/main", ProtocolField(record, 96, 256));
    EXPECT_EQ(0, bytes[96 + 255]);
    // The sub stream's values are stored with its switch off.
    EXPECT_EQ(1, bytes[352]);
    EXPECT_EQ(2, bytes[353]);
    EXPECT_EQ(8554, ProtocolWord(record, 354));
    EXPECT_EQ("/live/sub", ProtocolField(record, 356, 256));

    std::set<size_t> outside;
    for (size_t at : kelotest::ChangedBytes(before, record)) {
        if (at < 8 || (at >= 24 && at < 88) || at >= 612) {
            outside.insert(at);
        }
    }
    EXPECT_TRUE(outside.empty()) << "bytes 0-7, 24-87 and 612-811 are carried; first changed: "
                                 << (outside.empty() ? 0 : *outside.begin());

    // A full path takes all 256 bytes and reads back whole; the sub stream
    // switch is stored as 1.
    form.main.path = QString(256, QLatin1Char('p'));
    form.subOn = true;
    ProtocolRules::Store(form, record);
    EXPECT_EQ(std::string(256, 'p'), ProtocolRules::FormOf(record).main.path.toStdString());
    std::memcpy(&sub, bytes + 88, 4);
    EXPECT_EQ(1u, sub);
    // An empty path is 256 zero bytes.
    form.sub.path.clear();
    ProtocolRules::Store(form, record);
    EXPECT_EQ(std::vector<uint8_t>(256, 0), std::vector<uint8_t>(bytes + 356, bytes + 612));
}

TEST(CustomProtocolRulesTest, ANameLongerThanItsFieldKeepsTheBytesThatFit) {
    NET_DVR_CUSTOM_PROTOCAL record;
    std::memset(&record, 0xEE, sizeof(record));
    ProtocolRules::Store(ProtocolForm("exactly-16-bytes-and-more", "554"), record);
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const uint8_t*>(&record) + 8, "exactly-16-bytes", 16));
    EXPECT_EQ("exactly-16-bytes", ProtocolRules::FormOf(record).name.toStdString());
}

}  // namespace
}  // namespace customprotocolrules
