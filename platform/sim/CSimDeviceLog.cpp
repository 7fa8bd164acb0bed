/*
 * Keeps one list of log entries per device and answers searches over it. The first use of a
 * device's log makes a seeded list unless a test has put its own there. Opening a search copies
 * the entries that match at that moment, so later changes of the log do not reach it, and the
 * fetches then walk that copy. One mutex guards the logs, the searches and the handle counter; a
 * login or device id is checked with the world before it is taken.
 */
#include "CSimDeviceLog.h"

#include <algorithm>

#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

namespace {

constexpr int kSeededEntries = 48;
// 48 entries 30 minutes apart cover 24 hours.
constexpr int64_t kSeededSpacingSec = 30 * 60;

// Major types of the entries, as the devices count them.
constexpr uint32_t kLogAlarm = 1;
constexpr uint32_t kLogException = 2;
constexpr uint32_t kLogOperation = 3;
constexpr uint32_t kLogInformation = 4;

// A day of a device's life, half-hourly up to the hour before `now`: each
// kind of entry, local and remote operators, and every sixth entry one of
// S.M.A.R.T. information. The same device and hour always give the same log.
std::vector<simctl::DeviceLogEntry> SeededLog(const SDeviceDesc& desc, int64_t nowSec) {
    std::vector<simctl::DeviceLogEntry> log;
    // Counted from the full hour, so calls within one hour agree. With nowSec 100000 the hour
    // starts at 97200, the first entry falls at 10800 and the last, 47 steps on, at 95400.
    const int64_t first = nowSec / 3600 * 3600 - kSeededEntries * kSeededSpacingSec;
    // At least 1, since the channel below is picked with a modulo.
    const int channels = std::max(1, desc.analogChannels + desc.ipChannels);
    for (int i = 0; i < kSeededEntries; ++i) {
        simctl::DeviceLogEntry entry;
        entry.time = first + i * kSeededSpacingSec;
        entry.channel = static_cast<uint32_t>(desc.firstChannel + i % channels);
        switch (i % 4) {
            case 0:
                entry.major = kLogAlarm;
                entry.minor = 0x3;  // motion detected
                entry.info = "Motion on camera " + std::to_string(entry.channel);
                break;
            case 1:
                entry.major = kLogException;
                entry.minor = 0x27;  // network disconnected
                entry.channel = 0;
                entry.info = "Network cable unplugged";
                break;
            case 2:
                entry.major = kLogOperation;
                entry.minor = 0x70;  // remote login
                entry.netUser = desc.user;
                entry.address = "192.0.2." + std::to_string(100 + i);
                entry.channel = 0;
                entry.info = "Remote login from the client";
                break;
            // Here i % 4 is 3, so i % 8 is either 3 or 7: entry 3 is a local operation with a
            // panel user, entry 7 is disk information without one.
            default:
                entry.major = i % 8 == 3 ? kLogOperation : kLogInformation;
                entry.minor = i % 8 == 3 ? 0x41 : 0xa1;  // local configuration, disk information
                entry.panelUser = i % 8 == 3 ? desc.user : std::string();
                entry.info = i % 8 == 3 ? "Local configuration changed" : "Disk information";
                break;
        }
        // Comes after the switch because it replaces the type and text set there. Channel and user
        // stay: entry 5 began as an exception and keeps channel 0.
        if (i % 6 == 5) {
            entry.major = kLogInformation;
            entry.minor = 0xA2;  // S.M.A.R.T. information
            entry.smart = true;
            entry.info = "Smart detection statistics";
        }
        // Every fifth entry of a matrix is one of its boards'.
        entry.board = i % 5 == 4 ? 1 + i % 3 : simctl::kMatrixPanelBoard;
        log.push_back(entry);
    }
    return log;
}

bool Matches(const simctl::DeviceLogEntry& entry, const CSimDeviceLog::SQuery& query) {
    // A negative board turns this test off, so entries of any board pass.
    if (query.board >= 0 && entry.board != query.board) {
        return false;
    }
    // Recorders keep their S.M.A.R.T. information apart: only a search with
    // the only-S.M.A.R.T. switch finds it, and such a search finds nothing
    // else.
    if (query.smartOnly != entry.smart) {
        return false;
    }
    const bool byType = query.mode == 1 || query.mode == 3;
    const bool byTime = query.mode == 2 || query.mode == 3;
    if (byType &&
        ((query.major != 0 && entry.major != query.major) || (query.minor != 0 && entry.minor != query.minor))) {
        return false;
    }
    // Both ends of the span count as inside.
    return !byTime || (entry.time >= query.from && entry.time <= query.to);
}

}  // namespace

bool SimDescribeDevice(const std::string& id, SDeviceDesc* desc) {
    bool online = false;
    int64_t clock = 0;
    return CSimWorld::Instance().DescribeDevice(id, desc, &online, &clock);
}

CSimDeviceLog& CSimDeviceLog::Instance() {
    static CSimDeviceLog instance;
    return instance;
}

// The caller holds m_mutex and has checked that the device exists, as the lookup result is not
// tested here. The reference points into m_logs, so it must not be used once the lock is released.
std::vector<simctl::DeviceLogEntry>& CSimDeviceLog::LogLocked(const std::string& device) {
    auto found = m_logs.find(device);
    if (found == m_logs.end()) {
        SDeviceDesc desc;
        SimDescribeDevice(device, &desc);
        found = m_logs.emplace(device, SeededLog(desc, CSimWorld::Instance().Clock().Now() / 1000)).first;
    }
    return found->second;
}

bool CSimDeviceLog::Set(const std::string& device, const std::vector<simctl::DeviceLogEntry>& entries) {
    SDeviceDesc desc;
    if (!SimDescribeDevice(device, &desc)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty list is kept as an empty log: LogLocked seeds only a device that has no entry in
    // the map.
    m_logs[device] = entries;
    return true;
}

std::vector<simctl::DeviceLogEntry> CSimDeviceLog::Log(const std::string& device) {
    SDeviceDesc desc;
    if (!SimDescribeDevice(device, &desc)) {
        return {};
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return LogLocked(device);
}

uint32_t CSimDeviceLog::Open(int32_t login, const SQuery& query, int32_t* handle) {
    CSimWorld& world = CSimWorld::Instance();
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = world.DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (world.LoginLevel(login) == 0) {
        return NET_DVR_OPERNOPERMIT;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SSearch search;
    for (const simctl::DeviceLogEntry& entry : LogLocked(desc.id)) {
        if (Matches(entry, query)) {
            search.results.push_back(entry);
        }
    }
    *handle = m_nextHandle++;
    m_searches[*handle] = std::move(search);
    return 0;
}

// The first call reports a search in progress without touching the results. Two matches give
// NET_DVR_ISFINDING, NET_DVR_FILE_SUCCESS twice, then NET_DVR_NOMOREFILE from there on; no match
// gives NET_DVR_ISFINDING, then NET_DVR_FILE_NOFIND.
int CSimDeviceLog::Next(int32_t handle, simctl::DeviceLogEntry* entry) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_searches.find(handle);
    if (found == m_searches.end()) {
        return -1;
    }
    SSearch& search = found->second;
    if (!search.started) {
        search.started = true;
        return NET_DVR_ISFINDING;
    }
    if (search.next < search.results.size()) {
        *entry = search.results[search.next++];
        return NET_DVR_FILE_SUCCESS;
    }
    return search.results.empty() ? NET_DVR_FILE_NOFIND : NET_DVR_NOMOREFILE;
}

bool CSimDeviceLog::Close(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.erase(handle) != 0;
}

void CSimDeviceLog::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs.clear();
    m_searches.clear();
    // Handles count from 0 again, so one kept from before the clear can name a new search.
    m_nextHandle = 0;
}

}  // namespace kelosim
