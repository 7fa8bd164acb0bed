#include "LiveGridFixture.h"

#include "Frame/CBaseDragFrame.h"
#include "MainView/CPreviewPlayBottom.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/struFrameTypeData.h"
#include "ui/DesktopLook.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;
using qKelo7310::struFrameTypeData;

// The live view as the operator meets it: page 0 a tab of the main window's
// frame, a dome camera previewed in its second window, and the shared PTZ
// panel opened from that window's PTZ button.
class LiveGridPtzPageTest : public LiveGridFixture {
protected:
    void SetUp() override {
        LiveGridFixture::SetUp();
        CHandle<Kelo7310::CDevice> dome;
        CHandle<Kelo7310::CGroup> domes;
        ASSERT_NO_FATAL_FAILURE(AddDome(dome, domes, m_camera));

        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->ResetNextWndId();
        // The frame of window 0 stands in the main window, which full
        // screen hides.
        m_mainWindow = std::make_unique<QWidget>();
        m_mainWindow->resize(1024, 768);
        m_frame = new CBaseDragFrame(m_mainWindow.get());
        m_mainWindow->show();
        ShowPage(struFrameTypeData::MainView);
        m_page = Container()->GetMainView(struFrameTypeData::MainView);
        ASSERT_TRUE(m_page->isVisible());
        m_window = m_page->GetAllPlayWnd()[1];
        ASSERT_TRUE(m_window->StartPreview(m_camera));
        ASSERT_TRUE(WaitPreviewing(m_window));
        m_panel = Container()->GetPTZControlWnd();
        m_window->GetToolBar()->m_pBtnPTZ->click();
        ASSERT_TRUE(m_panel->isVisible());
        ASSERT_EQ(m_window->GetPreview(), m_panel->GetControlHandle());
    }
    void TearDown() override {
        if (m_panel != nullptr) {
            m_panel->hide();
        }
        // The live pages, kept for the next case, out of the frame before it
        // goes with the other pages.
        ResetLiveView();
        if (m_page != nullptr) {
            m_page->SetVisibled(false);
        }
        m_mainWindow.reset();
        LiveGridFixture::TearDown();
    }

    void ShowPage(int type) {
        m_frame->ShowPageByType(type);
        QCoreApplication::processEvents();
    }

    CHandle<CStream> m_camera;
    std::unique_ptr<QWidget> m_mainWindow;
    CBaseDragFrame* m_frame = nullptr;
    CMainViewMulit* m_page = nullptr;
    CPreviewPlayWnd* m_window = nullptr;
    CPTZControlWnd* m_panel = nullptr;
};

// Over another tab the panel would hide that page's controls: it goes with
// the live view and comes back where it stood, steering the same camera,
// its window's PTZ button as the operator left it. Another live-view page
// is another tab too.
TEST_F(LiveGridPtzPageTest, ThePanelLeavesWithTheLiveViewAndComesBackBoundWhereItStood) {
    const QPoint place(40, 300);
    m_panel->move(place);
    const QString buttonLook = m_window->GetToolBar()->m_pBtnPTZ->styleSheet();
    for (int other : {int(struFrameTypeData::Playback), int(struFrameTypeData::DeviceManagement),
                      int(struFrameTypeData::MainView2)}) {
        ShowPage(other);
        ASSERT_TRUE(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(other)->isVisible()) << other;
        EXPECT_FALSE(m_page->isVisible()) << other;
        EXPECT_FALSE(m_panel->isVisible()) << "over page " << other;
        EXPECT_EQ(buttonLook, m_window->GetToolBar()->m_pBtnPTZ->styleSheet()) << other;

        ShowPage(struFrameTypeData::MainView);
        EXPECT_TRUE(m_panel->isVisible()) << "back from page " << other;
        EXPECT_EQ(place, m_panel->pos()) << other;
        EXPECT_EQ(m_window->GetPreview(), m_panel->GetControlHandle()) << other;
        EXPECT_TRUE(m_panel->GetStream() == m_camera) << other;
        EXPECT_EQ(buttonLook, m_window->GetToolBar()->m_pBtnPTZ->styleSheet()) << other;
    }
}

// A panel the operator closed, or one the stop of the last working window
// closed while the live view was away, stays closed on the return.
TEST_F(LiveGridPtzPageTest, AClosedPanelStaysClosedWhenTheLiveViewComesBack) {
    struct Case {
        const char* name;
        std::function<void()> beforeSwitch;
        std::function<void()> whileAway;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"its close button", [this] { m_panel->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"))->click(); },
         nothing},
        {"Escape",
         [this] {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(m_panel, &escape);
         },
         nothing},
        {"the last working window stopped while away", nothing,
         [this] {
             m_window->StopPreview();
             ASSERT_TRUE(WaitPreviewing(m_window, false));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!m_window->IsPreviewing()) {
            ASSERT_TRUE(m_window->StartPreview(m_camera));
            ASSERT_TRUE(WaitPreviewing(m_window));
        }
        m_window->GetToolBar()->m_pBtnPTZ->click();
        ASSERT_TRUE(m_panel->isVisible());
        c.beforeSwitch();
        ShowPage(struFrameTypeData::Playback);
        c.whileAway();
        EXPECT_FALSE(m_panel->isVisible());
        ShowPage(struFrameTypeData::MainView);
        EXPECT_TRUE(m_page->isVisible());
        EXPECT_FALSE(m_panel->isVisible());
        EXPECT_EQ(nullptr, m_panel->GetControlHandle());
    }
}

// Full screen hides the frame that holds the page, yet shows the panel
// again: the panel stays out, and leaving gives back what the operator left.
TEST_F(LiveGridPtzPageTest, FullScreenKeepsThePanelAndLeavingItGivesBackTheOperatorsChoice) {
    for (bool closeInFullScreen : {false, true}) {
        SCOPED_TRACE(closeInFullScreen ? "closed in full screen" : "left open");
        m_window->GetToolBar()->m_pBtnPTZ->click();
        ASSERT_TRUE(m_panel->isVisible());
        m_page->FullScreenCtrl();
        ASSERT_TRUE(m_page->IsFullScreen());
        EXPECT_FALSE(m_mainWindow->isVisible());
        EXPECT_TRUE(m_panel->isVisible());
        if (closeInFullScreen) {
            m_panel->ClosePtzWnd();
        }
        m_page->FullScreenCtrl();
        ASSERT_FALSE(m_page->IsFullScreen());
        EXPECT_TRUE(m_page->isVisible());
        EXPECT_EQ(!closeInFullScreen, m_panel->isVisible());
        EXPECT_EQ(closeInFullScreen ? nullptr : m_window->GetPreview(), m_panel->GetControlHandle());
    }
}

// Where the panel stands once a window manager placed it, and whether it is
// on the screen, as the X server has it (ctest
// Program.PtzPanelGoesWithItsPageOnADesktop, through tests/host/OnADesktop.sh);
// anywhere else the case skips itself. With KELO_SHOT_DIR set, the main
// window is saved there on the live view and over each other page.
class DesktopPtzPanelPlaceTest : public LiveGridPtzPageTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !kelotest::WindowManagerRuns()) {
            GTEST_SKIP() << "needs a display with a window manager: tests/host/OnADesktop.sh gives one";
        }
        m_setUp = true;
        LiveGridPtzPageTest::SetUp();
    }
    void TearDown() override {
        if (m_setUp) {
            LiveGridPtzPageTest::TearDown();
        }
    }

    // The main window and the panel as the window manager placed them.
    void WaitPlaced() {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_mainWindow.get(), kelotest::kDesktopHangGuardMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel, kelotest::kDesktopHangGuardMs));
        const WId panel = m_panel->winId();
        ASSERT_TRUE(QTest::qWaitFor([panel] { return kelotest::Managed(panel) && kelotest::Viewable(panel); },
                                    kelotest::kDesktopHangGuardMs))
            << "the window manager never showed the panel";
        QGuiApplication::sync();
        QApplication::processEvents();
    }
    std::optional<QRect> MainWindowRect() const { return kelotest::ServerRect(m_mainWindow->winId()); }

    // Nothing to undo after a skip.
    bool m_setUp = false;
};

TEST_F(DesktopPtzPanelPlaceTest, ThePanelLeavesTheScreenWithTheLiveViewAndComesBackWhereItStood) {
    ASSERT_NO_FATAL_FAILURE(WaitPlaced());
    const WId panel = m_panel->winId();
    const std::optional<QRect> placed = kelotest::ServerRect(panel);
    ASSERT_TRUE(placed.has_value());
    ASSERT_TRUE(MainWindowRect().has_value());
    kelotest::SaveDesktopShot(*MainWindowRect(), "live view");
    for (int other : {int(struFrameTypeData::Playback), int(struFrameTypeData::DeviceManagement)}) {
        ShowPage(other);
        QGuiApplication::sync();
        EXPECT_FALSE(kelotest::Viewable(panel)) << "over page " << other;
        kelotest::SaveDesktopShot(*MainWindowRect(), "over page " + std::to_string(other));

        ShowPage(struFrameTypeData::MainView);
        ASSERT_NO_FATAL_FAILURE(WaitPlaced()) << "back from page " << other;
        const std::optional<QRect> back = kelotest::ServerRect(panel);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*placed, *back) << "back from page " << other;
    }
}

}  // namespace
