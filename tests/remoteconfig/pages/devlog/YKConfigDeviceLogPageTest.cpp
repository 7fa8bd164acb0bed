/*
 * Drives the device log page through its widgets against simulated devices and checks the table,
 * the messages and the calls that reach the device. DeviceLogPageTest opens the page inside the
 * demo recorder's window; DeviceLogKindsTest puts the page alone on a hub for the other device
 * kinds. A press on the search button starts a worker thread whose row pages arrive as posted
 * events while a progress dialog is up, so work in the middle of a search is done from callbacks
 * running inside that dialog. The clock is held at noon of one fixed day, which settles the
 * default time range and the times of the entries. Messages and dialogs are collected as events,
 * and TakeEvents() empties the list between steps.
 */
#include "devlog/CRemoteLog.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/RemoteLogEvent.h"
#include "TestDir.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/LogPageTestData.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimLogControl.h"
#include "ui_DlgRemoteLog.h"

namespace ykremwindow {
namespace devlogpage {

using YKConfig::ChaseDialog;
using YKConfig::CLogBackup;
using YKConfig::CProgress;
using YKConfig::CRemoteLog;
using YKConfig::CRemoteLogTrans;
using YKConfig::CTableView;
using YKConfig::EHostedPage;
using YKConfig::ProgressInfo;

constexpr int kLogItem = 6;
constexpr int kOtherSystemItem = 1;
// The device type decides which main types are offered: 100 has exceptions and operations, 203 in
// the next device alarms as well, and 4 in the last one exceptions, operations and information.
const char kDevLogMatrix[] =
    R"({"id": "devlog-matrix", "address": "192.0.2.121", "password": "Demo12345", "deviceType": 100})";
const char kDevLogCvr[] =
    R"({"id": "devlog-cvr", "address": "192.0.2.123", "password": "Demo12345", "deviceType": 203})";
const char kDevLogDecoder[] =
    R"({"id": "devlog-decoder", "address": "192.0.2.122", "password": "Demo12345", "deviceType": 4})";

// The day the held clock shows: the page's default range.
QDateTime DevLogNoon() { return QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)); }

// Makes entries one second apart from noon on, all of them remote login operations (main type 3,
// minor type 0x70). The number in the info text counts from 1, so a row's last column shows
// whether rows were lost, doubled or swapped. The board matters to matrix searches.
std::vector<simctl::DeviceLogEntry> DevLogEntries(int count, int board = simctl::kMatrixPanelBoard) {
    std::vector<simctl::DeviceLogEntry> entries;
    for (int i = 0; i < count; ++i) {
        simctl::DeviceLogEntry entry;
        entry.time = DevLogNoon().toSecsSinceEpoch() + i;
        entry.major = 3;
        entry.minor = 0x70;
        entry.netUser = "admin";
        entry.address = "192.0.2.77";
        entry.info = "entry " + std::to_string(i + 1);
        entry.board = board;
        entries.push_back(entry);
    }
    return entries;
}

using SDevLogRun = logpagedata::SLogRun;
using DevLogDialogs = logpagedata::LogPageDialogs<CRemoteLog>;

// The demo recorder's window on its log item, on a clock held at noon.
class DeviceLogPageTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // Set after the base SetUp. Dialogs opened during a test are answered by m_dialogs, which
        // also runs the callback given to Search().
        m_dialogAnswer = [this](QDialog& dialog) { return m_dialogs.Answer(dialog); };
    }
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        // Put back after the base has torn down the window. The held clock does not belong to the
        // fixture object and would otherwise carry over into the next test.
        ZUL_Clock_UseReal();
    }

    // Returns null when the window does not open, so callers assert on the result. Ui() and
    // Table() use m_page without a check and need this call, or Bind() in the derived fixture, to
    // come first.
    CRemoteLog* OpenLog() {
        if (Open() == nullptr) {
            return nullptr;
        }
        // The clock is held before the click, because showing the page fills in the range of the
        // current day.
        ZUL_Clock_SetManual(DevLogNoon().toMSecsSinceEpoch());
        EXPECT_TRUE(Click(kLogItem, 0));
        m_page = m_window->HostedPage<CRemoteLog>(EHostedPage::RemoteLog);
        EXPECT_NE(nullptr, m_page);
        EXPECT_EQ(m_page, CurrentPage());
        return m_page;
    }
    Ui_DlgRemoteLog& Ui() const { return *m_page->Form(); }
    CTableView& Table() const { return *m_page->Form()->m_pLogTreeView; }

    // Type 0 is "All", so giving just a mode also resets both type filters.
    void ChooseQuery(int mode, int major = 0, int minor = 0) {
        logpagedata::ChooseQuery(Ui().m_pQueryModecomboBox, Ui().m_pMainTypecomboBox, Ui().m_pMinorTypecomboBox, mode,
                                 major, minor);
    }

    // Presses the search button and returns what the progress dialog went through: how often it
    // was shown, its steps and its result. The callback runs while that dialog is up.
    SDevLogRun Search(std::function<void(CProgress&)> during = nullptr) {
        return m_dialogs.Search(Ui().m_pLogSearchBtn, std::move(during));
    }

    CRemoteLog* m_page = nullptr;
    // Built while m_page is still null; the page itself is assigned later by OpenLog() or Bind().
    DevLogDialogs m_dialogs{m_page, m_events};
};

TEST_F(DeviceLogPageTest, ASearchFillsTheTableFiftyRowsAtATimeAndTheProgressCloses) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(120)));
    ASSERT_NE(nullptr, OpenLog());
    ChooseQuery(3, 3);
    simctl::ClearCallLog();
    const SDevLogRun run = Search();
    EXPECT_EQ(1, run.shown);
    // Each step is the number of rows shown and the percentage, rounded down: 50 of 120 is 41 and
    // 100 of 120 is 83. The last page has 20 rows.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{50, 41}, {100, 83}, {120, 100}}), run.steps);
    EXPECT_EQ(int(QDialog::Accepted), run.result);
    EXPECT_FALSE(m_page->SearchThread().isRunning());
    ASSERT_EQ(120, Table().GetRowCount());
    EXPECT_EQ(QString("1"), Table().GetText(0, 0));
    EXPECT_EQ(QString("Operation"), Table().GetText(0, 2));
    EXPECT_EQ(QString("Remote Login"), Table().GetText(0, 3));
    EXPECT_EQ(QString("admin"), Table().GetText(0, 4));
    EXPECT_EQ(QString("192.0.2.77"), Table().GetText(0, 6));
    EXPECT_EQ(QString("entry 120"), Table().GetText(119, 8));
    EXPECT_TRUE(TakeEvents().empty());
    // Each search handle opened on the device has to be closed again. Comparing the two counts
    // holds however many finds one search makes.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), simctl::CountCalls("NET_DVR_FindLogClose_V30"));
}

TEST_F(DeviceLogPageTest, AnEmptyRangeOrARefusedSearchLeavesTheTableEmptyAndSaysWhy) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(120)));
    ASSERT_NE(nullptr, OpenLog());
    // A first search fills the table; each of the cases below clears it.
    EXPECT_EQ(1, Search().shown);
    ASSERT_EQ(120, Table().GetRowCount());
    TakeEvents();

    ChooseQuery(2);
    const QDateTime yesterday = DevLogNoon().addDays(-1);
    // The range is noon to one o'clock of the day before, and the first entry is at noon of the
    // held day, so the search works but finds nothing.
    Ui().m_pLogStartDateTimeEdit->setDateTime(yesterday);
    Ui().m_pLogStopDateTimeEdit->setDateTime(yesterday.addSecs(3600));
    SDevLogRun run = Search();
    EXPECT_EQ(int(QDialog::Accepted), run.result) << "the progress closes";
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_EQ(std::vector<std::string>{"Information: No log found!"}, TakeEvents());
    EXPECT_FALSE(m_page->SearchThread().isRunning());

    // Mode 0 ignores the times, so yesterday's range left in the fields no longer limits the
    // searches below.
    ChooseQuery(0);
    const struct {
        uint32_t error;
        const char* text;
    } refusals[] = {
        {13,
         "Error: Get device log failed.Error code is XRNetSDK.dll[13].(No privilege. The registered user has no "
         "permission to "
         "perform the current operation of the device.)"},
        {23, "Error: Get device log failed.Error code is XRNetSDK.dll[23].(Device doesn't support this function.)"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.error);
        // The table is filled again for each refusal; otherwise the empty table after it would
        // prove nothing.
        EXPECT_EQ(1, Search().shown);
        ASSERT_EQ(120, Table().GetRowCount());
        TakeEvents();
        // The fault hits the call that opens the search, so no page of rows arrives and the page
        // reports the device's error number with its text.
        simctl::FailNextCall("NET_DVR_FindDVRLog_V30", r.error);
        run = Search();
        EXPECT_EQ(1, run.shown);
        EXPECT_EQ(0, Table().GetRowCount());
        EXPECT_EQ(std::vector<std::string>{r.text}, TakeEvents());
        EXPECT_FALSE(m_page->SearchThread().isRunning());
        // Keeps a fault of this round from reaching the next one's filling search.
        simctl::ClearFaults();
    }
}

TEST_F(DeviceLogPageTest, CancelKeepsTheRowsShownAndEndsTheThread) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(120)));
    ASSERT_NE(nullptr, OpenLog());
    int rowsAtCancel = -1;
    const SDevLogRun run = Search([this, &rowsAtCancel](CProgress& progress) {
        logpagedata::AtFirstPage(m_page, [this, &progress, &rowsAtCancel] {
            rowsAtCancel = Table().GetRowCount();
            // The dialog is rejected from inside its own run, on the main thread. reject() returns
            // once the worker has ended, which the next line checks directly.
            progress.reject();
            EXPECT_FALSE(m_page->SearchThread().isRunning()) << "the cancel waits for the thread";
        });
    });
    EXPECT_EQ(50, rowsAtCancel);
    EXPECT_EQ(int(QDialog::Rejected), run.result);
    EXPECT_FALSE(m_page->SearchThread().isRunning());
    // A page already on its way may still come in.
    QCoreApplication::processEvents();
    // The worker may have posted its second page before it noticed the cancel. That page is still
    // delivered, so both 50 and 100 rows are right.
    EXPECT_TRUE(Table().GetRowCount() == 50 || Table().GetRowCount() == 100) << Table().GetRowCount();
    EXPECT_EQ(QString("1"), Table().GetText(0, 0));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), simctl::CountCalls("NET_DVR_FindLogClose_V30"));
    EXPECT_TRUE(TakeEvents().empty());
}

// Runs `act` once the page has taken its `page`-th row page in, before the
// worker's next one arrives (the act is queued ahead of it).
class DevLogAfterPage : public QObject {
public:
    // The page is the parent and so deletes the filter; callers create it with new and keep no
    // pointer.
    DevLogAfterPage(CRemoteLog* page, int count, std::function<void()> act)
        : QObject(page), m_count(count), m_act(std::move(act)) {
        page->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // Row events alone are counted, and the equality holds for a single page. The filter stays
        // installed after that, but a later search does not run the act again, whose captured
        // dialog may be gone by then.
        if (event->type() == YKConfig::RemoteLogEvent::kType && ++m_pages == m_count) {
            // A filter sees the event before the page does. Queuing the act lets the page take
            // these rows in first; a direct call would find the table one page short.
            QMetaObject::invokeMethod(this, m_act, Qt::QueuedConnection);
        }
        // False passes the event on to the page; true would swallow its rows.
        return false;
    }

private:
    int m_pages = 0;
    int m_count;
    std::function<void()> m_act;
};

// Past 400 rows the pages go in as growing blocks, the progress moving with
// what the table shows; a cancel while pages are held shows them, in order.
TEST_F(DeviceLogPageTest, ALongSearchShowsItsPagesInGrowingBlocksAndACancelKeepsTheHeldOnes) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(1000)));
    ASSERT_NE(nullptr, OpenLog());
    const SDevLogRun run = Search();
    // Twenty pages arrive. The table grows by one page up to 450 rows, then by the eighth rule to
    // 550, 650, 750, 850 and 1000, which makes 14 steps. The bounds leave room around that number
    // while still telling it from one step per page.
    ASSERT_GE(run.steps.size(), 9u);
    EXPECT_LT(run.steps.size(), 20u);
    EXPECT_EQ((std::pair<int, int>{1000, 100}), run.steps.back());
    for (size_t i = 0; i < run.steps.size(); ++i) {
        // With 1000 rows in all, one percent is ten rows. The percentage follows the rows in the
        // table, not those fetched and still held.
        EXPECT_EQ(run.steps[i].first / 10, run.steps[i].second) << "step " << i << ": the percent of the rows shown";
        if (i < 8) {
            EXPECT_EQ(50 * static_cast<int>(i + 1), run.steps[i].first) << "step " << i;
        } else if (i + 1 < run.steps.size()) {
            // Past 400 rows each block is at least an eighth of what was shown before it. The last
            // step is left out, because the end of a search shows whatever is held, however
            // little.
            EXPECT_GE((run.steps[i].first - run.steps[i - 1].first) * 8, run.steps[i - 1].first) << "step " << i;
        }
    }
    ASSERT_EQ(1000, Table().GetRowCount());
    EXPECT_EQ(QString("entry 1000"), Table().GetText(999, 8));

    // Page 10 is held (450 shown, 50 held): the cancel puts it in.
    int rowsAtCancel = -1;
    const SDevLogRun cancelled = Search([this, &rowsAtCancel](CProgress& progress) {
        new DevLogAfterPage(m_page, 10, [this, &progress, &rowsAtCancel] {
            rowsAtCancel = Table().GetRowCount();
            // Rejecting puts the 50 held rows in, which gives 500; one more page already posted by
            // the worker makes it 550.
            progress.reject();
        });
    });
    EXPECT_EQ(450, rowsAtCancel);
    EXPECT_EQ(int(QDialog::Rejected), cancelled.result);
    QCoreApplication::processEvents();
    const int rows = Table().GetRowCount();
    EXPECT_TRUE(rows == 500 || rows == 550) << rows << ": a page already on its way may still come in";
    // Row 449 is the last one shown before the cancel and 499 the last of the held page, so a gap
    // or a swap where the blocks meet would show in the numbers.
    for (int row : {0, 449, 499, rows - 1}) {
        EXPECT_EQ(QStringLiteral("entry %1").arg(row + 1), Table().GetText(row, 8)) << row;
    }
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), simctl::CountCalls("NET_DVR_FindLogClose_V30"));
    EXPECT_TRUE(TakeEvents().empty());
}

// The window closed while a long search hands its pages over: the close
// ends the search after its fetch in flight and joins it, the pages it had
// still queued never land, and nothing is told of its end.
TEST_F(DeviceLogPageTest, ClosingTheWindowEndsTheSearchAndDropsWhatItQueued) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(1000)));
    ASSERT_NE(nullptr, OpenLog());
    TakeEvents();
    int rowsAtClose = -1;
    int closed = -1;
    bool runningAfterClose = true;
    size_t fetchesAtClose = 0;
    const SDevLogRun run = Search([&](CProgress&) {
        new DevLogAfterPage(m_page, 3, [&] {
            // Closes the window from inside the search's progress dialog. The page is still used
            // on the next lines, so closing must not destroy it; showing the window again further
            // down needs the same.
            closed = YK_REM_CloseWin(m_handle);
            runningAfterClose = m_page->SearchThread().isRunning();
            // Counted right after the close, to be compared once the clock has moved on.
            fetchesAtClose = simctl::CountCalls("NET_DVR_FindNextLog_V30");
            rowsAtClose = Table().GetRowCount();
        });
    });
    EXPECT_EQ(1, closed);
    EXPECT_FALSE(runningAfterClose) << "the close joined the search";
    EXPECT_EQ(int(QDialog::Rejected), run.result) << "the progress ended with the window";
    EXPECT_GE(rowsAtClose, 100);
    EXPECT_LT(rowsAtClose, 1000);
    // Gives a fetch or a posted page left over from the search the time and the event loop it
    // would need to show itself.
    EXPECT_TRUE(kelotest::AdvanceClock(2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(fetchesAtClose, simctl::CountCalls("NET_DVR_FindNextLog_V30")) << "no fetch after the close";
    EXPECT_EQ(rowsAtClose, Table().GetRowCount()) << "nothing the search had queued lands";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), simctl::CountCalls("NET_DVR_FindLogClose_V30"));
    EXPECT_TRUE(TakeEvents().empty());

    // Shown again, the window searches afresh to the end.
    ASSERT_NE(nullptr, Show());
    ASSERT_TRUE(Click(kLogItem, 0));
    const SDevLogRun again = Search();
    EXPECT_EQ(int(QDialog::Accepted), again.result);
    // Exactly 1000 rows: the fresh search starts from an empty table and takes in nothing of the
    // one that was closed.
    EXPECT_EQ(1000, Table().GetRowCount());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DeviceLogPageTest, SearchWhileTheThreadRunsClearsTheTableAndStartsNothing) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(120)));
    ASSERT_NE(nullptr, OpenLog());
    simctl::ClearCallLog();
    size_t searchesBefore = 0;
    const SDevLogRun run = Search([&](CProgress&) {
        logpagedata::AtFirstPage(m_page, [&] {
            ASSERT_TRUE(m_page->SearchThread().isRunning());
            ASSERT_EQ(50, Table().GetRowCount());
            // The count is taken inside the running search, because one search may open more than
            // one find. The check for more than 0 below also proves that this callback ran.
            searchesBefore = simctl::CountCalls("NET_DVR_FindDVRLog_V30");
            Ui().m_pLogSearchBtn->click();
            // The press clears the 50 rows shown but leaves the worker running, so its remaining
            // 120 - 50 = 70 rows land in the emptied table.
            EXPECT_EQ(0, Table().GetRowCount());
        });
    });
    EXPECT_EQ(1, run.shown) << "no second progress dialog";
    EXPECT_GT(searchesBefore, 0u);
    EXPECT_EQ(searchesBefore, simctl::CountCalls("NET_DVR_FindDVRLog_V30"));
    EXPECT_EQ(70, Table().GetRowCount()) << "the pages after the press";
    EXPECT_FALSE(m_page->SearchThread().isRunning());
    // Once it has ended, the next press searches.
    EXPECT_EQ(1, Search().shown);
    EXPECT_EQ(120, Table().GetRowCount());
}

TEST_F(DeviceLogPageTest, QueryModesEnableTheirFiltersAndOnlyTimeModesRefuseAReversedSpan) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(3)));
    ASSERT_NE(nullptr, OpenLog());
    EXPECT_EQ(QStringList({"All", "Alarm", "Exception", "Operation", "Information"}),
              logpagedata::Items(*Ui().m_pMainTypecomboBox));
    const struct {
        int mode;
        bool types, times;
    } modes[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    // The types are chosen first in mode 1, where their boxes are enabled. The loop then switches
    // modes and finds both choices kept, even while the boxes are disabled.
    logpagedata::Choose(Ui().m_pQueryModecomboBox, 1);
    logpagedata::Choose(Ui().m_pMainTypecomboBox, 3);
    logpagedata::Choose(Ui().m_pMinorTypecomboBox, 0x70);
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        logpagedata::Choose(Ui().m_pQueryModecomboBox, m.mode);
        EXPECT_EQ(m.types, Ui().m_pMainTypecomboBox->isEnabled());
        EXPECT_EQ(m.types, Ui().m_pMinorTypecomboBox->isEnabled());
        EXPECT_EQ(m.times, Ui().m_pLogStartDateTimeEdit->isEnabled());
        EXPECT_EQ(m.times, Ui().m_pLogStopDateTimeEdit->isEnabled());
        EXPECT_EQ(3, Ui().m_pMainTypecomboBox->currentData().toInt()) << "kept while disabled";
        EXPECT_EQ(0x70, Ui().m_pMinorTypecomboBox->currentData().toInt());
    }
    // Each minor type's tooltip is its text.
    EXPECT_EQ(logpagedata::Items(*Ui().m_pMinorTypecomboBox),
              logpagedata::Items(*Ui().m_pMinorTypecomboBox, Qt::ToolTipRole));
    // Main type 3 offers a recorder's operation codes, by far its longest list, so a count over
    // 100 shows that the box was filled for that type.
    EXPECT_GT(Ui().m_pMinorTypecomboBox->count(), 100);

    const QDateTime later = DevLogNoon().addSecs(3600);
    const QDateTime earlier = DevLogNoon().addSecs(-3600);
    const struct {
        int mode;
        QDateTime start, stop;
        bool searched;
    } spans[] = {
        {1, later, earlier, true},   {2, later, earlier, false}, {3, later, earlier, false},
        {3, earlier, earlier, true}, {2, earlier, later, true},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode << " searched " << s.searched);
        // Resets both types to "All", so the outcome of each case depends on the mode and the
        // span.
        ChooseQuery(s.mode);
        Ui().m_pLogStartDateTimeEdit->setDateTime(s.start);
        Ui().m_pLogStopDateTimeEdit->setDateTime(s.stop);
        simctl::ClearCallLog();
        const SDevLogRun run = Search();
        EXPECT_EQ(s.searched ? 1 : 0, run.shown);
        // A refused span has to stop before the device is asked, not merely show a message.
        EXPECT_EQ(s.searched, simctl::CountCalls("NET_DVR_FindDVRLog_V30") > 0);
        const std::vector<std::string> events = TakeEvents();
        if (s.searched) {
            // A search that ran may still find nothing: the span from eleven to eleven holds no
            // entry, while eleven to one includes the three at noon.
            EXPECT_TRUE(events.empty() || events == std::vector<std::string>{"Information: No log found!"});
        } else {
            EXPECT_EQ(std::vector<std::string>{"Information: The start time should be earlier than end time."}, events);
        }
    }
}

TEST_F(DeviceLogPageTest, EveryVisitStartsAfreshWithItsConnectionsMadeOnce) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(60)));
    ASSERT_NE(nullptr, OpenLog());
    ChooseQuery(3, 3, 0x70);
    Ui().m_pLogStartDateTimeEdit->setDateTime(DevLogNoon().addDays(-2));
    EXPECT_EQ(1, Search().shown);
    ASSERT_EQ(60, Table().GetRowCount());

    // Leaves the page and comes back twice, which with the first opening makes three visits to the
    // same page object.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(Click(kOtherSystemItem, 0));
        ASSERT_TRUE(Click(kLogItem, 0));
    }
    ASSERT_EQ(m_page, CurrentPage());
    for (QComboBox* box : {Ui().m_pQueryModecomboBox, Ui().m_pMainTypecomboBox, Ui().m_pMinorTypecomboBox}) {
        EXPECT_EQ(0, box->currentIndex()) << box->objectName().toStdString();
        EXPECT_EQ(QString("All"), box->currentText());
    }
    // With main type "All" there is no set of minor codes to list, so "All" is the one item.
    EXPECT_EQ(1, Ui().m_pMinorTypecomboBox->count());
    EXPECT_FALSE(Ui().m_pMainTypecomboBox->isEnabled());
    EXPECT_FALSE(Ui().m_pMinorTypecomboBox->isEnabled());
    EXPECT_FALSE(Ui().m_pLogStartDateTimeEdit->isEnabled());
    EXPECT_FALSE(Ui().m_pLogStopDateTimeEdit->isEnabled());
    EXPECT_EQ(QDateTime(DevLogNoon().date(), QTime(0, 0, 0)), Ui().m_pLogStartDateTimeEdit->dateTime());
    EXPECT_EQ(QDateTime(DevLogNoon().date(), QTime(23, 59, 59)), Ui().m_pLogStopDateTimeEdit->dateTime());
    EXPECT_EQ(QString("2026-03-10 00:00:00"), Ui().m_pLogStartDateTimeEdit->text());
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_EQ(9, Table().model()->columnCount());
    EXPECT_EQ(QString("Channel Name"), Table().model()->headerData(7, Qt::Horizontal).toString());

    // One press, one search, after three visits.
    simctl::ClearCallLog();
    // A connection made again on each visit would answer one press several times, with further
    // progress dialogs or a table cleared in mid-search.
    EXPECT_EQ(1, Search().shown);
    EXPECT_EQ(60, Table().GetRowCount());
    logpagedata::Choose(Ui().m_pQueryModecomboBox, 1);
    logpagedata::Choose(Ui().m_pMainTypecomboBox, 1);
    const int alarmItems = Ui().m_pMinorTypecomboBox->count();
    logpagedata::Choose(Ui().m_pMainTypecomboBox, 2);
    logpagedata::Choose(Ui().m_pMainTypecomboBox, 1);
    // Choosing a main type again has to rebuild the list. A count that grew would mean the items
    // were appended to the old ones.
    EXPECT_EQ(alarmItems, Ui().m_pMinorTypecomboBox->count());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DeviceLogPageTest, LineCrossingIsOfferedOnlyWhenTheDeviceDetectsIt) {
    ASSERT_NE(nullptr, OpenLog());
    logpagedata::Choose(Ui().m_pQueryModecomboBox, 1);
    logpagedata::Choose(Ui().m_pMainTypecomboBox, 1);
    // The ability is read from the hub instead of assumed, so the test holds whether or not the
    // simulated recorder detects line crossing.
    const bool detects = m_window->GetDevConfigUnify()->GetEventAbility().traversingVirtualPlane.m_bCapable;
    const std::vector<int> codes = logpagedata::Codes(*Ui().m_pMinorTypecomboBox);
    const bool offered = std::find(codes.begin(), codes.end(), 0x20) != codes.end();
    EXPECT_EQ(detects, offered);
    EXPECT_EQ(detects, std::find(codes.begin(), codes.end(), 0x21) != codes.end());
    // A recorder has 36 alarm codes; with "All" that makes 37, and 35 without the two line
    // crossing codes.
    EXPECT_EQ(static_cast<size_t>(detects ? 37 : 35), codes.size()) << "All and the alarm codes with a text";
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
}

TEST_F(DeviceLogPageTest, BackupWritesTheTableOrSaysWhyNot) {
    ASSERT_TRUE(simctl::SetDeviceLog(kDemoRecorderId, DevLogEntries(120)));
    ASSERT_NE(nullptr, OpenLog());
    EXPECT_FALSE(Ui().m_pBtnBackupRemoteLog->isHidden());
    // The table is still empty here, so the press ends in the message and no file dialog opens.
    Ui().m_pBtnBackupRemoteLog->click();
    EXPECT_EQ(std::vector<std::string>{"Information: No log files can be backed up."}, TakeEvents());

    EXPECT_EQ(1, Search().shown);
    ASSERT_EQ(120, Table().GetRowCount());
    TakeEvents();
    kelotest::TestDir dir;
    // Given without an extension; the page adds it, so the file to read back is today.xml.
    m_dialogs.m_backupPath = QString::fromStdString(dir.File("today"));
    Ui().m_pBtnBackupRemoteLog->click();
    EXPECT_EQ((std::vector<std::string>{"backup dialog", "busy Writing...", "Information: Backup successful."}),
              TakeEvents());
    QFile file(QString::fromStdString(dir.File("today.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    // One Log element for each row of the table, under a single RemoteLog element.
    EXPECT_EQ(120, document.elementsByTagName(QStringLiteral("Log")).count());
    EXPECT_EQ(1, document.elementsByTagName(QStringLiteral("RemoteLog")).count());

    // The folder does not exist, so opening the file fails after the writing notice has appeared.
    // The rows have to stay in the table.
    m_dialogs.m_backupPath = QString::fromStdString(dir.File("missing/folder/log.xml"));
    Ui().m_pBtnBackupRemoteLog->click();
    EXPECT_EQ((std::vector<std::string>{"backup dialog", "busy Writing...", "Information: Open file failed!"}),
              TakeEvents());
    EXPECT_EQ(120, Table().GetRowCount());
}

// An event of the same number from elsewhere (the matrix log page's rows)
// is not taken for this page's rows.
class CDevLogForeignEvent : public QEvent {
public:
    // Carries the number of the page's own row event but is of another class, so the number alone
    // is not enough to tell them apart; reading this one as rows would misread its payload.
    CDevLogForeignEvent() : QEvent(static_cast<QEvent::Type>(1001)) {}
    int payload = 7;
};

TEST_F(DeviceLogPageTest, OnlyItsOwnRowEventsReachTheTable) {
    ASSERT_NE(nullptr, OpenLog());
    // The event queue takes ownership of a posted event, which is why it is created with new and
    // not deleted here.
    QCoreApplication::postEvent(m_page, new CDevLogForeignEvent);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_TRUE(TakeEvents().empty());
}

// The page alone on a hub bound to a device of another kind, as the
// decoder, matrix and alarm-host windows hand it over.
class DevLogHub {
public:
    explicit DevLogHub(int login, int matrixLogin = -1) : m_hub(1) {
        EXPECT_EQ(1, m_hub.SetUserID(login));
        EXPECT_EQ(1, m_hub.InitAbility());
        // The abilities are read in the background, so the clock is advanced until the hub reports
        // the end; EndInitAbility() comes after that. The page reads abilities from the hub, so
        // this has to be finished before the page is shown.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([this] { return m_hub.InitAbilityIsEnd() != 0; }));
        m_hub.EndInitAbility();
        // A login of -1 leaves the hub without a matrix login, as for a device that is searched
        // directly.
        if (matrixLogin >= 0) {
            m_hub.SetMatrixUserID(matrixLogin);
        }
    }
    // The hub keeps ownership, so a page that was given this pointer has to be gone before the
    // DevLogHub is.
    YKConfig::CDevConfigUnify* get() { return &m_hub; }

private:
    YKConfig::CDevConfigUnify m_hub;
};

class DeviceLogKindsTest : public DeviceLogPageTest {
protected:
    void SetUp() override {
        DeviceLogPageTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(kDevLogMatrix, &error)) << error;
        ASSERT_TRUE(simctl::AddDevice(kDevLogDecoder, &error)) << error;
        ASSERT_TRUE(simctl::AddDevice(kDevLogCvr, &error)) << error;
    }
    void TearDown() override {
        // The page and its hub go before the base fixture takes down what they run on.
        TearDownPage();
        DeviceLogPageTest::TearDown();
    }
    // The page on the hub of `address`, with its log kind and slot set.
    void Bind(const char* address, int kind, int slot = -1, const char* matrix = nullptr) {
        const int login = LoginTo(address);
        ASSERT_GE(login, 0) << address;
        const int matrixLogin = matrix != nullptr ? LoginTo(matrix) : -1;
        m_hub = std::make_unique<DevLogHub>(login, matrixLogin);
        // Set after the hub has started, which moves the clock itself, and before the page is
        // shown with its default range.
        ZUL_Clock_SetManual(DevLogNoon().toMSecsSinceEpoch());
        m_own = std::make_unique<CRemoteLog>(nullptr);
        m_page = m_own.get();
        m_page->SetDevConfigUnify(m_hub->get());
        // The kind and slot have to be set before ShowWnd(), which sets up the columns and the
        // backup button by kind.
        m_page->m_iDeviceKind = kind;
        m_page->m_iSlotNum = slot;
        m_page->ShowWnd();
    }

    void TearDownPage() {
        // The page goes first, because it holds a pointer to the hub.
        m_own.reset();
        m_page = nullptr;
        m_hub.reset();
    }

    std::unique_ptr<DevLogHub> m_hub;
    std::unique_ptr<CRemoteLog> m_own;
};

TEST_F(DeviceLogKindsTest, AnAlarmPanelShowsItsParamColumnAndTextsAndNoBackup) {
    std::vector<simctl::DeviceLogEntry> entries = DevLogEntries(3);
    entries[0].major = 1;
    entries[0].minor = 0x20;
    entries[1].major = 3;
    entries[1].minor = 0x01;
    ASSERT_TRUE(simctl::SetDeviceLog("alarm-panel", entries));
    // Kind 2 is the alarm host. The third entry keeps its remote login numbers, so the search
    // below has three rows to find.
    Bind("192.0.2.40", 2);
    EXPECT_EQ(QString("Param"), Table().model()->headerData(7, Qt::Horizontal).toString());
    EXPECT_TRUE(Ui().m_pBtnBackupRemoteLog->isHidden());
    logpagedata::Choose(Ui().m_pQueryModecomboBox, 1);
    logpagedata::Choose(Ui().m_pMainTypecomboBox, 1);
    const std::vector<int> codes = logpagedata::Codes(*Ui().m_pMinorTypecomboBox);
    EXPECT_EQ(34u, codes.size()) << "All and the host's 33 alarm codes, line crossing's numbers included";
    // Back to no filter; with main type 1 still in force the search would leave out the two
    // operation entries.
    logpagedata::Choose(Ui().m_pQueryModecomboBox, 0);
    EXPECT_EQ(1, Search().shown);
    ASSERT_EQ(3, Table().GetRowCount());
    const CRemoteLogTrans texts;
    EXPECT_EQ(texts.GetAlarmHostLogMinorType(1, 0x20), Table().GetText(0, 3));
    // Code 0x20 exists in both text tables with different texts, so this fails if the page took
    // the recorder's table.
    EXPECT_NE(texts.GetLogMinorType(1, 0x20), Table().GetText(0, 3));
    EXPECT_EQ(texts.GetAlarmHostLogMinorType(3, 0x01), Table().GetText(1, 3));
    // The alarm host is asked through its own find call, not the one used for recorders.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindAlarmHostLog"));
}

TEST_F(DeviceLogKindsTest, AMatrixSearchReadsTheBoardOfItsKind) {
    std::vector<simctl::DeviceLogEntry> entries = DevLogEntries(4, simctl::kMatrixPanelBoard);
    // Four entries on the panel's board and three on board 3 share one device log, so the rows
    // found show which board was asked for. The prefix keeps their texts apart.
    for (simctl::DeviceLogEntry& entry : DevLogEntries(3, 3)) {
        entry.info = "board 3 " + entry.info;
        entries.push_back(entry);
    }
    ASSERT_TRUE(simctl::SetDeviceLog("devlog-matrix", entries));
    const struct {
        const char* what;
        const char* address;
        const char* matrix;
        int kind, slot;
        // They come from the device the hub is logged in to, not from the log kind: with the
        // recorder's hub all four are offered, even though the rows are read from the matrix.
        std::vector<int> mainTypes;  // of the hub's device
        QStringList rows;
    } cases[] = {
        {"main panel", "192.0.2.121", nullptr, 3, -1, {0, 2, 3}, {"entry 1", "entry 2", "entry 3", "entry 4"}},
        {"encoder on slot 3",
         kDemoRecorder,
         "192.0.2.121",
         1,
         3,
         {0, 1, 2, 3, 4},
         {"board 3 entry 1", "board 3 entry 2", "board 3 entry 3"}},
        {"encoder on slot 0x103",
         kDemoRecorder,
         "192.0.2.121",
         1,
         0x103,
         {0, 1, 2, 3, 4},
         {"board 3 entry 1", "board 3 entry 2", "board 3 entry 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For slot 0x103 the search uses the low byte, 3, and so finds the same rows as for slot
        // 3.
        Bind(c.address, c.kind, c.slot, c.matrix);
        EXPECT_EQ(c.mainTypes, logpagedata::Codes(*Ui().m_pMainTypecomboBox));
        EXPECT_EQ(1, Search().shown);
        EXPECT_EQ(c.rows, logpagedata::Column(Table(), 8));
        EXPECT_FALSE(Ui().m_pBtnBackupRemoteLog->isHidden());
        // Bind() replaces the hub before it replaces the page, so the old page has to be gone
        // before the next round.
        TearDownPage();
    }
}

TEST_F(DeviceLogKindsTest, ADecoderOffersExceptionsOperationsAndInformation) {
    Bind("192.0.2.122", 4);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4}), logpagedata::Codes(*Ui().m_pMainTypecomboBox));
    logpagedata::Choose(Ui().m_pQueryModecomboBox, 1);
    logpagedata::Choose(Ui().m_pMainTypecomboBox, 2);
    // "All" and the decoder's four exception codes, in ascending order.
    EXPECT_EQ((std::vector<int>{0, 0x22, 0x26, 0x27, 0x30}), logpagedata::Codes(*Ui().m_pMinorTypecomboBox));
}

TEST_F(DeviceLogKindsTest, ACvrHidesWhatItDoesNotKeepYetExportsEveryColumn) {
    ASSERT_TRUE(simctl::SetDeviceLog("devlog-cvr", DevLogEntries(2)));
    Bind("192.0.2.123", 0);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), logpagedata::Codes(*Ui().m_pMainTypecomboBox));
    // The minor type is not shown in the table for this device, so the filter for it and its label
    // are hidden as well.
    EXPECT_TRUE(Ui().m_pMinorTypecomboBox->isHidden());
    EXPECT_TRUE(Ui().label_210->isHidden());
    for (int column = 0; column < 9; ++column) {
        // Table columns are hidden, not removed: all nine still exist, and the export below reads
        // them.
        EXPECT_EQ(column >= 3 && column <= 7, Table().isColumnHidden(column)) << column;
    }
    EXPECT_EQ(1, Search().shown);
    ASSERT_EQ(2, Table().GetRowCount());
    kelotest::TestDir dir;
    m_dialogs.m_backupPath = QString::fromStdString(dir.File("cvr.xml"));
    Ui().m_pBtnBackupRemoteLog->click();
    EXPECT_EQ((std::vector<std::string>{"backup dialog", "busy Writing...", "Information: Backup successful."}),
              TakeEvents());
    QFile file(QString::fromStdString(dir.File("cvr.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement log = document.elementsByTagName(QStringLiteral("Log")).at(0).toElement();
    // One child for each column. The minor type and the remote host address read next belong to
    // the hidden ones.
    EXPECT_EQ(9, log.childNodes().count());
    EXPECT_EQ(QString("Remote Login"), log.firstChildElement(QStringLiteral("MinorType")).text());
    EXPECT_EQ(QString("192.0.2.77"), log.firstChildElement(QStringLiteral("RemoteHostAddress")).text());

    // Shown again, a CVR's page hides the same.
    m_page->ShowWnd();
    // Showing the page again sets the columns up afresh, so the hiding has to be done again as
    // well.
    EXPECT_TRUE(Table().isColumnHidden(5));
    EXPECT_FALSE(Table().isColumnHidden(8));
    // "All" and three main types, as on the first showing: the list was rebuilt and not added to.
    EXPECT_EQ(4, Ui().m_pMainTypecomboBox->count());
}

}  // namespace devlogpage
}  // namespace ykremwindow
