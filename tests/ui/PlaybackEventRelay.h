#ifndef KELO_TESTS_UI_PLAYBACKEVENTRELAY_H
#define KELO_TESTS_UI_PLAYBACKEVENTRELAY_H

#include <QObject>
#include <thread>
#include <vector>

#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CObserver.h"
#include "Public/CPlaybackRemoteEvent.h"

// Written unqualified, as the playback windows declare them, so that the
// signatures name the registered type.
using qKelo7310::CPlaybackRemoteEvent;

namespace kelotest {

// Turns a remote playback's reports into queued signals, as a play window
// does: the event is built on the reporting thread while the state is
// published, with the window's two values.
class PlaybackRemoteEventRelay : public QObject, public Kelo7310::CObserver {
    Q_OBJECT

public:
    PlaybackRemoteEventRelay(Kelo7310::CPlaybackRemote& remote, unsigned param1, unsigned param2)
        : m_remote(remote), m_param1(param1), m_param2(param2) {
        RegisterWith(&m_remote);
    }
    ~PlaybackRemoteEventRelay() override { UnregisterWith(&m_remote); }
    void Update() override {
        CPlaybackRemoteEvent event(&m_remote, m_param1, m_param2);
        emit SignalPlaybackRemoteEvent(event);
    }

signals:
    void SignalPlaybackRemoteEvent(CPlaybackRemoteEvent& event);

private:
    Kelo7310::CPlaybackRemote& m_remote;
    unsigned m_param1;
    unsigned m_param2;
};

// Keeps the copies it receives on the thread it lives on.
class PlaybackRemoteEventSink : public QObject {
    Q_OBJECT

public:
    std::vector<CPlaybackRemoteEvent> events;
    std::vector<std::thread::id> threads;

public slots:
    void OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event) {
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
};

}  // namespace kelotest

#endif
