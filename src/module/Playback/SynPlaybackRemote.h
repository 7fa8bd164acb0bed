#ifndef KELO_MODULE_PLAYBACK_SYNPLAYBACKREMOTE_H
#define KELO_MODULE_PLAYBACK_SYNPLAYBACKREMOTE_H

#include <atomic>
#include <climits>
#include <mutex>
#include <vector>

#include "Public/CBaseErrorCode.h"
#include "Public/CBaseThread.h"

namespace Kelo7310 {

class CPlaybackRemote;

// Keeps the remote playbacks of several windows in step: the page's group
// commands go to every window, a window joining a running group starts at
// the group's time, and a worker holds back every 500 ms the windows that
// run 3 seconds or more ahead of the earliest one until it catches up.
//
// The operations belong to the GUI thread; the worker pauses and resumes
// players on its own thread, so the players report those states there. The
// windows are not owned and must stay alive while they are in the group.
class SynPlaybackRemote : public CBaseThread, public CBaseErrorCode {
public:
    static constexpr long kNoTime = LONG_MAX > 2147483647L ? 2147483647L : LONG_MAX;
    static constexpr unsigned kPassMs = 500;
    // Seconds ahead of the earliest window from which a window waits.
    static constexpr long kHoldBackSeconds = 3;

    SynPlaybackRemote() = default;
    ~SynPlaybackRemote() override;
    SynPlaybackRemote(const SynPlaybackRemote&) = delete;
    SynPlaybackRemote& operator=(const SynPlaybackRemote&) = delete;

    bool AddPlaybackRemote(CPlaybackRemote* playback, void* window);
    void DelPlaybackRemote(CPlaybackRemote* playback);
    // The earliest time on screen, kNoTime when no window shows one.
    long GetSyncMinTime() const;

    bool StartSyncPlayback();
    // Ends the worker, then resumes every window: none stays held back.
    void StopSyncPlayback();
    bool SetSyncPlaybackTime(long time);
    // Moves only the windows of the group that are also in `members`; the
    // others keep what they show, so a caller can leave out windows it may
    // not start. False, moving nothing, when the worker does not run.
    bool SetSyncPlaybackTime(long time, const std::vector<CPlaybackRemote*>& members);
    bool SyncPause(bool pause);
    bool SyncFast();
    bool SyncSlow();
    bool SyncNormal();
    bool SyncFrame();
    void Clear();

    // Passes the worker has made, for whoever waits for the next one.
    unsigned long GetPassCount() const { return m_ulPasses.load(std::memory_order_acquire); }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    static long TimeOf(CPlaybackRemote* playback);
    static bool Plays(CPlaybackRemote* playback);
    long MinTimeLocked() const;
    bool ForEachPlaying(bool (CPlaybackRemote::*step)());
    // Null `members` stands for the whole group.
    bool MoveTo(long time, const std::vector<CPlaybackRemote*>* members);
    bool IsRunning() const { return GetThreadId() != 0; }

    std::vector<CPlaybackRemote*> m_vecPlaybacks;
    bool m_bSyncPause = false;
    std::atomic<unsigned long> m_ulPasses{0};
    mutable std::mutex m_mutex;
};

}  // namespace Kelo7310

#endif
