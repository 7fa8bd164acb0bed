#ifndef KELO_TESTS_UI_FRAMECOREFIXTURE_H
#define KELO_TESTS_UI_FRAMECOREFIXTURE_H

#include <QCoreApplication>

#include <string>
#include <vector>

#include "module/GroupFixture.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Information/CInformationDlg.h"
#include "ResourceModel/DeviceModel.h"
#include "Zul.h"

namespace kelotest {

// The core as the frame's dialogs meet it: devices of the device scenario,
// users with "root" logged in, the log store, the alarm manager, fresh
// shared models (device list, event list) over this test's devices, and the
// notification service with its toasts collected. The clock stands still.
class FrameCoreFixture : public GroupFixture {
protected:
    static constexpr long kFrameTestNow = 1773144000;  // 2026-03-10 12:00:00 UTC

    void SetUp() override {
        GroupFixture::SetUp();
        ZUL_Clock_SetManual(static_cast<int64_t>(kFrameTestNow) * 1000);
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        Users()->InitUserMgr();
        ASSERT_NE(nullptr, Users()->RegisterSuperAdmin("root", "rootpw"));
        ASSERT_NE(nullptr, Users()->RegisterUser("op", "oppw", Kelo7310::tagUserData::Operator));
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_service = new CBusinessInterfaceMgr(nullptr);
        CBusinessInterfaceMgr::m_sInstance = m_service;
        QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_service,
                         [this](const QString& text, QWidget*, bool) { m_toasts.push_back(text); });
    }
    void TearDown() override {
        QCoreApplication::processEvents();
        Models()->Clear();
        RegisterModels();
        CInformationDlg::HideInformation();
        delete m_service;
        Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->UninitAlarmMgr();
        Logs()->UninitLocalLogMgr();
        Users()->UninitUserMgr();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        ZUL_Clock_UseReal();
        GroupFixture::TearDown();
    }

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }
    static Kelo7310::CUserMgr* Users() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }
    static Kelo7310::CLocalLogMgr* Logs() { return Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance(); }
    static Kelo7310::CAlarmMgr* Alarms() { return Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance(); }
    static DeviceModel* Devices() {
        return dynamic_cast<DeviceModel*>(Models()->GetModel(CModelManager::kDeviceModel));
    }
    static CEventModel* Events() { return dynamic_cast<CEventModel*>(Models()->GetModel(CModelManager::kEventModel)); }

    // The shared models anew, listing the devices the core has now.
    static void RegisterModels() {
        Models()->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
    }
    static void ResetModels() {
        Models()->Clear();
        RegisterModels();
    }

    // Created and logged in; the shared device list follows with ResetModels.
    static Kelo7310::CHandle<Kelo7310::CDevice> LoggedInDevice(const char* name, const char* address) {
        Kelo7310::CHandle<Kelo7310::CDevice> device = AddByIP(name, address);
        EXPECT_TRUE(device->Login()) << name;
        return device;
    }

    // Toasts asked for since the last call, once delivered.
    std::vector<QString> Toasts() {
        QCoreApplication::processEvents();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }

    struct LogRow {
        unsigned device;
        int type;
        std::string content;
        bool operator==(const LogRow& o) const { return device == o.device && type == o.type && content == o.content; }
    };
    friend std::ostream& operator<<(std::ostream& out, const LogRow& row) {
        return out << "{" << row.device << ", " << row.type << ", \"" << row.content << "\"}";
    }
    // The operation records written so far, in order, with the user checked
    // against the logged-in one and the time against the held clock's start.
    static std::vector<LogRow> LogRows() {
        Logs()->ExecuteCmd();
        Kelo7310::tagUserData user;
        Users()->GetCurrentUserData(user);
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute(
            "SELECT DeviceLSH, LogType, Content, CurrentUserLSH, HappenTime, GroupLSH, StreamLSH FROM TLog_Operation "
            "ORDER BY LSH",
            rs);
        std::vector<LogRow> rows;
        for (; !rs.m_bEOF; rs.Next()) {
            EXPECT_EQ(user.LSH, static_cast<unsigned>(rs.GetInt64(3)));
            EXPECT_LE(kFrameTestNow, static_cast<long>(rs.GetDateTime(4)));
            EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned>(rs.GetInt64(5)));
            EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned>(rs.GetInt64(6)));
            rows.push_back({static_cast<unsigned>(rs.GetInt64(0)), rs.GetInt(1), rs.GetString(2)});
        }
        return rows;
    }

    CBusinessInterfaceMgr* m_service = nullptr;
    std::vector<QString> m_toasts;
};

}  // namespace kelotest

#endif
