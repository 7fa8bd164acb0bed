/*
 * Covers the file and log search pages of the configuration window, from the rules that build a
 * query to the rows that end up in the tables. The first tests call CNVRSearchRules directly; the
 * rest press the Search buttons against a simulated server, with recordings or log entries stored
 * beforehand. A search opens its handle first and only then shows a progress dialog, while a
 * worker thread delivers pages of rows. The fixture's Search method answers that dialog by moving
 * the simulated clock until it finishes, and it collects progress as it goes. Counting the SDK
 * calls then shows that every opened search is closed and that refused ones never start.
 */
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QPushButton>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "ServerManage/CNVRSearchRules.h"
#include "NVRConfigFixture.h"
#include "Public/CModalSeam.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/RemoteFileEvent.h"
#include "ServerManage/RemoteFileSearchThread.h"
#include "ServerManage/RemoteLogSearchThread.h"
#include "playback/CRemotePlayWnd.h"
#include "simctl/SimLogControl.h"
#include "simctl/SimSearchControl.h"

namespace nvrconfigsearch {

using kelotest::NVRConfigFixture;
using Strings = std::vector<std::string>;

// This is 08:00 UTC on 26 October 2016. Tests convert it to local time instead of writing the date
// out, so they hold in any time zone.
constexpr time_t kFirst = 1477468800;  // the recordings' and log entries' day

// ------------------------------------------------------------ pure rules --

struct SChannelCase {
    const char* name;
    BYTE analog;
    LONG first;
    DWORD count;
    std::vector<std::pair<int, BYTE>> entries;  // entry, stream source type (0: with a device number)
    Strings listed;                             // "A" or "D", number, item data
};

// Builds the short form used in the tables: "D3/2" is digital channel 3 with item data 2.
std::string Listed(const CNVRSearchRules::SChannelItem& item) {
    return std::string(item.digital ? "D" : "A") + std::to_string(item.number) + "/" + std::to_string(item.data);
}

TEST(NVRConfigSearchRules, FileChannelsListAnalogThenDigitalInUseKeepingGaps) {
    // All 64 table entries in use, for the case with a count of 0xFFFFFFFF: the list must end at
    // D64/63 and the index must not overflow.
    std::vector<std::pair<int, BYTE>> all;
    Strings allListed;
    for (int entry = 0; entry < 64; ++entry) {
        all.emplace_back(entry, 1);
        allListed.push_back("D" + std::to_string(entry + 1) + "/" + std::to_string(entry));
    }
    // Position i of the count looks at table entry first - 1 + i, and gives number i + 1 and data
    // i. With first 33, entry 63 is position 31, so D32/31. With first -5, positions 0 to 5 fall
    // before the table and entry 0 becomes D7/6. In the first case entry 1 has no device and entry
    // 3 has type 3, so both numbers are left out.
    const SChannelCase cases[] = {
        {"first 1, gaps and odd types",
         0,
         1,
         6,
         {{0, 0}, {2, 5}, {3, 3}, {4, 1}, {5, 2}},
         {"D1/0", "D3/2", "D5/4", "D6/5"}},
        {"analog before digital", 2, 1, 2, {{1, 0}}, {"A1/0", "A2/1", "D2/1"}},
        {"first 33 starts at entry 32", 0, 33, 64, {{0, 1}, {32, 1}, {63, 1}}, {"D1/0", "D32/31"}},
        {"first 0 skips the entry before the table", 0, 0, 2, {{0, 1}, {1, 1}}, {"D2/1"}},
        {"first 70 is past the table", 0, 70, 4, {{0, 1}, {63, 1}}, {}},
        {"a huge count stops at the table's end", 0, 1, 0xFFFFFFFFu, all, allListed},
        {"a negative first channel", 0, -5, 8, {{0, 1}, {1, 1}, {2, 1}}, {"D7/6", "D8/7"}},
    };
    for (const SChannelCase& c : cases) {
        SCOPED_TRACE(c.name);
        NET_DVR_DEVICECFG_V40 device{};
        device.byChanNum = c.analog;
        auto ip = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(ip.get(), 0, sizeof(*ip));
        ip->lStartDigitalChan = c.first;
        ip->dwDigitalChanNum = c.count;
        // Entries not named are type 0 without a device: unused.
        for (const auto& entry : c.entries) {
            ip->struStreamMode[entry.first].byGetStreamType = entry.second;
            // Type 0 counts as in use only with a device number. Types 1, 2 and 5 count without
            // one, so none is set for them.
            if (entry.second == 0) {
                ip->struStreamMode[entry.first].uGetStream.struChanInfo.byIPID = 3;
            }
        }
        Strings listed;
        for (const CNVRSearchRules::SChannelItem& item : CNVRSearchRules::FileChannels(device, *ip)) {
            listed.push_back(Listed(item));
        }
        EXPECT_EQ(listed, c.listed);
    }
}

TEST(NVRConfigSearchRules, FileConditionAsksForAllTypesOfTheChannelAfterTheItem) {
    const QDateTime start(QDate(2016, 10, 26), QTime(7, 8, 9));
    const QDateTime stop(QDate(2016, 10, 27), QTime(23, 59, 59));
    const struct {
        int lockData;
        DWORD asked;
    } locks[] = {{0, 255}, {1, 0}, {2, 1}, {7, 255}};
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.lockData);
        const NET_DVR_FILECOND condition = CNVRSearchRules::FileCondition(2, lock.lockData, start, stop);
        // The item data counts from 0 and the SDK channel from 1, so data 2 asks for channel 3.
        EXPECT_EQ(condition.lChannel, 3);
        EXPECT_EQ(condition.dwFileType, 255u);
        EXPECT_EQ(condition.dwIsLocked, lock.asked);
        EXPECT_EQ(condition.dwUseCardNo, 0u);
        EXPECT_EQ(condition.sCardNumber[0], 0);
        const NET_DVR_TIME& from = condition.struStartTime;
        const NET_DVR_TIME& to = condition.struStopTime;
        EXPECT_EQ(
            (std::vector<DWORD>{from.dwYear, from.dwMonth, from.dwDay, from.dwHour, from.dwMinute, from.dwSecond}),
            (std::vector<DWORD>{2016, 10, 26, 7, 8, 9}));
        EXPECT_EQ((std::vector<DWORD>{to.dwYear, to.dwMonth, to.dwDay, to.dwHour, to.dwMinute, to.dwSecond}),
                  (std::vector<DWORD>{2016, 10, 27, 23, 59, 59}));
    }
    // An empty channel list reads as item data 0: channel 1.
    EXPECT_EQ(CNVRSearchRules::FileCondition(QVariant().toInt(), 0, start, stop).lChannel, 1);
}

TEST(NVRConfigSearchRules, QueryModesEnableTheirControlsAndOnlyTimeModesCompareTimes) {
    // Mode 1 enables the types, mode 2 the times, mode 3 both. The unknown modes 9 and -1 enable
    // everything but do not have their times compared.
    const struct {
        int mode;
        bool types;
        bool times;
        bool checked;
    } modes[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, true},
                 {3, true, true, true},    {9, true, true, false},  {-1, true, true, false}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        const CNVRSearchRules::SQueryControls controls = CNVRSearchRules::QueryControls(m.mode);
        EXPECT_EQ(controls.types, m.types);
        EXPECT_EQ(controls.times, m.times);
        EXPECT_EQ(CNVRSearchRules::IsTimeChecked(m.mode), m.checked);
    }
}

// ------------------------------------------------------------- the pages --

// The store's window with one recording list or log; searches run with
// their progress dialog answered by stepping the clock until it closes.
class NVRConfigSearch : public NVRConfigFixture {
protected:
    // What one press of Search led to. If shown is 0, no progress dialog opened, and result then
    // stays at -1, which is neither Accepted nor Rejected.
    struct SRun {
        int shown = 0;
        int result = -1;
        // Rows in the table and the dialog's percentage at each progress step.
        std::vector<std::pair<int, int>> steps;
    };

    void SetUp() override {
        NVRConfigFixture::SetUp();
        // A day's span in the client's local time around the recordings.
        m_from = QDateTime::fromSecsSinceEpoch(kFirst).addSecs(-3600);
        m_to = QDateTime::fromSecsSinceEpoch(kFirst).addSecs(86400);
    }

    static std::vector<simctl::SearchRecord> Recordings(int count) {
        std::vector<simctl::SearchRecord> records;
        for (int i = 0; i < count; ++i) {
            simctl::SearchRecord r;
            r.begin = kFirst + i * 60;
            // Each recording lasts 50 seconds and starts a minute after the one before, so none
            // overlap and the start time identifies the row.
            r.end = r.begin + 50;
            r.fileName = "ch01_" + std::to_string(i);
            // The first size is far below one megabyte and the others are just over three, to show
            // how the size column rounds. Only the second recording is locked.
            r.size = static_cast<uint32_t>(i == 0 ? 1000 : 3 * 1048576 + 5);
            r.locked = i == 1;
            records.push_back(r);
        }
        return records;
    }

    CTableView& Files() { return *Ui().m_pFileTableView; }
    CTableView& Logs() { return *Ui().m_pLogTreeView; }

    void OpenFiles() {
        // The times are set after the page has been visited, so they replace whatever the page put
        // there itself.
        Open();
        Visit(CNVRConfig::PageFiles);
        Ui().m_pFileStartDateTimeEdit->setDateTime(m_from);
        Ui().m_pFileStopDateTimeEdit->setDateTime(m_to);
    }
    void OpenLog() {
        Open();
        Visit(CNVRConfig::PageLog);
        Ui().m_pLogStartDateTimeEdit->setDateTime(m_from);
        Ui().m_pLogStopDateTimeEdit->setDateTime(m_to);
    }
    static void Choose(QComboBox* combo, int data) {
        // Looks the entry up by its data, since its position depends on the server type. The
        // assertion leaves only this helper, so a failed choice does not end the calling test.
        const int index = combo->findData(data);
        ASSERT_GE(index, 0) << data;
        combo->setCurrentIndex(index);
    }

    // Presses a Search button; `during` runs once the progress dialog is up.
    SRun Search(QPushButton* button, CTableView& table,
                const std::function<void(CProgress&)>& during = std::function<void(CProgress&)>()) {
        SRun run;
        // Runs while click() has not yet returned, because the window waits for its progress
        // dialog. Anything that has to happen during a search must therefore be done in here.
        m_other = [&](QDialog& dialog) {
            auto* progress = qobject_cast<CProgress*>(&dialog);
            if (progress == nullptr) {
                return int(QDialog::Rejected);
            }
            ++run.shown;
            bool done = false;
            // Using progress as the context object ends this connection when the dialog is
            // destroyed, so a later search cannot add steps to an old run.
            QObject::connect(m_dialog.get(), &CNVRConfig::SetProgressChanged, progress,
                             [&run, &table, progress](ProgressInfo) {
                                 run.steps.emplace_back(table.GetRowCount(), progress->Percent());
                             });
            QObject::connect(progress, &QDialog::finished, [&](int code) {
                // done and run are locals, so the wait below has to see the dialog finish before
                // this handler returns.
                done = true;
                run.result = code;
            });
            if (during) {
                during(*progress);
            }
            EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return done; }));
            return dialog.result();
        };
        button->click();
        // The handler refers to locals of this call and must not outlive it.
        m_other = nullptr;
        // Delivers what was queued while the dialog closed, so callers find the table and the
        // messages in their final state.
        QCoreApplication::processEvents();
        return run;
    }

    // Counts only the calls that succeeded. CountCalls includes the failed ones, so the two differ
    // where a test injects a failure.
    static int OkCalls(const std::string& function) {
        int count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.ok ? 1 : 0;
        }
        return count;
    }

    QDateTime m_from;
    QDateTime m_to;
};

TEST_F(NVRConfigSearch, FilesListTheChannelsInUseAndSearchTheChosenOne) {
    // Starts from the stored record, so that only the channel fields differ from what the server
    // normally reports.
    auto ip = std::make_unique<NET_DVR_IPPARACFG_V40>(Stored<NET_DVR_IPPARACFG_V40>(1062, 0));
    ip->dwAnalogChanNum = 2;
    ip->lStartDigitalChan = 1;
    ip->dwDigitalChanNum = 3;
    for (NET_DVR_STREAM_MODE& mode : ip->struStreamMode) {
        std::memset(&mode, 0, sizeof(mode));
    }
    // Entry 0 is used through its device number, entry 1 stays wiped, and entry 2 is used through
    // its type alone. That gives IP Camera01 and IP Camera03, with number 2 skipped.
    ip->struStreamMode[0].byGetStreamType = 0;
    ip->struStreamMode[0].uGetStream.struChanInfo.byIPID = 1;
    ip->struStreamMode[2].byGetStreamType = 5;
    Store(1062, *ip, 0);
    ASSERT_TRUE(simctl::SetRecordings(kStore, 3, Recordings(2)));
    OpenFiles();
    QComboBox* channels = Ui().m_pcomboBoxChannel;
    Strings texts;
    for (int i = 0; i < channels->count(); ++i) {
        texts.push_back(channels->itemText(i).toStdString() + "/" + std::to_string(channels->itemData(i).toInt()));
    }
    EXPECT_EQ(texts, (Strings{"Camera01/0", "Camera02/1", "IP Camera01/0", "IP Camera03/2"}));
    EXPECT_EQ(channels->currentIndex(), 0);
    EXPECT_TRUE(Ui().m_pcomboBoxAttribute->isHidden());

    // Equal times are a search too.
    channels->setCurrentIndex(3);
    Ui().m_pFileStopDateTimeEdit->setDateTime(m_from);
    simctl::ClearCallLog();
    Search(Ui().m_pFileSearchBtn, Files());
    ASSERT_EQ(kelotest::LoggedDetails("NET_DVR_FindFile_V30").size(), 1u);
    const std::string asked = kelotest::LoggedDetails("NET_DVR_FindFile_V30")[0];
    // A find result of 0 means that the text starts this way. Index 3 in the combo is the last
    // entry, whose data 2 becomes channel 3.
    EXPECT_EQ(asked.find("channel=3 type=255 "), 0u) << asked;
    // The expected text is built from the same local time the page uses, so the time zone of the
    // machine does not matter.
    const NET_DVR_TIME from = CNVRSearchRules::SdkTime(m_from);
    const std::string span = std::to_string(from.dwYear) + "-" + std::to_string(from.dwMonth) + "-" +
                             std::to_string(from.dwDay) + " " + std::to_string(from.dwHour) + ":" +
                             std::to_string(from.dwMinute) + ":" + std::to_string(from.dwSecond);
    EXPECT_NE(asked.find("from=" + span + " to=" + span), std::string::npos) << asked;

    // A stop before the start searches nothing.
    Ui().m_pFileStopDateTimeEdit->setDateTime(m_from.addSecs(-1));
    // Drains messages left by the search above, so the comparison below sees only the refusal.
    TakeEvents();
    simctl::ClearCallLog();
    const SRun refused = Search(Ui().m_pFileSearchBtn, Files());
    EXPECT_EQ(refused.shown, 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFile_V30"), 0u);
    EXPECT_EQ(TakeEvents(), (Strings{"! The start time should be earlier than end time."}));
}

TEST_F(NVRConfigSearch, FilesArriveInPagesOfFiftyWithTheirProgressAndEveryHandleIsClosed) {
    ASSERT_TRUE(simctl::SetRecordings(kStore, 1, Recordings(120)));
    OpenFiles();
    simctl::ClearCallLog();
    const SRun run = Search(Ui().m_pFileSearchBtn, Files());
    EXPECT_EQ(run.shown, 1);
    EXPECT_EQ(run.result, QDialog::Accepted);
    // The percentage is the rows so far over the total, rounded down: 50 of 120 is 41, 100 of 120
    // is 83. The last page is short and brings it to 100.
    EXPECT_EQ(run.steps, (std::vector<std::pair<int, int>>{{50, 41}, {100, 83}, {120, 100}}));
    ASSERT_EQ(Files().GetRowCount(), 120);
    EXPECT_EQ(Files().GetText(0, RemoteFileSearchThread::ColumnNumber), QStringLiteral("1"));
    EXPECT_EQ(Files().GetText(0, RemoteFileSearchThread::ColumnName), QStringLiteral("ch01_0"));
    // 1000 bytes show as 1M and a little over three megabytes as 3M, so sizes are rounded down but
    // never below 1M.
    EXPECT_EQ(Files().GetText(0, RemoteFileSearchThread::ColumnSize), QStringLiteral("1M"));
    EXPECT_EQ(Files().GetText(1, RemoteFileSearchThread::ColumnSize), QStringLiteral("3M"));
    EXPECT_EQ(Files().GetText(1, RemoteFileSearchThread::ColumnStatus), QStringLiteral("Locked"));
    EXPECT_EQ(Files().GetText(119, RemoteFileSearchThread::ColumnName), QStringLiteral("ch01_119"));
    EXPECT_FALSE(m_dialog->FileSearchThread().isRunning());
    // The search is opened once, and the pages come from that one handle, which is closed once.
    EXPECT_EQ(OkCalls("NET_DVR_FindFile_V30"), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);

    // Nothing found: the progress closes and says so; the old rows go.
    ASSERT_TRUE(simctl::SetRecordings(kStore, 2, {}));
    Ui().m_pcomboBoxChannel->setCurrentIndex(1);
    // A minute in 2001, which none of the stored recordings touches. The search itself succeeds
    // and merely finds nothing.
    Ui().m_pFileStartDateTimeEdit->setDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    Ui().m_pFileStopDateTimeEdit->setDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 1)));
    TakeEvents();
    const SRun empty = Search(Ui().m_pFileSearchBtn, Files());
    EXPECT_EQ(empty.result, QDialog::Accepted);
    EXPECT_EQ(Files().GetRowCount(), 0);
    EXPECT_EQ(TakeEvents(), (Strings{"! No file found!"}));
    // The call log was not cleared in between, so both counts include the first search. An empty
    // result has to close its handle too.
    EXPECT_EQ(OkCalls("NET_DVR_FindFile_V30"), 2);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 2u);
}

TEST_F(NVRConfigSearch, AFileSearchThatCannotOpenSaysWhyAndStartsNothing) {
    // Error codes 2 and 13 both count as missing privilege and get the same text; the others are
    // reported with their number.
    const struct {
        DWORD error;
        const char* told;
    } failures[] = {
        {13, "! Store No privilege to query files."},
        {2, "! Store No privilege to query files."},
        {NET_DVR_NETWORK_RECV_TIMEOUT, "! Store Failed to query files. Error code is 10."},
    };
    OpenFiles();
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.error);
        TakeEvents();
        // Counted just before the search, because the list keeps the rows of the earlier passes.
        const int rowsBefore = EventRows();
        simctl::ClearCallLog();
        // The failing call is the one that opens the search, so there is no handle to close and no
        // worker to start.
        simctl::FailNextCall("NET_DVR_FindFile_V30", failure.error);
        const SRun run = Search(Ui().m_pFileSearchBtn, Files());
        EXPECT_EQ(run.shown, 0) << "no progress without a search";
        EXPECT_FALSE(m_dialog->FileSearchThread().isRunning());
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindNextFile_V30"), 0u);
        const Strings events = TakeEvents();
        ASSERT_EQ(events.size(), 1u);
        // Compares only the beginning, as the message may go on after the quoted part.
        EXPECT_EQ(events[0].find(failure.told), 0u) << events[0];
        EXPECT_EQ(EventRows(), rowsBefore + 1) << "failures go to the event list too";
    }
}

// Lets only the first page of a search reach the window: the worker then
// waits for an answer to the second that only a stop ends, so a cancel
// always comes while the search runs, however fast the pages arrive.
class CFirstPageOnly : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning true swallows the event. The type is tested first, so other events neither
        // count as pages nor get lost: the first page makes the count 1 and passes, the next makes
        // it 2 and is held back.
        return event->type() == RemoteFileEvent::kType && ++m_pages > 1;
    }

private:
    int m_pages = 0;
};

TEST_F(NVRConfigSearch, SearchWhileAFileSearchRunsOpensNothingAndCancelKeepsTheRows) {
    ASSERT_TRUE(simctl::SetRecordings(kStore, 1, Recordings(120)));
    OpenFiles();
    CFirstPageOnly firstPageOnly;
    // The events are sent to the dialog, so the filter sits there. Qt drops it by itself when this
    // local object is destroyed.
    m_dialog->installEventFilter(&firstPageOnly);
    simctl::ClearCallLog();
    bool pressedAgain = false;
    const SRun run = Search(Ui().m_pFileSearchBtn, Files(), [&](CProgress& progress) {
        ASSERT_TRUE(m_dialog->FileSearchThread().isRunning());
        // Calls the query directly while the progress dialog is open. It must notice the running
        // worker and return before opening a second handle.
        m_dialog->QueryRemoteFile();
        pressedAgain = true;
        // Cancelled once the first page is in.
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Files().GetRowCount() >= 50; }));
        kelotest::AdvanceClockDuringCall([&] { progress.reject(); });
    });
    // An assertion inside the callback leaves only the callback, so this flag shows that it got
    // past the second press.
    ASSERT_TRUE(pressedAgain);
    EXPECT_EQ(run.shown, 1);
    EXPECT_EQ(run.result, QDialog::Rejected);
    EXPECT_FALSE(m_dialog->FileSearchThread().isRunning());
    QCoreApplication::processEvents();
    EXPECT_GE(Files().GetRowCount(), 50) << "cancel keeps what arrived";
    // An upper bound is needed as well: with all 120 rows present, the search would have finished
    // before the cancel.
    EXPECT_LT(Files().GetRowCount(), 120);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFile_V30"), 1u) << "the second press opened nothing";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);
}

TEST_F(NVRConfigSearch, ViewPlaysTheClickedFileOnTheLastSearchedChannelInOneWindow) {
    ASSERT_TRUE(simctl::SetRecordings(kStore, 2, Recordings(3)));
    OpenFiles();
    // Index 1 holds channel 2, the channel whose recordings were stored above.
    Ui().m_pcomboBoxChannel->setCurrentIndex(1);
    Search(Ui().m_pFileSearchBtn, Files());
    ASSERT_EQ(Files().GetRowCount(), 3);
    // The combo moving on later does not change what plays.
    Ui().m_pcomboBoxChannel->setCurrentIndex(0);
    // Row 2 comes first and row 0 second, so the second click has to move to another file in a
    // window that is already playing.
    for (int row : {2, 0}) {
        SCOPED_TRACE(row);
        simctl::ClearCallLog();
        kelotest::AdvanceClockDuringCall(
            [&] { emit Files().ClickedBtn(Files().model()->index(row, RemoteFileSearchThread::ColumnView)); });
        const Strings opened = kelotest::LoggedDetails("NET_DVR_PlayBackByTime");
        ASSERT_FALSE(opened.empty());
        // Takes the last logged call, since a click may lead to more than one. It must name the
        // searched channel 2, not the channel the combo shows now.
        EXPECT_EQ(opened.back().find("channel=2 "), 0u) << opened.back();
        const NET_DVR_TIME begin = CNVRSearchRules::SdkTime(QDateTime::fromSecsSinceEpoch(kFirst + row * 60));
        // Compared only as far as the minute. The recordings start a minute apart, so that is
        // enough to tell the rows from each other.
        EXPECT_NE(opened.back().find("from=" + std::to_string(begin.dwYear) + "-" + std::to_string(begin.dwMonth) +
                                     "-" + std::to_string(begin.dwDay) + " " + std::to_string(begin.dwHour) + ":" +
                                     std::to_string(begin.dwMinute) + ":"),
                  std::string::npos)
            << opened.back();
        const QList<CRemotePlayWnd*> players = m_dialog->findChildren<CRemotePlayWnd*>();
        ASSERT_EQ(players.size(), 1) << "one play window, reused";
        EXPECT_TRUE(players[0]->isVisible());
        EXPECT_TRUE(players[0]->Player().IsPlayback());
    }
    // Stops the playback while the clock can still be moved, so the test does not end with a
    // player running.
    kelotest::AdvanceClockDuringCall([&] { m_dialog->findChild<CRemotePlayWnd*>()->OnStopPlay(); });
}

// ------------------------------------------------------------------ log --

TEST_F(NVRConfigSearch, LogOffersTheMainTypesOfTheServerKindAndTheirMinorTypes) {
    // Type 200 lacks Information, 201 lacks Alarm and Information, and 202 lacks Alarm. The other
    // two types get the full list.
    const struct {
        WORD type;
        Strings offered;
    } kinds[] = {
        {0, {"All", "Alarm", "Exception", "Operation", "Information"}},
        {200, {"All", "Alarm", "Exception", "Operation"}},
        {201, {"All", "Exception", "Operation"}},
        {202, {"All", "Exception", "Operation", "Information"}},
        {96, {"All", "Alarm", "Exception", "Operation", "Information"}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        NET_DVR_DEVICECFG_V40 device = Stored<NET_DVR_DEVICECFG_V40>(1100);
        device.wDevType = kind.type;
        // Stored before the window opens, because the window takes the server type from this
        // record.
        Store(1100, device);
        OpenLog();
        Strings offered;
        for (int i = 0; i < Ui().m_pMainTypecomboBox->count(); ++i) {
            offered.push_back(Ui().m_pMainTypecomboBox->itemText(i).toStdString());
        }
        EXPECT_EQ(offered, kind.offered);
        // The main type starts at All, which has no minor types of its own, so only the entry All
        // is left.
        EXPECT_EQ(Ui().m_pMinorTypecomboBox->count(), 1);
    }

    // Taken after the loop, so it belongs to the last window opened. Its type, 96, offers every
    // main type, which the choices below need.
    QComboBox* minor = Ui().m_pMinorTypecomboBox;
    Choose(Ui().m_pMainTypecomboBox, 3);
    // The three runs hold 4, 29 and 33 codes, 66 together, and the entry All in front makes 67.
    ASSERT_EQ(minor->count(), 67);
    EXPECT_EQ(minor->itemText(0), QStringLiteral("All"));
    EXPECT_EQ(minor->itemText(66), QStringLiteral("Configure Net Disk Remotely"));
    EXPECT_EQ(minor->itemData(66).toInt(), 144);
    EXPECT_EQ(minor->itemData(66, Qt::ToolTipRole).toString(), minor->itemText(66));
    // The three runs of codes follow on without gaps inside a run.
    std::vector<int> codes;
    for (int i = 1; i < minor->count(); ++i) {
        codes.push_back(minor->itemData(i).toInt());
    }
    std::vector<int> runs;
    for (int c = 65; c <= 68; ++c) runs.push_back(c);
    for (int c = 80; c <= 108; ++c) runs.push_back(c);
    for (int c = 112; c <= 144; ++c) runs.push_back(c);
    EXPECT_EQ(codes, runs);
    Choose(Ui().m_pMainTypecomboBox, 4);
    EXPECT_EQ(minor->count(), 10);
    EXPECT_EQ(minor->itemText(2), QStringLiteral("SMART Information"));
    EXPECT_EQ(minor->itemData(2).toInt(), 162);
    // Going back to All must empty the minor list again, or the codes of the previous main type
    // would stay on offer.
    Choose(Ui().m_pMainTypecomboBox, 0);
    EXPECT_EQ(minor->count(), 1);
}

TEST_F(NVRConfigSearch, LogQueryModesEnableTheirControlsAndOnlyTimeModesCheckTheSpan) {
    OpenLog();
    // The order matches the columns of the enabled lists below: main type, minor type, start,
    // stop.
    QWidget* const controls[] = {Ui().m_pMainTypecomboBox, Ui().m_pMinorTypecomboBox, Ui().m_pLogStartDateTimeEdit,
                                 Ui().m_pLogStopDateTimeEdit};
    const struct {
        int mode;
        std::vector<bool> enabled;
        bool checked;
    } modes[] = {{0, {false, false, false, false}, false},
                 {1, {true, true, false, false}, false},
                 {2, {false, false, true, true}, true},
                 {3, {true, true, true, true}, true}};
    // With an empty log, each search that is let through ends in the message that nothing was
    // found, which sets it apart from a refused one.
    ASSERT_TRUE(simctl::SetDeviceLog(kStore, {}));
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        Choose(Ui().m_pQueryModecomboBox, m.mode);
        std::vector<bool> enabled;
        for (QWidget* control : controls) {
            enabled.push_back(control->isEnabled());
        }
        EXPECT_EQ(enabled, m.enabled);
        // A stop before the start is refused only where the times count.
        Ui().m_pLogStopDateTimeEdit->setDateTime(m_from.addSecs(-60));
        TakeEvents();
        simctl::ClearCallLog();
        const SRun run = Search(Ui().m_pLogSearchBtn, Logs());
        EXPECT_EQ(run.shown, m.checked ? 0 : 1);
        // One press opens two searches, the ordinary one and the one for S.M.A.R.T. information,
        // so both counts are 2 where the search runs and 0 where it is refused.
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), m.checked ? 0u : 2u);
        EXPECT_EQ(TakeEvents(), m.checked ? Strings{"! The start time should be earlier than end time."}
                                          : Strings{"! No log found!"});
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindLogClose_V30"), m.checked ? 0u : 2u);
    }
}

TEST_F(NVRConfigSearch, LogReadsSmartInformationOnlyWhereAskedAndMergesByTime) {
    std::vector<simctl::DeviceLogEntry> entries;
    const auto add = [&entries](int64_t offset, uint32_t major, uint32_t minor, bool smart, const char* info) {
        simctl::DeviceLogEntry e;
        e.time = kFirst + offset;
        e.major = major;
        e.minor = minor;
        e.smart = smart;
        e.info = info;
        // Only the entry at offset 30 gets a channel, to check the channel column with and without
        // one.
        e.channel = offset == 30 ? 5 : 0;
        entries.push_back(e);
    };
    // Added out of time order on purpose. By time they are 10, 20, 30 and 40, with the S.M.A.R.T.
    // entries first and last, so simply appending one result to the other would fail.
    add(30, 1, 3, false, "motion");
    add(10, 4, 162, true, "smart one");
    add(20, 3, 0x70, false, "login");
    add(40, 4, 162, true, "smart two");
    ASSERT_TRUE(simctl::SetDeviceLog(kStore, entries));
    // A kind of server that keeps every main type.
    NET_DVR_DEVICECFG_V40 device = Stored<NET_DVR_DEVICECFG_V40>(1100);
    device.wDevType = 0;
    Store(1100, device);
    OpenLog();
    const struct {
        int mode;
        int major;
        int minor;
        Strings shown;
    } queries[] = {
        {0, 0, 0, {"smart one", "login", "motion", "smart two"}},
        {1, 4, 162, {"smart one", "smart two"}},
        {1, 1, 0, {"motion"}},
    };
    for (const auto& q : queries) {
        SCOPED_TRACE(q.mode * 1000 + q.major * 100 + q.minor);
        Choose(Ui().m_pQueryModecomboBox, q.mode);
        Choose(Ui().m_pMainTypecomboBox, q.major);
        // The minor type is chosen after the main type, since choosing a main type refills the
        // minor list.
        Choose(Ui().m_pMinorTypecomboBox, q.minor);
        simctl::ClearCallLog();
        const SRun run = Search(Ui().m_pLogSearchBtn, Logs());
        EXPECT_EQ(run.result, QDialog::Accepted);
        Strings shown;
        for (int row = 0; row < Logs().GetRowCount(); ++row) {
            shown.push_back(Logs().GetText(row, 8).toStdString());
        }
        EXPECT_EQ(shown, q.shown);
        // Both searches are opened for each query, even one for alarms only. What the query
        // decides is whether the S.M.A.R.T. results are read into the table.
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), 2u);
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindLogClose_V30"), 2u) << "both searches are given back";
        if (q.mode == 0) {
            // By time, row 2 is the motion entry with channel 5. Row 1 is the login with channel
            // 0, which shows as blank and not as a camera 0.
            EXPECT_EQ(Logs().GetText(2, 7), QStringLiteral("Camera 05"));
            EXPECT_EQ(Logs().GetText(1, 7), QString());
        }
    }
}

TEST_F(NVRConfigSearch, ALogSearchThatCannotOpenSaysWhyAndStartsNothing) {
    OpenLog();
    // Without the right: the modal box, and not even the second search.
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_FindDVRLog_V30", 13);
    TakeEvents();
    SRun run = Search(Ui().m_pLogSearchBtn, Logs());
    EXPECT_EQ(run.shown, 0);
    // The question mark is the mark of the modal box; the messages of the other failures begin
    // with an exclamation mark.
    EXPECT_EQ(TakeEvents(), (Strings{"? No query log privilege."}));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), 1u);
    EXPECT_FALSE(m_dialog->LogSearchThread().isRunning());

    // Another failure of the ordinary search: its error, no second search.
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_FindDVRLog_V30", NET_DVR_NETWORK_RECV_TIMEOUT);
    run = Search(Ui().m_pLogSearchBtn, Logs());
    EXPECT_EQ(run.shown, 0);
    Strings events = TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].find("! Store Failed to query log. Error code is 10."), 0u) << events[0];
    // The ordinary search is opened first, and its failure ends the query, so the count stays at
    // 1.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), 1u);

    // The S.M.A.R.T. search failing where the query reads it: the opened
    // ordinary search is given back.
    simctl::ClearCallLog();
    // Lets the first open succeed and fails the second, the only case here in which a handle
    // exists when the query is given up.
    simctl::FailNthCall("NET_DVR_FindDVRLog_V30", NET_DVR_NETWORK_RECV_TIMEOUT, 2, simctl::kAnyCall);
    run = Search(Ui().m_pLogSearchBtn, Logs());
    EXPECT_EQ(run.shown, 0);
    events = TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].find("! Store Failed to query log."), 0u) << events[0];
    // Of the two opens one succeeded, and the single close below belongs to it. Leaving it out
    // would keep a search open on the server.
    EXPECT_EQ(OkCalls("NET_DVR_FindDVRLog_V30"), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindLogClose_V30"), 1u);
    EXPECT_FALSE(m_dialog->LogSearchThread().isRunning());
}

TEST_F(NVRConfigSearch, SearchWhileALogSearchRunsOpensNothing) {
    // None of the entries is marked as S.M.A.R.T., so all 120 come from the ordinary search and
    // the total behind the percentages is 120.
    std::vector<simctl::DeviceLogEntry> entries(120);
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].time = kFirst + static_cast<int64_t>(i);
        entries[i].major = 1;
        entries[i].minor = 3;
        entries[i].info = "entry " + std::to_string(i);
    }
    ASSERT_TRUE(simctl::SetDeviceLog(kStore, entries));
    OpenLog();
    simctl::ClearCallLog();
    const SRun run = Search(Ui().m_pLogSearchBtn, Logs(), [&](CProgress&) {
        ASSERT_TRUE(m_dialog->LogSearchThread().isRunning());
        // The repeated query must return without touching the running search, which goes on to its
        // normal end, as the steps and the full row count show.
        m_dialog->QueryRemoteLog();
    });
    EXPECT_EQ(run.shown, 1);
    EXPECT_EQ(run.steps, (std::vector<std::pair<int, int>>{{50, 41}, {100, 83}, {120, 100}}));
    // The two opens are the ordinary and the S.M.A.R.T. search of the first press; a second press
    // that got through would make it four.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindDVRLog_V30"), 2u) << "the second press opened nothing";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindLogClose_V30"), 2u);
    EXPECT_EQ(Logs().GetRowCount(), 120);
}

}  // namespace nvrconfigsearch
