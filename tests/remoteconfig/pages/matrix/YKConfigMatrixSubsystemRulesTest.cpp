#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "matrix/MatrixSubsystemRules.h"

namespace {

namespace MatrixRules = YKConfig::MatrixSubsystemRules;

constexpr size_t kAllBytes = 87852;
constexpr size_t kRecordBytes = 732;

// The subsystem list as the matrix sends it, laid out byte by byte: a size
// word, then 120 records of 732 bytes from offset 4.
class MatrixRulesBytes {
public:
    MatrixRulesBytes() : m_bytes(kAllBytes, 0) { PutU32(0, static_cast<uint32_t>(kAllBytes)); }

    static size_t At(int record) { return 4 + kRecordBytes * static_cast<size_t>(record); }

    MatrixRulesBytes& Board(int record, int type, int slot, const std::string& ip, int port) {
        m_bytes[At(record)] = static_cast<uint8_t>(type);
        m_bytes[At(record) + 3] = static_cast<uint8_t>(slot);
        PutText(At(record) + 8, ip);
        PutU16(At(record) + 440, port);
        return *this;
    }
    MatrixRulesBytes& Text(int record, size_t offset, const std::string& text) {
        PutText(At(record) + offset, text);
        return *this;
    }
    // Fills `width` bytes with `c`, leaving no terminator.
    MatrixRulesBytes& Fill(int record, size_t offset, size_t width, char c) {
        std::memset(&m_bytes[At(record) + offset], c, width);
        return *this;
    }
    NET_DVR_ALLSUBSYSTEMINFO_V40 All() const {
        NET_DVR_ALLSUBSYSTEMINFO_V40 all;
        std::memcpy(&all, m_bytes.data(), kAllBytes);
        return all;
    }
    NET_DVR_SUBSYSTEMINFO_V40 Record(int record) const {
        NET_DVR_SUBSYSTEMINFO_V40 one;
        std::memcpy(&one, &m_bytes[At(record)], kRecordBytes);
        return one;
    }

private:
    void PutU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void PutU16(size_t at, int v) {
        m_bytes[at] = static_cast<uint8_t>(v);
        m_bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void PutText(size_t at, const std::string& text) { std::memcpy(&m_bytes[at], text.data(), text.size()); }

    std::vector<uint8_t> m_bytes;
};

std::vector<std::string> MatrixRulesColumn(const std::vector<MatrixRules::SRow>& rows, int column) {
    std::vector<std::string> texts;
    for (const MatrixRules::SRow& row : rows) {
        switch (column) {
            case 0:
                texts.push_back(std::to_string(row.number) + "@" + std::to_string(row.record));
                break;
            case 1:
                texts.push_back(row.ip.toStdString());
                break;
            case 2:
                texts.push_back(row.port.toStdString());
                break;
            default:
                texts.push_back(row.serial.toStdString());
                break;
        }
    }
    return texts;
}

TEST(MatrixSubsystemRulesTest, EachKindListsItsRecordsNumberedOverTheRowsShownWithTheirIndexes) {
    MatrixRulesBytes bytes;
    bytes.Board(0, 1, 1, "192.0.2.81", 8000)
        .Board(1, 2, 5, "192.0.2.85", 8001)
        .Board(2, 0, 6, "192.0.2.86", 8000)  // an empty slot
        .Board(3, 7, 7, "192.0.2.87", 8000)  // a kind no table lists
        .Board(4, 1, 2, "192.0.2.82", 8002)
        .Board(6, 2, 8, "192.0.2.88", 8003)
        .Board(119, 12, 9, "192.0.2.89", 65535)
        .Text(0, 624, "KS-DC8-81");
    const NET_DVR_ALLSUBSYSTEMINFO_V40 all = bytes.All();
    EXPECT_EQ((std::vector<std::string>{"1@0", "2@4"}), MatrixRulesColumn(MatrixRules::SubsystemRows(all, 1), 0));
    EXPECT_EQ((std::vector<std::string>{"1@1", "2@6"}), MatrixRulesColumn(MatrixRules::SubsystemRows(all, 2), 0))
        << "the second encoder row is record 6";
    EXPECT_EQ((std::vector<std::string>{"192.0.2.85", "192.0.2.88"}),
              MatrixRulesColumn(MatrixRules::SubsystemRows(all, 2), 1));
    EXPECT_EQ((std::vector<std::string>{"1@119"}), MatrixRulesColumn(MatrixRules::SubsystemRows(all, 12), 0));
    EXPECT_EQ((std::vector<std::string>{"65535"}), MatrixRulesColumn(MatrixRules::SubsystemRows(all, 12), 2));
    EXPECT_EQ((std::vector<std::string>{"KS-DC8-81", ""}), MatrixRulesColumn(MatrixRules::SubsystemRows(all, 1), 3));
    EXPECT_TRUE(MatrixRules::SubsystemRows(all, 6).empty());
    for (int item = 0; item < MatrixRules::kItemCount; ++item) {
        const int type = MatrixRules::TypeOfItem(item);
        EXPECT_NE(0, type) << "no table lists empty slots";
        EXPECT_NE(7, type);
    }
    EXPECT_EQ((std::vector<int>{-1, 2, 1, 6, 12, -1}),
              (std::vector<int>{MatrixRules::TypeOfItem(0), MatrixRules::TypeOfItem(1), MatrixRules::TypeOfItem(2),
                                MatrixRules::TypeOfItem(3), MatrixRules::TypeOfItem(4), MatrixRules::TypeOfItem(5)}));
}

TEST(MatrixSubsystemRulesTest, FullTextFieldsAreNeverReadPastTheirBytes) {
    MatrixRulesBytes bytes;
    bytes.Board(0, 1, 1, "", 8000)
        .Fill(0, 8, 144, '1')    // address record without any zero
        .Fill(0, 448, 32, 'u')   // user name filling its field
        .Fill(0, 480, 144, 'p')  // password up to the serial
        .Fill(0, 624, 48, 'S');  // serial filling its field
    const NET_DVR_ALLSUBSYSTEMINFO_V40 all = bytes.All();
    const std::vector<MatrixRules::SRow> rows = MatrixRules::SubsystemRows(all, 1);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(std::string(16, '1'), rows[0].ip.toStdString()) << "the IPv4 text is the first 16 bytes";
    EXPECT_EQ(std::string(48, 'S'), rows[0].serial.toStdString());

    const MatrixRules::SBoardLogin login = MatrixRules::BoardLogin(bytes.Record(0));
    EXPECT_EQ(std::string(16, '1'), login.address);
    EXPECT_EQ(std::string(32, 'u'), login.user);
    EXPECT_EQ(std::string(144, 'p'), login.password);

    const tagYKRemDeviceCongfigIn input = MatrixRules::NestedInput(bytes.Record(0), nullptr, 3);
    EXPECT_EQ(std::string(31, 'u'), std::string(input.szUserName)) << "cut by one to keep its terminator";
}

TEST(MatrixSubsystemRulesTest, TheNestedRequestCarriesTheBoardsNameMatrixLoginAndSlotAndNothingElse) {
    MatrixRulesBytes bytes;
    bytes.Board(5, 1, 2, "192.0.2.82", 8000).Text(5, 448, "admin").Text(5, 480, "Demo12345");
    QWidget* parent = reinterpret_cast<QWidget*>(0x1234);
    const tagYKRemDeviceCongfigIn input = MatrixRules::NestedInput(bytes.Record(5), parent, 7);
    std::vector<uint8_t> expected(sizeof(tagYKRemDeviceCongfigIn), 0);
    std::memcpy(expected.data(), "admin", 5);
    std::memcpy(expected.data() + offsetof(tagYKRemDeviceCongfigIn, pParentWnd), &parent, sizeof(parent));
    const int32_t matrix = 7;
    const int32_t slot = 2;
    std::memcpy(expected.data() + offsetof(tagYKRemDeviceCongfigIn, iMatrixUserID), &matrix, 4);
    std::memcpy(expected.data() + offsetof(tagYKRemDeviceCongfigIn, iSlotNum), &slot, 4);
    EXPECT_EQ(0, std::memcmp(expected.data(), &input, expected.size())) << "title and alarm kind stay zero";
    const MatrixRules::SBoardLogin login = MatrixRules::BoardLogin(bytes.Record(5));
    EXPECT_EQ("192.0.2.82", login.address);
    EXPECT_EQ(8000, login.port);
    EXPECT_EQ("admin", login.user);
    EXPECT_EQ("Demo12345", login.password);
}

TEST(MatrixSubsystemRulesTest, AlarmAndServerItemsGoOnlyWithoutTheirRecords) {
    EXPECT_EQ((std::vector<int>{3, 4}), MatrixRules::HiddenItems(0, 0));
    EXPECT_EQ((std::vector<int>{4}), MatrixRules::HiddenItems(1, 0));
    EXPECT_EQ((std::vector<int>{3}), MatrixRules::HiddenItems(0, 2));
    EXPECT_TRUE(MatrixRules::HiddenItems(1, 1).empty());
}

TEST(MatrixSubsystemRulesTest, OnlyNatSupportedAndOnHoldsTheAddresses) {
    std::vector<uint8_t> ability(sizeof(tagNET_DVR_VIDEOPLATFORM_ABILITY_V40), 0);
    std::vector<uint8_t> nat(sizeof(tagNET_DVR_NATASSOCIATECFG), 0);
    const struct {
        uint8_t supported;
        uint8_t enabled;
        bool holds;
    } rows[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {0, 0, false}, {2, 7, true}};
    for (const auto& row : rows) {
        ability[6] = row.supported;
        nat[3916] = row.enabled;
        tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 a;
        tagNET_DVR_NATASSOCIATECFG n;
        std::memcpy(&a, ability.data(), ability.size());
        std::memcpy(&n, nat.data(), nat.size());
        EXPECT_EQ(row.holds, MatrixRules::NatHoldsAddresses(a, n)) << int(row.supported) << "/" << int(row.enabled);
    }
}

TEST(MatrixSubsystemRulesTest, TheDialogReportsOnlyTheFirstFaultyFieldInFormOrder) {
    const MatrixRules::SAddressForm good{"192.0.2.81", "8000", "255.255.255.0", "192.0.2.1"};
    const struct {
        MatrixRules::SAddressForm form;
        MatrixRules::EField field;
        const char* message;
    } rows[] = {
        {{"", "8000", "255.255.255.0", "192.0.2.1"}, MatrixRules::kFieldIp, "IP address cannot be Empty."},
        {{"0.1.2.3", "8000", "255.255.255.0", "192.0.2.1"}, MatrixRules::kFieldIp, "IP address is not correct!"},
        {{"224.0.0.1", "8000", "255.255.255.0", "192.0.2.1"}, MatrixRules::kFieldIp, "IP address is not correct!"},
        {{"192.0.2", "8000", "255.255.255.0", "192.0.2.1"}, MatrixRules::kFieldIp, "IP address is not correct!"},
        {{"192.0.2.256", "8000", "255.255.255.0", "192.0.2.1"}, MatrixRules::kFieldIp, "IP address is not correct!"},
        {{"192.0.2.1.5", "", "", ""}, MatrixRules::kFieldIp, "IP address is not correct!"},
        {{"192.0.2.81", "1999", "", ""}, MatrixRules::kFieldPort, "Port number range from 2000 to 65535."},
        {{"192.0.2.81", "", "255.255.255.0", "192.0.2.1"},
         MatrixRules::kFieldPort,
         "Port number range from 2000 to 65535."},
        {{"192.0.2.81", "65536", "255.255.255.0", "192.0.2.1"},
         MatrixRules::kFieldPort,
         "Port number range from 2000 to 65535."},
        {{"192.0.2.81", " 2000 ", "", "bad"}, MatrixRules::kFieldMask, "Subnet mask address cannot be empty."},
        {{"192.0.2.81", "65535", "0.0.0.0", "192.0.2.1"}, MatrixRules::kFieldMask, "Mask address is not correct!"},
        {{"192.0.2.81", "8000", "255.255.255.254", "192.0.2.1"},
         MatrixRules::kFieldMask,
         "Mask address is not correct!"},
        {{"192.0.2.81", "8000", "255.255.255.255", "192.0.2.1"},
         MatrixRules::kFieldMask,
         "Mask address is not correct!"},
        {{"192.0.2.81", "8000", "255.0.255.0", "192.0.2.1"}, MatrixRules::kFieldMask, "Mask address is not correct!"},
        {{"192.0.2.81", "8000", "255.255.255.0", ""}, MatrixRules::kFieldGateway, "Gateway IP cannot be empty."},
        {{"192.0.2.81", "8000", "255.255.255.0", "10.0.0"}, MatrixRules::kFieldGateway, "Gateway IP is not correct."},
        {{"192.0.2.81", "8000", "255.255.255.0", "240.0.0.1"},
         MatrixRules::kFieldGateway,
         "Gateway IP is not correct."},
        {{"192.0.2.81", "8000", "255.255.255.0", "0.0.0.0"}, MatrixRules::kNoField, ""},
        {{"192.0.2.81", "2000", "255.255.255.252", "192.0.2.1"}, MatrixRules::kNoField, ""},
        {good, MatrixRules::kNoField, ""},
    };
    for (const auto& row : rows) {
        const MatrixRules::SCheck check = MatrixRules::Check(row.form);
        const std::string what = row.form.ip.toStdString() + " " + row.form.port.toStdString() + " " +
                                 row.form.mask.toStdString() + " " + row.form.gateway.toStdString();
        EXPECT_EQ(row.field, check.field) << what;
        EXPECT_EQ(row.message, check.message.toStdString()) << what;
    }
}

TEST(MatrixSubsystemRulesTest, AnAcceptedFormWritesPortAndTextsAndLeavesEveryOtherByte) {
    MatrixRulesBytes bytes;
    bytes.Board(2, 2, 5, "192.0.2.185", 8000)
        .Text(2, 152, "255.255.255.128")
        .Text(2, 296, "192.0.2.129")
        .Text(2, 8 + 16, "fe80::1")  // the address record's IPv6 text stays
        .Text(2, 448, "admin")
        .Text(2, 480, "Demo12345")
        .Text(2, 624, "KS-VE4");
    const NET_DVR_SUBSYSTEMINFO_V40 before = bytes.Record(2);
    NET_DVR_SUBSYSTEMINFO_V40 record = before;
    ASSERT_TRUE(MatrixRules::Write({"10.1.2.3", "9000", "255.0.0.0", "0.0.0.0"}, &record));

    std::vector<uint8_t> expected(kRecordBytes);
    std::memcpy(expected.data(), &before, kRecordBytes);
    std::memset(&expected[8], 0, 16);
    std::memcpy(&expected[8], "10.1.2.3", 8);
    std::memset(&expected[152], 0, 16);
    std::memcpy(&expected[152], "255.0.0.0", 9);
    std::memset(&expected[296], 0, 16);
    std::memcpy(&expected[296], "0.0.0.0", 7);
    expected[440] = 9000 & 0xFF;
    expected[441] = 9000 >> 8;
    EXPECT_EQ(0, std::memcmp(expected.data(), &record, kRecordBytes));

    NET_DVR_SUBSYSTEMINFO_V40 untouched = before;
    EXPECT_FALSE(MatrixRules::Write({"10.1.2.3", "1999", "255.0.0.0", "0.0.0.0"}, &untouched));
    EXPECT_EQ(0, std::memcmp(&before, &untouched, kRecordBytes));

    const MatrixRules::SAddressForm shown = MatrixRules::FormOf(record);
    EXPECT_EQ("10.1.2.3", shown.ip.toStdString());
    EXPECT_EQ("9000", shown.port.toStdString());
    EXPECT_EQ("255.0.0.0", shown.mask.toStdString());
    EXPECT_EQ("0.0.0.0", shown.gateway.toStdString());
}

TEST(MatrixSubsystemRulesTest, ThePanelRowComesFromTheNetworkAndDeviceRecords) {
    std::vector<uint8_t> net(1956, 0);
    std::vector<uint8_t> device(180, 0);
    std::memcpy(&net[4], "192.0.2.80", 10);
    std::memcpy(&net[148], "255.255.255.0", 13);
    net[296] = 8000 & 0xFF;
    net[297] = 8000 >> 8;
    std::memcpy(&net[1552], "192.0.2.1", 9);
    std::memset(&device[44], 'K', 48);  // a serial that fills its field
    NET_DVR_NETCFG_V30 n;
    NET_DVR_DEVICECFG_V40 d;
    std::memcpy(&n, net.data(), net.size());
    std::memcpy(&d, device.data(), device.size());
    const MatrixRules::SRow row = MatrixRules::PanelRow(n, d);
    EXPECT_EQ(1, row.number);
    EXPECT_EQ(-1, row.record);
    EXPECT_EQ((std::vector<std::string>{"192.0.2.80", "8000", "255.255.255.0", "192.0.2.1", std::string(48, 'K')}),
              (std::vector<std::string>{row.ip.toStdString(), row.port.toStdString(), row.mask.toStdString(),
                                        row.gateway.toStdString(), row.serial.toStdString()}));
    std::memset(&n, 0, sizeof(n));
    std::memset(&d, 0, sizeof(d));
    const MatrixRules::SRow empty = MatrixRules::PanelRow(n, d);
    EXPECT_EQ("", empty.ip.toStdString());
    EXPECT_EQ("0", empty.port.toStdString()) << "a failed read shows port 0";
}

}  // namespace
