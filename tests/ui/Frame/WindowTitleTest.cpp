#include "BroadCast/CBroadCastWidget.h"
#include "DeviceManage/CDeviceSetalarm.h"
#include "DeviceManage/CGuideDialog.h"
#include "Users/CSystemOptionWidget.h"
#include "Public/CUiSingleton.h"
#include "Frame/CUserLoginDialog.h"
#include "CViewStoregeManager.h"
#include "Frame/CWindowTitle.h"
#include "Public/ClientConfigMgr.h"
#include "Public/ClientRestoreMgr.h"
#include "ui/FrameCoreFixture.h"
#include "LocalLog/LoadLogFile.h"
#include "PreviewEx/CBroadcastCtrl.h"
#include "Public/CCustomEvent.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/GuiUtility.h"
#include "Public/KeloUtility.h"
#include "Public/Overlay/CLabel.h"
#include "TestDir.h"
#include "playback/CBasePlayWnd.h"
#include "simctl/SimControl.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A top-level window that records the frame's custom events and whether it
// was already minimised when they came.
class ProbeWindow : public QWidget {
public:
    std::vector<std::pair<int, bool>> m_events;

protected:
    bool event(QEvent* e) override {
        if (e->type() >= QEvent::User) {
            m_events.emplace_back(static_cast<int>(e->type()), isMinimized());
        }
        return QWidget::event(e);
    }
};

class WindowTitleTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        Registry()->Clear();
        CWindowTitle::SetScreenGeometrySource([this](const QWidget*) { return m_screen; });
        m_window = std::make_unique<ProbeWindow>();
        m_window->setWindowFlags(Qt::FramelessWindowHint);
        m_title = new CWindowTitle(m_window.get(), true);
    }
    void TearDown() override {
        m_window.reset();
        CWindowTitle::SetScreenGeometrySource({});
        Registry()->Clear();
        CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
        Kelo7310::CSingleton<ClientConfigMgr>::Instance()->Clear();
        FrameCoreFixture::TearDown();
    }

    static CViewStoregeManager* Registry() { return Kelo7310::CSingleton<CViewStoregeManager>::Instance(); }

    // Runs a menu code as the menu bar would.
    void Select(int code) {
        QAction action(nullptr);
        action.setData(code);
        m_title->SelectMenu(&action);
    }
    // The codes of a menu's entries, in order; 0 for a separator.
    std::vector<int> Codes(int menu) const {
        std::vector<int> codes;
        const QList<QAction*> menus = m_title->MenuBar()->actions();
        for (QAction* entry : menus.at(menu)->menu()->actions()) {
            codes.push_back(entry->isSeparator() ? 0 : entry->data().toInt());
        }
        return codes;
    }
    void UseVersionType(int type) {
        kelotest::TestDir dir;
        const std::string path = dir.File("Setup.xml");
        kelotest::WriteFileBytes(path, "<?xml version=\"1.0\"?>\n<Setup><VersionType><Value>" + std::to_string(type) +
                                           "</Value></VersionType></Setup>\n");
        Kelo7310::CSingleton<ClientConfigMgr>::Instance()->Clear();
        ASSERT_TRUE(Kelo7310::CSingleton<ClientConfigMgr>::Instance()->LoadConfigXml(QString::fromStdString(path)));
    }
    void SendMouse(QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, m_title->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_title, &event);
    }

    QRect m_screen{0, 0, 1920, 1080};
    std::unique_ptr<ProbeWindow> m_window;
    CWindowTitle* m_title = nullptr;
};

TEST_F(WindowTitleTest, TheMenusCarryTheirCodesInOrder) {
    ASSERT_NE(nullptr, m_title->MenuBar());
    QStringList titles;
    for (QAction* menu : m_title->MenuBar()->actions()) {
        titles << menu->text();
    }
    EXPECT_EQ((QStringList{"&File", "&System", "&View", "&Tools", "&Help"}), titles);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0, 4}), Codes(0));
    EXPECT_EQ((std::vector<int>{257, 259, 0, 261, 0, 262, 263}), Codes(1));
    EXPECT_EQ((std::vector<int>{513, 514, 515, 0, 516, 517, 520, 518, 519}), Codes(2));
    EXPECT_EQ((std::vector<int>{778, 774, 0, 769, 770, 772, 771, 0, 779, 777}), Codes(3));
    EXPECT_EQ((std::vector<int>{1025, 1028, 1027}), Codes(4));
    EXPECT_EQ(m_title->SizeAction(CWindowTitle::Size1024),
              m_title->MenuBar()->actions().at(2)->menu()->actions().at(0));
    EXPECT_EQ(m_title, m_title->MenuBar()->parentWidget()) << "the menu bar sits in the title bar";

    CWindowTitle plain(m_window.get(), false);
    EXPECT_EQ(nullptr, plain.MenuBar());
}

TEST_F(WindowTitleTest, PageEntriesAskForTheirPageAndOtherCodesForNothingElse) {
    QSignalSpy pages(m_title, &CWindowTitle::ShowPage);
    const std::pair<int, int> table[] = {{516, 1},  {517, 2}, {520, 3}, {518, 4},  {519, 5}, {778, 6},
                                         {774, 13}, {769, 8}, {770, 9}, {772, 10}, {771, 11}};
    for (const auto& row : table) {
        Select(row.first);
        ASSERT_EQ(1, pages.count()) << row.first;
        EXPECT_EQ(row.second, pages.takeFirst().at(0).toInt()) << row.first;
    }
    int dialogs = 0;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog&) { return ++dialogs, 0; });
    m_window->show();
    for (int code : {0, 5, 258, 260, 512, 776, 1026, 4096}) {
        Select(code);
    }
    EXPECT_EQ(0, pages.count());
    EXPECT_EQ(0, dialogs);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(m_window->isVisible());

    Select(CWindowTitle::Exit);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(WindowTitleTest, DialogEntriesRunModallyThroughTheSeam) {
    std::vector<std::string> ran;
    int guideAnswer = QDialog::Rejected;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        EXPECT_EQ(m_title, dialog.parentWidget());
        if (auto* login = qobject_cast<CUserLoginDialog*>(&dialog)) {
            ran.push_back("login " + std::to_string(login->GetLoginType()));
        } else if (auto* options = qobject_cast<CSystemOptionWidget*>(&dialog)) {
            ran.push_back("options " + std::to_string(options->CurrentPage()));
        } else if (qobject_cast<CDeviceSetalarm*>(&dialog) != nullptr) {
            ran.push_back("setalarm");
        } else if (qobject_cast<CGuideDialog*>(&dialog) != nullptr) {
            ran.push_back("guide");
            return guideAnswer;
        } else {
            ran.push_back(dialog.metaObject()->className());
        }
        return int(QDialog::Rejected);
    });
    for (int code : {257, 261, 779, 1025}) {
        Select(code);
    }
    m_title->OnOpenSystemOption(3);
    EXPECT_EQ((std::vector<std::string>{"login 2", "options 0", "setalarm", "guide", "options 3"}), ran);
    EXPECT_EQ(nullptr, Registry()->GetViewByType(1)) << "a wizard left unfinished shows nothing";

    guideAnswer = QDialog::Accepted;
    Select(CWindowTitle::OpenGuide);
    EXPECT_NE(nullptr, Registry()->GetViewByType(1)) << "a finished wizard leads to the control panel";
}

TEST_F(WindowTitleTest, TheBroadcastEntryOpensItsWindowWithoutBlocking) {
    int dialogs = 0;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog&) { return ++dialogs, 0; });
    Select(CWindowTitle::Broadcast);
    auto* broadcast = m_title->findChild<CBroadCastWidget*>();
    ASSERT_NE(nullptr, broadcast);
    EXPECT_TRUE(broadcast->isVisible());
    EXPECT_EQ(0, dialogs);
    broadcast->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nullptr, m_title->findChild<CBroadCastWidget*>()) << "a closed broadcast window is gone";
}

TEST_F(WindowTitleTest, EachViewerExistsOnce) {
    m_window->show();
    Select(CWindowTitle::OpenVideoFile);
    auto* player = m_title->findChild<CBasePlayWnd*>();
    ASSERT_NE(nullptr, player);
    EXPECT_TRUE(player->isVisible());
    EXPECT_TRUE(player->isModal());
    player->hide();
    Select(CWindowTitle::OpenVideoFile);
    EXPECT_EQ(1, m_title->findChildren<CBasePlayWnd*>().size());
    EXPECT_EQ(player, m_title->findChild<CBasePlayWnd*>());
    EXPECT_TRUE(player->isVisible());

    for (int twice = 0; twice < 2; ++twice) {
        Select(CWindowTitle::OpenSnapshotFile);
        Select(CWindowTitle::OpenLogFile);
    }
    EXPECT_EQ(1, m_title->findChildren<SnapShotDialog*>().size());
    EXPECT_EQ(1, m_title->findChildren<LoadLogFile*>().size());
}

TEST_F(WindowTitleTest, SwitchingUserIsRefusedDuringABroadcastAndAnAcceptedSwitchClosesTheViewers) {
    int logins = 0;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        if (auto* login = qobject_cast<CUserLoginDialog*>(&dialog)) {
            EXPECT_EQ(CUserLoginDialog::SwitchUser, login->GetLoginType());
            ++logins;
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    auto* controller = Kelo7310::CSingleton<Kelo7310::CBroadcastCtrl>::Instance();
    ASSERT_TRUE(controller->StartBroadcast());
    Select(CWindowTitle::SwitchUserCode);
    controller->StopBroadcast();
    EXPECT_EQ(0, logins);
    EXPECT_EQ(
        (std::vector<QString>{"Some device is proceeding voice talk broadcast or voice talk, please stop first."}),
        Toasts());

    m_window->show();
    for (int code : {1, 2, 3}) {
        Select(code);
    }
    Select(CWindowTitle::SwitchUserCode);
    EXPECT_EQ(1, logins);
    EXPECT_FALSE(m_title->findChild<CBasePlayWnd*>()->isVisible());
    // The snapshot viewer goes when closed.
    auto* snapshots = m_title->findChild<SnapShotDialog*>();
    EXPECT_TRUE(snapshots == nullptr || !snapshots->isVisible());
    EXPECT_FALSE(m_title->findChild<LoadLogFile*>()->isVisible());
}

TEST_F(WindowTitleTest, MaximiseNeedsAScreenOfAtLeast1024By768) {
    struct Case {
        QRect screen;
        bool allowed;
    };
    const Case cases[] = {
        {QRect(0, 0, 1023, 768), false},     {QRect(0, 0, 1024, 767), false}, {QRect(0, 0, 1024, 768), true},
        {QRect(-1280, 0, 1280, 1024), true}, {QRect(0, 0, 800, 600), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.allowed, CWindowTitle::MaximiseAllowed(c.screen)) << c.screen.width() << "x" << c.screen.height();
    }

    m_window->setGeometry(10, 10, 640, 480);
    m_window->show();
    for (const QRect& small : {QRect(0, 0, 1023, 768), QRect(0, 0, 1024, 767)}) {
        m_screen = small;
        Select(CWindowTitle::SizeFull);
        m_title->ChaneMaxSizeOrRestore();
        m_title->OnShowSize(-1, -1);
        EXPECT_EQ(QRect(10, 10, 640, 480), m_window->geometry());
        EXPECT_FALSE(m_title->SizeAction(CWindowTitle::SizeFull)->isChecked());
    }
    m_screen = QRect(0, 0, 1024, 768);
    m_title->ChaneMaxSizeOrRestore();
    EXPECT_TRUE(m_title->IsMaximized(m_window.get()));
    EXPECT_TRUE(m_title->SizeAction(CWindowTitle::SizeFull)->isChecked());
}

TEST_F(WindowTitleTest, TheSizeButtonRestoresTheLastChosenNormalSize) {
    m_window->show();
    m_title->ChaneMaxSizeOrRestore();
    ASSERT_TRUE(m_title->IsMaximized(m_window.get()));
    m_title->ChaneMaxSizeOrRestore();
    EXPECT_EQ(QSize(1024, 768), m_window->size()) << "the first restore, with no size chosen before";
    EXPECT_TRUE(m_title->SizeAction(CWindowTitle::Size1024)->isChecked());

    m_title->SizeAction(CWindowTitle::Size1280)->trigger();
    EXPECT_EQ(QSize(1280, 1024), m_window->size());
    m_title->ChaneMaxSizeOrRestore();
    EXPECT_TRUE(m_title->IsMaximized(m_window.get()));
    m_title->ChaneMaxSizeOrRestore();
    EXPECT_EQ(QSize(1280, 1024), m_window->size());
    EXPECT_EQ(CWindowTitle::Size1280, m_title->RememberedSizeCode());

    m_title->OnShowSize(800, 600);
    EXPECT_EQ(QSize(800, 600), m_window->size());
    EXPECT_TRUE(m_title->SizeAction(CWindowTitle::SizeFull)->isChecked());
    EXPECT_EQ(CWindowTitle::Size1280, m_title->RememberedSizeCode());
    m_title->OnShowSize(1024, 768);
    EXPECT_EQ(QSize(1024, 768), m_window->size());
    EXPECT_EQ(CWindowTitle::Size1024, m_title->RememberedSizeCode());
}

TEST_F(WindowTitleTest, ADoubleClickTellsTheWindowThenMinimisesIt) {
    m_window->show();
    QTest::mouseDClick(m_title, Qt::LeftButton);
    ASSERT_EQ(1u, m_window->m_events.size());
    EXPECT_EQ(1105, m_window->m_events[0].first);
    EXPECT_FALSE(m_window->m_events[0].second) << "told before it is minimised";
    EXPECT_TRUE(m_window->isMinimized());
}

TEST_F(WindowTitleTest, DraggingMovesTheWindowUnlessItIsFullScreen) {
    m_window->setGeometry(100, 100, 640, 480);
    m_window->show();
    const QPoint start = m_window->pos();
    SendMouse(QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(80, 30), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(80, 30), Qt::NoButton);
    EXPECT_EQ(start + QPoint(30, 20), m_window->pos());

    m_window->showFullScreen();
    const QPoint full = m_window->pos();
    SendMouse(QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(90, 40), Qt::LeftButton);
    EXPECT_EQ(full, m_window->pos());
}

TEST_F(WindowTitleTest, TheGrabPointStaysInTheAvailableArea) {
    using Screens = QVector<CWindowTitle::ScreenArea>;
    // A 1920 x 1080 screen with a task bar of 40 at the bottom, and a second
    // 1280 x 1024 screen to its right.
    const Screens two = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                         {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};
    const QPoint grab(200, 15);
    struct Case {
        QPoint pointer;
        QPoint grabPoint;  // where the grab point ends up
    };
    const Case cases[] = {
        {{900, 500}, {900, 500}},      // inside: follows the pointer
        {{900, 1070}, {900, 1039}},    // over the task bar: kept above it
        {{-50, 300}, {0, 300}},        // left of every screen
        {{900, -20}, {900, 0}},        // above the top
        {{2500, 600}, {2500, 600}},    // on the second screen
        {{2500, 1050}, {2500, 1023}},  // below the shorter second screen
        {{3400, 200}, {3199, 200}},    // right of the second screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.grabPoint - grab, CWindowTitle::DragTopLeft(c.pointer, grab, two))
            << c.pointer.x() << "," << c.pointer.y();
    }
    EXPECT_EQ(QPoint(5, 5), CWindowTitle::DragTopLeft(QPoint(205, 20), grab, Screens{}));
}

TEST_F(WindowTitleTest, TheAboutWindowFollowsTheVersionType) {
    struct Seen {
        bool rightsHidden = false;
        int height = 0;
        QString name;
        QString version;
    } seen;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        seen.rightsHidden = dialog.findChild<QLabel*>(QStringLiteral("m_pRightsLabel"))->isHidden();
        seen.height = dialog.height();
        seen.name = dialog.findChild<QLabel*>(QStringLiteral("label_6"))->text();
        seen.version = dialog.findChild<QLabel*>(QStringLiteral("label_8"))->text();
        EXPECT_EQ(520, dialog.width());
        return int(QDialog::Accepted);
    });
    Select(CWindowTitle::About);
    EXPECT_FALSE(seen.rightsHidden);
    EXPECT_EQ(200, seen.height);
    EXPECT_EQ(qKelo7310::GetWindowTitle(), seen.name);
    EXPECT_EQ(qKelo7310::GetSoftwareVersion(), seen.version);
    EXPECT_EQ(qKelo7310::GetTargetPath() + QStringLiteral("Kelo-7310 User Manual.pdf"), CWindowTitle::UserManualPath());

    UseVersionType(1);
    Select(CWindowTitle::About);
    EXPECT_TRUE(seen.rightsHidden);
    EXPECT_EQ(180, seen.height);
    EXPECT_EQ(qKelo7310::GetTargetPath() + qKelo7310::GetWindowTitle() + QStringLiteral(" User Manual.pdf"),
              CWindowTitle::UserManualPath());
}

TEST_F(WindowTitleTest, AMissingManualIsSaidAlsoThroughF1) {
    ASSERT_FALSE(QFileInfo::exists(CWindowTitle::UserManualPath()));
    Select(CWindowTitle::UserManual);
    EXPECT_EQ((std::vector<QString>{"Cannot find the user manual."}), Toasts());

    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    EXPECT_EQ((std::vector<QString>{"Cannot find the user manual."}), Toasts());
}

TEST_F(WindowTitleTest, TwoDoubleClicksOnTheAboutLogoSwitchTheSdkLogOnAndOff) {
    simctl::ClearCallLog();
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        auto* logo = dialog.findChild<CLabel*>(QStringLiteral("label"));
        EXPECT_NE(nullptr, logo);
        if (logo != nullptr) {
            emit logo->SignalDoubleClicked();
            emit logo->SignalDoubleClicked();
        }
        return int(QDialog::Accepted);
    });
    Select(CWindowTitle::About);
    const std::string folder = Kelo7310::GetCurExeDir() + "log/xrnetsdk/";
    std::vector<std::string> details;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_SetLogToFile") {
            details.push_back(call.detail);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"level=3 dir=" + folder, "level=0 dir=" + folder}), details);
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
}

}  // namespace
