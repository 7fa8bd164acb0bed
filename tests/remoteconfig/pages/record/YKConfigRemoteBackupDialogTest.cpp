// The remote backup dialog over the demo recorder's window, opened with
// blocks as the search pages hand them over: the disk choice and the space
// check, runs to their end on the held clock with the device's states
// scripted, and stops and closes while the worker runs.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "RemoteBackUpOperator.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "record/CRemoteBackup.h"
#include "record/CRemoteFileProgressThread.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimBackupControl.h"
#include "simctl/SimSearchControl.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace remotebackupdialog {

using YKConfig::CRemoteBackup;
using YKConfig::CRemoteFileProgressThread;
using YKConfig::RemoteBackUpOperator;

// Drives the dialog through its own controls on a clock that the tests move. A test fills record
// or picture blocks, hands them over with ShowRecords or ShowPictures, clicks Start and steps the
// clock until the run has ended. Results are then read from three places: the dialog's list and
// bar, the message boxes noted by the base fixture, and the call log of the simulated SDK. The
// fixture owns the blocks and lends the dialog plain pointers, so they must outlive every run.
class RemoteBackupDialogTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // asked for here before the window is used.
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_NE(nullptr, Open());
        // From here time stands still until a test advances it, so 100 ms polls and 30 s bounds
        // are exact and cost no real waiting.
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        m_backup = m_window->GetDevConfigUnify()->GetDiskListConfigPtr();
        ASSERT_NE(nullptr, m_backup);
        // Opening the window leaves events and SDK calls behind. Both are dropped so that a test
        // counts what it caused itself.
        TakeEvents();
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // The dialog was made over m_window and was handed m_backup from it, so it goes before the
        // base takes its window down.
        m_dialog.reset();
        DeviceConfigWindowFixture::TearDown();
        // The clock is global to the process. It is given back last, so the whole teardown still
        // runs on held time and the next test starts on the real clock.
        ZUL_Clock_UseReal();
    }

    // Record blocks of these many files, the rows counted on from the last.
    void RecordBlocks(const std::vector<int>& counts) {
        for (const int count : counts) {
            auto block = std::make_unique<NET_DVR_BACKUP_NAME_PARAM>();
            // Zeroing matters because only the count, names and sizes are filled in below. The
            // count must not exceed what struFileList holds, as the loop does not check it.
            std::memset(block.get(), 0, sizeof(NET_DVR_BACKUP_NAME_PARAM));
            block->dwFileNum = static_cast<DWORD>(count);
            for (int i = 0; i < count; ++i) {
                std::snprintf(block->struFileList[i].sFileName, sizeof(block->struFileList[i].sFileName),
                              "ch01_%05d.mp4", m_nextRow + i);
                block->struFileList[i].dwFileSize = 1048576;
            }
            // Both ends are inclusive and start at 1. From a fresh fixture {2, 2, 1} gives 1-2,
            // 3-4 and 5-5, the numbers a failed block's "File 3 - 4" line shows.
            m_rows.emplace_back(m_nextRow, m_nextRow + count - 1);
            m_nextRow += count;
            // The plain pointer is taken before the move on the next line, since the moved-from
            // block would give null.
            m_recordBlocks.push_back(block.get());
            m_records.push_back(std::move(block));
        }
    }
    // Picture blocks carry a size and a count but no names. They draw on the same row counter as
    // record blocks, so a test that uses both kinds in turn has to reset m_nextRow itself.
    void PictureBlocks(const std::vector<int>& counts) {
        for (const int count : counts) {
            auto block = std::make_unique<NET_DVR_BACKUP_PICTURE_PARAM>();
            std::memset(block.get(), 0, sizeof(NET_DVR_BACKUP_PICTURE_PARAM));
            block->dwSize = sizeof(NET_DVR_BACKUP_PICTURE_PARAM);
            block->dwPicNum = static_cast<DWORD>(count);
            m_rows.emplace_back(m_nextRow, m_nextRow + count - 1);
            m_nextRow += count;
            m_pictureBlocks.push_back(block.get());
            m_pictures.push_back(std::move(block));
        }
    }
    // Builds the dialog on first use and hands out the same one afterwards. A test that wants a
    // fresh dialog resets m_dialog and calls a Show function again.
    CRemoteBackup& Dialog() {
        if (!m_dialog) {
            m_dialog = std::make_unique<CRemoteBackup>(m_window);
            m_dialog->SetTitle(QStringLiteral("Backup"));
        }
        return *m_dialog;
    }
    // The total is in bytes, unlike the KiB of ShowPictures. A null backup means the fixture's
    // own, so a dialog without an operator cannot be set up through here. Returns 1 when the
    // dialog may be run and 0 when its disks could not be read.
    int ShowRecords(unsigned long long totalBytes, RemoteBackUpOperator* backup = nullptr) {
        Dialog().SetBackupRecordInfo(backup != nullptr ? backup : m_backup, totalBytes, m_recordBlocks, m_rows);
        return m_dialog->ShowBackup(1);
    }
    int ShowPictures(unsigned long long totalKiB) {
        Dialog().SetBackupSnapshotInfo(m_backup, totalKiB, m_pictureBlocks, m_rows);
        return m_dialog->ShowBackup(0);
    }

    // Passes m_dialog on as it is, so Dialog() or one of the Show functions must have run before
    // any control is asked for.
    template <class W>
    W* Control(const char* name) {
        return Field<W>(m_dialog.get(), name);
    }
    QComboBox* Disks() { return Control<QComboBox>("m_pcomboBoxDisk"); }
    QProgressBar* Bar() { return Control<QProgressBar>("m_pprogressBar_Backup"); }
    QPushButton* StartButton() { return Control<QPushButton>("m_pStartBtn"); }
    QPushButton* StopButton() { return Control<QPushButton>("m_pStopBtn"); }
    // Asks isHidden because isVisible is also false for any child of a dialog that is not on
    // screen, and most tests here never show theirs.
    bool FreeSpaceShown() {
        return !Control<QLabel>("m_plabelFreeSpace")->isHidden() &&
               !Control<QLabel>("m_plabelFreeSpaceValue")->isHidden();
    }
    // Copies the texts out, so a comparison keeps its lines even if the list is cleared by a later
    // start.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        QListWidget* list = Control<QListWidget>("m_listErrInfo");
        for (int i = 0; i < list->count(); ++i) {
            lines.push_back(list->item(i)->text().toStdString());
        }
        return lines;
    }
    // Start, Refresh, the disks and "Backup Player" enabled, Stop not.
    bool Idle() {
        return StartButton()->isEnabled() && Control<QPushButton>("m_pGetInfoBtn")->isEnabled() &&
               Disks()->isEnabled() && Control<QCheckBox>("m_pcheckBoxPlayer")->isEnabled() &&
               !StopButton()->isEnabled();
    }
    // Needs the worker gone, the buttons back and the closing line shown, as these need not change
    // together. The line of an earlier run cannot satisfy it for a new one because Start clears
    // the list. A run ended by the window's close never satisfies it, since that end is not told.
    bool Ended() { return !m_dialog->IsRunning() && Idle() && !Lines().empty() && Lines().back() == "Backup ends"; }
    // Steps the held clock until the run has ended and its end is shown.
    bool RunToEnd() {
        // Steps of 500 ms for at most 30 minutes of held time, so a run that hangs fails the test
        // instead of blocking it.
        return kelotest::AdvanceClockUntil([this] { return Ended(); }, 500, 30 * 60 * 1000);
    }
    // Null when the dialog has no worker among its children, which WhileJoining checks for.
    CRemoteFileProgressThread* Worker() { return m_dialog->findChild<CRemoteFileProgressThread*>(); }
    // A call that joins the worker, while the clock is moved for it once the
    // stop was asked for.
    void WhileJoining(const std::function<void()>& call) {
        // Looked up before the call, because this thread then sits in the join while the worker
        // waits on a clock that nobody else moves. Without the stepping below the two would wait
        // for each other. If no worker is found the call is not made.
        CRemoteFileProgressThread* worker = Worker();
        ASSERT_NE(nullptr, worker);
        EXPECT_TRUE(kelotest::AdvanceClockDuring(call, [worker] { return worker->StopRequested(); }));
    }
    // Gives the details of one SDK function's calls in the order they were made, with " refused"
    // added to those that failed, so one comparison checks number, order, content and outcome.
    static std::vector<std::string> Details(const char* function) {
        std::vector<std::string> details;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                details.push_back(call.detail + (call.ok ? "" : " refused"));
            }
        }
        return details;
    }
    void ChooseDisk(const char* name) {
        // findText gives -1 for a name that is not listed, and setting that index would silently
        // clear the choice.
        const int at = Disks()->findText(QString::fromLatin1(name));
        ASSERT_GE(at, 0) << name;
        Disks()->setCurrentIndex(at);
    }

    // Borrowed from the window's configuration and not deleted here.
    RemoteBackUpOperator* m_backup = nullptr;
    // Declared before the blocks, so by member order it would be destroyed after them. TearDown
    // resets it first, which keeps the lent pointers valid for its whole life.
    std::unique_ptr<CRemoteBackup> m_dialog;
    // Owns every block made during a test. The loops below clear the pointer lists between cases
    // but not this, so earlier blocks stay allocated until the fixture goes.
    std::vector<std::unique_ptr<NET_DVR_BACKUP_NAME_PARAM>> m_records;
    std::vector<std::unique_ptr<NET_DVR_BACKUP_PICTURE_PARAM>> m_pictures;
    std::vector<NET_DVR_BACKUP_NAME_PARAM*> m_recordBlocks;
    std::vector<NET_DVR_BACKUP_PICTURE_PARAM*> m_pictureBlocks;
    // One pair for each block, in the order of the block list. The two must be filled and cleared
    // together or a failure line names the wrong rows.
    std::vector<std::pair<int, int>> m_rows;
    int m_nextRow = 1;
};

// ---- prepare ----

TEST_F(RemoteBackupDialogTest, ADialogThatCannotListDisksIsNotRun) {
    RecordBlocks({2});
    // Handed over directly because ShowRecords would replace the null by the fixture's operator.
    Dialog().SetBackupRecordInfo(nullptr, 100, m_recordBlocks, m_rows);
    EXPECT_EQ(0, m_dialog->ShowBackup(1));
    EXPECT_EQ((std::vector<std::string>{"Information: Failed to get available backup disk information!"}),
              TakeEvents());
    // Without an operator the dialog gives up before the device is asked.
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDiskList"));

    simctl::FailNextCall("NET_DVR_GetDiskList", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(0, ShowRecords(100));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // Checks the code alone here. The full wording is compared in the next test.
    EXPECT_NE(std::string::npos, events[0].find(std::to_string(NET_DVR_NETWORK_FAIL_CONNECT))) << events[0];
}

// A failed disk list read names the list, then the error code with the
// SDK's explanation where it has one; Refresh says the same as the opening.
TEST_F(RemoteBackupDialogTest, AFailedDiskListReadNamesTheListAndTheError) {
    const struct {
        uint32_t code;
        const char* text;
    } cases[] = {
        {NET_DVR_NETWORK_FAIL_CONNECT,
         "Error: Get backup disk list failed.Error code is XRNetSDK.dll[7].(Failed to connect to the device.)"},
        {NET_DVR_NOSUPPORT,
         "Error: Get backup disk list failed.Error code is XRNetSDK.dll[23].(Device doesn't support this function.)"},
        {NET_DVR_NETWORK_RECV_TIMEOUT,
         "Error: Get backup disk list failed.Error code is XRNetSDK.dll[10].(Due to a "
         "busy device or network, response to the request timeout.)"},
        {9999, "Error: Get backup disk list failed.Error code is XRNetSDK.dll[9999]."},
    };
    RecordBlocks({2});
    for (const auto& c : cases) {
        // Each case opens a new dialog, so a disk list read in the case before cannot hide the
        // failed opening.
        m_dialog.reset();
        simctl::FailNextCall("NET_DVR_GetDiskList", c.code);
        EXPECT_EQ(0, ShowRecords(100)) << c.code;
        EXPECT_EQ((std::vector<std::string>{c.text}), TakeEvents()) << c.code;

        // The failure was armed for one call and is used up, so this opening succeeds and fills
        // the combo that Refresh is then tried on.
        ASSERT_EQ(1, ShowRecords(100)) << c.code;
        const int disks = Disks()->count();
        simctl::FailNextCall("NET_DVR_GetDiskList", c.code);
        Control<QPushButton>("m_pGetInfoBtn")->click();
        EXPECT_EQ((std::vector<std::string>{c.text}), TakeEvents()) << c.code << ": Refresh";
        EXPECT_EQ(disks, Disks()->count()) << c.code << ": the list shown stays";
    }
}

TEST_F(RemoteBackupDialogTest, AnEmptyDiskListLeavesNothingToChoose) {
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {}));
    RecordBlocks({2});
    // An empty list is an answer and not a failure, so the dialog still opens. The 2,097,152 bytes
    // asked for are 2 x 1,048,576, shown as 2.00MB.
    ASSERT_EQ(1, ShowRecords(2097152));
    EXPECT_EQ(0, Disks()->count());
    EXPECT_FALSE(FreeSpaceShown());
    EXPECT_EQ(QStringLiteral("2.00MB"), Control<QLabel>("m_plabelRequireSpaceValue")->text());
    EXPECT_TRUE(Idle());
    // Start stays enabled without a disk. The click itself has to refuse, with a box and with no
    // call to the device.
    StartButton()->click();
    EXPECT_EQ((std::vector<std::string>{"Information: Please select backup device."}), TakeEvents());
    EXPECT_FALSE(m_dialog->IsRunning());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_BackupByName"));
}

// ---- space ----

TEST_F(RemoteBackupDialogTest, FreeSpaceOfTheChosenDiskIn64BitBytesBeforeAndAfterARun) {
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {{"USB 1", 10}, {"Big Disk", 3000}}));
    RecordBlocks({1});
    ASSERT_EQ(1, ShowRecords(0));
    // A total of 0 bytes is shown as 0.01MB, not as 0.00MB.
    EXPECT_EQ(QStringLiteral("0.01MB"), Control<QLabel>("m_plabelRequireSpaceValue")->text());
    ASSERT_EQ(2, Disks()->count());
    EXPECT_EQ(QStringLiteral("10MB"), Control<QLabel>("m_plabelFreeSpaceValue")->text());
    EXPECT_TRUE(FreeSpaceShown());
    ChooseDisk("Big Disk");
    EXPECT_EQ(QStringLiteral("3000MB"), Control<QLabel>("m_plabelFreeSpaceValue")->text());
    // 3000 x 1,048,576 is 3,145,728,000, above the 2,147,483,647 a signed 32-bit number holds, so
    // a narrower type on the way would show here. The 2999 MB read after the run give
    // 3,144,679,424.
    EXPECT_EQ(3145728000ull, m_dialog->FreeSpaceBytes());

    // The device reports less room after the run; the dialog reads it again.
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {{"USB 1", 10}, {"Big Disk", 2999}}));
    StartButton()->click();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(QStringLiteral("2999MB"), Control<QLabel>("m_plabelFreeSpaceValue")->text());
    EXPECT_EQ(3144679424ull, m_dialog->FreeSpaceBytes());
    EXPECT_EQ(2, Disks()->count()) << "the combo is not rebuilt";
    // The second disk is still the chosen one, so the new figure was read for it and not for the
    // first entry.
    EXPECT_EQ(1, Disks()->currentIndex());
}

TEST_F(RemoteBackupDialogTest, OnlyFilesThatFitWithRoomToSpareStartWithoutAQuestion) {
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {{"Big Disk", 3000}}));
    // The disk's 3000 MB in bytes, used as the total to land exactly on the limit.
    const unsigned long long free = 3145728000ull;
    RecordBlocks({1});
    // Equal asks; No leaves the dialog idle with nothing sent.
    ASSERT_EQ(1, ShowRecords(free));
    // Set before the click because the box is answered while the click is being handled. 0 stands
    // for No and 1 for Yes.
    m_answers = {0};
    StartButton()->click();
    EXPECT_EQ(
        (std::vector<std::string>{"? The files size is bigger than free space, are you sure you want to continue?"}),
        TakeEvents());
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(m_dialog->IsRunning());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_BackupByName"));
    // Yes goes on.
    m_answers = {1};
    StartButton()->click();
    EXPECT_EQ(1u, TakeEvents().size());
    ASSERT_TRUE(RunToEnd());
    // The log is not cleared within this test, so the count is 1 after the first accepted run and
    // 2 after the last one.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_BackupByName"));

    // One byte less starts without a question.
    m_dialog.reset();
    // 3,145,727,999 against 3,145,728,000 free: a total has to be strictly below the free space to
    // start unasked.
    ASSERT_EQ(1, ShowRecords(free - 1));
    StartButton()->click();
    EXPECT_TRUE(TakeEvents().empty());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_BackupByName"));
}

TEST_F(RemoteBackupDialogTest, PicturesAreCountedInKiBWithoutThePlayerChoice) {
    // 2,048 KiB are 2 MB to the byte: equal to the disk's room, so asked.
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {{"Card", 2}}));
    PictureBlocks({3, 2});
    ASSERT_EQ(1, ShowPictures(2048));
    EXPECT_EQ(QStringLiteral("2.00MB"), Control<QLabel>("m_plabelRequireSpaceValue")->text());
    EXPECT_TRUE(Control<QCheckBox>("m_pcheckBoxPlayer")->isHidden());
    m_answers = {1};
    StartButton()->click();
    EXPECT_EQ(
        (std::vector<std::string>{"? The files size is bigger than free space, are you sure you want to continue?"}),
        TakeEvents());
    ASSERT_TRUE(RunToEnd());
    // The player choice does not apply to pictures, so both calls carry player=0, and each block
    // keeps its own count.
    EXPECT_EQ((std::vector<std::string>{"items=3 disk=Card player=0", "items=2 disk=Card player=0"}),
              Details("NET_DVR_BackupPicture"));
    EXPECT_EQ(Bar()->maximum(), Bar()->value());
    // The bar gives every block 100 steps, so two blocks make 200.
    EXPECT_EQ(200, Bar()->maximum());
    EXPECT_EQ((std::vector<std::string>{"Start backup", "Backup ends"}), Lines());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_BackupByName"));
}

// ---- runs ----

TEST_F(RemoteBackupDialogTest, EveryBlockGoesToTheChosenDiskWithThePlayerWhenTicked) {
    RecordBlocks({2, 2, 1});
    ASSERT_EQ(1, ShowRecords(5 * 1048576ull));
    ASSERT_EQ(3, Disks()->count());
    EXPECT_EQ(QStringLiteral("HDD 1"), Disks()->itemText(0));
    // Kept to compare with the second disk's figure, so the test does not depend on the sizes the
    // demo recorder reports.
    const QString firstFree = Control<QLabel>("m_plabelFreeSpaceValue")->text();
    ChooseDisk("HDD 2");
    EXPECT_NE(firstFree, Control<QLabel>("m_plabelFreeSpaceValue")->text()) << "the second disk's own space";
    EXPECT_FALSE(Control<QCheckBox>("m_pcheckBoxPlayer")->isHidden());
    Control<QCheckBox>("m_pcheckBoxPlayer")->setChecked(true);
    StartButton()->click();
    // The clock has not moved since the click, so the run cannot have ended yet and these checks
    // do not race with the worker.
    EXPECT_TRUE(m_dialog->IsRunning());
    EXPECT_FALSE(StartButton()->isEnabled());
    EXPECT_TRUE(StopButton()->isEnabled());
    EXPECT_FALSE(Disks()->isEnabled());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ((std::vector<std::string>{"items=2 disk=HDD 2 player=1", "items=2 disk=HDD 2 player=1",
                                        "items=1 disk=HDD 2 player=1"}),
              Details("NET_DVR_BackupByName"));
    // The disk and the player flag end up in the caller's own blocks. The third block is looked at
    // because it is the last to be reached, and its file name shows that the list beside them was
    // left as handed over.
    EXPECT_EQ(std::string("HDD 2"), std::string(reinterpret_cast<const char*>(m_records[2]->byDiskDes)));
    EXPECT_EQ(1, m_records[2]->byWithPlayer);
    EXPECT_EQ(std::string("ch01_00005.mp4"), m_records[2]->struFileList[0].sFileName) << "the caller's files";
    EXPECT_EQ(300, Bar()->value());
    EXPECT_EQ((std::vector<std::string>{"Start backup", "Backup ends"}), Lines());
}

// At the program's font "Backup Player" is wider than the 130 px and
// "Refresh Backup Device" than the 200 px the form gives them; both read
// whole inside the dialog's fixed size.
TEST_F(RemoteBackupDialogTest, TheDialogReadsWholeAtTheProgramsFont) {
    // The font belongs to the whole application, so it is remembered here and put back at the end
    // for the tests that follow.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    RecordBlocks({2});
    ASSERT_EQ(1, ShowRecords(2 * 1048576ull));
    m_dialog->show();
    // Lets the shown dialog finish its layout before the texts are measured against their
    // controls.
    QCoreApplication::processEvents();
    const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(m_dialog.get()));
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    m_dialog->hide();
    QApplication::setFont(before);
}

TEST_F(RemoteBackupDialogTest, EachFailedBlockGetsItsLineAndTheNextBlocksAreStillTried) {
    // The outcomes are the end states of the blocks in order, and a block past the end of the list
    // finishes normally: {400} fails the first of three and the other two succeed. With rows 1-2,
    // 3-4 and 5-5, {100, 101, 100} therefore names files 3 - 4.
    const struct {
        const char* name;
        std::vector<uint32_t> outcomes;
        bool refuseFirst;
        std::vector<std::string> lines;
    } cases[] = {
        {"no space in the second block",
         {100, 101, 100},
         false,
         {"Start backup", "File 3 - 4:No enough space, operation cannot continue", "Backup ends"}},
        {"an exception", {400}, false, {"Start backup", "File 1 - 2:Backup failed", "Backup ends"}},
        {"a failure", {100, 100, 500}, false, {"Start backup", "File 5 - 5:Backup failed", "Backup ends"}},
        {"the first block refused", {}, true, {"Start backup", "File 1 - 2:Backup failed", "Backup ends"}},
    };
    RecordBlocks({2, 2, 1});
    ASSERT_EQ(1, ShowRecords(5 * 1048576ull));
    for (const auto& c : cases) {
        // The dialog is opened once for all cases, so the log is emptied for each to leave just
        // the three starts of that run.
        simctl::ClearCallLog();
        ASSERT_TRUE(simctl::SetBackupOutcomes(kDemoRecorderId, c.outcomes));
        if (c.refuseFirst) {
            // Refuses the start call itself, unlike the outcomes, which let a block start and then
            // end badly.
            simctl::FailNextCall("NET_DVR_BackupByName", NET_DVR_NETWORK_FAIL_CONNECT);
        }
        // Each start clears what the run before it listed.
        StartButton()->click();
        EXPECT_EQ((std::vector<std::string>{"Start backup"}), Lines()) << c.name;
        ASSERT_TRUE(RunToEnd()) << c.name;
        EXPECT_EQ(c.lines, Lines()) << c.name;
        // Failed blocks still count as dealt with, so the bar ends full in every case.
        EXPECT_EQ(Bar()->maximum(), Bar()->value()) << c.name;
        const std::vector<std::string> started = Details("NET_DVR_BackupByName");
        // Fatal because the three entries are indexed right after it.
        ASSERT_EQ(3u, started.size()) << c.name;
        EXPECT_EQ(c.refuseFirst, started[0].find("refused") != std::string::npos) << c.name;
        EXPECT_EQ(std::string::npos, started[1].find("refused")) << c.name;
        EXPECT_EQ(std::string::npos, started[2].find("refused")) << c.name;
        EXPECT_TRUE(TakeEvents().empty()) << c.name << ": no box during a run";
    }
}

TEST_F(RemoteBackupDialogTest, AStateBetweenTheNamedOnesKeepsPollingAtTheBlocksStart) {
    RecordBlocks({1, 1});
    ASSERT_EQ(1, ShowRecords(2 * 1048576ull));
    StartButton()->click();
    // The first block covers 0 to 100 on the bar, so a value above 100 means the second one is
    // under way.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return Bar()->value() > 100; }, 100, 60000));
    ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 250));
    // 200 ms are two polls, enough for the worker to read the new state and for the bar to follow.
    ASSERT_TRUE(kelotest::AdvanceClock(200));
    EXPECT_EQ(100, Bar()->value()) << "block 1 of 0 and 1, at 0 %";
    const size_t polls = simctl::CountCalls("NET_DVR_GetBackupProgress");
    // 10 s stay well below the 30 s after which an unknown state gives the block up. At one poll
    // every 100 ms about 100 are due, and the margin of 5 allows for where the steps fall.
    ASSERT_TRUE(kelotest::AdvanceClock(10000));
    EXPECT_TRUE(m_dialog->IsRunning());
    EXPECT_EQ(100, Bar()->value());
    const size_t more = simctl::CountCalls("NET_DVR_GetBackupProgress") - polls;
    EXPECT_GE(more, 95u) << "every 100 ms";
    EXPECT_LE(more, 105u) << "every 100 ms";
    // A state of 0 is a plain percentage again, so the block goes on from there and ends as usual.
    ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 0));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ((std::vector<std::string>{"Start backup", "Backup ends"}), Lines());
}

// A block whose progress the device never tells, by a state it does not
// name or a failing question, is given up after 30 s of such answers as any
// failed block; the next block is still tried and the window can be closed.
TEST_F(RemoteBackupDialogTest, ABlockWhoseProgressStaysUnknownIsGivenUpAtTheBound) {
    // State250 answers with a state that has no name, while FailingQuestion gives no answer at
    // all. Both must reach the same bound, but they leave the bar at different places.
    enum class EUnknown { None, State250, FailingQuestion };
    const struct {
        const char* name;
        std::vector<uint32_t> outcomes;
        EUnknown unknown;
        std::vector<std::string> lines;
    } cases[] = {
        {"done", {}, EUnknown::None, {"Start backup", "Backup ends"}},
        {"a named exception", {400}, EUnknown::None, {"Start backup", "File 1 - 2:Backup failed", "Backup ends"}},
        {"state 250", {}, EUnknown::State250, {"Start backup", "File 1 - 2:Backup failed", "Backup ends"}},
        {"the question failing",
         {},
         EUnknown::FailingQuestion,
         {"Start backup", "File 1 - 2:Backup failed", "Backup ends"}},
    };
    for (const bool pictures : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(pictures ? "pictures, " : "records, ") + c.name;
            if (pictures) {
                PictureBlocks({2, 1});
                ASSERT_EQ(1, ShowPictures(3 * 1024)) << name;
            } else {
                RecordBlocks({2, 1});
                ASSERT_EQ(1, ShowRecords(3 * 1048576ull)) << name;
            }
            m_dialog->show();
            QSignalSpy finished(m_dialog.get(), &QDialog::finished);
            ASSERT_TRUE(simctl::SetBackupOutcomes(kDemoRecorderId, c.outcomes)) << name;
            StartButton()->click();
            // Waits for at least 10 % in the first block, so that the bar kept by a failing
            // question can be told from the 0 that state 250 sets.
            ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return Bar()->value() >= 10; }, 100, 60000)) << name;
            const int reached = Bar()->value();
            // Read from the held clock just before the answers turn unknown, so the time to the
            // bound is measured in the worker's own time.
            const int64_t unknownSince = static_cast<int64_t>(ZUL_GetTimeTick64());
            if (c.unknown == EUnknown::State250) {
                ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 250)) << name;
            } else if (c.unknown == EUnknown::FailingQuestion) {
                // At a poll every 100 ms, 30 s use about 300 of these failures. The large count
                // keeps them from running out before the block is given up.
                simctl::FailNextCall("NET_DVR_GetBackupProgress", NET_DVR_NETWORK_FAIL_CONNECT, 100000);
            }
            if (c.unknown != EUnknown::None) {
                // One second short of the bound the run must still be going, with no failure
                // listed.
                ASSERT_TRUE(kelotest::AdvanceClock(29000)) << name;
                EXPECT_TRUE(m_dialog->IsRunning()) << name;
                EXPECT_EQ((std::vector<std::string>{"Start backup"}), Lines()) << name;
                // A failed question is no answer: the bar keeps what the
                // device last told.
                EXPECT_EQ(c.unknown == EUnknown::State250 ? 0 : reached, Bar()->value()) << name;
                // The second line in the list is the failure of the first block, so its arrival
                // marks the moment of giving up.
                const bool gaveUp = kelotest::AdvanceClockUntil([this] { return Lines().size() > 1; }, 100, 60000);
                EXPECT_TRUE(gaveUp) << name;
                const int64_t after = static_cast<int64_t>(ZUL_GetTimeTick64()) - unknownSince;
                // The last known answer may be up to one 100 ms poll older than unknownSince,
                // which allows 29,900. The upper end leaves room for a few polls and clock steps.
                EXPECT_GE(after, 29900) << name;
                EXPECT_LE(after, 30300) << name << ": given up at the bound";
                // The device answers again for the next block.
                ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 0)) << name;
                simctl::ClearFaults();
            }
            ASSERT_TRUE(RunToEnd()) << name;
            EXPECT_EQ(c.lines, Lines()) << name;
            EXPECT_EQ(Bar()->maximum(), Bar()->value()) << name << ": every block was tried";
            EXPECT_TRUE(TakeEvents().empty()) << name << ": told in the list alone";
            Field<QPushButton>(m_dialog.get(), "m_pCloseBtn")->click();
            EXPECT_EQ(1, finished.count()) << name;
            EXPECT_FALSE(m_dialog->isVisible()) << name;
            // The dialog goes before the lists it was given are emptied. Counting the rows from 1
            // again keeps "File 1 - 2" right for the next case.
            m_dialog.reset();
            m_recordBlocks.clear();
            m_pictureBlocks.clear();
            m_rows.clear();
            m_nextRow = 1;
        }
    }
}

// ---- stop and close ----

TEST_F(RemoteBackupDialogTest, StopInTheLastBlockStopsTheDevicesBackupAndASecondStartRunsAgain) {
    RecordBlocks({1, 1, 4});
    ASSERT_EQ(1, ShowRecords(6 * 1048576ull));
    StartButton()->click();
    // Above 210 is more than 10 % into the third and last block, whose part of the bar starts at
    // 200.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return Bar()->value() > 210; }, 100, 60000));
    WhileJoining([this] { StopButton()->click(); });
    EXPECT_FALSE(m_dialog->IsRunning());
    EXPECT_EQ(0, Bar()->value()) << "nothing the worker sent before its end fills it again";
    // Delivers whatever the worker had queued for this thread before it ended. The bar has to stay
    // at 0 through that as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, Bar()->value());
    EXPECT_TRUE(Idle());
    EXPECT_EQ((std::vector<std::string>{"Start backup", "Backup ends"}), Lines());
    EXPECT_EQ(3u, simctl::CountCalls("NET_DVR_BackupByName"));
    // The device runs no backup any more: another one may start at once.
    NET_DVR_BACKUP_NAME_PARAM probe;
    std::memset(&probe, 0, sizeof(probe));
    probe.dwFileNum = 1;
    const LONG handle = NET_DVR_BackupByName(m_login, &probe);
    EXPECT_GE(handle, 0) << NET_DVR_GetLastError();
    // The probe is stopped again, or it would hold the device's backup when the dialog starts its
    // second run.
    EXPECT_TRUE(NET_DVR_StopBackup(handle));

    // Removes the probe's call too, so the 3 counted below are the blocks of the second run, which
    // begins again with the first block.
    simctl::ClearCallLog();
    StartButton()->click();
    EXPECT_EQ((std::vector<std::string>{"Start backup"}), Lines());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(3u, simctl::CountCalls("NET_DVR_BackupByName"));
    EXPECT_EQ(300, Bar()->value());
}

TEST_F(RemoteBackupDialogTest, TheDialogNeverEndsWhileItsWorkerRuns) {
    const struct {
        const char* name;
        std::function<void(CRemoteBackup&)> close;
    } cases[] = {
        {"close button", [](CRemoteBackup& dialog) { Field<QPushButton>(&dialog, "m_pCloseBtn")->click(); }},
        {"window close", [](CRemoteBackup& dialog) { dialog.close(); }},
        {"reject", [](CRemoteBackup& dialog) { dialog.reject(); }},
    };
    for (const auto& c : cases) {
        RecordBlocks({3});
        ASSERT_EQ(1, ShowRecords(3 * 1048576ull));
        m_dialog->show();
        // Starts as true, so the check below also fails if the end was never signalled.
        std::atomic<bool> ranAtEnd{true};
        // Notes the worker's state at the moment the dialog ends, since looking after the close
        // would not show which came first. It refers to a variable of this pass, and the dialog is
        // reset before that goes.
        QObject::connect(m_dialog.get(), &QDialog::finished, [this, &ranAtEnd] { ranAtEnd = m_dialog->IsRunning(); });
        QSignalSpy finished(m_dialog.get(), &QDialog::finished);
        StartButton()->click();
        ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return Bar()->value() > 10; }, 100, 60000)) << c.name;
        // Return clicks the hidden Confirm: it leaves a running backup alone.
        m_dialog->SlotSettings();
        EXPECT_TRUE(m_dialog->isVisible()) << c.name;
        EXPECT_TRUE(m_dialog->IsRunning()) << c.name;

        // Each way of closing has to stop and join the worker within the call, so the clock is
        // moved for it meanwhile.
        WhileJoining([&] { c.close(*m_dialog); });
        EXPECT_EQ(1, finished.count()) << c.name;
        EXPECT_FALSE(ranAtEnd) << c.name << ": joined before the end";
        EXPECT_FALSE(m_dialog->isVisible()) << c.name;
        EXPECT_EQ(0, Bar()->value()) << c.name;
        EXPECT_EQ("Backup ends", Lines().back()) << c.name;
        m_dialog.reset();
        m_recordBlocks.clear();
        m_rows.clear();
        m_nextRow = 1;
    }
}

TEST_F(RemoteBackupDialogTest, ACloseWhileTheBlocksArePreparedWaitsForTheWorker) {
    RecordBlocks({1, 1});
    ASSERT_EQ(1, ShowRecords(2 * 1048576ull));
    m_dialog->show();
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);
    // Served by the event loop pass of the first block's preparation.
    QMetaObject::invokeMethod(m_dialog.get(), "OnClose", Qt::QueuedConnection);
    StartButton()->click();
    // The queued close was served inside the click and left the dialog open, with the run going
    // on.
    EXPECT_EQ(0, finished.count());
    EXPECT_TRUE(m_dialog->IsRunning());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_BackupByName"));
    m_dialog->OnClose();
    // The count covers both closes together: the early one ended nothing and the one after the run
    // ended the dialog once.
    EXPECT_EQ(1, finished.count());
}

// The window the dialog was opened over closes: a running backup ends after
// its poll under way and is joined, one still preparing its blocks never
// starts; either way the dialog ends, asks the device nothing more (not
// even the free space a run's end reads) and tells nothing.
TEST_F(RemoteBackupDialogTest, TheWindowsCloseEndsTheBackupAndItsDialogSilently) {
    const struct {
        const char* name;
        bool running;  // else closed during the blocks' preparation
        // The blocks the device was asked to start by the time of the close: 1 of the 2 when
        // running, none when still preparing.
        size_t started;
    } cases[] = {
        {"running", true, 1},
        {"preparing", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The close in the case before hid the window, so it is shown again before a dialog is
        // opened over it.
        if (m_window->isHidden()) {
            ASSERT_NE(nullptr, Show());
        }
        RecordBlocks({3, 3});
        ASSERT_EQ(1, ShowRecords(6 * 1048576ull));
        // Ties the dialog to the window's configuration, so that the window's close can reach it.
        m_dialog->JoinWindowOf(m_window->GetDevConfigUnify());
        m_dialog->show();
        QSignalSpy finished(m_dialog.get(), &QDialog::finished);
        TakeEvents();
        simctl::ClearCallLog();
        // Tells a close that was never made (-1) from one that returned its own result.
        int closed = -1;
        if (c.running) {
            StartButton()->click();
            ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return Bar()->value() > 10; }, 100, 60000));
            // The window's close joins the worker on this thread, so it needs the clock moved just
            // as Stop does.
            WhileJoining([&] { closed = YK_REM_CloseWin(m_handle); });
        } else {
            // Served by the event loop pass of the first block's preparation.
            QMetaObject::invokeMethod(
                m_dialog.get(), [&] { closed = YK_REM_CloseWin(m_handle); }, Qt::QueuedConnection);
            StartButton()->click();
        }
        EXPECT_EQ(1, closed);
        EXPECT_FALSE(m_dialog->IsRunning());
        EXPECT_EQ(1, finished.count()) << "the dialog ended with the window";
        // The number of calls is taken right after the close. 2 s of held time are 20 poll
        // intervals, so a worker still at work would add to it.
        const size_t calls = simctl::CallLog().size();
        EXPECT_TRUE(kelotest::AdvanceClock(2000));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, simctl::CallLog().size()) << "no call after the close";
        EXPECT_EQ(c.started, simctl::CountCalls("NET_DVR_BackupByName"));
        const std::vector<std::string> lines = Lines();
        // Differs from Stop and from closing the dialog itself, which both list "Backup ends".
        EXPECT_TRUE(std::find(lines.begin(), lines.end(), "Backup ends") == lines.end()) << "its end is not told";
        EXPECT_TRUE(TakeEvents().empty());
        m_dialog.reset();
        m_recordBlocks.clear();
        m_rows.clear();
        m_nextRow = 1;
    }
}

// ---- as a search page hands found files over ----

TEST_F(RemoteBackupDialogTest, FortyFiveFoundFilesGoInBlocksOfTwenty) {
    // Two days back, so that all 45 recordings, 45 x 600 s or 7.5 hours in all, lie in the past.
    const time_t begin = static_cast<time_t>(ZUL_GetWallTime() / 1000) - 48 * 3600;
    std::vector<simctl::SearchRecord> seeded;
    for (int i = 0; i < 45; ++i) {
        simctl::SearchRecord record;
        record.begin = begin + i * 600;
        // Recordings of 590 s starting every 600 s leave gaps of 10 s, so no two overlap.
        record.end = record.begin + 590;
        record.fileName = "ch33_" + std::to_string(100 + i);
        record.size = 4096u * static_cast<uint32_t>(i + 1);
        seeded.push_back(record);
    }
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, 33, seeded));

    NET_DVR_FILECOND_V40 condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.lChannel = 33;  // the recorder's first IP channel
    condition.dwFileType = 0xFF;
    condition.dwIsLocked = 0xFF;
    condition.struStartTime = simtest::LocalSdkTime(begin - 60);
    // The last recording ends at begin + 44 x 600 + 590 = begin + 26,990 s, inside the 27,000 s
    // asked for, and the start lies a minute before the first one.
    condition.struStopTime = simtest::LocalSdkTime(begin + 45 * 600);
    const LONG find = m_backup->FindRemoteFile(condition);
    ASSERT_GE(find, 0) << NET_DVR_GetLastError();
    std::vector<NET_DVR_FINDDATA_V40> found;
    // A found file is kept and the search goes on. While the device is still looking the loop asks
    // again, and every other answer ends it, -1 through the loop's condition and the rest through
    // the break.
    for (int status = 0; status != -1;) {
        NET_DVR_FINDDATA_V40 file;
        std::memset(&file, 0, sizeof(file));
        status = m_backup->FindNextRemoteFile(find, file);
        if (status == NET_DVR_FILE_SUCCESS) {
            found.push_back(file);
        } else if (status != NET_DVR_ISFINDING) {
            break;
        }
    }
    // The search is closed before the count is checked, so a wrong count does not leave it open on
    // the device.
    ASSERT_TRUE(m_backup->FindRemoteFileClose(find));
    ASSERT_EQ(45u, found.size());

    unsigned long long total = 0;
    for (size_t first = 0; first < found.size(); first += NET_DVR_BACKUP_MAX_FILES) {
        auto block = std::make_unique<NET_DVR_BACKUP_NAME_PARAM>();
        std::memset(block.get(), 0, sizeof(NET_DVR_BACKUP_NAME_PARAM));
        // With 45 files the steps start at 0, 20 and 40, and the last block ends at min(45, 60) =
        // 45, so it holds 5 files.
        const size_t last = std::min(found.size(), first + NET_DVR_BACKUP_MAX_FILES);
        for (size_t i = first; i < last; ++i) {
            // dwFileNum is both the next free slot and the count, which relies on the zeroing
            // above.
            NET_DVR_FINDDATA_V30& file = block->struFileList[block->dwFileNum++];
            // The search result and the block use different structures, so the fields are copied
            // one by one and the name by the size of its target.
            std::memcpy(file.sFileName, found[i].sFileName, sizeof(file.sFileName));
            file.struStartTime = found[i].struStartTime;
            file.struStopTime = found[i].struStopTime;
            file.dwFileSize = found[i].dwFileSize;
            total += found[i].dwFileSize;
        }
        // first counts from 0 and last is one past the end, so first + 1 and last are the
        // inclusive rows counted from 1: 20 and 40 give 21 - 40.
        m_rows.emplace_back(static_cast<int>(first) + 1, static_cast<int>(last));
        m_recordBlocks.push_back(block.get());
        m_records.push_back(std::move(block));
    }
    ASSERT_EQ((std::vector<std::pair<int, int>>{{1, 20}, {21, 40}, {41, 45}}), m_rows);

    // Drops the search's own calls before the backup's are looked at.
    simctl::ClearCallLog();
    ASSERT_EQ(1, ShowRecords(total));
    ChooseDisk("HDD 2");
    StartButton()->click();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ((std::vector<std::string>{"items=20 disk=HDD 2 player=0", "items=20 disk=HDD 2 player=0",
                                        "items=5 disk=HDD 2 player=0"}),
              Details("NET_DVR_BackupByName"));
    EXPECT_EQ((std::vector<std::string>{"Start backup", "Backup ends"}), Lines());
    // The short third block fills its 100 steps like the full ones, as the bar goes by blocks and
    // not by files.
    EXPECT_EQ(300, Bar()->value());
}

}  // namespace remotebackupdialog
}  // namespace ykremwindow
