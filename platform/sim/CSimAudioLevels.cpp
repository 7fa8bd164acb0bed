#include "CSimAudioLevels.h"

#include <atomic>
#include <cstring>
#include <thread>

#include "CSimActivity.h"
#include "CSimWorld.h"
#include "IWorkerActivity.h"
#include "Zul.h"
#include "xrnetsdk/NetSdkCore.h"
#include "WorkerThread.h"

namespace kelosim {

namespace {

// A data message of a remote-configuration session.
constexpr uint32_t kAudioLevelDataType = 2;
constexpr int32_t kAudioLevelStep = 15;
constexpr uint64_t kAudioLevelSteps = 2 * (CSimAudioLevels::kTop / kAudioLevelStep);

}  // namespace

struct CSimAudioLevels::SSession {
    int32_t login = -1;
    NET_DVR_REMOTE_CONFIG_CALLBACK callback = nullptr;
    void* user = nullptr;
    uint64_t start = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
};

CSimAudioLevels& CSimAudioLevels::Instance() {
    static CSimAudioLevels* levels = new CSimAudioLevels();
    return *levels;
}

int32_t CSimAudioLevels::LevelAt(uint64_t n) {
    const uint64_t phase = n % kAudioLevelSteps;
    const uint64_t up = phase <= kAudioLevelSteps / 2 ? phase : kAudioLevelSteps - phase;
    return static_cast<int32_t>(up) * kAudioLevelStep;
}

bool CSimAudioLevels::Owns(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.count(handle) != 0;
}

uint32_t CSimAudioLevels::Start(int32_t login, const void* condition, uint32_t conditionSize,
                                NET_DVR_REMOTE_CONFIG_CALLBACK callback, void* user, int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    if (const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &device, &clock)) {
        return error;
    }
    if (device.unsupportedCommands.count(kCommand) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    if (condition == nullptr || conditionSize != kConditionSize) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const auto* bytes = static_cast<const uint8_t*>(condition);
    uint32_t size = 0;
    std::memcpy(&size, bytes, 4);
    if (size != kConditionSize) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (device.FindChannel(bytes[4]) == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    auto session = std::make_unique<SSession>();
    session->login = login;
    session->callback = callback;
    session->user = user;
    session->start = ZUL_GetTimeTick64();
    SSession* running = session.get();
    std::shared_ptr<kelomedia::IWorkerActivity> worker = CSimActivity::Instance().NewWorker(true, "audio level");
    session->thread = kelomedia::StartWorkerThread(worker, [running] { Run(running); });
    std::lock_guard<std::mutex> lock(m_mutex);
    *handle = m_nextHandle++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

void CSimAudioLevels::Run(SSession* session) {
    // Each level is due at its own time from the start, however far one
    // step of the clock moves.
    for (uint64_t n = 0;; ++n) {
        CSimActivity::Instance().SleepUntil(session->start + (n + 1) * kPeriodMs,
                                            [session] { return session->stop.load(); });
        if (session->stop.load()) {
            return;
        }
        SDeviceDesc device;
        int64_t clock = 0;
        if (CSimWorld::Instance().DescribeLogin(session->login, &device, &clock) != 0) {
            return;  // the login went: the device no longer sends
        }
        if (session->callback != nullptr) {
            int32_t level = LevelAt(n);
            session->callback(kAudioLevelDataType, &level, sizeof(level), session->user);
        }
    }
}

void CSimAudioLevels::EndSession(std::unique_ptr<SSession> session) {
    session->stop.store(true);
    if (session->thread.get_id() == std::this_thread::get_id()) {
        // Stopped from its own callback: the thread ends once that returns.
        session->thread.detach();
        session.release();  // the detached thread still reads it; a test-only leak
        return;
    }
    if (session->thread.joinable()) {
        session->thread.join();
    }
}

uint32_t CSimAudioLevels::Stop(int32_t handle) {
    std::unique_ptr<SSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sessions.find(handle);
        if (found == m_sessions.end()) {
            return NET_DVR_PARAMETER_ERROR;
        }
        session = std::move(found->second);
        m_sessions.erase(found);
    }
    EndSession(std::move(session));
    return 0;
}

int CSimAudioLevels::OpenSessions() {
    std::lock_guard<std::mutex> lock(m_mutex);
    int open = 0;
    for (const auto& entry : m_sessions) {
        SDeviceDesc device;
        int64_t clock = 0;
        if (CSimWorld::Instance().DescribeLogin(entry.second->login, &device, &clock) == 0) {
            ++open;
        }
    }
    return open;
}

void CSimAudioLevels::Clear() {
    std::map<int32_t, std::unique_ptr<SSession>> sessions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions.swap(m_sessions);
    }
    for (auto& entry : sessions) {
        EndSession(std::move(entry.second));
    }
}

}  // namespace kelosim
