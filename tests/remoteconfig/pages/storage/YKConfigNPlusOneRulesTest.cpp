// The N+1 partner records, blocks, checks and texts on byte fixtures: what
// both N+1 dialogs show of the device's records and send to it.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FixedTimeZone.h"
#include "NPlusOneAbility.h"
#include "storage/CNPlusOneRules.h"

namespace {

using YKConfig::CNPlusOneRules;
using Refusal = CNPlusOneRules::ERefusal;

// A 644-byte partner record laid byte by byte, as the device sends it.
class NPlusOnePartnerBytes {
public:
    NPlusOnePartnerBytes() : m_bytes(sizeof(NET_DVR_N_PLUS_ONE_DEVICE_INFO), 0) {}
    NPlusOnePartnerBytes& Text(size_t offset, const std::string& text) {
        std::memcpy(&m_bytes[offset], text.data(), text.size());
        return *this;
    }
    NPlusOnePartnerBytes& Byte(size_t offset, uint8_t value) {
        m_bytes[offset] = value;
        return *this;
    }
    NPlusOnePartnerBytes& Word(size_t offset, uint16_t value) {
        m_bytes[offset] = static_cast<uint8_t>(value);
        m_bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
        return *this;
    }
    NPlusOnePartnerBytes& Dword(size_t offset, uint32_t value) {
        for (size_t i = 0; i < 4; ++i) {
            m_bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        return *this;
    }
    NPlusOnePartnerBytes& Time(size_t offset, uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
                               uint8_t second) {
        Word(offset, year);
        return Byte(offset + 2, month)
            .Byte(offset + 3, day)
            .Byte(offset + 4, hour)
            .Byte(offset + 5, minute)
            .Byte(offset + 6, second);
    }
    NET_DVR_N_PLUS_ONE_DEVICE_INFO Record() const {
        NET_DVR_N_PLUS_ONE_DEVICE_INFO record;
        std::memcpy(&record, m_bytes.data(), sizeof(record));
        return record;
    }

private:
    std::vector<uint8_t> m_bytes;
};

// A working machine with every field the table shows.
NET_DVR_N_PLUS_ONE_DEVICE_INFO NPlusOneWorking(const std::string& address) {
    return NPlusOnePartnerBytes()
        .Text(4, address)
        .Byte(148, 1)
        .Byte(149, 1)
        .Byte(150, 1)
        .Byte(151, 42)
        .Time(152, 2026, 12, 29, 8, 30, 5)
        .Time(160, 2026, 12, 29, 9, 45, 0)
        .Text(168, std::string(48, 'S'))  // fills its field, no terminator
        .Dword(216, 0x01020003)
        .Text(220, std::string(16, '\x7f'))  // the GUID, which no text reads
        .Text(236, "NR-16IP")
        .Byte(516, 0)
        .Record();
}

NET_DVR_N_PLUS_ONE_DEVICE_INFO NPlusOneStandby(const std::string& address, uint8_t work, uint8_t backup,
                                               uint16_t port) {
    return NPlusOnePartnerBytes()
        .Text(4, address)
        .Byte(148, work)
        .Byte(149, backup)
        .Word(150, port)
        .Byte(516, 1)
        .Record();
}

std::vector<uint8_t> NPlusOneBlockBytes(const NET_DVR_N_PLUS_ONE_DEVICE_PARAM& block) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&block);
    return std::vector<uint8_t>(bytes, bytes + sizeof(block));
}

std::vector<std::string> NPlusOneStrings(const QStringList& texts) {
    std::vector<std::string> out;
    for (const QString& text : texts) {
        out.push_back(text.toStdString());
    }
    return out;
}

TEST(NPlusOneRulesTest, TimesAreTheDevicesLocalTimeNormalised) {
    struct Case {
        const char* zone;
        uint16_t year;
        uint8_t month, day, hour, minute, second;
        const char* text;
    };
    const Case cases[] = {
        {"UTC0", 0, 0, 0, 0, 0, 0, "0000-00-00 00:00:00"},
        {"UTC0", 2026, 12, 29, 8, 30, 5, "2026-12-29 08:30:05"},
        {"UTC0", 2026, 13, 1, 0, 0, 0, "2027-01-01 00:00:00"},
        {"UTC0", 2026, 2, 30, 23, 59, 60, "2026-03-03 00:00:00"},
        {"UTC0", 1969, 12, 31, 23, 59, 59, "0000-00-00 00:00:00"},
        // Summer time is the zone's business, not a shift of the text.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 7, 1, 12, 0, 0, "2026-07-01 12:00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2026, 1, 1, 0, 0, 0, "2026-01-01 00:00:00"},
        // Before 1970 in the zone's local time, though not in UTC.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1970, 1, 1, 0, 30, 0, "0000-00-00 00:00:00"},
    };
    for (const Case& c : cases) {
        kelotest::FixedTimeZone zone(c.zone);
        NET_DVR_N_PLUS_ONE_TIME time{};
        time.wYear = c.year;
        time.byMonth = c.month;
        time.byDay = c.day;
        time.byHour = c.hour;
        time.byMinute = c.minute;
        time.bySecond = c.second;
        EXPECT_EQ(c.text, CNPlusOneRules::TimeText(time).toStdString()) << c.zone << " " << c.year << "-" << +c.month;
    }
}

TEST(NPlusOneRulesTest, VersionsAndStatusTexts) {
    EXPECT_EQ("V1.2.3", CNPlusOneRules::VersionText(0x01020003).toStdString());
    EXPECT_EQ("V2.3", CNPlusOneRules::VersionText(0x00020003).toStdString());
    EXPECT_EQ("V255.255.65535", CNPlusOneRules::VersionText(0xFFFFFFFF).toStdString());
    EXPECT_EQ("V0.0", CNPlusOneRules::VersionText(0).toStdString());

    const std::vector<std::string> work{"Normal", "Exception", "", ""};
    const std::vector<std::string> standby{"Not monitoring", "Monitoring", "Backuping", "Synchronizing ", ""};
    for (int status = 0; status < 5; ++status) {
        if (status < 4) {
            EXPECT_EQ(work[status], CNPlusOneRules::WorkStatusText(status).toStdString()) << status;
        }
        EXPECT_EQ(standby[status], CNPlusOneRules::StandbyBackupText(status).toStdString()) << status;
    }
    EXPECT_EQ("Link failed", CNPlusOneRules::LinkStatusText(0).toStdString());
    EXPECT_EQ("Link succeed", CNPlusOneRules::LinkStatusText(7).toStdString());
    EXPECT_EQ("Backuping", CNPlusOneRules::WorkingBackupText(1).toStdString());
    EXPECT_EQ("Not Backup", CNPlusOneRules::WorkingBackupText(2).toStdString());
}

TEST(NPlusOneRulesTest, AWorkingPartnersRowFromItsBytes) {
    kelotest::FixedTimeZone zone("UTC0");
    EXPECT_EQ((std::vector<std::string>{"3", "192.0.2.21", "Link succeed", "Exception", "Backuping", "42",
                                        "2026-12-29 08:30:05", "2026-12-29 09:45:00", std::string(48, 'S'), "V1.2.3",
                                        "NR-16IP"}),
              NPlusOneStrings(CNPlusOneRules::RowTexts(NPlusOneWorking("192.0.2.21"), 3)));
    // A 16-byte address without a terminator stays inside its field.
    const NET_DVR_N_PLUS_ONE_DEVICE_INFO full =
        NPlusOnePartnerBytes().Text(4, "1234567890123456").Byte(20, 'X').Record();
    EXPECT_EQ("1234567890123456", CNPlusOneRules::Address(full).toStdString());
}

TEST(NPlusOneRulesTest, StandbyModeRowsAreWorkingMachinesNumberedByRows) {
    const CNPlusOneRules::SPartners partners{NPlusOneWorking("192.0.2.21"), NPlusOneStandby("192.0.2.30", 1, 3, 8001),
                                             NPlusOneWorking("192.0.2.22"), NPlusOneStandby("192.0.2.31", 0, 1, 8002)};
    const CNPlusOneRules::SListing standby = CNPlusOneRules::Listing(partners, true);
    ASSERT_EQ(2u, standby.rows.size());
    EXPECT_EQ("1", standby.rows[0][0].toStdString());
    EXPECT_EQ("192.0.2.21", standby.rows[0][1].toStdString());
    EXPECT_EQ("2", standby.rows[1][0].toStdString());
    EXPECT_EQ("192.0.2.22", standby.rows[1][1].toStdString());
    // The later standby record wins the labels.
    EXPECT_EQ("Normal", standby.labels.work.toStdString());
    EXPECT_EQ("Monitoring", standby.labels.backup.toStdString());
    EXPECT_EQ("8002", standby.labels.port.toStdString());
    EXPECT_TRUE(standby.labels.backupAddress.isEmpty());

    // In work mode nothing is a row; the standby machine names itself.
    const CNPlusOneRules::SListing work = CNPlusOneRules::Listing({NPlusOneStandby("192.0.2.30", 1, 3, 8001)}, false);
    EXPECT_TRUE(work.rows.empty());
    EXPECT_EQ("192.0.2.30", work.labels.backupAddress.toStdString());
    EXPECT_EQ("Exception", work.labels.work.toStdString());
    EXPECT_TRUE(work.labels.backup.isEmpty());
    EXPECT_TRUE(work.labels.port.isEmpty());
}

TEST(NPlusOneRulesTest, TheBlocksByteByByte) {
    struct Case {
        const char* name;
        NET_DVR_N_PLUS_ONE_DEVICE_PARAM block;
        std::vector<std::pair<size_t, uint8_t>> bytes;  // every non-zero byte past the size word
    };
    const std::string address = "192.0.2.60";
    std::vector<std::pair<size_t, uint8_t>> addressBytes;
    for (size_t i = 0; i < address.size(); ++i) {
        addressBytes.emplace_back(4 + i, static_cast<uint8_t>(address[i]));
    }
    auto with = [&](std::vector<std::pair<size_t, uint8_t>> more, bool withAddress = true) {
        std::vector<std::pair<size_t, uint8_t>> all = withAddress ? addressBytes : decltype(addressBytes)();
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    std::vector<std::pair<size_t, uint8_t>> password;
    for (size_t i = 0; i < 16; ++i) {
        password.emplace_back(148 + i, static_cast<uint8_t>('a' + i));
    }
    auto passwordAnd = [&](std::vector<std::pair<size_t, uint8_t>> more) {
        more.insert(more.begin(), password.begin(), password.end());
        return with(more);
    };
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    const Case cases[] = {
        {"standby with password, backed up",
         CNPlusOneRules::AddBlock(QString::fromStdString(address), false, sixteen, true, false),
         passwordAnd({{165, 1}})},
        {"standby, Disbackup ticked",
         CNPlusOneRules::AddBlock(QString::fromStdString(address), false, sixteen, true, true),
         passwordAnd({{165, 0}})},
        {"standby, no password row",
         CNPlusOneRules::AddBlock(QString::fromStdString(address), false, sixteen, false, false), with({{165, 1}})},
        {"working: no password, backed up",
         CNPlusOneRules::AddBlock(QString::fromStdString(address), true, sixteen, true, true),
         with({{164, 1}, {165, 1}})},
        {"backup machine adds a working one",
         CNPlusOneRules::BackupMachineAddBlock(QString::fromStdString(address), true), with({{164, 1}})},
        {"backup machine adds the standby one",
         CNPlusOneRules::BackupMachineAddBlock(QString::fromStdString(address), false), with({})},
        {"delete one", CNPlusOneRules::DeleteBlock(QString::fromStdString(address), false), with({{166, 1}})},
        {"delete all, no address", CNPlusOneRules::DeleteBlock(QString(), true), with({{148, 1}, {166, 1}}, false)},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = NPlusOneBlockBytes(c.block);
        ASSERT_EQ(424u, bytes.size());
        EXPECT_EQ(424u, c.block.dwSize) << c.name;
        std::vector<uint8_t> expected(424, 0);
        for (const auto& byte : c.bytes) {
            expected[byte.first] = byte.second;
        }
        for (size_t i = 4; i < bytes.size(); ++i) {
            EXPECT_EQ(+expected[i], +bytes[i]) << c.name << " at " << i;
        }
    }
}

TEST(NPlusOneRulesTest, TheAddressChecksInTheirOrder) {
    struct Case {
        const char* address;
        Refusal refusal;
    };
    const Case cases[] = {
        {"", Refusal::EmptyAddress},
        {"1.2.3", Refusal::BadAddress},
        {"192.0.2.256", Refusal::BadAddress},
        {"host.example", Refusal::BadAddress},
        // Accepted as addresses, but written with leading zeros: cut to the
        // field, or read as octal, they name another machine.
        {"001.002.003.004", Refusal::BadAddress},
        {"0192.000.002.001", Refusal::BadAddress},
        {"192.0.2.010", Refusal::BadAddress},
        {"10.0.0.1", Refusal::None},
        {"192.0.2.60", Refusal::None},
        {"192.0.2.0", Refusal::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.refusal), static_cast<int>(CNPlusOneRules::CheckAddress(QLatin1String(c.address))))
            << c.address;
    }
    EXPECT_EQ("IP address cannot be empty.", CNPlusOneRules::RefusalText(Refusal::EmptyAddress).toStdString());
    EXPECT_EQ("IP address is not correct.", CNPlusOneRules::RefusalText(Refusal::BadAddress).toStdString());
    EXPECT_EQ("Only one backup machines can be added.",
              CNPlusOneRules::RefusalText(Refusal::OneBackupOnly).toStdString());
}

TEST(NPlusOneRulesTest, ResultTextsOfBothDialogs) {
    struct Case {
        int code;
        const char* text;
        const char* backupMachine;  // null: the same
    };
    const Case cases[] = {
        {0, "Operating completed!", nullptr},
        {803, "Remote disconnect error.", nullptr},
        {804, "Redundant device can not add redundant device.", nullptr},
        {805, "Backup disk exception", "Backup disk excepiton"},
        {806, "Redundant device number reaches the limit", nullptr},
        {807, "The device is a working device.", nullptr},
        {808, "Error add order.", nullptr},
        {809, "Working device can not add working device.", nullptr},
        {810, "Working device's CVR service exception", nullptr},
        {811, "Redundant device's CVR service exception", nullptr},
        {812, "The device is a redundant device.", nullptr},
        {813, "Performance reaches the limit", nullptr},
        {802, "Operating failed!", nullptr},
        {814, "Operating failed!", nullptr},
        {17, "Operating failed!", nullptr},
        {-1, "Operating failed!", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, CNPlusOneRules::ResultText(c.code, false).toStdString()) << c.code;
        EXPECT_EQ(c.backupMachine != nullptr ? c.backupMachine : c.text,
                  CNPlusOneRules::ResultText(c.code, true).toStdString())
            << c.code;
    }
}

TEST(NPlusOneRulesTest, WhatTheCapabilityShows) {
    using YKConfig::NPlusOneAbility;
    struct ModeCase {
        const char* xml;
        bool work, standby, reboot;
    };
    const ModeCase modes[] = {
        {"<NPlusOneAbility></NPlusOneAbility>", true, true, false},
        {"<NPlusOneAbility><WorkModeCfg><other>1</other></WorkModeCfg></NPlusOneAbility>", true, true, false},
        {"<NPlusOneAbility><WorkModeCfg><supportMode opt=\"1\"/></WorkModeCfg></NPlusOneAbility>", false, true, false},
        {"<NPlusOneAbility><WorkModeCfg><supportMode opt=\"0,1\"/><modeChangeReboot>true</modeChangeReboot>"
         "</WorkModeCfg></NPlusOneAbility>",
         true, true, true},
    };
    for (const ModeCase& c : modes) {
        const NPlusOneAbility ability{std::string(c.xml)};
        const CNPlusOneRules::SModeButtons buttons = CNPlusOneRules::ModeButtons(ability);
        EXPECT_EQ(c.work, buttons.work) << c.xml;
        EXPECT_EQ(c.standby, buttons.standby) << c.xml;
        EXPECT_EQ(c.reboot, CNPlusOneRules::ModeChangeReboots(ability)) << c.xml;
    }

    const NPlusOneAbility rows{std::string(
        "<NPlusOneAbility><AddOrDelDevice><supportPassword>true</supportPassword></AddOrDelDevice></NPlusOneAbility>")};
    EXPECT_TRUE(CNPlusOneRules::PasswordRowShown(rows, false));
    EXPECT_FALSE(CNPlusOneRules::PasswordRowShown(rows, true));
    EXPECT_FALSE(CNPlusOneRules::DisbackupRowShown(rows, false));

    // Columns by their items, in standby mode only.
    const NPlusOneAbility columns{
        std::string("<NPlusOneAbility><DeviceInfo><WorkingDeviceInfo><linkStatus opt=\"connected\"/>"
                    "<syncProgress min=\"0\" max=\"0\"/><supportSerialNumber>true</supportSerialNumber>"
                    "<supportDeviceType>false</supportDeviceType></WorkingDeviceInfo></DeviceInfo></NPlusOneAbility>")};
    std::vector<int> shown;
    std::vector<int> shownInWorkMode;
    for (int column = 0; column < CNPlusOneRules::kColumns; ++column) {
        if (CNPlusOneRules::ColumnShown(columns, column, true)) {
            shown.push_back(column);
        }
        if (CNPlusOneRules::ColumnShown(columns, column, false)) {
            shownInWorkMode.push_back(column);
        }
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 8}), shown);
    EXPECT_EQ((std::vector<int>{0, 1}), shownInWorkMode);
    const NPlusOneAbility progress{
        std::string("<NPlusOneAbility><DeviceInfo><WorkingDeviceInfo><syncProgress min=\"0\" max=\"100\"/>"
                    "</WorkingDeviceInfo></DeviceInfo></NPlusOneAbility>")};
    EXPECT_TRUE(CNPlusOneRules::ColumnShown(progress, CNPlusOneRules::kProgressColumn, true));
}

TEST(NPlusOneRulesTest, TheBackupMachinesRoleRowsAndOperations) {
    const auto standby = NPlusOneStandby("192.0.2.30", 0, 3, 8000);
    const auto working = NPlusOneWorking("192.0.2.21");
    EXPECT_EQ(CNPlusOneRules::kNoPartner, CNPlusOneRules::Role({}));
    EXPECT_EQ(CNPlusOneRules::kWorkingRole, CNPlusOneRules::Role({working, standby}));
    EXPECT_EQ(CNPlusOneRules::kStandbyRole, CNPlusOneRules::Role({standby, working}));
    EXPECT_EQ("Working Device", CNPlusOneRules::RoleText(1).toStdString());
    EXPECT_EQ("Standby Device", CNPlusOneRules::RoleText(2).toStdString());
    EXPECT_TRUE(CNPlusOneRules::RoleText(0).isEmpty());

    // A standby record's work status is byte 148, a working one's byte 149.
    EXPECT_EQ((std::vector<std::string>{"1", "192.0.2.30", "Normal", "Synchronizing "}),
              NPlusOneStrings(CNPlusOneRules::BackupRowTexts(standby, 1)));
    EXPECT_EQ((std::vector<std::string>{"2", "192.0.2.21", "Exception", ""}),
              NPlusOneStrings(CNPlusOneRules::BackupRowTexts(working, 2)));

    auto codes = [](const CNPlusOneRules::SOperations& operations) {
        std::vector<int> out;
        for (const auto& operation : operations) {
            out.push_back(operation.second);
        }
        return out;
    };
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), codes(CNPlusOneRules::BackupOperations(0)));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), codes(CNPlusOneRules::BackupOperations(1)));
    EXPECT_EQ((std::vector<int>{0, 2, 3}), codes(CNPlusOneRules::BackupOperations(2)));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), codes(CNPlusOneRules::Operations(false)));
    EXPECT_EQ((std::vector<int>{0, 2, 3}), codes(CNPlusOneRules::Operations(true)));
}

}  // namespace
