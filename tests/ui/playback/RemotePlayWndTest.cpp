/*
 * Plays recordings of a simulated storage server in the remote playback dialog and checks its
 * controls, time line, slider and log rows. The records come from the device library's own file
 * search; SetParams() gives the dialog the login, keys and channel, SetPlaybackFile() the span to
 * play, and both are refused while a file plays. Calls that wait for the player are wrapped in
 * AdvanceClockDuringCall(), since simulated time has to pass for them to return. What the dialog
 * asked of the server is read back from the simulator's call log, and the player's own end or
 * failure reaches the dialog through the event loop.
 */
#include "module/PlayerTestHelpers.h"
#include "ui/BusinessRelatedFixture.h"
#include "sim/AdvanceClock.h"
#include "LocalTimeFields.h"
#include "Public/Base/CTimerFactory.h"
#include "playback/CPlaySlider.h"
#include "playback/CRemotePlayWnd.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"
#include "ui_CRemotePlayWndClass.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

using kelotest::kNoKey;

// A storage server, logged in, that recorded a few seconds on its channel
// 33 at 8:00, 8:15, 8:30 and 10:00, with the users, logs and toasts of the
// business fixture. The simulated server sends what it has of a span as
// fast as it is taken, so the recordings are short: a file of an hour is a
// found record whose stop lies at 9:00, and its gaps pass at once.
class RemotePlayWndTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));  // small pictures, within the decoder's buffer
        // An ASSERT inside a helper merely leaves the helper. This wrapper ends SetUp() too, so no
        // test goes on with invalid logins.
        ASSERT_NO_FATAL_FAILURE(kelotest::LogInCameraAndStorageServer(m_cam, m_store));
        m_begin = kelotest::LocalTime(2016, 10, 25, 8, 0, 0);
        std::vector<simctl::SearchRecord> recordings;
        // Offsets in seconds from 8:00: 900 is 8:15, 1800 is 8:30 and 7200 is 10:00. Each
        // recording lasts three seconds.
        for (long at : {0L, 900L, 1800L, 7200L}) {
            recordings.push_back(kelotest::PlaybackRecording(m_begin + at, m_begin + at + 3));
        }
        ASSERT_TRUE(simctl::SetRecordings("store", 33, recordings));
    }
    // The first record made an hour long.
    NET_DVR_FINDDATA_V30 HourRecord(const std::vector<NET_DVR_FINDDATA_V30>& found) {
        // at() throws when the search found nothing, where an index would read past the end.
        NET_DVR_FINDDATA_V30 record = found.at(0);
        // From 8:00 to 9:00 is 3600 seconds, so one hundredth of the slider stands for 36 seconds.
        record.struStopTime = {2016, 10, 25, 9, 0, 0};
        return record;
    }
    // The order matters: the dialog may still be playing over the m_store login, so it is
    // destroyed before the logouts, and the base fixture goes last.
    void TearDown() override {
        m_dialog.reset();
        NET_DVR_Logout_V30(m_cam);
        NET_DVR_Logout_V30(m_store);
        BusinessRelatedFixture::TearDown();
    }

    // The server's records of the day, as its file search lists them.
    std::vector<NET_DVR_FINDDATA_V30> FindRecords() {
        // The structure is zeroed first, so fields not set here hold no random values when the
        // library reads them.
        NET_DVR_FILECOND cond{};
        cond.lChannel = 33;
        cond.dwFileType = NET_DVR_RECORD_ALL;
        cond.dwIsLocked = NET_DVR_RECORD_ALL;
        cond.struStartTime = {2016, 10, 25, 0, 0, 0};
        cond.struStopTime = {2016, 10, 25, 23, 59, 59};
        std::vector<NET_DVR_FINDDATA_V30> found;
        const LONG search = NET_DVR_FindFile_V30(m_store, &cond);
        EXPECT_GE(search, 0);
        // The bound keeps a search that never finishes from hanging the test.
        for (int i = 0; i < 1000; ++i) {
            NET_DVR_FINDDATA_V30 record{};
            const LONG answer = NET_DVR_FindNextFile_V30(search, &record);
            if (answer == NET_DVR_FILE_SUCCESS) {
                found.push_back(record);
            } else if (answer == NET_DVR_ISFINDING) {
                // The server is still searching. Its answer depends on simulated time, so asking
                // again without a step would bring the same reply.
                kelotest::StepClock(40);
            } else {
                // The end of the list and a failure both finish the loop; the records found so far
                // are returned.
                break;
            }
        }
        NET_DVR_FindClose_V30(search);
        return found;
    }

    // The dialog set to the found record, as the server's file search sets it.
    void Load(const NET_DVR_FINDDATA_V30& record, unsigned deviceKey) {
        ASSERT_TRUE(m_dialog->SetParams(m_store, "", deviceKey, static_cast<unsigned>(-1), 33));
        ASSERT_TRUE(m_dialog->SetPlaybackFile(record));
    }

    // Drags the slider to the value `at` and lets go, which makes the dialog seek. With a width of
    // 100 and values 0 to 99, the pixel is at * 100 / 99 rounded up: 25 gives 2598 / 99 = 26 and
    // 50 gives 5098 / 99 = 51. Rounding down would land one value too low.
    void ReleaseSlider(int at) {
        CPlaySlider* slider = m_dialog->Form()->m_pSlider;
        slider->resize(100, 16);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at, 8), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &press);
        // The pixel whose value is `at` on the slider's 0 to 99.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF((at * 100 + 98) / 99, 8), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // The release starts the seek, which waits for the player, so the clock has to run during
        // the event.
        kelotest::AdvanceClockDuringCall([&]() { QCoreApplication::sendEvent(slider, &release); });
    }

    QString StateLine() const { return m_dialog->Form()->m_pLabelState->text(); }
    // Which of play, resume and pause show, and which of stop, fast, slow
    // and frame can be pressed (the dialog has no snapshot).
    std::string RemotePattern() const {
        const auto& form = *m_dialog->Form();
        // The dialog is not shown in these tests, so isVisible() would be false for all its
        // buttons. isVisibleTo() tells whether a button would show if the dialog did.
        const auto shown = [this](QWidget* w) { return w->isVisibleTo(m_dialog.get()) ? '1' : '0'; };
        const auto on = [](QWidget* w) { return w->isEnabled() ? '1' : '0'; };
        // Reads as two groups: "001 1111" means that pause is the button shown and that stop,
        // fast, slow and frame can be pressed.
        return std::string{
            shown(form.m_pBtnPlay), shown(form.m_pBtnNormal), shown(form.m_pBtnPause), ' ',
            on(form.m_pBtnStop),    on(form.m_pBtnFast),      on(form.m_pBtnSlow),     on(form.m_pBtnFrame)};
    }

    LONG m_cam = -1;
    LONG m_store = -1;
    time_t m_begin = 0;
    std::unique_ptr<CRemotePlayWnd> m_dialog = std::make_unique<CRemotePlayWnd>(nullptr);
};

TEST_F(RemotePlayWndTest, AFreshDialogRefusesToStartAndShowsWhy) {
    EXPECT_TRUE(m_dialog->Form()->m_pBtnSnapshot->isHidden());
    EXPECT_EQ(QSize(CPlayWndControls::kCifWidth, CPlayWndControls::kCifHeight), m_dialog->size());
    // Neither parameters nor a file have been set, so the start has to fail with a message and
    // leave the controls idle.
    m_dialog->OnStartPlay();
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].contains("Start remote playback failed!")) << shown[0].toStdString();
    EXPECT_FALSE(m_dialog->Form()->m_pBtnStop->isEnabled());
    EXPECT_EQ("00:00:00/00:00:00", StateLine());
}

TEST_F(RemotePlayWndTest, ARecordThatDoesNotRunForwardFrom1970IsRefusedAndThePreviousOneStays) {
    const std::vector<NET_DVR_FINDDATA_V30> found = FindRecords();
    ASSERT_EQ(4u, found.size());
    EXPECT_EQ(0, std::strncmp("ch01_", found[0].sFileName, 5));
    ASSERT_TRUE(m_dialog->SetPlaybackFile(HourRecord(found)));
    EXPECT_EQ(3600u, m_dialog->GetFileDuration());

    // Three ways to be invalid: a span of no length, a start before 1970, and a stop before the
    // start. The last is 8:15:03 to 8:15:00 after the swap.
    NET_DVR_FINDDATA_V30 empty = found[1];
    empty.struStopTime = empty.struStartTime;
    NET_DVR_FINDDATA_V30 before1970 = found[1];
    before1970.struStartTime.dwYear = 1969;
    NET_DVR_FINDDATA_V30 backwards = found[1];
    std::swap(backwards.struStartTime, backwards.struStopTime);
    for (const NET_DVR_FINDDATA_V30& bad : {empty, before1970, backwards}) {
        EXPECT_FALSE(m_dialog->SetPlaybackFile(bad));
        // The bad records are made from a three-second one, so a duration still at 3600 shows that
        // nothing of them was taken over.
        EXPECT_EQ(3600u, m_dialog->GetFileDuration());
    }
    // Here the parameters follow the file, while Load() sets them first: either order has to work.
    ASSERT_TRUE(m_dialog->SetParams(m_store, "", kNoKey, kNoKey, 33));
    kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
    ASSERT_TRUE(m_dialog->Player().IsPlayback());
    EXPECT_EQ(m_begin, m_dialog->Player().GetCurPlayFile()->GetStreamBegTime()) << "the previous file plays";
    EXPECT_EQ("00:00:00/01:00:00", StateLine());

    EXPECT_FALSE(m_dialog->SetPlaybackFile(found[3])) << "not while a file plays";
    // The parameters are locked during playback as the file is, so the running stream keeps the
    // login and channel it was opened with.
    EXPECT_FALSE(m_dialog->SetParams(m_store, "", kNoKey, kNoKey, 33));
    m_dialog->OnStopPlay();
}

TEST_F(RemotePlayWndTest, ThePlayedTimeAndTheSliderFollowTheOnScreenTimeFromTheFirstPicture) {
    LoginOperator();
    const std::vector<NET_DVR_FINDDATA_V30> found = FindRecords();
    ASSERT_FALSE(found.empty());
    // 77 is an arbitrary device key that has to turn up again in the log row at the end.
    Load(HourRecord(found), 77);
    kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
    ASSERT_TRUE(m_dialog->Player().IsPlayback());
    EXPECT_TRUE(m_dialog->Form()->m_pBtnPause->isVisibleTo(m_dialog.get()));
    EXPECT_FALSE(m_dialog->Form()->m_pBtnPlay->isVisibleTo(m_dialog.get()));
    EXPECT_EQ("X1", m_dialog->Form()->m_pLabelSpeed->text());

    // The first picture with a time becomes the reference.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return m_dialog->Player().GetOSDTime() >= m_begin; }));
    // Called directly, so the line and the slider are brought up to date now and the test need not
    // wait for the dialog to do it.
    m_dialog->SetWndPlayedTime(true, true);
    EXPECT_EQ("00:00:00/01:00:00", StateLine());

    simctl::ClearCallLog();
    // A quarter of the hour is 3600 * 25 / 100 = 900 seconds, so the seek goes to 8:15.
    ReleaseSlider(25);
    // A seek opens the stream again by time. The log was cleared just before, and the last entry
    // is the one that counts if there are several.
    const std::vector<std::string> opened = kelotest::LoggedDetails("NET_DVR_PlayBackByTime");
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(std::string::npos, opened.back().find("from=2016-10-25 8:15:0 ")) << opened.back();

    ReleaseSlider(50);
    // Half of the hour is 1800 seconds, which is where the 8:30 recording begins, so a picture
    // with that time does arrive.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return m_dialog->Player().GetOSDTime() >= m_begin + 1800; }));
    QCoreApplication::processEvents();
    m_dialog->SetWndPlayedTime(true, true);
    EXPECT_EQ("00:30:00/01:00:00", StateLine());
    EXPECT_EQ(50, m_dialog->Form()->m_pSlider->value());

    // A release past the end seeks to the slider's last position, within the file.
    simctl::ClearCallLog();
    // 150 is held at the last position, 99: 3600 * 99 / 100 = 3564 seconds, or 59:24 after 8:00.
    // The seek thus stays before the end of the file.
    ReleaseSlider(150);
    ASSERT_FALSE(kelotest::LoggedDetails("NET_DVR_PlayBackByTime").empty());
    EXPECT_NE(std::string::npos,
              kelotest::LoggedDetails("NET_DVR_PlayBackByTime").back().find("from=2016-10-25 8:59:24 "));

    m_dialog->OnStopPlay();
    EXPECT_EQ("00:00:00/00:00:00", StateLine());
    EXPECT_TRUE(m_dialog->Form()->m_pBtnPlay->isVisibleTo(m_dialog.get()));
    const auto rows = OperationRows();
    // Two rows for the whole session: the three seeks opened the stream again but were not logged
    // as new playbacks.
    ASSERT_EQ(2u, rows.size());
    // The row's own time is put into the expected value, which leaves the time out of the
    // comparison.
    EXPECT_EQ((kelotest::OperationRow{77, kNoKey, kNoKey, rows[0].time, 800, "Start Remote Playback", OperatorKey()}),
              rows[0]);
    EXPECT_EQ(801, rows[1].type);
    EXPECT_EQ("Stop Remote Playback", rows[1].content);
}

// The files page previews a found file here before it is downloaded: its
// controls follow the stream player's states as the local player's do.
TEST_F(RemotePlayWndTest, TheControlsFollowTheStreamPlayersStates) {
    const char* const idle = "100 0000";
    EXPECT_EQ(idle, RemotePattern());
    const std::vector<NET_DVR_FINDDATA_V30> found = FindRecords();
    ASSERT_FALSE(found.empty());
    Load(HourRecord(found), kNoKey);
    kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
    ASSERT_TRUE(m_dialog->Player().IsPlayback());
    EXPECT_EQ("001 1111", RemotePattern());

    // The steps build on one another, so their order cannot be changed. One frame leaves the
    // player halted but with the frame button usable, and the speed goes X2, X1, X1/2. The stop
    // resets the buttons and keeps the last speed on its label.
    const struct {
        const char* what;
        QAbstractButton* button;
        const char* pattern;
        const char* speed;
    } steps[] = {
        {"pause", m_dialog->Form()->m_pBtnPause, "010 1000", "X1"},
        {"resume", m_dialog->Form()->m_pBtnNormal, "001 1111", "X1"},
        {"one frame", m_dialog->Form()->m_pBtnFrame, "010 1001", "X1"},
        {"resume", m_dialog->Form()->m_pBtnNormal, "001 1111", "X1"},
        {"faster", m_dialog->Form()->m_pBtnFast, "001 1111", "X2"},
        {"slower", m_dialog->Form()->m_pBtnSlow, "001 1111", "X1"},
        {"slower", m_dialog->Form()->m_pBtnSlow, "001 1111", "X1/2"},
        {"stop", m_dialog->Form()->m_pBtnStop, idle, "X1/2"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        kelotest::AdvanceClockDuringCall([&]() { step.button->click(); });
        // Button changes may arrive as queued events, so these are run before the pattern is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(step.pattern, RemotePattern());
        EXPECT_EQ(step.speed, m_dialog->Form()->m_pLabelSpeed->text());
    }
    EXPECT_FALSE(m_dialog->Player().IsPlayback());
    EXPECT_FALSE(m_dialog->Form()->m_pBtnZoom->isEnabled());
}

TEST_F(RemotePlayWndTest, OperationLogsNeedADeviceKey) {
    LoginOperator();
    const std::vector<NET_DVR_FINDDATA_V30> found = FindRecords();
    ASSERT_FALSE(found.empty());
    size_t rows = 0;
    // Pairs of a device key and the rows expected for one start and stop: none without a key, two
    // with one.
    for (const auto& c : {std::make_pair(kNoKey, 0u), std::make_pair(77u, 2u)}) {
        SCOPED_TRACE(c.first);
        Load(found[3], c.first);
        kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
        // On a busy machine the stepping of the start may already have run
        // the three-second file to its end, which writes the stop row itself
        // (the stop then has nothing to stop): what counts is that the start
        // was taken.
        ASSERT_TRUE(Reported().empty()) << "the start was refused";
        m_dialog->OnStopPlay();
        EXPECT_EQ(rows + c.second, OperationRows().size());
        // Carries the total forward, so each case is measured by the rows it added itself.
        rows = OperationRows().size();
    }
}

// The stream's end and failure come from the player's own thread; the
// dialog applies them on the GUI thread.
TEST_F(RemotePlayWndTest, TheEndAndAFailureOfTheStreamStopTheDialogOnTheGuiThread) {
    const std::vector<NET_DVR_FINDDATA_V30> found = FindRecords();
    ASSERT_EQ(4u, found.size());
    std::vector<bool> onGui;
    QObject::connect(m_dialog.get(), &CRemotePlayWnd::SignalStateStopPlay, m_dialog.get(),
                     [&]() { onGui.push_back(QThread::currentThread() == QCoreApplication::instance()->thread()); });

    // The 10:00 recording is short enough to reach its own end within the wait, with no stop
    // called.
    Load(found[3], kNoKey);  // three seconds
    kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
    ASSERT_TRUE(m_dialog->Player().IsPlayback());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() {
        // The stop is handed to the GUI thread as an event. Without running the events inside the
        // condition it would never be applied, and the wait would fail.
        QCoreApplication::processEvents();
        return !onGui.empty();
    }));
    EXPECT_FALSE(m_dialog->Player().IsPlayback());
    EXPECT_EQ("00:00:00/00:00:00", StateLine());
    EXPECT_FALSE(m_dialog->Form()->m_pSlider->isEnabled());

    Load(HourRecord(found), kNoKey);
    kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
    ASSERT_TRUE(m_dialog->Player().IsPlayback());
    // Control calls now fail with a receive timeout, which the player has to treat as the loss of
    // its stream.
    simctl::FailNextCall("NET_DVR_PlayBackControl_V40", NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() {
        QCoreApplication::processEvents();
        // The first entry came from the normal end, so a second one marks the failure.
        return onGui.size() == 2;
    }));
    EXPECT_EQ((std::vector<bool>{true, true}), onGui);
    EXPECT_TRUE(m_dialog->Form()->m_pBtnPlay->isVisibleTo(m_dialog.get()));
    EXPECT_FALSE(m_dialog->Form()->m_pBtnStop->isEnabled());
}

TEST_F(RemotePlayWndTest, ClosingStopsAndKeepsTheDialogForTheNextFile) {
    const std::vector<NET_DVR_FINDDATA_V30> found = FindRecords();
    ASSERT_FALSE(found.empty());
    Load(HourRecord(found), kNoKey);
    kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
    m_dialog->Form()->m_pBtnZoom->click();
    EXPECT_TRUE(m_dialog->IsZoom());
    // The button is found by its object name; pressing it changes the dialog's size, which the
    // close below has to undo.
    m_dialog->findChild<QPushButton*>("m_p4CifBtn")->click();
    EXPECT_EQ(QSize(CPlayWndControls::k4CifWidth, CPlayWndControls::k4CifHeight), m_dialog->size());
    // Closing must stop the player and reset zoom and size without deleting the dialog, which is
    // started again below.
    m_dialog->close();
    EXPECT_FALSE(m_dialog->Player().IsPlayback());
    EXPECT_FALSE(m_dialog->IsZoom());
    EXPECT_EQ(QSize(CPlayWndControls::kCifWidth, CPlayWndControls::kCifHeight), m_dialog->size());
    // Started without another Load(), so the dialog has to reuse the parameters and the file it
    // was given before the close.
    kelotest::AdvanceClockDuringCall([&]() { m_dialog->OnStartPlay(); });
    EXPECT_TRUE(m_dialog->Player().IsPlayback()) << "the file and parameters stay";
    m_dialog->OnStopPlay();
}

}  // namespace
