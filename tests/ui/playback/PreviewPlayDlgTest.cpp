/*
 * Runs the small preview dialog against simulated devices and checks who may start a preview, what
 * a start or a refusal leaves behind, and what the end of a local recording writes to the log.
 * StartPreview() takes a camera stream or a device channel; these run in two separate preview
 * objects, of which one at a time may be active. The outcome depends on the user logged in and the
 * rights granted, so a login comes before the previews. Refusals are read from Reported(), and
 * device calls are counted in the simulator's log. The last test formats a frame's time without
 * any dialog.
 */
#include "ui/LiveViewFixture.h"
#include "FixedTimeZone.h"
#include "playback/CPreviewStreamMgr.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "PreviewEx/CRecordInit.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "Public/CModalSeam.h"
#include "playback/CPreviewPlayDlg.h"
#include "playback/CPreviewPlayFrame.h"
#include "simctl/SimPlayerControl.h"
#include "simctl/SimStorageControl.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::tagPermissionData;

class PreviewPlayDlgTest : public kelotest::LiveViewFixture {
protected:
    // The dialog goes first, while the session and devices of the base fixture still exist. Left
    // to the member's destructor, it would outlive them, since members are destroyed after
    // TearDown() has run.
    void TearDown() override {
        m_dialog.reset();
        LiveViewFixture::TearDown();
    }
    // The index is zero-based and counts the channels of the logged-in device; channels of
    // m_recorder stand for a device that is offline.
    CHandle<CChannel> LiveChannel(size_t index) { return Channels(m_dvr)[index]; }
    bool VideoUpdates() const { return m_dialog->GetVideoWidget()->updatesEnabled(); }
    // Adds up both variants of the call, so the checks hold whichever of them a start uses.
    size_t RealPlayCalls() const {
        return simctl::CountCalls("NET_DVR_RealPlay_V30") + simctl::CountCalls("NET_DVR_RealPlay_V40");
    }

    // Built with the fixture object and therefore before SetUp() runs: the dialog must cope with
    // being created before any user or device is there.
    std::unique_ptr<CPreviewPlayDlg> m_dialog = std::make_unique<CPreviewPlayDlg>(nullptr);
};

TEST_F(PreviewPlayDlgTest, TheDialogIsASmallFixedPreviewWindow) {
    EXPECT_EQ(QSize(300, 275), m_dialog->minimumSize());
    EXPECT_EQ(QSize(300, 275), m_dialog->maximumSize());
    EXPECT_EQ(m_dialog->GetPreviewFrame()->GetPreviewStreamMgr()->GetPreviewStream(), m_dialog->GetStreamPreview());
    EXPECT_EQ(m_dialog->GetVideoWidget()->winId(), m_dialog->GetPlayWndId());
    m_dialog->ShowWnd();
    // The type bits are masked and compared as a whole. Qt::Tool shares bits with Qt::Dialog and
    // Qt::Popup, so a plain bit test would accept those too.
    EXPECT_EQ(Qt::Tool, m_dialog->windowFlags() & Qt::WindowType_Mask);
    EXPECT_TRUE(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(m_dialog->isModal());
}

TEST_F(PreviewPlayDlgTest, ACameraStreamNeedsItsDeviceAndThePreviewRight) {
    LoginOperator();
    // The login to the offline recorder has to run into its failure, which takes simulated time;
    // the refusal for a missing right below needs none.
    EXPECT_FALSE(kelotest::AdvanceClockDuringCall([&]() { return m_dialog->StartPreview(m_cameras[0]); }))
        << "its recorder is offline";
    EXPECT_TRUE(VideoUpdates()) << "a failed login leaves the video alone";
    // Reads and drops the messages of the failed login, so the next check sees the notice about
    // the right alone.
    Reported();

    EXPECT_FALSE(m_dialog->StartPreview(m_live));
    EXPECT_EQ(std::vector<QString>{"Lobby No preview privilege."}, Reported());
    // A refusal for lack of the right switches the video's updates off, unlike the failed login
    // above. The next successful start has to switch them on again.
    EXPECT_FALSE(VideoUpdates());

    Grant(tagPermissionData::Preview, m_live);
    ASSERT_TRUE(m_dialog->StartPreview(m_live));
    EXPECT_TRUE(VideoUpdates());
    EXPECT_TRUE(Reported().empty());
    const auto rows = OperationRows();
    // One row in all: neither of the two failed attempts was logged.
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(200, rows[0].type);
    EXPECT_EQ("Start Preview", rows[0].content);
    EXPECT_EQ(m_live, m_dialog->GetPreviewFrame()->GetHStream());

    QSignalSpy closed(m_dialog.get(), &CPreviewPlayDlg::ClosedSignal);
    m_dialog->close();
    EXPECT_EQ(1, closed.count());
    EXPECT_FALSE(m_dialog->GetStreamPreview()->IsPreviewing());
    EXPECT_TRUE(m_dialog->GetPreviewFrame()->GetHStream().Empty()) << "stopped, though still bound";
}

TEST_F(PreviewPlayDlgTest, TheChannelAndTheStreamPreviewStopEachOther) {
    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    CHandle<CChannel> channel = LiveChannel(1);
    ASSERT_TRUE(m_dialog->StartPreview(m_live));
    // No stop is called between the starts. Each start must itself end the preview of the other
    // kind, or both would draw on the same video widget.
    ASSERT_TRUE(m_dialog->StartPreview(channel));
    EXPECT_FALSE(m_dialog->GetStreamPreview()->IsPreviewing());
    EXPECT_TRUE(m_dialog->GetChannelPreview()->IsPreviewing());
    ASSERT_TRUE(m_dialog->StartPreview(m_live));
    EXPECT_FALSE(m_dialog->GetChannelPreview()->IsPreviewing());
    EXPECT_TRUE(m_dialog->GetStreamPreview()->IsPreviewing());
    m_dialog->StopPreview();
    EXPECT_FALSE(m_dialog->GetStreamPreview()->IsPreviewing());
}

TEST_F(PreviewPlayDlgTest, AChannelOfALoggedOutDeviceFailsAtOnceInsteadOfShowingTheLastChannel) {
    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    CHandle<CChannel> live = LiveChannel(0);
    // A first preview that works leaves the channel preview with an earlier channel. Without it
    // the test could not tell a clean failure from a fall back to that channel.
    ASSERT_TRUE(m_dialog->StartPreview(live));
    m_dialog->StopPreview();
    CHandle<CChannel> offline = Channels(m_recorder)[0];
    simctl::ClearCallLog();
    // Called without running the clock, so the failure must not depend on any waiting.
    EXPECT_FALSE(m_dialog->StartPreview(offline));
    EXPECT_FALSE(m_dialog->GetChannelPreview()->IsPreviewing());
    EXPECT_EQ(0u, RealPlayCalls());
    EXPECT_FALSE(VideoUpdates());
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].contains("Preview failed!")) << shown[0].toStdString();
}

TEST_F(PreviewPlayDlgTest, AChannelPlaysOnlyWithThePreviewRightOnOneOfItsCamerasOrDeviceManagement) {
    // The live channel carries "Lobby"; the second channel no camera at all.
    struct Case {
        const char* what;
        bool grantLobby;
        bool deviceManagement;
        size_t channel;
        bool plays;
    };
    const Case cases[] = {
        {"no right", false, false, 0, false},
        {"the right on its camera", true, false, 0, true},
        {"the right on another channel's camera", true, false, 1, false},
        {"device management", false, true, 1, true},
    };
    ASSERT_NE(nullptr, Users()->RegisterUser("adm", "admpw", Kelo7310::tagUserData::Admin));
    const unsigned admin = Users()->FindUserByName("adm")->GetLSH();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one user, so both rights are removed before each case grants its own;
        // otherwise a right from an earlier row would carry over.
        Kelo7310::CPermissionDataProcess::DeletePermis(admin, tagPermissionData::Preview);
        Kelo7310::CPermissionDataProcess::DeletePermis(admin, tagPermissionData::DeviceManagement);
        if (c.grantLobby) {
            Kelo7310::CPermissionDataProcess::InsertPermisWithStreamLSH(admin, tagPermissionData::Preview,
                                                                        m_live->GetLSH());
        }
        if (c.deviceManagement) {
            Kelo7310::CPermissionDataProcess::InsertPermis(admin, tagPermissionData::DeviceManagement);
        }
        // Logs in after the rights are written, so that the session begins with those of this
        // case.
        ASSERT_TRUE(Users()->Login("adm", "admpw"));
        CHandle<CChannel> channel = LiveChannel(c.channel);
        simctl::ClearCallLog();
        EXPECT_EQ(c.plays, m_dialog->StartPreview(channel));
        EXPECT_EQ(c.plays, VideoUpdates());
        const std::vector<QString> shown = Reported();
        if (c.plays) {
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_EQ(0u, RealPlayCalls()) << "refused before the device is asked";
            // The notice takes the channel's own name, because the second channel has no camera
            // whose name could be used.
            const QString name = QString::fromStdString(channel->GetChannelData().Name);
            EXPECT_EQ(std::vector<QString>{name + " No preview privilege."}, shown);
        }
        m_dialog->StopPreview();
    }
}

TEST_F(PreviewPlayDlgTest, TheEndOfALocalRecordingIsLoggedWithItsClipAndAnnounced) {
    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    CPreviewPlayFrame* frame = m_dialog->GetPreviewFrame();
    // Called with no recording made: without a stored clip there are no times to log, and nothing
    // may be written.
    frame->SetPreviewRecordFinishFile();
    EXPECT_TRUE(OperationRows().empty()) << "no clip stored yet";

    Kelo7310::CRecordInit::Instance().Recreate();  // the local storage, on the options set above
    ASSERT_TRUE(m_dialog->StartPreview(m_live));
    Kelo7310::CPreviewStream* preview = m_dialog->GetStreamPreview();
    simctl::SetRecordFileBytes(1u << 30);
    // Recording starts after the first picture is shown, when the stream is known to deliver data.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return simctl::FramesShown(preview->getPort()) > 0; }));
    ASSERT_TRUE(preview->StartRecord());
    kelotest::StepClockBy(25, 40);
    preview->GetRecord().StopRecord();
    // The clip gets its key when it is stored, which may be after StopRecord() returns. The
    // announcement below needs that key.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return preview->GetClipFile().LSH != kelotest::kNoKey; }));
    const Kelo7310::tagClipFileData clip = preview->GetClipFile();
    const size_t before = OperationRows().size();
    m_toasts.clear();

    frame->SetPreviewRecordFinishFile();
    const auto rows = OperationRows();
    // Both rows are written at the end of the recording, the start row included. Their times come
    // from the clip's start and stop and not from the moment of writing.
    ASSERT_EQ(before + 2, rows.size());
    EXPECT_EQ((kelotest::OperationRow{kelotest::kNoKey, m_hallGroup->GetLSH(), m_live->GetLSH(), clip.FileStartTime,
                                      205, "Start Preview Record", RootKey()}),
              rows[before]);
    EXPECT_EQ((kelotest::OperationRow{kelotest::kNoKey, m_hallGroup->GetLSH(), m_live->GetLSH(), clip.FileStopTime, 206,
                                      "Stop Preview Record", RootKey()}),
              rows[before + 1]);
    Kelo7310::CSQLite3Recordset rs;
    // Descending order with a limit of one picks the newest row, which is the stop row and carries
    // the clip.
    Kelo7310::CBaseProcess::Execute("SELECT IsClip, ClipFileLSH FROM TLog_Operation ORDER BY LSH DESC LIMIT 1", rs);
    EXPECT_EQ(1, rs.GetInt(0));
    EXPECT_EQ(clip.LSH, static_cast<unsigned>(rs.GetInt64(1)));
    // The toast is delivered through the event loop, so it is absent until the events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<QString>{QString::fromLocal8Bit(clip.FilePath)}, m_toasts);

    // A camera that left every group before the recording was announced.
    m_dialog->StopPreview();
    // The clip is still there, but the camera no longer has a group to log it under. The unchanged
    // count shows that neither the stop nor the announcement adds a row.
    m_hallGroup->Delete(m_live);
    m_toasts.clear();
    frame->SetPreviewRecordFinishFile();
    EXPECT_EQ(before + 2, OperationRows().size());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_toasts.empty());
}

TEST(PreviewPlayFrame, ANeverRunPreviewShowsTheFirstSecondOf1970InLocalTime) {
    QString shown;
    {
        // In this POSIX notation the sign is reversed: UTC-8 lies eight hours east of UTC, so time
        // 0 reads 08:00:00 on 1 January 1970.
        const kelotest::FixedTimeZone zone("UTC-8");
        CPreviewPlayFrame frame;
        EXPECT_EQ("1970-01-01 08:00:00", CBasePreviewPlayFrame::FormatOSDTime(0));
        shown = frame.getOSDTime();
    }
    EXPECT_EQ("1970-01-01 08:00:00", shown);
}

}  // namespace
