#include "CSimMediaSessions.h"

#include <algorithm>

#include "CStreamPump.h"

namespace kelosim {

CSimMediaSessions::PumpSink CSimMediaSessions::HandleSink(SSimSinkHolder::Sink sink, int32_t handle) {
    return [sink, handle](int type, const uint8_t* data, size_t length) {
        sink(handle, static_cast<uint32_t>(type), data, static_cast<uint32_t>(length));
    };
}

bool CSimMediaSessions::Add(const std::shared_ptr<SSimMediaSession>& session, const StartPump& start, int32_t* handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessions.size() >= kMaxSessions) {
        return false;
    }
    const int32_t id = m_nextHandle++;
    session->pump = start(id);
    if (session->kind == MediaLive) {
        auto ptz = m_ptz.find(session->pictureKey);
        if (ptz != m_ptz.end()) {
            session->pump->SetPtz(ptz->second[0], ptz->second[1], ptz->second[2]);
        }
    }
    *handle = id;
    m_sessions[id] = session;
    return true;
}

int32_t CSimMediaSessions::NewHandle() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nextHandle++;
}

std::shared_ptr<SSimMediaSession> CSimMediaSessions::Find(int32_t handle, int kinds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(handle);
    if (it == m_sessions.end() || (it->second->kind & kinds) == 0) {
        return nullptr;
    }
    return it->second;
}

bool CSimMediaSessions::With(int32_t handle, int kinds, const std::function<void(SSimMediaSession&)>& use) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(handle);
    if (it == m_sessions.end() || (it->second->kind & kinds) == 0) {
        return false;
    }
    use(*it->second);
    return true;
}

void CSimMediaSessions::ForEach(const std::function<void(SSimMediaSession&)>& use) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_sessions) {
        use(*entry.second);
    }
}

bool CSimMediaSessions::Stop(int32_t handle, int kinds) {
    std::shared_ptr<SSimMediaSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_sessions.find(handle);
        if (it == m_sessions.end() || (it->second->kind & kinds) == 0) {
            return false;
        }
        session = it->second;
        m_sessions.erase(it);
    }
    StopSessions({session});
    return true;
}

void CSimMediaSessions::StopOwner(int owner) {
    std::vector<std::shared_ptr<SSimMediaSession>> stopped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            if (it->second->owner == owner) {
                stopped.push_back(it->second);
                it = m_sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    StopSessions(stopped);
}

void CSimMediaSessions::StopSessions(const std::vector<std::shared_ptr<SSimMediaSession>>& sessions) {
    for (const auto& session : sessions) {
        if (session->pump) {
            session->pump->Stop();
        }
        if (session->sink) {
            std::lock_guard<std::recursive_mutex> lock(session->sink->mutex);
            session->sink->sink = nullptr;
        }
        if (session->file) {
            std::lock_guard<std::mutex> lock(session->file->mutex);
            if (session->file->file) {
                std::fclose(session->file->file);
                session->file->file = nullptr;
            }
        }
    }
}

bool CSimMediaSessions::Has(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.count(handle) != 0;
}

int CSimMediaSessions::Count(int kinds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(m_sessions.begin(), m_sessions.end(),
                                          [kinds](const auto& e) { return (e.second->kind & kinds) != 0; }));
}

void CSimMediaSessions::SetStalled(const std::string& key, bool stalled) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalls[key] = stalled;
}

bool CSimMediaSessions::Stalled(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_stalls.find(key);
    return it != m_stalls.end() && it->second;
}

void CSimMediaSessions::SetPtz(const std::string& pictureKey, float pan, float tilt, float zoom) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ptz[pictureKey] = {pan, tilt, zoom};
    for (const auto& entry : m_sessions) {
        if (entry.second->kind == MediaLive && entry.second->pictureKey == pictureKey) {
            entry.second->pump->SetPtz(pan, tilt, zoom);
        }
    }
}

bool CSimMediaSessions::PtzOf(const std::string& pictureKey, float* pan, float* tilt, float* zoom) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_ptz.find(pictureKey);
    if (found == m_ptz.end()) {
        *pan = 0.0f;
        *tilt = 0.0f;
        *zoom = 1.0f;
        return false;
    }
    *pan = found->second[0];
    *tilt = found->second[1];
    *zoom = found->second[2];
    return true;
}

void CSimMediaSessions::ClearSteering() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalls.clear();
    m_ptz.clear();
}

}  // namespace kelosim
