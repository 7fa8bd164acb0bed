/*
 * Drives the button bar of a multi-window page against simulated cameras: starting and stopping
 * cycles, taking a cycle over from another page, enabling buttons to suit the selection, and the
 * checks behind the email button. SetUp opens the page and installs a hook that records a
 * question's text and answers it with m_answer, so a test sets that flag before a click and reads
 * m_questions after it. The cycle tests make a group current in the tree, fill in the cycle
 * parameters, click, and advance the clock until the windows show the expected camera identities.
 */
#include "LiveGridFixture.h"

#include "MainView/CCyclePreviewParams.h"
#include "Picture/CDisplayPicture.h"
#include "playback/CInterfaceSplitManager.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/ResourceItemType.h"
#include "ui_CMainViewMulitWndClass.h"
#include "ui_CyclePreviewCtrl.h"
#include "sim/AdvanceClock.h"

#include <QToolButton>

#include <algorithm>

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;

// Page 0 alone (64 windows) with its questions answered by the test.
class LiveGridBarTest : public LiveGridFixture {
protected:
    void SetUp() override {
        LiveGridFixture::SetUp();
        // Sixteen streams play at once while a cycle's dwell is stepped
        // through: five pictures a second keep each step's decoding small
        // enough for a busy machine, and a window shows its camera from its
        // first picture all the same.
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 5));
        m_page = Container()->OpenMainView(2);
        m_page->resize(1024, 700);
        // The list is read once, so later indexes refer to this order of windows, also after a
        // test has changed the layout.
        m_windows = m_page->GetAllPlayWnd();
        // The text is stored before the answer is given, so a declined question is counted too.
        // The hook returns 1 for yes and 0 for no.
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(), [this](QDialog& dialog) {
            m_questions.push_back(QuestionText(dialog));
            return m_answer ? 1 : 0;
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before the base class tears down and a
        // late dialog can no longer reach it.
        m_hooks.reset();
        LiveGridFixture::TearDown();
    }
    KeloUiForMac::Ui_CMainViewMulitWndClass* Ui() const { return m_page->Form(); }
    // The tree's current item becomes the group (or its camera `camera`).
    void Choose(const CHandle<CGroup>& group, int camera = -1) {
        // A negative camera selects the group's own row. Otherwise it is the zero-based child row,
        // so 3 means the group's fourth camera.
        const QModelIndex index = TreeModel()->GetGroupIndex(group);
        Ui()->m_pGroupTree->setCurrentIndex(camera < 0 ? index : TreeModel()->index(camera, 0, index));
    }
    // True asks for a cycle of the whole page, false for one in the selected window. A test calls
    // this before the click that starts the cycle.
    void CycleSettings(bool multi, unsigned seconds) {
        m_page->GetCycleParams()->SetCycleType(multi);
        m_page->GetCycleParams()->SetCycleTime(seconds);
    }
    // The windows 0..n-1 show these channels (1-based) of the grid.
    bool ShowChannels(const std::vector<int>& channels, int stepMs = 40) {
        // The windows must match in the same pass: one wrong picture fails the pass and the clock
        // moves on by stepMs. Windows beyond the list are not looked at.
        return kelotest::AdvanceClockUntil(
            [&] {
                for (size_t i = 0; i < channels.size(); ++i) {
                    if (Shown(m_windows[static_cast<int>(i)]) != Identity(channels[i])) {
                        return false;
                    }
                }
                return true;
            },
            stepMs);
    }

    CMainViewMulit* m_page = nullptr;
    QVector<CPreviewPlayWnd*> m_windows;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    bool m_answer = true;
    std::vector<QString> m_questions;
};

// Four cameras fit into nine windows, so the click gives a plain preview. Twenty do not fit into
// sixteen, so the page cycles.
TEST_F(LiveGridBarTest, AMultiWindowCycleRunsOnlyWhenTheGroupOutnumbersTheShownWindows) {
    CHandle<CGroup> four = GridGroup("Four", 4);
    m_page->SetLayoutType(CInterfaceSplitManager::Split3x3_9);
    CycleSettings(true, 20);
    Choose(four);
    m_page->OnCycleBtnClicked();
    EXPECT_FALSE(m_page->IsMultiCyclePreview());
    EXPECT_TRUE(ShowChannels({1, 2, 3, 4})) << "a plain preview";
    m_page->StopAllPreview();

    // The last argument skips channels: with 4 skipped, the group's cameras 1 to 20 are channels 5
    // to 24.
    CHandle<CGroup> twenty = GridGroup("Twenty", 20, 4);
    m_page->SetLayoutType(CInterfaceSplitManager::Split4x4_16);
    // The current item is the fourth camera, not the group. The cycle still covers the whole group
    // and begins with its first camera, channel 5.
    Choose(twenty, 3);
    m_page->OnCycleBtnClicked();
    ASSERT_TRUE(m_page->IsMultiCyclePreview());
    std::vector<int> first;
    for (int i = 5; i <= 20; ++i) {
        first.push_back(i);
    }
    EXPECT_TRUE(ShowChannels(first));
    EXPECT_FALSE(Ui()->m_pBtnCutMore->isEnabled()) << "no division change while the page cycles";
    EXPECT_EQ(QStringLiteral("Stop Cycling"), Ui()->m_pBtnCycle->toolTip());
    // After the dwell: cameras 17..20, then 1..12.
    std::vector<int> second{21, 22, 23, 24};
    for (int i = 5; i <= 16; ++i) {
        second.push_back(i);
    }
    // Half-second steps: every step waits for the sixteen streams, and the
    // dwell in steps of 40 ms can outlast the wait's bound on a busy
    // machine. A page stays 20 s, so no page is stepped over.
    EXPECT_TRUE(ShowChannels(second, 500));

    // The settings show the running cycle, read-only.
    CycleSettings(false, 60);
    m_page->OnCyclePreviewCtrlBtnClicked();
    EXPECT_TRUE(m_page->GetCycleParams()->IsMultiWindowCycle());
    EXPECT_EQ(20u, m_page->GetCycleParams()->GetCycleTime());
    EXPECT_FALSE(m_page->GetCycleParams()->Form()->m_pSliderTime->isEnabled());
    m_page->OnCyclePreviewCtrlBtnClicked();

    // The button that started the cycle also ends it, and the division can be changed again.
    m_page->OnCycleBtnClicked();
    EXPECT_FALSE(m_page->IsMultiCyclePreview());
    EXPECT_TRUE(Ui()->m_pBtnCutMore->isEnabled());
    // The panel is opened anew after the stop. Its slider takes input again, so the lock belongs
    // to the running cycle and not to the panel.
    m_page->OnCyclePreviewCtrlBtnClicked();
    EXPECT_TRUE(m_page->GetCycleParams()->Form()->m_pSliderTime->isEnabled());
    m_page->OnCyclePreviewCtrlBtnClicked();
}

// Two windows cycle side by side, and the selection at the moment of the click decides which of
// them the button acts on.
TEST_F(LiveGridBarTest, ASingleWindowCycleIsTheSelectedWindowsOwnAndStopsAlone) {
    // The groups share no channel: One has channel 1, Three has 2 to 4, Other has 5 and 6.
    CHandle<CGroup> one = GridGroup("One", 1);
    CHandle<CGroup> three = GridGroup("Three", 3, 1);
    CHandle<CGroup> other = GridGroup("Other", 2, 4);
    CycleSettings(false, 20);

    m_page->SetSelectedPlayWnd(m_windows[0], true);
    Choose(one);
    m_page->OnCycleBtnClicked();
    EXPECT_FALSE(m_windows[0]->IsSingalCyclePreview()) << "one camera: no cycle";
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown(m_windows[0]) == Identity(1); }));

    // Window 0 still plays its lone camera. The click replaces that preview with the cycle,
    // without a stop in between.
    Choose(three);
    m_page->OnCycleBtnClicked();
    ASSERT_TRUE(m_windows[0]->IsSingalCyclePreview());
    EXPECT_TRUE(Ui()->m_pBtnCutMore->isEnabled()) << "only a page's cycle fixes the division";
    m_page->SetSelectedPlayWnd(m_windows[1], true);
    Choose(other);
    m_page->OnCycleBtnClicked();
    ASSERT_TRUE(m_windows[1]->IsSingalCyclePreview());

    m_page->OnCyclePreviewCtrlBtnClicked();
    EXPECT_FALSE(m_page->GetCycleParams()->Form()->m_pRadioMore->isEnabled()) << "read-only while it cycles";
    m_page->OnCyclePreviewCtrlBtnClicked();

    // The tree still points at Other, yet the click does not start that group here: in a window
    // that already cycles, it ends the cycle.
    m_page->SetSelectedPlayWnd(m_windows[0], true);
    m_page->OnCycleBtnClicked();
    EXPECT_FALSE(m_windows[0]->IsSingalCyclePreview());
    EXPECT_TRUE(m_windows[1]->IsSingalCyclePreview()) << "the other window cycles on";
    m_page->StopAllPreview();
}

// A no leaves the cycle on the page that has it, a yes moves it to the page that was clicked.
TEST_F(LiveGridBarTest, CyclingAGroupAnotherPageCyclesAsksFirst) {
    CHandle<CGroup> many = GridGroup("Many", 20);
    CMainViewMulit* other = Container()->OpenMainView(16);
    // Four windows against twenty cameras make a page cycle possible. The fixture's page gets the
    // same division below.
    other->SetLayoutType(CInterfaceSplitManager::Split2x2_4);
    ASSERT_TRUE(other->StartGroupCyclePreview(many, 20, true));
    m_page->SetLayoutType(CInterfaceSplitManager::Split2x2_4);
    CycleSettings(true, 20);
    Choose(many);

    m_answer = false;
    m_page->OnCycleBtnClicked();
    ASSERT_EQ(1u, m_questions.size());
    EXPECT_EQ(QStringLiteral("This group is cycle preivewing. Are you sure to stop?"), m_questions[0]);
    EXPECT_TRUE(other->IsMultiCyclePreview());
    EXPECT_FALSE(m_page->IsMultiCyclePreview());

    // After a yes the cycle has changed pages by the time the click returns, so the checks need no
    // clock step.
    m_answer = true;
    m_page->OnCycleBtnClicked();
    EXPECT_FALSE(other->IsMultiCyclePreview());
    EXPECT_TRUE(m_page->IsMultiCyclePreview());
    m_page->StopAllPreview();
}

TEST_F(LiveGridBarTest, TheBarShowsWhatTheSelectedWindowAndTheTreeItemOffer) {
    CHandle<CGroup> bays = GridGroup("Bays", 1);
    CPreviewPlayWnd* window = m_windows[0];
    m_page->SetSelectedPlayWnd(window, true);
    // Qt reports a child as visible only while its ancestors are shown, so without this the
    // positive isVisible() checks below would fail.
    m_page->show();
    EXPECT_FALSE(Ui()->m_pTimeSlider->isVisible()) << "idle: no time line";
    EXPECT_FALSE(Ui()->m_pBtnSnapshot->isEnabled());

    auto channels = Channels(m_dvr);
    auto zero = std::find_if(channels.begin(), channels.end(), [](const CHandle<Kelo7310::CChannel>& channel) {
        return channel->GetChannelType() == Kelo7310::CChannel::Zero;
    });
    // Stops the test before the end iterator would be dereferenced on the next line.
    ASSERT_NE(channels.end(), zero);
    CHandle<CStream> mosaic = bays->CreateStream(*zero, 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->StartPreview(mosaic));
    ASSERT_TRUE(WaitPreviewing(window));
    EXPECT_FALSE(Ui()->m_pBtnSnapshot->isEnabled()) << "a mosaic takes no snapshot";
    EXPECT_FALSE(Ui()->m_pVolumeBtn->isEnabled()) << "nor sound";
    EXPECT_TRUE(Ui()->m_pBtnLocalRecord->isEnabled());

    CHandle<CStream> camera = Cameras(bays)[0];
    ASSERT_TRUE(window->StartPreview(camera));
    // The window was already previewing the mosaic, so waiting for a preview could be satisfied by
    // the old stream. The handle tells when the camera has taken over.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return window->GetHStream() == camera; }));
    EXPECT_TRUE(Ui()->m_pBtnSnapshot->isEnabled());
    EXPECT_TRUE(Ui()->m_pVolumeBtn->isEnabled());
    // The call toggles: the first one enters instant playback, the second returns to the live
    // picture and hides the time line.
    window->SwitchState();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ui()->m_pTimeSlider->isVisible()) << "instant playback: the time line";
    EXPECT_TRUE(Ui()->m_pDate->isVisible());
    window->SwitchState();
    EXPECT_FALSE(Ui()->m_pTimeSlider->isVisible());

    // The snapshots node: the picture bar alone, over the snapshot panel.
    const QModelIndex group = TreeModel()->GetGroupIndex(bays);
    QModelIndex shots;
    // The node is found by its type, not by a fixed row. The type is reset in each pass, so a
    // lookup that leaves it untouched cannot match by a leftover value.
    for (int row = 0; row < TreeModel()->rowCount(group); ++row) {
        qKelo7310::ItemType type = qKelo7310::ItemGroup;
        TreeModel()->GetItemType(TreeModel()->index(row, 0, group), type);
        if (type == qKelo7310::ItemSnapShots) {
            shots = TreeModel()->index(row, 0, group);
        }
    }
    ASSERT_TRUE(shots.isValid());
    Ui()->m_pGroupTree->setCurrentIndex(shots);
    EXPECT_TRUE(Ui()->m_pFrameSnapshot->isVisible());
    EXPECT_FALSE(Ui()->m_pFramePreViewCtrl->isVisible());
    EXPECT_FALSE(Ui()->m_pDate->isVisible());
    EXPECT_EQ(Ui()->m_pPagePicture, Ui()->m_pStackedWidget->currentWidget());
    EXPECT_TRUE(Ui()->m_pDisplayPic->isVisible());
    EXPECT_EQ(Ui()->m_pStackedWidget->size(), Ui()->m_pDisplayPic->size());
    m_page->OnLeaveTimeSliderArea();
    EXPECT_FALSE(Ui()->m_pFramePreViewCtrl->isVisible()) << "leaving the time line keeps it hidden";

    // Choosing a camera row undoes the switch: the play area and the preview controls return, and
    // the picture bar goes.
    Choose(bays, 0);
    EXPECT_EQ(Ui()->m_pPagePlayArea, Ui()->m_pStackedWidget->currentWidget());
    EXPECT_TRUE(Ui()->m_pFramePreViewCtrl->isVisible());
    EXPECT_FALSE(Ui()->m_pFrameSnapshot->isVisible());
    m_page->hide();
}

// The right is checked before the settings: without it there is a toast and no question, with it
// the empty settings lead to the question.
TEST_F(LiveGridBarTest, TheEmailButtonNeedsItsRightAndOffersTheSettingsWhileTheyAreEmpty) {
    Kelo7310::CEmailCfg* mail = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    ASSERT_NE(nullptr, mail);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    // Earlier messages are dropped, since the whole list is compared below and not searched.
    m_toasts.clear();
    m_page->OnSendEmailBtnClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("No email privilege.")}, m_toasts);
    EXPECT_TRUE(m_questions.empty());

    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    // Declining ends the command at the question, whose text is what the test is after.
    m_answer = false;
    m_page->OnSendEmailBtnClicked();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Do you want to configure email?")}, m_questions);
}

}  // namespace
