/*
 * Drives the system maintenance page of the device configuration window against a simulated device
 * and checks what the user is shown, which device calls go out and whether the window stays open.
 * A test opens the window, sets the replies to coming questions and dialogs, presses a button by
 * object name, then compares the recorded events with the simulator's call log. Replies must be
 * set before the press, because questions and dialogs are answered while the click is still
 * running. Upgrades and module sessions run on a simulated clock that the tests step by hand.
 * Tests of device kinds other than the recorder build the page on its own with a separate hub and
 * login.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "sim/ClockStepping.h"
#include "sim/AdvanceClock.h"
#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/CProgress.h"
#include "Public/ProgramFont.h"
#include "Public/ToolTip/CToolTip.h"
#include "Zul.h"
#include "ipc/CIPCUpgrade.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimRaidControl.h"
#include "simctl/SimTransferControl.h"
#include "system/CRemoteControlSet.h"
#include "system/CSystemMaintenance.h"

namespace ykmaintenancepage {
namespace {

using YKConfig::CPathComboBox;
using YKConfig::CSystemMaintenance;
using YKConfig::CTimerFactory;
using YKConfig::EHostedPage;

// The error code given to simctl::FailNextCall when a test wants a call refused. The tests compare
// only the start of the resulting text, so the value itself is not asserted.
constexpr uint32_t kRefused = 23;
// Menu positions passed to Visit, Click and ChangePageToSystem. The time page serves only as
// somewhere else to go, so that leaving the maintenance page and returning to it can be tested.
constexpr int kMaintenanceItem = 3;
constexpr int kTimeItem = 2;
constexpr const char* kPanel = "192.0.2.40";
constexpr const char* kPanelId = "alarm-panel";
// Start time for the tests that step the clock themselves. With a held clock, upgrade and session
// progress depends on the number of steps taken, not on how fast the machine runs.
const int64_t kMaintenanceHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC

// Finds a descendant by object name and type. A missing widget is reported but does not end the
// test, and null is returned, so a caller that has to survive that checks the result as Press
// does. Callers interested only in visibility or enabling ask for a base class such as QWidget.
template <typename W>
W* Child(QWidget* page, const char* name) {
    W* widget = page->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, widget) << name;
    return widget;
}

// Counts logged calls of one function whose detail contains the given text. The match is on a
// substring, so "command=20" would also count "command=2041"; pass the whole number. The count
// covers everything since the last ClearCallLog.
size_t CallsWith(const std::string& function, const std::string& detail) {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function && call.detail.find(detail) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

// Leaves the picker with exactly one entry, the given path, selected. Clearing comes first because
// addItem appends: with an older entry still present, index 0 would select that one instead.
void SetPath(CPathComboBox* picker, const QString& path) {
    picker->ClearAll();
    picker->addItem(path);
    picker->setCurrentIndex(0);
}

// True if at least one event contains the text, and false for an empty list. It suits checks where
// other events may come before or after; tests that care about the exact sequence compare whole
// vectors instead.
bool Contains(const std::vector<std::string>& events, const std::string& text) {
    return std::any_of(events.begin(), events.end(),
                       [&](const std::string& event) { return event.find(text) != std::string::npos; });
}

// Adds a temporary folder, page access and scripted file dialogs to the window fixture. The
// inherited m_answers and m_dialogAnswer supply replies, TakeEvents hands over what was shown, and
// messages holds what the host was told.
class MaintenancePageTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
    }
    // The session count is checked last, after the base class has finished its own teardown. A
    // completed module search may keep its session while its page lives, so an earlier check would
    // report sessions that are still legitimately open.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        ZUL_Clock_UseReal();
        DeviceConfigWindowFixture::TearDown();
        EXPECT_EQ(0, simctl::OpenLongSessions()) << "a module session was left open";
    }

    // Brings the maintenance page to the front and returns the instance hosted by the window. If
    // the visit did not create it, the window is asked directly. Null is reported here but still
    // returned, so each test asserts on the result before using it.
    CSystemMaintenance* Page() {
        Visit(kMaintenanceItem, 0);
        if (m_window->HostedPage<CSystemMaintenance>(EHostedPage::SystemMaintenance) == nullptr) {
            m_window->ChangePageToSystem(kMaintenanceItem);
            QCoreApplication::processEvents();
        }
        auto* page = m_window->HostedPage<CSystemMaintenance>(EHostedPage::SystemMaintenance);
        EXPECT_NE(nullptr, page);
        return page;
    }
    // Clicks a button by name and then delivers queued events. The assertion leaves only this
    // helper, not the calling test. QPushButton::click does nothing on a disabled button, so a
    // press that has no effect can also mean that the button was locked.
    static void Press(QWidget* page, const char* name) {
        QPushButton* button = Child<QPushButton>(page, name);
        ASSERT_NE(nullptr, button);
        button->click();
        QCoreApplication::processEvents();
    }
    // The file dialogs answer with this path (empty: cancelled).
    void AnswerFilesWith(const QString& path) {
        // The path is captured by value because this handler outlives the call that installs it. A
        // dialog without a file chooser is recorded under its class name and rejected, so an
        // unexpected dialog shows up in the event comparison instead of blocking the test.
        m_dialogAnswer = [this, path](QDialog& dialog) {
            auto* chooser = dialog.findChild<QFileDialog*>();
            if (chooser == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            m_events.push_back("file " + dialog.windowTitle().toStdString());
            if (path.isEmpty()) {
                return 0;
            }
            chooser->selectFile(path);
            return static_cast<int>(QDialog::Accepted);
        };
    }
    // Only builds a path inside the temporary folder; nothing is created. Tests use that to tell
    // whether an export really wrote the file.
    QString File(const char* name) const { return QDir(m_folder.path()).filePath(QString::fromLatin1(name)); }
    // Replaces any earlier content. The QFile closes when it goes out of scope, so the bytes are
    // flushed before the page opens the same path.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // One poll period of the held clock.
    static void Tick(int ms = 1000) {
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(static_cast<uint64_t>(ms));
        QCoreApplication::processEvents();
    }

    // Deleted with its contents when the fixture is destroyed, so tests need not remove the files
    // they write.
    QTemporaryDir m_folder;
};

// ---- rows ----

TEST_F(MaintenancePageTest, TheDemoRecorderOffersEveryRowButTheModuleSearch) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("System Maintenance", Header());
    EXPECT_TRUE(TakeEvents().empty());
    for (const char* shown : {"m_pRebootBtn", "m_pDefaultBtn", "m_pImportCfgBtn", "m_pExportCfgBtn",
                              "m_pImportExportIPCConfigBtn", "m_pcomboBox_UpGradefile", "m_pcomboBox_Updatefile",
                              "m_ppushButton_Update", "m_pprogressBar_Update", "m_pBtnSet", "m_pIPCUpgradeBtn"}) {
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        // isVisible would also be false when merely a parent is not shown.
        EXPECT_FALSE(Child<QWidget>(page, shown)->isHidden()) << shown;
    }
    for (const char* hidden : {"m_pBtnSearch", "m_pBtnRegister", "m_pcomboBoxAutoUpgrade", "m_pPButtonAutoUpgrade"}) {
        EXPECT_TRUE(Child<QWidget>(page, hidden)->isHidden()) << hidden;
    }
    auto* modes = Child<QComboBox>(page, "m_pcomboBox_UpGradefile");
    ASSERT_EQ(2, modes->count());
    EXPECT_TRUE(modes->isEnabled());
    EXPECT_EQ(QStringLiteral("Upgrade Directory"), modes->itemText(1));

    // The folder mode swaps the path and its button, emptied; the next show
    // starts in the file mode again with both paths empty.
    SetPath(Child<CPathComboBox>(page, "m_pcomboBoxAutoUpgrade"), QStringLiteral("/tmp/old"));
    // The old path was put into the folder list while that list was still hidden. Finding it empty
    // after the switch shows that changing the mode clears it, not that it had never been filled.
    modes->setCurrentIndex(1);
    EXPECT_TRUE(Child<QWidget>(page, "m_pcomboBox_Updatefile")->isHidden());
    EXPECT_FALSE(Child<QWidget>(page, "m_pPButtonAutoUpgrade")->isHidden());
    EXPECT_EQ(0, Child<QComboBox>(page, "m_pcomboBoxAutoUpgrade")->count());
    SetPath(Child<CPathComboBox>(page, "m_pcomboBox_Updatefile"), QStringLiteral("/tmp/fw.dav"));
    // Leaving for the time page and returning triggers a new show. The page pointer has to stay
    // the same, so the reset seen below is done by the show and not by building a fresh page.
    ASSERT_TRUE(Click(kTimeItem, 0));
    ASSERT_EQ(page, Page());
    EXPECT_EQ(0, modes->currentIndex());
    EXPECT_EQ(0, Child<QComboBox>(page, "m_pcomboBox_Updatefile")->count());
}

// A panel's hub given to the page alone, its documents parsed.
class PanelHub {
public:
    // Runs the ability loading to its end before the hub is handed out: set the login, start, step
    // the clock until loading reports its end, then finish. Failures use EXPECT because a
    // constructor cannot use ASSERT. The login remains the caller's, who logs out after this
    // object is gone.
    explicit PanelHub(int login) : m_hub(1) {
        EXPECT_EQ(1, m_hub.SetUserID(login));
        EXPECT_EQ(1, m_hub.InitAbility());
        EXPECT_TRUE(kelotest::AdvanceClockUntil([this] { return m_hub.InitAbilityIsEnd() != 0; }));
        m_hub.EndInitAbility();
    }
    YKConfig::CDevConfigUnify* operator->() { return &m_hub; }
    YKConfig::CDevConfigUnify* get() { return &m_hub; }

private:
    YKConfig::CDevConfigUnify m_hub;
};

TEST_F(MaintenancePageTest, AnAlarmPanelOffersItsModuleSearchAndRegistration) {
    const int login = LoginTo(kPanel);
    ASSERT_GE(login, 0);
    {
        // The inner scope sets the order of destruction. The page holds a pointer to the hub and
        // is declared after it, so it goes first; both are gone before the login they use is
        // closed.
        PanelHub hub(login);
        CSystemMaintenance page(nullptr);
        page.SetDevConfigUnify(hub.get());
        page.ShowWnd();
        EXPECT_FALSE(Child<QWidget>(&page, "m_pBtnSearch")->isHidden());
        EXPECT_FALSE(Child<QWidget>(&page, "m_pBtnRegister")->isHidden());
        // Its network application document has no folder upgrade.
        auto* modes = Child<QComboBox>(&page, "m_pcomboBox_UpGradefile");
        EXPECT_EQ(1, modes->count());
        EXPECT_FALSE(modes->isEnabled());
        EXPECT_TRUE(Child<QWidget>(&page, "m_pImportExportIPCConfigBtn")->isHidden());
    }
    NET_DVR_Logout_V30(login);
}

// ---- questions and refusals ----

TEST_F(MaintenancePageTest, EachQuestionAnsweredNoCallsNothing) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    // One "no" for the reboot question and one for the reset question. The import and export below
    // are cancelled through the file dialog instead, by answering with an empty path.
    m_answers = {0, 0};
    Press(page, "m_pRebootBtn");
    Press(page, "m_pDefaultBtn");
    AnswerFilesWith(QString());
    Press(page, "m_pImportCfgBtn");
    Press(page, "m_pExportCfgBtn");
    const std::vector<std::string> events = TakeEvents();
    // Two questions plus the two file choosers, which are recorded even when cancelled. A fifth
    // event would mean that something went on after a refusal.
    ASSERT_EQ(4u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ("? Are you sure you want to reboot device?", events[0]);
    EXPECT_EQ("? Are you sure you want to resume factory settings?", events[1]);
    for (const char* call : {"NET_DVR_RebootDVR", "NET_DVR_RemoteControl", "NET_DVR_RestoreConfig",
                             "NET_DVR_SetConfigFile", "NET_DVR_GetConfigFile", "NET_DVR_UploadFile"}) {
        EXPECT_EQ(0u, simctl::CountCalls(call)) << call;
    }
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(MaintenancePageTest, RefusedOperationsShowTheirTextAndKeepTheWindow) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    // A file the device exported, so that only the refusal stops its import.
    const QString exported = File("exported.bin");
    // This answer stays in force for the whole test, so the import case further down picks the
    // very file exported here.
    AnswerFilesWith(exported);
    Press(page, "m_pExportCfgBtn");
    ASSERT_EQ(std::vector<std::string>(
                  {"file Export Remote Config File", "Information: Export Remote config file successful!"}),
              TakeEvents());
    struct Case {
        const char* button;
        const char* function;
        const char* shown;
    } cases[] = {
        {"m_pRebootBtn", "NET_DVR_RebootDVR", "Error: "},
        {"m_pDefaultBtn", "NET_DVR_RestoreConfig", "Error: "},
        {"m_pImportCfgBtn", "NET_DVR_SetConfigFile", "Information: Import Remote config file failed!"},
    };
    for (const Case& c : cases) {
        // The simulated refusal is set up before the press and applies to the next call of that
        // function only, so every round arms it again.
        simctl::FailNextCall(c.function, kRefused);
        simctl::ClearCallLog();
        m_answers = {1};
        Press(page, c.button);
        const std::vector<std::string> events = TakeEvents();
        EXPECT_EQ(1u, simctl::CountCalls(c.function)) << c.button;
        ASSERT_FALSE(events.empty()) << c.button;
        // Only the start of the last event is compared. Any question or file chooser comes before
        // it, and the device's own reason may follow the prefix.
        EXPECT_EQ(0u, events.back().find(c.shown)) << c.button << ": " << events.back();
        EXPECT_TRUE(m_window->isVisible()) << c.button;
    }
    // After three refused operations the host must have been told nothing, in contrast to a
    // successful reboot, which sends it a message.
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(MaintenancePageTest, ARebootClosesTheWindowAndTellsTheHost) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    m_answers = {1};
    Press(page, "m_pRebootBtn");
    EXPECT_EQ(
        std::vector<std::string>({"? Are you sure you want to reboot device?", "Information: Reboot successful."}),
        TakeEvents());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    // Counts exactly one message with this login and window handle, while tolerating others. A
    // second one would tell the host twice about a single reboot.
    EXPECT_EQ(1, std::count(messages.begin(), messages.end(), ykremwindow::SMessage{m_login, m_handle, 1}))
        << ::testing::PrintToString(messages);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(MaintenancePageTest, AFactoryResetAsksAgainBeforeItsReboot) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    // Declined: the device is reset and the window stays.
    m_answers = {1, 0};
    Press(page, "m_pDefaultBtn");
    const std::string second =
        "? Resume factory default successful, reboot to make all changes take effect, reboot now?";
    EXPECT_EQ(std::vector<std::string>({"? Are you sure you want to resume factory settings?", second}), TakeEvents());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RestoreConfig"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isVisible());

    m_answers = {1, 1};
    Press(page, "m_pDefaultBtn");
    EXPECT_EQ(std::vector<std::string>(
                  {"? Are you sure you want to resume factory settings?", second, "Information: Reboot successful."}),
              TakeEvents());
    // The call log has not been cleared since the declined round, where this count was 0. The
    // single call therefore belongs to the second round.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(MaintenancePageTest, DeviceType203RebootsByRemoteControl) {
    // The copy differs from the demo recorder in its identity and device type, so the changed
    // reboot call can be put down to the type. It has to be added before the window opens on its
    // address.
    AddDemoRecorderCopy(QJsonObject{{"id", "recorder203"},
                                    {"address", "192.0.2.97"},
                                    {"serial", "KS-NR8-20240203"},
                                    {"mac", "02:4b:53:00:02:03"},
                                    {"deviceType", 203}});
    ASSERT_NE(nullptr, Open("192.0.2.97"));
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    m_answers = {1};
    Press(page, "m_pRebootBtn");
    // Both counts are needed: the first shows that the reboot went out as a remote control
    // command, the second that the ordinary reboot call was not sent as well.
    EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6213"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(MaintenancePageTest, AMatrixMainPanelIsToldAndNotClosedByThePage) {
    AddDemoRecorderCopy(QJsonObject{{"id", "matrix-panel"},
                                    {"address", "192.0.2.98"},
                                    {"serial", "KS-MX-20240100"},
                                    {"mac", "02:4b:53:00:01:00"},
                                    {"deviceType", 100}});
    const int login = LoginTo("192.0.2.98");
    ASSERT_GE(login, 0);
    {
        YKConfig::CDevConfigUnify hub(1);
        ASSERT_EQ(1, hub.SetUserID(login));
        CSystemMaintenance page(nullptr);
        page.SetDevConfigUnify(&hub);
        page.ShowWnd();
        // The spy must be connected before the press, because the signal is emitted while the
        // reboot is being handled and would otherwise be missed.
        QSignalSpy told(&page, &CSystemMaintenance::SignalRebootMatrix);
        m_answers = {1};
        Press(&page, "m_pRebootBtn");
        EXPECT_EQ(1, told.count());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
        // For this device type the signal takes the place of the host message. The reboot itself
        // is still sent, but what happens to the window is left to whoever receives the signal.
        EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    }
    NET_DVR_Logout_V30(login);
}

// ---- the configuration file ----

TEST_F(MaintenancePageTest, ImportGoesPlainOrOverTheLongLinkAsTheDeviceSays) {
    // Two settings change together here: the transfer goes over the long link, and an import is
    // declared to reboot the device. The long link round therefore expects both the other call and
    // the closing window.
    const std::string longLink =
        "<BasicCapability version=\"2.0\"><SoftwareCapability>"
        "<LongLinkConfigurationFile>true</LongLinkConfigurationFile>"
        "<NeedReboot><ImportConfigurationFileReboot>1</ImportConfigurationFileReboot></NeedReboot>"
        "</SoftwareCapability></BasicCapability>";
    // The plain round has to come first, because the ability answer set for the second round is
    // not taken back within the loop.
    for (const bool overLongLink : {false, true}) {
        SCOPED_TRACE(overLongLink ? "long link" : "plain");
        if (overLongLink) {
            // Set before the window opens, so that the new window reads the changed abilities.
            simctl::SetAbilityAnswer(kDemoRecorderId, 1, longLink);
        }
        ASSERT_NE(nullptr, Open());
        CSystemMaintenance* page = Page();
        ASSERT_NE(nullptr, page);
        const QString file = File("device.bin");
        AnswerFilesWith(file);
        // The press does not return until the transfer is over, so the clock has to move while the
        // call is running. Stepping it afterwards would be too late.
        kelotest::AdvanceClockDuringCall([&] { Press(page, "m_pExportCfgBtn"); });
        ASSERT_TRUE(QFile::exists(file));
        // Forgets the export's calls and events, so that the counts below belong to the import
        // alone. In the plain round that is one SetConfigFile and no UploadFile; over the long
        // link it is the reverse.
        simctl::ClearCallLog();
        TakeEvents();
        kelotest::AdvanceClockDuringCall([&] { Press(page, "m_pImportCfgBtn"); });
        const std::vector<std::string> events = TakeEvents();
        EXPECT_EQ(overLongLink ? 0u : 1u, simctl::CountCalls("NET_DVR_SetConfigFile"));
        EXPECT_EQ(overLongLink ? 1u : 0u, simctl::CountCalls("NET_DVR_UploadFile"));
        if (overLongLink) {
            EXPECT_TRUE(
                Contains(events, "Information: Import Remote config file successful!The device is rebooting now!"))
                << ::testing::PrintToString(events);
            EXPECT_FALSE(m_window->isVisible());
        } else {
            EXPECT_TRUE(Contains(events, "Information: Import Remote config file successful!Take effect after reboot"))
                << ::testing::PrintToString(events);
            EXPECT_TRUE(m_window->isVisible());
        }
    }
}

// A device that refuses the file after taking all of it (failed at 100 %)
// is no success either way: the export leaves no file at the chosen name,
// the import offers no reboot.
TEST_F(MaintenancePageTest, AFileTheDeviceRefusedAtTheEndIsNoSuccess) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             "<BasicCapability version=\"2.0\"><SoftwareCapability>"
                             "<LongLinkConfigurationFile>true</LongLinkConfigurationFile>"
                             "<NeedReboot><ImportConfigurationFileReboot>1</ImportConfigurationFileReboot></NeedReboot>"
                             "</SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    const QString file = File("device.bin");
    AnswerFilesWith(file);
    // The flag selects the direction: false scripts the export here, true the import below. Both
    // scripts reach 100 percent before the refusal, so a page that judged by percentage alone
    // would report success.
    ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, false, {{2, 100}, {3, 100}}));
    TakeEvents();
    kelotest::AdvanceClockDuringCall([&] { Press(page, "m_pExportCfgBtn"); });
    std::vector<std::string> events = TakeEvents();
    EXPECT_FALSE(Contains(events, "successful")) << ::testing::PrintToString(events);
    EXPECT_TRUE(Contains(events, "Error")) << ::testing::PrintToString(events);
    EXPECT_FALSE(QFile::exists(file)) << "the refused export's file was left";
    EXPECT_EQ(0, simctl::OpenTransfers());

    // The refused export left nothing behind, so the import needs a file of its own. It belongs to
    // the user and must survive the failure, unlike the half-finished export file.
    WriteFile(file, "KELOSIM-CONFIG 2201\n");
    ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, true, {{2, 100}, {3, 100}}));
    kelotest::AdvanceClockDuringCall([&] { Press(page, "m_pImportCfgBtn"); });
    events = TakeEvents();
    // The whole list is compared, so a reboot question between the chooser and the failure text
    // would also be caught.
    EXPECT_EQ(
        std::vector<std::string>({"file Import Remote Config File", "Information: Import Remote config file failed!"}),
        events);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(QFile::exists(file)) << "the operator's file is kept";
    EXPECT_EQ(0, simctl::OpenTransfers());
}

TEST_F(MaintenancePageTest, ExportOverAnExistingBinFileAsksFirst) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    const QString kept = File("site.bin");
    WriteFile(kept, "keep me");
    // The chosen name has no extension, so the page adds ".bin" and arrives at a file the chooser
    // never saw. "site" becomes "site.bin", which exists, and the page has to ask about it itself.
    AnswerFilesWith(File("site"));
    simctl::ClearCallLog();
    m_answers = {0};
    Press(page, "m_pExportCfgBtn");
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[1].find("? ")) << events[1];
    EXPECT_NE(std::string::npos, events[1].find("site.bin already exists")) << events[1];
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetConfigFile"));
    // Reads the file back to show that "no" leaves the old content intact, not just that no call
    // was made.
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("keep me"), file.readAll());
    file.close();

    m_answers = {1};
    Press(page, "m_pExportCfgBtn");
    events = TakeEvents();
    EXPECT_EQ("Information: Export Remote config file successful!", events.back());
    EXPECT_EQ(1u, CallsWith("NET_DVR_GetConfigFile", "site.bin"));
    // A chosen name that already ends in ".bin" was the chooser's to confirm.
    m_answers.clear();
    // No replies are left and the comparison below is exact, so a question from the page would
    // fail the test.
    AnswerFilesWith(kept);
    Press(page, "m_pExportCfgBtn");
    EXPECT_EQ(std::vector<std::string>(
                  {"file Export Remote Config File", "Information: Export Remote config file successful!"}),
              TakeEvents());
}

TEST_F(MaintenancePageTest, AnOverlongPathIsRefusedAndNothingIsSent) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    // Five characters of "/tmp/" plus 300 make 305, or 309 with ".bin". The firmware path further
    // down is longer, at 605. All of them have to be refused by the page before a device call is
    // made.
    const QString deep = QStringLiteral("/tmp/") + QString(300, QLatin1Char('d'));
    simctl::ClearCallLog();
    AnswerFilesWith(deep + QStringLiteral(".bin"));
    Press(page, "m_pImportCfgBtn");
    Press(page, "m_pExportCfgBtn");
    SetPath(Child<CPathComboBox>(page, "m_pcomboBox_Updatefile"),
            QStringLiteral("/tmp/") + QString(600, QLatin1Char('f')));
    Press(page, "m_ppushButton_Update");
    // The mode is switched before the folder path is set, because switching empties the path
    // fields.
    Child<QComboBox>(page, "m_pcomboBox_UpGradefile")->setCurrentIndex(1);
    SetPath(Child<CPathComboBox>(page, "m_pcomboBoxAutoUpgrade"), deep);
    Press(page, "m_pPButtonAutoUpgrade");
    const std::vector<std::string> events = TakeEvents();
    const auto refusals = std::count_if(events.begin(), events.end(), [](const std::string& event) {
        return event.find("Information: The path is too long") == 0;
    });
    // One refusal each for import, export, file upgrade and folder upgrade. They are counted
    // rather than compared as a list because the two file choosers add events of their own.
    EXPECT_EQ(4, refusals) << ::testing::PrintToString(events);
    for (const char* call : {"NET_DVR_SetConfigFile", "NET_DVR_GetConfigFile", "NET_DVR_Upgrade"}) {
        EXPECT_EQ(0u, simctl::CountCalls(call)) << call;
    }
}

// ---- the upgrade ----

TEST_F(MaintenancePageTest, AnUpgradeLocksTheWindowUntilItsOutcome) {
    // Each final upgrade state has its own text. None of these three is a success, so no reboot is
    // offered and the window is simply unlocked.
    struct Case {
        int state;
        const char* shown;
    } cases[] = {
        {3, "Information: Upgrade failed!"},
        {4, "Information: Receive data from the device failure or other unknown errors."},
        {5, "Information: Document language upgrade version does not match."},
    };
    simctl::SetTime(kMaintenanceHeldAt);
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    const QString firmware = File("digicap.dav");
    WriteFile(firmware, "firmware");
    auto* upgrade = Child<QPushButton>(page, "m_ppushButton_Update");
    auto* bar = Child<QProgressBar>(page, "m_pprogressBar_Update");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The outcome is due after 4000 ms. The two ticks after the press reach 2000 ms, where the
        // upgrade must still be running and silent; up to six more allow 8000 ms in all, so a
        // stuck upgrade ends the loop instead of hanging the test.
        ASSERT_TRUE(simctl::SetUpgradeOutcome(kDemoRecorderId, c.state, 4000));
        SetPath(Child<CPathComboBox>(page, "m_pcomboBox_Updatefile"), firmware);
        simctl::ClearCallLog();
        Press(page, "m_ppushButton_Update");
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_Upgrade"));
        EXPECT_TRUE(page->UpgradeRunning());
        EXPECT_FALSE(m_window->isEnabled());
        EXPECT_FALSE(upgrade->isEnabled());
        Tick();
        Tick();
        EXPECT_FALSE(m_window->isEnabled());
        EXPECT_TRUE(TakeEvents().empty());
        for (int tick = 0; tick < 6 && page->UpgradeRunning(); ++tick) {
            Tick();
        }
        EXPECT_FALSE(page->UpgradeRunning());
        EXPECT_EQ(std::vector<std::string>({c.shown}), TakeEvents());
        EXPECT_TRUE(m_window->isEnabled());
        EXPECT_TRUE(upgrade->isEnabled());
        EXPECT_EQ(0, bar->value());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
        // One more period after the end shows that polling has stopped: a timer still running
        // could close the handle a second time.
        Tick();
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
    }
}

TEST_F(MaintenancePageTest, ASuccessfulUpgradeRebootsWhenConfirmedEvenAfterTheWindowWentElsewhere) {
    simctl::SetTime(kMaintenanceHeldAt);
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    const QString firmware = File("digicap.dav");
    WriteFile(firmware, "firmware");
    ASSERT_TRUE(simctl::SetUpgradeOutcome(kDemoRecorderId, 1, 5000));
    SetPath(Child<CPathComboBox>(page, "m_pcomboBox_Updatefile"), firmware);
    Press(page, "m_ppushButton_Update");
    Tick();
    Tick();
    auto* bar = Child<QProgressBar>(page, "m_pprogressBar_Update");
    // Taken after two of the five seconds. No tick may come between here and the comparison below,
    // or the bar could move on and the values would differ for a harmless reason.
    const int midway = bar->value();
    EXPECT_GT(midway, 0);
    // Another page unlocks the window; coming back locks it again and leaves
    // the upgrade's button and progress as they were.
    m_window->ChangePageToSystem(kTimeItem);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_window->isEnabled());
    EXPECT_TRUE(page->UpgradeRunning());
    m_window->ChangePageToSystem(kMaintenanceItem);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_window->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(page, "m_ppushButton_Update")->isEnabled());
    EXPECT_EQ(midway, bar->value());
    // A normal show empties the paths and returns to the file mode. While an upgrade is running
    // that reset has to be skipped, so the firmware path is still there and no second upgrade has
    // been started.
    EXPECT_EQ(firmware, Child<QComboBox>(page, "m_pcomboBox_Updatefile")->currentText());
    EXPECT_TRUE(Child<QWidget>(page, "m_pcomboBoxAutoUpgrade")->isHidden());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_Upgrade"));

    // The reboot question comes up only when the outcome is polled, so the reply has to be in
    // place before the remaining ticks.
    m_answers = {1};
    for (int tick = 0; tick < 8 && page->UpgradeRunning(); ++tick) {
        Tick();
    }
    EXPECT_EQ(
        std::vector<std::string>({"? Upgrade is successful. This will take effect after rebooting device, reboot now?",
                                  "Information: Reboot successful."}),
        TakeEvents());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_EQ(1, std::count(messages.begin(), messages.end(), ykremwindow::SMessage{m_login, m_handle, 1}));
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(MaintenancePageTest, AFolderUpgradeNeedsExactlyOneFirmwareFile) {
    simctl::SetTime(kMaintenanceHeldAt);
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    Child<QComboBox>(page, "m_pcomboBox_UpGradefile")->setCurrentIndex(1);
    const QDir root(m_folder.path());
    // Runs one attempt and returns its events. The log is cleared on each call, so the upgrade
    // counts after it refer to that folder alone.
    auto upgradeFrom = [&](const QString& folder) {
        SetPath(Child<CPathComboBox>(page, "m_pcomboBoxAutoUpgrade"), folder);
        simctl::ClearCallLog();
        Press(page, "m_pPButtonAutoUpgrade");
        return TakeEvents();
    };
    ASSERT_TRUE(root.mkpath(QStringLiteral("none")));
    WriteFile(root.filePath(QStringLiteral("none/readme.txt")), "text");
    EXPECT_EQ(std::vector<std::string>({"Information: No upgrade file found in the folder."}),
              upgradeFrom(root.filePath(QStringLiteral("none"))));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Upgrade"));
    ASSERT_TRUE(root.mkpath(QStringLiteral("two")));
    // Both extensions count as firmware, which makes the choice ambiguous. The page then refuses
    // with the same text as for a folder that has none, rather than taking one of the two.
    WriteFile(root.filePath(QStringLiteral("two/a.dav")), "a");
    WriteFile(root.filePath(QStringLiteral("two/b.mav")), "b");
    EXPECT_EQ(std::vector<std::string>({"Information: No upgrade file found in the folder."}),
              upgradeFrom(root.filePath(QStringLiteral("two"))));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Upgrade"));
    EXPECT_TRUE(m_window->isEnabled());

    ASSERT_TRUE(simctl::SetUpgradeOutcome(kDemoRecorderId, 3, 1000));
    ASSERT_TRUE(root.mkpath(QStringLiteral("one")));
    // The extension is in capitals on purpose: the search for firmware has to ignore case.
    WriteFile(root.filePath(QStringLiteral("one/Digicap.DAV")), "firmware");
    // No events means that the upgrade was accepted and is under way. Its scripted failure appears
    // only after the ticks below.
    EXPECT_TRUE(upgradeFrom(root.filePath(QStringLiteral("one"))).empty());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_Upgrade"));
    EXPECT_FALSE(Child<QPushButton>(page, "m_pPButtonAutoUpgrade")->isEnabled());
    for (int tick = 0; tick < 4 && page->UpgradeRunning(); ++tick) {
        Tick();
    }
    EXPECT_EQ(std::vector<std::string>({"Information: Upgrade failed!"}), TakeEvents());
    EXPECT_TRUE(Child<QPushButton>(page, "m_pPButtonAutoUpgrade")->isEnabled());
}

TEST_F(MaintenancePageTest, AnEmptyUpgradePathIsRefusedAtItsField) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Press(page, "m_ppushButton_Update");
    // This refusal is a tooltip and not a message box, so it does not appear among the recorded
    // events and is read from the tooltip itself.
    EXPECT_EQ(QStringLiteral("Update file path cannot be empty."), YKConfig::CToolTip::text());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Upgrade"));
    EXPECT_TRUE(m_window->isEnabled());
}

// ---- the IP camera upgrade ----

TEST_F(MaintenancePageTest, TheIpCameraUpgradeGetsTheGroupsWithinItsBound) {
    // The device claims far more groups than any recorder has, from the
    // start: the window's pages read its IP parameters as it opens.
    std::vector<uint8_t> group0;
    // The simulated block is read, changed in one place and written back, so its other fields keep
    // valid values. The group count sits at byte offset 4 as a 32-bit integer.
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, 1062, 0, &group0));
    const int32_t claimed = 1000;
    std::memcpy(group0.data() + 4, &claimed, 4);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, 1062, 0, group0));
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    size_t groups = 0;
    // Starts at a value that no successful login has, so the final comparison fails if the dialog
    // never opened.
    int user = -2;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (auto* upgrade = dynamic_cast<YKConfig::CIPCUpgrade*>(&dialog)) {
            groups = upgrade->Groups().size();
            user = upgrade->UserID();
        }
        return 0;
    };
    Press(page, "m_pIPCUpgradeBtn");
    // The claimed 1000 groups are cut to 8. Without that bound the page would go by a count
    // supplied by the device.
    EXPECT_EQ(8u, groups);
    EXPECT_EQ(m_login, user);
}

// ---- the wireless remote control ----

TEST_F(MaintenancePageTest, TheRemoteControlDialogSendsEachCommandsBlock) {
    ASSERT_NE(nullptr, Open());
    CSystemMaintenance* page = Page();
    ASSERT_NE(nullptr, page);
    m_dialogAnswer = [this](QDialog& dialog) {
        auto* set = dynamic_cast<YKConfig::CRemoteControlSet*>(&dialog);
        // EXPECT is used because this handler returns a value, and ASSERT works only in functions
        // that return nothing. Hence the separate null check before the dialog is used.
        EXPECT_NE(nullptr, set);
        if (set == nullptr) {
            return 0;
        }
        auto* type = Child<QComboBox>(set, "m_pcomboBoxArmType");
        auto* delay = Child<QComboBox>(set, "m_pcomboBoxDelayTime");
        auto* edit = Child<QLineEdit>(set, "m_plineEditDelayTime");
        auto* study = Child<QComboBox>(set, "m_pcomboBoxStudyType");
        auto* detector = Child<QComboBox>(set, "m_pcomboBoxStudy");
        // As it opens: arm after 0 s, remote control study.
        EXPECT_EQ(0, type->currentIndex());
        EXPECT_EQ(QStringLiteral("0s"), delay->currentText());
        EXPECT_TRUE(edit->isHidden());
        EXPECT_TRUE(Child<QWidget>(set, "m_plabelSecond")->isHidden());
        EXPECT_EQ(0, study->currentIndex());
        EXPECT_TRUE(detector->isHidden());

        // A typed delay left empty sends nothing.
        delay->setCurrentIndex(delay->findText(QStringLiteral("self-define")));
        EXPECT_FALSE(edit->isHidden());
        Press(set, "m_pBtnArmSet");
        EXPECT_EQ(QStringLiteral("Delay time is empty."), YKConfig::CToolTip::text());
        EXPECT_FALSE(simctl::LastRemoteControl(kDemoRecorderId, 3205, nullptr));
        edit->setText(QStringLiteral("45"));
        Press(set, "m_pBtnArmSet");
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::LastRemoteControl(kDemoRecorderId, 3205, &block));
        EXPECT_EQ(40u, block.size());
        // The size is checked first, so a block of the wrong length fails the comparison instead
        // of being read out of range. The typed 45 is expected in byte 8.
        EXPECT_EQ(45, block.size() == 40 ? block[8] : -1);

        // A disarm takes no delay.
        type->setCurrentIndex(1);
        EXPECT_FALSE(delay->isEnabled());
        EXPECT_FALSE(edit->isEnabled());
        Press(set, "m_pBtnArmSet");
        EXPECT_TRUE(simctl::LastRemoteControl(kDemoRecorderId, 3206, &block));
        // The complete block is compared: byte 0 holds its length of 40, byte 4 is 1 and the rest
        // is zero. Byte 8 being zero shows that the 45 typed for arming does not leak into the
        // disarm command.
        std::vector<uint8_t> disarm(40, 0);
        disarm[0] = 40;
        disarm[4] = 1;
        EXPECT_EQ(disarm, block);

        // The door detector's number goes with its study.
        study->setCurrentIndex(1);
        EXPECT_FALSE(detector->isHidden());
        detector->setCurrentIndex(detector->findText(QStringLiteral("5")));
        Press(set, "m_pBtnStudySet");
        EXPECT_TRUE(simctl::LastRemoteControl(kDemoRecorderId, 3208, &block));
        EXPECT_EQ(5, block.size() == 24 ? block[8] : -1);

        // A refused command names itself before the device's reason.
        TakeEvents();
        // One simulated failure covers one call, so it is set again before the second button. The
        // dialog still has disarm and detector study selected, which is why those two names are
        // expected.
        simctl::FailNextCall("NET_DVR_RemoteControl", 17);
        Press(set, "m_pBtnArmSet");
        simctl::FailNextCall("NET_DVR_RemoteControl", 17);
        Press(set, "m_pBtnStudySet");
        const std::vector<std::string> refused = TakeEvents();
        EXPECT_EQ(2u, refused.size());
        const char* const heads[] = {"Error: Disarm failed.", "Error: Detector study failed."};
        for (std::size_t i = 0; i < refused.size() && i < 2; ++i) {
            EXPECT_EQ(0u, refused[i].find(heads[i])) << refused[i];
            EXPECT_GT(refused[i].size(), std::string(heads[i]).size()) << "and the reason";
        }
        // Marks that the handler ran to its end. An early return or a dialog that never opened
        // leaves the list without this entry, and the comparison after the press fails.
        m_events.push_back("remote control dialog");
        return 0;
    };
    Press(page, "m_pBtnSet");
    EXPECT_EQ(std::vector<std::string>({"remote control dialog"}), TakeEvents());

    // Without a hub neither button sends anything.
    simctl::ClearCallLog();
    YKConfig::CRemoteControlSet alone(nullptr);
    Press(&alone, "m_pBtnArmSet");
    Press(&alone, "m_pBtnStudySet");
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RemoteControl"));
}

// ---- the external module sessions ----

class PanelSessionTest : public MaintenancePageTest {
protected:
    // Holds the clock before logging in, then builds login, hub and page in the order in which
    // they depend on each other. An assertion that fails on the way leaves the later members
    // empty, which TearDown allows for.
    void SetUp() override {
        MaintenancePageTest::SetUp();
        simctl::SetTime(kMaintenanceHeldAt);
        m_panelLogin = LoginTo(kPanel);
        ASSERT_GE(m_panelLogin, 0);
        m_hub = std::make_unique<PanelHub>(m_panelLogin);
        m_page = std::make_unique<CSystemMaintenance>(nullptr);
        m_page->SetDevConfigUnify(m_hub->get());
        m_page->ShowWnd();
    }
    // Takes things down in reverse: the page with its pointer to the hub, the hub, then the login.
    // The base class comes last because it checks that no module session is left open, including a
    // finished search that the page was still holding.
    void TearDown() override {
        m_page.reset();
        m_hub.reset();
        if (m_panelLogin >= 0) {
            NET_DVR_Logout_V30(m_panelLogin);
        }
        MaintenancePageTest::TearDown();
    }
    // The progress dialog, stepped on the clock until it closes or `steps`
    // half seconds passed; `during` runs after each step with the dialog.
    void RunProgress(int steps, std::function<bool(YKConfig::CProgress&)> during = nullptr) {
        m_dialogAnswer = [this, steps, during](QDialog& dialog) {
            auto* progress = dynamic_cast<YKConfig::CProgress*>(&dialog);
            EXPECT_NE(nullptr, progress);
            if (progress == nullptr) {
                return 0;
            }
            m_events.push_back("progress");
            // The value -1 marks the dialog as still open. Closing it sets 0 for rejected or 1 for
            // accepted, so any other value ends the loop.
            dialog.setResult(-1);
            for (int step = 0; step < steps && dialog.result() == -1; ++step) {
                kelotest::StepClock(500);
                QCoreApplication::processEvents();
                // Recorded after every step, including the one on which the dialog closes, so the
                // last entry is the percentage at the end.
                m_percents.push_back(progress->Percent());
                if (during && !during(*progress)) {
                    break;
                }
            }
            return dialog.result();
        };
    }
    // Lets two more seconds pass in four steps after a dialog has closed. A late timer or session
    // event would then show up as an extra stop call or event.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            kelotest::StepClock(500);
            QCoreApplication::processEvents();
        }
    }

    int m_panelLogin = -1;
    std::unique_ptr<PanelHub> m_hub;
    std::unique_ptr<CSystemMaintenance> m_page;
    std::vector<int> m_percents;
};

TEST_F(PanelSessionTest, ASearchEndsItsDialogAt100AndStaysOpenUntilTheNextOne) {
    RunProgress(20);
    simctl::ClearCallLog();
    Press(m_page.get(), "m_pBtnSearch");
    EXPECT_EQ(std::vector<std::string>({"progress"}), TakeEvents());
    EXPECT_EQ(1u, CallsWith("NET_DVR_StartRemoteConfig", "command=2041"));
    ASSERT_FALSE(m_percents.empty());
    EXPECT_EQ(100, m_percents.back());
    EXPECT_EQ(1, simctl::OpenLongSessions()) << "a finished search stays open";
    // The next search stops it first.
    m_percents.clear();
    Press(m_page.get(), "m_pBtnSearch");
    // The log was cleared before the first search, so this one stop is the second search closing
    // the first one's session. Finishing alone did not stop it.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
    EXPECT_EQ(1, simctl::OpenLongSessions());
    TakeEvents();
    // Cancelling stops it.
    RunProgress(20, [](YKConfig::CProgress& progress) {
        if (progress.Percent() >= 25) {
            progress.reject();
            return false;
        }
        return true;
    });
    Press(m_page.get(), "m_pBtnSearch");
    // The third search replaced the second one's session and was then cancelled, so nothing is
    // left open.
    EXPECT_EQ(0, simctl::OpenLongSessions());
    Settle();
    EXPECT_EQ(std::vector<std::string>({"progress"}), TakeEvents());
}

TEST_F(PanelSessionTest, ARegistrationStopsOnSuccessFailureAndCancel) {
    // Each script is a series of timed session steps, and cancel makes the test reject the dialog
    // halfway. The last case first sends payloads of 6 and 2 bytes, lengths the other cases do not
    // use, and has to end like a plain success.
    struct Case {
        const char* name;
        std::vector<simctl::LongSessionStep> script;
        bool cancel;
    } cases[] = {
        {"success", {simctl::LongSessionProgress(500, 40), simctl::LongSessionStatus(500, 1000)}, false},
        {"failure", {simctl::LongSessionProgress(500, 40), simctl::LongSessionStatus(500, 1002)}, false},
        {"cancel", {simctl::LongSessionProgress(500, 40)}, true},
        {"odd lengths",
         {simctl::LongSessionStep{500, 1, {1, 2, 3, 4, 5, 6}}, simctl::LongSessionStep{0, 0, {0xe8, 3}},
          simctl::LongSessionStatus(500, 1000)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::SetLongSessionScript(kPanelId, 2042, c.script);
        // Copied into a local so that the handler carries its own value and refers to nothing in
        // the loop.
        const bool cancel = c.cancel;
        RunProgress(10, [cancel](YKConfig::CProgress& progress) {
            if (cancel && progress.Percent() == 40) {
                progress.reject();
                return false;
            }
            return true;
        });
        simctl::ClearCallLog();
        Press(m_page.get(), "m_pBtnRegister");
        Settle();
        EXPECT_EQ(1u, CallsWith("NET_DVR_StartRemoteConfig", "command=2042"));
        // Exactly one stop however the registration ended. None would leave the session open, and
        // two would stop a handle that is already closed.
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
        EXPECT_EQ(0, simctl::OpenLongSessions());
        EXPECT_EQ(std::vector<std::string>({"progress"}), TakeEvents());
    }
}

TEST_F(PanelSessionTest, ARefusedStartShowsTheErrorAndNoDialog) {
    // No dialog is expected here. The handler is installed so that one opened by mistake would be
    // recorded as "progress" and make two events instead of one.
    RunProgress(4);
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", kRefused);
    Press(m_page.get(), "m_pBtnSearch");
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[0].find("Error: Get Search External Device failed.")) << events[0];
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", kRefused);
    Press(m_page.get(), "m_pBtnRegister");
    events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[0].find("Error: Get Regiser External Device failed.")) << events[0];
    EXPECT_EQ(0, simctl::OpenLongSessions());
}

// At the program's font the dialog keeps its size and its 160 px lists,
// narrower than the longer commands: each opens wide enough for them and
// names its whole command in its tooltip, and every caption beside them
// reads whole, in either study mode (the second shows the detector's).
TEST_F(MaintenancePageTest, TheRemoteControlReadsWholeAtTheProgramsFont) {
    // The font belongs to the whole application, so it is saved here and put back once the dialog
    // is destroyed. Otherwise later tests would lay out their windows with it.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    {
        YKConfig::CRemoteControlSet set(nullptr);
        set.show();
        auto* study = Child<QComboBox>(&set, "m_pcomboBoxStudyType");
        for (int mode = 0; mode < study->count(); ++mode) {
            study->setCurrentIndex(mode);
            // Lets the layout settle after the mode change, so that the texts are measured at
            // their final sizes.
            QCoreApplication::processEvents();
            const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&set));
            // The first entry is read only when the list is not empty, because the message quotes
            // it.
            EXPECT_TRUE(cut.empty()) << mode << ": " << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        }
    }
    QApplication::setFont(before);
}

}  // namespace
}  // namespace ykmaintenancepage
