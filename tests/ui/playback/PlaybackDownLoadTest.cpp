/*
 * Checks the download of recordings from a playback window on three levels: the plain decisions on
 * periods, rows and states, the worker that hands over table rows one by one, and the real dialog
 * against a simulated recorder. A dialog test sets recordings and tags, calls Search to bring them
 * into the window, and calls Open, which answers the progress dialog while the rows are filled. It
 * then ticks rows or periods, calls OnDownLoad and steps the clock with RunUntil until the states
 * have reached the table. That order matters, because the rows come from the lists of the last
 * search.
 */
#include "PlaybackPageFixture.h"

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "Playback/CDVRLabelFile.h"
#include "Playback/CSimplePlaybackFile.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Dialog/CProgress.h"
#include "Public/GuiUtility.h"
#include "Public/Table/CStandardItemModel.h"
#include "simctl/SimSearchControl.h"
#include "playback/CDataDistributionThread.h"
#include "playback/CDownloadStatus.h"
#include "playback/CPlaybackDownLoad.h"
#include "playback/CPlaybackDownloadPlan.h"
#include "ui_CPlaybackDownloadClass.h"
#include "sim/AdvanceClock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItem>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <memory>

namespace playback_download_test {

using Kelo7310::CPlaybackFile;
using Plan = CPlaybackDownloadPlan;

// ---- the dialog's decisions ----

TEST(PlaybackDownloadPlan, PeriodsMustRunForwardAndMustNotShareAMoment) {
    // Copies a short list into the front of the fixed array, and the remaining periods keep their
    // defaults. The list must not be longer than the array, since the copy does not check.
    const auto periods = [](std::initializer_list<Plan::Period> list) {
        Plan::Periods out;
        std::copy(list.begin(), list.end(), out.begin());
        return out;
    };
    // Both ends belong to a period: 10-20 and 21-30 are apart, but 10-11 and 11-12 share the
    // moment 11 and cross. A begin equal to its end already counts as reversed. The reported index
    // counts from 0, so period 2 gives 1, and -1 means no reversed period.
    struct {
        const char* what;
        Plan::Periods periods;
        Plan::PeriodCheck check;
        int reversed;
    } cases[] = {
        {"nothing ticked", periods({{false, 5, 1}}), Plan::PeriodsFine, -1},
        {"one forward", periods({{true, 10, 20}}), Plan::PeriodsFine, -1},
        {"apart", periods({{true, 10, 20}, {false, 0, 0}, {true, 21, 30}}), Plan::PeriodsFine, -1},
        {"begin equals end in 2, 1 fine", periods({{true, 10, 20}, {true, 30, 30}}), Plan::PeriodReversed, 1},
        {"backwards in 4", periods({{false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {true, 9, 3}}), Plan::PeriodReversed,
         3},
        {"unticked backwards ignored", periods({{false, 9, 3}, {true, 1, 2}}), Plan::PeriodsFine, -1},
        {"touching ends", periods({{true, 10, 11}, {true, 11, 12}}), Plan::PeriodsCross, -1},
        {"one inside the other", periods({{true, 10, 40}, {false, 0, 0}, {true, 20, 30}}), Plan::PeriodsCross, -1},
        {"the other way round", periods({{true, 20, 30}, {true, 10, 40}}), Plan::PeriodsCross, -1},
    };
    for (const auto& c : cases) {
        // The start value -2 is not an expected answer, so a check that leaves the output
        // untouched fails in each case, including those that expect -1.
        int reversed = -2;
        EXPECT_EQ(c.check, Plan::CheckPeriods(c.periods, reversed)) << c.what;
        EXPECT_EQ(c.reversed, reversed) << c.what;
    }
}

TEST(PlaybackDownloadPlan, APeriodNeedsAnOverlappingFileAndAStartTakesOnlyRowsWithAListEntry) {
    Kelo7310::CSimplePlaybackFile first("a", 1, 100, 200);
    Kelo7310::CSimplePlaybackFile second("b", 1, 300, 400);
    const std::vector<CPlaybackFile*> files{&first, &second};
    // The files cover 100-200 and 300-400, ends included. A period up to 99 misses the first file
    // and one up to 100 finds it; 201-299 falls into the gap between the two.
    struct {
        long begin;
        long end;
        bool found;
    } spans[] = {{0, 99, false},    {0, 100, true},   {150, 160, true}, {50, 500, true},
                 {201, 299, false}, {399, 450, true}, {401, 900, false}};
    for (const auto& s : spans) {
        EXPECT_EQ(s.found, Plan::HasFile(files, s.begin, s.end)) << s.begin << "-" << s.end;
    }
    EXPECT_FALSE(Plan::HasFile({}, 0, 1000));

    // A row is returned when it is ticked and its number lies below the count of list entries.
    // Rows 0 and 2 are ticked, so a list of 2 entries leaves row 0.
    EXPECT_EQ((std::vector<int>{0, 2}), Plan::RowsToFetch({true, false, true}, 3));
    EXPECT_EQ((std::vector<int>{0}), Plan::RowsToFetch({true, false, true}, 2)) << "a shortened list";
    EXPECT_TRUE(Plan::RowsToFetch({true, true}, 0).empty()) << "a list a refused search emptied";
}

TEST(DownloadStatus, StatesWriteTheTextsAndKeepOnlyAnExceptionsResumeKey) {
    QStandardItem cell(CDownloadStatus::Text(CDownloadStatus::Wait));
    EXPECT_EQ(CDownloadStatus::kNoResumeKey, CDownloadStatus::ResumeKey(&cell)) << "absent";
    // One cell runs through the steps in order, so each expected key depends on the step before.
    // State 24 stores its key: 41 is kept. State 25 leaves a stored key standing and stores none
    // of its own, so the 7 does not appear. States 26 and 22 drop the key.
    struct {
        int state;
        unsigned key;
        const char* text;
        unsigned kept;
    } steps[] = {
        {25, 7, "Downloading", CDownloadStatus::kNoResumeKey},
        {24, 41, "Download Exception", 41},
        {25, 7, "Downloading", 41},
        {26, 7, "Download Completed", CDownloadStatus::kNoResumeKey},
        {24, 42, "Download Exception", 42},
        {22, 7, "Manual Stop", CDownloadStatus::kNoResumeKey},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(CDownloadStatus::ApplyState(&cell, step.state, step.key)) << step.state;
        EXPECT_EQ(step.text, cell.text().toStdString());
        EXPECT_EQ(step.kept, CDownloadStatus::ResumeKey(&cell)) << step.state;
    }
    // An unlisted state and a missing cell are both answered with false, so a caller can pass on a
    // state whose row has gone.
    EXPECT_FALSE(CDownloadStatus::ApplyState(&cell, 21));
    EXPECT_FALSE(CDownloadStatus::ApplyState(nullptr, 24, 3));

    QStandardItem a;
    QStandardItem b;
    QStandardItem c;
    // Three kinds of cell are told apart: a has no key set, b has a real one, and c carries the
    // explicit no-key value. Just b may enter the lists.
    CDownloadStatus::SetResumeKey(&b, 9);
    CDownloadStatus::SetResumeKey(&c, CDownloadStatus::kNoResumeKey);
    std::vector<unsigned long> positions;
    std::vector<unsigned> keys;
    // The two lists run in parallel: positions[i] is the row to which keys[i] belongs. Here row 1
    // goes with key 9.
    CDownloadStatus::ResumeLists({&a, &b, &c}, positions, keys);
    EXPECT_EQ(std::vector<unsigned long>{1}, positions);
    EXPECT_EQ(std::vector<unsigned>{9}, keys);
}

// ---- the row hand-over ----

TEST(DataDistributionThread, OneRowIsInFlightUntilItIsTakenAndRowsComeInListOrder) {
    // Owns the files from outside the thread's block, because the worker reads them through the
    // raw pointers in the other vector.
    std::vector<std::unique_ptr<Kelo7310::CSimplePlaybackFile>> owned;
    std::vector<CPlaybackFile*> files;
    for (int i = 0; i < 50; ++i) {
        // Size and begin time differ for each file, so a row that is swapped or repeated cannot
        // pass the checks at the end.
        owned.push_back(std::make_unique<Kelo7310::CSimplePlaybackFile>("f", 1000 + i, 1000 * i, 1000 * i + 10));
        files.push_back(owned.back().get());
    }
    std::vector<QList<QStandardItem*>> rows;
    std::vector<std::pair<int, int>> progress;
    bool finished = false;
    {
        // The inner block destroys the thread before the collected rows are examined and deleted.
        CDataDistributionThread thread(files, nullptr);
        // With the thread object as context, Qt runs the lambda in the thread that object belongs
        // to and not in the one that emits the signal.
        QObject::connect(&thread, &CDataDistributionThread::SignalSendItems, &thread,
                         [&](const QList<QStandardItem*>& row) { rows.push_back(row); });
        QObject::connect(&thread, &CDataDistributionThread::SignalProgressChanged, &thread,
                         [&](int n, int count) { progress.emplace_back(n, count); });
        QObject::connect(&thread, &CDataDistributionThread::SendFinished, &thread, [&] { finished = true; });
        thread.StartThread();
        // The worker rests once it waits for the page to take its row, so a
        // second row that came without the answer would be here by then.
        ASSERT_TRUE(kelotest::SettleClock());
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 50}}), progress);
        // This is the page's answer that it has taken the row, and it releases exactly one more.
        thread.OnStartNow();
        ASSERT_TRUE(kelotest::SettleClock());
        ASSERT_EQ(2u, rows.size());
        // Two rows have arrived, so 48 are left. The limit of 60 answers leaves some room for the
        // finish signal and still ends the loop if it never comes.
        for (int answers = 0; answers < 60 && !finished; ++answers) {
            thread.OnStartNow();
            ASSERT_TRUE(kelotest::SettleClock());
        }
        ASSERT_TRUE(finished);
    }
    ASSERT_EQ(50u, rows.size());
    ASSERT_EQ(50u, progress.size());
    for (int i = 0; i < 50; ++i) {
        const QList<QStandardItem*>& row = rows[static_cast<size_t>(i)];
        // Asserted before the cells are read, because the checks below reach as far as row[4].
        ASSERT_EQ(5, row.size());
        EXPECT_EQ(QString::number(i + 1), row[0]->text());
        EXPECT_EQ(Qt::Unchecked, row[0]->checkState());
        EXPECT_EQ(1000u + static_cast<unsigned>(i), row[0]->data(CPlaybackDownLoad::kSizeRole).toUInt());
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(1000 * i).toString("yyyy-MM-dd hh:mm:ss"), row[1]->text());
        EXPECT_EQ("Wait", row[4]->text());
        // Progress is given as the number of rows before this one: the first row reports 0 of 50
        // and the last 49 of 50.
        EXPECT_EQ(i, progress[static_cast<size_t>(i)].first);
        // No model has taken these cells, so the test has to free them.
        qDeleteAll(row);
    }
}

// ---- the dialog of a playback window ----

// Window 1 shows "Porch" (channel 2), whose recordings and tags each test
// sets before the window searches them; the dialog's filling is answered by
// running the progress dialog's loop until it closes.
class PlaybackDownLoadTest : public kelotest::PlaybackPageFixture {
protected:
    void TearDown() override {
        // A dialog's focus can hand the camera tree a current camera, whose
        // record days a worker then asks for on the held clock: it ends on
        // a stepping clock before the page goes.
        kelotest::AdvanceClockDuringCall([this] { m_page->OnClose(); });
        PlaybackPageFixture::TearDown();
    }
    static constexpr int kWindow = 1;

    // Replaces the recordings of channel 2 with spans given as begin and end time. A window
    // already searched keeps its old list until the next Search.
    void SetRecords(const std::vector<std::pair<time_t, time_t>>& spans) {
        std::vector<simctl::SearchRecord> records;
        for (const auto& span : spans) {
            records.push_back(kelotest::PlaybackRecording(span.first, span.second));
        }
        ASSERT_TRUE(simctl::SetRecordings("dvr", 2, records));
    }
    // The window's search, its tags included, as the page makes it.
    void Search() {
        // Install brings the recordings in. The tags need a search of their own, over an hour on
        // either side of m_t, and are stored under the window number, replacing any earlier ones.
        // Calling this a second time also resets an existing dialog.
        Install(kWindow, m_recorded[1]);
        std::vector<CPlaybackFile*> tags;
        ASSERT_TRUE(kelotest::AdvanceClockDuringCall([&] {
            return Remote(kWindow)->FindLabelFiles(tags, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600),
                                                   std::string());
        }));
        Data()->m_mapTagFiles.insert(kWindow, tags);
    }
    // The caller must keep the returned object in a local variable for as long as dialogs are to
    // be answered, because the hook is tied to its lifetime.
    CModalSeam::ScopedHooks AnswerProgress() {
        return CModalSeam::ScopedHooks(CModalSeam::MessageHook(), [this](QDialog& dialog) {
            auto* progress = qobject_cast<CProgress*>(&dialog);
            EXPECT_NE(nullptr, progress) << dialog.metaObject()->className();
            ++m_fillings;
            int result = -1;
            QObject::connect(&dialog, &QDialog::finished, [&](int code) { result = code; });
            kelotest::AdvanceClockUntil([&] {
                // A percentage is stored when it differs from the last one, so m_percents shows
                // the course of the filling without repeats from polling.
                if (progress != nullptr && (m_percents.empty() || m_percents.back() != progress->Percent())) {
                    m_percents.push_back(progress->Percent());
                }
                return result >= 0;
            });
            // The wait can end without the dialog having closed. The result is then still -1, and
            // this check reports it.
            EXPECT_GE(result, 0) << "the filling never ended";
            return result;
        });
    }
    CPlaybackDownLoad* Open() {
        // The hook covers this one call. A dialog that still has its rows opens without a progress
        // dialog, and m_fillings then stays as it was.
        const auto hooks = AnswerProgress();
        Window(kWindow)->OnDownLoad();
        return Window(kWindow)->DownLoadDlg();
    }
    // The cell, status, header and period helpers below use this pointer unchecked, so a test has
    // to call Open first.
    CPlaybackDownLoad* Dialog() const { return Window(kWindow)->DownLoadDlg(); }
    QStandardItem* FileCell(int row, int column) const { return Dialog()->FileModel()->item(row, column); }
    QStandardItem* TagCell(int row, int column) const { return Dialog()->TagModel()->item(row, column); }
    QString FileStatus(int row) const { return FileCell(row, CPlaybackDownLoad::ColumnStatus)->text(); }
    QString TagStatus(int row) const { return TagCell(row, CPlaybackDownLoad::ColumnStatus)->text(); }
    static void Tick(QStandardItem* cell, bool on) { cell->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
    int FileHeader() const { return Dialog()->FileModel()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }
    void SetPeriod(int period, bool on, time_t begin, time_t end) {
        // Both times are set before the box is ticked, so the period already has its final span
        // when it starts to count.
        Dialog()->BeginEdit(period)->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
        Dialog()->EndEdit(period)->setDateTime(QDateTime::fromSecsSinceEpoch(end));
        Dialog()->PeriodBox(period)->setChecked(on);
    }
    bool Downloading() const { return Data()->IsDownloading(kWindow); }
    // Lets the download run, its states reach the dialog and its check tick
    // fire, until `reached`.
    bool RunUntil(const std::function<bool()>& reached) { return kelotest::AdvanceClockUntil(reached); }
    // Data() says that a download has ended before the dialog has heard of it. The disabled stop
    // button shows that the end has reached the dialog too, so both are needed before the next
    // start.
    bool Idle() { return !Downloading() && !Dialog()->Form()->m_pStopBtn->isEnabled(); }
    // The recorder answers a download but sends no pictures while held, so
    // that a short file is seen downloading before it can end.
    static void HoldPictures(bool held) { ASSERT_TRUE(simctl::HoldPlaybackPictures("dvr", 2, held)); }
    // Ends the hold and waits for a picture to reach the file (a stop then
    // finds a picture to take the file's snapshot from).
    void LetPicturesGo() {
        // The count is taken before the hold ends. Read afterwards, it could already include the
        // first picture, and the wait would then ask for another one.
        const int held = simctl::PlaybackPicturesSent("dvr", 2);
        HoldPictures(false);
        ASSERT_TRUE(RunUntil([&] { return simctl::PlaybackPicturesSent("dvr", 2) > held; }));
    }
    void Throttle() {
        // A limit of 1 keeps a short file in the downloading state long enough to be stopped. It
        // has to be applied during a download, as the dialog refuses it otherwise.
        Dialog()->Form()->m_pSpeedLineEdit->setText("1");
        Dialog()->OnSetFlowControl();
    }
    // The download starts of the channel in the call log: their begin times.
    static std::vector<std::string> Fetched() {
        std::vector<std::string> spans;
        for (const auto& call : simctl::CallLog()) {
            // The search at position 0 tests how the text begins, and the blank after the 2 keeps
            // channels such as 20 out. The part kept runs from "from=" to the end, so it includes
            // the end time.
            if (call.function == "NET_DVR_PlayBackByTime" && call.detail.rfind("channel=2 ", 0) == 0) {
                spans.push_back(call.detail.substr(call.detail.find("from=")));
            }
        }
        return spans;
    }
    static std::string FromText(time_t begin) {
        // The device's own form: no leading zeros.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(begin);
        // The closing blank ends the seconds, so a search for 8:0:1 does not match 8:0:10.
        return "from=" + at.toString("yyyy-M-d h:m:s").toStdString() + " ";
    }
    // Reading the toasts empties them, so those read are kept in m_seen. That lets a wait poll for
    // one text while a later check still finds another that came earlier. A test that calls
    // Toasts() directly takes them out of this record.
    bool Toasted(const QString& text) {
        for (const QString& toast : m_seen) {
            if (toast == text) {
                return true;
            }
        }
        for (const QString& toast : Toasts()) {
            m_seen.push_back(toast);
        }
        return std::find(m_seen.begin(), m_seen.end(), text) != m_seen.end();
    }
    std::vector<Kelo7310::tagClipFileData> ClipRows() const {
        std::vector<Kelo7310::tagClipFileData> rows;
        // Returns the stored clip records of Porch. Their LSH and path show whether a second start
        // went on with the same local file or made a new one.
        Kelo7310::CClipFileDataProcess::SelectByStreamLSH(rows, 0, 2000000000L, m_recorded[1]->GetLSH());
        return rows;
    }
    // The prefix of the messages about this window: its title, then the name of the camera it
    // shows.
    QString Name() const { return Window(kWindow)->property("title").toString() + "Hall Porch"; }

    int m_fillings = 0;
    std::vector<int> m_percents;
    std::vector<QString> m_seen;
};

TEST_F(PlaybackDownLoadTest, AWindowWithoutFilesClosesItsProgressAtOnceAndWaitsForAPeriodOrATag) {
    simctl::RecordTag tag;
    tag.time = m_t + 4;
    tag.name = "gate";
    ASSERT_TRUE(simctl::SetRecordTags("dvr", 2, {tag}));
    Search();
    // The record list is emptied after the search and the tags are left alone, so the dialog opens
    // with no file row and one tag row.
    Data()->m_mapRecordFiles.insert(kWindow, {});
    CPlaybackDownLoad* dialog = Open();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(1, m_fillings);
    EXPECT_EQ(0, dialog->FileModel()->rowCount());
    EXPECT_EQ(Qt::Unchecked, FileHeader());
    EXPECT_FALSE(dialog->Form()->m_pDownloadBtn->isEnabled());
    EXPECT_EQ("Files download( Window02:Hall Porch)", dialog->GetTitle().toStdString());
    EXPECT_EQ(-1, dialog->DownloadType()) << "no start made yet";

    // The download button follows what is ticked. A period enables it even with an empty file
    // table, and unticking that period disables it again.
    dialog->PeriodBox(0)->setChecked(true);
    EXPECT_TRUE(dialog->Form()->m_pDownloadBtn->isEnabled());
    dialog->PeriodBox(0)->setChecked(false);
    EXPECT_FALSE(dialog->Form()->m_pDownloadBtn->isEnabled());
    ASSERT_EQ(1, dialog->TagModel()->rowCount());
    Tick(TagCell(0, 0), true);
    EXPECT_TRUE(dialog->Form()->m_pDownloadBtn->isEnabled());
}

TEST_F(PlaybackDownLoadTest, FiftyFilesFillRowsInListOrderWithProgressAndTicksSumTheirSizes) {
    std::vector<std::pair<time_t, time_t>> spans;
    for (int i = 0; i < 50; ++i) {
        // Recordings start 20 seconds apart and last 8, 9 or 10 seconds in turn, so none overlap
        // and neighbouring rows have different lengths.
        spans.emplace_back(m_t + 20 * i, m_t + 20 * i + 8 + i % 3);
    }
    SetRecords(spans);
    Search();
    const std::vector<CPlaybackFile*> files = Data()->m_mapRecordFiles.value(kWindow);
    ASSERT_EQ(50u, files.size());
    CPlaybackDownLoad* dialog = Open();
    ASSERT_EQ(50, dialog->FileModel()->rowCount());
    for (int row = 0; row < 50; ++row) {
        const CPlaybackFile* file = files[static_cast<size_t>(row)];
        EXPECT_EQ(QString::number(row + 1), FileCell(row, 0)->text());
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(file->GetBegTime()).toString("yyyy-MM-dd hh:mm:ss"),
                  FileCell(row, 1)->text());
        EXPECT_EQ(qKelo7310::GetFileSize(file->GetFileSize()), FileCell(row, 3)->text());
        EXPECT_EQ("Wait", FileStatus(row));
    }
    ASSERT_FALSE(m_percents.empty());
    EXPECT_TRUE(std::is_sorted(m_percents.begin(), m_percents.end()));
    EXPECT_EQ(98, m_percents.back()) << "49 of 50 rows, the last shown before it closed";

    Tick(FileCell(7, 0), true);
    // One ticked row out of 50 leaves the header's box half ticked.
    EXPECT_EQ(Qt::PartiallyChecked, FileHeader());
    EXPECT_TRUE(dialog->Form()->m_pDownloadBtn->isEnabled());
    // Row 7 is the sole ticked item, so the total must equal the size of that file.
    EXPECT_EQ(qKelo7310::GetFileSize(files[7]->GetFileSize()), dialog->Form()->m_pAllFileLabel->text());
    EXPECT_EQ(qKelo7310::GetFileSize(4096ULL * 1024 * 1024), dialog->Form()->m_pHardSpaceLabel->text());
}

TEST_F(PlaybackDownLoadTest, ATagWeighsItsSpanAndOverlappingPeriodsCountTwice) {
    SetRecords({{m_t, m_t + 8}, {m_t + 60, m_t + 68}});
    simctl::RecordTag tag;
    tag.time = m_t + 64;
    tag.name = "gate";
    ASSERT_TRUE(simctl::SetRecordTags("dvr", 2, {tag}));
    Search();
    CPlaybackDownLoad* dialog = Open();
    ASSERT_EQ(1, dialog->TagModel()->rowCount());
    CPlaybackFile* tagFile = Data()->m_mapTagFiles.value(kWindow)[0];
    // The expected weight is taken over the tag's own stream span, by the same calculation the
    // remote playback offers, and not from the recording around it.
    const uint64_t tagSize =
        Remote(kWindow)->CalculateTotalSize(tagFile->GetStreamBegTime(), tagFile->GetStreamEndTime());
    // Without this check, two sizes of zero would agree and the comparisons below would prove
    // nothing.
    EXPECT_GT(tagSize, 0u);
    EXPECT_EQ(tagSize, TagCell(0, 0)->data(CPlaybackDownLoad::kSizeRole).toULongLong());
    EXPECT_EQ("gate", TagCell(0, 1)->text());
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(m_t + 64).toString("yyyy-MM-dd hh:mm:ss"), TagCell(0, 2)->text());
    Tick(TagCell(0, 0), true);
    EXPECT_EQ(qKelo7310::GetFileSize(tagSize), dialog->Form()->m_pAllFileLabel->text());
    // Unticked again so that the total below comes from the periods alone.
    Tick(TagCell(0, 0), false);

    const uint64_t whole = Remote(kWindow)->CalculateTotalSize(static_cast<long>(m_t), static_cast<long>(m_t + 8));
    SetPeriod(0, true, m_t, m_t + 8);
    // This period runs from 10 seconds before the first recording to 22 after it and ends before
    // the second begins. It weighs the same as period 0, and the total is twice that recording.
    SetPeriod(1, true, m_t - 10, m_t + 30);
    EXPECT_EQ(qKelo7310::GetFileSize(2 * whole), dialog->Form()->m_pAllFileLabel->text());
}

TEST_F(PlaybackDownLoadTest, AHiddenDialogKeepsItsRowsAndAWindowResetRefillsItFromTheLastSearch) {
    SetRecords({{m_t, m_t + 8}, {m_t + 60, m_t + 68}});
    Search();
    CPlaybackDownLoad* dialog = Open();
    // A tick and a changed status text are left as marks. Both would be lost if opening the dialog
    // again filled the rows anew.
    Tick(FileCell(1, 0), true);
    FileCell(0, 4)->setText("Manual Stop");
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog, Open()) << "made once";
    EXPECT_EQ(1, m_fillings) << "not filled again";
    EXPECT_EQ(Qt::Checked, FileCell(1, 0)->checkState());
    EXPECT_EQ("Manual Stop", FileStatus(0));

    Search();  // a new playback for the window resets it
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->NeedsFilling());
    Open();
    EXPECT_EQ(2, m_fillings);
    EXPECT_EQ("Wait", FileStatus(0));
    EXPECT_EQ(Qt::Unchecked, FileCell(1, 0)->checkState());
    // The reset also puts the periods back: unticked, with the span of the last search as their
    // begin and end.
    for (int period = 0; period < 4; ++period) {
        EXPECT_EQ(m_t - 3600, dialog->BeginEdit(period)->dateTime().toSecsSinceEpoch());
        EXPECT_EQ(m_t + 3600, dialog->EndEdit(period)->dateTime().toSecsSinceEpoch());
        EXPECT_FALSE(dialog->PeriodBox(period)->isChecked());
    }
}

TEST_F(PlaybackDownLoadTest, AStartIsRefusedWithoutTheRightOrWithPeriodsThatDoNotFit) {
    SetRecords({{m_t, m_t + 8}});
    Search();
    CPlaybackDownLoad* dialog = Open();
    simctl::ClearCallLog();
    Tick(FileCell(0, 0), true);
    // The file was ticked beforehand, so the missing right is what stops this start. The super
    // user then returns, because the period cases would otherwise meet the same refusal.
    LoginOperator();
    dialog->OnDownLoad();
    EXPECT_EQ(std::vector<QString>{"Porch No remote download privilege."}, Toasts());
    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    // With the file unticked, a refusal in the cases below can come just from the periods.
    Tick(FileCell(0, 0), false);

    struct {
        const char* what;
        std::vector<std::pair<time_t, time_t>> periods;  // ticked, by number
        const char* toast;
    } cases[] = {
        {"period 2 begins at its end",
         {{m_t, m_t + 8}, {m_t + 100, m_t + 100}},
         "The segment 2 the start time should be earlier than end time."},
        {"touching periods", {{m_t, m_t + 4}, {m_t + 4, m_t + 8}}, "The time cross."},
        {"one inside another", {{m_t, m_t + 8}, {m_t + 2, m_t + 3}}, "The time cross."},
    };
    for (const auto& c : cases) {
        // The boxes are cleared first, since the previous case may have ticked a second period
        // that would still count in this one.
        for (int period = 0; period < 4; ++period) {
            dialog->PeriodBox(period)->setChecked(false);
        }
        for (size_t i = 0; i < c.periods.size(); ++i) {
            SetPeriod(static_cast<int>(i), true, c.periods[i].first, c.periods[i].second);
        }
        dialog->OnDownLoad();
        EXPECT_EQ(std::vector<QString>{c.toast}, Toasts()) << c.what;
        EXPECT_FALSE(Downloading()) << c.what;
    }
    // The log was cleared before the first attempt, so this covers each refused start: none sent a
    // request to the recorder.
    EXPECT_TRUE(Fetched().empty());
}

TEST_F(PlaybackDownLoadTest, FilesThenTheEarliestPeriodWithRecordingsThenTagsFollowOneStart) {
    SetRecords({{m_t, m_t + 8}, {m_t + 60, m_t + 68}});
    simctl::RecordTag tag;
    tag.time = m_t + 64;
    tag.name = "gate";
    ASSERT_TRUE(simctl::SetRecordTags("dvr", 2, {tag}));
    Search();
    CPlaybackDownLoad* dialog = Open();
    Tick(FileCell(0, 0), true);
    // Period 0 lies far behind the last recording and has to be skipped with a message. Period 2
    // matches the second recording exactly and is fetched in its place.
    SetPeriod(0, true, m_t + 1000, m_t + 1100);
    SetPeriod(2, true, m_t + 60, m_t + 68);
    Tick(TagCell(0, 0), true);
    simctl::ClearCallLog();
    const size_t rowsBefore = OperationRows().size();
    dialog->OnDownLoad();
    // The kind changes during one start: 0 while the files run and 2 once the tags do.
    EXPECT_EQ(0, dialog->DownloadType());
    // This toast closes the whole start. The messages before it are collected by the same polling
    // and checked below.
    ASSERT_TRUE(RunUntil([&] { return Toasted(Name() + "Download Completed."); }));

    EXPECT_EQ("Download Completed", FileStatus(0));
    EXPECT_EQ(Qt::Unchecked, FileCell(0, 0)->checkState());
    EXPECT_EQ("Wait", FileStatus(1)) << "not ticked";
    EXPECT_TRUE(Toasted("Duration 1 download failed, there is not videos to download."));
    EXPECT_FALSE(dialog->PeriodBox(0)->isChecked());
    EXPECT_FALSE(dialog->PeriodBox(2)->isChecked());
    EXPECT_EQ(100, dialog->PeriodBar(2)->value());
    EXPECT_EQ("Download Completed", TagStatus(0));
    EXPECT_EQ(Qt::Unchecked, TagCell(0, 0)->checkState());
    EXPECT_EQ(2, dialog->DownloadType()) << "the tags came last";
    EXPECT_FALSE(dialog->Form()->m_pDownloadBtn->isEnabled()) << "nothing left";
    EXPECT_FALSE(dialog->IsChecking());

    const std::vector<std::string> fetched = Fetched();
    // One request each for the ticked file, period 2 and the tag. The empty period sends none.
    ASSERT_EQ(3u, fetched.size());
    EXPECT_NE(std::string::npos, fetched[0].find(FromText(m_t))) << fetched[0];
    EXPECT_NE(std::string::npos, fetched[1].find(FromText(m_t + 60))) << fetched[1];

    std::vector<int> types;
    const auto rows = OperationRows();
    for (size_t i = rowsBefore; i < rows.size(); ++i) {
        types.push_back(rows[i].type);
    }
    // Each of the three downloads writes 804 and then 805 before the next begins. Rows from before
    // the start are left out by rowsBefore.
    EXPECT_EQ((std::vector<int>{804, 805, 804, 805, 804, 805}), types);
}

// The connection drops after the file's header, before its first picture:
// the local file has no end time to go on from, so the next start fetches
// the record from its begin into the same file.
TEST_F(PlaybackDownLoadTest, ADroppedConnectionKeepsTheFilesResumeKeyForTheNextStart) {
    SetRecords({{m_t, m_t + 8}});
    Search();
    CPlaybackDownLoad* dialog = Open();
    Tick(FileCell(0, 0), true);
    // Held before the start, so the connection drops while the file has received no picture at
    // all.
    HoldPictures(true);
    dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return FileStatus(0) == "Downloading"; }));
    ASSERT_TRUE(simctl::DropConnection("dvr"));
    // Waits for the dialog to become idle as well, because the second start below needs the first
    // one to be over.
    ASSERT_TRUE(RunUntil([&] { return FileStatus(0) == "Download Exception" && Idle(); }));
    HoldPictures(false);
    EXPECT_TRUE(Toasted(Name() + "Download Exception."));
    const unsigned key = CDownloadStatus::ResumeKey(FileCell(0, CPlaybackDownLoad::ColumnStatus));
    EXPECT_NE(CDownloadStatus::kNoResumeKey, key);
    EXPECT_EQ(Qt::Checked, FileCell(0, 0)->checkState()) << "left for the next start";
    const std::vector<Kelo7310::tagClipFileData> partial = ClipRows();
    ASSERT_EQ(1u, partial.size());
    // The key in the status cell is the LSH of the partial clip record. Through it the next start
    // finds the local file again.
    EXPECT_EQ(key, static_cast<unsigned>(partial[0].LSH));

    ASSERT_TRUE(simctl::RestoreConnection("dvr"));
    // A restored connection is not a login. The device has to log in again before it can be asked
    // for the rest.
    ASSERT_TRUE(kelotest::AdvanceClockDuringCall([&] { return m_dvr->Login(); }));
    simctl::ClearCallLog();
    dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return FileStatus(0) == "Download Completed" && Idle(); }));
    EXPECT_EQ(std::vector<std::string>{FromText(m_t) + "to=" +
                                       QDateTime::fromSecsSinceEpoch(m_t + 8).toString("yyyy-M-d h:m:s").toStdString()},
              Fetched());
    EXPECT_EQ(CDownloadStatus::kNoResumeKey, CDownloadStatus::ResumeKey(FileCell(0, CPlaybackDownLoad::ColumnStatus)));
    const std::vector<Kelo7310::tagClipFileData> whole = ClipRows();
    ASSERT_EQ(1u, whole.size()) << "no new record: the same local file went on";
    EXPECT_EQ(partial[0].LSH, whole[0].LSH);
    EXPECT_STREQ(partial[0].FilePath, whole[0].FilePath);
    EXPECT_GT(whole[0].FileSize, partial[0].FileSize);
}

TEST_F(PlaybackDownLoadTest, StopSpaceAndThePagesStopsEndTheDownloadAsAStop) {
    SetRecords({{m_t, m_t + 8}, {m_t + 60, m_t + 68}});
    Search();
    CPlaybackDownLoad* dialog = Open();
    // Starts both rows and leaves the first one running slowly. The pictures are held until the
    // limit is in force, because the 8-second file could otherwise end first. The toasts so far
    // are dropped, so each part below sees its own.
    const auto startSlow = [&] {
        for (int row = 0; row < 2; ++row) {
            Tick(FileCell(row, 0), true);
        }
        HoldPictures(true);
        dialog->OnDownLoad();
        ASSERT_TRUE(RunUntil([&] { return FileStatus(0) == "Downloading"; }));
        Throttle();
        LetPicturesGo();
        Toasts();
        m_seen.clear();
    };

    startSlow();
    const size_t rowsBefore = OperationRows().size();
    // The stop's snapshot of the file waits on the clock.
    kelotest::AdvanceClockDuringCall([&] { dialog->Form()->m_pStopBtn->click(); });
    ASSERT_TRUE(RunUntil([&] { return Idle() && FileStatus(0) == "Manual Stop"; }));
    const std::vector<QString> toasts = Toasts();
    // The one toast is the path of the snapshot, inside the clips folder. A stop by the user
    // brings no message of its own.
    ASSERT_EQ(1u, toasts.size());
    EXPECT_TRUE(toasts[0].startsWith(QString::fromStdString(m_dir.File("clips")))) << toasts[0].toStdString();
    EXPECT_EQ(805, OperationRows().back().type);
    // A single row is added by the stop, although two files were ticked: the second had not
    // started.
    EXPECT_EQ(rowsBefore + 1, OperationRows().size());
    EXPECT_TRUE(dialog->Form()->m_pDownloadBtn->isEnabled()) << "the rows stay ticked";

    // Short of space: stopped at the next check tick, the text as event row
    // and toast, once more when the stop arrives.
    startSlow();
    const int eventRows = Events()->rowCount();
    // One byte below 0x80000000, which is already too little. The check runs on a timer, so
    // nothing happens until the clock moves on by a second.
    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL - 1);
    ASSERT_TRUE(kelotest::AdvanceClock(1000));
    EXPECT_FALSE(Downloading()) << "stopped at the tick";
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    QCoreApplication::processEvents();
    const std::vector<QString> toasts2 = Toasts();
    EXPECT_EQ(2, std::count(toasts2.begin(), toasts2.end(), QString("The space of hard drive is not enough.")));
    EXPECT_EQ(eventRows + 2, Events()->rowCount()) << "again when the stop arrives";
    EXPECT_EQ("The space of hard drive is not enough.", Events()->index(0, 1).data().toString());
    // The two event rows were expected, so the fixture's row mark is moved past them.
    m_rowsBefore = Events()->rowCount();
    // Put back before the last part, since the next start would otherwise be stopped at its first
    // check tick.
    simctl::SetFreeSpace(m_dir.Path(), 4096LL * 1024 * 1024);

    // The page's stop of every download (a user switch too) arrives as a stop.
    startSlow();
    kelotest::AdvanceClockDuringCall([&] { m_page->OnUpdate(); });
    ASSERT_TRUE(RunUntil([&] { return Idle() && FileStatus(0) == "Manual Stop"; }));
}

TEST_F(PlaybackDownLoadTest, TheFlowLimitIsSetOnlyWhileDownloadingAndARefusalIsSaid) {
    SetRecords({{m_t, m_t + 8}});
    Search();
    CPlaybackDownLoad* dialog = Open();
    // The limit is typed in before any download runs, so this first attempt has nothing to act on
    // and its button is disabled.
    dialog->Form()->m_pSpeedLineEdit->setText("32768");
    dialog->OnSetFlowControl();
    EXPECT_EQ(std::vector<QString>{"Flow control set when downloading."}, Toasts());
    EXPECT_FALSE(dialog->Form()->m_pSetSpeedBtn->isEnabled());

    Tick(FileCell(0, 0), true);
    HoldPictures(true);
    dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return FileStatus(0) == "Downloading"; }));
    EXPECT_TRUE(dialog->Form()->m_pSetSpeedBtn->isEnabled());
    simctl::ClearCallLog();
    dialog->OnSetFlowControl();
    EXPECT_EQ(std::vector<QString>{"Flow control set successful."}, Toasts());
    bool passed = false;
    for (const auto& call : simctl::CallLog()) {
        // Looks through all logged calls for the rate, so the test depends on the value sent and
        // not on the position of the call.
        passed = passed || call.detail.find("rate=32768") != std::string::npos;
    }
    EXPECT_TRUE(passed) << "32768 went to the device";
    // The next control call alone is made to fail. The same typed limit that was accepted a moment
    // ago is now reported as failed.
    simctl::FailNextCall("NET_DVR_PlayBackControl_V40", 23);
    dialog->OnSetFlowControl();
    EXPECT_EQ(std::vector<QString>{"Flow control set failed."}, Toasts());
    // Slowed before the pictures are let go, so the file is still downloading when the stop comes.
    Throttle();
    LetPicturesGo();
    kelotest::AdvanceClockDuringCall([&] { dialog->OnStopDonload(); });
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
}

TEST_F(PlaybackDownLoadTest, ASearchThatReplacesTheListsRefillsTheRowsAndLateStatesTouchNoFreedCell) {
    SetRecords({{m_t, m_t + 8}, {m_t + 60, m_t + 68}, {m_t + 120, m_t + 128}});
    Search();
    CPlaybackDownLoad* dialog = Open();
    Tick(FileCell(0, 0), true);
    Tick(FileCell(1, 0), true);
    HoldPictures(true);
    dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return FileStatus(0) == "Downloading"; }));
    Throttle();
    LetPicturesGo();
    // Stopped and rebuilt before its stop is delivered: the stop's state
    // must find no cell of the old rows. (The stop's snapshot of the file
    // may wait on the clock.)
    kelotest::AdvanceClockDuringCall([&] { dialog->OnStopDonload(); });
    // The data already counts the download as ended, while the dialog has not yet received the
    // stop. The lists are replaced in just this gap.
    ASSERT_FALSE(Downloading());

    // A search of the same playback replaces its lists (one record fewer).
    SetRecords({{m_t + 60, m_t + 68}, {m_t + 120, m_t + 128}});
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(kelotest::AdvanceClockDuringCall([&] {
        return Remote(kWindow)->FindRocordFiles(files, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600),
                                                255, Kelo7310::LockedType::All, std::string());
    }));
    // The window's list now holds the new entries. OnListsReplaced then tells the window, which
    // has the dialog rebuild its rows from them.
    Data()->m_mapRecordFiles.insert(kWindow, files);
    {
        const auto hooks = AnswerProgress();
        Window(kWindow)->OnListsReplaced();
    }
    EXPECT_EQ(2, m_fillings) << "shown and idle: refilled at once";
    ASSERT_EQ(2, dialog->FileModel()->rowCount());
    QCoreApplication::processEvents();  // the late stop
    // The rows still read "Wait" after the late stop was delivered, so its "Manual Stop" was not
    // written into the new row 0.
    EXPECT_EQ("Wait", FileStatus(0));
    EXPECT_EQ("Wait", FileStatus(1));

    Tick(FileCell(1, 0), true);
    simctl::ClearCallLog();
    dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return FileStatus(1) == "Download Completed" && Idle(); }));
    const std::vector<std::string> fetched = Fetched();
    ASSERT_EQ(1u, fetched.size());
    // Row 1 stands for m_t + 120 in the new list but stood for m_t + 60 in the old one, so the
    // begin time shows which list was read.
    EXPECT_NE(std::string::npos, fetched[0].find(FromText(m_t + 120))) << fetched[0];
    EXPECT_EQ("Wait", FileStatus(0));
}

TEST_F(PlaybackDownLoadTest, RowsPastAListThatARefusedSearchEmptiedAreNotFetched) {
    SetRecords({{m_t, m_t + 8}});
    Search();
    CPlaybackDownLoad* dialog = Open();
    dialog->close();
    // The row stays in the hidden dialog's table and can still be ticked, although its list entry
    // is about to go.
    Tick(FileCell(0, 0), true);
    // Hidden, so not refilled until it opens; a start in between reads no
    // entry that is not there.
    Data()->m_mapRecordFiles.insert(kWindow, {});
    Window(kWindow)->OnListsReplaced();
    EXPECT_TRUE(dialog->NeedsFilling());
    simctl::ClearCallLog();
    // One row is ticked and the list has no entries, so no row is left to fetch. The start ends
    // without a request and takes the tick away.
    dialog->OnDownLoad();
    EXPECT_FALSE(Downloading());
    EXPECT_TRUE(Fetched().empty());
    EXPECT_EQ(Qt::Unchecked, FileCell(0, 0)->checkState()) << "a row that stands for nothing";
}

}  // namespace playback_download_test
