#include "CSimLongSessions.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "CSimActivity.h"
#include "CSimWorld.h"
#include "IWorkerActivity.h"
#include "SimIpcListImport.h"
#include "Zul.h"
#include "xrnetsdk/NetSdkConfigFile.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkIpcList.h"

namespace kelosim {

namespace {

constexpr uint32_t kSearchExternalModules = 2041;
constexpr uint32_t kRegisterExternalModules = 2042;

// Alarm panels alone have external modules to search for and register.
bool LongSessionsAlarmPanel(uint16_t type) { return (type >= 141 && type <= 148) || (type >= 601 && type <= 700); }

std::string LongSessionsKey(const std::string& device, uint32_t command) {
    return device + "/" + std::to_string(command);
}

}  // namespace

struct CSimLongSessions::SSession {
    NET_DVR_REMOTE_CONFIG_CALLBACK callback = nullptr;
    AccessCameraCallback accessCallback = nullptr;
    int32_t handle = -1;
    void* user = nullptr;
    std::vector<simctl::LongSessionStep> steps;
    // Runs on the session's thread before step `applyAt`: what the device
    // changes once the operation is through.
    std::function<void()> apply;
    size_t applyAt = 0;
    uint64_t start = 0;  // the tick the session started at
    std::atomic<bool> stop{false};
    std::thread thread;
};

CSimLongSessions& CSimLongSessions::Instance() {
    static CSimLongSessions* sessions = new CSimLongSessions();
    return *sessions;
}

bool CSimLongSessions::Takes(uint32_t command) {
    return command == kSearchExternalModules || command == kRegisterExternalModules ||
           command == NET_DVR_IPC_CFG_FILE_IMPORT;
}

bool CSimLongSessions::Owns(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.count(handle) != 0;
}

std::vector<simctl::LongSessionStep> CSimLongSessions::DefaultScript() {
    return {simctl::LongSessionProgress(1000, 25), simctl::LongSessionProgress(1000, 50),
            simctl::LongSessionProgress(1000, 75), simctl::LongSessionProgress(1000, 100),
            simctl::LongSessionStatus(0, 1000)};
}

uint32_t CSimLongSessions::Start(int32_t login, uint32_t command, const void* input, uint32_t inputSize,
                                 NET_DVR_REMOTE_CONFIG_CALLBACK callback, void* user, int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    if (const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &device, &clock)) {
        return error;
    }
    const bool import = command == NET_DVR_IPC_CFG_FILE_IMPORT;
    // Recorders alone keep an IP camera list.
    const bool takes = import ? device.ipChannels > 0 : LongSessionsAlarmPanel(device.deviceType);
    if (!takes || device.unsupportedCommands.count(command) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    auto session = std::make_unique<SSession>();
    session->callback = callback;
    session->user = user;
    session->start = ZUL_GetTimeTick64();
    std::string path;
    if (import) {
        if (input == nullptr || inputSize != sizeof(NET_DVR_IPC_CFG_FILE_IMPORT_COND)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        NET_DVR_IPC_CFG_FILE_IMPORT_COND request;
        std::memcpy(&request, input, sizeof(request));
        path.assign(request.szFileName, strnlen(request.szFileName, sizeof(request.szFileName)));
    }
    SSession* running = session.get();
    if (import) {
        // The device opens the file before it answers, scripted or not; its
        // verdict reads the world, so no lock of the sessions is held.
        bool scripted = false;
        int64_t stepMs = kImportStepMs;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto script = m_scripts.find(LongSessionsKey(device.id, command));
            if (script == m_scripts.end()) {
                script = m_scripts.find(LongSessionsKey(std::string(), command));
            }
            if (script != m_scripts.end()) {
                scripted = true;
                session->steps = script->second;
            }
            auto period = m_importStepMs.find(device.id);
            if (period == m_importStepMs.end()) {
                period = m_importStepMs.find(std::string());
            }
            if (period != m_importStepMs.end()) {
                stepMs = period->second;
            }
        }
        std::ifstream in(path, std::ios::binary);
        if (path.empty() || !in) {
            return NET_DVR_FILEOPENFAIL;
        }
        if (!scripted) {
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ImportScript(device, bytes, stepMs, running);
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!import) {
        auto script = m_scripts.find(LongSessionsKey(device.id, command));
        if (script == m_scripts.end()) {
            script = m_scripts.find(LongSessionsKey(std::string(), command));
        }
        session->steps = script != m_scripts.end() ? script->second : DefaultScript();
    }
    // Made busy here, so that an idle wait right after the start waits for
    // the first step to be due.
    std::shared_ptr<kelomedia::IWorkerActivity> worker = CSimActivity::Instance().NewWorker(true);
    session->thread = std::thread([running, worker] {
        worker->Enter();
        Run(running);
    });
    *handle = m_nextHandle++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

void CSimLongSessions::ImportScript(const SDeviceDesc& device, const std::string& file, int64_t stepMs,
                                    SSession* session) {
    std::vector<simctl::LongSessionStep>& steps = session->steps;
    steps.push_back(simctl::LongSessionStep{stepMs, NET_DVR_IPC_CFG_IMPORT_RUNNING, {}});
    auto plan = std::make_shared<SIpcListPlan>(SimIpcListCheck(device.id, QByteArray::fromStdString(file)));
    if (plan->refusal != 0) {
        steps.push_back(simctl::LongSessionStep{stepMs, plan->refusal, {}});
        return;
    }
    for (size_t first = 0; first < plan->rejected.size(); first += NET_DVR_IPC_CFG_FILE_ERR_NUM) {
        NET_DVR_IPC_CFG_FILE_ERR_INFO record;
        std::memset(&record, 0, sizeof(record));
        for (size_t i = 0; i < NET_DVR_IPC_CFG_FILE_ERR_NUM && first + i < plan->rejected.size(); ++i) {
            record.struRow[i].wRow = static_cast<WORD>(plan->rejected[first + i].first);
            record.struRow[i].wReason = static_cast<WORD>(plan->rejected[first + i].second);
        }
        const auto* raw = reinterpret_cast<const uint8_t*>(&record);
        steps.push_back(simctl::LongSessionStep{stepMs, NET_DVR_IPC_CFG_IMPORT_ROW_ERROR,
                                                std::vector<uint8_t>(raw, raw + sizeof(record))});
    }
    session->applyAt = steps.size();
    const std::string id = device.id;
    session->apply = [id, plan] { SimIpcListApply(id, *plan); };
    steps.push_back(simctl::LongSessionStep{stepMs, NET_DVR_IPC_CFG_IMPORT_SUCCESS, {}});
}

void CSimLongSessions::SetImportStepMs(const std::string& device, int64_t ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_importStepMs[device] = ms < 0 ? 0 : ms;
}

std::vector<simctl::LongSessionStep> CSimLongSessions::AccessCameraScript(bool refused) {
    simctl::LongSessionStep running;
    running.afterMs = 500;
    running.type = 3;
    simctl::LongSessionStep end;
    end.afterMs = 500;
    end.type = refused ? 2 : 1;
    return {running, end};
}

uint32_t CSimLongSessions::StartAccessCamera(int32_t login, int32_t channel, AccessCameraCallback callback, void* user,
                                             int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    if (const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &device, &clock)) {
        return error;
    }
    if (device.unsupportedCommands.count(simctl::kAccessCameraSession) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    auto session = std::make_unique<SSession>();
    session->accessCallback = callback;
    session->user = user;
    session->start = ZUL_GetTimeTick64();
    SSession* running = session.get();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto script = m_scripts.find(LongSessionsKey(device.id, simctl::kAccessCameraSession));
    if (script == m_scripts.end()) {
        script = m_scripts.find(LongSessionsKey(std::string(), simctl::kAccessCameraSession));
    }
    // No camera sits behind a channel the device does not have.
    session->steps = script != m_scripts.end() ? script->second : AccessCameraScript(channel < 1);
    session->handle = m_nextHandle;
    std::shared_ptr<kelomedia::IWorkerActivity> worker = CSimActivity::Instance().NewWorker(true);
    session->thread = std::thread([running, worker] {
        worker->Enter();
        Run(running);
    });
    *handle = m_nextHandle++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

void CSimLongSessions::Run(SSession* session) {
    // Each step is due at its own time from the start, as a device would
    // send it, however far one step of the clock moves.
    uint64_t due = session->start;
    for (size_t index = 0; index < session->steps.size(); ++index) {
        const simctl::LongSessionStep& step = session->steps[index];
        due += static_cast<uint64_t>(step.afterMs > 0 ? step.afterMs : 0);
        CSimActivity::Instance().SleepUntil(due, [session] { return session->stop.load(); });
        if (session->stop.load()) {
            return;
        }
        if (session->apply && index == session->applyAt) {
            session->apply();
        }
        if (session->accessCallback != nullptr) {
            session->accessCallback(session->handle, step.type, session->user);
        } else if (session->callback != nullptr) {
            // A copy, so that the device's bytes are what the callback may read.
            std::vector<uint8_t> data = step.data;
            session->callback(step.type, data.empty() ? nullptr : data.data(), static_cast<uint32_t>(data.size()),
                              session->user);
        }
    }
}

void CSimLongSessions::StopSession(std::unique_ptr<SSession> session) {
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

uint32_t CSimLongSessions::Stop(int32_t handle) {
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
    StopSession(std::move(session));
    return 0;
}

void CSimLongSessions::SetScript(const std::string& device, uint32_t command,
                                 std::vector<simctl::LongSessionStep> steps) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[LongSessionsKey(device, command)] = std::move(steps);
}

int CSimLongSessions::OpenSessions() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_sessions.size());
}

void CSimLongSessions::Clear() {
    std::map<int32_t, std::unique_ptr<SSession>> sessions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions.swap(m_sessions);
        m_scripts.clear();
        m_importStepMs.clear();
    }
    for (auto& entry : sessions) {
        StopSession(std::move(entry.second));
    }
}

}  // namespace kelosim
