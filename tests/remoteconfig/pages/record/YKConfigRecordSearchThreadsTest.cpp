/*
 * Runs the record file and picture search threads against a simulated recorder and checks what a
 * view gets from them: pages of rows, a null or no-right signal, or an exception number. The
 * test's own thread plays the view, so signals arrive queued while the test drives the clock and
 * the events. After sending a page a worker waits until the receiver answers or stop() is called.
 * A test sets the device's data, then builds the thread before its receiver, starts the search and
 * drives it to its end. The simulator's call log shows what the device was asked.
 */
#include "record/RemoteFileSearchThread.h"
#include "record/RemoteSnapshotSearchThread.h"

#include "CYKRemErrorCode.h"
#include "ChildTestRun.h"
#include "Public/DeviceLog/DeviceTimeText.h"
#include "RemoteBackUpOperator.h"
#include "sim/AdvanceClock.h"
#include "sim/MediaTestStreams.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimBackupControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimSearchControl.h"
#include "remoteconfig/RowPageReceiver.h"

#include <QCoreApplication>
#include <QMetaType>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using YKConfig::CTreeViewItem;
using YKConfig::RemoteBackUpOperator;
using YKConfig::RemoteFileSearchThread;
using YKConfig::RemoteSnapshotSearchThread;

// Recordings, pictures, search spans and the simulated clock are all counted from this moment, so
// they keep their distance from each other when it changes.
constexpr time_t kFirstRecording = 1700000000;
// Wide enough for both kinds of row: a file row keeps its record in column 7, the last one, and a
// picture row in column 6.
constexpr int kSearchRowColumns = 8;

using SRecordSearchPage = kelotest::SRowPage;

// Acts as a search view of record files or pictures.
class CRecordSearchReceiver : public kelotest::CRowPageReceiver {
public:
    // With `answers` set the receiver answers a page itself through StartNow(); without it the
    // worker stays parked until the test calls Answer(). The thread is held by reference, so it
    // has to be alive whenever a page is answered.
    CRecordSearchReceiver(RemoteFileSearchThread& thread, bool answers)
        : CRowPageReceiver(
              kSearchRowColumns, [&thread] { thread.StartNow(); }, answers) {
        // The signals are emitted on the worker. Queued delivery runs the slots on the test's
        // thread, so the pages and the plain counters below need no lock.
        connect(&thread, &RemoteFileSearchThread::SetFileInfoToView, this, &CRecordSearchReceiver::Take,
                Qt::QueuedConnection);
        // Counted rather than flagged, so that a signal sent twice is noticed.
        connect(
            &thread, &RemoteFileSearchThread::SetFileInfoNullToView, this, [this] { ++nulls; }, Qt::QueuedConnection);
        connect(
            &thread, &RemoteFileSearchThread::SetFileInfoNoRightToView, this, [this] { ++noRights; },
            Qt::QueuedConnection);
    }
    // The picture thread has no null and no no-right signal. An empty list and a failed search
    // both arrive as a number through its one exception signal.
    CRecordSearchReceiver(RemoteSnapshotSearchThread& thread, bool answers)
        : CRowPageReceiver(
              kSearchRowColumns, [&thread] { thread.StartNow(); }, answers) {
        connect(&thread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, this, &CRecordSearchReceiver::Take,
                Qt::QueuedConnection);
        connect(
            &thread, &RemoteSnapshotSearchThread::SignalSnapshotSearchException, this,
            [this](int type) { exceptions.push_back(type); }, Qt::QueuedConnection);
    }

    int nulls = 0;
    int noRights = 0;
    // In the order of arrival: 0 when no picture was found, 2 when the search failed, was refused
    // or was stopped before it ended.
    std::vector<int> exceptions;
};

// Advances the clock a poll pause at a time until `reached`.
bool DriveRecordSearch(const std::function<bool()>& reached) { return kelotest::DriveRowPages(reached); }

// Recordings of one minute without overlap, named from 1 so that the name matches the row number.
// The second of two begins 60 seconds after the first, ends at 119 and has 2048 bytes.
std::vector<simctl::SearchRecord> RecordFiles(int count) {
    std::vector<simctl::SearchRecord> records;
    for (int i = 0; i < count; ++i) {
        simctl::SearchRecord record;
        record.begin = kFirstRecording + i * 60;
        record.end = record.begin + 59;
        record.fileName = "ch01_file_" + std::to_string(i + 1);
        record.size = static_cast<uint32_t>(1024 * (i + 1));
        records.push_back(record);
    }
    return records;
}

// Pictures one second apart, named from 1 like the recordings. They share type 6, so a test of the
// type filter has to change only the picture that should differ.
std::vector<simctl::DevicePicture> StoredPictures(int count) {
    std::vector<simctl::DevicePicture> pictures;
    for (int i = 0; i < count; ++i) {
        simctl::DevicePicture picture;
        picture.name = "ch01_pic_" + std::to_string(i + 1) + ".jpg";
        picture.time = kFirstRecording + i;
        picture.data = {0xFF, 0xD8, 0xFF, 0xD9};
        picture.type = 6;
        pictures.push_back(picture);
    }
    return pictures;
}

// Declared after a test's threads, so that it goes first: a test that ended
// early on a failed assertion may leave a worker waiting on the held clock
// or on the device, and its thread's destructor would wait for it for ever.
// After such a failure it lets every such wait end, so the failure is
// reported instead of a hang.
class CFreeRecordSearchWaits {
public:
    // Not copyable, because the destructor of a copy would let the waits go as well, at another
    // moment than the end of the test.
    CFreeRecordSearchWaits() = default;
    CFreeRecordSearchWaits(const CFreeRecordSearchWaits&) = delete;
    CFreeRecordSearchWaits& operator=(const CFreeRecordSearchWaits&) = delete;
    ~CFreeRecordSearchWaits() {
        // Only a fatal failure leaves a test early. After a failed EXPECT the test runs on and
        // ends its own threads, so the simulator is left as it is.
        if (!::testing::Test::HasFatalFailure()) {
            return;
        }
        // A worker may be held in the device call or asleep on the manual clock, so both have to
        // be let go. The recorder and channel named here are the ones the tests hold.
        simctl::ClearFaults();
        simctl::HoldRecordSearch("nvr", 1, false);
        simctl::UseRealTime();
    }
};

// The recorder of the simulated world and its window's remote-backup
// operation, on the manual clock: a worker's pause between two "still
// searching" answers ends only when the test moves the clock.
class YKConfigRecordSearchThreadsTest : public simtest::NvrTest {
protected:
    // The base set-up comes first because it provides m_login. The clock, in milliseconds, is put
    // one day after the first recording, so nothing stored lies in the future. The log is cleared
    // last, so calls made during set-up do not enter a test's counts.
    void SetUp() override {
        simtest::NvrTest::SetUp();
        m_operation.m_lUserID = m_login;
        simctl::SetTime(kFirstRecording * 1000 + 86400 * 1000LL);
        simctl::ClearCallLog();
    }

    // A span from one hour before the first recording to one day after it. The longest list used
    // here, 120 recordings of a minute, covers two hours and fits inside. The default lets locked
    // and unlocked files through.
    static NET_DVR_FILECOND_V40 FileCondition(uint32_t locked = NET_DVR_RECORD_ALL) {
        NET_DVR_FILECOND_V40 condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.lChannel = 1;
        condition.dwFileType = NET_DVR_RECORD_ALL;
        condition.dwIsLocked = locked;
        condition.struStartTime = simtest::LocalSdkTime(kFirstRecording - 3600);
        condition.struStopTime = simtest::LocalSdkTime(kFirstRecording + 86400);
        return condition;
    }

    // The size is set after the memset, which would clear it again. Type 255 lets pictures of
    // every type through, and it is also the largest value the byte can hold.
    static NET_DVR_FIND_PICTURE_PARAM PictureCondition(int type = 255) {
        NET_DVR_FIND_PICTURE_PARAM condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.dwSize = sizeof(condition);
        condition.lChannel = 1;
        condition.byFileType = static_cast<BYTE>(type);
        condition.struStartTime = simtest::LocalSdkTime(kFirstRecording - 3600);
        condition.struStopTime = simtest::LocalSdkTime(kFirstRecording + 86400);
        return condition;
    }

    // Opens the search and starts the thread, as a view does.
    void StartFiles(RemoteFileSearchThread& thread, uint32_t locked = NET_DVR_RECORD_ALL) {
        NET_DVR_FILECOND_V40 condition = FileCondition(locked);
        // The device search is opened here, on the caller's thread, and 1 means it is open. A
        // failed ASSERT leaves only this helper, not the test; the waits guard still sees it as a
        // fatal failure.
        ASSERT_EQ(thread.SetFileInfo(&m_operation, condition), 1);
        thread.StartThread();
    }
    void StartPictures(RemoteSnapshotSearchThread& thread, int type = 255) {
        NET_DVR_FIND_PICTURE_PARAM condition = PictureCondition(type);
        // Nothing is checked at this point, unlike for files: when the device refuses a picture
        // search, the test learns it from the exception signal once the thread has run.
        thread.SetSearchInfo(&m_operation, condition);
        thread.start();
    }

    // A member of the fixture, so it outlives the threads, which are locals of the test bodies and
    // get its address.
    RemoteBackUpOperator m_operation;
};

// ---- paging ----

TEST_F(YKConfigRecordSearchThreadsTest, FilesComeFiftyAPageEachAfterTheLastWasShown) {
    // Each pair is the number of rows delivered so far and the total. The total is already
    // complete on the first page, so the worker collects the whole result before it sends
    // anything: 51 files give 50 of 51, then 51 of 51.
    const struct {
        int files;
        std::vector<std::pair<int, int>> pages;
    } cases[] = {
        {50, {{50, 50}}},
        {51, {{50, 51}, {51, 51}}},
        {120, {{50, 120}, {100, 120}, {120, 120}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(c.files)));
        // Cleared for each case, so the single close expected at the end belongs to this case's
        // search.
        simctl::ClearCallLog();
        RemoteFileSearchThread thread;
        const CFreeRecordSearchWaits freeWaits;
        CRecordSearchReceiver receiver(thread, false);
        StartFiles(thread);
        for (size_t page = 1; page <= c.pages.size(); ++page) {
            // Also ends when the thread does, so a missing page fails at the next assertion
            // instead of using up the whole drive.
            ASSERT_TRUE(DriveRecordSearch([&] { return receiver.pages.size() == page || thread.isFinished(); }));
            ASSERT_EQ(receiver.pages.size(), page);
            // The thread waits for the page to be shown, the last one too.
            EXPECT_FALSE(thread.isFinished());
            receiver.Answer();
        }
        ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
        EXPECT_EQ(receiver.Counts(), c.pages);
        const std::vector<QStringList> rows = receiver.Rows();
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.files));
        // The row number runs on across pages: the first row of the second page is 51, not 1
        // again.
        for (int i = 0; i < c.files; ++i) {
            EXPECT_EQ(rows[static_cast<size_t>(i)].value(0), QString::number(i + 1));
        }
        EXPECT_EQ(rows.back().value(1), QString("ch01_file_%1").arg(c.files));
        EXPECT_EQ(receiver.nulls, 0);
        // One close for the whole search, however many pages it gave.
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);
    }
}

TEST_F(YKConfigRecordSearchThreadsTest, NoFilesGiveTheNullSignalOnceAndNoPage) {
    // The device does hold a recording, so the empty result comes from the time span and not from
    // an empty disk.
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(1)));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    NET_DVR_FILECOND_V40 condition = FileCondition();
    // A span before the only recording.
    condition.struStopTime = simtest::LocalSdkTime(kFirstRecording - 60);
    ASSERT_EQ(thread.SetFileInfo(&m_operation, condition), 1);
    thread.StartThread();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    // An empty result is not a missing right, so only the null signal comes. The search was opened
    // all the same and has to be closed once.
    EXPECT_EQ(receiver.nulls, 1);
    EXPECT_EQ(receiver.noRights, 0);
    EXPECT_TRUE(receiver.pages.empty());
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);
}

TEST_F(YKConfigRecordSearchThreadsTest, PicturesCome500APageOrAsTheMissingListException) {
    // The same pairs as for files, with 500 rows to a page. No pictures at all give no page but
    // the exception 0.
    const struct {
        int pictures;
        std::vector<std::pair<int, int>> pages;
        std::vector<int> exceptions;
    } cases[] = {
        {0, {}, {0}},
        {500, {{500, 500}}, {}},
        {501, {{500, 501}, {501, 501}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, StoredPictures(c.pictures)));
        RemoteSnapshotSearchThread thread;
        const CFreeRecordSearchWaits freeWaits;
        CRecordSearchReceiver receiver(thread, false);
        StartPictures(thread);
        for (size_t page = 1; page <= c.pages.size(); ++page) {
            ASSERT_TRUE(DriveRecordSearch([&] { return receiver.pages.size() == page || thread.isFinished(); }));
            ASSERT_EQ(receiver.pages.size(), page);
            EXPECT_FALSE(thread.isFinished());
            receiver.Answer();
        }
        ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
        EXPECT_EQ(receiver.Counts(), c.pages);
        EXPECT_EQ(receiver.exceptions, c.exceptions);
        if (!c.pages.empty()) {
            EXPECT_EQ(receiver.Rows().back().value(0), QString::number(c.pictures));
            EXPECT_EQ(receiver.Rows().back().value(1), QString("ch01_pic_%1.jpg").arg(c.pictures));
            // The last page holds only the rest: 501 pictures leave one row for it, while 500 fill
            // a single page and no empty one follows.
            EXPECT_EQ(receiver.pages.back().rows.size(), c.pictures == 501 ? 1u : 500u);
        }
        // The empty search is closed too. The log is cleared after each case, when the worker has
        // ended and can add no more calls.
        EXPECT_EQ(simctl::CountCalls("NET_DVR_CloseFindPicture"), 1u);
        simctl::ClearCallLog();
    }
}

// ---- rows ----

NET_DVR_FINDDATA_V40 FoundFile(const char* name, DWORD size, BYTE locked) {
    NET_DVR_FINDDATA_V40 record;
    // Clears the padding along with the fields, since the whole struct is compared byte by byte
    // later.
    std::memset(&record, 0, sizeof(record));
    qstrncpy(record.sFileName, name, sizeof(record.sFileName));
    record.struStartTime = NET_DVR_TIME{2016, 3, 5, 7, 8, 9};
    record.struStopTime = NET_DVR_TIME{2016, 3, 5, 23, 59, 59};
    record.dwFileSize = size;
    record.byLocked = locked;
    // Bytes the row never shows must still travel with the record.
    std::memset(record.byRes, 0x5A, sizeof(record.byRes));
    record.byFileType = 2;
    return record;
}

// Sizes are unsigned whole kilobytes, rounded down but never below 1: 2047 bytes give 1KB, and
// 0xFFFFFFFF gives 4,194,303KB rather than a negative number. Any lock byte other than 0 reads as
// locked, as the 7 shows.
TEST(YKConfigRecordSearchRows, AFileRowShowsTheRecordAndKeepsItsBytes) {
    const struct {
        DWORD size;
        BYTE locked;
        const char* sizeText;
        const char* lockText;
    } cases[] = {
        {0, 0, "1KB", "Unlocked"},           {2047, 0, "1KB", "Unlocked"},
        {2048, 1, "2KB", "Locked"},          {1048576, 7, "1,024KB", "Locked"},
        {2097152, 0, "2,048KB", "Unlocked"}, {0xFFFFFFFFu, 0, "4,194,303KB", "Unlocked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const NET_DVR_FINDDATA_V40 record = FoundFile("ch02_00000012", c.size, c.locked);
        // BuildRow hands over a new row that the caller must delete. The last argument says
        // whether the row gets a check box, which starts unchecked.
        const std::unique_ptr<CTreeViewItem> row(RemoteFileSearchThread::BuildRow(record, 51, true));
        EXPECT_EQ(row->data(0, Qt::DisplayRole).toString(), "51");
        EXPECT_EQ(row->data(0, Qt::CheckStateRole), QVariant(0));
        EXPECT_EQ(row->data(1, Qt::DisplayRole).toString(), "ch02_00000012");
        EXPECT_EQ(row->data(2, Qt::DisplayRole).toString(), c.sizeText);
        EXPECT_EQ(row->data(3, Qt::DisplayRole).toString(), "2016-03-05 07:08:09");
        EXPECT_EQ(row->data(4, Qt::DisplayRole).toString(), "2016-03-05 23:59:59");
        EXPECT_EQ(row->data(5, Qt::DisplayRole).toString(), c.lockText);
        EXPECT_FALSE(row->data(6, Qt::DisplayRole).isValid());
        // The record travels in the last column under the user role, so no text of it is shown.
        // The type is checked first because value<>() returns an empty record on a mismatch
        // instead of failing.
        const QVariant kept = row->data(7, Qt::UserRole);
        ASSERT_EQ(kept.userType(), QMetaType::type("NET_DVR_FINDDATA_V40"));
        const NET_DVR_FINDDATA_V40 back = kept.value<NET_DVR_FINDDATA_V40>();
        EXPECT_EQ(std::memcmp(&back, &record, sizeof(record)), 0);
    }
    // Without backup support no check box; a name that fills its field is
    // read to its end and no further.
    NET_DVR_FINDDATA_V40 full = FoundFile("", 1, 0);
    // Fills all 100 bytes and leaves no terminating zero, so the row text is right only if reading
    // is bounded by the size of the field.
    std::memset(full.sFileName, 'n', sizeof(full.sFileName));
    const std::unique_ptr<CTreeViewItem> row(RemoteFileSearchThread::BuildRow(full, 1, false));
    EXPECT_FALSE(row->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(row->data(1, Qt::DisplayRole).toString(), QString(100, 'n'));
}

TEST(YKConfigRecordSearchRows, APictureRowShowsLocalTimeOrZerosWhenThereIsNone) {
    NET_DVR_FIND_PICTURE picture;
    std::memset(&picture, 0, sizeof(picture));
    qstrncpy(picture.sFileName, "ch01_pic_7.jpg", sizeof(picture.sFileName));
    picture.struTime = NET_DVR_TIME{2016, 3, 5, 7, 8, 9};
    picture.dwFileSize = 1048576;
    std::memset(picture.byRes, 0x5A, sizeof(picture.byRes));
    // Picture rows take no flag and have a check box here. The columns differ from those of a file
    // row: the time stands in column 2 and the size in column 3.
    std::unique_ptr<CTreeViewItem> row(RemoteSnapshotSearchThread::BuildRow(picture, 501));
    EXPECT_EQ(row->data(0, Qt::DisplayRole).toString(), "501");
    EXPECT_EQ(row->data(0, Qt::CheckStateRole), QVariant(0));
    EXPECT_EQ(row->data(1, Qt::DisplayRole).toString(), "ch01_pic_7.jpg");
    EXPECT_EQ(row->data(2, Qt::DisplayRole).toString(), "2016-03-05 07:08:09");
    EXPECT_EQ(row->data(3, Qt::DisplayRole).toString(), "1,024KB");
    EXPECT_FALSE(row->data(4, Qt::DisplayRole).isValid());
    EXPECT_FALSE(row->data(5, Qt::DisplayRole).isValid());

    const struct {
        NET_DVR_TIME time;
        const char* text;
    } times[] = {
        // Fields past their range roll over as the C library counts them.
        {{2016, 12, 31, 23, 59, 60}, "2017-01-01 00:00:00"},
        {{0, 0, 0, 0, 0, 0}, "0000-00-00 00:00:00"},
        {{1900, 1, 1, 0, 0, 0}, "0000-00-00 00:00:00"},
    };
    // A leap second at the end of 2016 becomes the first second of 2017. Year 0 and year 1900 both
    // show zeros instead of a made-up date.
    for (const auto& t : times) {
        picture.struTime = t.time;
        picture.dwFileSize = 2047;
        row.reset(RemoteSnapshotSearchThread::BuildRow(picture, 1));
        EXPECT_EQ(row->data(2, Qt::DisplayRole).toString(), t.text) << t.time.dwYear;
        EXPECT_EQ(row->data(3, Qt::DisplayRole).toString(), "1KB");
        const QVariant kept = row->data(6, Qt::UserRole);
        ASSERT_EQ(kept.userType(), QMetaType::type("NET_DVR_FIND_PICTURE"));
        const NET_DVR_FIND_PICTURE back = kept.value<NET_DVR_FIND_PICTURE>();
        // The row shows a corrected time, but the kept record still has the device's own fields,
        // such as second 60.
        EXPECT_EQ(std::memcmp(&back, &picture, sizeof(picture)), 0) << "the record is kept whole";
    }
}

TEST_F(YKConfigRecordSearchThreadsTest, RowsCarryTheDevicesRecordsAsTheyCame) {
    std::vector<simctl::SearchRecord> records = RecordFiles(2);
    // The second record differs from the first in lock and size, so values taken from the wrong
    // record would show.
    records[1].locked = true;
    records[1].size = 0;
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, records));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    StartFiles(thread);
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    // The rows of answered pages belong to the receiver, so they can still be read after the
    // thread has finished.
    ASSERT_EQ(receiver.owned.size(), 2u);
    const auto kept = receiver.owned[1]->data(7, Qt::UserRole).value<NET_DVR_FINDDATA_V40>();
    EXPECT_STREQ(kept.sFileName, "ch01_file_2");
    EXPECT_EQ(kept.byLocked, 1);
    EXPECT_EQ(receiver.Rows()[1].value(5), "Locked");
    EXPECT_EQ(receiver.Rows()[1].value(2), "1KB");
    // The expected text is made from the same local time, so the test holds in whatever time zone
    // it runs.
    EXPECT_EQ(receiver.Rows()[0].value(3), YKConfig::DeviceTimeText(simtest::LocalSdkTime(kFirstRecording)));
}

// ---- calls ----

TEST_F(YKConfigRecordSearchThreadsTest, TheLockFilterReachesTheDevice) {
    std::vector<simctl::SearchRecord> records = RecordFiles(4);
    records[1].locked = true;
    records[3].locked = true;
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, records));
    // 1 asks for locked files only, 0 for unlocked ones, and the third value for both. Since 0 is
    // a filter of its own, a zeroed condition does not mean "all".
    const struct {
        uint32_t locked;
        std::vector<QString> names;
    } cases[] = {
        {1, {"ch01_file_2", "ch01_file_4"}},
        {0, {"ch01_file_1", "ch01_file_3"}},
        {NET_DVR_RECORD_ALL, {"ch01_file_1", "ch01_file_2", "ch01_file_3", "ch01_file_4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locked);
        RemoteFileSearchThread thread;
        const CFreeRecordSearchWaits freeWaits;
        CRecordSearchReceiver receiver(thread, true);
        StartFiles(thread, c.locked);
        ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
        std::vector<QString> names;
        for (const QStringList& row : receiver.Rows()) {
            names.push_back(row.value(1));
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(YKConfigRecordSearchThreadsTest, OpeningWhileASearchRunsChangesNothing) {
    // Sixty files make two pages, so after the first one the worker is surely still in its search,
    // waiting for an answer.
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(60)));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, false);
    StartFiles(thread);
    ASSERT_TRUE(DriveRecordSearch([&] { return receiver.pages.size() == 1; }));
    NET_DVR_FILECOND_V40 condition = FileCondition();
    // Returns 0 before asking the device. A second open would replace the handle the worker still
    // reads from and has to close.
    EXPECT_EQ(thread.SetFileInfo(&m_operation, condition), 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFile_V40"), 1u);
    thread.StartThread();
    receiver.Answer();
    ASSERT_TRUE(DriveRecordSearch([&] { return receiver.pages.size() == 2; }));
    receiver.Answer();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    // The second StartThread() began nothing anew: the count goes on from 50 to 60, and one close
    // ends the one search.
    EXPECT_EQ(receiver.Counts(), (std::vector<std::pair<int, int>>{{50, 60}, {60, 60}}));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);
    // Without an operation nothing is asked.
    EXPECT_EQ(thread.SetFileInfo(nullptr, condition), 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFile_V40"), 1u);
}

TEST_F(YKConfigRecordSearchThreadsTest, SearchesTheAccountMayNotRunAreRefusedAtTheDevice) {
    std::string error;
    // The guest has level 0 on this device, so logging in works and the search itself is what gets
    // refused.
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "guarded", "address": "192.0.2.121", "password": "Pass1234",
        "deviceType": 2201, "analogChannels": 1, "users": [{"name": "guest", "password": "Guest123", "level": 0}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    m_operation.m_lUserID = NET_DVR_Login_V30("192.0.2.121", 8000, "guest", "Guest123", &info);
    ASSERT_GE(m_operation.m_lUserID, 0);

    RemoteFileSearchThread files;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(files, true);
    NET_DVR_FILECOND_V40 condition = FileCondition();
    // Puts in a different kind and code beforehand, so the values read below can only come from
    // the refused SetFileInfo. Kind and code are packed into one 64-bit number.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    EXPECT_EQ(files.SetFileInfo(&m_operation, condition), 0);
    const uint64_t recorded = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    EXPECT_EQ(CYKRemErrorCode::KindOf(recorded), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(recorded), NET_DVR_OPERNOPERMIT);
    EXPECT_FALSE(files.isRunning());
    // A view that starts all the same learns why there is nothing: the
    // refusal was recorded on its own thread, not the worker's.
    files.StartThread();
    ASSERT_TRUE(DriveRecordSearch([&] { return files.isFinished(); }));
    EXPECT_EQ(receiver.noRights, 1);
    EXPECT_EQ(receiver.nulls, 0);
    // A refused open leaves no handle, so there is nothing to read and nothing to close.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindNextFile_V40"), 0u);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 0u);

    // Any other refusal reads as an empty result.
    m_operation.m_lUserID = m_login;
    // Fails one call only, and with the ordinary login, so the right to search is not in question
    // here.
    simctl::FailNextCall("NET_DVR_FindFile_V40", NET_DVR_PARAMETER_ERROR);
    EXPECT_EQ(files.SetFileInfo(&m_operation, condition), 0);
    files.StartThread();
    ASSERT_TRUE(DriveRecordSearch([&] { return files.isFinished(); }));
    // Still 1 from the first run: the earlier refusal is not carried over, and this run reports an
    // empty result instead.
    EXPECT_EQ(receiver.noRights, 1);
    EXPECT_EQ(receiver.nulls, 1);

    // The picture search is refused the same way: the device search failed.
    m_operation.m_lUserID = NET_DVR_Login_V30("192.0.2.121", 8000, "guest", "Guest123", &info);
    RemoteSnapshotSearchThread pictures;
    // A second guard, since this thread is declared after the first one and would be destroyed
    // before that guard could act.
    const CFreeRecordSearchWaits freePictureWaits;
    CRecordSearchReceiver seen(pictures, true);
    StartPictures(pictures);
    ASSERT_TRUE(DriveRecordSearch([&] { return pictures.isFinished(); }));
    // There is no separate signal for a missing right here. The refusal arrives as 2, the number
    // of any failed picture search, and no picture is read.
    EXPECT_EQ(seen.exceptions, std::vector<int>{2});
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindNextPicture"), 0u);
}

TEST_F(YKConfigRecordSearchThreadsTest, AFinishedSearchIsNeverReadOrClosedAgain) {
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(3)));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    StartFiles(thread);
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    ASSERT_EQ(receiver.Rows().size(), 3u);
    // A second start without a new search: the handle of the first, which
    // the device may have given to another search by now, stays untouched.
    simctl::ClearCallLog();
    // Runs without a SetFileInfo before it, so the thread has no open search. It reports an empty
    // result through the null signal and makes no device call.
    thread.StartThread();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindNextFile_V40"), 0u);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 0u);
    EXPECT_EQ(receiver.nulls, 1);
    EXPECT_EQ(receiver.Rows().size(), 3u);
}

// ---- stops ----

TEST_F(YKConfigRecordSearchThreadsTest, AStopWhileTheDeviceSearchesClosesTheSearchWithoutASignal) {
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(10)));
    // The device keeps the worker inside its search call, so the stop is certain to arrive while
    // that call is under way.
    ASSERT_TRUE(simctl::HoldRecordSearch("nvr", 1, true));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    StartFiles(thread);
    ASSERT_TRUE(DriveRecordSearch([&] { return simctl::RecordSearchCallsHeld("nvr", 1) == 1; }));
    // Has to return without waiting for the worker, since the device call is let go only on the
    // next line; a join here would hang the test.
    thread.stop();
    ASSERT_TRUE(simctl::HoldRecordSearch("nvr", 1, false));
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    EXPECT_TRUE(receiver.pages.empty());
    // A stopped search is not an empty one: the view hears nothing, but the device search is still
    // closed.
    EXPECT_EQ(receiver.nulls, 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);
}

TEST_F(YKConfigRecordSearchThreadsTest, AStopWhileRecordsArriveEndsBeforeTheNextRead) {
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(10)));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    // Every read waits out its latency on the clock.
    simctl::SetCallLatency("NET_DVR_FindNextFile_V40", 20);
    StartFiles(thread);
    // Past the "still searching" answer, two records in hand, the next read
    // waiting out its latency.
    ASSERT_TRUE(DriveRecordSearch([&] { return simctl::CountCalls("NET_DVR_FindNextFile_V40") >= 3; }));
    // Every worker at rest: the reader is parked inside the next read.
    ASSERT_TRUE(kelotest::SettleClock());
    // The log counts a read when it ends, so the one in progress is not yet in `reads`. With 3
    // logged and one parked the final count is 4; a fifth would mean that the stop was not looked
    // at between two reads.
    ASSERT_EQ(simctl::CallsInProgress("NET_DVR_FindNextFile_V40"), 1);
    const size_t reads = simctl::CountCalls("NET_DVR_FindNextFile_V40");
    thread.stop();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindNextFile_V40"), reads + 1) << "only the read under way ends";
    // The records already in hand are dropped, not shown as a short page.
    EXPECT_TRUE(receiver.pages.empty());
    EXPECT_EQ(receiver.nulls, 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);
}

TEST_F(YKConfigRecordSearchThreadsTest, AStopBetweenPagesEndsWithoutAnotherPage) {
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(120)));
    ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, StoredPictures(1200)));
    RemoteFileSearchThread files;
    RemoteSnapshotSearchThread pictures;
    const CFreeRecordSearchWaits freeWaits;
    // Neither receiver answers by itself, so both workers are parked after their first page when
    // the stops come.
    CRecordSearchReceiver filesSeen(files, false);
    CRecordSearchReceiver picturesSeen(pictures, false);
    StartFiles(files);
    StartPictures(pictures);
    ASSERT_TRUE(DriveRecordSearch([&] { return filesSeen.pages.size() == 1 && picturesSeen.pages.size() == 1; }));
    files.stop();
    pictures.stop();
    ASSERT_TRUE(DriveRecordSearch([&] { return files.isFinished() && pictures.isFinished(); }));
    EXPECT_EQ(filesSeen.pages.size(), 1u);
    EXPECT_EQ(picturesSeen.pages.size(), 1u);
    EXPECT_EQ(filesSeen.nulls, 0);
    EXPECT_TRUE(picturesSeen.exceptions.empty());
    // The view answers the page it took after the stop; both run whole next.
    filesSeen.Answer();
    picturesSeen.Answer();
    StartFiles(files);
    StartPictures(pictures);
    // The receivers still count the page of the stopped run, so the new run brings pages 2 to 4:
    // 50, 100 and 120 files, and 500, 1000 and 1200 pictures.
    for (int page = 2; page <= 4; ++page) {
        ASSERT_TRUE(DriveRecordSearch([&] {
            return filesSeen.pages.size() == static_cast<size_t>(page) &&
                   picturesSeen.pages.size() == static_cast<size_t>(std::min(page, 4));
        }));
        filesSeen.Answer();
        picturesSeen.Answer();
    }
    ASSERT_TRUE(DriveRecordSearch([&] { return files.isFinished() && pictures.isFinished(); }));
    // The count begins anew with the second run: 120 and not 170 files, 1200 and not 1700
    // pictures.
    EXPECT_EQ(filesSeen.pages.back().delivered, 120);
    EXPECT_EQ(picturesSeen.pages.back().delivered, 1200);
}

TEST_F(YKConfigRecordSearchThreadsTest, AViewThatNeverAnswersKeepsTheThreadWaitingUntilStopped) {
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(5)));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, false);
    StartFiles(thread);
    ASSERT_TRUE(DriveRecordSearch([&] { return receiver.pages.size() == 1; }));
    // The clock may move as it likes: only an answer or a stop goes on.
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 1000 with events handled in between. A wait that had a time limit on
        // this clock would run out and let the thread go on or end.
        kelotest::StepClock(1000);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(thread.isRunning());
    thread.stop();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    // The stop ends the wait but does not count as an answer, and the page already shown brings no
    // null signal after it.
    EXPECT_EQ(receiver.pages.size(), 1u);
    EXPECT_EQ(receiver.nulls, 0);
    receiver.Answer();
}

TEST_F(YKConfigRecordSearchThreadsTest, AStopInsideThePictureSearchIsAFailedSearch) {
    ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, StoredPictures(3)));
    // The device keeps searching: the worker sleeps inside the search.
    ASSERT_TRUE(simctl::SetPictureSearchFinding("nvr", 1, 1000000));
    RemoteSnapshotSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    StartPictures(thread);
    // After three answers the worker is well inside its polling loop. With a million "still
    // searching" answers ahead the search cannot end by itself during the test.
    ASSERT_TRUE(DriveRecordSearch([&] { return simctl::CountCalls("NET_DVR_FindNextPicture") >= 3; }));
    thread.stop();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    // Differs from the file search, which ends silently on a stop: here the device search itself
    // returns as failed, and the thread passes that on as 2. The search is closed all the same.
    EXPECT_EQ(receiver.exceptions, std::vector<int>{2});
    EXPECT_TRUE(receiver.pages.empty());
    EXPECT_EQ(simctl::CountCalls("NET_DVR_CloseFindPicture"), 1u);
}

TEST_F(YKConfigRecordSearchThreadsTest, AStopAsThePictureSearchEndsNormallyEndsWithoutASignal) {
    ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, StoredPictures(3)));
    // Without "still searching" answers the number of reads is fixed: three pictures and one
    // answer that there are no more, the 4 checked below.
    ASSERT_TRUE(simctl::SetPictureSearchFinding("nvr", 1, 0));
    // Every picture is in: the device search waits only for its close.
    simctl::SetCallLatency("NET_DVR_CloseFindPicture", 20);
    RemoteSnapshotSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    StartPictures(thread);
    // Waits until the worker is inside the close call, so the stop comes when the result is
    // complete but not yet sent.
    ASSERT_TRUE(DriveRecordSearch([&] { return simctl::CallsInProgress("NET_DVR_CloseFindPicture") == 1; }));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindNextPicture"), 4u);
    thread.stop();
    // The view waits for the thread as it closes; it is never left waiting.
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    // The search ended well, so there is no failure to report, and the stop keeps its three
    // pictures from being sent.
    EXPECT_TRUE(receiver.exceptions.empty());
    EXPECT_TRUE(receiver.pages.empty());
}

TEST_F(YKConfigRecordSearchThreadsTest, ABrokenOrBackwardsPictureSearchIsAFailedSearch) {
    ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, StoredPictures(5)));
    // The network error comes in the middle of the list, when some pictures have already been
    // read.
    simctl::BreakPictureSearch(NET_DVR_NETWORK_RECV_ERROR, 2);
    RemoteSnapshotSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver receiver(thread, true);
    StartPictures(thread);
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    EXPECT_EQ(receiver.exceptions, std::vector<int>{2});
    EXPECT_TRUE(receiver.pages.empty()) << "what was found before the break is dropped";

    NET_DVR_FIND_PICTURE_PARAM backwards = PictureCondition();
    // The begin now lies after the end. The thread that has just failed is used again, which also
    // shows that a failure does not block the next search.
    std::swap(backwards.struStartTime, backwards.struStopTime);
    simctl::ClearCallLog();
    thread.SetSearchInfo(&m_operation, backwards);
    thread.start();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    EXPECT_EQ(receiver.exceptions, (std::vector<int>{2, 2}));
    // A backwards span is turned down before the device is asked, yet the view gets the same 2 as
    // for a broken search.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindPicture"), 0u);
}

TEST_F(YKConfigRecordSearchThreadsTest, ThePictureTypeOfTheConditionFiltersThePictures) {
    std::vector<simctl::DevicePicture> stored = StoredPictures(3);
    // Only the second picture gets another type, so each filter value picks out a different set of
    // names.
    stored[1].type = 1;
    ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, stored));
    const struct {
        int type;
        std::vector<QString> names;
    } cases[] = {
        {1, {"ch01_pic_2.jpg"}},
        {6, {"ch01_pic_1.jpg", "ch01_pic_3.jpg"}},
        {255, {"ch01_pic_1.jpg", "ch01_pic_2.jpg", "ch01_pic_3.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RemoteSnapshotSearchThread thread;
        // Declared inside the loop, after the thread, so the order of destruction holds for every
        // case and not just for the last one.
        const CFreeRecordSearchWaits freeWaits;
        CRecordSearchReceiver receiver(thread, true);
        StartPictures(thread, c.type);
        ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
        std::vector<QString> names;
        for (const QStringList& row : receiver.Rows()) {
            names.push_back(row.value(1));
        }
        EXPECT_EQ(names, c.names);
    }
}

// ---- lifetime ----

TEST_F(YKConfigRecordSearchThreadsTest, APageStillQueuedForAGoneViewIsFreed) {
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(120)));
    RemoteFileSearchThread thread;
    const CFreeRecordSearchWaits freeWaits;
    // Raised on the worker through the direct connection and read on two other threads, so it has
    // to be atomic.
    std::atomic<int> emitted{0};
    // Only the context of the counting connection. It outlives the view, so counting goes on when
    // the view's own connections are gone.
    QObject counter;
    {
        // The view goes while the page it was sent is still queued for it.
        CRecordSearchReceiver receiver(thread, true);
        // Counted after the view's own connection, so the count moves only
        // once the page is queued for the view. Counting before it let the
        // view go while the worker was still queueing, a window in which
        // Qt 5 loses the slot's reference and the leak checker fails on it.
        QObject::connect(
            &thread, &RemoteFileSearchThread::SetFileInfoToView, &counter,
            [&](const QList<CTreeViewItem*>&, int, int) { ++emitted; }, Qt::DirectConnection);
        StartFiles(thread);
        // Moved from another thread, which leaves the page queued for the
        // view on this one.
        std::thread([&emitted] { kelotest::AdvanceClockUntil([&emitted] { return emitted.load() > 0; }, 5); }).join();
        // This thread was blocked in join() and handled no events, so the one page is still queued
        // when the view is destroyed at the end of the block.
        ASSERT_EQ(emitted.load(), 1);
    }
    // Qt drops the events queued for an object when that object is destroyed, so the page must not
    // reach the dead view here.
    QCoreApplication::processEvents();
    thread.stop();
    ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
    // Nobody answered the first page, so no second one may follow, not even after the stop.
    EXPECT_EQ(emitted.load(), 1);
    // The unanswered page is still the thread's and goes with it: the leak
    // checker sees it otherwise.
}

TEST_F(YKConfigRecordSearchThreadsTest, DestroyingARunningThreadStopsAndJoinsIt) {
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, RecordFiles(120)));
    ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, StoredPictures(1200)));
    // Held by pointer, so the test can destroy the threads while their receivers are still alive.
    auto files = std::make_unique<RemoteFileSearchThread>();
    auto pictures = std::make_unique<RemoteSnapshotSearchThread>();
    const CFreeRecordSearchWaits freeWaits;
    CRecordSearchReceiver filesSeen(*files, false);
    CRecordSearchReceiver picturesSeen(*pictures, false);
    StartFiles(*files);
    StartPictures(*pictures);
    ASSERT_TRUE(DriveRecordSearch([&] { return filesSeen.pages.size() == 1 && picturesSeen.pages.size() == 1; }));
    // Keeps the addresses for the check below and takes the rows away from the receivers:
    // unanswered pages belong to the threads, which delete them as they go.
    const QList<CTreeViewItem*> heldFiles = filesSeen.held;
    const QList<CTreeViewItem*> heldPictures = picturesSeen.held;
    filesSeen.held.clear();
    picturesSeen.held.clear();
    // Both workers are waiting for an answer that never comes. The destructor has to end that wait
    // and join the worker; otherwise this line would not return.
    files.reset();
    pictures.reset();
#if defined(__SANITIZE_ADDRESS__)
    // The unanswered pages went with their threads.
    EXPECT_TRUE(__asan_address_is_poisoned(heldFiles.front()));
    // Freed memory is poisoned under the address sanitizer, so a poisoned address shows that the
    // row was deleted. The addresses are only examined, never read through.
    EXPECT_TRUE(__asan_address_is_poisoned(heldPictures.back()));
#endif
    QCoreApplication::processEvents();
    // Handles whatever was queued before the threads went; no further page may turn up.
    EXPECT_EQ(filesSeen.pages.size(), 1u);
    EXPECT_EQ(picturesSeen.pages.size(), 1u);
}

// A picture page reaches a view with only the picture thread built in the
// process: the thread registers what its page needs itself. In a process of
// its own, so that nothing built before registered it.
class YKConfigSnapshotAloneChild : public YKConfigRecordSearchThreadsTest {
    // Written as a plain override without TEST_F, which would add the test to every run. It is
    // registered by hand below, only in the child process.
    void TestBody() override {
        // Checks the starting condition: if these names were already known to Qt, the test would
        // pass without the thread having registered them.
        ASSERT_EQ(QMetaType::type("NET_DVR_FIND_PICTURE"), QMetaType::UnknownType);
        ASSERT_EQ(QMetaType::type("QList<CTreeViewItem*>"), QMetaType::UnknownType);
        ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, StoredPictures(2)));
        RemoteSnapshotSearchThread thread;
        CRecordSearchReceiver receiver(thread, true);
        StartPictures(thread);
        ASSERT_TRUE(DriveRecordSearch([&] { return thread.isFinished(); }));
        ASSERT_EQ(receiver.Counts(), (std::vector<std::pair<int, int>>{{2, 2}}));
        // These two types take no part in a picture page, but using the picture thread alone has
        // to register them as well.
        for (const char* type : {"NET_DVR_FINDDATA_V40", "ProgressInfo"}) {
            EXPECT_NE(QMetaType::type(type), QMetaType::UnknownType) << type;
        }
    }
};

// Runs while globals are being set up, before main, because a test has to be registered before the
// test run starts. Without the variable in the environment nothing is registered and the child
// test does not exist.
const bool kSnapshotAloneChildRegistered = [] {
    if (std::getenv("KELO_SNAPSHOT_ALONE_CHILD") != nullptr) {
        ::testing::RegisterTest("YKConfigSnapshotAloneChild", "APictureViewGetsItsPage", nullptr, nullptr, __FILE__,
                                __LINE__, []() -> ::testing::Test* { return new YKConfigSnapshotAloneChild; });
    }
    return true;
}();

TEST(YKConfigRecordSearchTypes, APictureViewAloneInItsProcessGetsItsPages) {
    // Starts this same program again with only the child test selected and the variable set. Exit
    // code 0 means the child passed; its failures show here as another code.
    EXPECT_EQ(0, kelotest::RunThisTestProgram("YKConfigSnapshotAloneChild.APictureViewGetsItsPage",
                                              {"KELO_SNAPSHOT_ALONE_CHILD=1"}));
}

}  // namespace
