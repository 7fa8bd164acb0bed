#include "Playback/SynPlaybackRemote.h"

#include <algorithm>

#include "Log/LogText.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CErrorMgr.h"

namespace Kelo7310 {

SynPlaybackRemote::~SynPlaybackRemote() { Clear(); }

long SynPlaybackRemote::TimeOf(CPlaybackRemote* playback) {
    return static_cast<long>(playback->GetPlayer().GetOSDTime());
}

bool SynPlaybackRemote::Plays(CPlaybackRemote* playback) { return playback->GetPlayer().IsPlayback(); }

long SynPlaybackRemote::MinTimeLocked() const {
    long minTime = kNoTime;
    for (CPlaybackRemote* playback : m_vecPlaybacks) {
        const long t = TimeOf(playback);
        if (t != -1 && t < minTime) {
            minTime = t;
        }
    }
    return minTime;
}

bool SynPlaybackRemote::AddPlaybackRemote(CPlaybackRemote* playback, void* window) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (playback == nullptr ||
        std::find(m_vecPlaybacks.begin(), m_vecPlaybacks.end(), playback) != m_vecPlaybacks.end()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, 0);
        return false;
    }
    m_vecPlaybacks.push_back(playback);
    if (!IsRunning() || m_vecPlaybacks.size() < 2) {
        return true;
    }
    const long groupTime = MinTimeLocked();
    const long t = groupTime == kNoTime ? 0 : groupTime;
    // A failure stays in the window's own last error; the window is in the
    // group all the same and the page can retry it.
    if (Plays(playback)) {
        playback->SetPlaybackTime(t);
    } else {
        playback->StartPlayback(window, t);
    }
    const int level = m_vecPlaybacks.front()->GetPlayer().GetPlayStream().GetSpeed();
    if (level != playback->GetPlayer().GetPlayStream().GetSpeed()) {
        playback->GetPlayer().SetSpeedTo(level);
    }
    return true;
}

void SynPlaybackRemote::DelPlaybackRemote(CPlaybackRemote* playback) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find(m_vecPlaybacks.begin(), m_vecPlaybacks.end(), playback);
    if (playback != nullptr && it != m_vecPlaybacks.end()) {
        m_vecPlaybacks.erase(it);
    }
}

long SynPlaybackRemote::GetSyncMinTime() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return MinTimeLocked();
}

bool SynPlaybackRemote::StartSyncPlayback() { return BeginThread(); }

void SynPlaybackRemote::StopSyncPlayback() {
    EndThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (CPlaybackRemote* playback : m_vecPlaybacks) {
        playback->Pause(false);
    }
}

bool SynPlaybackRemote::SetSyncPlaybackTime(long time) { return MoveTo(time, nullptr); }

bool SynPlaybackRemote::SetSyncPlaybackTime(long time, const std::vector<CPlaybackRemote*>& members) {
    return MoveTo(time, &members);
}

bool SynPlaybackRemote::MoveTo(long time, const std::vector<CPlaybackRemote*>* members) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsRunning()) {
        return false;
    }
    for (CPlaybackRemote* playback : m_vecPlaybacks) {
        // Seeking a window that does not play starts it: one left out must
        // not be touched at all.
        if (members == nullptr || std::find(members->begin(), members->end(), playback) != members->end()) {
            playback->SetPlaybackTime(time);
        }
    }
    m_bSyncPause = false;
    return true;
}

bool SynPlaybackRemote::ForEachPlaying(bool (CPlaybackRemote::*step)()) {
    bool ok = true;
    for (CPlaybackRemote* playback : m_vecPlaybacks) {
        if (Plays(playback) && !(playback->*step)()) {
            ok = false;
        }
    }
    return ok;
}

bool SynPlaybackRemote::SyncPause(bool pause) {
    std::lock_guard<std::mutex> lock(m_mutex);
    bool ok = true;
    for (CPlaybackRemote* playback : m_vecPlaybacks) {
        if (Plays(playback) && !playback->Pause(pause)) {
            ok = false;
        }
    }
    m_bSyncPause = pause;
    return ok;
}

bool SynPlaybackRemote::SyncFast() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return ForEachPlaying(&CPlaybackRemote::Fast);
}

bool SynPlaybackRemote::SyncSlow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return ForEachPlaying(&CPlaybackRemote::Slow);
}

bool SynPlaybackRemote::SyncNormal() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool ok = ForEachPlaying(&CPlaybackRemote::Normal);
    m_bSyncPause = false;
    return ok;
}

bool SynPlaybackRemote::SyncFrame() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const long groupTime = MinTimeLocked();
    bool ok = true;
    for (CPlaybackRemote* playback : m_vecPlaybacks) {
        const long t = TimeOf(playback);
        // Windows that lag step frame by frame while the others wait.
        if (t == -1 || t - groupTime >= 2 || groupTime - t >= 2) {
            playback->Pause(true);
        } else if (Plays(playback) && !playback->Frame()) {
            ok = false;
        }
    }
    m_bSyncPause = true;
    return ok;
}

void SynPlaybackRemote::Clear() {
    StopSyncPlayback();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecPlaybacks.clear();
}

bool SynPlaybackRemote::InitInstance() {
    KELO_LOG_TEXT(INF, "[tq][SynPlaybackRemote::InitInstance]开始线程");
    return true;
}

void SynPlaybackRemote::ExitInstance() { KELO_LOG_TEXT(INF, "[tq][SynPlaybackRemote::ExitInstance]结束线程"); }

bool SynPlaybackRemote::Run() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bSyncPause) {
            std::vector<long> times;
            times.reserve(m_vecPlaybacks.size());
            long groupTime = kNoTime;
            for (CPlaybackRemote* playback : m_vecPlaybacks) {
                times.push_back(TimeOf(playback));
                if (times.back() != -1 && times.back() < groupTime) {
                    groupTime = times.back();
                }
            }
            // A held-back window resumes only once it is the earliest, so
            // it does not flicker between paused and playing at the edge.
            for (size_t i = 0; i < m_vecPlaybacks.size(); ++i) {
                if (times[i] == -1) {
                    continue;
                }
                if (times[i] - groupTime >= kHoldBackSeconds) {
                    m_vecPlaybacks[i]->Pause(true);
                } else if (times[i] - groupTime <= 0) {
                    m_vecPlaybacks[i]->Pause(false);
                }
            }
        }
    }
    m_ulPasses.fetch_add(1, std::memory_order_acq_rel);
    WaitForPeriod(kPassMs);
    return true;
}

}  // namespace Kelo7310
