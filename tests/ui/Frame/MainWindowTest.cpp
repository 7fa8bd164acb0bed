/*
 * Drives the real main window through start-up, restoring, tab handling, closing and the first-run
 * wizard, with modal dialogs answered by hooks instead of a user. The fixture clears the shared
 * registry and restore records, and a test may then load a restore file before its first call of
 * Window(), which builds the window from those records. Detached frames are top-level widgets
 * outside the main window, so they are found and deleted separately. The later tests move a manual
 * clock to the moment the wizard opens, and FirstRunTest walks through the whole wizard against a
 * simulated network and then restarts the core.
 */
#include "ProcessFolder.h"
#include "AlarmEvent/CAlarmEvent.h"
#include "Frame/CBaseDragFrame.h"
#include "CBaseFrame.h"
#include "Frame/CMainWindow.h"
#include "Frame/StatusWidget.h"
#include "Frame/CTabScene.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Frame/CWindowTitle.h"
#include "Public/ClientRestoreMgr.h"
#include "ui/DeviceChangeSteps.h"
#include "ui/FrameCoreFixture.h"
#include "MainView/CMainViewContainer.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CCustomEvent.h"
#include "Public/CModalSeam.h"
#include "Public/GuiUtility.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "DeviceManage/CAddDvrDialog.h"
#include "DeviceManage/CDeviceManage.h"
#include "DeviceManage/CGroupInfoWnd.h"
#include "DeviceManage/CGuideDialog.h"
#include "DeviceManage/CImportGroupWidget.h"
#include "DeviceManage/CImportStream.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Orbis.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/EmapModel.h"
#include "Public/Table/CTableView.h"
#include "orbis/QtOrbis.h"
#include "orbis/QtOrbisItemModel.h"
#include "Public/Dialog/CWarningDlg.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "simctl/SimControl.h"
#include "Public/struFrameTypeData.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>

#include <cstring>
#include <fstream>
#include <memory>

namespace {

// Builds the window lazily: SetUp only clears the state it reads, so a test can still prepare
// restore records, screen geometry or groups before it calls Window().
class MainWindowTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        Container()->SetCycleRunning(false);
        Registry()->Clear();
        Restore()->Clear();
        // A file that is not there turns the loaded flag off: a first start.
        Restore()->LoadXml(QString::fromStdString(m_dir.File("none.xml")));
        // Window ids count from 0 again, so tests can expect 0 for the main frame and 1, 2 for
        // detached ones.
        Registry()->ResetNextWndId();
        // The executable folder is process-wide; TearDown sets it back to the real one.
        Kelo7310::SetCurExeDir(m_dir.Path());
    }
    void TearDown() override {
        m_window.reset();
        // The frames are gathered as guarded pointers before any is deleted. Should deleting one
        // take another with it, that pointer turns null and deleting it does nothing.
        QList<QPointer<CBaseDragFrame>> frames;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* frame = qobject_cast<CBaseDragFrame*>(top)) {
                frames << frame;
            }
        }
        for (const QPointer<CBaseDragFrame>& frame : frames) {
            delete frame.data();
        }
        Registry()->Clear();
        Restore()->Clear();
        Container()->SetCycleRunning(false);
        Kelo7310::SetCurExeDir(kelotest::ProcessFolder());
        // An empty source removes the screen that a test may have put in, so the next test does
        // not inherit it.
        CWindowTitle::SetScreenGeometrySource({});
        FrameCoreFixture::TearDown();
    }

    static CViewStoregeManager* Registry() { return Kelo7310::CSingleton<CViewStoregeManager>::Instance(); }
    static ClientRestoreMgr* Restore() { return CUiSingleton<ClientRestoreMgr>::Instance(); }
    static CMainViewContainer* Container() { return Kelo7310::CSingleton<CMainViewContainer>::Instance(); }

    static QList<int> TabTypes(CBaseDragFrame* frame) {
        QList<int> types;
        for (int i = 0; i < frame->GetTabScene()->TabCount(); ++i) {
            // Each tab carries the type of its page as its data, which is how the tests name
            // pages.
            types << frame->GetTabScene()->TabData(i).toInt();
        }
        return types;
    }
    static int CurrentType(CBaseDragFrame* frame) {
        CTabScene* bar = frame->GetTabScene();
        // -1 stands for a bar with no current tab.
        return bar->CurrentIndex() < 0 ? -1 : bar->TabData(bar->CurrentIndex()).toInt();
    }

    // The restore file of the last run, read as the start-up reads it.
    void LoadRestore(const std::string& views) {
        // Has to run before the first Window() call, since the window reads the records while it
        // is built.
        const std::string path = m_dir.File("ClientRestore.xml");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadXml opens it.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Kelo-7310>\n"
                            << views << "</Kelo-7310>\n";
        // The file is read as if one screen of 1920 by 1080 were attached, whatever the test
        // machine has.
        ASSERT_TRUE(Restore()->LoadXml(QString::fromStdString(path), {QRect(0, 0, 1920, 1080)}));
    }

    CMainWindow* Window() {
        // Later calls return the same window. After m_window.reset() the next call builds a new
        // one, which is how tests play a restart.
        if (!m_window) {
            m_window = std::make_unique<CMainWindow>(nullptr);
            // The tab bars count the tabs they lay out, which needs a shown
            // window, as the program has.
            if (m_window->width() < 1024) {
                // Only a window narrower than 1024 is resized: one restored at 1100 by 800 keeps
                // its size.
                m_window->resize(1024, 768);
            }
            m_window->show();
            QCoreApplication::processEvents();
        }
        return m_window.get();
    }

    // The main frame is not in the result, because it sits inside the main window and is no
    // top-level widget.
    static std::vector<CBaseDragFrame*> DetachedFrames() {
        std::vector<CBaseDragFrame*> frames;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* frame = qobject_cast<CBaseDragFrame*>(top)) {
                frames.push_back(frame);
            }
        }
        // Qt gives top-level widgets in no promised order. Sorting by window id gives the order of
        // the restore records.
        std::sort(frames.begin(), frames.end(),
                  [](CBaseDragFrame* a, CBaseDragFrame* b) { return a->GetWndId() < b->GetWndId(); });
        return frames;
    }

    kelotest::TestDir m_dir;
    std::unique_ptr<CMainWindow> m_window;
};

TEST_F(MainWindowTest, FirstStartShowsTheFixedControlPanelAlone) {
    CBaseDragFrame* frame = Window()->GetMainFrame();
    EXPECT_EQ(0, frame->GetWndId());
    // Page type 1 is the control panel. It is the only tab when no record was read, and it counts
    // as fixed.
    EXPECT_EQ(QList<int>{1}, TabTypes(frame));
    EXPECT_EQ(1, frame->GetTabScene()->FixedCount());
    EXPECT_EQ(Window(), Registry()->GetMainWindow());
    // The restore records know the main window under id 0, the same id its frame carries.
    EXPECT_EQ(Window(), Restore()->GetParentWndById(0));
    EXPECT_TRUE(Window()->windowFlags() & Qt::FramelessWindowHint);
}

// The main frame's status panel is made, ticks and watches the memory, but
// stays out of sight.
TEST_F(MainWindowTest, TheStatusPanelOfTheMainFrameStaysHidden) {
    CBaseDragFrame* frame = Window()->GetMainFrame();
    auto* status = frame->findChild<StatusWidget*>(QStringLiteral("StatueWidget"));
    ASSERT_NE(nullptr, status);
    EXPECT_TRUE(status->isHidden());
    // The design's 186 by 36, or what its clock and captions need at their
    // fonts where that is more.
    EXPECT_EQ(QSize(186, 36).expandedTo(status->minimumSizeHint()), status->size());
    EXPECT_EQ(status->PanelSize(), status->size());
}

// The position is half of what the screen leaves over around 1024 by 768. For 1920 by 1080 that is
// (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156. A smaller screen gives a negative position,
// and one short by a single pixel gives -1 / 2, which is 0 in integer division.
TEST_F(MainWindowTest, FirstStartIsCentredOnItsScreenWithoutTheScreensOrigin) {
    struct Case {
        QRect screen;
        QPoint expected;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), QPoint(448, 156)},
        {QRect(1920, 0, 1280, 1024), QPoint(128, 128)},  // a second screen: its origin is not added
        {QRect(0, 0, 1024, 768), QPoint(0, 0)},
        {QRect(0, 0, 800, 600), QPoint(-112, -84)},  // truncating toward zero
        {QRect(0, 0, 1023, 767), QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, CMainWindow::FirstStartPos(c.screen)) << c.screen.width() << "x" << c.screen.height();
    }
}

// The first record goes to the main window and each later one makes a detached frame. ViewType
// names the page to be current: in the second record that is 8, the second tab, so a frame that
// merely stayed on its first tab would fail.
TEST_F(MainWindowTest, ThreeRestoreRecordsGiveTheMainWindowAndTwoDetachedFramesInOrder) {
    LoadRestore(
        "<Views Screen=\"0\" WindowFullScreen=\"0\" WindowMaximized=\"0\" X=\"10\" Y=\"20\" Width=\"1100\" "
        "Height=\"800\" ViewType=\"4\"><View>1</View><View>4</View><View>7</View></Views>\n"
        "<Views Screen=\"0\" WindowFullScreen=\"0\" WindowMaximized=\"0\" X=\"100\" Y=\"120\" Width=\"900\" "
        "Height=\"700\" ViewType=\"8\"><View>9</View><View>8</View></Views>\n"
        "<Views Screen=\"0\" WindowFullScreen=\"0\" WindowMaximized=\"0\" X=\"200\" Y=\"220\" Width=\"900\" "
        "Height=\"700\" ViewType=\"3\"><View>3</View></Views>\n");
    ASSERT_EQ(3, Restore()->GetReaderCount());
    CBaseDragFrame* main = Window()->GetMainFrame();
    EXPECT_EQ(QPoint(10, 20), Window()->pos());
    EXPECT_EQ((QList<int>{1, 4, 7}), TabTypes(main));

    const std::vector<CBaseDragFrame*> frames = DetachedFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(1, frames[0]->GetWndId());
    EXPECT_EQ(2, frames[1]->GetWndId());
    // The tabs keep the order of the record, 9 before 8, and are not sorted by type.
    EXPECT_EQ((QList<int>{9, 8}), TabTypes(frames[0]));
    EXPECT_EQ(QList<int>{3}, TabTypes(frames[1]));
    for (CBaseDragFrame* frame : frames) {
        // No parent and no system frame: a detached frame is a window of its own.
        EXPECT_EQ(nullptr, frame->parentWidget());
        EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(frame->isVisible());
    }
    EXPECT_EQ(QPoint(100, 120), frames[0]->pos());

    // The recorded current tabs are chosen once the event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(4, CurrentType(main));
    EXPECT_EQ(8, CurrentType(frames[0]));
    EXPECT_EQ(3, CurrentType(frames[1]));
    // The tab bar and the page area are separate widgets, so the page in front is checked as well
    // as the current tab.
    EXPECT_EQ(Registry()->GetViewByType(4), main->GetPageArea()->currentWidget());
}

TEST_F(MainWindowTest, AMaximisedRecordMovesTheWindowAtTheFirstSizeAndAsksForTheMaximum) {
    LoadRestore(
        "<Views Screen=\"0\" WindowFullScreen=\"0\" WindowMaximized=\"1\" X=\"30\" Y=\"40\" Width=\"1300\" "
        "Height=\"900\"><View>1</View></Views>\n");
    Window();
    // X and Y of the record are used, but its 1300 by 900 is not: the window keeps the first size
    // of 1024 by 768.
    EXPECT_EQ(QPoint(30, 40), Window()->pos());
    EXPECT_EQ(QSize(1024, 768), Window()->size());
}

// The offscreen screen is below the size the title bar maximises on; a
// screen large enough is given to it.
TEST_F(MainWindowTest, AMaximisedRecordOnALargeScreenGivesAWindowMaximisedByItsTitleBar) {
    // Has to be in place before Window() builds the window, because the maximising happens during
    // the start.
    CWindowTitle::SetScreenGeometrySource([](const QWidget*) { return QRect(0, 0, 1920, 1080); });
    LoadRestore(
        "<Views Screen=\"0\" WindowFullScreen=\"0\" WindowMaximized=\"1\" X=\"30\" Y=\"40\" Width=\"1300\" "
        "Height=\"900\"><View>1</View><View>4</View></Views>\n");
    CWindowTitle* title = nullptr;
    // More than one title bar can sit below the main window. The one wanted is the bar whose
    // controlled window is the main window itself; the loop keeps the last match, or null if there
    // is none.
    for (CWindowTitle* candidate : Window()->findChildren<CWindowTitle*>()) {
        title = candidate->ControlledWindow() == Window() ? candidate : title;
    }
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(QRect(0, 0, 1920, 1080), Window()->geometry());
    EXPECT_TRUE(title->IsMaximized(Window()));
    // The size button has to agree with the geometry, as its checked state shows the user that the
    // window is maximised.
    EXPECT_TRUE(title->SizeAction(CWindowTitle::SizeFull)->isChecked());
    EXPECT_EQ((QList<int>{1, 4}), TabTypes(Window()->GetMainFrame()));

    // The title bar's size button gives the first normal size back.
    title->ChaneMaxSizeOrRestore();
    EXPECT_FALSE(title->IsMaximized(Window()));
    // The size that comes back is 1024 by 768, not the 1300 by 900 of the record.
    EXPECT_EQ(QSize(1024, 768), Window()->size());
}

TEST_F(MainWindowTest, ClosingTheOnlyMainTabAsksToQuitAndKeepsTheTab) {
    CBaseDragFrame* main = Window()->GetMainFrame();
    // The title bar closes the main window, which asks for the quit first.
    int asked = 0;
    // The hook gets the dialog in place of a user and its return value is the answer. Only a
    // dialog holding the quit widget is counted, and Rejected stands for declining.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&asked](QDialog& dialog) {
        asked += dialog.findChild<QWidget*>(QStringLiteral("KeloUiForMac__CQuitClass")) != nullptr ? 1 : 0;
        return int(QDialog::Rejected);
    });
    QSignalSpy closeWindow(main, &CBaseDragFrame::SignalCloseWindow);
    // Closing tab 0 removes nothing by itself: the frame emits SignalCloseWindow, the window asks,
    // and the refusal leaves tab and page as they were.
    main->OnTabClosed(0);
    EXPECT_EQ(1, closeWindow.count());
    EXPECT_EQ(1, asked);
    EXPECT_EQ(QList<int>{1}, TabTypes(main));
    EXPECT_TRUE(Registry()->GetViewByType(1)->GetVisible());
}

TEST_F(MainWindowTest, ShowingPagesKeepsTheControlPanelFirstAndFindsAShownPageAgain) {
    CBaseDragFrame* main = Window()->GetMainFrame();
    // Type 7 is shown before type 4, yet the tabs read 1, 4, 7: their order is not the order of
    // showing.
    main->ShowPageByType(7);
    main->ShowPageByType(4);
    EXPECT_EQ((QList<int>{1, 4, 7}), TabTypes(main));
    // A page that already has a tab is only made current.
    main->ShowPageByType(7);
    EXPECT_EQ((QList<int>{1, 4, 7}), TabTypes(main)) << "no second tab";
    EXPECT_EQ(7, CurrentType(main));
    EXPECT_EQ(Registry()->GetViewByType(7), main->GetPageArea()->currentWidget());
    EXPECT_EQ((QList<qKelo7310::struFrameTypeData::FrameType>{qKelo7310::struFrameTypeData::FrameType(1),
                                                              qKelo7310::struFrameTypeData::FrameType(4),
                                                              qKelo7310::struFrameTypeData::FrameType(7)}),
              Restore()->Values(0));

    // Closing a tab takes the page out of the area and the records; the
    // last remaining tab of the main window is fixed.
    main->OnTabClosed(2);
    // The tabs are closed from the back: index 2 first, so index 1 still means type 4 here.
    main->OnTabClosed(1);
    EXPECT_EQ(QList<int>{1}, TabTypes(main));
    EXPECT_FALSE(Registry()->GetViewByType(4)->GetVisible());
    // FindValue gives -1 once no window's record holds the type, so a page closed now would not be
    // restored at the next start.
    EXPECT_EQ(-1, Restore()->FindValue(qKelo7310::struFrameTypeData::FrameType(4)));
}

TEST_F(MainWindowTest, TheLastTabOfADetachedFrameClosesItAndThePageOpensAgainInTheMainWindow) {
    LoadRestore(
        "<Views X=\"0\" Y=\"0\" Width=\"1024\" Height=\"768\"><View>1</View></Views>\n"
        "<Views X=\"50\" Y=\"50\" Width=\"900\" Height=\"700\"><View>5</View></Views>\n");
    // Builds the main window and, from the second record, the detached frame.
    Window();
    std::vector<CBaseDragFrame*> frames = DetachedFrames();
    ASSERT_EQ(1u, frames.size());
    // Guarded pointers, because the test asks which of the two objects is still alive after the
    // tab is closed.
    QPointer<CBaseDragFrame> detached = frames[0];
    QPointer<CBaseFrame> page = Registry()->GetViewByType(5);
    ASSERT_FALSE(page.isNull());
    // Delivers the queued choice of the current tab first, so that it does not fall into the
    // closing below.
    QCoreApplication::sendPostedEvents(nullptr, 0);

    detached->OnTabClosed(0);
    // An object released with deleteLater goes only when its DeferredDelete event is delivered. No
    // event loop runs here, so that event is sent by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(detached.isNull()) << "the frame deletes itself";
    ASSERT_FALSE(page.isNull()) << "the page outlives its frame";
    EXPECT_EQ(-1, Restore()->FindValue(qKelo7310::struFrameTypeData::FrameType(5)));

    // The page still stands in the registry but in no window; showing it by type gives it a tab in
    // the main window.
    Registry()->ShowView(5);
    EXPECT_EQ((QList<int>{1, 5}), TabTypes(Window()->GetMainFrame()));
}

TEST_F(MainWindowTest, ClosingTheAlarmTabDocksThePanelAgain) {
    CBaseDragFrame* main = Window()->GetMainFrame();
    CAlarmEvent* panel = Window()->GetAlarmPanel();
    ASSERT_NE(nullptr, panel);
    qKelo7310::CCustomEvent show(1102);
    show.SetData(QVariant(15), 32);
    // sendEvent returns after the event is handled, so the tab for type 15 can be checked right
    // away.
    QApplication::sendEvent(main, &show);
    ASSERT_EQ((QList<int>{1, 15}), TabTypes(main));
    // The strip is hidden on purpose: that it shows again below is then the work of closing the
    // tab.
    Window()->OnHideAlarmErea();
    EXPECT_TRUE(Window()->GetAlarmStrip()->isHidden());

    main->OnTabClosed(1);
    EXPECT_EQ(QList<int>{1}, TabTypes(main));
    // The panel moves between parents. In a tab it belongs to the frame's pages; docked, it is a
    // child of the main window again and gets its fixed docked height back.
    EXPECT_EQ(Window(), panel->parentWidget());
    EXPECT_FALSE(Window()->GetAlarmStrip()->isHidden());
    EXPECT_EQ(CAlarmEvent::kDockedHeight, panel->height());
}

TEST_F(MainWindowTest, SystemOptionsFromADetachedFrameReachNobody) {
    LoadRestore(
        "<Views X=\"0\" Y=\"0\" Width=\"1024\" Height=\"768\"><View>1</View></Views>\n"
        "<Views X=\"50\" Y=\"50\" Width=\"900\" Height=\"700\"><View>5</View></Views>\n");
    Window();
    CBaseDragFrame* detached = DetachedFrames().at(0);
    QSignalSpy asked(detached, &CBaseDragFrame::SignalOpenSystem);
    // Type 14 has no page. The frame passes the request on as SignalOpenSystem and leaves its tabs
    // alone.
    detached->ShowPageByType(14);
    EXPECT_EQ(1, asked.count());
    EXPECT_EQ(0, asked.at(0).at(0).toInt());
    EXPECT_EQ(QList<int>{5}, TabTypes(detached)) << "no tab for a dialog";
}

TEST_F(MainWindowTest, WithoutTheCloseRightTheWindowStaysAndTheRefusalIsShown) {
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    int dialogs = 0;
    // The hook would accept any question, so a close that got as far as asking would go through. A
    // count of 0 shows that the right is checked first.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog&) {
        ++dialogs;
        return int(QDialog::Accepted);
    });
    // A close event starts out accepted; only a window that ignores it makes isAccepted() false.
    QCloseEvent close;
    QApplication::sendEvent(Window(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(0, dialogs) << "no confirmation is asked";
    EXPECT_EQ(std::vector<QString>{QStringLiteral("No close software privilege.")}, Toasts());
}

// A page that notes, when told the program closes, whether the restore
// file was on disk by then.
class CloseProbePage : public CBaseFrame {
public:
    // The base constructor puts the page in the registry, which the test below asserts before it
    // relies on OnClose.
    explicit CloseProbePage(QString path) : CBaseFrame(nullptr), m_path(std::move(path)) {}
    int GetType() override { return 99; }
    void OnClose() override {
        ++closes;
        // Once true it stays true, so a later close cannot hide an earlier sighting.
        sawFile = sawFile || QFile::exists(m_path);
    }
    int closes = 0;
    bool sawFile = false;

private:
    QString m_path;
};

TEST_F(MainWindowTest, ConfirmingTheCloseWritesTheRestoreFileBeforeAnyPageCloses) {
    Window()->GetMainFrame()->ShowPageByType(7);
    const QString restorePath = qKelo7310::GetTargetPathFile(QStringLiteral("ClientRestore.xml"));
    ASSERT_FALSE(QFile::exists(restorePath));
    // The test owns the probe, which is destroyed when the test body ends, before TearDown clears
    // the registry.
    auto probe = std::make_unique<CloseProbePage>(restorePath);
    ASSERT_TRUE(Registry()->Views().contains(probe.get()));

    // The refusal comes first, while no file exists yet. It must write no file and tell no page;
    // the accepted round must do both.
    for (int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        int asked = 0;
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            ++asked;
            EXPECT_EQ(QSize(270, 183), dialog.size());
            EXPECT_NE(nullptr, dialog.findChild<QWidget*>(QStringLiteral("KeloUiForMac__CQuitClass")));
            return result;
        });
        QCloseEvent close;
        QApplication::sendEvent(Window(), &close);
        EXPECT_EQ(1, asked);
        EXPECT_EQ(result == QDialog::Accepted, close.isAccepted());
        EXPECT_EQ(result == QDialog::Accepted, QFile::exists(restorePath));
    }
    // One call over both rounds: the refused close did not reach the page.
    EXPECT_EQ(1, probe->closes);
    EXPECT_TRUE(probe->sawFile);
    // The queued quit of the confirmed close must not end a later test's
    // loop.
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
}

TEST_F(MainWindowTest, MinimisingHidesARaisedAlarmPanel) {
    CAlarmEvent* panel = Window()->GetAlarmPanel();
    ASSERT_NE(nullptr, panel);
    Window()->show();
    // Back from a tab the panel comes up lowered; raised, it floats over the
    // strip.
    Window()->OnCloseAlarmFromTab();
    // Clicking the button toggles the panel, so the test makes sure it starts lowered; otherwise
    // the click would lower it.
    ASSERT_FALSE(panel->IsRaise());
    panel->on_btnShowHideContent_clicked();
    ASSERT_TRUE(panel->IsRaise());
    Window()->OnRaiseAlarm(true);
    EXPECT_TRUE(panel->isVisible());
    // With the Qt::Tool flag the raised panel is a window of its own and not a part drawn inside
    // the main window, so it needs hiding separately.
    EXPECT_TRUE(panel->windowFlags() & Qt::Tool);
    QEvent minimise(QEvent::Type(1105));
    QApplication::sendEvent(Window(), &minimise);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheWizardOpensAHundredMillisecondsLaterOnlyWhileNoGroupHoldsACamera) {
    int guides = 0;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&guides](QDialog& dialog) {
        // Dialogs of other classes are refused too, but not counted.
        if (QLatin1String(dialog.metaObject()->className()) == QLatin1String("CGuideDialog")) {
            ++guides;
        }
        return int(QDialog::Rejected);
    });
    // The group exists but holds no camera, which still counts as a first run.
    Kelo7310::CHandle<Kelo7310::CGroup> group = Groups()->CreateGroup("empty");
    ASSERT_FALSE(group.Empty());
    Window();
    // The manual clock pins the delay: nothing at 99 ms, the wizard at 100.
    CTimerFactory::AdvanceClock(99);
    EXPECT_EQ(0, guides);
    CTimerFactory::AdvanceClock(1);
    EXPECT_EQ(1, guides);

    // Plays a restart: the old window goes before the registry is cleared, and the ids begin at 0
    // for the new one. The group is kept, so only the added camera differs from the first half.
    m_window.reset();
    Registry()->Clear();
    Registry()->ResetNextWndId();
    Kelo7310::CHandle<Kelo7310::CDevice> device = LoggedInDevice("dvr", "192.0.2.10");
    ASSERT_FALSE(group->CreateStream(Channels(device).at(0), 0).Empty());
    Window();
    CTimerFactory::AdvanceClock(100);
    // The count is still the 1 from the first half, so no second wizard came.
    EXPECT_EQ(1, guides) << "a group holds a camera";
}

// A first run on the demo world: the wizard leads the operator from the
// search to an imported recorder, and a restarted client, its groups read
// back from the database, leaves the wizard closed.
class FirstRunTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
        // The models are emptied and the page models added before any window exists, since the
        // wizard's pages look them up.
        ResetModels();
        AddPageModels();
    }
    void TearDown() override {
        m_window.reset();
        MainWindowTest::TearDown();
        // The simulated network goes last, after the window and the core that talk to it.
        simctl::Reset();
    }
    // The models the wizard's pages show, as the start-up registers them.
    static void AddPageModels() {
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        Models()->AddModel(CModelManager::kMainviewGroupModel, new CMainviewGroupModel(nullptr));
        Models()->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
        Models()->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
    }
    static CGroupModel* GroupTree() {
        // Null if the group model is not registered, so AddPageModels has to come first.
        return qobject_cast<CGroupModel*>(Models()->GetModel(CModelManager::kGroupModel));
    }
    static size_t CameraCount(const Kelo7310::CHandle<Kelo7310::CGroup>& group) {
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
        group->GetAllStreams(cameras);
        return cameras.size();
    }

    // The search's row of an address, or -1.
    static int RowOf(QtOrbis& search, const QString& address) {
        const QtOrbisItemModel* rows = search.TableModel();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, QtOrbisItemModel::ColumnIp).data().toString() == address) {
                return row;
            }
        }
        return -1;
    }

    // The search finds the demo's sixteen-camera recorder, which is picked.
    // The dialog's own search reports every device of the demo's network
    // from its start, and rows stand in the order their reports came: the
    // recorder is picked by its address. Its report is handed in once the
    // network's rows stand, where a pick by position takes another device.
    static int AnswerSearch(QtOrbis& search) {
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&search] { return RowOf(search, "192.0.2.10") >= 0; }))
            << "the network's own rows, 192.0.2.10 first";
        ORBIS_DEVICE_INFO info;
        // Zeroing the struct matters for the copies below: strncpy stops one byte short of each
        // field, and the zero left there ends the string.
        std::memset(&info, 0, sizeof(info));
        info.iResult = ORBIS_REPORT_ONLINE;
        std::strncpy(info.szSerialNO, "KS-DR16-20240016", sizeof(info.szSerialNO) - 1);
        std::strncpy(info.szIPv4Address, "192.0.2.16", sizeof(info.szIPv4Address) - 1);
        info.dwDeviceType = 2201;
        info.dwPort = 8000;
        // Calls the search's callback directly, with the dialog as its user pointer, the way a
        // device report would arrive. Running the events next lets queued handling finish before
        // the row is looked up.
        OrbisDataCallBack(&info, &search);
        QCoreApplication::processEvents();
        const int found = RowOf(search, "192.0.2.16");
        // Stricter than being found: -1 fails, and so does 0, because in row 0 a pick by position
        // would go unnoticed.
        EXPECT_LT(0, found) << "the recorder's row, after the network's first";
        auto* view = search.findChild<CTableView*>("tableWidgetDevice");
        // Any earlier selection is dropped first, so that exactly the recorder's row is taken. The
        // Rows flag extends the selection from the one cell to its whole row.
        view->selectionModel()->clearSelection();
        view->selectionModel()->select(search.TableModel()->index(found, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        search.OnSelectDev();
        return int(QDialog::Accepted);
    }
    // The add dialog opened on the found address: named, the demo's
    // password typed, and added without a group of its own.
    static int AnswerAdd(CAddDvrDialog& add) {
        // Address and port were not typed here: they have come over from the row picked in the
        // search.
        EXPECT_EQ("192.0.2.16", add.findChild<QLineEdit*>("m_pIpLEdit")->text());
        EXPECT_EQ("8000", add.findChild<QLineEdit*>("m_pPortLEdit")->text());
        add.findChild<QLineEdit*>("m_pNickNameLEdit")->setText("recorder16");
        add.findChild<QLineEdit*>("m_pUserNameLEdit")->setText("admin");
        add.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Demo12345");
        if (auto* own = add.findChild<QCheckBox*>("m_pImportCheck")) {
            // Without a group of its own the recorder's cameras stay ungrouped, and the wizard's
            // later steps have to put them into Lobby.
            own->setChecked(false);
        }
        // Stays -1 until the dialog reports that it finished. If it never does, the answer is
        // Rejected and the test fails on the missing device instead of taking the add for done.
        int result = -1;
        QObject::connect(&add, &QDialog::finished, [&result](int code) { result = code; });
        // The clock moves on while the button's handling is still running, because adding the
        // device does not end at once: the busy dialog opens during it and is answered through the
        // same hook.
        kelotest::AdvanceClockDuringCall([&add] { emit add.ClickedOKBtnSig(); });
        return result < 0 ? int(QDialog::Rejected) : result;
    }
    static int AnswerName(CGroupInfoWnd& name) {
        // RunGuide and the test look the group up by this name.
        name.findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->setText("Lobby");
        int result = -1;
        QObject::connect(&name, &QDialog::finished, [&result](int code) { result = code; });
        name.OnSaveData();
        return result < 0 ? int(QDialog::Rejected) : result;
    }

    // The operator's way through the wizard; the steps it saw.
    int RunGuide(CGuideDialog& guide) {
        QPushButton* confirm = guide.findChild<QPushButton*>("m_pConfirmBtn");
        auto* stack = guide.findChild<QStackedWidget*>("GuideStackedWidget");
        // Notes page, button text and whether the button is off: page 1 with a disabled button
        // gives "1 Next (off)".
        const auto step = [&]() {
            m_steps.push_back(QString::number(guide.CurrentIndex()) + " " + confirm->text() +
                              (confirm->isEnabled() ? "" : " (off)"));
        };
        // A step is noted before and after each action, so the list shows that the button is off
        // on arriving at a page and comes on only once the page's work is done.
        step();
        confirm->click();
        step();
        // Searched for in the current page only, so this also proves that the click has moved the
        // wizard on.
        auto* devices = stack->currentWidget()->findChild<CDeviceManage*>();
        EXPECT_NE(nullptr, devices);
        // The ASSERT macros need a void function, so a missing widget is reported by EXPECT and
        // the wizard is left by returning Rejected.
        if (devices == nullptr) {
            return int(QDialog::Rejected);
        }
        // Opens the search, and with it the question, the add dialog and the busy dialog. They
        // come back into Answer while this click is still running, so the recorder has been added
        // when it returns.
        devices->findChild<QPushButton*>("m_pORBISBtn")->click();
        QCoreApplication::processEvents();
        step();
        confirm->click();
        step();
        auto* groups = stack->currentWidget()->findChild<CImportGroupWidget*>();
        EXPECT_NE(nullptr, groups);
        if (groups == nullptr) {
            return int(QDialog::Rejected);
        }
        // Opens the name dialog, which AnswerName fills in; Lobby exists once the click returns.
        groups->findChild<QPushButton*>("m_pAddGroupBtn")->click();
        step();
        confirm->click();
        step();
        auto* import = stack->currentWidget()->findChild<CImportStream*>();
        EXPECT_NE(nullptr, import);
        // Can only be looked up now, as the click above created the group.
        const Kelo7310::CHandle<Kelo7310::CGroup> lobby = Groups()->FindGroup("Lobby");
        if (import == nullptr || lobby.Empty()) {
            return int(QDialog::Rejected);
        }
        import->findChild<CImportGroupWidget*>(QStringLiteral("m_pImportGroupWidget"))
            ->SetCurrentGroupViewIndex(GroupTree()->GetGroupIndex(lobby));
        // Imports into the group selected just before; without that selection the cameras would
        // have no set target.
        EXPECT_EQ(0, import->OnImportAllBtnClicked());
        step();
        confirm->click();
        step();
        // The last page offers no way back out, only the finishing button.
        EXPECT_FALSE(guide.findChild<QPushButton*>("m_pCancelBtn")->isVisible());
        confirm->click();
        return guide.result();
    }

    // Answers every modal dialog by its class and is entered again while the guide's own call
    // still runs. The name is noted before the dialog is handled, so m_dialogs lists them in the
    // order of opening, with the guide first.
    int Answer(QDialog& dialog) {
        m_dialogs.push_back(QString::fromLatin1(dialog.metaObject()->className()));
        if (auto* guide = qobject_cast<CGuideDialog*>(&dialog)) {
            return RunGuide(*guide);
        }
        if (auto* search = qobject_cast<QtOrbis*>(&dialog)) {
            return AnswerSearch(*search);
        }
        if (auto* add = qobject_cast<CAddDvrDialog*>(&dialog)) {
            return AnswerAdd(*add);
        }
        if (ChaseDialog* busy = kelotest::ChangeBusy(dialog)) {
            // A busy dialog is not answered by a button; it is waited for until the work behind it
            // ends.
            return kelotest::WaitForBusyEnd(*busy);
        }
        if (auto* name = qobject_cast<CGroupInfoWnd*>(&dialog)) {
            return AnswerName(*name);
        }
        if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
            QLabel* label = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
            // Adds the question's text to the entry just made, so the test also checks what was
            // asked. No other dialog opens in between, so back() is still this one.
            m_dialogs.back() += ": " + (label != nullptr ? label->text() : QString());
            return 1;
        }
        // An unknown dialog fails the test but is also refused, so the run goes on to its end
        // instead of waiting for an answer.
        ADD_FAILURE() << "unexpected dialog " << m_dialogs.back().toStdString();
        return int(QDialog::Rejected);
    }

    std::vector<QString> m_dialogs;
    std::vector<QString> m_steps;
};

TEST_F(FirstRunTest, TheWizardLeadsFromTheSearchToImportedCamerasAndStaysClosedAfterARestart) {
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [this](QDialog& dialog) { return Answer(dialog); });
    ASSERT_EQ(0, Devices()->rowCount());
    // Another page in front, so that finishing has the control panel to bring back.
    CBaseDragFrame* frame = Window()->GetMainFrame();
    frame->ShowPageByType(qKelo7310::struFrameTypeData::LocalLog);
    ASSERT_EQ(int(qKelo7310::struFrameTypeData::LocalLog), CurrentType(frame));
    // One millisecond early: nothing may have opened yet.
    CTimerFactory::AdvanceClock(99);
    EXPECT_TRUE(m_dialogs.empty());
    // The whole wizard runs inside this call, as its dialogs are answered from within the timer.
    // Both lists are complete when it returns.
    CTimerFactory::AdvanceClock(1);

    EXPECT_EQ((std::vector<QString>{"CGuideDialog", "QtOrbis", "CWarningDlg: Are you sure you want to add this device?",
                                    "CAddDvrDialog", "ChaseDialog", "CGroupInfoWnd"}),
              m_dialogs);
    // The texts pair up as off and on for pages 1 to 3; the first and the last page have nothing
    // to complete, so their button is on at once.
    EXPECT_EQ((std::vector<QString>{"0 Entering Guide", "1 Next (off)", "1 Next", "2 Next (off)", "2 Next",
                                    "3 Next (off)", "3 Next", "4 Finished"}),
              m_steps);
    ASSERT_EQ(1, Devices()->rowCount());
    const Kelo7310::CHandle<Kelo7310::CGroup> lobby = Groups()->FindGroup("Lobby");
    ASSERT_FALSE(lobby.Empty());
    EXPECT_EQ(16u, CameraCount(lobby)) << "every camera of the recorder";
    // The local log was in front before, so finishing the wizard has brought the control panel
    // forward.
    EXPECT_EQ(int(qKelo7310::struFrameTypeData::ControlPanel), CurrentType(frame));

    // Restarted: the core reads its devices and groups back.
    m_window.reset();
    Registry()->Clear();
    Registry()->ResetNextWndId();
    // The models are cleared before the core restarts and are registered anew over the restarted
    // one.
    Models()->Clear();
    Restart();
    RegisterModels();
    AddPageModels();
    // Empties the list of the first run, so that the check at the end speaks only of the second
    // start.
    m_dialogs.clear();
    // Looked up afresh, as the handle from before belongs to the core that was shut down. It also
    // proves that the cameras came back from the database before the window decides about the
    // wizard.
    ASSERT_EQ(16u, CameraCount(Groups()->FindGroup("Lobby")));
    Window();
    // The full delay after which the wizard opened the first time.
    CTimerFactory::AdvanceClock(100);
    EXPECT_TRUE(m_dialogs.empty()) << "a group holds cameras: no wizard";
}

}  // namespace
