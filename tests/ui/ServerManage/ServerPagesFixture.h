#ifndef KELO_TESTS_UI_SERVERPAGES_SERVERPAGESFIXTURE_H
#define KELO_TESTS_UI_SERVERPAGES_SERVERPAGESFIXTURE_H

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/AdvanceClock.h"
#include "ui/ActivationSteps.h"
#include "ui/AddDeviceFixture.h"
#include "ui/BusinessRelatedFixture.h"
#include "ui/DeviceChangeSteps.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Orbis.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/NVRModel.h"
#include "ResourceModel/SMSModel.h"
#include "orbis/QtOrbis.h"
#include "orbis/QtOrbisItemModel.h"
#include "simctl/SimControl.h"

#ifndef KELO_TESTS_QSTRING_PRINTER
#define KELO_TESTS_QSTRING_PRINTER
// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
#endif

namespace kelotest {

// The demo site's storage server (its serial), a recorder that is no
// storage server, a storage server whose password is not ASCII, and the
// demo's media server with a second one. "store-copy.example" names the
// demo storage server a second time, so that a second registration meets
// its serial already held.
inline const char* ServerPagesScenario() {
    return R"({
  "devices": [
    { "id": "store", "address": "192.0.2.50", "password": "Demo12345", "serial": "KS-SS16-20240301",
      "deviceType": 202 },
    { "id": "recorder", "address": "192.0.2.10", "password": "Demo12345", "serial": "KS-NR8-20240001",
      "deviceType": 2201, "analogChannels": 4 },
    { "id": "store-intl", "address": "192.0.2.52", "password": "Pässwört1", "serial": "KS-SS16-INTL",
      "deviceType": 202 }
  ],
  "mediaServers": [
    { "id": "media", "name": "Stream Media Server", "address": "192.0.2.60", "port": 554 },
    { "id": "media2", "name": "Second", "address": "192.0.2.61", "port": 554 }
  ]
})";
}

inline const char* kDemoStorageSerial = "KS-SS16-20240301";

// The server pages' world: the shared models they use, the logged-in super
// user, and every modal dialog answered by `m_answer` (questions by
// `m_questionAnswer`).
class ServerPagesFixture : public BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(ServerPagesScenario(), &error)) << error;
        m_hosts.Add("store-copy.example", "192.0.2.50");
        m_hosts.Add("store.example", "192.0.2.50");
        MakeSite();
        auto* models = Models();
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        models->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        models->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));
        models->AddModel(CModelManager::kSMSModel, new SMSModel(nullptr));
        m_rowsBefore = Events()->rowCount();
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        simctl::ClearCallLog();
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(),
                                                            [this](QDialog& dialog) { return Answer(dialog); });
    }
    void TearDown() override {
        m_hooks.reset();
        QCoreApplication::processEvents();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Kelo7310::CSingleton<CTemporaryMgr>::Instance()->Clear();
        BusinessRelatedFixture::TearDown();
    }

    // What a test registers before the shared models are made, so that they
    // list it as they would at start-up.
    virtual void MakeSite() {}

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }
    static NVRModel* Servers() { return dynamic_cast<NVRModel*>(Models()->GetModel(CModelManager::kNVRModel)); }
    static SMSModel* MediaServers() { return dynamic_cast<SMSModel*>(Models()->GetModel(CModelManager::kSMSModel)); }
    static CGroupModel* GroupTree() {
        return dynamic_cast<CGroupModel*>(Models()->GetModel(CModelManager::kGroupModel));
    }

    // A storage server registered and listed, not logged in.
    static Kelo7310::CHandle<Kelo7310::CNVR> Listed(const std::string& name, const std::string& address,
                                                    const std::string& password = "Demo12345") {
        Kelo7310::CHandle<Kelo7310::CNVR> server = Nvrs()->CreateNVRByIP(name, address, 8000, "admin", password);
        EXPECT_FALSE(server.Empty()) << name;
        if (!server.Empty()) {
            Servers()->AddNVR(server);
        }
        return server;
    }
    static Kelo7310::CHandle<Kelo7310::CSMS> ListedMedia(const std::string& name, const std::string& address,
                                                         unsigned short port = 554) {
        Kelo7310::CHandle<Kelo7310::CSMS> server = Sms()->CreateSMS(name, address, port);
        EXPECT_FALSE(server.Empty()) << name;
        if (!server.Empty()) {
            MediaServers()->AddSMS(server);
        }
        return server;
    }
    static int RegisteredServers() {
        std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> all;
        Nvrs()->GetAllNVRs(all);
        return static_cast<int>(all.size());
    }

    template <class T = QLineEdit>
    static T* Field(QWidget& parent, const char* name) {
        T* widget = parent.findChild<T*>(name);
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    // Selects exactly these rows of a page's table, the first current.
    static void Select(QWidget& page, QSortFilterProxyModel* proxy, std::initializer_list<int> rows) {
        QItemSelectionModel* selection = Field<CTableView>(page, "m_pTreeView")->selectionModel();
        selection->clearSelection();
        bool first = true;
        for (int row : rows) {
            const QModelIndex index = proxy->index(row, 0);
            if (first) {
                selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
                first = false;
            }
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    static std::vector<QString> Column(QSortFilterProxyModel* proxy, int column) {
        std::vector<QString> texts;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            texts.push_back(proxy->index(row, column).data().toString());
        }
        return texts;
    }
    // The tip a Confirm left, or an empty text when the dialog closed. The
    // GUI thread waits for the logins a Confirm makes (one nobody answers
    // too).
    static QString Confirm(CBaseDialog& dialog) {
        CToolTip::HideTipImmediately();
        dialog.setResult(-1);
        kelotest::AdvanceClockDuring([&dialog] { emit dialog.ClickedOKBtnSig(); });
        return dialog.result() == -1 ? CToolTip::text() : QString();
    }

    // Answers the online search with these devices reported and chosen.
    struct SearchReport {
        const char* serial;
        const char* address;
        uint32_t port;
    };
    static int AnswerSearch(QtOrbis& search, const std::vector<SearchReport>& found) {
        for (const SearchReport& device : found) {
            ORBIS_DEVICE_INFO info;
            std::memset(&info, 0, sizeof(info));
            info.iResult = ORBIS_REPORT_ONLINE;
            std::memcpy(info.szSerialNO, device.serial, std::min(sizeof(info.szSerialNO), std::strlen(device.serial)));
            std::memcpy(info.szIPv4Address, device.address,
                        std::min(sizeof(info.szIPv4Address), std::strlen(device.address)));
            info.dwDeviceType = 0x9F00;  // how storage servers announce themselves
            info.dwPort = device.port;
            OrbisDataCallBack(&info, &search);
        }
        QCoreApplication::processEvents();
        auto* view = search.findChild<CTableView*>("tableWidgetDevice");
        view->selectionModel()->clearSelection();
        QStandardItemModel* table = search.TableModel();
        for (int row = 0; row < table->rowCount(); ++row) {
            view->selectionModel()->select(table->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        search.OnSelectDev();
        return QDialog::Accepted;
    }

    std::vector<QString> m_asked;
    int m_questionAnswer = 1;
    std::function<int(QDialog&)> m_answer;
    // The wait of an add or a modify for its server, ended as the dialog
    // would end, once the change is through.
    std::function<int(ChaseDialog&)> m_changeBusy = [](ChaseDialog& busy) { return WaitForBusyEnd(busy); };

private:
    int Answer(QDialog& dialog) {
        if (ChaseDialog* busy = ChangeBusy(dialog)) {
            return m_changeBusy(*busy);
        }
        if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
            QLabel* label = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
            m_asked.push_back(label != nullptr ? label->text() : QString());
            return m_questionAnswer;
        }
        if (auto* base = qobject_cast<CBaseDialog*>(&dialog)) {
            m_asked.push_back(base->GetTitle());
        }
        if (m_answer) {
            return m_answer(dialog);
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

}  // namespace kelotest

#endif
