/*
 * Checks the rules between the matrix's network record and the general network form without any
 * window or device. Records are built at fixed byte offsets, FormOf turns them into texts and a
 * list position, Check names the first faulty field, and Fill writes an accepted form back. Whole
 * records are compared afterwards, so a change to a byte the form does not own is noticed as well.
 * The demo record is the common start, and its neighbouring fields are filled to expose reads and
 * writes that run over.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "matrix/MatrixNetGeneralRules.h"

namespace {

namespace NetRules = YKConfig::MatrixNetGeneralRules;

constexpr size_t kMxNetGeneralBytes = 1956;

// The matrix's network parameters laid out byte by byte at their offsets.
class MatrixNetGeneralRulesBytes {
public:
    MatrixNetGeneralRulesBytes() : m_bytes(kMxNetGeneralBytes, 0) {
        PutU32(0, static_cast<uint32_t>(kMxNetGeneralBytes));
    }

    MatrixNetGeneralRulesBytes& Text(size_t at, const std::string& text) {
        std::memcpy(&m_bytes[at], text.data(), text.size());
        return *this;
    }
    MatrixNetGeneralRulesBytes& U16(size_t at, int v) {
        // Low byte first: 8000 is 0x1F40, stored as 0x40 and then 0x1F.
        m_bytes[at] = static_cast<uint8_t>(v);
        m_bytes[at + 1] = static_cast<uint8_t>(v >> 8);
        return *this;
    }
    MatrixNetGeneralRulesBytes& U32(size_t at, uint32_t v) {
        PutU32(at, v);
        return *this;
    }
    MatrixNetGeneralRulesBytes& Bytes(size_t at, const std::vector<uint8_t>& bytes) {
        std::memcpy(&m_bytes[at], bytes.data(), bytes.size());
        return *this;
    }
    NET_DVR_NETCFG_V30 Record() const {
        NET_DVR_NETCFG_V30 net;
        // Returns a copy, so later changes to the builder do not reach records already taken. The
        // struct has to span all 1956 bytes.
        std::memcpy(&net, m_bytes.data(), kMxNetGeneralBytes);
        return net;
    }

private:
    void PutU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    std::vector<uint8_t> m_bytes;
};

// A matrix as read: every field the page shows set, and bytes it never
// touches (second interface, DNS, PPPoE) set as well.
MatrixNetGeneralRulesBytes MatrixNetGeneralRulesDemo() {
    // The address at 308 differs from the one at 4, so a form that showed the second interface
    // would be caught by its text.
    MatrixNetGeneralRulesBytes bytes;
    bytes.Text(4, "192.0.2.220")
        .Text(4 + 16, "fe80::220")
        .Text(148, "255.255.255.0")
        .U32(292, 5)
        .U16(296, 8000)
        .U16(298, 1500)
        .Bytes(300, {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f})
        .Text(308, "192.0.2.221")
        .Text(1052, "192.0.2.53")
        .U16(1406, 80)
        .Text(1552, "192.0.2.1")
        .Text(1720, "dialer");
    return bytes;
}

TEST(MatrixNetGeneralRulesTest, TheFormShowsTheFirstInterfaceWithLowerCaseMacAndTheTypesItem) {
    const NetRules::SForm form = NetRules::FormOf(MatrixNetGeneralRulesDemo().Record());
    // Type 5 sits at position 4, since the list starts with type 1 at position 0. The MAC's first
    // byte 0x0a also checks that single digits are padded to two.
    EXPECT_EQ(4, form.nicItem);
    EXPECT_EQ("192.0.2.220", form.ip.toStdString());
    EXPECT_EQ("8000", form.port.toStdString());
    EXPECT_EQ("255.255.255.0", form.mask.toStdString());
    EXPECT_EQ("192.0.2.1", form.gateway.toStdString());
    EXPECT_EQ("0a:1b:2c:3d:4e:5f", form.mac.toStdString());
    EXPECT_EQ("80", form.httpPort.toStdString());

    // A full 16-byte address field is read up to its end, never into the next.
    MatrixNetGeneralRulesBytes full = MatrixNetGeneralRulesDemo();
    // The field spans offsets 4 to 19, and fe80::220 starts at 20. A read that ran on to the next
    // terminator would return both texts joined.
    full.Text(4, "1234567890123456");
    EXPECT_EQ("1234567890123456", NetRules::FormOf(full.Record()).ip.toStdString());
}

TEST(MatrixNetGeneralRulesTest, EachTypeFromOneToSixHasItsItemAndNoOtherHasOne) {
    const struct {
        uint32_t type;
        int item;
        const char* text;
    } rows[] = {
        {1, 0, "10M Half-Dup"},        {2, 1, "10M Full-Dup"},   {3, 2, "100M Half-Dup"}, {4, 3, "100M Full-Dup"},
        {5, 4, "10M/100M/1000M Auto"}, {6, 5, "1000M Full-Dup"}, {0, -1, nullptr},        {7, -1, nullptr},
        {0xFFFFFFFFu, -1, nullptr},
    };
    // Must hold before the loop, which indexes the list by position up to 5.
    ASSERT_EQ(6u, NetRules::NicItems().size());
    for (const auto& row : rows) {
        MatrixNetGeneralRulesBytes bytes = MatrixNetGeneralRulesDemo();
        // Positions follow type minus 1, and types outside 1 to 6 give -1, which a combo box takes
        // as no selection. The largest 32-bit value is tried because it becomes -1 itself when
        // read as signed.
        bytes.U32(292, row.type);
        EXPECT_EQ(row.item, NetRules::FormOf(bytes.Record()).nicItem) << row.type;
        if (row.item >= 0) {
            EXPECT_STREQ(row.text, NetRules::NicItems()[static_cast<size_t>(row.item)].text);
            EXPECT_EQ(static_cast<int>(row.type), NetRules::NicItems()[static_cast<size_t>(row.item)].type);
        }
    }
}

TEST(MatrixNetGeneralRulesTest, TheCheckReportsOnlyTheFirstFaultyFieldInFormOrder) {
    const auto form = [](const char* ip, const char* port, const char* mask, const char* gateway) {
        NetRules::SForm f;
        f.ip = ip;
        f.port = port;
        f.mask = mask;
        f.gateway = gateway;
        f.httpPort = "0";  // hidden and never judged
        return f;
    };
    // Several rows hold more than one fault to pin the order address, port, mask, gateway: with
    // port 1999 and both later fields empty, the port is named. The port limits 2000 and 65535 are
    // shown to pass by the blame moving on to the mask. The last row shows that spaces around all
    // four texts are ignored.
    const struct {
        NetRules::SForm form;
        NetRules::EField field;
        const char* message;
    } rows[] = {
        {form("", "8000", "255.255.255.0", "192.0.2.1"), NetRules::kFieldIp, "IP address cannot be Empty."},
        {form("   ", "8000", "255.255.255.0", "192.0.2.1"), NetRules::kFieldIp, "IP address cannot be Empty."},
        {form("224.0.0.1", "8000", "255.255.255.0", "192.0.2.1"), NetRules::kFieldIp, "IP address is not correct."},
        {form("192.0.2", "8000", "255.255.255.0", "192.0.2.1"), NetRules::kFieldIp, "IP address is not correct."},
        {form("192.0.2.220", "1999", "", ""), NetRules::kFieldPort, "Port number range from 2000 to 65535."},
        {form("192.0.2.220", "65536", "255.255.255.0", "192.0.2.1"), NetRules::kFieldPort,
         "Port number range from 2000 to 65535."},
        {form("192.0.2.220", "2000", "", "bad"), NetRules::kFieldMask, "Subnet mask address cannot be empty."},
        {form("192.0.2.220", "65535", "255.255.255.255", "192.0.2.1"), NetRules::kFieldMask,
         "The device mask is not correct!"},
        {form("192.0.2.220", "8000", "255.0.255.0", "192.0.2.1"), NetRules::kFieldMask,
         "The device mask is not correct!"},
        {form("192.0.2.220", "8000", "255.255.255.0", ""), NetRules::kFieldGateway, "Gateway IP cannot be empty."},
        {form("192.0.2.220", "8000", "255.255.255.0", "bad"), NetRules::kFieldGateway, "Gateway IP is not correct."},
        {form("192.0.2.220", "8000", "255.255.255.0", "240.0.0.1"), NetRules::kFieldGateway,
         "Gateway IP is not correct."},
        {form("192.0.2.220", "8000", "255.255.255.0", "0.0.0.0"), NetRules::kNoField, ""},
        {form(" 192.0.2.220 ", " 2000 ", " 255.255.255.252 ", " 192.0.2.1 "), NetRules::kNoField, ""},
    };
    for (const auto& row : rows) {
        const NetRules::SCheck check = NetRules::Check(row.form);
        const std::string what = row.form.ip.toStdString() + " " + row.form.port.toStdString() + " " +
                                 row.form.mask.toStdString() + " " + row.form.gateway.toStdString();
        EXPECT_EQ(row.field, check.field) << what;
        EXPECT_EQ(row.message, check.message.toStdString()) << what;
    }
}

TEST(MatrixNetGeneralRulesTest, AnAcceptedFormWritesItsFourFieldsAndKeepsTypeHttpPortAndEveryOtherByte) {
    // Type 7 has no combo item and the stored HTTP port is 0: both must go
    // back as read, and neither may refuse the Apply.
    MatrixNetGeneralRulesBytes bytes = MatrixNetGeneralRulesDemo();
    // The old mask has 15 characters and its replacement 9, so Fill must clear the rest of the
    // field for the comparison below to hold.
    bytes.U32(292, 7).U16(1406, 0).Text(148, "255.255.255.128");
    const NET_DVR_NETCFG_V30 before = bytes.Record();
    NetRules::SForm form = NetRules::FormOf(before);
    EXPECT_EQ(-1, form.nicItem);
    form.ip = " 10.1.2.3 ";
    form.port = "9000";
    form.mask = "255.0.0.0";
    form.gateway = "0.0.0.0";

    NET_DVR_NETCFG_V30 edit = before;
    ASSERT_TRUE(NetRules::Fill(form, &edit));
    // The expected image starts as the record before the edit; type 7, HTTP port 0 and everything
    // else not set below must therefore come through unchanged.
    std::vector<uint8_t> expected(kMxNetGeneralBytes);
    std::memcpy(expected.data(), &before, kMxNetGeneralBytes);
    std::memset(&expected[4], 0, 16);
    std::memcpy(&expected[4], "10.1.2.3", 8);
    std::memset(&expected[148], 0, 16);
    std::memcpy(&expected[148], "255.0.0.0", 9);
    std::memset(&expected[1552], 0, 16);
    std::memcpy(&expected[1552], "0.0.0.0", 7);
    // 9000 is 0x2328, so 0x28 goes to offset 296 and 0x23 to 297.
    expected[296] = 9000 & 0xFF;
    expected[297] = 9000 >> 8;
    EXPECT_EQ(0, std::memcmp(expected.data(), &edit, kMxNetGeneralBytes));
    EXPECT_TRUE(NetRules::Differs(before, edit));

    NET_DVR_NETCFG_V30 untouched = before;
    // Address, mask and gateway in the form still differ from the record. A Fill that wrote them
    // before refusing the port would show up in the comparison, so the check has to come first.
    form.port = "1999";
    EXPECT_FALSE(NetRules::Fill(form, &untouched));
    EXPECT_EQ(0, std::memcmp(&before, &untouched, kMxNetGeneralBytes));
}

TEST(MatrixNetGeneralRulesTest, TheFormAsShownFillsBackToTheSameBytes) {
    const NET_DVR_NETCFG_V30 before = MatrixNetGeneralRulesDemo().Record();
    NET_DVR_NETCFG_V30 edit = before;
    // This is what lets an unedited form count as no change: the texts go back to the same
    // characters with zeros behind them, and the port text 8000 becomes the same two bytes.
    ASSERT_TRUE(NetRules::Fill(NetRules::FormOf(before), &edit));
    EXPECT_FALSE(NetRules::Differs(before, edit));
}

}  // namespace
