/*
 * Checks that notices asked for on a worker or on the GUI thread are shown by the GUI thread.
 * CBusinessInterfaceMgr takes a text, and once events are processed it emits the toast signal,
 * fills the shared notice and, for some calls, adds a row to the event model kept by
 * CModelManager. Tests therefore act first, call processEvents and then look. They share that
 * registry, so new rows are counted from a starting value and a cleared model is replaced. The
 * tests at the end cover the model's row limit and the registry's ownership.
 */
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "Public/CSingleton.h"
#include "Public/Information/CInformationDlg.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTextBrowser>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }

CEventModel* EventRows() { return dynamic_cast<CEventModel*>(Models()->GetModel(CModelManager::kEventModel)); }

QString ShownNotice() {
    CInformationDlg* notice = CInformationDlg::SharedNotice();
    return notice != nullptr && notice->isVisible() ? notice->TextView()->toPlainText() : QString();
}

// The service as the application runs it: made on the GUI thread and
// published; toasts counted as they are asked for.
class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(nullptr, EventRows());
        // Events left by an earlier test are delivered before the row count is taken, or they
        // would be counted as this test's.
        QCoreApplication::processEvents();
        m_service = new CBusinessInterfaceMgr(nullptr);
        CBusinessInterfaceMgr::m_sInstance = m_service;
        // The service is also the connection's context object, so the connection ends with it and
        // the lambda is not called for a fixture that is gone.
        QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_service,
                         [this](const QString&, QWidget*, bool link) {
                             ++m_toasts;
                             m_lastLink = link;
                         });
        CInformationDlg::HideInformation();
        m_rowsBefore = EventRows()->rowCount();
    }
    void TearDown() override {
        // Pending calls are delivered while the service still exists; its destructor then
        // withdraws the published instance.
        QCoreApplication::processEvents();
        CInformationDlg::HideInformation();
        delete m_service;
    }

    int NewRows() const { return EventRows()->rowCount() - m_rowsBefore; }

    CBusinessInterfaceMgr* m_service = nullptr;
    int m_toasts = 0;
    // Starts as true, so that reading false proves the signal delivered it.
    bool m_lastLink = true;
    int m_rowsBefore = 0;
};

TEST_F(NotificationTest, AWorkersToastAppearsOnTheGuiThreadAfterTheCallWithOneRowOnTop) {
    std::thread([this] { m_service->ShowInfoAtRightBottomANDAddEvent("Camera 4 lost\n  its stream", nullptr); }).join();
    EXPECT_EQ(0, m_toasts) << "nothing is shown on the worker";
    EXPECT_EQ(0, NewRows());
    // The worker has finished, yet its request takes effect in this pass of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(1, m_toasts);
    EXPECT_FALSE(m_lastLink);
    EXPECT_EQ("Camera 4 lost\n  its stream", ShownNotice());
    ASSERT_EQ(1, NewRows());
    // The row joins the text into one line, the break and the two blanks becoming a single blank;
    // the tooltip keeps the original.
    EXPECT_EQ("Camera 4 lost its stream", EventRows()->index(0, 1).data().toString());
    EXPECT_EQ("Camera 4 lost\n  its stream", EventRows()->index(0, 1).data(Qt::ToolTipRole).toString());
}

TEST_F(NotificationTest, EmptyTextsShowNothingAndPlainToastsAddNoRow) {
    m_service->ShowInfoAtRightBottomANDAddEvent(QString(), nullptr);
    m_service->ShowInformationAtScreenRightBottom(QString(), nullptr, false);
    m_service->ShowSnapshotAtScreenRightBottom(QString(), nullptr);
    m_service->ShowEventInformation(QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(0, m_toasts);
    EXPECT_EQ(0, NewRows());

    // A toast with text after four empty ones: the count of 1 shows that the signal works and that
    // the empty ones were dropped, not delayed.
    m_service->ShowInformationAtScreenRightBottom("/tmp/shots/a.jpg", nullptr, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, m_toasts);
    EXPECT_TRUE(m_lastLink);
    EXPECT_EQ(0, NewRows());
}

TEST_F(NotificationTest, PrefixesNeverLeaveTwoBlanks) {
    const struct {
        const char* prefix1;
        const char* prefix2;
        const char* text;
    } cases[] = {
        {"", "", "Error code is 7.(Failed to connect to the device.)"},
        {"Gate", "", "Gate Error code is 7.(Failed to connect to the device.)"},
        {"", "Start preview failed.", "Start preview failed. Error code is 7.(Failed to connect to the device.)"},
        {"Gate", "Start preview failed.",
         "Gate Start preview failed. Error code is 7.(Failed to connect to the device.)"},
    };
    // Parts are joined by one blank and an empty part adds none: with "Gate" and no second prefix
    // the result begins "Gate Error code is 7.", with a single blank after the name.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.prefix1 << "\" \"" << c.prefix2 << '"');
        EXPECT_EQ(QString(c.text), m_service->GetLastErrorInfo(1, 7, c.prefix1, c.prefix2));
    }
    // Kind 0x50000 has no text for code 3, which leaves the bare number sentence; it is still
    // shown and added as a row.
    m_service->ShowLastErrorInfo(0x50000, 3, "", "", nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, m_toasts) << "an unknown code still reports";
    EXPECT_EQ("Error code is 3.", EventRows()->index(0, 1).data().toString());
}

TEST(NotificationShutDownTest, AReportAfterTheServiceIsGoneIsDropped) {
    auto* service = new CBusinessInterfaceMgr(nullptr);
    CBusinessInterfaceMgr::m_sInstance = service;
    ASSERT_EQ(service, CBusinessInterfaceMgr::Instance());
    delete service;
    EXPECT_EQ(nullptr, CBusinessInterfaceMgr::Instance());
    std::atomic<bool> reported{false};
    std::thread([&] {
        // The null result is what keeps the late report away; the flag tells whether it got past.
        if (CBusinessInterfaceMgr* gone = CBusinessInterfaceMgr::Instance()) {
            gone->ShowInfoAtRightBottomANDAddEvent("late", nullptr);
            reported = true;
        }
    }).join();
    EXPECT_FALSE(reported);
}

TEST(EventModelTest, RowsAreRedNewestFirstAndCappedAtOneThousand) {
    CEventModel events;
    const QDateTime first(QDate(2026, 3, 10), QTime(8, 5, 9));
    // Row i carries the time first + i seconds, and the loop stops exactly at the cap, so nothing
    // has been dropped yet.
    for (int i = 0; i < CEventModel::kMaxRows; ++i) {
        events.OnAddEvent(QString("event %1").arg(i), first.addSecs(i));
    }
    EXPECT_EQ(0, events.rowCount()) << "rows are only made when the GUI thread delivers them";
    QCoreApplication::processEvents();
    ASSERT_EQ(CEventModel::kMaxRows, events.rowCount());
    EXPECT_EQ("event 0", events.index(CEventModel::kMaxRows - 1, 1).data().toString());
    EXPECT_EQ("2026-03-10 08:05:09", events.index(CEventModel::kMaxRows - 1, 0).data().toString());

    // One row past the cap, added from a worker: it goes on top, so event 0 at the bottom drops
    // out and event 1 takes its place.
    std::thread([&] { events.OnAddEvent("newest", first.addDays(1)); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(CEventModel::kMaxRows, events.rowCount());
    EXPECT_EQ("newest", events.index(0, 1).data().toString());
    EXPECT_EQ("2026-03-11 08:05:09", events.index(0, 0).data().toString());
    EXPECT_EQ("event 1", events.index(CEventModel::kMaxRows - 1, 1).data().toString()) << "the oldest went";
    for (int column : {0, 1}) {
        QStandardItem* cell = events.item(0, column);
        EXPECT_EQ(QColor(255, 0, 0), cell->foreground().color());
        EXPECT_FALSE(cell->isEditable());
    }
}

TEST(ModelManagerTest, NumbersAreKeptOnceAndClearEmptiesForGood) {
    EXPECT_EQ(nullptr, Models()->GetModel(4));
    EXPECT_EQ(nullptr, Models()->GetModel(10));
    QAbstractItemModel* events = Models()->GetModel(CModelManager::kEventModel);
    ASSERT_NE(nullptr, events);

    QStandardItemModel offered;
    // The number is taken already, so the offer is ignored and the first model stays.
    Models()->AddModel(CModelManager::kEventModel, &offered);
    EXPECT_EQ(events, Models()->GetModel(CModelManager::kEventModel));
    // `offered` is still the test's: its destructor at the end would fail
    // under ASan had the registry taken it.
}

// The registry is the process's: the test gives it a new event list back, so
// that the tests after it still find one.
TEST(ModelManagerTest, ClearTwiceLeavesNothingWhileWorkersRead) {
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!stop) {
            (void)Models()->GetModel(CModelManager::kEventModel);
            ++reads;
        }
    });
    // Reads stand on both sides of the Clear, so a race between them shows.
    while (reads == 0) {
        std::this_thread::yield();
    }
    Models()->Clear();
    // Taken after Clear has returned; waiting for the count to move on ensures that the reader
    // finished another pass after the clear.
    const int before = reads;
    while (reads == before) {
        std::this_thread::yield();
    }
    stop = true;
    reader.join();
    EXPECT_EQ(nullptr, Models()->GetModel(CModelManager::kEventModel));
    Models()->Clear();
    EXPECT_EQ(nullptr, Models()->GetModel(CModelManager::kEventModel));
    // The slot is empty now, so the registry takes this model over and owns it; NotificationTest's
    // SetUp fails without one.
    Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
}

}  // namespace
