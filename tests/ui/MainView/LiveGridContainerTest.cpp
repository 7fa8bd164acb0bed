#include "LiveGridFixture.h"

#include "playback/CInterfaceSplitManager.h"
#include "MainView/CKBCmdReceverMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "sim/AdvanceClock.h"

#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;

class LiveGridContainerTest : public LiveGridFixture {};

TEST_F(LiveGridContainerTest, OpeningAndClosingPagesSplitsThePoolOf64) {
    struct Step {
        bool open;
        int type;
        std::vector<int> shares;
    };
    const Step steps[] = {
        {true, 2, {64, 0, 0, 0}},     {true, 16, {32, 32, 0, 0}},  {true, 17, {16, 32, 16, 0}},
        {true, 18, {16, 16, 16, 16}}, {false, 2, {0, 32, 16, 16}}, {false, 17, {0, 32, 0, 32}},
        {false, 16, {0, 0, 0, 64}},   {false, 18, {0, 0, 0, 0}},   {true, 16, {0, 64, 0, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE((step.open ? "open " : "close ") + std::to_string(step.type));
        if (step.open) {
            ASSERT_EQ(Container()->GetMainView(step.type), Container()->OpenMainView(step.type));
        } else {
            Container()->CloseMainView(step.type);
        }
        EXPECT_EQ(step.shares, Shares());
        // Every window of the pool belongs to exactly one open page.
        QSet<int> numbers;
        for (int type : kTypes) {
            for (CPreviewPlayWnd* window : Container()->GetMainView(type)->GetAllPlayWnd()) {
                numbers.insert(window->GetWndNOInMaiview());
                EXPECT_EQ(Container()->GetMainView(type)->GetPlayArea(), window->parentWidget());
            }
        }
        const int held = std::accumulate(step.shares.begin(), step.shares.end(), 0);
        EXPECT_EQ(held, numbers.size());
        EXPECT_EQ(held == 0 ? 0 : 1, Container()->GetOpenedMainViewCount() > 0 ? 1 : 0);
    }

    // Reopening an open page hands nothing round.
    const QVector<CPreviewPlayWnd*> before = Container()->GetMainView(16)->GetAllPlayWnd();
    EXPECT_EQ(Container()->GetMainView(16), Container()->OpenMainView(16));
    EXPECT_EQ(before, Container()->GetMainView(16)->GetAllPlayWnd());
    EXPECT_EQ(nullptr, Container()->OpenMainView(13));
    EXPECT_EQ(nullptr, Container()->GetMainView(3));
}

TEST_F(LiveGridContainerTest, PositionsAndKeyboardMovesMapToTheWindowsOfTheirPage) {
    Container()->OpenMainView(2);
    CMainViewMulit* second = Container()->OpenMainView(16);
    const QVector<CPreviewPlayWnd*> windows = second->GetAllPlayWnd();
    ASSERT_EQ(32, windows.size());
    struct {
        int position;
        int window;
    } const cases[] = {
        {4000, -1}, {-5, -1},  {1003, windows[3]->GetWndNOInMaiview()}, {1031, windows[31]->GetWndNOInMaiview()},
        {1032, -1}, {2000, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.window, Container()->PlayWndPosIndexToID(c.position)) << c.position;
    }
    EXPECT_EQ(1003, Container()->PlayWndIDToPosIndex(windows[3]->GetWndNOInMaiview()));
    EXPECT_EQ(-1, Container()->PlayWndIDToPosIndex(64));

    // In "2x2-4" on a shown page: the window below-left goes up to the first
    // one, and a direction out of range counts as up.
    second->resize(800, 600);
    second->show();
    second->SetLayoutType(CInterfaceSplitManager::Split2x2_4);
    QCoreApplication::processEvents();
    const int bottomLeft = windows[2]->GetWndNOInMaiview();
    EXPECT_EQ(windows[0]->GetWndNOInMaiview(),
              Container()->MoveSelectPlayWndToNext(bottomLeft,
                                                   static_cast<CMainViewContainer::SelectWindowMoveDirection>(7)));
    EXPECT_EQ(windows[0], second->GetSelectedPlayWnd());
    EXPECT_EQ(windows[0]->GetWndNOInMaiview(),
              Kelo7310::CSingleton<CKBCmdReceverMgr>::Instance()->GetCurPreviewWndIndex());
    EXPECT_EQ(windows[2]->GetWndNOInMaiview(),
              Container()->MoveSelectPlayWndToNext(windows[0]->GetWndNOInMaiview(), CMainViewContainer::MoveDown));
    EXPECT_EQ(-1, Container()->MoveSelectPlayWndToNext(64, CMainViewContainer::MoveUp));
    second->hide();
}

TEST_F(LiveGridContainerTest, APageKeepsItsDivisionWhenTheNewSetCanFillIt) {
    CMainViewMulit* page = Container()->OpenMainView(2);
    page->SetLayoutType(CInterfaceSplitManager::Split5x5_25);
    Container()->OpenMainView(16);
    Container()->OpenMainView(17);
    ASSERT_EQ(16, page->GetPlayWndCount());
    EXPECT_EQ(CInterfaceSplitManager::Split2x2_4, page->GetLayoutType()) << "25 windows no longer fit";

    CMainViewMulit* fourth = Container()->GetMainView(18);
    Container()->CloseMainView(17);
    CMainViewMulit* third = Container()->GetMainView(17);
    EXPECT_EQ(0, third->GetPlayWndCount());
    page->SetLayoutType(CInterfaceSplitManager::Split3x3_9);
    Container()->OpenMainView(18);
    ASSERT_EQ(16, page->GetPlayWndCount());
    EXPECT_EQ(CInterfaceSplitManager::Split3x3_9, page->GetLayoutType());
    EXPECT_EQ(9, page->GetShowPlayWndCount());
    EXPECT_EQ(16, fourth->GetPlayWndCount());

    // A selection hidden by a smaller division moves to the first window.
    const QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
    page->SetSelectedPlayWnd(windows[7], false);
    page->SetLayoutType(CInterfaceSplitManager::Split2x2_4);
    EXPECT_EQ(windows[0], page->GetSelectedPlayWnd());
    EXPECT_TRUE(windows[0]->IsSelected());
    EXPECT_FALSE(windows[7]->IsSelected());
}

// Each signal of a window the page holds reaches the page through exactly one
// connection; a window handed to another page reaches the old one no more.
TEST_F(LiveGridContainerTest, APageWiresEachWindowItHoldsOnceAndForgetsTheOnesItGaveAway) {
    CMainViewMulit* first = Container()->OpenMainView(2);
    const QVector<CPreviewPlayWnd*> all = first->GetAllPlayWnd();
    Container()->OpenMainView(16);
    const CPreviewPlayWnd* kept = all.first();
    CPreviewPlayWnd* gone = all.last();
    ASSERT_TRUE(first->IsContainWindow(all.first()));
    ASSERT_FALSE(first->IsContainWindow(gone));

    // disconnect() answers whether a connection was there: once true, then false.
    auto connections = [&](CPreviewPlayWnd* window) {
        int count = 0;
        while (QObject::disconnect(window, &CPreviewPlayWnd::DoubleClickedSignal, first,
                                   &CMainViewMulit::OnDoubleClickedPlayWnd)) {
            ++count;
        }
        return count;
    };
    struct Wire {
        const char* name;
        std::function<bool(CPreviewPlayWnd*)> cut;
    };
    // clang-format off
    const Wire wires[] = {
        {"PreviewStopSig", [&](CPreviewPlayWnd* w) { return QObject::disconnect(w, &CPreviewPlayWnd::PreviewStopSig, first, &CMainViewMulit::OnPlayBeStopped); }},
        {"LocalRecordSignal", [&](CPreviewPlayWnd* w) { return QObject::disconnect(w, &CPreviewPlayWnd::LocalRecordSignal, first, &CMainViewMulit::OnReceiveLocalRecord); }},
        {"SwitchToPlayBack", [&](CPreviewPlayWnd* w) { return QObject::disconnect(w, &CPreviewPlayWnd::SwitchToPlayBack, first, &CMainViewMulit::OnSearchPlayBackFile); }},
        {"SignalOpenEZoom", [&](CPreviewPlayWnd* w) { return QObject::disconnect(w, &CPreviewPlayWnd::SignalOpenEZoom, first, &CMainViewMulit::OnOpenEZoom); }},
        {"SignalStartCheckRemoteFile", [&](CPreviewPlayWnd* w) { return QObject::disconnect(w, &CPreviewPlayWnd::SignalStartCheckRemoteFile, first, &CMainViewMulit::OnCheckRemoteFile); }},
        {"SignalResetCalenderStatus", [&](CPreviewPlayWnd* w) { return QObject::disconnect(w, &CPreviewPlayWnd::SignalResetCalenderStatus, first, &CMainViewMulit::OnResetCheckResoult); }},
        {"SignalDragGroupPreview", [&](CPreviewPlayWnd* w) { return QObject::disconnect(w, &CPreviewPlayWnd::SignalDragGroupPreview, first, &CMainViewMulit::OnDragGroupPreview); }},
    };
    // clang-format on
    for (const Wire& wire : wires) {
        EXPECT_TRUE(wire.cut(const_cast<CPreviewPlayWnd*>(kept))) << wire.name;
        EXPECT_FALSE(wire.cut(const_cast<CPreviewPlayWnd*>(kept))) << wire.name << " twice";
        EXPECT_FALSE(wire.cut(gone)) << wire.name << " of a window given away";
    }
    EXPECT_EQ(1, connections(const_cast<CPreviewPlayWnd*>(kept)));
    EXPECT_EQ(0, connections(gone));
    EXPECT_EQ(Container()->GetMainView(16), gone->GetMainviewWnd());
}

TEST_F(LiveGridContainerTest, TheRememberedLayoutAppliesOnlyToTheSamePagesAndCollidingCyclesApplyNothing) {
    Kelo7310::CSystemCfg* options = Options();
    options->SetIsResumePreview(true);
    CHandle<Kelo7310::CGroup> group = GridGroup("Dock", 2);
    struct Case {
        const char* what;
        std::vector<int> openTypes;
        std::string param;
        std::vector<std::vector<int>> cycles;  // dwell, positions
        int expectedLayout;                    // page 0's division afterwards
    };
    const Case cases[] = {
        {"the pages of the save", {2}, "0-8_1-0_2-0_3-0_", {}, 8},
        {"another page open as well", {2, 16}, "0-8_1-0_2-0_3-0_", {}, 2},
        {"page 0 closed", {16}, "0-8_1-0_2-0_3-0_", {}, 0},
        {"three parts only", {2}, "0-8_1-0_2-0_", {}, 2},
        {"two single-window cycles on one window", {2}, "0-8_1-0_2-0_3-0_", {{20, 3}, {40, 3}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetLiveView();
        for (int type : c.openTypes) {
            Container()->OpenMainView(type);
        }
        WorkState().SetParam(c.param);
        for (const auto& cycle : c.cycles) {
            WorkState().AddGroupCycling(group->GetLSH(), cycle);
        }
        Container()->RestoreState();
        CMainViewMulit* page = Container()->GetMainView(2);
        EXPECT_EQ(c.expectedLayout, page->IsOpened() ? page->GetLayoutType() : 0);
        const QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](CPreviewPlayWnd* w) {
            return w->IsSingalCyclePreview();
        })) << "nothing of a refused state starts";
        // A refused state stays for the next start; an applied one is used up.
        EXPECT_EQ(c.cycles.size(), WorkState().GetGroups().size());
    }
}

// What a run leaves in the database the next run restores: a preview in its
// window, a window's own cycle, the page's division; with resume off only the
// division.
TEST_F(LiveGridContainerTest, TheNextStartRestoresTheLiveViewThroughTheDatabase) {
    CHandle<Kelo7310::CGroup> group = GridGroup("Ramp", 3);
    const auto cameras = Cameras(group);
    // As the core's start does: the state's row is there from then on.
    WorkState().LoadFromDB();
    for (bool resume : {true, false}) {
        SCOPED_TRACE(resume ? "resume on" : "resume off");
        ResetLiveView();
        CMainViewMulit* page = Container()->OpenMainView(2);
        page->SetLayoutType(CInterfaceSplitManager::Split3x3_9);
        QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
        ASSERT_TRUE(page->UiStartStreamPreview(cameras[0], windows[3]));
        ASSERT_TRUE(WaitPreviewing(windows[3]));
        ASSERT_TRUE(windows[5]->StartGroupCyclePreview(group, 40));

        Container()->SaveState();
        EXPECT_EQ("0-4_1-0_2-0_3-0_", WorkState().GetParam());
        // After the save, a stopped preview keeps its entry.
        Container()->StopAllWorking();
        ASSERT_TRUE(WaitPreviewing(windows[3], false));
        const auto streams = WorkState().GetStreams();
        ASSERT_EQ(1u, streams.size());
        EXPECT_EQ(cameras[0]->GetLSH(), streams[0].streamKey);
        EXPECT_EQ(3, streams[0].window);
        const auto groups = WorkState().GetGroups();
        ASSERT_EQ(1u, groups.size());
        EXPECT_EQ((std::vector<int>{40, 5}), groups[0].numbers);
        WorkState().Save();

        // The next run: the same page open on the default division.
        page->SetLayoutType(CInterfaceSplitManager::Split2x2_4);
        Container()->CloseMainView(2);
        Container()->ResetStateSaved();
        WorkState().SetParam(std::string());
        page = Container()->OpenMainView(2);
        windows = page->GetAllPlayWnd();
        WorkState().LoadFromDB();
        Options()->SetIsResumePreview(resume);
        Container()->RestoreState();
        EXPECT_EQ(CInterfaceSplitManager::Split3x3_9, page->GetLayoutType());
        EXPECT_EQ(resume, windows[5]->IsSingalCyclePreview());
        if (resume) {
            ASSERT_TRUE(WaitPreviewing(windows[3]));
            EXPECT_TRUE(windows[3]->GetHStream() == cameras[0]);
        } else {
            kelotest::AdvanceClock(1000);
            EXPECT_FALSE(windows[3]->IsPreviewing());
        }
        // The restore used the remembered state up; what runs now registers
        // itself again (the cycle's window shows the same camera).
        const auto running = WorkState().GetStreams();
        if (resume) {
            ASSERT_EQ(1u, running.size());
            EXPECT_EQ(cameras[0]->GetLSH(), running[0].streamKey);
        } else {
            EXPECT_TRUE(running.empty());
        }
        Container()->StopAllWorking();
    }
}

}  // namespace

namespace {

int PlayWindowsAlive() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        count += qobject_cast<CPreviewPlayWnd*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

// A container of its own, so the pool the other cases share is not in the
// count; its pages and windows go with the case.
TEST_F(LiveGridContainerTest, ThePoolIsMadeOnlyWhenAWindowIsNeeded) {
    const int before = PlayWindowsAlive();
    CMainViewContainer container;
    QVector<QPointer<QWidget>> made;
    for (int i = 0; i < CMainViewContainer::kPageCount; ++i) {
        made.append(container.GetMainViewByIndex(i));
    }
    const CHandle<CStream> camera = Cameras(GridGroup("Lazy", 1)).front();

    // What start-up asks of the live view: its pages, its questions about
    // cameras and the remembered scale, with no page opened.
    EXPECT_FALSE(container.IsStreamPreview(camera));
    EXPECT_FALSE(container.IsStreamCyclePreview(camera));
    container.StopStreamPreview(camera, true);
    container.SetPlayWndScale(CPreviewPlayWnd::Scale16To9);
    EXPECT_EQ(-1, container.PlayWndPosIndexToID(3));
    EXPECT_EQ(before, PlayWindowsAlive());

    // The first window asked for makes the pool, with the scale given before.
    ASSERT_NE(nullptr, container.GetPlayWnd(5));
    EXPECT_EQ(before + CMainViewContainer::kWindowCount, PlayWindowsAlive());
    for (int j = 0; j < CMainViewContainer::kWindowCount; ++j) {
        EXPECT_EQ(CPreviewPlayWnd::Scale16To9, container.GetPlayWnd(j)->GetScaleType()) << j;
        made.append(container.GetPlayWnd(j));
    }
    // The shared panels go with the first page, their parent.
    for (const QPointer<QWidget>& widget : made) {
        delete widget.data();
    }
}

}  // namespace

namespace {

// Each page asks for the icon of every camera whose device logs in; a row
// that shows its icon already must not change, or the tree measures it again
// per page and camera.
TEST_F(LiveGridContainerTest, ACameraIconAlreadyShownIsNotSetAgain) {
    const CHandle<CStream> camera = Cameras(GridGroup("Icons", 1)).front();
    QStandardItem* row = Container()->GetStreamItem(camera);
    ASSERT_NE(nullptr, row);
    QSignalSpy changed(TreeModel(), &QAbstractItemModel::dataChanged);
    Container()->UpdateStreamIcon(camera);
    Container()->UpdateStreamIcon(camera);
    EXPECT_EQ(0, changed.count());
    EXPECT_EQ(IconOf(CGroupModel::Icon(CGroupModel::IconCamera)), IconOf(row->icon()));
}

}  // namespace
