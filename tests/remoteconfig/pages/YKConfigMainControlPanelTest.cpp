/*
 * Runs the matrix control panel against a simulated device and checks its pages, its tree items,
 * its reboot path and its closing in the middle of a capability parse. A test first opens the
 * matrix window, which sets m_matrix, and then hands its steps to RunPanel. RunPanel installs them
 * as the answer to the next modal dialog and clicks the remote configuration button, so the steps
 * run inside that click and are over when RunPanel returns. Time is the simulator's, so waits are
 * met by stepping its clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>

#include "CDevConfigUnify.h"
#include "CMainContorlPanelCfg.h"
#include "CMatrix.h"
#include "CMatrixConfig.h"
#include "Public/Table/CTableView.h"
#include "devlog/CRemoteLog.h"
#include "matrix/CBasicInfoCfg.h"
#include "matrix/CMatrixAlarmConfig.h"
#include "matrix/CNATConfig.h"
#include "matrix/CUserInfoCfg.h"
#include "sim/AdvanceClock.h"
#include "network/CNetWorkGeneral.h"
#include "remoteconfig/ContextProbePage.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"

namespace {

using YKConfig::CMainContorlPanelCfg;
using YKConfig::CMatrixConfig;
using ykremwindow::CContextProbePage;
using ykremwindow::SMessage;

constexpr const char* kPanelMatrix = "192.0.2.220";
// The id that AddPanelMatrixCopy looks for among the demo scenario's devices.
constexpr const char* kPanelMatrixId = "matrix";

// The control panel of the demo matrix, opened as the operator opens it:
// the matrix window's panel row, then Remote Config. Each test runs its
// steps inside the panel's modal run.
class MainControlPanelTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_treeName = "m_treeView";
    }

    // Keeps the window in m_matrix for RunPanel and also returns it, so that a test can stop at
    // once when it did not open.
    CMatrixConfig* OpenMatrixWindow() {
        m_matrix = Open<CMatrixConfig>(kPanelMatrix);
        return m_matrix;
    }

    // Runs `steps` on the shown panel once its parse was handled; the
    // panel's run ends with `result` unless a step closed it.
    void RunPanel(const std::function<void(CMainContorlPanelCfg&)>& steps, int result = 0, bool show = true) {
        // A fatal assertion in a helper leaves only the helper, and the calling test goes on.
        // Tests therefore assert on the opened window themselves before they come here.
        ASSERT_NE(nullptr, m_matrix);
        // Emitting clicked for row 0 picks the panel's row without a mouse event, and has to come
        // before the button is pressed.
        emit m_matrix->findChild<YKConfig::CTableView*>("m_TableView")
            ->clicked(m_matrix->findChild<YKConfig::CTableView*>("m_TableView")->model()->index(0, 0));
        bool ran = false;
        m_dialogAnswer = [&](QDialog& dialog) {
            auto* panel = dynamic_cast<CMainContorlPanelCfg*>(&dialog);
            // Some other modal dialog is noted as an event and answered with 0, so a test that
            // expects TakeEvents to be empty fails on it.
            if (panel == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            ran = true;
            // Points the fixture's helpers, such as Click, Header and CurrentPage, at the panel
            // for as long as the steps run.
            Adopt(panel);
            if (show) {
                // Read before show, so that a display run that happens during show itself already
                // counts as newer and the wait cannot miss it.
                const int runs = panel->ControlDisplayRuns();
                panel->show();
                WaitPanelDisplayed(*panel, runs);
            }
            steps(*panel);
            // Handed back before the run ends, while the panel still exists, so the fixture is not
            // left on a window about to go.
            Adopt(m_matrix);
            return result;
        };
        m_matrix->findChild<QPushButton*>("m_pRemoteCfgBtn")->click();
        // Delivers what the click left queued before the outcome is judged.
        QCoreApplication::processEvents();
        // Without this check a panel that never opened would pass, since none of the expectations
        // in the steps would have run.
        EXPECT_TRUE(ran) << "no panel opened";
        Adopt(m_matrix);
    }

    void WaitPanelDisplayed(CMainContorlPanelCfg& panel, int runsBefore) {
        // Waits for the count to pass the earlier value instead of reaching a fixed number, so
        // displays from before do not end the wait.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return panel.ControlDisplayRuns() > runsBefore; }))
            << "the panel's parse never ended";
    }

    // A copy of the demo matrix with its own serial and capability answers.
    static void AddPanelMatrixCopy(const char* id, const char* address, const QJsonArray& abilities) {
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            QJsonObject copy = device.toObject();
            if (copy.value(QStringLiteral("id")).toString() != QLatin1String(kPanelMatrixId)) {
                continue;
            }
            copy[QStringLiteral("id")] = QString::fromLatin1(id);
            copy[QStringLiteral("address")] = QString::fromLatin1(address);
            copy[QStringLiteral("serial")] = QStringLiteral("KS-VP3-") + QString::fromLatin1(id);
            // Removed so that two devices do not carry the same hardware address.
            copy.remove(QStringLiteral("mac"));
            copy[QStringLiteral("abilities")] = abilities;
            std::string error;
            ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
            return;
        }
        ADD_FAILURE() << "the demo scenario has no matrix";
    }

    // Set by OpenMatrixWindow, or directly by a test that opens a matrix of its own. RunPanel
    // needs it to be non-null.
    CMatrixConfig* m_matrix = nullptr;
};

TEST_F(MainControlPanelTest, ItemsAndGroupsOpenTheirPagesUnderTheirHeaders) {
    ASSERT_NE(nullptr, OpenMatrixWindow());
    RunPanel([this](CMainContorlPanelCfg& panel) {
        EXPECT_EQ("Main Contorl Panel Config", panel.windowTitle().toStdString());
        EXPECT_EQ(panel.LentHub(), m_matrix->GetDevConfigUnify());
        // A sub of -1 stands for a click on the group itself. Page numbers do not follow the tree:
        // the time item is the third of group 0 but opens page 9. Group 2 and its first item both
        // lead to page 8.
        const struct {
            int sub;
            int group;
            int page;
            const char* header;
        } rows[] = {
            {-1, 1, 5, "Configure network parameters."},
            {-1, 0, 0, "Display matrix information."},
            {-1, 2, 8, "Matrix Alarm Parameters"},
            {0, 2, 8, "Matrix Alarm Parameters"},
            {1, 0, 1, "Configure general parameters of device."},
            {2, 0, 9, "Time e.g. NTP,DST"},
            {3, 0, 2, "Config users."},
            {4, 0, 3, "Search and view log."},
            {5, 0, 4, "System Maintenance"},
            {1, 1, 6, "Configure NAT parameters."},
            {2, 1, 7, "Configure Ethernet Channel parameters."},
        };
        for (const auto& row : rows) {
            if (row.sub < 0) {
                // The slot takes the row and then the parent's row, and a parent of -1 means a
                // top-level group. Click takes the item and then its group in the same way.
                panel.ClickMainPanelConfigSlot(row.group, -1);
            } else {
                ASSERT_TRUE(Click(row.sub, row.group)) << row.header;
            }
            ASSERT_NE(nullptr, panel.Page(row.page)) << row.header;
            EXPECT_EQ(panel.Page(row.page), CurrentPage()) << row.header;
            EXPECT_EQ(row.header, Header());
        }
        EXPECT_EQ(YKConfig::DeviceLogPageRules::kMatrixPanelLog,
                  static_cast<YKConfig::CRemoteLog*>(panel.Page(3))->m_iDeviceKind);
        // The eleven rows name ten different pages, 0 to 9, because the alarm page occurs twice
        // and is made once.
        EXPECT_EQ(10, PageCount());

        // At this point the current page is the one from the last row, page 7 with the Ethernet
        // channels, which the header check below confirms.
        QWidget* users = CurrentPage();
        // The arguments are item and group: item 6 of group 0, item 3 of group 1 and item 0 of
        // group 3 each lie one past the last that exists.
        panel.ClickMainPanelConfigSlot(6, 0);
        panel.ClickMainPanelConfigSlot(3, 1);
        panel.ClickMainPanelConfigSlot(0, 3);
        EXPECT_EQ(users, CurrentPage()) << "system 6, network 3 and group 3 change nothing";
        EXPECT_EQ("Configure Ethernet Channel parameters.", Header());
        EXPECT_EQ(0, panel.ChangePageToSystem(6));
        // The two calls answer differently past their end: ChangePageToSystem gives 0 for item 6,
        // while ChangePage gives 1 for 10 although the last page is 9.
        EXPECT_EQ(1, panel.ChangePage(10));

        auto* basic = static_cast<YKConfig::CBasicInfoCfg*>(panel.Page(0));
        // Taken before the click so that the revisit shows as exactly one more visit, with the
        // same page object and still ten pages.
        const int visits = basic->Visits();
        ASSERT_TRUE(Click(0, 0));
        EXPECT_EQ(basic, panel.Page(0)) << "made once";
        EXPECT_EQ(visits + 1, basic->Visits()) << "its visit call made again";
        EXPECT_EQ("Display matrix information.", Header());
        EXPECT_EQ(10, PageCount());
    });
    EXPECT_TRUE(m_matrix->ReloadPending()) << "a panel run that ends with 0 reloads the list";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MainControlPanelTest, APageThatCannotBeMadeIsReportedAndTheNextVisitTriesAgain) {
    ASSERT_NE(nullptr, OpenMatrixWindow());
    // The factory returns null, which is how a page that cannot be made looks to the panel.
    SwapFactory(YKConfig::EHostedPage::SystemMaintenance,
                [](YKConfig::CDevConfigUnify*, QWidget*) -> YKConfig::CBaseDlgWithBusiness* { return nullptr; });
    RunPanel([this](CMainContorlPanelCfg& panel) {
        // Opens the general page first, so there is a known page and header that must still be
        // there after the failure.
        ASSERT_TRUE(Click(1, 0));
        QWidget* general = CurrentPage();
        ASSERT_TRUE(Click(5, 0));
        EXPECT_EQ((std::vector<std::string>{"Information: Memory is not enough."}), TakeEvents());
        EXPECT_EQ(nullptr, panel.Page(4));
        EXPECT_EQ(general, CurrentPage());
        EXPECT_EQ("Configure general parameters of device.", Header()) << "header and page stay";
        // Puts the saved factories back from last to first, so that a row swapped more than once
        // ends with the factory it had at the start.
        for (auto it = m_swapped.rbegin(); it != m_swapped.rend(); ++it) {
            YKConfig::DeviceHostedPageRows()[it->first].create = it->second;
        }
        m_swapped.clear();
        // Leaves the failed item and comes back, which makes the next click a fresh visit that has
        // to ask the restored factory for the page.
        ASSERT_TRUE(Click(1, 0));
        ASSERT_TRUE(Click(5, 0));
        EXPECT_NE(nullptr, dynamic_cast<YKConfig::CSystemMaintenance*>(panel.Page(4)));
        EXPECT_EQ("System Maintenance", Header());
        EXPECT_TRUE(TakeEvents().empty());
    });
}

// The panel makes its shared pages through the one page maker, which hands
// each the panel's hub in its context.
TEST_F(MainControlPanelTest, ASharedPageIsHandedThePanelsContextWhenMade) {
    ASSERT_NE(nullptr, OpenMatrixWindow());
    SwapFactory(YKConfig::EHostedPage::SystemTime,
                [](YKConfig::CDevConfigUnify*, QWidget* parent) -> YKConfig::CBaseDlgWithBusiness* {
                    return new CContextProbePage(parent);
                });
    RunPanel([this](CMainContorlPanelCfg& panel) {
        ASSERT_TRUE(Click(2, 0));
        auto* probe = dynamic_cast<CContextProbePage*>(panel.Page(9));
        ASSERT_NE(nullptr, probe);
        ASSERT_NE(nullptr, panel.LentHub());
        // Compares the whole list, so a hub handed twice fails just as a wrong one does.
        EXPECT_EQ(std::vector<YKConfig::CDevConfigUnify*>{panel.LentHub()}, probe->Handed());
        EXPECT_EQ(panel.LentHub(), probe->Context().Hub());
    });
}

// The panel's own pages come from their rows of the page table too: a
// row's factory makes the page, on the panel, with the panel's hub in its
// context, once, and a page the row makes as something else is shown as
// any page.
TEST_F(MainControlPanelTest, ThePanelsOwnPagesAreMadeFromTheirRowsWithThePanelsContext) {
    const struct {
        YKConfig::EHostedPage id;
        int sub;
        int group;
        int page;
    } rows[] = {
        {YKConfig::EHostedPage::PanelBasic, 0, 0, 0},    {YKConfig::EHostedPage::PanelGeneral, 1, 0, 1},
        {YKConfig::EHostedPage::PanelUser, 3, 0, 2},     {YKConfig::EHostedPage::PanelNAT, 1, 1, 6},
        {YKConfig::EHostedPage::PanelEthernet, 2, 1, 7}, {YKConfig::EHostedPage::PanelAlarm, 0, 2, 8},
    };
    ASSERT_NE(nullptr, OpenMatrixWindow());
    // Swapped before the panel opens, because it builds its first page while opening and would
    // otherwise take that one from the real factory.
    for (const auto& row : rows) {
        SwapFactory(row.id, [](YKConfig::CDevConfigUnify*, QWidget* parent) -> YKConfig::CBaseDlgWithBusiness* {
            return new CContextProbePage(parent);
        });
    }
    RunPanel([this, &rows](CMainContorlPanelCfg& panel) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.page);
            ASSERT_TRUE(Click(row.sub, row.group));
            auto* probe = dynamic_cast<CContextProbePage*>(panel.Page(row.page));
            ASSERT_NE(nullptr, probe);
            EXPECT_EQ(probe, CurrentPage());
            EXPECT_EQ(&panel, probe->window()) << "shown on the panel";
            ASSERT_NE(nullptr, panel.LentHub());
            // The panel shows its first page before the hub is lent, and
            // hands it the hub then.
            ASSERT_FALSE(probe->Handed().empty());
            // Looks at the last hub handed, not at the full list, because the first page may have
            // been given its context more than once.
            EXPECT_EQ(panel.LentHub(), probe->Handed().back());
            EXPECT_EQ(panel.LentHub(), probe->Context().Hub());
            const size_t handed = probe->Handed().size();
            ASSERT_TRUE(Click(row.sub, row.group));
            EXPECT_EQ(probe, panel.Page(row.page)) << "made once";
            EXPECT_EQ(handed, probe->Handed().size()) << "a visit hands no second context";
        }
        // Discards what the run recorded, as events are not what this test checks.
        TakeEvents();
    });
}

TEST_F(MainControlPanelTest, TheParsedAbilitiesTakeOutTimeAndEthernetItemsTheDeviceLacks) {
    const std::string withEthernet =
        "<NetAppAbility version=\"2.0\"><EthernetChannel><ethernetPortNum>4</ethernetPortNum>"
        "</EthernetChannel></NetAppAbility>";
    const std::string withNtp =
        "<NetAppAbility version=\"2.0\"><NTP><intervalUnit>minute</intervalUnit></NTP>"
        "</NetAppAbility>";
    // The time item goes only when both grounds for it are missing: NTP in the document and a
    // readable time zone. Row two keeps it through the time zone, row four through NTP although
    // the time zone read fails, and only row three loses it. The Ethernet item depends on its own
    // element alone.
    const struct {
        const char* what;
        std::string netApp;  // empty: the demo's document
        bool timeZoneFails;
        bool timeItem;
        bool ethernetItem;
    } rows[] = {
        {"NTP and Ethernet channel", "", false, true, true},
        {"no NTP, time zone readable", withEthernet, false, true, true},
        {"no NTP, time zone unreadable", withEthernet, true, false, true},
        {"no Ethernet channel", withNtp, true, true, false},
    };
    int n = 0;
    for (const auto& row : rows) {
        // A matrix of its own per row: the capability cache keeps each
        // serial's documents.
        const std::string id = "panel" + std::to_string(n);
        const std::string address = "192.0.2." + std::to_string(160 + n);
        ++n;
        QJsonArray abilities;
        // The same for each row. The type 13 entry is the one that varies, either the demo's
        // fixture or the row's own text.
        abilities.append(QJsonObject{{"type", 1}, {"fixture", "decoder-basic.xml"}});
        if (row.netApp.empty()) {
            abilities.append(QJsonObject{{"type", 13}, {"fixture", "netapp-matrix.xml"}});
        } else {
            abilities.append(QJsonObject{{"type", 13}, {"text", QString::fromStdString(row.netApp)}});
        }
        AddPanelMatrixCopy(id.c_str(), address.c_str(), abilities);
        if (row.timeZoneFails) {
            // Set up before the matrix is opened, so the failure is in place whenever the time
            // zone is first read.
            simctl::FailCommand(id, 128, simctl::kAnyChannel, 23, 100);
        }
        m_matrix = Open<CMatrixConfig>(address.c_str());
        ASSERT_NE(nullptr, m_matrix) << row.what;
        RunPanel([&](CMainContorlPanelCfg&) {
            EXPECT_EQ(row.timeItem, TreeIndex(2, 0).isValid()) << row.what;
            EXPECT_EQ(row.ethernetItem, TreeIndex(2, 1).isValid()) << row.what;
            // The NAT item stays in each row, which shows that only the items the device lacks are
            // taken out.
            EXPECT_TRUE(TreeIndex(1, 1).isValid()) << row.what;
        });
        // Closes this row's window before the next row opens its own matrix.
        YK_REM_CloseWin(m_handle);
    }
}

TEST_F(MainControlPanelTest, APagesRebootClosesThePanelAndTheMatrixWindowAndTellsTheHostOnce) {
    // Each page reports a reboot with a signal of its own class, so a row casts to that class. The
    // NAT page's signal is SignalReboot, the others' is SignalRebootMatrix.
    const struct {
        const char* what;
        int page;
        std::function<void(QWidget*)> reboot;
    } rows[] = {
        {"users", 2, [](QWidget* p) { emit static_cast<YKConfig::CUserInfoCfg*>(p)->SignalRebootMatrix(); }},
        {"maintenance", 4,
         [](QWidget* p) { emit static_cast<YKConfig::CSystemMaintenance*>(p)->SignalRebootMatrix(); }},
        {"network", 5, [](QWidget* p) { emit static_cast<YKConfig::CNetWorkGeneral*>(p)->SignalRebootMatrix(); }},
        {"NAT", 6, [](QWidget* p) { emit static_cast<YKConfig::CNATConfig*>(p)->SignalReboot(); }},
    };
    for (const auto& row : rows) {
        // Reopened for each row, because the reboot of the row before has closed the matrix
        // window.
        ASSERT_NE(nullptr, OpenMatrixWindow()) << row.what;
        // Drops the messages from opening, so that the comparison below sees only those the reboot
        // caused.
        messages.clear();
        // Starts at -1 so that steps that never got as far as counting are told apart from a
        // signal that was emitted 0 times.
        int reboots = -1;
        RunPanel([&](CMainContorlPanelCfg& panel) {
            ASSERT_EQ(1, panel.ChangePage(row.page)) << row.what;
            QSignalSpy spy(&panel, &CMainContorlPanelCfg::SignalReboot);
            row.reboot(panel.Page(row.page));
            // Copied out during the run, as the spy lives only inside the steps.
            reboots = spy.count();
            EXPECT_TRUE(panel.isHidden()) << row.what;
        });
        EXPECT_EQ(1, reboots) << row.what;
        EXPECT_TRUE(m_matrix->isHidden()) << row.what;
        // The whole list is compared, so order and number count: code 2 first, then code 1, once
        // each.
        EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}, {m_login, m_handle, 1}}), messages) << row.what;
    }
}

TEST_F(MainControlPanelTest, APanelGoneDuringItsParseIsNeverCalledBack) {
    ASSERT_NE(nullptr, OpenMatrixWindow());
    // The hub is the matrix window's and only lent to the panel, so it can still be asked about
    // the parse after the panel has gone.
    YKConfig::CDevConfigUnify* hub = m_matrix->GetDevConfigUnify();
    // The information page reads the platform ability when the panel builds
    // it; the model keeps it, so that the delay below holds up the parse
    // alone.
    auto platform = std::make_unique<tagNET_DVR_VIDEOPLATFORM_ABILITY_V40>();
    ASSERT_TRUE(YKConfig::Singleton<YKConfig::CMatrix>::instance()->GetMatrixBility(*platform));
    simctl::SetTime(1700000000000);
    // From here an ability call waits for 1000 of simulated time, and since nothing steps the
    // clock yet, the parse stays open as long as the test needs.
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 1000);
    std::atomic<bool> stepping{false};
    // Declared out here because the thread is started inside the steps but must outlast the
    // panel's run and be joined after it.
    std::thread clock;
    RunPanel(
        [&](CMainContorlPanelCfg& panel) {
            // Shown here with RunPanel's own show turned off, because its wait would step the
            // clock until the parse had ended.
            panel.show();
            ASSERT_EQ(0, hub->InitAbilityIsEnd()) << "the parse waits on the clock";
            panel.close();
            EXPECT_TRUE(panel.isHidden()) << "the lent hub holds no close back";
            // The run ends and the panel goes while the parse still waits;
            // only the clock, stepped elsewhere, lets it end.
            stepping = true;
            clock = std::thread([&] {
                // Steps the clock until the hub reports the end, so the number of waiting ability
                // calls need not be known. The yield gives the parse a chance to run between
                // steps.
                while (hub->InitAbilityIsEnd() == 0) {
                    simctl::AdvanceTime(1000);
                    std::this_thread::yield();
                }
            });
        },
        0, false);
    // The thread ends only when the parse has, so after the join the hub must answer 1.
    clock.join();
    EXPECT_TRUE(stepping);
    EXPECT_EQ(1, hub->InitAbilityIsEnd());
    // A callback queued for the vanished panel would be delivered here, so this is where a call
    // into it would show.
    QCoreApplication::processEvents();
    // Taken off before the second parse, which would otherwise wait on a clock that nobody steps
    // any more.
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 0);
    // The hub parses again without a callback to anybody.
    ASSERT_EQ(1, hub->InitAbility());
    hub->EndInitAbility();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
