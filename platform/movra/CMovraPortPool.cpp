#include "CMovraPortPool.h"

namespace movra {

CMovraPortPool& CMovraPortPool::Instance() {
    // Never destroyed: ports may still be freed by other objects' destructors
    // at process exit.
    static CMovraPortPool* pool = new CMovraPortPool();
    return *pool;
}

CMovraPortPool::CMovraPortPool() : m_ports(kPortCount) {}

bool CMovraPortPool::Reserve(int* port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Round robin, so a port number just freed is not handed out again at
    // once to a caller that may still hold it.
    for (int n = 0; n < kPortCount; ++n) {
        const int i = (m_next + n) % kPortCount;
        if (!m_ports[static_cast<size_t>(i)]) {
            m_ports[static_cast<size_t>(i)] = std::make_shared<CMovraPort>(i + kFirstPort);
            m_next = (i + 1) % kPortCount;
            *port = i + kFirstPort;
            return true;
        }
    }
    return false;
}

bool CMovraPortPool::Free(int port) {
    std::shared_ptr<CMovraPort> released;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int i = port - kFirstPort;
        if (i < 0 || i >= kPortCount || !m_ports[static_cast<size_t>(i)]) {
            return false;
        }
        released = std::move(m_ports[static_cast<size_t>(i)]);
        if (m_soundPort == port) {
            m_soundPort = -1;
        }
    }
    released->Release();
    return true;
}

std::shared_ptr<CMovraPort> CMovraPortPool::Find(int port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int i = port - kFirstPort;
    if (i < 0 || i >= kPortCount) {
        return nullptr;
    }
    return m_ports[static_cast<size_t>(i)];
}

bool CMovraPortPool::PlaySound(int port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_soundPort = port;
    const int i = port - kFirstPort;
    if (i >= 0 && i < kPortCount && m_ports[static_cast<size_t>(i)]) {
        m_ports[static_cast<size_t>(i)]->CountSoundStart();
    }
    return true;
}

void CMovraPortPool::StopSound() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_soundPort = -1;
}

int CMovraPortPool::SoundPort() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_soundPort;
}

}  // namespace movra
