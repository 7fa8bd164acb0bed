// The record file download dialog on the demo recorder with the clock held:
// the queue runs one file after another, a refused file or a broken
// transfer fails only that file, Stop and Download restart the stopped one,
// and no transfer is left open or writes after the dialog is done with it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ProgramFont.h"
#include "TestDir.h"
#include "Zul.h"
#include "record/FileDownload.h"
#include "record/FileDownloadDialog.h"
#include "record/FileDownloadModel.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimMediaControl.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace ykremwindow {
namespace filedownload {

using YKConfig::CTimerFactory;
using YKConfig::FileDownload;
using YKConfig::FileDownloadDialog;
using YKConfig::FileDownloadModel;
using YKConfig::FileItem;

// Time stands still here unless a test moves it: Second() advances the held clock by one second,
// which drives both the simulated transfers and the dialog's poll, so a state can be caught
// between two polls. Files() picks real recordings and notes their sizes in m_sizes;
// PaceDownloads() turns those into a rate and so has to come after it and before the download
// starts. Open transfers are counted through simctl::PlaybackCount(), the measure for whether
// anything was left running.
class FileDownloadTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        m_login = LoginTo(kDemoRecorder);
        ASSERT_GE(m_login, 0);
        // Held from the present moment and not before the login, which still runs on the real
        // clock. The value is in milliseconds.
        ZUL_Clock_SetManual(ZUL_GetWallTime());
    }
    void TearDown() override {
        // The fixture is taken down while the clock is still held; real time comes back last, for
        // the tests that follow.
        DeviceConfigWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    // `count` recordings of the recorder of a few minutes
    // each, from yesterday, as the files page lists them.
    std::vector<FileItem> Files(size_t count) {
        const time_t now = static_cast<time_t>(ZUL_GetWallTime() / 1000);
        std::vector<FileItem> files;
        std::vector<simctl::RecordSegment> recorded;
        // The first channel that records: the demo recorder's cameras sit on
        // its IP channels.
        for (int channel = 1; channel <= 96 && recorded.empty(); ++channel) {
            // The window ends an hour ago, which keeps out what is being recorded now. The search
            // stops at the first channel with any recording, even if too few of them pass the
            // length filter below.
            recorded = simctl::Recordings(kDemoRecorderId, channel, now - 2 * 86400, now - 3600);
        }
        for (const simctl::RecordSegment& s : recorded) {
            // Lengths from 60 to 600 seconds are kept, both ends included. That bounds the longest
            // at ten times the shortest, which PaceDownloads() counts on.
            if (s.end - s.begin < 60 || s.end - s.begin > 600) {
                continue;
            }
            FileItem item;
            item.strFileName = QString::fromStdString(s.fileName);
            item.strSize = QString::number(s.size / 1024) + QStringLiteral("KB");
            item.strStartTime = QStringLiteral("start");
            item.strEndTime = QStringLiteral("end");
            files.push_back(item);
            // Sizes add up over calls and cover the files returned, not the segments skipped.
            m_sizes.push_back(s.size);
            if (files.size() == count) {
                break;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so tests that rely
        // on the count assert it again.
        EXPECT_EQ(count, files.size());
        return files;
    }

    // Downloads started from now on take about `seconds` for the smallest
    // of the files listed so far (the others up to ten times as long), so
    // every file is caught running for a few polls.
    void PaceDownloads(int seconds) {
        uint32_t smallest = UINT32_MAX;
        for (uint32_t size : m_sizes) {
            smallest = std::min(smallest, size);
        }
        // Bytes times 8 over 1000 gives kilobits, divided by the seconds a rate: 1000000 bytes in
        // 4 seconds make 2000, plus 1. The added 1 keeps the rate above zero for tiny files. The
        // product is taken in 64 bits because 32 would overflow from 512 MB on.
        simctl::SetDownloadRate(static_cast<uint32_t>(uint64_t{smallest} * 8 / 1000 / seconds + 1));
    }

    // One second of the held clock: the transfers move, then the poll runs.
    static void Second() {
        // The simulator settles before the clock moves, so a step does not overtake work still
        // under way; the event pass afterwards delivers what the step set off.
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(1000);
        QCoreApplication::processEvents();
    }
    // Seconds until `reached`, at most `limit` of them; false when it never was.
    template <class Reached>
    static bool SecondsUntil(Reached reached, int limit = 600) {
        // The condition is tested before a second is spent, so one that already holds costs no
        // time, and once more after the loop, so one met in the last second still counts. The
        // limit is in held seconds, not in real waiting.
        for (int second = 0; second < limit && !reached(); ++second) {
            Second();
        }
        return reached();
    }

    static QPushButton* Button(FileDownloadDialog& dialog, const char* name) {
        return Field<QPushButton>(dialog.GetSetUpUiWidget(), name);
    }
    static std::vector<std::string> Statuses(FileDownloadDialog& dialog) {
        std::vector<std::string> statuses;
        for (int row = 0; row < dialog.Model()->rowCount(); ++row) {
            statuses.push_back(dialog.Model()->StatusText(row).toStdString());
        }
        return statuses;
    }
    static bool Running(const QString& status) {
        // Digits and a percent sign only. "Downloading", the status between the start and the
        // first position read, does not match, so waiting for this means that a poll has seen the
        // transfer.
        return QRegularExpression(QStringLiteral("^\\d+%$")).match(status).hasMatch();
    }
    static std::string LocalFile(const kelotest::TestDir& dir, const FileItem& item) {
        return dir.File(item.strFileName.toStdString() + ".mp4");
    }
    static std::string Folder(const kelotest::TestDir& dir) {
        std::string folder = dir.Path();
        folder.pop_back();
        return folder;
    }

    std::vector<uint32_t> m_sizes;
};

TEST_F(FileDownloadTest, ATransferWritesTheFileIntoTheFolderUnderItsName) {
    kelotest::TestDir dir;
    const std::vector<FileItem> files = Files(1);
    ASSERT_EQ(1u, files.size());
    FileDownload download;
    // The calls have a fixed order, Init, Prepare, Start. An Init without a login or a folder is
    // refused and leaves the object as unready as before, with -1 for the progress.
    EXPECT_FALSE(download.Prepare("x")) << "not ready before Init";
    EXPECT_FALSE(download.Init(-1, Folder(dir)));
    EXPECT_FALSE(download.Init(m_login, ""));
    EXPECT_EQ(-1, download.GetProgress());
    EXPECT_FALSE(download.Start());
    ASSERT_TRUE(download.Init(m_login, Folder(dir)));
    ASSERT_TRUE(download.Prepare(files[0].strFileName.toStdString()));
    EXPECT_EQ(LocalFile(dir, files[0]), download.TargetPath());
    ASSERT_TRUE(download.Start());
    // No rate was set here, so ten held seconds must do at the simulator's own pace.
    ASSERT_TRUE(SecondsUntil([&] { return download.GetProgress() == 100; }, 10));
    EXPECT_GT(kelotest::ReadFileBytes(LocalFile(dir, files[0])).size(), 0u);
    // Reaching 100 does not close the transfer; Stop does, and the count falls to 0. With the
    // handle gone a second Stop has nothing to close and says so.
    EXPECT_TRUE(download.Stop());
    EXPECT_EQ(0, simctl::PlaybackCount());
    EXPECT_FALSE(download.Stop()) << "the handle is spent";

    // A refusal leaves the SDK's error as this thread's library error.
    simctl::FailNextCall("NET_DVR_GetFileByName", NET_DVR_NO_SUCH_FILE);
    // The file is requested in Prepare, so a refusal shows there and not in Start.
    EXPECT_FALSE(download.Prepare(files[0].strFileName.toStdString()));
    EXPECT_EQ(Pair(1, NET_DVR_NO_SUCH_FILE), Error());
}

TEST_F(FileDownloadTest, ARefusedFileFailsAloneAndTheQueueEndsOneTickAfterTheLast) {
    kelotest::TestDir dir;
    const std::vector<FileItem> files = Files(3);
    ASSERT_EQ(3u, files.size());
    PaceDownloads(4);
    FileDownloadDialog dialog(nullptr);
    dialog.Init(files, QString::fromStdString(Folder(dir)), m_login);
    EXPECT_EQ((std::vector<std::string>{"Wait", "Wait", "Wait"}), Statuses(dialog));
    // Column 0 counts the rows from 1, column 1 holds the file name.
    EXPECT_EQ(QStringLiteral("1"), dialog.Model()->item(0, 0)->text());
    EXPECT_EQ(files[1].strFileName, dialog.Model()->item(1, 1)->text());
    EXPECT_FALSE(Button(dialog, "btnStop")->isEnabled());

    Button(dialog, "btnDownload")->click();
    // No time has passed since the click: the first file is started by the button itself, not by a
    // later poll.
    EXPECT_EQ((std::vector<std::string>{"Downloading", "Wait", "Wait"}), Statuses(dialog));
    EXPECT_FALSE(Button(dialog, "btnDownload")->isEnabled());
    EXPECT_TRUE(Button(dialog, "btnStop")->isEnabled());
    // Once a percentage shows, the first file's own request is surely behind, and the failure
    // armed next cannot hit it.
    ASSERT_TRUE(SecondsUntil([&] { return Running(dialog.Model()->StatusText(0)); }));
    // The device refuses the next file it is asked for: the second.
    simctl::FailNextCall("NET_DVR_GetFileByName", NET_DVR_NO_SUCH_FILE);
    ASSERT_TRUE(SecondsUntil([&] { return dialog.Model()->StatusText(0) == QStringLiteral("Finished"); }));
    // One tick does it all: the first file ends, the second is refused and the third starts,
    // without a poll spent on the refused one.
    EXPECT_EQ((std::vector<std::string>{"Finished", "Failed", "Downloading"}), Statuses(dialog));
    EXPECT_EQ(1, simctl::PlaybackCount()) << "the first file's transfer was released";
    ASSERT_TRUE(SecondsUntil([&] { return dialog.Model()->StatusText(2) == QStringLiteral("Finished"); }));
    EXPECT_EQ(0, simctl::PlaybackCount());
    EXPECT_EQ(QStringLiteral("Cancel"), Button(dialog, "btnCancel")->text());
    // After a last file that finishes normally, the next poll finds the queue empty; that is when
    // the caption changes and the polling ends.
    Second();
    EXPECT_EQ(QStringLiteral("Finished"), Button(dialog, "btnCancel")->text());
    EXPECT_FALSE(Button(dialog, "btnDownload")->isEnabled());
    EXPECT_FALSE(Button(dialog, "btnStop")->isEnabled());
    EXPECT_FALSE(dialog.Model()->Polling());
    EXPECT_TRUE(kelotest::FileExists(LocalFile(dir, files[0])));
    EXPECT_FALSE(kelotest::FileExists(LocalFile(dir, files[1])));
    EXPECT_TRUE(kelotest::FileExists(LocalFile(dir, files[2])));
    EXPECT_TRUE(TakeEvents().empty()) << "no box for a failed file";
}

TEST_F(FileDownloadTest, ABrokenTransferOfTheLastFileEndsTheQueueAtOnce) {
    kelotest::TestDir dir;
    const std::vector<FileItem> files = Files(2);
    ASSERT_EQ(2u, files.size());
    PaceDownloads(4);
    FileDownloadDialog dialog(nullptr);
    dialog.Init(files, QString::fromStdString(Folder(dir)), m_login);
    Button(dialog, "btnDownload")->click();
    // A percentage in the second row implies that the first file is through, so the failure armed
    // next falls on the last one.
    ASSERT_TRUE(SecondsUntil([&] { return Running(dialog.Model()->StatusText(1)); }));
    // The position is what a poll asks for, so the next second runs into this error.
    simctl::FailNextCall("NET_DVR_GetDownloadPos", NET_DVR_NETWORK_RECV_TIMEOUT);
    Second();
    EXPECT_EQ((std::vector<std::string>{"Finished", "Failed"}), Statuses(dialog));
    // No extra second is needed here, unlike after a last file that finishes normally.
    EXPECT_EQ(QStringLiteral("Finished"), Button(dialog, "btnCancel")->text());
    EXPECT_EQ(0, simctl::PlaybackCount());
    // The code of the broken transfer must survive its closing, which happens before this line.
    EXPECT_EQ(Pair(1, NET_DVR_NETWORK_RECV_TIMEOUT), Error());
}

TEST_F(FileDownloadTest, StopMarksTheFileInHandAndDownloadStartsItAgain) {
    kelotest::TestDir dir;
    const std::vector<FileItem> files = Files(3);
    ASSERT_EQ(3u, files.size());
    PaceDownloads(4);
    FileDownloadDialog dialog(nullptr);
    dialog.Init(files, QString::fromStdString(Folder(dir)), m_login);
    Button(dialog, "btnDownload")->click();
    ASSERT_TRUE(SecondsUntil([&] { return Running(dialog.Model()->StatusText(1)); }));
    Button(dialog, "btnStop")->click();
    // Stop holds the whole queue: the waiting file is not started in place of the stopped one.
    EXPECT_EQ((std::vector<std::string>{"Finished", "Manual Stop", "Wait"}), Statuses(dialog));
    EXPECT_EQ(0, simctl::PlaybackCount());
    EXPECT_TRUE(Button(dialog, "btnDownload")->isEnabled());
    EXPECT_FALSE(Button(dialog, "btnStop")->isEnabled());
    // Stopped, the file no longer grows, however long the dialog stays.
    const size_t stopped = kelotest::ReadFileBytes(LocalFile(dir, files[1])).size();
    // The clock runs on for five seconds, so a transfer left open would have had time to write.
    for (int second = 0; second < 5; ++second) {
        Second();
    }
    EXPECT_EQ(stopped, kelotest::ReadFileBytes(LocalFile(dir, files[1])).size());
    EXPECT_EQ("Manual Stop", dialog.Model()->StatusText(1).toStdString());

    Button(dialog, "btnDownload")->click();
    // The queue resumes at the stopped row; the finished file is not fetched again and the waiting
    // one is not preferred.
    EXPECT_EQ((std::vector<std::string>{"Finished", "Downloading", "Wait"}), Statuses(dialog));
    // The caption is awaited and not the last row's status, as it changes one poll later and marks
    // the end of the queue.
    ASSERT_TRUE(SecondsUntil([&] { return Button(dialog, "btnCancel")->text() == QStringLiteral("Finished"); }));
    EXPECT_EQ((std::vector<std::string>{"Finished", "Finished", "Finished"}), Statuses(dialog));
    EXPECT_EQ(0, simctl::PlaybackCount());
}

// The dialog keeps its designed size: at the program's font its columns
// grow to the file names, sizes and times, the list scrolling sideways, and
// its buttons to their texts, so nothing it lists reads cut.
TEST_F(FileDownloadTest, TheQueueReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    std::vector<FileItem> files = Files(3);
    for (FileItem& item : files) {
        // Files() fills in short words for the times; full dates are needed to put the column
        // widths to the test.
        item.strStartTime = QStringLiteral("2026-12-30 01:50:00");
        item.strEndTime = QStringLiteral("2026-12-30 02:50:00");
    }
    kelotest::TestDir dir;
    {
        FileDownloadDialog dialog(nullptr);
        dialog.Init(files, QString::fromStdString(Folder(dir)), m_login);
        dialog.show();
        // The event pass lets the layout settle before the texts are measured.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    }
    QApplication::setFont(before);
}

TEST_F(FileDownloadTest, WithoutAFolderOrALoginTheQueueStaysEmpty) {
    const std::vector<FileItem> files = Files(2);
    const struct {
        const char* what;
        QString folder;
        int login;
    } cases[] = {
        {"empty folder", QString(), 0},
        {"login -1", QStringLiteral("/tmp/rec"), -1},
    };
    for (const auto& c : cases) {
        // Cleared before the dialog is built, so a request made by Init would be counted as well.
        simctl::ClearCallLog();
        FileDownloadDialog dialog(nullptr);
        // The real login is known only at run time, so the table's 0 merely means to use it, and a
        // negative value passes -1.
        dialog.Init(files, c.folder, c.login < 0 ? -1 : m_login);
        EXPECT_EQ(0, dialog.Model()->rowCount()) << c.what;
        Button(dialog, "btnDownload")->click();
        // A second goes by in case a poll, and not the click, would ask for a file.
        Second();
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetFileByName")) << c.what;
    }
}

TEST_F(FileDownloadTest, NoTransferOutlivesCancelTheTitleBarsCloseOrTheDialog) {
    const std::vector<FileItem> files = Files(2);
    ASSERT_EQ(2u, files.size());
    PaceDownloads(4);
    enum class EEnd { Cancel, TitleBarClose, Destroyed };
    for (EEnd end : {EEnd::Cancel, EEnd::TitleBarClose, EEnd::Destroyed}) {
        // A new folder for each way of ending, so files from the round before cannot blur the
        // sizes.
        kelotest::TestDir dir;
        {
            FileDownloadDialog dialog(nullptr);
            dialog.show();
            dialog.Init(files, QString::fromStdString(Folder(dir)), m_login);
            Button(dialog, "btnDownload")->click();
            ASSERT_TRUE(SecondsUntil([&] { return Running(dialog.Model()->StatusText(0)); }));
            ASSERT_EQ(1, simctl::PlaybackCount());
            if (end == EEnd::Cancel) {
                Button(dialog, "btnCancel")->click();
            } else if (end == EEnd::TitleBarClose) {
                // The title bar's button is looked up on the dialog itself, whereas Button()
                // searches the widget inside it.
                Field<QPushButton>(&dialog, "m_pCloseBtn")->click();
            }
            // Cancel and the title bar must release the transfer while the dialog object still
            // lives. For the third way there is nothing to check until the scope ends and the
            // destructor has run.
            if (end != EEnd::Destroyed) {
                EXPECT_FALSE(dialog.isVisible());
                EXPECT_EQ(0, simctl::PlaybackCount());
                EXPECT_FALSE(dialog.Model()->Polling());
            }
        }
        EXPECT_EQ(0, simctl::PlaybackCount());
        // At this pace even the smallest file takes about four seconds, so a transfer still open
        // would go on writing in the five that follow, or the queue would begin the second file.
        const size_t written = kelotest::ReadFileBytes(LocalFile(dir, files[0])).size();
        for (int second = 0; second < 5; ++second) {
            Second();
        }
        EXPECT_EQ(written, kelotest::ReadFileBytes(LocalFile(dir, files[0])).size());
        EXPECT_FALSE(kelotest::FileExists(LocalFile(dir, files[1])));
    }
}

}  // namespace filedownload
}  // namespace ykremwindow
