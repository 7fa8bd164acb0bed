/*
 * Drives the patrol tab of a PTZ panel against a simulated camera and checks both sides: the rows
 * the table shows and the cruise commands the camera receives. A test usually writes a route into
 * the camera, opens the tab so that the panel reads it, then calls the panel's slots as a click
 * would. Point dialogs are answered by a hook, which has to be installed before the click that
 * opens them. Writing a route empties the call log, so what a test compares afterwards comes from
 * the panel.
 */
#include "PtzPanelFixture.h"

#include "BusinessRelated/CameraLookup.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Table/TableItemRoles.h"

#include "ui_CPTZAddPatrolPath.h"
#include "sim/AdvanceClock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <array>
#include <functional>

namespace {

using kelotest::PtzPanelFixture;

// The patrol tab over route 1 of the dome's channel 1, whose points the
// tests write straight into the camera.
class PTZPatrolTest : public PtzPanelFixture {
protected:
    void SetUp() override {
        PtzPanelFixture::SetUp();
        m_panel = Panel(kMain);
        m_table = Ui(m_panel).m_pTreeViewPatrol;
    }
    // Writes the points (preset, dwell, speed) of route 1 from point 1 on.
    void Route(const std::vector<std::array<int, 3>>& points, int route = 1) {
        // The index alone decides the point number, so a skipped entry leaves a gap: with {0, 0,
        // 0} in fourth place, point 4 stays unwritten and the fifth entry still goes to point 5.
        for (size_t i = 0; i < points.size(); ++i) {
            if (points[i][0] == 0) {
                continue;  // a point the camera holds without a preset
            }
            const auto point = static_cast<BYTE>(i + 1);
            ASSERT_TRUE(NET_DVR_PTZCruise_Other(m_dome->GetUserID(), 1, FILL_PRE_SEQ, route, point, points[i][0]));
            ASSERT_TRUE(NET_DVR_PTZCruise_Other(m_dome->GetUserID(), 1, SET_SEQ_DWELL, route, point, points[i][1]));
            ASSERT_TRUE(NET_DVR_PTZCruise_Other(m_dome->GetUserID(), 1, SET_SEQ_SPEED, route, point, points[i][2]));
        }
        // Drops the writes above from the log, otherwise Calls() would list them ahead of the
        // panel's own commands.
        simctl::ClearCallLog();
    }
    void OpenTab() { Ui(m_panel).m_pTabWidget->setCurrentWidget(Ui(m_panel).m_pTabCruise); }
    // The rows as "number name dwell speed", the add row as "+".
    std::vector<std::string> Rows() const {
        // Column 0 holds the button and columns 1 to 4 the text. The last row is taken as the add
        // row whatever it contains, and " x" marks a point row with a remove button, as in "2
        // Preset 2 6s 11 x".
        std::vector<std::string> rows;
        for (int row = 0; row < m_table->GetRowCount(); ++row) {
            const bool button = m_table->model()->index(row, 0).data(TableRole::Button).toBool();
            if (row + 1 == m_table->GetRowCount()) {
                rows.push_back(button ? "+" : "add row without button");
                continue;
            }
            QString text;
            for (int column = 1; column <= 4; ++column) {
                text += m_table->GetText(row, column) + (column < 4 ? " " : "");
            }
            rows.push_back(text.toStdString() + (button ? " x" : ""));
        }
        return rows;
    }
    // Answers each point dialog with the given form filler; Rejected once
    // the fillers are used up.
    void Answer(std::vector<std::function<void(KeloUiForMac::Ui::CPTZAddPatrolPath&)>> fill) {
        m_fill = std::move(fill);
        m_dialogs = 0;
        m_seen.clear();
        // The old hook must end before the new one starts; assigning alone would construct the new
        // one first and destroy the old one after it.
        m_hooks.reset();
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(nullptr, [this](QDialog& dialog) {
            // Just the three widgets found below are set in this form, so a filler must not touch
            // its other members.
            KeloUiForMac::Ui::CPTZAddPatrolPath ui;
            ui.m_pComboPreset = dialog.findChild<CComboBox*>(QStringLiteral("m_pComboPreset"));
            ui.m_pEditTime = dialog.findChild<CIntSpinBox*>(QStringLiteral("m_pEditTime"));
            ui.m_pEditSpeed = dialog.findChild<CIntSpinBox*>(QStringLiteral("m_pEditSpeed"));
            // Noted before the filler runs, so m_seen holds what each dialog showed on opening,
            // including one that is then rejected.
            m_seen.push_back({ui.m_pComboPreset->currentText(), ui.m_pEditTime->text(), ui.m_pEditSpeed->text()});
            if (m_dialogs >= m_fill.size()) {
                return static_cast<int>(QDialog::Rejected);
            }
            m_fill[m_dialogs++](ui);
            return static_cast<int>(QDialog::Accepted);
        });
    }
    // Presets count from 1 and combo rows from 0, so Fill(4, "12", "20") picks index 3. The texts
    // go into the spin boxes' inner line edits because a number could not express an empty field.
    // The lambda copies the pointers and not the characters, so pass string literals.
    static std::function<void(KeloUiForMac::Ui::CPTZAddPatrolPath&)> Fill(int preset, const char* time,
                                                                          const char* speed) {
        return [=](KeloUiForMac::Ui::CPTZAddPatrolPath& ui) {
            ui.m_pComboPreset->setCurrentIndex(preset - 1);
            ui.m_pEditTime->findChild<QLineEdit*>()->setText(QString::fromLatin1(time));
            ui.m_pEditSpeed->findChild<QLineEdit*>()->setText(QString::fromLatin1(speed));
        };
    }
    // The add button sits in column 0 of the last row, wherever the number of points has moved it.
    void ClickAdd() { m_panel->OnPatrolTableClicked(m_table->SetIndex(m_table->GetRowCount() - 1, 0)); }

    // Owned by the fixture's m_panels, which TearDown() clears; m_table belongs to this panel's
    // form.
    CPTZControlWnd* m_panel = nullptr;
    CTableView* m_table = nullptr;
    std::vector<std::function<void(KeloUiForMac::Ui::CPTZAddPatrolPath&)>> m_fill;
    size_t m_dialogs = 0;
    std::vector<std::array<QString, 3>> m_seen;
    // Declared last and so destroyed first, since the hook captures this and uses the members
    // above.
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

// Point 4 has no preset, so the read ends after point 3 and point 5 never shows, although the
// camera holds it.
TEST_F(PTZPatrolTest, TheRouteIsReadUpToTheFirstPointWithoutAPreset) {
    ASSERT_TRUE(ChannelOf(kMain)->SetPresetName("Door", 2));
    m_panel->UpdateState(PTZSTATE_PRESET, 2);
    Route({{1, 5, 10}, {2, 6, 11}, {3, 7, 12}, {0, 0, 0}, {5, 9, 14}});
    OpenTab();
    EXPECT_EQ((std::vector<std::string>{"1 Preset 1 5s 10", "2 Door 6s 11", "3 Preset 3 7s 12 x", "+"}), Rows());
    // The row keeps the preset number beside its name: row 2, the third point, carries 3.
    EXPECT_EQ(3, m_table->GetUserDefineData(2, 1, Qt::UserRole).toInt());

    // Another route reads at once; a refused read leaves the add row alone.
    Route({{4, 3, 2}}, 2);
    // Combo index 1 stands for route 2.
    Ui(m_panel).m_pComboPatrol->setCurrentIndex(1);
    EXPECT_EQ((std::vector<std::string>{"1 Preset 4 3s 2 x", "+"}), Rows());
    // Going back to route 1 fails to read. The rows of route 2 must vanish all the same, or they
    // would appear under the wrong route.
    simctl::FailNextCall("NET_DVR_GetPTZCruise", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    Ui(m_panel).m_pComboPatrol->setCurrentIndex(0);
    EXPECT_EQ((std::vector<std::string>{"+"}), Rows());
    EXPECT_EQ(1u, Reported().size());
}

TEST_F(PTZPatrolTest, AddingAPointSendsTheChainAndMovesTheRemoveButton) {
    // 31 points leave room for exactly one more, so one test covers both the last add that works
    // and the first that does not. With the add row the table has 32 rows.
    std::vector<std::array<int, 3>> points(31, {1, 2, 3});
    Route(points);
    OpenTab();
    ASSERT_EQ(32, m_table->GetRowCount());
    Answer({Fill(4, "12", "20")});
    ClickAdd();
    // Adding sends five calls in a fixed order: 41 opens the edit, 30 carries the preset, 31 the
    // dwell, 32 the speed and 42 closes it. The opening and closing calls repeat the preset number
    // as their value.
    EXPECT_EQ((std::vector<std::string>{"command=41 route=1 point=32 value=4", "command=30 route=1 point=32 value=4",
                                        "command=31 route=1 point=32 value=12", "command=32 route=1 point=32 value=20",
                                        "command=42 route=1 point=32 value=4"}),
              Calls("NET_DVR_PTZCruise_Other"));
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(33u, rows.size());
    // Point 31 has lost its remove button to point 32, as just the last point can be removed.
    EXPECT_EQ("31 Preset 1 2s 3", rows[30]);
    EXPECT_EQ("32 Preset 4 12s 20 x", rows[31]);

    // Full: a toast and no dialog.
    simctl::ClearCallLog();
    // With no fillers a dialog would be rejected, but it would still leave an entry in m_seen.
    Answer({});
    ClickAdd();
    EXPECT_TRUE(m_seen.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{QStringLiteral("The total patrol path number has already achieved maximum.")}),
              m_toasts);
    m_toasts.clear();
    EXPECT_EQ(0u, PtzCallCount());
}

TEST_F(PTZPatrolTest, ARefusalInTheChainStopsItAndLeavesTheTable) {
    Route({{1, 5, 10}});
    OpenTab();
    // Neither case may change the table, which is also why both of them try to add point 2.
    const std::vector<std::string> before = Rows();
    struct Case {
        uint32_t command;
        std::vector<std::string> sent;
    } cases[] = {
        {SEQ_EDIT_BEGIN, {"command=41 route=1 point=2 value=2"}},
        {SET_SEQ_DWELL,
         {"command=41 route=1 point=2 value=2", "command=30 route=1 point=2 value=2",
          "command=31 route=1 point=2 value=9"}},
    };
    for (const Case& c : cases) {
        simctl::ClearCallLog();
        // Counts calls of this command alone. In the second case 41 and 30 pass and the first 31
        // is refused; the refused call is logged too, while 32 and 42 are never sent.
        simctl::FailNthCall("NET_DVR_PTZCruise_Other", NET_DVR_PARAMETER_ERROR, 1, c.command);
        Answer({Fill(2, "9", "8")});
        ClickAdd();
        EXPECT_EQ(c.sent, Calls("NET_DVR_PTZCruise_Other"));
        EXPECT_EQ(before, Rows());
        // Holds in both rounds because reading the reports also empties them.
        EXPECT_EQ(1u, Reported().size());
    }
}

TEST_F(PTZPatrolTest, DeletingTheLastPointKeepsItsRowGoneEvenWhenRefused) {
    Route({{1, 5, 10}, {2, 6, 11}});
    OpenTab();
    simctl::ClearCallLog();
    m_panel->OnPatrolTableClicked(m_table->SetIndex(0, 0));  // not the last point: nothing
    EXPECT_EQ(0u, PtzCallCount());
    simctl::FailNextCall("NET_DVR_PTZCruise_Other", NET_DVR_PARAMETER_ERROR, 1);
    m_panel->OnPatrolTableClicked(m_table->SetIndex(1, 0));
    EXPECT_EQ((std::vector<std::string>{"command=33 route=1 point=2 value=1"}), Calls("NET_DVR_PTZCruise_Other"));
    // The row goes without waiting for the camera's consent, and the remove button moves up to
    // point 1.
    EXPECT_EQ((std::vector<std::string>{"1 Preset 1 5s 10 x", "+"}), Rows());
    EXPECT_EQ(1u, Reported().size());
    // The next read shows what the camera still holds.
    m_panel->OnChangePatrolRoute(0);
    EXPECT_EQ((std::vector<std::string>{"1 Preset 1 5s 10", "2 Preset 2 6s 11 x", "+"}), Rows());
}

TEST_F(PTZPatrolTest, ModifyingShowsThePointAndAsksAgainForAnEmptyField) {
    Route({{3, 12, 10}});
    OpenTab();
    // The first answer leaves the speed empty and the second completes it, so the dialog has to
    // come up twice.
    Answer({Fill(5, "7", ""), Fill(5, "7", "9")});
    m_panel->OnDoubleClickedPatrol(m_table->SetIndex(0, 2));
    ASSERT_GE(m_seen.size(), 1u);
    EXPECT_EQ(QStringLiteral("Preset 3"), m_seen[0][0]);
    // The dialog shows the bare number, where the table would show "12s".
    EXPECT_EQ(QStringLiteral("12"), m_seen[0][1]);
    EXPECT_EQ(QStringLiteral("10"), m_seen[0][2]);
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Speed can't be empty.")}), m_toasts);
    m_toasts.clear();
    EXPECT_EQ(2u, m_seen.size()) << "the dialog ran again";
    // Changing a point sends preset, dwell and speed without the 41 and 42 that frame an added
    // point. The values are those of the second answer; nothing was sent for the incomplete one.
    EXPECT_EQ((std::vector<std::string>{"command=30 route=1 point=1 value=5", "command=31 route=1 point=1 value=7",
                                        "command=32 route=1 point=1 value=9"}),
              Calls("NET_DVR_PTZCruise_Other"));
    EXPECT_EQ((std::vector<std::string>{"1 Preset 5 7s 9 x", "+"}), Rows());
}

// Running a route ends auto pan and the pattern even when the camera refuses;
// a preset renamed in another panel of the channel shows in the open route.
TEST_F(PTZPatrolTest, RunningReleasesTheModesAndRenamesReachTheOpenRoute) {
    Route({{2, 5, 10}});
    OpenTab();
    // Another panel on the same channel, through the sub stream. It starts the auto pan that the
    // first panel's run has to end.
    CPTZControlWnd* second = Panel(kSub);
    ASSERT_TRUE(second->ChangeAutoTurnState());
    simctl::FailNextCall("NET_DVR_PTZCruise_Other", NET_DVR_PARAMETER_ERROR, 1);
    m_panel->OnClickBtnPatrolRun();
    EXPECT_FALSE(PTZ_IsAutoTurn(Preview(kMain)));
    EXPECT_EQ(1u, Reported().size());

    ASSERT_TRUE(ChannelOf(kMain)->SetPresetName("Gate", 2));
    // The change is announced with the second panel as its source, yet the open route of the first
    // must show the new name.
    Kelo7310::CSingleton<CPTZMgr>::Instance()->UpdateState(second, PTZSTATE_PRESET, 2);
    EXPECT_EQ((std::vector<std::string>{"1 Gate 5s 10 x", "+"}), Rows());
}

// The camera runs a route: one preset per dwell on the clock, until stopped.
TEST_F(PTZPatrolTest, ARunningRouteMovesThePicturePerDwell) {
    const LONG login = m_dome->GetUserID();
    ASSERT_TRUE(simctl::SetPtzPosition("dome", 1, 10, 0, 1));
    ASSERT_TRUE(NET_DVR_PTZPreset_Other(login, 1, SET_PRESET, 1));
    // The camera is left at pan 80, the place of preset 2, so reaching pan 10 later proves that
    // the route has moved it to its first point.
    ASSERT_TRUE(simctl::SetPtzPosition("dome", 1, 80, 5, 2));
    ASSERT_TRUE(NET_DVR_PTZPreset_Other(login, 1, SET_PRESET, 2));
    Route({{1, 2, 10}, {2, 3, 10}});
    auto panOf = [] {
        float pan = 0;
        float tilt = 0;
        float zoom = 0;
        simctl::PtzPosition("dome", 1, &pan, &tilt, &zoom);
        return pan;
    };
    m_panel->OnClickBtnPatrolRun();
    // Exact comparison works here, as 10 and 80 have exact float values.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return panOf() == 10.0f; }));
    // Measured from the arrival at the first point, so the time taken to get there does not count.
    const uint64_t start = ZUL_GetTimeTick64();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return panOf() == 80.0f; }));
    EXPECT_NEAR(2000.0, static_cast<double>(ZUL_GetTimeTick64() - start), 100.0) << "the first point's dwell";
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return panOf() == 10.0f; }));
    // The route starts over after its last point: 2 s at the first and 3 s at the second bring it
    // back to pan 10 after 5 s.
    EXPECT_NEAR(5000.0, static_cast<double>(ZUL_GetTimeTick64() - start), 100.0) << "then the second's, from the start";
    m_panel->OnClickBtnPatrolStop();
    simctl::AdvanceTime(10000);
    simctl::WaitIdle();
    EXPECT_EQ(10.0f, panOf());
    // The whole run takes one start and one stop from the panel; the moves between the points are
    // the camera's own work.
    EXPECT_EQ((std::vector<std::string>{"command=37 route=1 point=0 value=0", "command=38 route=1 point=0 value=0"}),
              Calls("NET_DVR_PTZCruise_Other"));
}

}  // namespace

namespace {

// A failure aimed at the n-th next call with one command lets the calls
// before it through, and calls with other commands never count.
TEST_F(PTZPatrolTest, TheNthCallOfACommandCanBeRefused) {
    const LONG login = m_dome->GetUserID();
    // The second dwell call is to fail: the first passes, the speed call is not counted, the next
    // dwell call is refused and the one after it passes again.
    simctl::FailNthCall("NET_DVR_PTZCruise_Other", NET_DVR_PARAMETER_ERROR, 2, SET_SEQ_DWELL);
    EXPECT_TRUE(NET_DVR_PTZCruise_Other(login, 1, SET_SEQ_DWELL, 1, 1, 5));
    EXPECT_TRUE(NET_DVR_PTZCruise_Other(login, 1, SET_SEQ_SPEED, 1, 1, 5));
    EXPECT_FALSE(NET_DVR_PTZCruise_Other(login, 1, SET_SEQ_DWELL, 1, 2, 5));
    // Read straight after the refused call, before another call can replace the error.
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError());
    EXPECT_TRUE(NET_DVR_PTZCruise_Other(login, 1, SET_SEQ_DWELL, 1, 2, 5));
}

}  // namespace
