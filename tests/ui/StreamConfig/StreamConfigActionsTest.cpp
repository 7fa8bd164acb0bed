// The camera settings view's device actions on the simulated recorder: the
// device's own configuration, the two server lists, the cameras a save is
// copied to, the record right, and the reboot the camera image dialog may
// ask for.
#include <string>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "DeviceConfig/CRemoteConfigMgr.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "ServerManage/CNVRManage.h"
#include "ServerManage/CSMSManage.h"
#include "StreamConfig/StreamCfgCopy.h"
#include "StreamConfigViewFixture.h"
#include "simctl/SimDeviceControl.h"
#include "ui_StreamCfgCopyDlg.h"

namespace stream_config_actions_test {

using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;

// What the remote configuration was asked to show; static for the library's
// capture-free calls.
struct Shown {
    // Counts the requests, including those answered with a refusal.
    int calls = 0;
    int login = -1;
    std::string user;
    // What the replaced library call returns: 0 stands for a refused window, 1 for one that was
    // shown.
    int answer = 0;
};
Shown g_shown;

class StreamConfigActionsTest : public kelotest::StreamConfigViewFixture {
protected:
    void SetUp() override {
        StreamConfigViewFixture::SetUp();
        // A failed ASSERT in the base setup returns from that function alone; without this check
        // the lines below would run on a half-built fixture.
        ASSERT_FALSE(HasFatalFailure());
        // Created before the group model is rebuilt below, so that the new model reads a group
        // that already contains it.
        m_yard = m_hallGroup->CreateStream(Channels(m_dvr)[2], 2);
        ASSERT_TRUE(m_yard->SetName("Yard"));
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        g_shown = Shown();
        // Starts from the real exports and replaces three entries, so the other calls keep their
        // normal targets.
        Kelo7310::CRemoteConfigMgr::LibraryCalls calls = Kelo7310::CRemoteConfigMgr::LibraryExports();
        calls.setDefaultFilePath = [](const char*) { return 1; };
        calls.showDeviceConfig = [](int login, tagYKRemDeviceCongfigIn* request) {
            ++g_shown.calls;
            g_shown.login = login;
            // Copied into a std::string, so the record does not depend on how long the request
            // lives.
            g_shown.user = request->szUserName;
            return g_shown.answer;
        };
        calls.getLastErrorInfo = [](int* code) {
            *code = 9;
            return "refused";
        };
        Bridge()->SetLibraryCalls(calls);
        // An empty reporter keeps the refused window from raising a message during the test.
        Bridge()->SetErrorReporter([](const std::string&, QWidget*) {});
    }
    void TearDown() override {
        Bridge()->SetLibraryCalls(Kelo7310::CRemoteConfigMgr::LibraryExports());
        Bridge()->SetErrorReporter(Kelo7310::CRemoteConfigMgr::ErrorReporter());
        StreamConfigViewFixture::TearDown();
    }
    static Kelo7310::CRemoteConfigMgr* Bridge() { return Kelo7310::CSingleton<Kelo7310::CRemoteConfigMgr>::Instance(); }

    // Ticks the picker's cameras of the given names and confirms, or
    // cancels it.
    std::function<int(QDialog&)> Pick(std::vector<QString> names, bool confirm) {
        // The names are captured by value because the function runs later, when the view opens its
        // dialog and the caller's list is gone.
        return [names, confirm](QDialog& dialog) {
            auto* picker = qobject_cast<StreamCfgCopy*>(&dialog);
            if (picker == nullptr) {
                // Any dialog other than the picker is answered as rejected.
                return 0;
            }
            CTableView* table = picker->GetForm()->m_ptableWidgetStream;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QString name = table->model()->index(row, 0).data().toString();
                if (std::find(names.begin(), names.end(), name) != names.end()) {
                    // Ticks are set even when the picker is then cancelled, so a cancel test also
                    // proves that ticked rows are discarded.
                    table->SetCheckState(row, 0, true);
                }
            }
            return confirm ? 1 : 0;
        };
    }
    static std::vector<CHandle<CStream>> Targets(CStreamConfig* view, int kind) {
        return view->Session().GetCopyTargets(kind).streams;
    }

    CHandle<CStream> m_yard;
};

TEST_F(StreamConfigActionsTest, HostDeviceOpensTheDevicesConfigurationAndLogsOnlyAWindowShown) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    // Counted after the view is open, so rows logged by the login or the opening do not disturb
    // the comparison.
    const size_t before = OperationRows().size();
    // Milliseconds turned into seconds. The row is compared as a whole, so it must carry this same
    // second.
    const long now = static_cast<long>(ZUL_GetWallTime() / 1000);
    g_shown.answer = 1;
    Form(view).m_pBtnDvrCfg->click();
    EXPECT_EQ(1, g_shown.calls);
    EXPECT_EQ(static_cast<int>(m_dvr->GetUserID()), g_shown.login);
    EXPECT_EQ("admin", g_shown.user);
    std::vector<kelotest::OperationRow> rows = OperationRows();
    ASSERT_EQ(before + 1, rows.size());
    const kelotest::OperationRow expected{m_dvr->GetLSH(),  kelotest::kNoKey, kelotest::kNoKey, now, 3,
                                          "Remote setting", RootKey()};
    EXPECT_EQ(expected, rows.back());

    // The second request is refused: the call count rises to 2 while the number of log rows stays
    // at one more than before.
    g_shown.answer = 0;
    view->OnBtnDvrCfgClick();
    EXPECT_EQ(2, g_shown.calls);
    EXPECT_EQ(before + 1, OperationRows().size()) << "a refused window is no row";
}

TEST_F(StreamConfigActionsTest, TheServerListsRunInFixedDialogsAndAServerConfiguredReadsTheCameraAgain) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    std::vector<QSize> sizes;
    bool nvr = false;
    size_t readsAfterConfig = 0;
    // Runs once for each of the two dialogs and tells them apart by the management widget found
    // inside.
    m_onDialog = [&](QDialog& dialog) {
        sizes.push_back(dialog.size());
        // Combined with the earlier value, so the second dialog, which holds the other widget,
        // does not reset it.
        nvr = nvr || dialog.findChild<CNVRManage*>() != nullptr;
        if (auto* servers = dialog.findChild<CSMSManage*>()) {
            // Emptied just before the signal, so the reads counted next are those the signal
            // caused. They are counted while the dialog is still open, which requires the view to
            // read the camera within the emit.
            simctl::ClearCallLog();
            emit servers->ConfigFinished();
            readsAfterConfig = ConfigReads().size();
        }
        return 0;
    };
    view->OnBtnNVRMgtClick();
    view->OnBtnSMSMgtClick();
    EXPECT_EQ(
        (std::vector<QString>{QStringLiteral("NVR Management"), QStringLiteral("Stream Media Server Management")}),
        m_dialogTitles);
    EXPECT_EQ((std::vector<QSize>{QSize(868, 600), QSize(868, 600)}), sizes);
    EXPECT_TRUE(nvr);
    EXPECT_GT(readsAfterConfig, 0u) << "the camera is read again";
    EXPECT_EQ(m_live, view->GetCurrentStream());
}

TEST_F(StreamConfigActionsTest, CopyTargetsAreTheChosenCamerasUntilAnotherCameraIsChosen) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    m_onDialog = Pick({QStringLiteral("Porch"), QStringLiteral("Yard")}, true);
    Form(view).m_pbtnQalityCopy->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Copy to")}, m_dialogTitles);
    EXPECT_EQ((std::vector<CHandle<CStream>>{m_second, m_yard}), Targets(view, 0));
    EXPECT_TRUE(view->Session().GetCopyTargets(0).pending);
    // Each kind keeps its own list: the quality copy filled kind 0 and left kind 2 empty.
    EXPECT_TRUE(Targets(view, 2).empty());

    // Cancelled: that kind's list is empty, its earlier confirmation stands.
    m_onDialog = Pick({QStringLiteral("Porch")}, false);
    Form(view).m_pbtnQalityCopy->click();
    EXPECT_TRUE(Targets(view, 0).empty());
    EXPECT_TRUE(view->Session().GetCopyTargets(0).pending);

    // Gives kind 2 a list while kind 0 is empty but still pending, so the steps below can check
    // that a list and a pending mark both survive a reread.
    m_onDialog = Pick({QStringLiteral("Yard")}, true);
    Form(view).m_pbtnDisplayCopy->click();
    EXPECT_EQ(std::vector<CHandle<CStream>>{m_yard}, Targets(view, 2));

    // The same camera read again (a stream media server configured) keeps
    // them.
    view->OnSMSConfig();
    EXPECT_EQ(std::vector<CHandle<CStream>>{m_yard}, Targets(view, 2));
    EXPECT_TRUE(view->Session().GetCopyTargets(0).pending);

    // Another camera: no list of the one left holds anything.
    ASSERT_TRUE(view->ChangeToStream(m_second));
    // Covers the kinds never filled as well as 0 and 2, so the change of camera must leave every
    // kind empty and not pending.
    for (int kind = 0; kind < CStreamConfigSession::kCopyKinds; ++kind) {
        EXPECT_TRUE(Targets(view, kind).empty()) << kind;
        EXPECT_FALSE(view->Session().GetCopyTargets(kind).pending) << kind;
    }
}

TEST_F(StreamConfigActionsTest, ACopyTargetNeedsTheConfigurationRightOnThatCamera) {
    // The right is granted on the current camera and on m_second but not on m_yard, which makes
    // m_yard the target to be refused.
    Grant(tagPermissionData::CameraConfiguration, m_live);
    Grant(tagPermissionData::CameraConfiguration, m_second);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    m_onDialog = Pick({QStringLiteral("Porch"), QStringLiteral("Yard")}, true);
    Form(view).m_pbtnScheduleCopy->click();
    // Both cameras are stored as chosen. The right is applied later, when WritableCopyTargets is
    // asked for the list to write to.
    ASSERT_EQ(2u, Targets(view, 1).size());
    QString refused;
    EXPECT_EQ(std::vector<CHandle<CStream>>{m_second}, view->Session().WritableCopyTargets(1, refused, view));
    // Each refused name is followed by a blank, also the last one, hence the trailing space.
    EXPECT_EQ(QStringLiteral("Yard "), refused);
}

TEST_F(StreamConfigActionsTest, TheRecordRightGatesTheRecordBoxAndTheScheduleFollowsBoth) {
    struct Case {
        const char* name;
        bool right;
        bool checked;
        bool box;
        bool label;
        bool schedule;
    };
    // The box follows the right, the label follows the tick, and the schedule needs both. Without
    // the right but ticked, for example, the label is enabled while the box and the schedule are
    // not.
    const Case cases[] = {
        {"right, checked", true, true, true, true, true},
        {"right, unchecked", true, false, true, false, false},
        {"no right, checked", false, true, false, true, false},
        {"no right, unchecked", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The user is changed before the view is opened, so the view is set up under the rights of
        // that case.
        ASSERT_TRUE(c.right ? Users()->Login("root", "rootpw") : Users()->Login("op", "oppw")) << c.name;
        CStreamConfig* view = Open();
        ASSERT_NE(nullptr, view);
        Form(view).m_pcheckBox_DVR->setChecked(c.checked);
        // Called directly because setChecked sends no signal when the box already has that state,
        // and the enabling would then not be worked out again.
        view->SetDVRState();
        EXPECT_EQ(c.box, Form(view).m_pcheckBox_DVR->isEnabled()) << c.name;
        EXPECT_EQ(c.label, Form(view).label_98->isEnabled()) << c.name;
        EXPECT_EQ(c.schedule, Form(view).m_pcomboBox_RecordSchedule->isEnabled()) << c.name;
    }
}

TEST_F(StreamConfigActionsTest, ARefreshRereadsTheVideoOutputAndTheRebootIsAskedOnceAndDoneByTheAnswer) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    // Visiting the page has it read, so the unread mark found after the refresh must come from the
    // refresh.
    Form(view).btnQuality->click();
    ASSERT_FALSE(view->Session().IsPageUnread(2));
    simctl::ClearCallLog();
    view->OnRefreshStreamConfig();
    // The refresh itself makes a single read; the quality page is just marked unread and left for
    // its next visit.
    EXPECT_EQ(std::vector<std::string>{"command=1028"}, ConfigReads());
    EXPECT_TRUE(view->Session().IsPageUnread(2));
    EXPECT_TRUE(view->Session().rebootNeeded);

    struct Case {
        const char* name;
        int answer;
        bool refused;
        size_t reboots;
        std::vector<QString> toasts;
    };
    const Case cases[] = {
        {"declined", 0, false, 0, {}},
        {"refused", 1, true, 1, {QStringLiteral("Reboot failed!")}},
        {"confirmed", 1, false, 1, {QStringLiteral("Reboot successful.")}},
    };
    for (const Case& c : cases) {
        // Raises the reboot flag again, since RebootDevice cleared it in the case before.
        view->OnRefreshStreamConfig();
        m_questions.clear();
        m_answer = c.answer;
        // Taking the toasts empties the collector, so the later comparison sees those of this case
        // alone.
        m_toasts->Take();
        const int rowsBefore = Events()->rowCount();
        simctl::ClearCallLog();
        if (c.refused) {
            // Makes the next reboot call fail. The failed call is still counted, so the refused
            // case expects one reboot call like the confirmed one.
            simctl::FailNextCall("NET_DVR_RebootDVR", 23);
        }
        view->RebootDevice();
        EXPECT_EQ(std::vector<QString>{QStringLiteral(
                      "Save successful. The parameters will take effect after rebooting device, reboot now?")},
                  m_questions)
            << c.name;
        // The flag is cleared whatever the answer, even when the reboot was declined or failed.
        EXPECT_FALSE(view->Session().rebootNeeded) << c.name;
        EXPECT_EQ(c.reboots, simctl::CountCalls("NET_DVR_RebootDVR")) << c.name;
        EXPECT_EQ(c.toasts, m_toasts->Take()) << c.name;
        // A refusal also leaves an event row; success is a toast only.
        std::vector<QString> rows;
        // New events are inserted at the top, so the added ones are rows 0 to added - 1, and
        // counting down lists them oldest first. From 4 rows to 5 the loop starts at 5 - 4 - 1 = 0
        // and reads one row; with nothing added it starts at -1 and reads none.
        for (int row = Events()->rowCount() - rowsBefore - 1; row >= 0; --row) {
            rows.push_back(Events()->index(row, 1).data().toString());
        }
        EXPECT_EQ(c.refused ? c.toasts : std::vector<QString>(), rows) << c.name;
        // With the flag cleared, a second call must return without a question, so the count stays
        // at 1.
        view->RebootDevice();
        EXPECT_EQ(1u, m_questions.size()) << c.name << ": asked once per report";
    }
}

TEST_F(StreamConfigActionsTest, ALocalOutputOrLineCodingChangeNeedsARebootOnlyWhereTheDeviceSaysSo) {
    struct Case {
        const char* name;
        std::string basic;  // empty: the document is refused
        bool localOutput;
        bool lineCoding;
    };
    // Wraps one reboot requirement in the elements around it, so each case's document differs in
    // that element alone.
    const auto software = [](const char* needs) {
        return std::string("<BasicCapability version=\"2.0\"><SoftwareCapability><NeedReboot>") + needs +
               "</NeedReboot></SoftwareCapability></BasicCapability>";
    };
    const Case cases[] = {
        {"no document", std::string(), false, false},
        {"local output", software("<LocalOutputEnableChange>1</LocalOutputEnableChange>"), true, false},
        {"line coding", software("<LineCodingEnableChange>1</LineCodingEnableChange>"), false, true},
    };
    for (const Case& c : cases) {
        // The answer is set before the view is opened, so no step of this case can meet the
        // document of the one before.
        if (c.basic.empty()) {
            simctl::SetAbilityError("dvr", 1, 23);
        } else {
            simctl::SetAbilityAnswer("dvr", 1, c.basic);
        }
        CStreamConfig* view = OpenOn(m_live);
        ASSERT_NE(nullptr, view);
        // The flag must start false, or the expectations below could be met by a value left over
        // from opening.
        ASSERT_FALSE(view->Session().rebootNeeded) << c.name;
        view->OnLOPChangeReboot();
        EXPECT_EQ(c.localOutput, view->Session().rebootNeeded) << c.name;
        view->OnLCChangeReboot();
        // The flag is not taken back: in the local output case the first call raised it and the
        // second, which needs no reboot, leaves it true.
        EXPECT_EQ(c.localOutput || c.lineCoding, view->Session().rebootNeeded) << c.name;
        // Closing the view and emptying the registry makes the next case open a new view, whose
        // session starts with the flag unset.
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

}  // namespace stream_config_actions_test
