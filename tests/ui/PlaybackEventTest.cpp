/*
 * Checks the event objects that carry playback, download and player reports to a receiver, and the
 * error texts shown for two of those sources. Small observers build an event inside Update, on
 * whichever thread called NotifyObservers, because the reported state can be read only while that
 * report is running. The threaded tests share one order: a worker reports and is joined, nothing
 * has arrived yet, then processEvents delivers on the test's own thread. The last test needs no
 * camera and follows error codes to the messages and the event model.
 */
#include <QCoreApplication>
#include <QString>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "PlaybackEventRelay.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "Public/CStreamDownloaderEvent.h"
#include "Public/CStreamPlayerEvent.h"
#include "Public/Information/CInformationDlg.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CObservablePlaybackRemote;
using Kelo7310::CObservableStreamDownloader;
using Kelo7310::CObservableStreamPlayer;
using Kelo7310::CPlaybackRemote;
using Kelo7310::CStream;
using Kelo7310::CStreamDownloader;
using Kelo7310::CStreamPlayer;
using Kelo7310::tagClipFileData;
using qKelo7310::CStreamDownloaderEvent;
using qKelo7310::CStreamPlayerEvent;

// The conversion wraps to the largest unsigned value, 4294967295 where unsigned has 32 bits, so a
// key set to -1 compares equal without mixing signed and unsigned.
constexpr unsigned kNone = static_cast<unsigned>(-1);

// A record that nothing has filled: its keys -1, everything else 0.
void ExpectUnfilled(const tagClipFileData& record, const char* what) {
    EXPECT_EQ(record.LSH, kNone) << what;
    EXPECT_EQ(record.ChannelLSH, kNone) << what;
    EXPECT_EQ(record.StreamLSH, kNone) << what;
    EXPECT_EQ(record.FileSize, 0u) << what;
    // A zero first character is enough to make the name an empty C string; the characters after it
    // are not checked.
    EXPECT_EQ(record.FileName[0], '\0') << what;
}

// Builds a downloader's event inside each of its reports.
class DownloaderEventProbe : public Kelo7310::CObserver {
public:
    explicit DownloaderEventProbe(CStreamDownloader& downloader) : m_downloader(downloader) {
        // The reference is bound in the initialiser list before this registration, so the first
        // report already finds its downloader.
        RegisterWith(&downloader);
    }
    // Runs inside NotifyObservers, which is what gives the event its state; the same constructor
    // called after the report yields state 0.
    void Update() override { events.push_back(CStreamDownloaderEvent(&m_downloader)); }
    std::vector<CStreamDownloaderEvent> events;

private:
    CStreamDownloader& m_downloader;
};

// Posts a player's event to a receiver from inside each report, as the
// event playback window does.
class PlayerEventPoster : public Kelo7310::CObserver {
public:
    PlayerEventPoster(CStreamPlayer& player, QObject* receiver) : m_player(player), m_receiver(receiver) {
        RegisterWith(&player);
    }
    // The event must come from new, since postEvent takes ownership and Qt deletes it after
    // delivery. Posting is allowed from any thread, and the receiver's own thread handles it. The
    // 42 is a marker the test looks for in m_nValue.
    void Update() override { QCoreApplication::postEvent(m_receiver, new CStreamPlayerEvent(&m_player, 42)); }

private:
    CStreamPlayer& m_player;
    // Not owned: the receiver has to outlive the reports, so the test declares it before the
    // poster.
    QObject* m_receiver;
};

class PlayerEventReceiver : public QObject {
public:
    bool event(QEvent* e) override {
        // The type is the only check before the static_cast, so post nothing but player events
        // here with QEvent::User. A CPlaybackRemoteEvent has the same type and would be read as
        // the wrong class.
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        const auto* player = static_cast<CStreamPlayerEvent*>(e);
        // The fields are copied out because the event is gone once delivery ends.
        states.push_back(player->m_nState);
        values.push_back(player->m_nValue);
        threads.push_back(std::this_thread::get_id());
        return true;
    }
    std::vector<int> states;
    std::vector<unsigned> values;
    std::vector<std::thread::id> threads;
};

// A camera of an offline recorder in the group "hall".
class PlaybackEventTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        m_hall = Groups()->CreateGroup("hall");
        m_camera = m_hall->CreateStream(Channels(OfflineDevice("gate-dvr", 1))[0], 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // m_camera unchecked.
        ASSERT_FALSE(m_camera.Empty());
    }

    CHandle<Kelo7310::CGroup> m_hall;
    CHandle<CStream> m_camera;
};

TEST_F(PlaybackEventTest, DefaultEventsCarryNothing) {
    const qKelo7310::CPlaybackRemoteEvent remote;
    EXPECT_EQ(remote.type(), QEvent::User);
    EXPECT_EQ(remote.m_nState, 0);
    ExpectUnfilled(remote.m_downloadClip, "download clip");
    ExpectUnfilled(remote.m_playClip, "play clip");
    EXPECT_EQ(remote.m_nDownloadIndex, -1);
    EXPECT_EQ(remote.m_nFinishedIndex, -1);
    EXPECT_TRUE(remote.m_hStream.Empty());
    EXPECT_EQ(remote.m_nParam1, kNone);
    EXPECT_EQ(remote.m_nParam2, kNone);
    // Here -1 means no playback at all; an event built from an idle CPlaybackRemote has 0 in this
    // field.
    EXPECT_EQ(remote.m_nTotalDownloadPos, -1);
    EXPECT_EQ(remote.m_nNotifyValue, -1);

    const CStreamDownloaderEvent downloader;
    EXPECT_EQ(downloader.m_nState, 0);
    ExpectUnfilled(downloader.m_downloadClip, "downloader clip");
    EXPECT_EQ(downloader.m_nDownloadIndex, -1);
    EXPECT_EQ(downloader.m_nFinishedIndex, -1);

    const CStreamPlayerEvent player;
    EXPECT_EQ(player.m_nState, 0);
    EXPECT_EQ(player.m_nValue, kNone);
}

// A worker's report reaches the GUI thread through a queued connection as
// a copy of that moment; the copy's camera handle still follows the link.
TEST_F(PlaybackEventTest, ARemotePlaybackReportReachesTheGuiThreadAsACopy) {
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    // Declared after the remote so that it is destroyed first: its destructor unregisters from the
    // remote, which must still exist.
    kelotest::PlaybackRemoteEventRelay relay(remote, 3, m_camera->GetLSH());
    kelotest::PlaybackRemoteEventSink sink;
    // SIGNAL and SLOT are matched as text at run time, so a misspelt signature fails here and not
    // in the compiler. The default connection type queues the call because the worker emits on a
    // thread other than the sink's.
    ASSERT_TRUE(QObject::connect(&relay, SIGNAL(SignalPlaybackRemoteEvent(CPlaybackRemoteEvent&)), &sink,
                                 SLOT(OnPlaybackRemoteEvent(CPlaybackRemoteEvent&))));
    std::thread([&] {
        remote.NotifyObservers(CObservablePlaybackRemote::StateDownloadException, 77u, nullptr);
    }).join();
    // The join makes this check free of a race: the report is over, and its copy can only be
    // waiting in the queue.
    EXPECT_TRUE(sink.events.empty()) << "nothing is delivered before the GUI thread's loop runs";
    QCoreApplication::processEvents();
    ASSERT_EQ(sink.events.size(), 1u);
    const qKelo7310::CPlaybackRemoteEvent& event = sink.events.front();
    EXPECT_EQ(sink.threads.front(), std::this_thread::get_id());
    EXPECT_EQ(event.m_nState, CObservablePlaybackRemote::StateDownloadException);
    EXPECT_EQ(event.m_nNotifyValue, 77);
    EXPECT_EQ(event.m_nParam1, 3u);
    EXPECT_EQ(event.m_nParam2, m_camera->GetLSH());
    EXPECT_EQ(event.m_nDownloadIndex, -1);
    EXPECT_EQ(event.m_nFinishedIndex, -1);
    EXPECT_EQ(event.m_nTotalDownloadPos, 0);
    ExpectUnfilled(event.m_playClip, "play clip");
    EXPECT_FALSE(event.m_hStream.Empty());

    // Built from the same remote once the report has ended: neither the state nor the 77 lingers.
    const qKelo7310::CPlaybackRemoteEvent outside(&remote, 1, 2);
    EXPECT_EQ(outside.m_nState, 0) << "outside a report";
    EXPECT_EQ(outside.m_nNotifyValue, -1);

    // The handle inside the copied event follows the camera without keeping it alive, so a late
    // receiver must test Empty() before using it.
    m_hall->Delete(m_camera);
    EXPECT_TRUE(event.m_hStream.Empty()) << "the copy sees the camera go";
}

TEST_F(PlaybackEventTest, DownloaderAndPlayerEventsTakeTheirReportsState) {
    CStreamDownloader downloader;
    DownloaderEventProbe probe(downloader);
    downloader.NotifyObservers(CObservableStreamDownloader::StateFileFinished);
    // No event loop is needed here, as the probe is called directly on the reporting thread.
    ASSERT_EQ(probe.events.size(), 1u);
    EXPECT_EQ(probe.events.front().m_nState, CObservableStreamDownloader::StateFileFinished);
    EXPECT_EQ(probe.events.front().m_nDownloadIndex, -1);
    EXPECT_EQ(CStreamDownloaderEvent(&downloader).m_nState, 0);

    CStreamPlayer player(false);
    PlayerEventReceiver receiver;
    PlayerEventPoster poster(player, &receiver);
    std::thread([&] { player.NotifyObservers(CObservableStreamPlayer::StatePause); }).join();
    EXPECT_TRUE(receiver.states.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.states, std::vector<int>{CObservableStreamPlayer::StatePause});
    EXPECT_EQ(receiver.values, std::vector<unsigned>{42});
    EXPECT_EQ(receiver.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

// The notification service shows the last errors of remote playbacks and
// downloaders in their texts.
TEST(PlaybackErrorTextTest, LastErrorsOfRemotePlaybackAndDownloaderAreShown) {
    auto* rows = dynamic_cast<CEventModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEventModel));
    ASSERT_NE(rows, nullptr);
    // Delivers what is already queued before the lambda is connected, so toasts collects this
    // test's texts only.
    QCoreApplication::processEvents();
    auto* service = new CBusinessInterfaceMgr(nullptr);
    CBusinessInterfaceMgr::m_sInstance = service;
    std::vector<QString> toasts;
    // With the service as context object the connection ends when it is deleted, before the
    // captured toasts goes out of scope.
    QObject::connect(service, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, service,
                     [&toasts](const QString& text, QWidget*, bool) { toasts.push_back(text); });

    CPlaybackRemote remote;
    remote.SetLastErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_CLIENT,
                            CPlaybackRemote::ErrorCameraUnavailable);
    CStreamDownloader downloader;
    downloader.SetLastErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_CLIENT,
                                CStreamDownloader::ErrorDownload);
    service->ShowLastErrorInfo(&remote, "Gate", "", nullptr);
    service->ShowLastErrorInfo(&downloader, "", "", nullptr);
    QCoreApplication::processEvents();
    // A name is put in front with a space, as in "Gate Error code is 2."; an empty one adds
    // nothing, not even the space.
    EXPECT_EQ(toasts, (std::vector<QString>{"Gate Error code is 2.Camera not available.",
                                            "Error code is 15.Download failure."}));
    // Row 0 holds the later of the two messages, so the newest entry comes first.
    EXPECT_EQ(rows->index(0, 1).data().toString(), "Error code is 15.Download failure.");
    CInformationDlg::HideInformation();
    delete service;
}

}  // namespace
