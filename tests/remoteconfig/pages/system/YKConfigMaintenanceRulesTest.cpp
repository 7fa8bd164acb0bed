#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "system/CSystemMaintenance.h"
#include "system/MaintenanceRules.h"
#include "system/RegisterExternalDevice.h"
#include "system/RemoteControlRules.h"
#include "system/SearchExternalDevice.h"
#include "xrnetsdk/NetSdkDevice.h"

namespace ykmaintenancerules {
namespace {

using YKConfig::MaintenanceRules;
using YKConfig::RemoteControlRules;

// ---- which rows a device offers ----

TEST(YKConfigMaintenanceRules, RowsFollowTheDocumentsAndTheSerialNumber) {
    struct Case {
        const char* name;
        MaintenanceRules::Device device;
        bool configFile, upgrade, directory;
        std::optional<bool> remoteControl;
        bool search, registration, ipcConfig, ipcUpgrade;
    };
    auto device = [](auto change) {
        MaintenanceRules::Device d;
        d.serial = std::string("KS-NR8-20240001");
        change(d);
        return d;
    };
    const Case cases[] = {
        {"plain recorder", device([](auto&) {}), true, true, false, false, false, false, false, false},
        {"no configuration file", device([](auto& d) { d.noConfigFile = true; }), false, true, false, false, false,
         false, false, false},
        {"no remote upgrade", device([](auto& d) { d.noRemoteUpgrade = 2; }), true, false, false, false, false, false,
         false, false},
        {"folder upgrade", device([](auto& d) { d.fuzzyUpgrade = true; }), true, true, true, false, false, false, false,
         false},
        {"remote control by document", device([](auto& d) { d.teleControl = true; }), true, true, false, true, false,
         false, false, false},
        {"remote control by model", device([](auto& d) { d.serial = std::string("CAM-RC3600-IRX0012"); }), true, true,
         false, true, false, false, false, false},
        {"serial unread keeps the rows", device([](auto& d) {
             d.serial.reset();
             d.teleControl = true;
         }),
         true, true, false, std::nullopt, false, false, false, false},
        {"alarm panel modules", device([](auto& d) {
             d.autoSearch = true;
             d.autoRegister = true;
         }),
         true, true, false, false, true, true, false, false},
        {"search only", device([](auto& d) { d.autoSearch = true; }), true, true, false, false, true, false, false,
         false},
        {"IP cameras", device([](auto& d) {
             d.ipAccessFile = true;
             d.ipcUpgrade = true;
         }),
         true, true, false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        const MaintenanceRules::Rows rows = MaintenanceRules::Visibility(c.device);
        EXPECT_EQ(c.configFile, rows.configFile) << c.name;
        EXPECT_EQ(c.upgrade, rows.upgrade) << c.name;
        EXPECT_EQ(c.directory, rows.directoryMode) << c.name;
        EXPECT_EQ(c.remoteControl, rows.remoteControl) << c.name;
        EXPECT_EQ(c.search, rows.autoSearch) << c.name;
        EXPECT_EQ(c.registration, rows.autoRegister) << c.name;
        EXPECT_EQ(c.ipcConfig, rows.ipcConfig) << c.name;
        EXPECT_EQ(c.ipcUpgrade, rows.ipcUpgrade) << c.name;
    }
}

TEST(YKConfigMaintenanceRules, SerialFirstIpChannelAndGroupCountAreReadWithinTheirRecords) {
    NET_DVR_DEVICECFG_V40 parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&parameters);
    std::memcpy(parameters.sSerialNumber, "KS-NR8", 6);
    EXPECT_EQ("KS-NR8", MaintenanceRules::SerialOf(bytes, sizeof(parameters)));
    // A serial that fills its 48 bytes has no terminator: it ends with them.
    std::memset(parameters.sSerialNumber, 'S', sizeof(parameters.sSerialNumber));
    EXPECT_EQ(std::string(48, 'S'), MaintenanceRules::SerialOf(bytes, sizeof(parameters)));
    EXPECT_EQ("", MaintenanceRules::SerialOf(bytes, 60));

    std::vector<unsigned char> ip(64, 0);
    ip[16] = 33;
    EXPECT_EQ(33, MaintenanceRules::FirstIpChannel(ip.data(), ip.size(), true));
    EXPECT_EQ(1, MaintenanceRules::FirstIpChannel(ip.data(), ip.size(), false));

    struct Count {
        long device;
        bool read;
        int groups;
    } counts[] = {{0, true, 1}, {1, true, 1},           {3, true, 3},  {8, true, 8},
                  {9, true, 8}, {0x7fffffffL, true, 8}, {-4, true, 1}, {5, false, 1}};
    for (const Count& c : counts) {
        EXPECT_EQ(c.groups, MaintenanceRules::IpGroupCount(c.device, c.read)) << c.device << " " << c.read;
    }
}

// ---- paths ----

TEST(YKConfigMaintenanceRules, ExportNameGetsBinUnlessItEndsInItExactly) {
    struct Case {
        const char* chosen;
        const char* path;
        bool appended;
    } cases[] = {
        {"/tmp/configuration", "/tmp/configuration.bin", true},
        {"/tmp/configuration.bin", "/tmp/configuration.bin", false},
        {"/tmp/CONFIG.BIN", "/tmp/CONFIG.BIN.bin", true},
        {"/tmp/a.bin.txt", "/tmp/a.bin.txt.bin", true},
    };
    for (const Case& c : cases) {
        const MaintenanceRules::ExportName name = MaintenanceRules::ExportTarget(QString::fromUtf8(c.chosen));
        EXPECT_EQ(QString::fromUtf8(c.path), name.path) << c.chosen;
        EXPECT_EQ(c.appended, name.appended) << c.chosen;
    }
}

TEST(YKConfigMaintenanceRules, PathsLongerThanTheirFieldAreRefusedNotCut) {
    for (size_t limit : {MaintenanceRules::kConfigPathBytes, MaintenanceRules::kFolderPathBytes,
                         MaintenanceRules::kUpgradePathBytes}) {
        EXPECT_TRUE(MaintenanceRules::PathFits(std::string(limit, 'p'), limit)) << limit;
        EXPECT_FALSE(MaintenanceRules::PathFits(std::string(limit + 1, 'p'), limit)) << limit;
        EXPECT_TRUE(MaintenanceRules::PathTooLongText(limit).contains(QString::number(limit))) << limit;
    }
}

TEST(YKConfigMaintenanceRules, TheFolderUpgradeTakesItsOneFirmwareFile) {
    struct Case {
        std::vector<QString> names;
        std::optional<QString> chosen;
    };
    const Case cases[] = {
        {{QStringLiteral("readme.txt"), QStringLiteral("digicap.dav")}, QStringLiteral("digicap.dav")},
        {{QStringLiteral("FIRMWARE.MAV")}, QStringLiteral("FIRMWARE.MAV")},
        {{QStringLiteral("a.Dav")}, QStringLiteral("a.Dav")},
        {{}, std::nullopt},
        {{QStringLiteral("notes.txt"), QStringLiteral("a.dav.old")}, std::nullopt},
        {{QStringLiteral("a.dav"), QStringLiteral("b.mav")}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.chosen, MaintenanceRules::UpgradeFileAmong(c.names)) << c.names.size();
    }
}

TEST(YKConfigMaintenanceRules, FindTargetFileLooksInTheFolderItselfOnly) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir root(scratch.path());
    auto touch = [&](const QString& name) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("firmware");
    };
    auto find = [&](char* target) {
        return YKConfig::CSystemMaintenance::FindTargetFile(root.path().toLocal8Bit().constData(), "", target);
    };
    char target[260];
    std::memset(target, 'x', sizeof(target));
    // A firmware file in a sub-folder is not the folder's.
    ASSERT_TRUE(root.mkpath(QStringLiteral("old.dav")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("sub")));
    QFile nested(root.filePath(QStringLiteral("sub/nested.dav")));
    ASSERT_TRUE(nested.open(QIODevice::WriteOnly));
    nested.close();
    EXPECT_EQ(-1, find(target));
    EXPECT_EQ('x', target[0]);

    touch(QStringLiteral("Digicap.DAV"));
    ASSERT_EQ(0, find(target));
    EXPECT_EQ(root.filePath(QStringLiteral("Digicap.DAV")).toStdString(), std::string(target));

    touch(QStringLiteral("second.mav"));
    std::memset(target, 0, sizeof(target));
    EXPECT_EQ(-1, find(target));
    EXPECT_EQ(0, target[0]);
    EXPECT_EQ(-1, YKConfig::CSystemMaintenance::FindTargetFile(nullptr, "", target));
}

// ---- the upgrade's poll ----

TEST(YKConfigMaintenanceRules, EachPollOutcomeMovesTheBarAndEndsWithItsText) {
    struct Case {
        int state, progress;
        bool ended;
        std::optional<int> bar;
        const char* text;
        bool asks;
        const char* debug;
    } cases[] = {
        {2, 40, false, 40, "", false, "Status: Device is upgrading, please wait......"},
        {2, 0, false, std::nullopt, "", false, "Status: Device is upgrading, please wait......"},
        {2, -1, false, std::nullopt, "", false, "Status: Device is upgrading, please wait......"},
        {2, 140, false, 100, "", false, "Status: Device is upgrading, please wait......"},
        {1, 60, true, 100, "", true, "Status:upgrade successfully"},
        {1, -1, true, 100, "", true, "Status:upgrade successfully"},
        {3, 70, true, 70, "Upgrade failed!", false, "Status:upgrade failed"},
        {4, 0, true, std::nullopt, "Receive data from the device failure or other unknown errors.", false,
         "Status:Network disconnect, status unknown"},
        {5, 0, true, std::nullopt, "Document language upgrade version does not match.", false,
         "Status:Upgrade file language mismatch"},
        {-1, -1, true, std::nullopt, "Upgrade failed!", false, "Upgrade failed"},
        {0, 10, true, 10, "Upgrade failed!", false, "Upgrade failed"},
    };
    for (const Case& c : cases) {
        const MaintenanceRules::Poll poll = MaintenanceRules::PollOutcome(c.state, c.progress);
        const std::string at = std::to_string(c.state) + "/" + std::to_string(c.progress);
        EXPECT_EQ(c.ended, poll.ended) << at;
        EXPECT_EQ(c.bar, poll.bar) << at;
        EXPECT_EQ(QString::fromUtf8(c.text), poll.text) << at;
        EXPECT_EQ(c.asks, !poll.question.isEmpty()) << at;
        EXPECT_EQ(QString::fromUtf8(c.debug), poll.debugLine) << at;
        // Only a page that asks hears of the closed handle, and only once the
        // upgrade ended; everything else of the poll is the same for it.
        EXPECT_TRUE(poll.closeLine.isEmpty()) << at;
        const MaintenanceRules::Poll noted = MaintenanceRules::PollOutcome(c.state, c.progress, true);
        EXPECT_EQ(c.ended ? QStringLiteral("---------close handle") : QString(), noted.closeLine) << at;
        EXPECT_EQ(poll.bar, noted.bar) << at;
        EXPECT_EQ(poll.text, noted.text) << at;
        EXPECT_EQ(poll.debugLine, noted.debugLine) << at;
    }
    EXPECT_EQ(QStringLiteral("Upgrade is successful. This will take effect after rebooting device, reboot now?"),
              MaintenanceRules::PollOutcome(1, 100).question);
}

// ---- the module sessions' callbacks ----

struct CallbackCase {
    unsigned int type;
    std::vector<uint8_t> bytes;
    bool nullBuffer;
    MaintenanceRules::Report report;
    int progress;
};

const CallbackCase kCallbackCases[] = {
    {0, {0xe8, 0x03, 0, 0}, false, MaintenanceRules::Report::Success, 0},
    {0, {0xe9, 0x03, 0, 0}, false, MaintenanceRules::Report::Failed, 0},
    {0, {0, 0, 0, 0}, false, MaintenanceRules::Report::Failed, 0},
    {0, {0xe8, 0x03, 0}, false, MaintenanceRules::Report::None, 0},
    {0, {0xe8, 0x03, 0, 0, 0, 0, 0, 0}, false, MaintenanceRules::Report::None, 0},
    {1, {55, 0, 0, 0}, false, MaintenanceRules::Report::Progress, 55},
    {1, {0x10, 0x01}, false, MaintenanceRules::Report::Progress, 272},
    {1, {100}, false, MaintenanceRules::Report::Progress, 100},
    {1, {100, 0, 0, 0, 7}, false, MaintenanceRules::Report::None, 0},
    {2, {100, 0, 0, 0}, false, MaintenanceRules::Report::None, 0},
    {1, {}, true, MaintenanceRules::Report::None, 0},
};

TEST(YKConfigMaintenanceRules, CallbacksReportOnlyWhatTheirTypeAndLengthCarry) {
    for (const CallbackCase& c : kCallbackCases) {
        const MaintenanceRules::Callback callback = MaintenanceRules::DecodeCallback(
            c.type, c.nullBuffer ? nullptr : c.bytes.data(), static_cast<unsigned int>(c.bytes.size()));
        EXPECT_EQ(c.report, callback.report) << c.type << "/" << c.bytes.size();
        EXPECT_EQ(c.progress, callback.progress) << c.type << "/" << c.bytes.size();
    }
}

// The SDK's callbacks turn what they carry into the session's signals; a
// callback without its object does nothing.
TEST(YKConfigMaintenanceRules, SessionCallbacksEmitTheReportedSignal) {
    YKConfig::SearchExternalDevice search;
    YKConfig::RegisterExternalDevice registration;
    EXPECT_EQ(-1, search.Handle());
    EXPECT_EQ(-1, registration.Handle());
    struct Target {
        YKConfig::ExternalModuleSession* session;
        void (*callback)(DWORD, void*, DWORD, void*);
    } targets[] = {{&search, &YKConfig::fSearchExternalDevice}, {&registration, &YKConfig::fRegisterExternalDevice}};
    for (const Target& target : targets) {
        for (const CallbackCase& c : kCallbackCases) {
            QSignalSpy success(target.session, &YKConfig::ExternalModuleSession::signalSuccess);
            QSignalSpy failed(target.session, &YKConfig::ExternalModuleSession::signalFailed);
            QSignalSpy progress(target.session, &YKConfig::ExternalModuleSession::signalProcess);
            std::vector<uint8_t> bytes = c.bytes;
            target.callback(c.type, c.nullBuffer ? nullptr : bytes.data(), static_cast<DWORD>(bytes.size()),
                            target.session);
            target.callback(c.type, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr);
            EXPECT_EQ(c.report == MaintenanceRules::Report::Success ? 1 : 0, success.count());
            EXPECT_EQ(c.report == MaintenanceRules::Report::Failed ? 1 : 0, failed.count());
            ASSERT_EQ(c.report == MaintenanceRules::Report::Progress ? 1 : 0, progress.count());
            if (progress.count() == 1) {
                EXPECT_EQ(c.progress, progress.at(0).at(0).toInt());
            }
        }
    }
}

// ---- the remote control blocks ----

std::vector<uint8_t> RemoteBytes(const void* block, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(block);
    return std::vector<uint8_t>(bytes, bytes + size);
}

TEST(YKConfigRemoteControlRules, EachCommandSendsItsBlock) {
    std::vector<uint8_t> arm(40, 0);
    arm[4] = 1;
    arm[8] = 30;
    NET_DVR_REMOTECONTROL_ALARM_PARAM armBlock = RemoteControlRules::ArmBlock(RemoteControlRules::kArm, 30);
    EXPECT_EQ(arm, RemoteBytes(&armBlock, sizeof(armBlock)));
    armBlock = RemoteControlRules::ArmBlock(RemoteControlRules::kArm, 300);
    EXPECT_EQ(0x2c, RemoteBytes(&armBlock, sizeof(armBlock))[8]);
    EXPECT_EQ(0x01, RemoteBytes(&armBlock, sizeof(armBlock))[9]);

    std::vector<uint8_t> disarm(40, 0);
    disarm[4] = 1;
    const NET_DVR_REMOTECONTROL_ALARM_PARAM disarmBlock = RemoteControlRules::ArmBlock(RemoteControlRules::kDisarm, 30);
    EXPECT_EQ(disarm, RemoteBytes(&disarmBlock, sizeof(disarmBlock)));

    std::vector<uint8_t> study(24, 0);
    study[4] = 1;
    const NET_DVR_REMOTECONTROL_STUDY_PARAM studyBlock = RemoteControlRules::StudyBlock();
    EXPECT_EQ(study, RemoteBytes(&studyBlock, sizeof(studyBlock)));

    std::vector<uint8_t> detector(24, 0);
    detector[8] = 5;
    const NET_DVR_WIRELESS_ALARM_STUDY_PARAM detectorBlock = RemoteControlRules::WirelessStudyBlock(5);
    EXPECT_EQ(detector, RemoteBytes(&detectorBlock, sizeof(detectorBlock)));
}

TEST(YKConfigRemoteControlRules, ATypedDelayLiesFromZeroTo300Seconds) {
    struct Case {
        const char* text;
        std::optional<int> delay;
    } cases[] = {{"", std::nullopt},
                 {"abc", std::nullopt},
                 {"301", std::nullopt},
                 {"-1", std::nullopt},
                 {"70000", std::nullopt},
                 {"0", 0},
                 {"300", 300},
                 {"45", 45}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.delay, RemoteControlRules::TypedDelay(QString::fromUtf8(c.text))) << c.text;
    }
}

}  // namespace
}  // namespace ykmaintenancerules
