/*
 * Checks the live side of the main view: how groups and single cameras get into a page's windows,
 * how they are stopped, and what full screen and the camera settings do to the page. Each test
 * opens its pages through the container, builds a group of simulated cameras and starts it on the
 * page or on one window. A picture is recognised by comparing what a window shows with the
 * identity of a channel, so a preview in the wrong window is noticed. Starts and stops complete as
 * the simulated clock advances, and most checks therefore follow a wait.
 */
#include "LiveGridFixture.h"

#include "playback/CInterfaceSplitManager.h"
#include "MainView/CPreviewPlayBottom.h"
#include "StreamConfig/CStreamConfig.h"
#include "ResourceModel/CGroupModel.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "Public/CModalSeam.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimMediaControl.h"
#include "Public/struFrameTypeData.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QImage>
#include <QStandardItem>
#include <QToolButton>

#include <algorithm>

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;

class LiveGridPreviewTest : public LiveGridFixture {
protected:
    // Page 0 alone, holding all 64 windows.
    CMainViewMulit* OpenFirstPage() {
        CMainViewMulit* page = Container()->OpenMainView(2);
        page->resize(1024, 700);
        return page;
    }
    static QVector<CPreviewPlayWnd*> Windows(CMainViewMulit* page) { return page->GetAllPlayWnd(); }
};

TEST_F(LiveGridPreviewTest, AGroupFillsTheSmallestDivisionThatHoldsItOrCyclesThroughTheShownWindows) {
    CMainViewMulit* page = OpenFirstPage();
    // The windows are shared out among the open pages: with two more pages, page 0 is left with
    // 16. That limit is what makes the group of thirty cycle further down.
    Container()->OpenMainView(16);
    Container()->OpenMainView(17);
    ASSERT_EQ(16, page->GetPlayWndCount());
    // Starts from a division that is too small, so the layout has to grow: five cameras do not fit
    // in 4 windows, and the next size that holds them has 6.
    page->SetLayoutType(CInterfaceSplitManager::Split2x2_4);
    CHandle<CGroup> five = GridGroup("Five", 5);
    ASSERT_TRUE(page->UiStartGroupPreview(five, true));
    EXPECT_EQ(CInterfaceSplitManager::Split3x3_6, page->GetLayoutType());
    const QVector<CPreviewPlayWnd*> windows = Windows(page);
    const auto cameras = Cameras(five);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(WaitPreviewing(windows[i])) << i;
        EXPECT_TRUE(windows[i]->GetHStream() == cameras[static_cast<size_t>(i)]) << i;
    }
    // Five cameras in six windows leave the last one empty, and nothing is left over to cycle
    // through.
    EXPECT_FALSE(windows[5]->IsPreviewing());
    EXPECT_FALSE(page->IsMultiCyclePreview());

    // 30 cameras on 16 windows: all 16 shown, the page's cycle takes over.
    CHandle<CGroup> thirty = GridGroup("Thirty", 30, 5);
    page->StopAllPreview();
    ASSERT_TRUE(page->UiStartGroupPreview(thirty, true));
    EXPECT_EQ(CInterfaceSplitManager::Split4x4_16, page->GetLayoutType());
    EXPECT_TRUE(page->IsMultiCyclePreview());
    EXPECT_TRUE(page->IsWindowInCyclePreview(windows[15]));
    // This group starts after the first 5 channels, so its first camera is channel 6 and its 16th,
    // in the window with index 15, is channel 21.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown(windows[15]) == Identity(5 + 16); }));
    bool blocked = false;
    EXPECT_TRUE(Container()->CanOpenMainView(16, blocked)) << "an open page is no question";
    // Page 18 is not open yet, and opening it would change how the windows are shared out, so it
    // is refused while page 0 cycles; blocked reports that reason. Once the cycle has stopped, the
    // same question is answered with yes.
    EXPECT_FALSE(Container()->CanOpenMainView(18, blocked));
    EXPECT_TRUE(blocked);
    // Its window's preview may not be stopped on its own while it cycles.
    EXPECT_FALSE(windows[0]->LiveActions()[8]->isEnabled());
    page->StopAllPreview();
    EXPECT_FALSE(page->IsMultiCyclePreview());
    EXPECT_TRUE(Container()->CanOpenMainView(18, blocked));
}

TEST_F(LiveGridPreviewTest, ACameraPlaysOutsideCyclesInOneWindowAndADoubleClickOnItsWindowStopsIt) {
    CMainViewMulit* page = OpenFirstPage();
    CHandle<CGroup> group = GridGroup("Pair", 2);
    const QVector<CPreviewPlayWnd*> windows = Windows(page);
    CMainviewGroupModel* model = TreeModel();
    const QModelIndex groupIndex = model->GetGroupIndex(group);
    ASSERT_TRUE(groupIndex.isValid());
    const QModelIndex first = model->index(0, 0, groupIndex);

    // The double-click acts on the selected window, so the selection decides where the camera
    // goes. Selecting another window first moves the camera; leaving the selection alone switches
    // it off and on.
    page->SetSelectedPlayWnd(windows[1], false);
    page->OnGroupDoubleClicked(first);
    ASSERT_TRUE(WaitPreviewing(windows[1]));
    page->SetSelectedPlayWnd(windows[2], false);
    page->OnGroupDoubleClicked(first);
    ASSERT_TRUE(WaitPreviewing(windows[2]));
    ASSERT_TRUE(WaitPreviewing(windows[1], false)) << "the camera left its first window";

    page->OnGroupDoubleClicked(first);
    ASSERT_TRUE(WaitPreviewing(windows[2], false)) << "again on the selected window's camera: off";
    page->OnGroupDoubleClicked(first);
    ASSERT_TRUE(WaitPreviewing(windows[2])) << "and on again";
    EXPECT_TRUE(windows[2]->GetHStream() == Cameras(group)[0]);

    // One double-click on a playing window shows it alone over the play area.
    page->show();
    // isVisible is true only when all parents are shown too. Without showing the page, the check
    // that windows[0] is hidden would pass whether or not anything was maximized.
    QCoreApplication::processEvents();
    emit windows[2]->DoubleClickedSignal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->GetSplitManager()->Maximized(windows[2]));
    EXPECT_FALSE(windows[0]->isVisible());
    page->hide();
}

TEST_F(LiveGridPreviewTest, RemovingACameraFromItsGroupStopsOnlyThisPagesWindowsShowingIt) {
    CMainViewMulit* first = OpenFirstPage();
    CMainViewMulit* second = Container()->OpenMainView(16);
    CHandle<CGroup> group = GridGroup("Yard", 3);
    const auto cameras = Cameras(group);
    CPreviewPlayWnd* a = Windows(first)[0];
    CPreviewPlayWnd* b = Windows(first)[1];
    CPreviewPlayWnd* other = Windows(second)[0];
    // Window a gets the camera at row 1, which is removed below, and b the one at row 2, which
    // must go on playing.
    ASSERT_TRUE(first->UiStartStreamPreview(cameras[1], a));
    ASSERT_TRUE(first->UiStartStreamPreview(cameras[2], b));
    ASSERT_TRUE(WaitPreviewing(a));
    ASSERT_TRUE(WaitPreviewing(b));
    // A second window of a cycle of the group elsewhere ...
    ASSERT_TRUE(other->StartGroupCyclePreview(group, 20));
    ASSERT_TRUE(other->IsSingalCyclePreview());

    const QModelIndex groupIndex = TreeModel()->GetGroupIndex(group);
    // Calls the slot for the row directly, so the group itself still has its three cameras. Row 1
    // counts from 0 and therefore means cameras[1].
    first->OnGroupRowsAboutToBeRemoved(groupIndex, 1);
    ASSERT_TRUE(WaitPreviewing(a, false));
    EXPECT_TRUE(b->IsPreviewing()) << "another camera of the group plays on";
    EXPECT_FALSE(other->IsSingalCyclePreview()) << "the group's cycles stop everywhere";
}

TEST_F(LiveGridPreviewTest, CameraSettingsNeedTheirRightAndLeaveFullScreenWhenSharingTheWindow) {
    CMainViewMulit* page = OpenFirstPage();
    CHandle<CGroup> group = GridGroup("Gate", 2);
    const unsigned key = Cameras(group)[0]->GetLSH();
    // The tree the settings view chooses its camera from.
    Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    QWidget frame;
    frame.resize(800, 600);
    // Registers the frame as the window that holds the main view, so that full screen has
    // something to hide and, on leaving, to bring back.
    CUiSingleton<ClientRestoreMgr>::Instance()->RecordWnd(0, &frame, &frame);
    CUiSingleton<ClientRestoreMgr>::Instance()->InsertValue(0, 0, qKelo7310::struFrameTypeData::MainView);
    // The frame lives on the stack and Qt deletes a widget's children with it. The page must be
    // detached again before the test ends, or it would be destroyed together with the frame.
    page->setParent(&frame);
    frame.show();
    QCoreApplication::processEvents();

    page->FullScreenCtrl();
    ASSERT_TRUE(page->IsFullScreen());
    EXPECT_FALSE(frame.isVisible());

    ASSERT_TRUE(Users()->Login("op", "oppw"));
    // The right has to be checked before anything else happens: a refusal must leave full screen
    // as it is and only report the error.
    page->OnGroupMenuShowConfig(key);
    EXPECT_TRUE(page->IsFullScreen()) << "no camera-configuration right";
    EXPECT_FALSE(Reported().empty());

    Grant(Kelo7310::tagPermissionData::CameraConfiguration, Cameras(group)[0]);
    // The user logs in again after each grant, so that the session in use is one that began with
    // the new right.
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    page->OnGroupMenuShowConfig(key);
    EXPECT_FALSE(page->IsFullScreen()) << "page 13 opens in the page's own window";
    EXPECT_TRUE(frame.isVisible());
    // The view exists only after the settings page has been opened. The cast gives null for a view
    // of another type as well, which the next check catches.
    auto* settings = qobject_cast<CStreamConfig*>(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
        qKelo7310::struFrameTypeData::CameraConfiguration));
    ASSERT_NE(nullptr, settings);
    EXPECT_EQ(Cameras(group)[0], settings->GetCurrentStream()) << "the group menu's camera";

    // The play window's opener lands on the camera it plays.
    Grant(Kelo7310::tagPermissionData::CameraConfiguration, Cameras(group)[1]);
    // This camera is also played by the restricted user, so it needs the preview right besides the
    // configuration right; the first camera was only configured.
    Grant(Kelo7310::tagPermissionData::Preview, Cameras(group)[1]);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    CPreviewPlayWnd* window = Windows(page)[0];
    ASSERT_TRUE(page->UiStartStreamPreview(Cameras(group)[1], window));
    ASSERT_TRUE(WaitPreviewing(window));
    window->ShowStreamConfig();
    // The same settings view still stood on the first camera, so this shows that the opener
    // changes the choice and does not merely bring the view up.
    EXPECT_EQ(Cameras(group)[1], settings->GetCurrentStream()) << "the play window's camera";
    page->setParent(nullptr);
}

// Every window shows its own camera; the stop of all 64, a quarter of them
// stalled, wakes every wait at once: the clock does not move meanwhile.
TEST_F(LiveGridPreviewTest, SixtyFourWindowsShowTheirOwnCamerasAndStopAtOnce) {
    CMainViewMulit* page = OpenFirstPage();
    CHandle<CGroup> all = GridGroup("All", 64);
    ASSERT_TRUE(page->UiStartGroupPreview(all, true));
    // 64 cameras need the full 8x8 division, one window each, so no cycle can hide a camera that
    // failed to start.
    EXPECT_EQ(CInterfaceSplitManager::Split8x8_64, page->GetLayoutType());
    const QVector<CPreviewPlayWnd*> windows = Windows(page);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        for (int i = 0; i < 64; ++i) {
            if (Shown(windows[i]) != Identity(i + 1)) {
                return false;
            }
        }
        return true;
    }));
    // Steps through channels 1, 5, 9 up to 61, which makes 16 stalled streams spread over the
    // whole grid.
    for (int channel = 1; channel <= 64; channel += 4) {
        ASSERT_TRUE(simctl::StallLiveStream("grid", channel, true));
    }
    kelotest::AdvanceClock(1000);
    const int64_t before = simctl::Now();
    // Called plainly, without anything advancing the clock during the call. A stop that sat out a
    // timeout, or waited for the stalled cameras one after another, would need time to pass.
    Container()->StopAllWorking();
    EXPECT_EQ(before, simctl::Now());
    // Looks at both ends: the simulator has no stream left open, and below no window still
    // believes it is previewing.
    EXPECT_EQ(0, simctl::LiveStreamCount());
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](CPreviewPlayWnd* w) { return w->IsPreviewing(); }));
}

// Full screen takes the play area out of the page and Escape puts it back;
// the windows keep their cameras and their pictures go on.
TEST_F(LiveGridPreviewTest, FullScreenAndBackKeepThePicturesInTheirWindows) {
    CMainViewMulit* page = OpenFirstPage();
    CHandle<CGroup> group = GridGroup("Wall", 4);
    QWidget frame;
    frame.resize(900, 700);
    CUiSingleton<ClientRestoreMgr>::Instance()->RecordWnd(0, &frame, &frame);
    CUiSingleton<ClientRestoreMgr>::Instance()->InsertValue(0, 0, qKelo7310::struFrameTypeData::MainView);
    page->setParent(&frame);
    frame.show();
    ASSERT_TRUE(page->UiStartGroupPreview(group, true));
    const QVector<CPreviewPlayWnd*> windows = Windows(page);
    // Passes only if all four windows show their own camera at the same moment; one swapped
    // picture is enough to fail.
    auto showing = [&] {
        for (int i = 0; i < 4; ++i) {
            if (Shown(windows[i]) != Identity(i + 1)) {
                return false;
            }
        }
        return true;
    };
    auto moving = [&](CPreviewPlayWnd* window) {
        // The counter is read at the start of each call and must then grow by at least 3, from 100
        // to 103 for example. A window that merely keeps its last picture would satisfy showing
        // but not this.
        const uint64_t frames = simctl::FramesShown(window->GetPreview()->getPort());
        return kelotest::AdvanceClockUntil(
            [&] { return simctl::FramesShown(window->GetPreview()->getPort()) > frames + 2; });
    };
    ASSERT_TRUE(kelotest::AdvanceClockUntil(showing));

    page->FullScreenCtrl();
    ASSERT_TRUE(page->IsFullScreen());
    // In full screen the play area is a top-level window of its own, no longer a child of the
    // page.
    EXPECT_TRUE(page->GetPlayArea()->isWindow());
    EXPECT_TRUE(moving(windows[3]));
    EXPECT_TRUE(showing());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the play area and not to the page, because that is the window in front during full
    // screen. sendEvent delivers at once, so the state can be checked on the next line and the
    // event may live on the stack.
    QCoreApplication::sendEvent(page->GetPlayArea(), &escape);
    EXPECT_FALSE(page->IsFullScreen());
    EXPECT_FALSE(page->GetPlayArea()->isWindow());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(moving(windows[3]));
    EXPECT_TRUE(showing());
    // The previews are stopped while their windows still exist, then the page is taken out of the
    // frame before the frame goes out of scope and deletes its children.
    page->StopAllPreview();
    page->setParent(nullptr);
}

}  // namespace
