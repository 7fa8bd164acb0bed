#include "CSimLongSessions.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include <QByteArray>

#include "CSimActivity.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "IWorkerActivity.h"
#include "SimIpcListImport.h"
#include "Zul.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkConfigFile.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkIpParam.h"
#include "xrnetsdk/NetSdkIpcList.h"
#include "WorkerThread.h"

namespace kelosim {

namespace {

constexpr uint32_t kSearchExternalModules = 2041;
constexpr uint32_t kRegisterExternalModules = 2042;

// Alarm panels alone have external modules to search for and register.
bool LongSessionsAlarmPanel(uint16_t type) { return (type >= 141 && type <= 148) || (type >= 601 && type <= 700); }

std::string LongSessionsKey(const std::string& device, uint32_t command) {
    return device + "/" + std::to_string(command);
}

// The whole of an opened file, read in one piece where it can be.
QByteArray LongSessionsReadAll(std::ifstream& in) {
    QByteArray bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes.resize(static_cast<int>(std::min<std::streamoff>(size, std::numeric_limits<int>::max())));
        in.read(bytes.data(), bytes.size());
        bytes.resize(static_cast<int>(std::max<std::streamsize>(0, in.gcount())));
    } else if (size < 0) {
        // Not seekable (a pipe): as it comes.
        in.clear();
        const std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes = QByteArray::fromStdString(rest);
    }
    return bytes;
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
    // Runs first on the session's thread: what the device works out before
    // its first state (an import's reading of its file).
    std::function<void(SSession*)> prepare;
    // Decides step `resolveAt` when it is due.
    std::function<void(simctl::LongSessionStep&)> resolve;
    size_t resolveAt = 0;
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
           command == NET_DVR_IPC_CFG_FILE_IMPORT || command == NET_DVR_IPC_UPGRADE;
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
    const bool upgrade = command == NET_DVR_IPC_UPGRADE;
    // Recorders alone keep an IP camera list and IP cameras to upgrade.
    const bool takes = import || upgrade ? device.ipChannels > 0 : LongSessionsAlarmPanel(device.deviceType);
    if (!takes || device.unsupportedCommands.count(command) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    std::vector<int32_t> upgradeChannels;
    if (upgrade) {
        if (input == nullptr || inputSize != sizeof(NET_DVR_IPC_UPGRADE_COND)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        if (const uint32_t refused = CSimWorld::Instance().CheckCallRight(login, "NET_DVR_IPC_UPGRADE")) {
            return refused;
        }
        NET_DVR_IPC_UPGRADE_COND request;
        std::memcpy(&request, input, sizeof(request));
        const std::string firmware(request.szFileName, strnlen(request.szFileName, sizeof(request.szFileName)));
        // A file, not a folder: the device reads the firmware from it.
        std::error_code error;
        if (firmware.empty() || !std::filesystem::is_regular_file(firmware, error)) {
            return NET_DVR_FILEOPENFAIL;
        }
        for (const NET_DVR_IPC_UPGRADE_CHANNEL& block : request.struChannel) {
            if (block.lChannel != 0) {
                upgradeChannels.push_back(block.lChannel);
            }
        }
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
        // The device opens the file before it answers, scripted or not.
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
        auto in = std::make_shared<std::ifstream>(path, std::ios::binary);
        if (path.empty() || !*in) {
            return NET_DVR_FILEOPENFAIL;
        }
        if (!scripted) {
            // The device reads and checks the file it opened once the start
            // is answered, on the session's own thread.
            session->prepare = [device, in, stepMs](SSession* self) {
                ImportScript(device, LongSessionsReadAll(*in), stepMs, self);
            };
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (upgrade) {
        auto script = m_scripts.find(LongSessionsKey(device.id, command));
        if (script == m_scripts.end()) {
            script = m_scripts.find(LongSessionsKey(std::string(), command));
        }
        if (script != m_scripts.end()) {
            session->steps = script->second;
        } else {
            UpgradeScript(device.id, std::move(upgradeChannels), running);
        }
    } else if (!import) {
        auto script = m_scripts.find(LongSessionsKey(device.id, command));
        if (script == m_scripts.end()) {
            script = m_scripts.find(LongSessionsKey(std::string(), command));
        }
        session->steps = script != m_scripts.end() ? script->second : DefaultScript();
    }
    // Made busy here, so that an idle wait right after the start waits for
    // the first step to be due.
    std::shared_ptr<kelomedia::IWorkerActivity> worker = CSimActivity::Instance().NewWorker(true);
    session->thread = kelomedia::StartWorkerThread(worker, [running] { Run(running); });
    *handle = m_nextHandle++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

void CSimLongSessions::ImportScript(const SDeviceDesc& device, const QByteArray& file, int64_t stepMs,
                                    SSession* session) {
    std::vector<simctl::LongSessionStep>& steps = session->steps;
    steps.push_back(simctl::LongSessionStep{stepMs, NET_DVR_IPC_CFG_IMPORT_RUNNING, {}});
    auto plan = std::make_shared<SIpcListPlan>(SimIpcListCheck(device.id, file));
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

void CSimLongSessions::UpgradeScript(const std::string& device, std::vector<int32_t> channels, SSession* session) {
    for (int64_t at = kUpgradeStepMs; at < kUpgradeMs; at += kUpgradeStepMs) {
        session->steps.push_back(simctl::LongSessionStep{kUpgradeStepMs, NET_DVR_IPC_UPGRADE_RUNNING, {}});
    }
    session->resolveAt = session->steps.size();
    session->steps.push_back(simctl::LongSessionStep{
        kUpgradeMs - kUpgradeStepMs * static_cast<int64_t>(session->steps.size()), NET_DVR_IPC_UPGRADE_EXCEPTION, {}});
    session->resolve = [device, channels](simctl::LongSessionStep& step) {
        const int64_t afterMs = step.afterMs;
        step = UpgradeOutcome(device, channels);
        step.afterMs = afterMs;
    };
}

simctl::LongSessionStep CSimLongSessions::UpgradeOutcome(const std::string& device,
                                                         const std::vector<int32_t>& channels) {
    simctl::LongSessionStep step;
    // The recorder cut off while it upgraded: the session breaks off.
    if (!CSimWorld::Instance().IsConnected(device)) {
        step.type = NET_DVR_IPC_UPGRADE_EXCEPTION;
        return step;
    }
    NET_DVR_UPGRADE_IPC_ERR_INFO record;
    std::memset(&record, 0, sizeof(record));
    bool all = true;
    for (size_t k = 0; k < channels.size() && k < NET_DVR_IPC_UPGRADE_CHANNELS; ++k) {
        const uint16_t code = Instance().UpgradeCodeOf(device, channels[k]);
        record.struErrInfo[k].struChannel.lChannel = channels[k];
        record.struErrInfo[k].wResult = code;
        all = all && code == 1;
    }
    if (all) {
        step.type = NET_DVR_IPC_UPGRADE_SUCCESS;
        return step;
    }
    step.type = NET_DVR_IPC_UPGRADE_FAILED;
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    step.data.assign(raw, raw + sizeof(record));
    return step;
}

uint16_t CSimLongSessions::UpgradeCodeOf(const std::string& device, int32_t channel) {
    constexpr uint16_t kNoCamera = 0;
    constexpr uint16_t kDone = 1;
    constexpr uint16_t kUnreachable = 2;
    constexpr uint16_t kRefused = 3;
    SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!CSimWorld::Instance().DescribeDevice(device, &desc, &online, &clock)) {
        return kNoCamera;
    }
    const int64_t index = static_cast<int64_t>(channel) - desc.firstIpChannel;
    if (index < 0 || index >= desc.ipChannels) {
        return kNoCamera;
    }
    std::vector<uint8_t> block;
    const int32_t group = static_cast<int32_t>(index / NET_DVR_MAX_CHANNUM_V30);
    if (!CSimWorld::Instance().ReadDeviceConfig(device, NET_DVR_GET_IPPARACFG_V40, group, &block) ||
        block.size() != sizeof(NET_DVR_IPPARACFG_V40)) {
        return kNoCamera;
    }
    NET_DVR_IPPARACFG_V40 record;
    std::memcpy(&record, block.data(), sizeof(record));
    const NET_DVR_STREAM_MODE& mode = record.struStreamMode[index % NET_DVR_MAX_CHANNUM_V30];
    const NET_DVR_IPCHANINFO& chan = mode.uGetStream.struChanInfo;
    const int id = chan.byIPID | (chan.byIPIDHigh << 8);
    // Device ids of this group's entries only: one that names a slot of
    // another group is no camera this record knows.
    const int first = group * NET_DVR_MAX_IP_DEVICE_V40 + 1;
    if (mode.byGetStreamType != NET_DVR_STREAM_FROM_DEVICE || id < first || id >= first + NET_DVR_MAX_IP_DEVICE_V40) {
        return kNoCamera;
    }
    const NET_DVR_IPDEVINFO& dev = record.struIPDevInfo[id - first];
    const std::string address(dev.struIP.sIpV4, strnlen(dev.struIP.sIpV4, sizeof(dev.struIP.sIpV4)));
    std::string camera;
    bool refuses = false;
    CSimWorld::Instance().ChangeDeviceAt(address, dev.wPort, 0, [&camera, &refuses](CSimDevice& found) {
        camera = found.Desc().id;
        refuses = found.Desc().unsupportedCommands.count(NET_DVR_IPC_UPGRADE) != 0;
        return 0u;
    });
    if (camera.empty()) {
        return kUnreachable;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto scripted = m_upgradeCodes.find(camera);
        if (scripted != m_upgradeCodes.end()) {
            return scripted->second;
        }
    }
    return refuses ? kRefused : kDone;
}

void CSimLongSessions::SetUpgradeCode(const std::string& camera, uint16_t code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_upgradeCodes[camera] = code;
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
    session->thread = kelomedia::StartWorkerThread(worker, [running] { Run(running); });
    *handle = m_nextHandle++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

void CSimLongSessions::Run(SSession* session) {
    // Each step is due at its own time from the start, as a device would
    // send it, however far one step of the clock moves.
    uint64_t due = session->start;
    if (session->prepare) {
        session->prepare(session);
    }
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
        if (session->resolve && index == session->resolveAt) {
            session->resolve(session->steps[index]);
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
        m_upgradeCodes.clear();
    }
    for (auto& entry : sessions) {
        StopSession(std::move(entry.second));
    }
}

}  // namespace kelosim
