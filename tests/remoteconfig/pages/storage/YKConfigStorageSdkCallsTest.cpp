// The storage pages' own SDK calls go through the services of the context
// their window hands them: the log backup dialog, handed services of the
// test's own, asks them (and not the SDK) for the backup disks, starts and
// stops its backup through them and reports the error they give.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "IPageServices.h"
#include "IStorageSdkCalls.h"
#include "storage/CDeviceLogBackup.h"

namespace ykremwindow {
namespace storagesdk {
namespace {

using YKConfig::CDeviceLogBackup;
using YKConfig::CPageContext;

constexpr int kLogin = 5;
constexpr int kBackupHandle = 9;

// Answers as a device with the given backup disks would; every call is
// written down.
class CScriptedStorageSdk : public YKConfig::IStorageSdkCalls {
public:
    unsigned LastError() override { return error; }
    bool GetDiskList(int login, NET_DVR_DISKABILITY_LIST* list) override {
        calls.push_back("GetDiskList " + std::to_string(login));
        if (disks.empty()) {
            return false;
        }
        std::memset(list, 0, sizeof(*list));
        list->dwNodeNum = static_cast<DWORD>(disks.size());
        for (size_t i = 0; i < disks.size(); ++i) {
            std::memcpy(list->struDescNode[i].byDescribe, disks[i].c_str(), disks[i].size());
            list->struDescNode[i].dwFreeSpace = 4096;
        }
        return true;
    }
    int Backup(int login, DWORD type, void*, DWORD size) override {
        calls.push_back("Backup " + std::to_string(login) + " type " + std::to_string(type) + " bytes " +
                        std::to_string(size));
        return kBackupHandle;
    }
    bool StopBackup(int handle) override {
        calls.push_back("StopBackup " + std::to_string(handle));
        return true;
    }

    std::vector<std::string> disks;
    unsigned error = 0;
    std::vector<std::string> calls;
};

class CStorageServices : public YKConfig::IPageServices {
public:
    unsigned SdkLastError() override { return 0; }
    YKConfig::IStorageSdkCalls& StorageSdk() override { return sdk; }

    CScriptedStorageSdk sdk;
};

class CRecordingReporter : public YKConfig::IPageReporter {
public:
    void Inform(QWidget*, const QString& text) override { events.push_back("Information: " + text.toStdString()); }
    void ShowLastError(QWidget*, const QString& prefix) override { events.push_back("Error: " + prefix.toStdString()); }
    void ShowLastErrorOf(QWidget*, const QString& name, bool get) override {
        events.push_back(std::string(get ? "Get " : "Save ") + name.toStdString());
    }
    std::vector<std::string> events;
};

struct SBackupStand {
    SBackupStand() {
        context.SetServices(services);
        context.SetReporter(reporter);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    }
    std::unique_ptr<CDeviceLogBackup> Dialog() {
        auto dialog = std::make_unique<CDeviceLogBackup>(nullptr);
        dialog->SetPageContext(context);
        NET_DVR_BACKUP_LOG_PARAM param{};
        param.byHardDiskNum = 1;
        dialog->SetBackupLogInfo(kLogin, param);
        return dialog;
    }

    std::shared_ptr<CStorageServices> services = std::make_shared<CStorageServices>();
    std::shared_ptr<CRecordingReporter> reporter = std::make_shared<CRecordingReporter>();
    CPageContext context;
};

TEST(StorageSdkCallsTest, TheBackupDisksComeFromTheContextsServices) {
    const struct {
        const char* name;
        std::vector<std::string> disks;
        bool shown;
        int listed;
        std::vector<std::string> events;
    } cases[] = {
        {"refused", {}, false, 0, {"Get disk list"}},
        {"two disks", {"USB1", "USB2"}, true, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SBackupStand stand;
        stand.services->sdk.disks = c.disks;
        stand.services->sdk.error = 41;
        std::unique_ptr<CDeviceLogBackup> dialog = stand.Dialog();
        EXPECT_EQ(c.shown, dialog->ShowBackup());
        EXPECT_EQ(std::vector<std::string>{"GetDiskList 5"}, stand.services->sdk.calls);
        EXPECT_EQ(c.events, stand.reporter->events);
        EXPECT_EQ(c.listed, dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxDisk"))->count());
        if (!c.shown) {
            // The refusal is the services' error, as the SDK's own would be.
            const uint64_t error = stand.context.LastError();
            EXPECT_EQ(1, CYKRemErrorCode::KindOf(error));
            EXPECT_EQ(41, CYKRemErrorCode::CodeOf(error));
        }
    }
}

TEST(StorageSdkCallsTest, ABackupStartsAndStopsThroughTheContextsServices) {
    SBackupStand stand;
    stand.services->sdk.disks = {"USB1"};
    {
        std::unique_ptr<CDeviceLogBackup> dialog = stand.Dialog();
        ASSERT_TRUE(dialog->ShowBackup());
        dialog->findChild<QPushButton*>(QStringLiteral("m_ppushButtonStart"))->click();
        ASSERT_TRUE(dialog->Running());
    }
    // The dialog went while its backup ran: the handle is given back.
    const std::vector<std::string> expected = {"GetDiskList 5", "GetDiskList 5",
                                               "Backup 5 type " + std::to_string(NET_DVR_BACKUP_LOG) + " bytes " +
                                                   std::to_string(sizeof(NET_DVR_BACKUP_LOG_PARAM)),
                                               "StopBackup 9"};
    EXPECT_EQ(expected, stand.services->sdk.calls);
    EXPECT_TRUE(stand.reporter->events.empty());
}

}  // namespace
}  // namespace storagesdk
}  // namespace ykremwindow
