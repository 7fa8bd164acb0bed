/*
 * Gives login and user tests a known starting state and reads back what the code under test did.
 * SetUp brings up the options and the user store on a stopped clock, empties the page registry and
 * starts collecting toasts; TearDown takes this apart again. The state lives in process-wide
 * singletons, so whatever a test leaves behind would reach the next one without that teardown. A
 * test usually calls AddUsers, drives the code, then compares the probe page's m_calls,
 * SystemLogs() or Toasts().
 */
#ifndef KELO_TESTS_UI_FRAME_LOGINFIXTURE_H
#define KELO_TESTS_UI_FRAME_LOGINFIXTURE_H

#include "module/GroupFixture.h"
#include "CBaseFrame.h"
#include "MainView/CKBCmdReceverMgr.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/ToolTip/CToolTip.h"
#include "ui/ToastCollector.h"
#include "Zul.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace kelotest {

// A page that records what a change of user asks of it.
class SwitchProbePage : public CBaseFrame {
public:
    explicit SwitchProbePage(bool enableSwitch) : CBaseFrame(nullptr), m_enableSwitch(enableSwitch) {}
    int GetType() override { return 99; }
    bool IsEnableSwitch() override {
        m_calls.push_back("IsEnableSwitch");
        return m_enableSwitch;
    }
    // Turns the answer of later IsEnableSwitch calls to true, so a page built with false refuses
    // once and agrees after being stopped. m_calls then shows whether the caller asked again.
    void StopWorking() override {
        m_calls.push_back("StopWorking");
        m_enableSwitch = true;
    }
    void OnUpdateBeforeSwitchUser() override { m_calls.push_back("Before"); }
    void OnUpdate() override { m_calls.push_back("Update"); }

    bool m_enableSwitch;
    std::vector<std::string> m_calls;
};

// The user store with no user, the options, the log store, no pages, the
// keyboard unlocked and the notification service with its toasts
// collected. The clock stands still.
class LoginFixture : public GroupFixture {
protected:
    static constexpr long kLoginTestNow = 1773144000;

    void SetUp() override {
        GroupFixture::SetUp();
        // The cast comes before the multiplication because the product, 1773144000000, does not
        // fit in 32 bits.
        ZUL_Clock_SetManual(static_cast<int64_t>(kLoginTestNow) * 1000);
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        Users()->InitUserMgr();
        Registry()->Clear();
        Keyboard()->m_bLocked = false;
        m_toasts = std::make_unique<ToastCollector>();
    }
    void TearDown() override {
        // Events still queued run while the pages, the toast collector and the stores exist.
        QCoreApplication::processEvents();
        Registry()->Clear();
        CToolTip::HideTipImmediately();
        CInformationDlg::HideInformation();
        m_toasts.reset();
        Keyboard()->m_bLocked = false;
        // The managers go down in the order logs, users, options, so the options, first up in
        // SetUp, are the last to go.
        Logs()->UninitLocalLogMgr();
        Users()->UninitUserMgr();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        ZUL_Clock_UseReal();
        GroupFixture::TearDown();
    }

    static Kelo7310::CUserMgr* Users() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }
    static Kelo7310::CLocalLogMgr* Logs() { return Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance(); }
    static CViewStoregeManager* Registry() { return Kelo7310::CSingleton<CViewStoregeManager>::Instance(); }
    static CKBCmdReceverMgr* Keyboard() { return Kelo7310::CSingleton<CKBCmdReceverMgr>::Instance(); }
    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }

    // root (super user), op (operator) and adm (administrator), in that
    // order; `loggedIn` is logged in last.
    static void AddUsers(const std::string& loggedIn = "root") {
        // A failing ASSERT here returns from AddUsers only; the calling test runs on unless it
        // checks for the failure itself.
        ASSERT_NE(nullptr, Users()->RegisterSuperAdmin("root", "rootpw"));
        ASSERT_NE(nullptr, Users()->RegisterUser("op", "oppw12", Kelo7310::tagUserData::Operator));
        ASSERT_NE(nullptr, Users()->RegisterUser("adm", "admpw1", Kelo7310::tagUserData::Admin));
        // A later login than the registration's.
        ZUL_Clock_Advance(60000);
        // The name must be one of the three above: PasswordOf answers any other name with adm's
        // password.
        ASSERT_TRUE(Users()->Login(loggedIn, PasswordOf(loggedIn)));
    }
    static std::string PasswordOf(const std::string& name) {
        return name == "root" ? "rootpw" : name == "op" ? "oppw12" : "admpw1";
    }
    // The user must already be registered, as the lookup's result is dereferenced at once.
    static unsigned KeyOf(const std::string& name) { return Users()->FindUserByName(name)->GetLSH(); }
    static std::string CurrentName() {
        Kelo7310::tagUserData data;
        // An empty string means that nobody is logged in.
        return Users()->GetCurrentUserData(data) ? std::string(data.Name) : std::string();
    }

public:
    struct SystemLogRow {
        int type;
        std::string content;
        unsigned user;
        // Lets EXPECT_EQ compare whole vectors of rows, while the operator<< below makes a
        // mismatch readable.
        bool operator==(const SystemLogRow& o) const {
            return type == o.type && content == o.content && user == o.user;
        }
    };
    friend std::ostream& operator<<(std::ostream& out, const SystemLogRow& row) {
        return out << "{" << row.type << ", \"" << row.content << "\", " << row.user << "}";
    }

protected:
    static std::vector<SystemLogRow> SystemLogs() {
        // Runs before the query, so the rows are read after the log manager has executed its
        // commands. ORDER BY LSH keeps their order fixed for comparison.
        Logs()->ExecuteCmd();
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute("SELECT LogType, Content, CurrentUserLSH FROM TLog_System ORDER BY LSH", rs);
        std::vector<SystemLogRow> rows;
        for (; !rs.m_bEOF; rs.Next()) {
            rows.push_back({rs.GetInt(0), rs.GetString(1), static_cast<unsigned>(rs.GetInt64(2))});
        }
        return rows;
    }

    std::vector<QString> Toasts() { return m_toasts->Take(); }

    std::unique_ptr<ToastCollector> m_toasts;
};

}  // namespace kelotest

#endif
