#include "CSimAlarms.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "IWorkerActivity.h"
#include "CSimActivity.h"
#include "CSimWorld.h"
#include "simctl/SimAlarmControl.h"
#include "xrnetsdk/NetSdkCore.h"
#include "WorkerThread.h"

namespace kelosim {

namespace {
// Set while this thread runs the message callback.
thread_local bool t_inCallback = false;

template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}
}  // namespace

struct CSimAlarms::SPeriodic {
    std::atomic<bool> stop{false};
    std::thread thread;
};

CSimAlarms& CSimAlarms::Instance() {
    static CSimAlarms* alarms = new CSimAlarms();
    // The alarms stay for late callers as the process ends, but the devices'
    // senders end with the world, before the process's last checks stop
    // every thread: one still sending there would be met starting a call or
    // ending.
    static const struct SWorldEnd {
        ~SWorldEnd() { alarms->StopPeriodic(); }
    } worldEnd;
    return *alarms;
}

void CSimAlarms::SetCallback(NET_DVR_MESSAGE_CALLBACK callback, void* user) {
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        m_callback = callback;
        m_user = user;
    }
    if (callback == nullptr && !t_inCallback) {
        // Deliveries hold the lock shared while they call: taking it
        // exclusively waits them out.
        std::unique_lock<std::shared_mutex> wait(m_inFlight);
    }
}

int32_t CSimAlarms::OpenChannel(int32_t login, uint32_t* error) {
    const std::string device = CSimWorld::Instance().DeviceIdOfLogin(login);
    if (device.empty() || !CSimWorld::Instance().LoginConnected(login)) {
        *error = device.empty() ? NET_DVR_USERNOTEXIST : NET_DVR_NETWORK_FAIL_CONNECT;
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const int32_t handle = m_nextChannel++;
    m_channels[handle] = SChannel{login, device};
    *error = 0;
    return handle;
}

uint32_t CSimAlarms::CloseChannel(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_channels.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

int CSimAlarms::OpenChannels(const std::string& device) {
    std::vector<int32_t> logins;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& channel : m_channels) {
            if (channel.second.device == device) {
                logins.push_back(channel.second.login);
            }
        }
    }
    return static_cast<int>(std::count_if(logins.begin(), logins.end(),
                                          [](int32_t login) { return CSimWorld::Instance().LoginConnected(login); }));
}

bool CSimAlarms::SenderOf(const std::string& device, NET_DVR_ALARMER* sender) {
    CSimWorld& world = CSimWorld::Instance();
    SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!world.DescribeDevice(device, &desc, &online, &clock) || !world.IsConnected(device)) {
        return false;
    }
    int32_t login = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& channel : m_channels) {
            if (channel.second.device == device && world.LoginConnected(channel.second.login)) {
                login = channel.second.login;
                break;
            }
        }
    }
    if (login < 0) {
        return false;
    }
    std::memset(sender, 0, sizeof(*sender));
    sender->byUserIDValid = 1;
    sender->bySerialValid = 1;
    sender->byDeviceNameValid = 1;
    sender->byDeviceIPValid = 1;
    sender->lUserID = login;
    std::memcpy(sender->sSerialNumber, desc.serial.data(), std::min(desc.serial.size(), sizeof(sender->sSerialNumber)));
    CopyText(sender->sDeviceName, desc.name);
    CopyText(sender->sDeviceIP, desc.address);
    sender->wLinkPort = desc.port;
    return true;
}

bool CSimAlarms::Call(int32_t command, NET_DVR_ALARMER sender, std::vector<uint8_t> body) {
    std::shared_lock<std::shared_mutex> flight(m_inFlight);
    NET_DVR_MESSAGE_CALLBACK callback = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        callback = m_callback;
        user = m_user;
    }
    if (callback == nullptr) {
        return false;
    }
    t_inCallback = true;
    callback(command, &sender, reinterpret_cast<char*>(body.data()), static_cast<DWORD>(body.size()), user);
    t_inCallback = false;
    return true;
}

std::size_t CSimAlarms::Deliver(const std::vector<SMessage>& messages, int threads) {
    threads = std::max(1, threads);
    // Senders are looked up once per device, before the threads start, so
    // that the threads do nothing but call back.
    std::unordered_map<std::string, std::pair<bool, NET_DVR_ALARMER>> senders;
    std::unordered_map<std::string, int> lanes;
    std::vector<std::vector<const SMessage*>> work(static_cast<std::size_t>(threads));
    std::vector<std::vector<NET_DVR_ALARMER>> laneSenders(static_cast<std::size_t>(threads));
    std::atomic<std::size_t> delivered{0};
    for (const SMessage& message : messages) {
        auto found = senders.find(message.device);
        if (found == senders.end()) {
            NET_DVR_ALARMER sender;
            const bool may = SenderOf(message.device, &sender);
            found = senders.emplace(message.device, std::make_pair(may, sender)).first;
            lanes.emplace(message.device, static_cast<int>(lanes.size()) % threads);
        }
        if (!found->second.first) {
            continue;
        }
        const int lane = lanes[message.device];
        work[lane].push_back(&message);
        laneSenders[lane].push_back(found->second.second);
    }

    std::mutex startMutex;
    std::condition_variable startCond;
    bool go = false;
    std::vector<std::thread> pool;
    for (int lane = 0; lane < threads; ++lane) {
        if (work[lane].empty()) {
            continue;
        }
        // Busy from before the thread exists, so that a wait for the world
        // right after a delivery began waits for every lane of it.
        std::shared_ptr<kelomedia::IWorkerActivity> worker =
            CSimActivity::Instance().NewWorker(true, "simulated alarm delivery");
        pool.push_back(kelomedia::StartWorkerThread(worker, [&, lane, worker] {
            {
                std::unique_lock<std::mutex> lock(startMutex);
                startCond.wait(lock, [&] { return go; });
            }
            for (std::size_t i = 0; i < work[lane].size(); ++i) {
                if (Call(work[lane][i]->command, laneSenders[lane][i], work[lane][i]->body)) {
                    ++delivered;
                }
            }
            worker->Park(kelomedia::IWorkerActivity::kNoDeadline);
        }));
    }
    {
        std::lock_guard<std::mutex> lock(startMutex);
        go = true;
    }
    startCond.notify_all();
    for (std::thread& thread : pool) {
        thread.join();
    }
    return delivered.load();
}

int CSimAlarms::StartPeriodic(const SMessage& message, int intervalMs) {
    auto periodic = std::make_unique<SPeriodic>();
    SPeriodic* state = periodic.get();
    std::shared_ptr<kelomedia::IWorkerActivity> worker =
        CSimActivity::Instance().NewWorker(true, "simulated alarm source");
    const unsigned interval = static_cast<unsigned>(std::max(1, intervalMs));
    periodic->thread = kelomedia::StartWorkerThread(worker, [this, state, message, interval] {
        for (;;) {
            CSimActivity::Instance().Sleep(interval, [state] { return state->stop.load(); });
            if (state->stop.load()) {
                break;
            }
            NET_DVR_ALARMER sender;
            if (SenderOf(message.device, &sender)) {
                Call(message.command, sender, message.body);
            }
        }
    });
    std::lock_guard<std::mutex> lock(m_periodicMutex);
    m_periodic.push_back(std::move(periodic));
    return static_cast<int>(m_periodic.size()) - 1;
}

void CSimAlarms::StopPeriodic() {
    std::vector<std::unique_ptr<SPeriodic>> periodic;
    {
        std::lock_guard<std::mutex> lock(m_periodicMutex);
        periodic.swap(m_periodic);
    }
    for (auto& p : periodic) {
        p->stop.store(true);
    }
    for (auto& p : periodic) {
        p->thread.join();
    }
}

void CSimAlarms::StartScenario(const std::vector<SDeviceDesc>& devices) {
    StopPeriodic();
    for (const SDeviceDesc& device : devices) {
        for (const SPeriodicAlarmDesc& alarm : device.alarms) {
            SMessage message;
            message.device = device.id;
            message.command = alarm.command;
            const auto channel = static_cast<uint8_t>(alarm.channel);
            simctl::AlarmFields fields;
            fields.type = alarm.type;
            fields.channels = {alarm.channel - device.firstChannel};
            switch (alarm.command) {
                case COMM_ALARM:
                    message.body = simctl::AlarmBody(fields);
                    break;
                case COMM_ALARM_RULE:
                    message.body = simctl::RuleAlarmBody(alarm.type, channel);
                    break;
                case COMM_UPLOAD_FACESNAP_RESULT:
                    message.body = simctl::FaceSnapBody(channel);
                    break;
                case COMM_SCENECHANGE_DETECTION_UPLOAD:
                    message.body = simctl::SceneChangeBody(channel);
                    break;
                case COMM_ALARM_AUDIOEXCEPTION:
                    message.body = simctl::AudioExceptionBody(static_cast<uint8_t>(alarm.type), channel);
                    break;
                case COMM_ALARM_DEFOCUS:
                    message.body = simctl::DefocusBody(channel);
                    break;
                default:
                    message.body = simctl::AlarmBodyV30(fields);
                    break;
            }
            StartPeriodic(message, alarm.intervalSec * 1000);
        }
    }
}

void CSimAlarms::Reset() {
    StopPeriodic();
    SetCallback(nullptr, nullptr);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_channels.clear();
    m_nextChannel = 0;
}

}  // namespace kelosim
