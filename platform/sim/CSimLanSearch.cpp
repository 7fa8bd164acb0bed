#include "CSimLanSearch.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "CSimActivity.h"
#include "CSimWorld.h"
#include "IWorkerActivity.h"
#include "SimBytes.h"
#include "Zul.h"
#include "xrnetsdk/NetSdkCore.h"
#include "WorkerThread.h"

namespace kelosim {

namespace {

// A key file is a short text; anything larger is not one.
constexpr size_t kMaxKeyFileBytes = 4096;

template <size_t N>
void PutField(char (&field)[N], const std::string& text) {
    PutText(reinterpret_cast<uint8_t*>(field), 0, N, text);
}

template <size_t N>
std::string GetField(const char (&field)[N]) {
    return GetText(reinterpret_cast<const uint8_t*>(field), 0, N);
}

std::string MacText(const std::array<uint8_t, 6>& mac) {
    char text[18];
    std::snprintf(text, sizeof(text), "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

bool SameMac(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] == '-' ? ':' : static_cast<char>(std::tolower(static_cast<unsigned char>(a[i])));
        const char y = b[i] == '-' ? ':' : static_cast<char>(std::tolower(static_cast<unsigned char>(b[i])));
        if (x != y) {
            return false;
        }
    }
    return true;
}

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

bool ReadKeyFile(const std::string& path, std::string* content) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<size_t>(info.st_size) > kMaxKeyFileBytes) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    content->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool FindBy(const std::function<bool(const SDeviceDesc&)>& match, SDeviceDesc* out) {
    for (SDeviceDesc& device : CSimWorld::Instance().LanDevices()) {
        if (match(device)) {
            *out = std::move(device);
            return true;
        }
    }
    return false;
}

bool FindBySerial(const std::string& serial, SDeviceDesc* out) {
    return !serial.empty() && FindBy([&](const SDeviceDesc& d) { return d.serial == serial; }, out);
}

}  // namespace

CSimLanSearch& CSimLanSearch::Instance() {
    static CSimLanSearch search;
    return search;
}

void CSimLanSearch::FillReport(const SDeviceDesc& device, int32_t kind, ORBIS_DEVICE_INFO* report) {
    std::memset(report, 0, sizeof(*report));
    const SLanSearchDesc& search = device.search;
    PutField(report->szSeries, device.deviceTypeName.substr(0, device.deviceTypeName.find('-')));
    PutField(report->szSerialNO, device.serial);
    PutField(report->szMAC, MacText(device.mac));
    PutField(report->szIPv4Address, device.address);
    PutField(report->szIPv4SubnetMask, search.mask);
    report->dwDeviceType = search.searchType >= 0 ? static_cast<uint32_t>(search.searchType) : device.deviceType;
    report->dwPort = device.port;
    report->dwNumberOfEncoders = static_cast<uint32_t>(device.analogChannels + device.ipChannels);
    report->dwNumberOfHardDisk = static_cast<uint32_t>(device.disks.size());
    char version[48];
    std::snprintf(version, sizeof(version), "V%u.%u build %06x", device.softwareVersion >> 16,
                  device.softwareVersion & 0xFFFF, device.buildDate & 0xFFFFFF);
    PutField(report->szDeviceSoftwareVersion, version);
    PutField(report->szDSPVersion, search.dspVersion);
    PutField(report->szBootTime, search.bootTime);
    report->iResult = kind;
    PutField(report->szDevDesc, device.deviceTypeName);
    PutField(report->szIPv4Gateway, search.gateway);
    PutField(report->szIPv6Address, search.ipv6);
    PutField(report->szIPv6Gateway, search.ipv6Gateway);
    report->byIPv6MaskLen = static_cast<uint8_t>(search.ipv6Prefix);
    report->bySupport = static_cast<uint8_t>(search.ability);
    report->byDhcpEnabled = static_cast<uint8_t>(search.netFlag);
    report->byNotActivated = device.activated ? 0 : 1;
}

uint32_t CSimLanSearch::Start(Callback callback, void* user) {
    if (callback == nullptr) {
        return ORBIS_ERR_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running) {
        return ORBIS_ERR_ALREADY_STARTED;
    }
    if (m_thread.joinable()) {
        // A search thread that stopped itself from its own callback.
        m_thread.detach();
    }
    m_running = true;
    m_searchDue = true;
    m_callback = callback;
    m_user = user;
    m_reported.clear();
    m_activity = CSimActivity::Instance().NewWorker(true, "simulated LAN search");
    m_thread = kelomedia::StartWorkerThread(m_activity, [this, activity = m_activity] { Run(activity); });
    m_threadId = m_thread.get_id();
    return 0;
}

uint32_t CSimLanSearch::Stop() {
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running) {
            return 0;
        }
        m_running = false;
        m_injected.clear();
        if (std::this_thread::get_id() == m_threadId) {
            // From the callback itself: the thread ends once it returns.
            return 0;
        }
        thread = std::move(m_thread);
        m_threadId = std::thread::id();
        m_activity->Busy();
    }
    m_wake.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
    return 0;
}

bool CSimLanSearch::Running() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

uint32_t CSimLanSearch::Inquiry() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running) {
            return ORBIS_ERR_NOT_STARTED;
        }
        m_searchDue = true;
        m_activity->Busy();
    }
    m_wake.notify_all();
    return 0;
}

void CSimLanSearch::Changed() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running) {
        m_searchDue = true;
        m_activity->Busy();
        m_wake.notify_all();
    }
}

void CSimLanSearch::Inject(std::vector<uint8_t> bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_running) {
        return;
    }
    m_injected.push_back(std::move(bytes));
    m_activity->Busy();
    m_wake.notify_all();
}

void CSimLanSearch::Run(std::shared_ptr<kelomedia::IWorkerActivity> activity) {
    std::unique_lock<std::mutex> lock(m_mutex);
    uint64_t next = ZUL_GetTimeTick64() + kSearchPeriodMs;
    const Callback callback = m_callback;
    void* const user = m_user;
    while (true) {
        kelomedia::ParkedWaitUntil(activity.get(), m_wake, lock, next,
                                   [&] { return !m_running || m_searchDue || !m_injected.empty(); });
        if (!m_running) {
            break;
        }
        if (!m_injected.empty()) {
            std::vector<uint8_t> bytes = std::move(m_injected.front());
            m_injected.pop_front();
            lock.unlock();
            if (bytes.empty()) {
                callback(nullptr, user);
            } else {
                // A record of its own size on the heap, so that a reader
                // going past its end is caught.
                auto report = std::make_unique<ORBIS_DEVICE_INFO>();
                std::memcpy(report.get(), bytes.data(), std::min(bytes.size(), sizeof(ORBIS_DEVICE_INFO)));
                callback(report.get(), user);
            }
            lock.lock();
            continue;
        }
        m_searchDue = false;
        next = ZUL_GetTimeTick64() + kSearchPeriodMs;
        lock.unlock();
        Search();
        lock.lock();
    }
    activity->Park(kelomedia::IWorkerActivity::kNoDeadline);
}

void CSimLanSearch::Search() {
    std::vector<std::pair<int32_t, ORBIS_DEVICE_INFO>> reports;
    std::map<std::string, std::vector<uint8_t>> present;
    for (const SDeviceDesc& device : CSimWorld::Instance().LanDevices()) {
        ORBIS_DEVICE_INFO report;
        FillReport(device, 0, &report);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&report);
        std::vector<uint8_t> seen(bytes, bytes + sizeof(report));
        auto known = m_reported.find(device.serial);
        if (known == m_reported.end()) {
            report.iResult = ORBIS_REPORT_ONLINE;
            reports.emplace_back(ORBIS_REPORT_ONLINE, report);
        } else if (known->second != seen) {
            report.iResult = ORBIS_REPORT_CHANGED;
            reports.emplace_back(ORBIS_REPORT_CHANGED, report);
        }
        present[device.serial] = std::move(seen);
    }
    for (const auto& known : m_reported) {
        if (present.count(known.first) == 0) {
            ORBIS_DEVICE_INFO report;
            std::memcpy(&report, known.second.data(), sizeof(report));
            report.iResult = ORBIS_REPORT_OFFLINE;
            reports.emplace_back(ORBIS_REPORT_OFFLINE, report);
        }
    }
    m_reported = std::move(present);
    Callback callback;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        callback = m_callback;
        user = m_user;
    }
    for (const auto& report : reports) {
        if (!Running()) {
            return;
        }
        auto copy = std::make_unique<ORBIS_DEVICE_INFO>(report.second);
        callback(copy.get(), user);
    }
}

uint32_t CSimLanSearch::ModifyNetParam(const std::string& mac, const std::string& password,
                                       const ORBIS_NET_PARAM& param) {
    SDeviceDesc device;
    if (mac.empty() || !FindBy([&](const SDeviceDesc& d) { return SameMac(MacText(d.mac), mac); }, &device)) {
        return ORBIS_ERR_NO_DEVICE;
    }
    const std::string ipv4 = GetField(param.szIPv4Address);
    const std::string ipv6 = GetField(param.szIPv6Address);
    if ((ipv4.empty() && ipv6.empty()) || param.wPort == 0) {
        return ORBIS_ERR_PARAMETER;
    }
    CSimWorld& world = CSimWorld::Instance();
    const uint32_t error = world.ChangeDevice(device.id, ORBIS_ERR_NO_DEVICE, [&](CSimDevice& target) -> uint32_t {
        SDeviceDesc& desc = target.MutableDesc();
        if (!desc.activated) {
            return ORBIS_ERR_NOT_ACTIVE;
        }
        if (password.empty() || password != desc.password) {
            return ORBIS_ERR_PASSWORD;
        }
        const std::string address = ipv4.empty() ? desc.address : ipv4;
        CSimDevice* other = world.DeviceAtLocked(address, param.wPort);
        if (other != nullptr && other != &target) {
            return ORBIS_ERR_ADDRESS_IN_USE;
        }
        desc.address = address;
        desc.port = param.wPort;
        if (!ipv4.empty()) {
            desc.search.mask = GetField(param.szIPv4SubNetMask);
            desc.search.gateway = GetField(param.szIPv4Gateway);
        }
        desc.search.ipv6 = ipv6;
        desc.search.ipv6Gateway = GetField(param.szIPv6Gateway);
        desc.search.ipv6Prefix = param.byIPv6MaskLen;
        desc.search.netFlag = param.byDhcpEnable;
        return 0;
    });
    if (error == 0) {
        Changed();
    }
    return error;
}

uint32_t CSimLanSearch::Activate(const std::string& serial, const std::string& password) {
    SDeviceDesc device;
    if (!FindBySerial(serial, &device)) {
        return ORBIS_ERR_NO_DEVICE;
    }
    if (password.empty()) {
        return ORBIS_ERR_PARAMETER;
    }
    const uint32_t error = CSimWorld::Instance().ChangeDevice(
        device.id, ORBIS_ERR_NO_DEVICE,
        [&](CSimDevice& target) -> uint32_t { return target.Activate(password) ? 0 : ORBIS_ERR_ALREADY_ACTIVE; });
    if (error == 0) {
        Changed();
    }
    return error;
}

uint32_t CSimLanSearch::ActivateAt(const std::string& address, uint16_t port, const std::string& password) {
    if (password.empty()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const uint32_t error = CSimWorld::Instance().ChangeDeviceAt(
        address, port, NET_DVR_NETWORK_FAIL_CONNECT,
        [&](CSimDevice& target) -> uint32_t { return target.Activate(password) ? 0 : NET_DVR_DVROPRATEFAILED; });
    if (error == 0) {
        Changed();
    }
    return error;
}

std::string CSimLanSearch::ResetFileText(const std::string& serial) {
    uint32_t round;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        round = m_resetRound[serial];
    }
    char nonce[17];
    std::snprintf(nonce, sizeof(nonce), "%016llx",
                  static_cast<unsigned long long>(Fnv1a(serial + "#" + std::to_string(round))));
    return "<ResetFile><Serial>" + serial + "</Serial><Nonce>" + nonce + "</Nonce></ResetFile>";
}

std::string CSimLanSearch::KeyFor(const std::string& resetFile) {
    char key[17];
    std::snprintf(key, sizeof(key), "%016llx", static_cast<unsigned long long>(Fnv1a("key:" + resetFile)));
    return std::string("<ResetKey>") + key + "</ResetKey>";
}

uint32_t CSimLanSearch::ResetFile(const std::string& serial, ORBIS_RESET_FILE* answer) {
    SDeviceDesc device;
    if (!FindBySerial(serial, &device)) {
        return ORBIS_ERR_NO_DEVICE;
    }
    const int byKey = ORBIS_SUPPORT_KEY_DEFAULT_RESTORE | ORBIS_SUPPORT_KEY_NEW_PASSWORD;
    if ((device.search.ability & byKey) == 0) {
        return ORBIS_ERR_NOT_SUPPORTED;
    }
    const std::string text = ResetFileText(serial).substr(0, sizeof(answer->byData));
    std::memset(answer, 0, sizeof(*answer));
    std::memcpy(answer->byData, text.data(), text.size());
    answer->dwLength = static_cast<uint32_t>(text.size());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nextLengthSet) {
        answer->dwLength = m_nextLength;
        m_nextLengthSet = false;
    }
    return 0;
}

uint32_t CSimLanSearch::ResetPassword(const std::string& serial, const std::string& keyPath,
                                      const std::string& newPassword) {
    SDeviceDesc device;
    if (!FindBySerial(serial, &device)) {
        return ORBIS_ERR_NO_DEVICE;
    }
    const int needed = newPassword.empty() ? ORBIS_SUPPORT_KEY_DEFAULT_RESTORE : ORBIS_SUPPORT_KEY_NEW_PASSWORD;
    if ((device.search.ability & needed) == 0) {
        return ORBIS_ERR_NOT_SUPPORTED;
    }
    std::string key;
    if (!ReadKeyFile(keyPath, &key) || key != KeyFor(ResetFileText(serial))) {
        return ORBIS_ERR_KEY_FILE;
    }
    const std::string password = newPassword.empty() ? device.search.defaultPassword : newPassword;
    const uint32_t error =
        CSimWorld::Instance().ChangeDevice(device.id, ORBIS_ERR_NO_DEVICE, [&](CSimDevice& target) -> uint32_t {
            target.SetAdminPassword(password);
            return 0;
        });
    if (error == 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_resetRound[serial];
    }
    return error;
}

uint32_t CSimLanSearch::ResetDefaultPassword(const std::string& serial, const std::string& securityCode) {
    SDeviceDesc device;
    if (!FindBySerial(serial, &device)) {
        return ORBIS_ERR_NO_DEVICE;
    }
    if (device.search.securityCode.empty() || securityCode != device.search.securityCode) {
        return ORBIS_ERR_SECURITY_CODE;
    }
    return CSimWorld::Instance().ChangeDevice(device.id, ORBIS_ERR_NO_DEVICE, [&](CSimDevice& target) -> uint32_t {
        target.SetAdminPassword(device.search.defaultPassword);
        return 0;
    });
}

void CSimLanSearch::SetNextResetFileLength(uint32_t length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextLengthSet = true;
    m_nextLength = length;
}

void CSimLanSearch::Capture(const std::string& function, const void* record, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(record);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_captured[function].assign(bytes, bytes + size);
}

std::vector<uint8_t> CSimLanSearch::Captured(const std::string& function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_captured.find(function);
    return found != m_captured.end() ? found->second : std::vector<uint8_t>();
}

void CSimLanSearch::Reset() {
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable()) {
        m_thread.detach();
    }
    m_callback = nullptr;
    m_user = nullptr;
    m_injected.clear();
    m_reported.clear();
    m_resetRound.clear();
    m_captured.clear();
    m_nextLengthSet = false;
}

}  // namespace kelosim
