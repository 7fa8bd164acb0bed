/*
 * Exercises the pure rule functions behind the server configuration window on plain SDK structs,
 * with no window and no device. Each test fills a record, passes it through one or two
 * CNVRConfigRules functions and compares fields or raw bytes, so these tests pin layout as well as
 * values. The last test does the same for CNVRRecordCopy, whose read flag, working data and Commit
 * together decide whether a record may be written back. The tests share no state and can run in
 * any order.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ServerManage/CNVRConfigRules.h"
#include "Public/CNVRRecordCopy.h"

namespace nvrconfigrules {

TEST(NVRConfigRules, TheOlderDeviceRecordFillsTheSharedBytesAndClearsTheRest) {
    NET_DVR_DEVICECFG old;
    // Two different fill patterns let the checks tell three outcomes apart: a copied byte is 0x11,
    // a cleared byte is 0 and an untouched byte is still 0xA5.
    std::memset(&old, 0x11, sizeof(old));
    old.byDVRType = 77;
    NET_DVR_DEVICECFG_V40 record;
    std::memset(&record, 0xA5, sizeof(record));
    CNVRConfigRules::FromOldDeviceRecord(record, old);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    EXPECT_EQ(record.dwSize, 180u);
    // Starts at 4 because the first four bytes are dwSize, which must be the size of the receiving
    // struct: 180 here and 132 on the way back.
    for (int i = 4; i < 132; ++i) {
        EXPECT_EQ(bytes[i], reinterpret_cast<const unsigned char*>(&old)[i]) << i;
    }
    for (int i = 132; i < 138; ++i) {
        EXPECT_EQ(bytes[i], 0) << i;
    }
    // The old record's one-byte type is widened into the WORD at bytes 138 and 139, which is why
    // the loops around it stop at 138 and resume at 140.
    EXPECT_EQ(record.wDevType, 77);
    for (int i = 140; i < 164; ++i) {
        EXPECT_EQ(bytes[i], 0) << i;
    }
    for (int i = 164; i < 172; ++i) {
        EXPECT_EQ(bytes[i], 0xA5) << "left as it was: " << i;
    }
    for (int i = 172; i < 180; ++i) {
        EXPECT_EQ(bytes[i], 0) << i;
    }
    const NET_DVR_DEVICECFG back = CNVRConfigRules::ToOldDeviceRecord(record);
    EXPECT_EQ(back.dwSize, 132u);
    // Compares the 128 bytes after dwSize, so the round trip must lose nothing the old record
    // held.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const unsigned char*>(&back) + 4,
                          reinterpret_cast<const unsigned char*>(&old) + 4, 128),
              0);
}

TEST(NVRConfigRules, TheNameFillsItsFieldWithoutATerminatorAndDropsBlanks) {
    NET_DVR_DEVICECFG_V40 record{};
    // Without its blanks the text has 36 characters and the field takes 32, so "6789" is cut and
    // no zero byte follows. Readers must therefore stop at 32 bytes by themselves.
    CNVRConfigRules::StoreDeviceName(record, QStringLiteral("  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789  "));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.sDVRName), 32), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(CNVRConfigRules::DeviceNameText(record), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
    EXPECT_EQ(record.dwDVRID, 0u) << "the field next to the name is untouched";
    CNVRConfigRules::StoreDeviceName(record, QStringLiteral(" NVR "));
    // The explicit length 4 brings the zero byte into the comparison. Without clearing, the "D" of
    // the longer name stored before would still stand after "NVR".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.sDVRName), 4), std::string("NVR\0", 4));

    const struct {
        const char* text;
        bool valid;
    } numbers[] = {{"1", true}, {" 255 ", true}, {"0", false}, {"256", false}, {"", false}, {"x", false}};
    // A valid number lies between 1 and 255 once surrounding blanks are ignored; empty text and
    // non-digits are refused.
    for (const auto& n : numbers) {
        EXPECT_EQ(CNVRConfigRules::IsDeviceNumberValid(QLatin1String(n.text)), n.valid) << n.text;
    }
    // The server's code page (GBK) holds Chinese and Cyrillic, not Thai.
    const struct {
        const char* text;
        bool storable;
    } names[] = {{"Storage 1", true},
                 {"\xe5\xad\x98\xe5\x82\xa8", true},
                 {"\xd0\xa1\xd0\xba\xd0\xbb\xd0\xb0\xd0\xb4", true},
                 {"\xe0\xb8\xaa\xe0\xb8\xa1", false}};
    for (const auto& n : names) {
        EXPECT_EQ(CNVRConfigRules::IsDeviceNameStorable(QString::fromUtf8(n.text)), n.storable) << n.text;
    }
}

TEST(NVRConfigRules, NetworkRebootRuleByDeviceType) {
    NET_DVR_NETCFG_V30 before{};
    std::strcpy(before.struEtherNet[0].address.sIpV4, "192.0.2.60");
    before.struEtherNet[0].devicePort = 8000;
    std::strcpy(reinterpret_cast<char*>(before.pppoe.sPPPoEUser), "dial");
    using Change = void (*)(NET_DVR_NETCFG_V30&);
    // Each case alters one thing in a fresh copy of the same settings. Types 200, 201 and 202 need
    // a reboot for all of them; type 96 only where the port or a PPPoE value really differs.
    const struct {
        const char* name;
        Change change;
        bool otherTypes;  // whether a server of another type needs a reboot
    } changes[] = {
        {"port", [](NET_DVR_NETCFG_V30& r) { r.struEtherNet[0].devicePort = 8001; }, true},
        {"PPPoE switch", [](NET_DVR_NETCFG_V30& r) { r.pppoe.pppoeEnabled = 1; }, true},
        {"PPPoE user", [](NET_DVR_NETCFG_V30& r) { std::strcpy(reinterpret_cast<char*>(r.pppoe.sPPPoEUser), "dial2"); },
         true},
        {"PPPoE password", [](NET_DVR_NETCFG_V30& r) { std::strcpy(r.pppoe.sPPPoEPassword, "secret"); }, true},
        {"bytes after the PPPoE user's end", [](NET_DVR_NETCFG_V30& r) { r.pppoe.sPPPoEUser[20] = 'x'; }, false},
        {"IP address", [](NET_DVR_NETCFG_V30& r) { std::strcpy(r.struEtherNet[0].address.sIpV4, "192.0.2.61"); },
         false},
        {"DNS server", [](NET_DVR_NETCFG_V30& r) { std::strcpy(r.dnsServer1.sIpV4, "192.0.2.53"); }, false},
    };
    // In the "bytes after the user's end" case the name "dial" ends at byte 4 and byte 20 changes.
    // The text is the same, so type 96 needs no reboot, yet the three listed types still do.
    for (const auto& c : changes) {
        NET_DVR_NETCFG_V30 after = before;
        c.change(after);
        for (WORD type : {WORD{200}, WORD{201}, WORD{202}}) {
            EXPECT_TRUE(CNVRConfigRules::NetworkNeedsReboot(type, before, after)) << c.name << " on " << type;
        }
        EXPECT_EQ(CNVRConfigRules::NetworkNeedsReboot(96, before, after), c.otherTypes) << c.name;
    }
    EXPECT_FALSE(CNVRConfigRules::NetworkNeedsReboot(202, before, before));
}

TEST(NVRConfigRules, ExceptionBoxesTouchOnlyTheirBits) {
    NET_DVR_EXCEPTION_V30 record{};
    record.struExceptionHandleType[4].dwHandleType = 0x1 | 0x4 | 0x80;
    CNVRConfigRules::StoreException(record, 4, true, false);
    // Starting from 0x85, switching audio on adds 0x2 and switching upload off removes 0x4, giving
    // 0x83. Bits without a box, 0x1 and 0x80, must survive.
    EXPECT_EQ(record.struExceptionHandleType[4].dwHandleType, DWORD{0x1 | 0x2 | 0x80});
    EXPECT_TRUE(CNVRConfigRules::ExceptionAudio(record, 4));
    EXPECT_FALSE(CNVRConfigRules::ExceptionUpload(record, 4));
    EXPECT_EQ(record.struExceptionHandleType[3].dwHandleType, 0u);
}

TEST(NVRConfigRules, TheRemoteParameterRightIsLookedUpByLoginName) {
    NET_DVR_USER_V30 users{};
    EXPECT_TRUE(CNVRConfigRules::HasRemoteParameterRight(users, "admin")) << "an unread table lets Save go on";
    std::strcpy(reinterpret_cast<char*>(users.struUser[1].sUserName), "viewer");
    std::strcpy(reinterpret_cast<char*>(users.struUser[2].sUserName), "admin");
    users.struUser[2].byRemoteRight[3] = 1;
    // Only a user who is found with the right at 0 is refused. An empty table or an unknown name
    // counts as having the right.
    EXPECT_FALSE(CNVRConfigRules::HasRemoteParameterRight(users, "viewer"));
    EXPECT_TRUE(CNVRConfigRules::HasRemoteParameterRight(users, "admin"));
    EXPECT_TRUE(CNVRConfigRules::HasRemoteParameterRight(users, "nobody"));
}

TEST(NVRConfigRules, DiskRowsAndTexts) {
    NET_DVR_HDCFG record{};
    EXPECT_EQ(CNVRConfigRules::DiskRows(record), 0);
    record.dwHDCount = 40;
    // The count comes from the record and is capped at 33 rows, whatever it claims.
    EXPECT_EQ(CNVRConfigRules::DiskRows(record), 33);
    EXPECT_STREQ(CNVRConfigRules::DiskStatusText(6), "Off Line");
    // A code past the last known one gives an empty string, not a null pointer, which EXPECT_STREQ
    // would report as different.
    EXPECT_STREQ(CNVRConfigRules::DiskStatusText(7), "");
    EXPECT_STREQ(CNVRConfigRules::DiskTypeText(3), "iSCSI");
    EXPECT_STREQ(CNVRConfigRules::DiskTypeText(4), "");
}

TEST(NVRConfigRules, ARecordThatWasNeverReadIsNeverWritten) {
    CNVRRecordCopy<NET_DVR_NTPPARA> ntp;
    // Working data that differs is not enough to write. Until read is set, the difference is only
    // against an empty record, and writing it would overwrite settings nobody has seen.
    ntp.working.wInterval = 5;
    EXPECT_TRUE(ntp.Changed());
    EXPECT_FALSE(ntp.NeedsWrite());
    ntp.read = true;
    EXPECT_TRUE(ntp.NeedsWrite());
    ntp.Commit();
    EXPECT_FALSE(ntp.NeedsWrite());
}

}  // namespace nvrconfigrules
