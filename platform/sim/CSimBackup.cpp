#include "CSimBackup.h"

#include <algorithm>
#include <cstring>

#include "CSimDeviceLog.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "simctl/SimBackupControl.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

CSimBackup& CSimBackup::Instance() {
    static CSimBackup instance;
    return instance;
}

uint32_t CSimBackup::Start(int32_t login, uint32_t items, int32_t* handle) {
    CSimWorld& world = CSimWorld::Instance();
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = world.DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (desc.disks.empty()) {
        return NET_DVR_NODISK;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& running : m_backups) {
        if (running.second.device == desc.id) {
            return NET_DVR_BUSY;
        }
    }
    uint32_t outcome = 0;
    auto script = m_outcomes.find(desc.id);
    if (script != m_outcomes.end()) {
        outcome = script->second.front();
        script->second.pop_front();
        if (script->second.empty()) {
            m_outcomes.erase(script);
        }
    }
    *handle = m_nextHandle++;
    m_backups[*handle] =
        SBackup{desc.id, world.Clock().Now(), static_cast<int64_t>(items) * simctl::kBackupItemMs, outcome};
    return 0;
}

uint32_t CSimBackup::StartLog(int32_t login, const NET_DVR_BACKUP_LOG_PARAM& param, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    const auto* text = reinterpret_cast<const char*>(param.byDiskDes);
    const std::string target(text, strnlen(text, sizeof(param.byDiskDes)));
    bool listed = false;
    for (const simctl::BackupDisk& disk : ListedDisks(desc)) {
        listed = listed || disk.description.substr(0, sizeof(param.byDiskDes)) == target;
    }
    const uint32_t count = param.byHardDiskNum;
    bool sourcesKnown = count != 0 && count <= sizeof(param.byHardDisk);
    for (uint32_t i = 0; sourcesKnown && i < count; ++i) {
        sourcesKnown = param.byHardDisk[i] < desc.disks.size();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&param);
        m_lastLogs[desc.id].assign(bytes, bytes + sizeof(param));
    }
    if (!listed || !sourcesKnown) {
        return NET_DVR_PARAMETER_ERROR;
    }
    return Start(login, count, handle);
}

std::vector<simctl::BackupDisk> CSimBackup::ListedDisks(const SDeviceDesc& desc) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto set = m_disks.find(desc.id);
    if (set != m_disks.end()) {
        return set->second;
    }
    std::vector<simctl::BackupDisk> disks;
    for (size_t i = 0; i < desc.disks.size(); ++i) {
        disks.push_back(simctl::BackupDisk{"HDD " + std::to_string(i + 1), desc.disks[i].freeMB});
    }
    return disks;
}

bool CSimBackup::SetDisks(const std::string& device, const std::vector<simctl::BackupDisk>& disks, bool set) {
    SDeviceDesc desc;
    if (!SimDescribeDevice(device, &desc)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (set) {
        m_disks[device] = disks;
    } else {
        m_disks.erase(device);
    }
    return true;
}

bool CSimBackup::LastLog(const std::string& device, std::vector<uint8_t>* block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_lastLogs.find(device);
    if (found == m_lastLogs.end()) {
        return false;
    }
    *block = found->second;
    return true;
}

uint32_t CSimBackup::Progress(int32_t handle, DWORD* progress) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_backups.find(handle);
    if (found == m_backups.end()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const SBackup& backup = found->second;
    auto override = m_overrides.find(backup.device);
    if (override != m_overrides.end()) {
        *progress = override->second;
        return 0;
    }
    const int64_t elapsed = std::max<int64_t>(0, CSimWorld::Instance().Clock().Now() - backup.start);
    *progress = backup.durationMs <= 0 ? NET_DVR_BACKUP_DONE
                                       : static_cast<DWORD>(std::min<int64_t>(100, elapsed * 100 / backup.durationMs));
    if (*progress == NET_DVR_BACKUP_DONE && backup.outcome != 0) {
        *progress = backup.outcome;
    }
    return 0;
}

uint32_t CSimBackup::Stop(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backups.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

uint32_t CSimBackup::DiskList(int32_t login, NET_DVR_DISKABILITY_LIST* list) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    const std::vector<simctl::BackupDisk> disks = ListedDisks(desc);
    std::memset(list, 0, sizeof(*list));
    list->dwSize = sizeof(*list);
    const size_t count = std::min<size_t>(disks.size(), NET_DVR_MAX_DISK_NODES);
    list->dwNodeNum = static_cast<DWORD>(count);
    for (size_t i = 0; i < count; ++i) {
        NET_DVR_DESC_NODE& node = list->struDescNode[i];
        node.iValue = static_cast<LONG>(i + 1);
        PutText(node.byDescribe, 0, sizeof(node.byDescribe), disks[i].description);
        node.dwFreeSpace = disks[i].freeMB;
    }
    return 0;
}

bool CSimBackup::SetProgressOverride(const std::string& device, uint32_t progress) {
    SDeviceDesc desc;
    if (!SimDescribeDevice(device, &desc)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (progress == 0) {
        m_overrides.erase(device);
    } else {
        m_overrides[device] = progress;
    }
    return true;
}

bool CSimBackup::SetOutcomes(const std::string& device, const std::vector<uint32_t>& outcomes) {
    SDeviceDesc desc;
    if (!SimDescribeDevice(device, &desc)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (outcomes.empty()) {
        m_outcomes.erase(device);
    } else {
        m_outcomes[device].assign(outcomes.begin(), outcomes.end());
    }
    return true;
}

void CSimBackup::BreakPictureSearch(uint32_t error, int after, bool refuse) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictureBreak = error != 0 ? error : NET_DVR_NETWORK_RECV_ERROR;
    m_pictureBreakAfter = std::max(0, after);
    m_pictureBreakRefuses = refuse;
}

uint32_t CSimBackup::TakePictureBreak(bool* refuse) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pictureBreak == 0) {
        return 0;
    }
    if (m_pictureBreakAfter > 0) {
        --m_pictureBreakAfter;
        return 0;
    }
    const uint32_t error = m_pictureBreak;
    m_pictureBreak = 0;
    *refuse = m_pictureBreakRefuses;
    return error;
}

void CSimBackup::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backups.clear();
    m_overrides.clear();
    m_outcomes.clear();
    m_disks.clear();
    m_lastLogs.clear();
    m_nextHandle = 0;
    m_pictureBreak = 0;
    m_pictureBreakAfter = 0;
    m_pictureBreakRefuses = false;
}

}  // namespace kelosim
