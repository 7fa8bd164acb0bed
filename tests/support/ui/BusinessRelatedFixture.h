#ifndef KELO_TESTS_UI_BUSINESSRELATEDFIXTURE_H
#define KELO_TESTS_UI_BUSINESSRELATEDFIXTURE_H

#include "module/GroupFixture.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorNoticeReceiver.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "Public/CStoredSecret.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Information/CInformationDlg.h"
#include "Zul.h"

#include <QCoreApplication>
#include <QWidget>

#include <sys/stat.h>

#include <memory>

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelotest {

inline const long kBusinessTestNow = 1773144000;  // 2026-03-10 12:00:00 UTC
inline const unsigned kNoKey = 0xFFFFFFFFu;

struct OperationRow {
    unsigned device;
    unsigned group;
    unsigned camera;
    long time;
    int type;
    std::string content;
    unsigned user;
    bool operator==(const OperationRow& o) const {
        return device == o.device && group == o.group && camera == o.camera && time == o.time && type == o.type &&
               content == o.content && user == o.user;
    }
};

inline std::ostream& operator<<(std::ostream& out, const OperationRow& row) {
    return out << "{" << row.device << ", " << row.group << ", " << row.camera << ", " << row.time << ", " << row.type
               << ", \"" << row.content << "\", " << row.user << "}";
}

// Devices, a group "hall" with the cameras "Gate", "Yard" and "Dock" of one
// recorder, the users, the log store, and the notification service with its
// toasts and event rows counted.
class BusinessRelatedFixture : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        ZUL_Clock_SetManual(static_cast<uint64_t>(kBusinessTestNow) * 1000);
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        Users()->InitUserMgr();
        ASSERT_NE(nullptr, Users()->RegisterSuperAdmin("root", "rootpw"));
        ASSERT_NE(nullptr, Users()->RegisterUser("op", "oppw", Kelo7310::tagUserData::Operator));

        m_recorder = OfflineDevice("gate-dvr", 3);
        m_hall = Groups()->CreateGroup("hall");
        const auto channels = Channels(m_recorder);
        const char* names[] = {"Gate", "Yard", "Dock"};
        for (size_t i = 0; i < 3; ++i) {
            m_cameras.push_back(m_hall->CreateStream(channels[i], i));
            ASSERT_TRUE(m_cameras.back()->SetName(names[i]));
        }

        m_service = new CBusinessInterfaceMgr(nullptr);
        CBusinessInterfaceMgr::m_sInstance = m_service;
        QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_service,
                         [this](const QString& text, QWidget*, bool) { m_toasts.push_back(text); });
        QCoreApplication::processEvents();
        m_rowsBefore = Events()->rowCount();
    }
    void TearDown() override {
        QCoreApplication::processEvents();
        m_notices.reset();
        m_noticeWindow.reset();
        CInformationDlg::HideInformation();
        delete m_service;
        Logs()->UninitLocalLogMgr();
        Users()->UninitUserMgr();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        ZUL_Clock_UseReal();
        GroupFixture::TearDown();
    }

    static Kelo7310::CUserMgr* Users() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }
    static Kelo7310::CLocalLogMgr* Logs() { return Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance(); }
    static CEventModel* Events() {
        return dynamic_cast<CEventModel*>(
            Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEventModel));
    }

    // The store's notices (a password the key at hand may not store, stored
    // passwords it cannot reveal) told as the running program tells them:
    // a toast and an event row each.
    void TellNotices() {
        m_noticeWindow = std::make_unique<QWidget>();
        m_notices = std::make_unique<CErrorNoticeReceiver>();
        m_notices->ShowKeptNotices(m_noticeWindow.get());
    }
    // The key file given a mode, as an operator's copy may leave it (readable
    // by others it is not used, and no password can be stored), and judged
    // again; what the judgement tells is taken here.
    void SetKeyMode(mode_t mode) {
        const std::string key = Database().KeyFile();
        ASSERT_EQ(0, ::chmod(key.c_str(), mode));
        Kelo7310::CStoredSecret::SetKeyFile(key);
        Kelo7310::CSecretKeyGuard::GetState();
        Reported();
    }
    // The store's refusal of a password, as the operator reads it.
    static bool IsKeyRefusal(const QString& text) {
        return text.startsWith(QStringLiteral("The key file ") +
                               QString::fromStdString(Kelo7310::CStoredSecret::GetKeyFile())) &&
               text.endsWith(
                   QStringLiteral("No password is stored until then; the passwords already stored are kept."));
    }

    void LoginOperator() { ASSERT_TRUE(Users()->Login("op", "oppw")); }
    unsigned OperatorKey() { return Users()->FindUserByName("op")->GetLSH(); }
    unsigned RootKey() { return Users()->FindUserByName("root")->GetLSH(); }

    // The toasts asked for and the event rows added, once delivered.
    std::vector<QString> Reported() {
        QCoreApplication::processEvents();
        std::vector<QString> rows;
        for (int row = Events()->rowCount() - m_rowsBefore - 1; row >= 0; --row) {
            rows.push_back(Events()->index(row, 1).data().toString());
        }
        EXPECT_EQ(m_toasts, rows) << "every toast has its row";
        m_rowsBefore = Events()->rowCount();
        m_toasts.clear();
        return rows;
    }

    // The event rows added with no toast asked for, once delivered.
    std::vector<QString> RowsWithoutToasts() {
        QCoreApplication::processEvents();
        std::vector<QString> rows;
        for (int row = Events()->rowCount() - m_rowsBefore - 1; row >= 0; --row) {
            rows.push_back(Events()->index(row, 1).data().toString());
        }
        EXPECT_EQ(std::vector<QString>{}, m_toasts) << "no toast";
        m_rowsBefore = Events()->rowCount();
        m_toasts.clear();
        return rows;
    }

    // The operation log as the writer leaves it.
    static std::vector<OperationRow> OperationRows() {
        Logs()->ExecuteCmd();
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute(
            "SELECT DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, CurrentUserLSH FROM TLog_Operation "
            "ORDER BY LSH",
            rs);
        std::vector<OperationRow> rows;
        for (; !rs.m_bEOF; rs.Next()) {
            rows.push_back({static_cast<unsigned>(rs.GetInt64(0)), static_cast<unsigned>(rs.GetInt64(1)),
                            static_cast<unsigned>(rs.GetInt64(2)), static_cast<long>(rs.GetDateTime(3)), rs.GetInt(4),
                            rs.GetString(5), static_cast<unsigned>(rs.GetInt64(6))});
        }
        return rows;
    }

    OperationRow CameraRow(size_t camera, int type, const std::string& content, unsigned user) {
        return {kNoKey, m_hall->GetLSH(), m_cameras[camera]->GetLSH(), kBusinessTestNow, type, content, user};
    }

    Kelo7310::CHandle<Kelo7310::CDevice> m_recorder;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hall;
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> m_cameras;
    CBusinessInterfaceMgr* m_service = nullptr;
    std::unique_ptr<QWidget> m_noticeWindow;
    std::unique_ptr<CErrorNoticeReceiver> m_notices;
    std::vector<QString> m_toasts;
    int m_rowsBefore = 0;
};

}  // namespace kelotest

#endif
