#ifndef KELO_TESTS_UI_NVRCONFIG_NVRCONFIGFIXTURE_H
#define KELO_TESTS_UI_NVRCONFIG_NVRCONFIGFIXTURE_H

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/FrameCoreFixture.h"
#include "ServerManage/CNVRConfig.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "InfoMgr/RecordScheduleMgr/CRecordScheduleDBStore.h"
#include "Public/CRecordScheduleMgr.h"
#include "Public/CRecordScheduleStore.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/ToolTip/CToolTip.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui_NVRWndConfig.h"

namespace kelotest {

// One storage server of the simulated world ("store" at 192.0.2.60, two
// disks, an administrator "admin" and a guest "viewer"), registered and
// logged in as the client's "Store"; the configuration window on it is
// opened by Open(). Every question the window asks is answered from
// m_answers (then m_answer) and noted in m_events, in order with the
// toasts, as "? text" and "! text".
class NVRConfigFixture : public FrameCoreFixture {
protected:
    static constexpr const char* kStore = "store";

    void SetUp() override {
        FrameCoreFixture::SetUp();
        ResetModels();
        ASSERT_TRUE(simctl::AddDevice(
            R"({ "id": "store", "address": "192.0.2.60", "password": "Store123", "deviceType": 202,
                 "deviceTypeName": "NVR-Store", "serial": "SN-STORE-60", "analogChannels": 2,
                 "disks": [ { "capacityMB": 1000, "freeMB": 400 },
                            { "capacityMB": 2000, "freeMB": 100, "state": 2, "type": 1 } ],
                 "users": [ { "name": "viewer", "password": "View1234", "level": 0 } ] })"));
        m_nvr = Nvrs()->CreateNVRByIP("Store", "192.0.2.60", 8000, "admin", "Store123");
        ASSERT_FALSE(m_nvr.Empty());
        ASSERT_TRUE(m_nvr->Login());
        m_hooks =
            std::make_unique<CModalSeam::ScopedHooks>(nullptr, [this](QDialog& dialog) { return Answer(dialog); });
        QObject::connect(
            CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
            CBusinessInterfaceMgr::Instance(),
            [this](const QString& text, QWidget*, bool) { m_events.push_back("! " + text.toStdString()); });
        simctl::ClearCallLog();
    }
    void TearDown() override {
        CToolTip::HideTipImmediately();
        m_dialog.reset();
        m_hooks.reset();
        FrameCoreFixture::TearDown();
    }

    // The window on `login` (the store's by default), opened as the list
    // page opens it.
    CNVRConfig& Make(int login) {
        m_dialog = std::make_unique<CNVRConfig>(nullptr);
        m_dialog->SetLoginID(login);
        return *m_dialog;
    }
    CNVRConfig& Open() {
        Make(m_nvr->GetUserID());
        EXPECT_TRUE(m_dialog->ShowDeviceInfo());
        m_dialog->show();
        QApplication::processEvents();
        return *m_dialog;
    }
    KeloUiForMac::Ui_NVRWndConfig& Ui() { return *m_dialog->Form(); }
    void Visit(int page) { Ui().m_pListWidget->setCurrentRow(page); }
    void Save() {
        CToolTip::HideTipImmediately();
        Ui().m_pSaveBtn->click();
    }
    void PressKey(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_dialog.get(), &press);
    }

    // The configuration calls since the log was cleared, as "get 1100" or
    // "set 1001", failed ones marked with " failed".
    static std::vector<std::string> ConfigCalls() {
        std::vector<std::string> calls;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            const bool get = call.function == "NET_DVR_GetDVRConfig";
            if (!get && call.function != "NET_DVR_SetDVRConfig") {
                continue;
            }
            const size_t at = call.detail.find("command=");
            const std::string command = call.detail.substr(at + 8, call.detail.find(' ', at) - at - 8);
            calls.push_back((get ? "get " : "set ") + command + (call.ok ? "" : " failed"));
        }
        return calls;
    }
    static std::vector<std::string> Writes() {
        std::vector<std::string> writes;
        for (const std::string& call : ConfigCalls()) {
            if (call.compare(0, 4, "set ") == 0) {
                writes.push_back(call);
            }
        }
        return writes;
    }
    // The store's block for a read command, as it holds it now.
    template <class Record>
    static Record Stored(uint32_t getCommand, int32_t channel = -1) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kStore, getCommand, channel, &block));
        Record record{};
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    template <class Record>
    static void Store(uint32_t getCommand, const Record& record, int32_t channel = -1) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kStore, getCommand, channel,
                                              std::vector<uint8_t>(bytes, bytes + sizeof(record))));
    }
    int EventRows() { return Events()->rowCount(); }
    std::vector<std::string> TakeEvents() {
        QCoreApplication::processEvents();
        std::vector<std::string> events;
        events.swap(m_events);
        Toasts();
        return events;
    }
    std::string Tip() const { return CToolTip::isVisible() ? CToolTip::text().toStdString() : std::string(); }

    Kelo7310::CHandle<Kelo7310::CNVR> m_nvr;
    std::unique_ptr<CNVRConfig> m_dialog;
    std::deque<int> m_answers;
    int m_answer = 1;
    // Sub-dialogs other than questions; rejected unless a test says.
    std::function<int(QDialog&)> m_other;
    std::vector<std::string> m_events;

private:
    int Answer(QDialog& dialog) {
        if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
            QLabel* label = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
            m_events.push_back("? " + (label != nullptr ? label->text().toStdString() : std::string()));
            if (!m_answers.empty()) {
                const int answer = m_answers.front();
                m_answers.pop_front();
                return answer;
            }
            return m_answer;
        }
        if (m_other) {
            return m_other(dialog);
        }
        return QDialog::Rejected;
    }

    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

// The shipped schedule templates of the test's database behind the weekly
// editor, which the schedule page consults whenever it shows a channel. A
// member of a fixture: the templates load on first use, after SetUp made
// the database.
class NVRScheduleTemplates {
public:
    NVRScheduleTemplates() : m_manager(std::make_unique<Kelo7310::CRecordScheduleMgr>()) {
        Kelo7310::CRecordScheduleStore::Install(&m_store);
        ScheduleFrame::SetTemplateManager(m_manager.get());
    }
    ~NVRScheduleTemplates() {
        ScheduleFrame::SetTemplateManager(nullptr);
        Kelo7310::CRecordScheduleStore::Install(nullptr);
    }
    NVRScheduleTemplates(const NVRScheduleTemplates&) = delete;
    NVRScheduleTemplates& operator=(const NVRScheduleTemplates&) = delete;

private:
    Kelo7310::CRecordScheduleDBStore m_store;
    std::unique_ptr<Kelo7310::CRecordScheduleMgr> m_manager;
};

}  // namespace kelotest

#endif
