/*
 * Drives the status panel and its pop-up on a held clock, so that meters, memory guard and date
 * change can be checked tick by tick. A case sets the figures, a tick steps the clock, and the
 * panel fetches the figures through a callback; its toasts arrive through a notification service
 * made for the case. The held clock is shared by the process, so both fixtures give the real one
 * back at the end. The second fixture adds a database in order to log a user in.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>

#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "DBFixture.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CSingleton.h"
#include "Public/Information/CInformationDlg.h"
#include "Frame/StatusMoreWidget.h"
#include "Frame/StatusWidget.h"
#include "Zul.h"

namespace {

// The panel on a held clock, its figures given by the test, the
// notification service's toasts counted.
class StatusWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two seconds before midnight, so a few ticks are enough to reach a new date.
        m_start = QDateTime(QDate(2026, 3, 10), QTime(23, 59, 58));
        ZUL_Clock_SetManual(m_start.toMSecsSinceEpoch());
        m_service = new CBusinessInterfaceMgr(nullptr);
        CBusinessInterfaceMgr::m_sInstance = m_service;
        QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_service,
                         [this](const QString& text, QWidget*, bool) { m_toasts.push_back(text); });
        m_panel = std::make_unique<StatusWidget>(nullptr);
        m_panel->SetFigureSource([this] { return m_figures; });
    }
    void TearDown() override {
        // The panel goes first, while the service it reports through still exists; events left in
        // the queue are delivered before the service is deleted.
        m_panel.reset();
        QCoreApplication::processEvents();
        CInformationDlg::HideInformation();
        delete m_service;
        ZUL_Clock_UseReal();
    }

    static CEventModel* Events() {
        return dynamic_cast<CEventModel*>(
            Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEventModel));
    }
    void Tick() {
        CTimerFactory::AdvanceClock(StatusWidget::kTickMs);
        QCoreApplication::processEvents();
    }

    QDateTime m_start;
    CBusinessInterfaceMgr* m_service = nullptr;
    std::vector<QString> m_toasts;
    StatusWidget::Figures m_figures;
    std::unique_ptr<StatusWidget> m_panel;
};

// A segment lights for each ten percent begun: 10 lights 1, 11 lights 2, 81 lights 9. The result
// is held between 0 and 9, so 100 gives 9 and not 10. INT_MAX is a case of its own because
// rounding up by adding first would overflow.
TEST_F(StatusWidgetTest, MetersLightOneSegmentPerTenPercentButNeverAllTen) {
    const struct {
        int load;
        int lit;
    } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {81, 9}, {90, 9}, {100, 9}, {-5, 0}, {-100, 0}, {INT_MAX, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        EXPECT_EQ(c.lit, StatusWidget::LitSegments(c.load));
        m_figures.cpuPercent = c.load;
        m_figures.netPercent = 100 - c.load;
        Tick();
        EXPECT_EQ(c.lit, m_panel->LitCpuSegments());
        EXPECT_EQ(StatusWidget::LitSegments(100 - c.load), m_panel->LitNetSegments());
    }
}

TEST_F(StatusWidgetTest, TheMemoryGuardFiresFrom1382MiBOnEveryTick) {
    QSignalSpy low(m_panel.get(), &StatusWidget::SignalMemNotEnough);
    const int rowsBefore = Events()->rowCount();
    // 1382 * 1024 * 1024 is 1449132032, so this is one byte below the limit and must stay silent.
    m_figures.memoryBytes = 1449132031LL;
    Tick();
    Tick();
    EXPECT_EQ(0, low.count());
    EXPECT_TRUE(m_toasts.empty());

    m_figures.memoryBytes = 1449132032LL;
    Tick();
    Tick();
    // The guard does not remember having fired: two ticks at the limit give two signals, two
    // toasts and two event rows.
    EXPECT_EQ(2, low.count());
    ASSERT_EQ(2u, m_toasts.size());
    EXPECT_EQ(QStringLiteral("System resource not enough, all preview will stopped."), m_toasts[0]);
    EXPECT_EQ(rowsBefore + 2, Events()->rowCount()) << "each toast also as an event row";
}

TEST_F(StatusWidgetTest, TheClockShowsTheHeldTimeAndReportsEachNewDateOnce) {
    QSignalSpy dates(m_panel.get(), &StatusWidget::SignalCurrentDateChange);
    Tick();
    EXPECT_EQ(QStringLiteral("23:59:58"), m_panel->TimeText());
    EXPECT_EQ(QStringLiteral("2026-03-10"), m_panel->DateText());
    ASSERT_EQ(1, dates.count()) << "the first tick tells the date";
    EXPECT_EQ(QDate(2026, 3, 10), dates.at(0).at(0).toDate());
    Tick();
    Tick();
    EXPECT_EQ(1, dates.count());
    // These make nine ticks in all. The time must then be four whole seconds past 23:59:58, which
    // holds for a tick of 445 to 555 ms. Midnight falls within these six, so the second date
    // signal comes here.
    for (int i = 0; i < 6; ++i) {
        Tick();
    }
    EXPECT_EQ(QStringLiteral("00:00:02"), m_panel->TimeText());
    ASSERT_EQ(2, dates.count());
    EXPECT_EQ(QDate(2026, 3, 11), dates.at(1).at(0).toDate());
}

// The unchanged tick count shows that stopping does not step the held clock to get its watcher to
// end. The second call meets a watcher that is stopped already.
TEST_F(StatusWidgetTest, StoppingTheWatcherNeedsNoClockStep) {
    const uint64_t before = ZUL_GetTimeTick64();
    m_panel->StopGetStatus();
    m_panel->StopGetStatus();
    EXPECT_EQ(before, ZUL_GetTimeTick64());
}

TEST_F(StatusWidgetTest, ThePopUpOpensOnEnteringUnlessTheMainWindowIsMinimised) {
    QWidget mainWindow;
    mainWindow.setWindowState(Qt::WindowMinimized);
    m_panel->SetMainWindow(&mainWindow);
    m_panel->resize(186, 36);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(m_panel.get(), &enter);
    EXPECT_FALSE(m_panel->MoreWidget()->isVisible());
    // The button's path ignores the window's state.
    m_panel->OnBtnDetailClick();
    EXPECT_TRUE(m_panel->MoreWidget()->isVisible());
    m_panel->OnBtnDetailClick();
    EXPECT_FALSE(m_panel->MoreWidget()->isVisible());

    mainWindow.setWindowState(Qt::WindowNoState);
    QCoreApplication::sendEvent(m_panel.get(), &enter);
    StatusMoreWidget* more = m_panel->MoreWidget();
    ASSERT_TRUE(more->isVisible());
    // The pop-up's top right corner has to meet the panel's bottom right one, so it hangs below
    // the panel and extends to the left.
    EXPECT_EQ(m_panel->mapToGlobal(QPoint(m_panel->width(), m_panel->height())),
              more->pos() + QPoint(more->width(), 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_panel.get(), &leave);
    EXPECT_FALSE(more->isVisible());
}

TEST_F(StatusWidgetTest, ClosingKeysAndAClickBesideThePopUpCloseIt) {
    StatusMoreWidget* more = m_panel->MoreWidget();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F4}) {
        SCOPED_TRACE(key);
        more->show();
        // Qt sends ShortcutOverride ahead of the key press itself, so the pop-up can react before
        // a shortcut takes the key.
        QKeyEvent press(QEvent::ShortcutOverride, key, Qt::NoModifier);
        QCoreApplication::sendEvent(more, &press);
        EXPECT_FALSE(more->isVisible());
    }
    more->show();
    QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(more, &other);
    EXPECT_TRUE(more->isVisible());

    const QPoint inside = more->geometry().center();
    QMouseEvent within(QEvent::MouseButtonPress, more->mapFromGlobal(inside), inside, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(more, &within);
    EXPECT_TRUE(more->isVisible());
    // Twenty pixels beyond the corner. The event still goes to the pop-up, as Qt gives an open
    // popup the presses made outside it.
    const QPoint outside = more->geometry().bottomRight() + QPoint(20, 20);
    QMouseEvent beside(QEvent::MouseButtonPress, more->mapFromGlobal(outside), outside, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(more, &beside);
    EXPECT_FALSE(more->isVisible());
    // Without this attribute Qt may replay the closing click to the widget underneath, for example
    // the button that would open the pop-up again.
    EXPECT_TRUE(more->testAttribute(Qt::WA_NoMouseReplay));
}

// The pop-up tells who is logged in; with nobody it keeps its texts.
class StatusUserTest : public kelotest::DBFixture {
protected:
    void SetUp() override {
        // The database comes up before the managers, and teardown takes the same steps backwards.
        DBFixture::SetUp();
        ZUL_Clock_SetManual(QDateTime(QDate(2026, 3, 10), QTime(8, 5)).toMSecsSinceEpoch());
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        Users()->InitUserMgr();
    }
    void TearDown() override {
        Users()->UninitUserMgr();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        ZUL_Clock_UseReal();
        DBFixture::TearDown();
    }
    static Kelo7310::CUserMgr* Users() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }
};

TEST_F(StatusUserTest, ThePopUpShowsTheLoggedInUser) {
    StatusMoreWidget more(nullptr);
    more.InitUser();
    EXPECT_EQ(QString(), more.UserText());
    EXPECT_EQ(QStringLiteral("08:00 2010-10-28"), more.LoginTimeText());

    ASSERT_NE(nullptr, Users()->RegisterSuperAdmin("root", "rootpw"));
    ASSERT_NE(nullptr, Users()->RegisterUser("Zoë", "pw12345", Kelo7310::tagUserData::Admin));
    ASSERT_TRUE(Users()->Login("Zoë", "pw12345"));
    // InitUser fills in the texts, so it is called again after the login; the login time is the
    // held 08:05.
    more.InitUser();
    EXPECT_EQ(QStringLiteral("Zoë"), more.UserText());
    EXPECT_EQ(QStringLiteral("Administrator"), more.UserTypeText());
    EXPECT_EQ(QStringLiteral("08:05 2026-03-10"), more.LoginTimeText());
}

}  // namespace
