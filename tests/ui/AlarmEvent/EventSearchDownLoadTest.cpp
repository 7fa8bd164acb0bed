/*
 * Drives the download dialog of an event playback window against a simulated recorder and a
 * stepped clock. Open() plants recordings and events, searches, prepares window 1 and opens its
 * dialog, leaving the dialog and the downloader of slot 0 in members that the tests then use.
 * Tests tick rows, start the download and let RunUntil() step the clock until the dialog shows the
 * awaited state. To act on a file in mid-transfer they hold the recorder's pictures before
 * starting, wait for "Downloading", and then call Throttle(), which lets pictures flow at the
 * lowest speed used here. Results are read from the row states, the buttons, the toasts and the
 * operation and event records.
 */
#include "EventPlayWndFixture.h"

#include "AlarmEvent/CEventSearchDownLoad.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "playback/CDownloadStatus.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "simctl/SimSearchControl.h"
#include "simctl/SimStorageControl.h"
#include "ui_CEventSearchDownLoadClass.h"
#include "sim/AdvanceClock.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CPlaybackFile;
using Kelo7310::CStreamDownloader;

// The download dialog of window 1, opened as the operator opens it, over
// the motion events of "Lobby" that the search found.
class EventSearchDownLoadTest : public kelotest::EventPlayWndFixture {
protected:
    // `count` events of 2 s, 10 s apart, from 09:00:01, all recorded.
    void Open(int count) {
        std::vector<simctl::SearchEvent> events;
        for (int i = 0; i < count; ++i) {
            simctl::SearchEvent motion;
            // The third event (i = 2) begins at 09:00:21 and ends at 09:00:23.
            motion.begin = m_t + 1 + 10 * i;
            motion.end = motion.begin + 2;
            motion.channels = {1};
            events.push_back(motion);
        }
        // One recording spans the whole series: for three events it runs 38 s, while the last
        // event ends 23 s in. Recordings and events must be in place before Search(), which reads
        // them.
        ASSERT_TRUE(simctl::SetRecordings("dvr", 1, {kelotest::PlaybackRecording(m_t, m_t + 10 * count + 8)}));
        ASSERT_TRUE(simctl::SetEvents("dvr", events));
        ASSERT_TRUE(Search());
        ASSERT_TRUE(Prepare(1));
        Window(0).OnDownLoad();
        m_dialog = Window(0).GetDownLoadDlg();
        ASSERT_NE(m_dialog, nullptr);
        ASSERT_EQ(Model()->rowCount(), count);
        // Slot 0 belongs to window 1. The downloader is fetched from m_event and not from the
        // window, so a test can still ask it after the window is gone.
        m_downloader = m_event->GetStreamDownloader(0);
    }
    QStandardItemModel* Model() { return m_dialog->GetModel(); }
    KeloUiForMac::Ui_CEventSearchDownLoadClass* Form() { return m_dialog->Form(); }
    // The row must exist: item() gives null for a row outside the model.
    QString Status(int row) { return Model()->item(row, CEventSearchDownLoad::ColumnStatus)->text(); }
    std::vector<QString> Statuses() {
        std::vector<QString> all;
        for (int row = 0; row < Model()->rowCount(); ++row) {
            all.push_back(Status(row));
        }
        return all;
    }
    // The tick sits on the item of column 0, the same one that shows the file's number.
    bool Ticked(int row) { return Model()->item(row, 0)->checkState() == Qt::Checked; }
    void Tick(int row, bool on) { Model()->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
    // Both halves are needed: the downloader may have ended while the dialog has yet to handle its
    // last report, and the list is enabled again only by the dialog.
    bool Idle() { return !m_downloader->IsDownloading() && Form()->m_pViewLog->isEnabled(); }
    // Lets the download run, its reports arrive and the check timer tick.
    bool RunUntil(const std::function<bool()>& reached) { return kelotest::AdvanceClockUntil(reached); }
    // Keeps the file in transfer from finishing while the test acts on it.
    // The recorder sends no pictures until then (a short file could
    // otherwise end before it is seen downloading).
    // A picture is let through first, so that a stop finds one to take the
    // file's snapshot from.
    void Throttle() {
        ASSERT_TRUE(m_downloader->SetDownloadSpeed(1));
        // Counted before the pictures are released, so that a higher count proves one was sent
        // after the release and not earlier.
        const int held = simctl::PlaybackPicturesSent("dvr", 1);
        ASSERT_TRUE(simctl::HoldPlaybackPictures("dvr", 1, false));
        // The hold on later playbacks is lifted too, as a test may have set it for the files that
        // follow.
        ASSERT_TRUE(simctl::HoldLaterPlaybackPictures("dvr", 1, false));
        ASSERT_TRUE(RunUntil([&] { return simctl::PlaybackPicturesSent("dvr", 1) > held; }));
        QCoreApplication::processEvents();
        // Toasts raised up to here, such as the link to a file already finished, are dropped. What
        // a test reads afterwards comes from its own action.
        m_toasts.clear();
    }
    // Called before the download starts, so that the first file stays in "Downloading" until
    // Throttle() or the test releases it.
    static void HoldPictures() { ASSERT_TRUE(simctl::HoldPlaybackPictures("dvr", 1, true)); }
    void ClickHeaderBox() {
        CTableView* view = Form()->m_pViewLog;
        // The header has no usable geometry until the dialog is shown, so this comes before the
        // position is computed.
        m_dialog->show();
        view->header()->grab();  // lays out where the box is painted
        const QPoint box(view->header()->sectionViewportPosition(0) + 4 + view->indentation() + 3 + 8,
                         view->header()->height() / 2);
        // The click goes to the viewport, because that is the widget through which a Qt item view
        // receives its mouse events; the point is in its coordinates.
        QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    }
    static QString Space() { return "The space of hard drive is not enough."; }

    CEventSearchDownLoad* m_dialog = nullptr;
    CStreamDownloader* m_downloader = nullptr;
};

TEST_F(EventSearchDownLoadTest, TheTicksDecideWhetherThereIsAnythingToDownload) {
    // Declared before the dialog that is given its address, so it is destroyed after it.
    CEventPlaybackPlayWndPrivate priv;
    CEventSearchDownLoad empty(&priv, {}, nullptr, "none", nullptr);
    EXPECT_EQ(empty.GetModel()->rowCount(), 0);
    EXPECT_FALSE(empty.Form()->m_pDownloadBtn->isEnabled());

    Open(3);
    EXPECT_EQ(m_dialog->GetTitle(), "Files download( Window01:Hall Lobby)");
    // The shown number counts from 1, the model's row from 0.
    EXPECT_EQ(Model()->item(0, 0)->text(), "1");
    // Row 1 is the event with i = 1: it begins 1 + 10 = 11 s after 09:00:00 and lasts 2 s.
    EXPECT_EQ(Model()->item(1, 1)->text(), "2016-10-26 09:00:11");
    EXPECT_EQ(Model()->item(1, 2)->text(), "2016-10-26 09:00:13");
    EXPECT_EQ(Statuses(), (std::vector<QString>{"Wait", "Wait", "Wait"}));
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(m_dialog->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(m_dialog->isModal());
    EXPECT_FALSE(Form()->m_pDownloadBtn->isEnabled());
    Tick(1, true);
    EXPECT_TRUE(Form()->m_pDownloadBtn->isEnabled());
    Tick(1, false);
    EXPECT_FALSE(Form()->m_pDownloadBtn->isEnabled());
    // From no ticks at all, one click on the header's box ticks every row.
    ClickHeaderBox();
    EXPECT_TRUE(Ticked(0) && Ticked(1) && Ticked(2));
    EXPECT_TRUE(Form()->m_pDownloadBtn->isEnabled());
}

// At the program's font every state a file's row may come to hold is whole
// in the Status column, though the states are written long after the
// columns were fitted to the rows, into the column the others leave room.
TEST_F(EventSearchDownLoadTest, EveryStateIsWholeInItsColumnAtTheProgramsFont) {
    // The font is global to the application, so it is kept here and put back at the end for the
    // tests that follow.
    const QFont before = QApplication::font();
    // Set before Open(), since the columns are fitted to the rows when the dialog is filled.
    QApplication::setFont(KeloProgramFont());
    Open(2);
    CTableView* view = Form()->m_pViewLog;
    m_dialog->show();
    QCoreApplication::processEvents();
    for (const CDownloadStatus::Status state :
         {CDownloadStatus::Wait, CDownloadStatus::Downloading, CDownloadStatus::Completed, CDownloadStatus::ManualStop,
          CDownloadStatus::Exception}) {
        QStandardItem* cell = Model()->item(1, CEventSearchDownLoad::ColumnStatus);
        cell->setText(CDownloadStatus::Text(state));
        QCoreApplication::processEvents();
        // The visible part of the cell ends at its own right edge or at the viewport's last pixel,
        // whichever comes first. QRect::right() is inclusive, hence the + 1: a cell from 300 to
        // 419 in a viewport 400 wide shows 399 - 300 + 1 = 100 pixels.
        const QRect room = view->visualRect(cell->index());
        EXPECT_GE(std::min(room.right(), view->viewport()->width() - 1) - room.left() + 1,
                  view->sizeHintForIndex(cell->index()).width())
            << cell->text().toStdString();
    }
    // Giving room to the status must not cut the other columns short.
    for (int column = 0; column < CEventSearchDownLoad::ColumnStatus; ++column) {
        const QModelIndex cell = Model()->index(0, column);
        EXPECT_GE(view->columnWidth(column), view->sizeHintForIndex(cell).width()) << column;
    }
    m_dialog->close();
    QApplication::setFont(before);
}

TEST_F(EventSearchDownLoadTest, TheTickedFilesComeOneAfterTheOtherAndAreUnticked) {
    Open(3);
    for (int row = 0; row < 3; ++row) {
        Tick(row, true);
    }
    Form()->m_pDownloadBtn->click();
    // An enabled Stop button is the sign that the download has really begun; the locks checked
    // next hold from then on.
    ASSERT_TRUE(RunUntil([&] { return Form()->m_pStopBtn->isEnabled(); }));
    EXPECT_FALSE(Window(0).GetPrivate()->m_pSwitchChannelBtn->isEnabled()) << "no switching while downloading";
    EXPECT_FALSE(Window(0).GetPrivate()->m_pChannelMenu->isEnabled());
    EXPECT_FALSE(Form()->m_pViewLog->isEnabled());
    EXPECT_TRUE(m_dialog->IsChecking());
    // The third row is awaited along with Idle(), as it is the last file to be fetched.
    ASSERT_TRUE(RunUntil([&] { return Idle() && Status(2) == "Download Completed"; }));
    EXPECT_EQ(Statuses(), (std::vector<QString>(3, "Download Completed")));
    EXPECT_FALSE(Ticked(0) || Ticked(1) || Ticked(2));
    EXPECT_FALSE(Form()->m_pDownloadBtn->isEnabled()) << "nothing left ticked";
    EXPECT_FALSE(Form()->m_pStopBtn->isEnabled());
    EXPECT_TRUE(Window(0).GetPrivate()->m_pSwitchChannelBtn->isEnabled());
    EXPECT_TRUE(Window(0).GetPrivate()->m_pChannelMenu->isEnabled());
    EXPECT_FALSE(m_dialog->IsChecking()) << "the space watch ends with the download";
    const std::vector<QString> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 4u) << "three file links and the end";
    EXPECT_EQ(toasts.back(), " Window01:Hall LobbyDownload Completed.");
    const auto rows = OperationRows();
    ASSERT_EQ(rows.size(), 2u);
    // The row is written by the download's start, which may come after the
    // waits above have stepped the clock.
    EXPECT_GE(rows[0].time, kelotest::kBusinessTestNow);
    // The time is compared with itself here, which leaves the other fields to be judged; its lower
    // bound was checked just before.
    EXPECT_EQ(rows[0], (kelotest::OperationRow{kelotest::kNoKey, m_hallGroup->GetLSH(), m_live->GetLSH(), rows[0].time,
                                               804, "Start Remote Files Download", RootKey()}));
    EXPECT_EQ(rows[1].type, 805);
    EXPECT_EQ(rows[1].content, "Stop Remote Files Download");
}

TEST_F(EventSearchDownLoadTest, AStatusFollowsThePositionAmongTheTickedRows) {
    Open(5);
    // Two of five rows are ticked, so the downloader's file 0 is row 1 and its file 1 is row 4.
    Tick(1, true);
    Tick(4, true);
    m_dialog->OnDownLoad();
    // Report 5 of the downloader's second file.
    CStreamDownloaderEvent second;
    second.m_nState = Kelo7310::CObservableStreamDownloader::StateFileStart;
    second.m_nDownloadIndex = 1;
    m_dialog->OnStreamDownloaderEvent(second);
    EXPECT_EQ(Status(4), "Downloading");
    // With two files, the indexes -1 and 2 belong to none. Index 2 would hit row 2 if it were
    // taken for a row number, so that row must still say "Wait".
    for (int outside : {-1, 2}) {
        second.m_nDownloadIndex = outside;
        m_dialog->OnStreamDownloaderEvent(second);
    }
    EXPECT_EQ(Status(0), "Wait");
    EXPECT_EQ(Status(2), "Wait");
    // Stopping waits on the clock, so the call runs with the clock moving.
    kelotest::AdvanceClockDuringCall([&] { m_dialog->OnStop(); });
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
}

TEST_F(EventSearchDownLoadTest, StopInTheSecondFileLeavesTheThirdWaitingAndTicked) {
    Open(3);
    for (int row = 0; row < 3; ++row) {
        Tick(row, true);
    }
    // The first file goes; the second is held once it has started.
    HoldPictures();
    m_dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Downloading"; }));
    // The order matters: later playbacks are held before the first is released, otherwise the
    // second file could run to its end before it is seen.
    ASSERT_TRUE(simctl::HoldLaterPlaybackPictures("dvr", 1, true));
    ASSERT_TRUE(simctl::HoldPlaybackPictures("dvr", 1, false));
    ASSERT_TRUE(RunUntil([&] { return Status(1) == "Downloading"; }));
    Throttle();
    kelotest::AdvanceClockDuringCall([&] { Form()->m_pStopBtn->click(); });
    // The status is awaited as well, because the row is rewritten by a report that arrives after
    // the stop.
    ASSERT_TRUE(RunUntil([&] { return Idle() && Status(1) != "Downloading"; }));
    EXPECT_EQ(Statuses(), (std::vector<QString>{"Download Completed", "Manual Stop", "Wait"}));
    EXPECT_TRUE(Ticked(1) && Ticked(2));
    EXPECT_TRUE(Form()->m_pDownloadBtn->isEnabled());
    const std::vector<QString> toasts = Toasts();
    // The first file's link was dropped in Throttle(), so one toast is left.
    ASSERT_EQ(toasts.size(), 1u) << "the link to the stopped file";
    EXPECT_FALSE(toasts[0].isEmpty());
}

TEST_F(EventSearchDownLoadTest, RefusalsStartNothing) {
    Open(2);
    // Nothing is ticked yet, which is told before any right is looked at.
    m_dialog->OnDownLoad();
    EXPECT_EQ(Toasts(), std::vector<QString>{"Please select download file."});
    Tick(0, true);
    // From here the logged-in user lacks the download right; the ticked row alone does not start
    // anything.
    LoginOperator();
    m_dialog->OnDownLoad();
    EXPECT_EQ(Toasts(), std::vector<QString>{"No remote download privilege."});
    EXPECT_FALSE(m_downloader->IsDownloading());
    EXPECT_FALSE(m_dialog->IsChecking());
}

TEST_F(EventSearchDownLoadTest, ShortSpaceMidwayStopsWithinASecondAndIsToldTwice) {
    Open(2);
    Tick(0, true);
    Tick(1, true);
    HoldPictures();
    m_dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Downloading"; }));
    Throttle();
    // Read and dropped, so that the later comparison sees just the rows that the shortage adds.
    EventRows();
    // One byte under 2 GiB: 0x80000000 is 2,147,483,648.
    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL - 1);
    // The next check, at most a second on, stops the download.
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    // A stop for lack of space leaves the same state as a stop by hand, and the second file is
    // never begun.
    EXPECT_EQ(Statuses(), (std::vector<QString>{"Manual Stop", "Wait"}));
    EXPECT_EQ(EventRows(), (std::vector<QString>{Space(), Space()}));
    const std::vector<QString> toasts = Toasts();
    // The space message comes first and last; the toast between them is not compared.
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[0], Space());
    EXPECT_EQ(toasts[2], Space());
    EXPECT_FALSE(m_dialog->IsChecking());
}

TEST_F(EventSearchDownLoadTest, ADroppedConnectionMarksTheFile) {
    Open(2);
    Tick(0, true);
    HoldPictures();
    m_dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Downloading"; }));
    Throttle();
    // Throttle() keeps the file open, so the connection is lost in mid-transfer and not after the
    // end.
    ASSERT_TRUE(simctl::DropConnection("dvr"));
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Download Exception"; }));
    EXPECT_TRUE(Idle());
    const std::vector<QString> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    // Other toasts may come earlier, so just the last is compared.
    EXPECT_EQ(toasts.back(), " Window01:Hall LobbyDownload Exception");
}

TEST_F(EventSearchDownLoadTest, ClosingOnlyHidesAndTheWindowShowsTheRunningDownloadAgain) {
    Open(2);
    Tick(0, true);
    HoldPictures();
    m_dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Downloading"; }));
    Throttle();
    Form()->m_pCancelBtn->click();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(m_downloader->IsDownloading());
    // Asking for the dialog again while the download runs must show the same object, with its rows
    // as they stand, instead of building a new one.
    Window(0).OnDownLoad();
    EXPECT_EQ(Window(0).GetDownLoadDlg(), m_dialog);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(Status(0), "Downloading");
    EXPECT_TRUE(Form()->m_pStopBtn->isEnabled());
}

TEST_F(EventSearchDownLoadTest, AWindowThatGoesStopsItsDownloadFirst) {
    Open(2);
    Tick(0, true);
    HoldPictures();
    m_dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Downloading"; }));
    Throttle();
    // Destroying the window has to stop the transfer, which waits on the clock. m_dialog must not
    // be used after this; m_downloader still can be.
    kelotest::AdvanceClockDuringCall([&] { m_windows[0].reset(); });
    EXPECT_FALSE(m_downloader->IsDownloading());
    // Reports still queued for the dialog find nothing to touch.
    kelotest::StepClockBy(5, 40);
    QCoreApplication::processEvents();
}

}  // namespace
