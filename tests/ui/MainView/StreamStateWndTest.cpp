/*
 * Checks the window that samples a camera's channel state and lists the samples in a table.
 * SetHStream chooses the camera, StartUpdate takes a first sample and starts polling, and each
 * kRefreshMs on the CTimerFactory clock asks the device again. The simulator supplies the state
 * and counts the requests, so the cases can tell a fresh sample from a kept one. Two static
 * helpers that turn a raw state into cell texts are tested first, without a window.
 */
#include "BusinessRelated/MediaStart.h"
#include "MainView/CStreamStateWnd.h"
#include "ui/LiveViewFixture.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Table/CTableView.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimChannelStateControl.h"
#include "simctl/SimMediaControl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

TEST(StreamStateSample, ShowsTheChannelStateAsTheDeviceReportsIt) {
    // Divides by 1024 and rounds down, but a rate above zero never reads as 0: 500 gives 1, and
    // 3071, just short of 3 * 1024, gives 2.
    EXPECT_EQ(0u, CStreamStateWnd::BitrateKbps(0));
    EXPECT_EQ(1u, CStreamStateWnd::BitrateKbps(500));
    EXPECT_EQ(1u, CStreamStateWnd::BitrateKbps(1023));
    EXPECT_EQ(2u, CStreamStateWnd::BitrateKbps(2048));
    EXPECT_EQ(2u, CStreamStateWnd::BitrateKbps(3071));

    // All fields start at zero, which gives the texts of an idle, healthy channel. The texts come
    // in column order: time, recording, signal, hardware, bit rate, links, IP links.
    NET_DVR_CHANNELSTATE_V30 state{};
    EXPECT_EQ((QStringList{"08:05:09", "No Record", "Normal", "Normal", "0", "0", "0"}),
              CStreamStateWnd::SampleTexts(state, QTime(8, 5, 9)));
    state.byRecordStatic = 1;
    state.bySignalStatic = 1;
    state.byHardwareStatic = 2;
    state.dwBitRate = 4096;
    state.dwLinkNum = 3;
    state.dwIPLinkNum = 1;
    EXPECT_EQ((QStringList{"23:59:59", "Record", "Loss", "Exception", "4", "3", "1"}),
              CStreamStateWnd::SampleTexts(state, QTime(23, 59, 59)));
}

class StreamStateWndTest : public kelotest::LiveViewFixture {
protected:
    QString Cell(int row, int column) { return m_wnd.GetTable()->GetText(row, column); }
    int Rows() { return m_wnd.GetTable()->GetRowCount(); }
    void Bitrate(uint32_t bitrate) { ASSERT_TRUE(simctl::SetChannelState("dvr", 1, 0, 0, 0, bitrate, 1)); }
    // The event goes straight to the window and is handled before the call returns, so the window
    // needs no keyboard focus.
    void Press(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_wnd, &event);
    }

    CStreamStateWnd m_wnd{nullptr};
};

// StartUpdate takes the sample with rate 1 and the ten ticks add 2 to 11. That makes eleven
// samples for ten rows, so the oldest is dropped: row 0 shows 11 and row 9 shows 2.
TEST_F(StreamStateWndTest, KeepsTheTenNewestSamplesNewestOnTop) {
    Bitrate(1024);
    m_wnd.SetHStream(m_live);
    EXPECT_EQ("Hall", m_wnd.findChild<QLabel*>("m_pGroupNameLabel")->text());
    EXPECT_EQ("Lobby", m_wnd.findChild<QLabel*>("m_pCameraNameLabel")->toolTip());
    ASSERT_TRUE(m_wnd.StartUpdate());
    for (uint32_t sample = 2; sample <= 11; ++sample) {
        Bitrate(sample * 1024);
        CTimerFactory::AdvanceClock(CStreamStateWnd::kRefreshMs);
    }
    ASSERT_EQ(CStreamStateWnd::kMaxRows, Rows());
    EXPECT_EQ("11", Cell(0, 4));
    EXPECT_EQ("2", Cell(9, 4)) << "the first sample went";
    // The time column follows the simulated clock, so the expected text is made from simctl::Now()
    // and not from the system time.
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(simctl::Now()).time().toString("hh:mm:ss"), Cell(0, 0));
    EXPECT_EQ("1", Cell(0, 5));
}

TEST_F(StreamStateWndTest, TheSameCameraSamplesNothingNewAnotherAtOnce) {
    m_wnd.SetHStream(m_live);
    ASSERT_TRUE(m_wnd.StartUpdate());
    // Cleared after the first start, so that the zero below proves that setting the same camera
    // again asks the device nothing.
    simctl::ClearCallLog();
    m_wnd.SetHStream(m_live);
    EXPECT_TRUE(m_wnd.StartUpdate());
    EXPECT_EQ(1, Rows());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDVRWorkState_V30"));

    CHandle<CStream> other = m_hallGroup->CreateStream(Channels(m_dvr)[1], 1);
    m_wnd.SetHStream(other);
    // Changing the camera empties the table at once, before StartUpdate brings the first sample of
    // the new one.
    EXPECT_EQ(0, Rows());
    EXPECT_TRUE(m_wnd.StartUpdate());
    EXPECT_EQ(1, Rows());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDVRWorkState_V30"));
}

// StartUpdate returns whether a sample came, not whether polling runs. A camera that gives none is
// asked again at the next tick; a deleted one ends the polling.
TEST_F(StreamStateWndTest, ANoSampleCameraKeepsPollingAndAGoneOneStops) {
    m_wnd.SetHStream(m_cameras[0]);
    EXPECT_FALSE(m_wnd.StartUpdate()) << "its device is logged out";
    EXPECT_TRUE(m_wnd.IsUpdating());
    EXPECT_EQ(0, Rows());

    m_wnd.SetHStream(m_live);
    // Fails a single request, so the next tick gets its sample and shows that the error did not
    // stop the timer.
    simctl::FailNextCall("NET_DVR_GetDVRWorkState_V30", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_FALSE(m_wnd.StartUpdate());
    unsigned kind = 0;
    unsigned code = 0;
    m_wnd.GetLastError(kind, code);
    EXPECT_EQ(static_cast<unsigned>(NET_DVR_NETWORK_FAIL_CONNECT), code) << "the page shows the device's error";
    CTimerFactory::AdvanceClock(CStreamStateWnd::kRefreshMs);
    EXPECT_EQ(1, Rows()) << "polling went on";
    m_hallGroup->Delete(m_live);
    // The window learns of the deletion at its next tick, when it clears the rows, the camera's
    // name and the last error as well.
    CTimerFactory::AdvanceClock(CStreamStateWnd::kRefreshMs);
    EXPECT_FALSE(m_wnd.IsUpdating());
    EXPECT_EQ(0, Rows());
    EXPECT_TRUE(m_wnd.findChild<QLabel*>("m_pCameraNameLabel")->text().isEmpty());
    m_wnd.GetLastError(kind, code);
    EXPECT_EQ(0u, kind + code);
    EXPECT_FALSE(m_wnd.StartUpdate());
}

TEST_F(StreamStateWndTest, EscapeEmptiesAndStopsReturnOnlyHides) {
    m_wnd.SetHStream(m_live);
    m_wnd.show();
    ASSERT_TRUE(m_wnd.StartUpdate());
    // Return hides the window but leaves the timer running, so the next tick adds a second row to
    // the hidden table.
    Press(Qt::Key_Return);
    EXPECT_FALSE(m_wnd.isVisible());
    EXPECT_TRUE(m_wnd.IsUpdating());
    CTimerFactory::AdvanceClock(CStreamStateWnd::kRefreshMs);
    EXPECT_EQ(2, Rows());

    m_wnd.show();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(m_wnd.isVisible());
    EXPECT_FALSE(m_wnd.IsUpdating());
    EXPECT_EQ(0, Rows());
}

TEST_F(StreamStateWndTest, TheSimulatedChannelReportsItsRecordingAndViewers) {
    const time_t now = static_cast<time_t>(simctl::Now() / 1000);
    // The recording runs from 60 s before now to 60 s after, so it covers the present and the
    // channel counts as recording.
    ASSERT_TRUE(simctl::SetRecordings("dvr", 1, {kelotest::PlaybackRecording(now - 60, now + 60)}));
    Kelo7310::CPreviewStream preview;
    ASSERT_TRUE(g_StartPreview(&preview, m_live, nullptr, nullptr));
    // The preview's link opens on the stream's own thread; the device counts
    // it as a viewer only once it is open.
    kelotest::AdvanceClockUntil([] { return simctl::LiveStreamCount() >= 1; }, 20, 15000);
    ASSERT_EQ(1, simctl::LiveStreamCount());
    m_wnd.SetHStream(m_live);
    ASSERT_TRUE(m_wnd.StartUpdate());
    EXPECT_EQ("Record", Cell(0, 1));
    EXPECT_EQ("1", Cell(0, 5));
    preview.StopPreview();

    // This recording ended 30 s ago, so the next sample reads "No Record". With the preview
    // stopped, the viewer count is back at 0 too.
    ASSERT_TRUE(simctl::SetRecordings("dvr", 1, {kelotest::PlaybackRecording(now - 60, now - 30)}));
    CTimerFactory::AdvanceClock(CStreamStateWnd::kRefreshMs);
    EXPECT_EQ("No Record", Cell(0, 1));
    EXPECT_EQ("0", Cell(0, 5));
}

}  // namespace
