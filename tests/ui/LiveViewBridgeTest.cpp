/*
 * Exercises the path from camera streams to the live view windows. A preview stream notifies its
 * manager, whose filter drops repeated connection states, and what remains leaves as a Qt signal
 * with the state and the camera's key. Voice talk states spread further: they reach the frames
 * previewing that camera, not just the one that started the talk. Signal spies record what
 * arrives, and the last test looks at the error shown when the device refuses a talk.
 */
#include "playback/CPreviewStreamMgr.h"
#include "playback/CSoundTalkMgr.h"
#include "ui/LiveViewFixture.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "XRNetSDK.h"
#include "playback/CBasePreviewPlayFrame.h"

#include <QSignalSpy>

#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using Kelo7310::CStreamVoiceIntercom;

// healthy is the flag before the state arrives, and healthyAfter is the flag to carry into the
// next decision.
struct FilterCase {
    bool healthy;
    CPreviewStream::StateType state;
    bool report;
    bool healthyAfter;
};

TEST(PreviewStateFilter, ConnectionStatesAreReportedOncePerChange) {
    // A failure is reported only while healthy and clears the flag; a connection is reported only
    // while unhealthy and sets it. The other states here are reported regardless: a stop also sets
    // the flag, whereas the rest leave it as it was.
    const FilterCase cases[] = {
        {true, CPreviewStream::StateStreamConnectFailed, true, false},
        {false, CPreviewStream::StateStreamConnectFailed, false, false},
        {false, CPreviewStream::StateStreamConnected, true, true},
        {true, CPreviewStream::StateStreamConnected, false, true},
        {false, CPreviewStream::StatePreviewStopped, true, true},
        {true, CPreviewStream::StatePreviewStopped, true, true},
        {false, CPreviewStream::StatePreviewStarted, true, false},
        {true, CPreviewStream::StateSoundOpened, true, true},
        {false, CPreviewStream::StateRecordFileFinished, true, false},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "healthy " << c.healthy << ", state " << c.state);
        const CPreviewStreamMgr::StateFilter decision = CPreviewStreamMgr::FilterState(c.healthy, c.state);
        EXPECT_EQ(c.report, decision.report);
        EXPECT_EQ(c.healthyAfter, decision.healthy);
    }
}

// A frame that previews a camera, as the play window does.
class ShowingFrame : public CBasePreviewPlayFrame {
public:
    // The camera must be bound before the preview starts. A failed ASSERT returns from this method
    // only, so the calling test carries on.
    void Show(const CHandle<CStream>& camera) {
        CPreviewStream* preview = GetPreviewStreamMgr()->GetPreviewStream();
        preview->SetParem(camera);
        ASSERT_TRUE(preview->StartPreview(0));
    }
};

class LiveViewBridgeTest : public kelotest::LiveViewFixture {};

TEST_F(LiveViewBridgeTest, ARunOfNotificationsReachesTheWindowsAsStateChanges) {
    CPreviewStreamMgr manager;
    manager.GetPreviewStream()->SetParem(m_live);
    QSignalSpy spy(&manager, &CPreviewStreamMgr::UpdatePlayStateSig);
    // Notifying the stream's observers directly lets the test choose the exact order of states
    // without running a preview.
    const auto tell = [&](CPreviewStream::StateType state) { manager.GetPreviewStream()->NotifyObservers(state, 0); };

    tell(CPreviewStream::StateStreamConnected);  // nothing was reported broken
    tell(CPreviewStream::StateStreamConnectFailed);
    tell(CPreviewStream::StateStreamConnectFailed);
    tell(CPreviewStream::StateStreamConnected);
    tell(CPreviewStream::StateStreamConnectFailed);
    tell(CPreviewStream::StatePreviewStopped);
    tell(CPreviewStream::StateStreamConnectFailed);  // the stop rearmed the report

    std::vector<int> states;
    for (const QList<QVariant>& signal : spy) {
        states.push_back(signal[0].value<CPreviewStream::StateType>());
        EXPECT_EQ(m_live->GetLSH(), signal[1].toUInt());
    }
    // Seven notifications give five signals: the opening connect and the second failure in a row
    // are dropped. In numbers, 8 is a failed connection, 7 a connection and 2 a stop.
    EXPECT_EQ((std::vector<int>{8, 7, 8, 2, 8}), states);

    CPreviewStreamMgr unbound;
    QSignalSpy silent(&unbound, &CPreviewStreamMgr::UpdatePlayStateSig);
    unbound.GetPreviewStream()->NotifyObservers(CPreviewStream::StatePreviewStarted, 0);
    EXPECT_EQ(0, silent.count()) << "no camera, no key to report";
    EXPECT_EQ(-1, unbound.getOSDTime()) << "nothing decoded";
}

TEST_F(LiveViewBridgeTest, ATalkStateReachesExactlyTheFramesThatShowTheCamera) {
    // A second channel of the same device shows that talk states are matched by camera, not by
    // device.
    CHandle<CStream> other = m_hallGroup->CreateStream(Channels(m_dvr)[1], 1);
    ShowingFrame first;
    ShowingFrame second;
    ShowingFrame elsewhere;
    ShowingFrame idle;
    first.Show(m_live);
    second.Show(m_live);
    elsewhere.Show(other);
    // QSignalSpy cannot be copied, hence the pointers, which are deleted at the end. Their order
    // follows the frame list, so spies[1] belongs to second.
    std::vector<QSignalSpy*> spies;
    for (ShowingFrame* frame : {&first, &second, &elsewhere, &idle}) {
        spies.push_back(new QSignalSpy(frame, &CBasePreviewPlayFrame::SignalUpdateTalkState));
    }

    ASSERT_TRUE(first.GetSoundTalkMgr()->StartVoiceTalk(m_live));
    EXPECT_TRUE(elsewhere.GetSoundTalkMgr()->IsVoiceTalk(m_live)) << "one talk for the whole client";
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<int>{1, 1, 0, 0}),
              (std::vector<int>{spies[0]->count(), spies[1]->count(), spies[2]->count(), spies[3]->count()}));
    // second did not start the talk, yet it receives the same state and key as the frame that did.
    EXPECT_EQ(CStreamVoiceIntercom::StateStart, spies[1]->at(0)[0].value<CStreamVoiceIntercom::StateType>());
    EXPECT_EQ(m_live->GetLSH(), spies[1]->at(0)[1].toUInt());

    // A state without a camera bound to the talk concerns nobody.
    for (ShowingFrame* frame : {&first, &second, &elsewhere, &idle}) {
        // The handler is called directly on each frame with the marker for no stream, so a frame
        // that failed to compare keys would emit an extra signal.
        frame->GetSoundTalkMgr()->OnUpdateTalkState(CStreamVoiceIntercom::StateStop, CSoundTalkMgr::kNoTalkStream);
    }
    EXPECT_EQ(1, spies[0]->count());

    first.GetSoundTalkMgr()->StopVoiceTalk(m_live);
    EXPECT_FALSE(first.GetSoundTalkMgr()->IsVoiceTalk(m_live));
    QCoreApplication::processEvents();
    // One start plus one stop makes two; had the unbound state above got through, this would be
    // three.
    EXPECT_EQ(2, spies[1]->count());
    EXPECT_EQ(0, spies[2]->count());
    for (QSignalSpy* spy : spies) {
        delete spy;
    }
}

TEST_F(LiveViewBridgeTest, ARefusedTalkShowsTheDeviceErrorAndAnEmptyCameraIsRefusedSilently) {
    ShowingFrame frame;
    EXPECT_FALSE(frame.GetSoundTalkMgr()->StartVoiceTalk(CHandle<CStream>()));
    EXPECT_FALSE(frame.GetSoundTalkMgr()->IsVoiceTalk(CHandle<CStream>()));
    EXPECT_TRUE(Reported().empty());

    // The failure has to be armed before the call it should hit. NET_DVR_NOSUPPORT is the 23
    // expected in the message.
    simctl::FailNextCall("NET_DVR_StartVoiceCom_V30", NET_DVR_NOSUPPORT);
    EXPECT_FALSE(frame.GetSoundTalkMgr()->StartVoiceTalk(m_live));
    const std::vector<QString> shown = Reported();
    // ASSERT rather than EXPECT, because shown[0] must not be read from an empty list.
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].startsWith("Start voice talking failed. Error code is 23.")) << shown[0].toStdString();
}

}  // namespace
