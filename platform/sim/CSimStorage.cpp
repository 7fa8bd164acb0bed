#include "CSimStorage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

#include "CSimActivity.h"
#include "CSimWorld.h"
#include "IWorkerActivity.h"
#include "SimBytes.h"
#include "SimDeviceOps.h"
#include "SimRaidModel.h"
#include "xrnetsdk/NetSdkConfigFile.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkCore.h"
#include "WorkerThread.h"

namespace kelosim {

namespace {

constexpr uint16_t kStorageServerType = 202;

// The RAID calls that change the model: the size of their request record
// (0 for the calls that name an id) and the change.
struct SArrayOperationRow {
    const char* function;
    uint32_t paramSize;
    bool sizeWord;  // the request begins with its own size
    uint32_t (*apply)(SRaidBlocks& raid, const void* param, uint32_t id, uint64_t* size);
};

const SArrayOperationRow kArrayOperations[] = {
    {"NET_DVR_CreateArray", sizeof(NET_DVR_OPERATE_ARRAY_PARAM), false,
     [](SRaidBlocks& raid, const void* param, uint32_t, uint64_t*) {
         return SimRaidCreateArray(raid, *static_cast<const NET_DVR_OPERATE_ARRAY_PARAM*>(param));
     }},
    {"NET_DVR_CalcArraySize", sizeof(NET_DVR_OPERATE_ARRAY_PARAM), false,
     [](SRaidBlocks& raid, const void* param, uint32_t, uint64_t* size) {
         return size == nullptr
                    ? static_cast<uint32_t>(NET_DVR_PARAMETER_ERROR)
                    : SimRaidCalcArraySize(raid, *static_cast<const NET_DVR_OPERATE_ARRAY_PARAM*>(param), size);
     }},
    {"NET_DVR_SetSpareDisk", sizeof(NET_DVR_SPARE_DISK_PARAM), false,
     [](SRaidBlocks& raid, const void* param, uint32_t, uint64_t*) {
         return SimRaidSetSpareDisk(raid, *static_cast<const NET_DVR_SPARE_DISK_PARAM*>(param));
     }},
    {"NET_DVR_DelArray", 0, false,
     [](SRaidBlocks& raid, const void*, uint32_t id, uint64_t*) { return SimRaidDeleteArray(raid, id); }},
    {"NET_DVR_RebuildArray", sizeof(NET_DVR_OPERATE_ARRAY_PARAM), false,
     [](SRaidBlocks& raid, const void* param, uint32_t, uint64_t*) {
         return SimRaidRebuildArray(raid, *static_cast<const NET_DVR_OPERATE_ARRAY_PARAM*>(param));
     }},
    {"NET_DVR_MigrateArray", sizeof(NET_DVR_OPERATE_ARRAY_PARAM), false,
     [](SRaidBlocks& raid, const void* param, uint32_t, uint64_t*) {
         return SimRaidMigrateArray(raid, *static_cast<const NET_DVR_OPERATE_ARRAY_PARAM*>(param));
     }},
    {"NET_DVR_CreateVD", sizeof(NET_DVR_OPERATE_VD_PARAM), false,
     [](SRaidBlocks& raid, const void* param, uint32_t, uint64_t*) {
         return SimRaidCreateVirtualDisk(raid, *static_cast<const NET_DVR_OPERATE_VD_PARAM*>(param));
     }},
    {"NET_DVR_DelVD", 0, false,
     [](SRaidBlocks& raid, const void*, uint32_t id, uint64_t*) { return SimRaidDeleteVirtualDisk(raid, id); }},
    {"NET_DVR_RepairVD", 0, false,
     [](SRaidBlocks& raid, const void*, uint32_t id, uint64_t*) { return SimRaidRepairVirtualDisk(raid, id); }},
};

CSimWorld& StorageWorld() { return CSimWorld::Instance(); }

// The device of a login that has RAID, or the error to report.
uint32_t StorageRaidDevice(int32_t login, std::string* device, SDeviceDesc* desc) {
    int64_t clock = 0;
    if (const uint32_t error = StorageWorld().DescribeLogin(login, desc, &clock)) {
        return error;
    }
    *device = desc->id;
    return desc->raid.supported ? 0 : NET_DVR_NOSUPPORT;
}

bool StorageLoad(const std::string& device, SRaidBlocks* raid) {
    return StorageWorld().ReadDeviceConfig(device, kSimPhyDiskBlock, 0, &raid->disks) &&
           StorageWorld().ReadDeviceConfig(device, kSimArrayListBlock, 0, &raid->arrays) &&
           StorageWorld().ReadDeviceConfig(device, kSimVirtualDiskBlock, 0, &raid->virtuals);
}

void StorageSave(const std::string& device, const SRaidBlocks& raid) {
    StorageWorld().WriteDeviceConfig(device, kSimPhyDiskBlock, 0, raid.disks);
    StorageWorld().WriteDeviceConfig(device, kSimArrayListBlock, 0, raid.arrays);
    StorageWorld().WriteDeviceConfig(device, kSimVirtualDiskBlock, 0, raid.virtuals);
}

bool StorageSizeWord(const void* record, uint32_t size) {
    return record != nullptr && GetU32(static_cast<const uint8_t*>(record), 0) == size;
}

std::string StorageText(const BYTE* text, size_t width) {
    const auto* end = static_cast<const BYTE*>(std::memchr(text, 0, width));
    return std::string(reinterpret_cast<const char*>(text), end ? static_cast<size_t>(end - text) : width);
}

// "YYYY-MM-DD hh:mm:ss" into the record's time; an empty or unreadable
// text leaves it zero.
void StorageSyncTime(const std::string& text, NET_DVR_N_PLUS_ONE_TIME* time) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%u-%u-%u %u:%u:%u", &year, &month, &day, &hour, &minute, &second) != 6) {
        return;
    }
    time->wYear = static_cast<WORD>(year);
    time->byMonth = static_cast<BYTE>(month);
    time->byDay = static_cast<BYTE>(day);
    time->byHour = static_cast<BYTE>(hour);
    time->byMinute = static_cast<BYTE>(minute);
    time->bySecond = static_cast<BYTE>(second);
}

NET_DVR_N_PLUS_ONE_DEVICE_INFO StoragePartnerRecord(const SNPlusOnePartnerDesc& partner) {
    NET_DVR_N_PLUS_ONE_DEVICE_INFO info{};
    info.dwSize = sizeof(info);
    PutText(info.sAddress, 0, sizeof(info.sAddress), partner.address);
    info.byDeviceKind = static_cast<BYTE>(partner.kind);
    if (partner.kind == 0) {
        info.uStatus.struWorking.byLinkStatus = static_cast<BYTE>(partner.link);
        info.uStatus.struWorking.byWorkStatus = static_cast<BYTE>(partner.work);
        info.uStatus.struWorking.byBackupStatus = static_cast<BYTE>(partner.backup);
        info.uStatus.struWorking.bySyncProgress = static_cast<BYTE>(partner.progress);
    } else {
        info.uStatus.struRedundant.byWorkStatus = static_cast<BYTE>(partner.work);
        info.uStatus.struRedundant.byBackupStatus = static_cast<BYTE>(partner.backup);
        info.uStatus.struRedundant.wPort = partner.port;
    }
    StorageSyncTime(partner.begin, &info.struSyncBeginTime);
    StorageSyncTime(partner.end, &info.struSyncEndTime);
    PutText(info.sSerialNumber, 0, sizeof(info.sSerialNumber), partner.serial);
    info.dwSoftwareVersion = partner.version;
    // A GUID of the partner's own, the same for every listing.
    uint32_t hash = 2166136261u;
    for (const char c : partner.address) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    for (size_t i = 0; i < sizeof(info.byGUID); ++i) {
        hash = hash * 1103515245u + 12345u;
        info.byGUID[i] = static_cast<BYTE>(hash >> 16);
    }
    PutText(info.sDevTypeName, 0, sizeof(info.sDevTypeName), partner.typeText);
    return info;
}

}  // namespace

CSimStorage& CSimStorage::Instance() {
    static CSimStorage storage;
    return storage;
}

CSimStorage::~CSimStorage() { JoinReporters(); }

uint32_t CSimStorage::ArrayOperation(int32_t login, const char* function, const void* param, uint32_t id,
                                     uint64_t* size) {
    const SArrayOperationRow* row = nullptr;
    for (const SArrayOperationRow& candidate : kArrayOperations) {
        if (std::strcmp(candidate.function, function) == 0) {
            row = &candidate;
        }
    }
    std::string device;
    SDeviceDesc desc;
    if (const uint32_t error = StorageRaidDevice(login, &device, &desc)) {
        return error;
    }
    if (row == nullptr || (row->paramSize != 0 && param == nullptr) ||
        (row->sizeWord && !StorageSizeWord(param, row->paramSize))) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SRaidBlocks raid;
    if (!StorageLoad(device, &raid)) {
        return NET_DVR_NOSUPPORT;
    }
    const uint32_t error = row->apply(raid, param, id, size);
    if (error == 0) {
        StorageSave(device, raid);
        const bool task =
            std::strcmp(function, "NET_DVR_RebuildArray") == 0 || std::strcmp(function, "NET_DVR_MigrateArray") == 0;
        if (task) {
            m_raidTasks.push_back(SRaidTask{device, static_cast<const NET_DVR_OPERATE_ARRAY_PARAM*>(param)->wArrayID,
                                            StorageWorld().Clock().Now()});
        }
    }
    return error;
}

void CSimStorage::AdvanceRaidTasks(int32_t login) {
    std::string device;
    SDeviceDesc desc;
    if (StorageRaidDevice(login, &device, &desc) != 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SRaidBlocks raid;
    const bool any = std::any_of(m_raidTasks.begin(), m_raidTasks.end(),
                                 [&device](const SRaidTask& task) { return task.device == device; });
    if (!any || !StorageLoad(device, &raid)) {
        return;
    }
    const int64_t now = StorageWorld().Clock().Now();
    for (auto task = m_raidTasks.begin(); task != m_raidTasks.end();) {
        if (task->device != device) {
            ++task;
            continue;
        }
        const int64_t percent = std::max<int64_t>(0, now - task->start) * 100 / kRaidTaskMs;
        // A task whose array went (deleted, lists rewritten) ends with it.
        const bool running =
            SimRaidTaskProgress(raid, task->arrayId, static_cast<int>(std::min<int64_t>(percent, 100)));
        task = !running || percent >= 100 ? m_raidTasks.erase(task) : task + 1;
    }
    StorageSave(device, raid);
}

uint32_t CSimStorage::FailRaidDisk(const std::string& device, uint32_t slot) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SRaidBlocks raid;
    if (!StorageLoad(device, &raid)) {
        return NET_DVR_NOSUPPORT;
    }
    const uint32_t error = SimRaidFailDisk(raid, slot);
    if (error == 0) {
        StorageSave(device, raid);
    }
    return error;
}

void CSimStorage::SetFastConfigOutcome(const std::string& device, uint32_t endState, bool failQuery) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fastConfigOutcomes[device] = SFastConfigOutcome{endState, failQuery};
}

int CSimStorage::OpenFastConfigs() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_fastConfigs.size());
}

uint32_t CSimStorage::FastConfig(int32_t login, const char* name, int32_t* handle) {
    std::string device;
    SDeviceDesc desc;
    if (const uint32_t error = StorageRaidDevice(login, &device, &desc)) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SRaidBlocks raid;
    if (!StorageLoad(device, &raid)) {
        return NET_DVR_NOSUPPORT;
    }
    const SFastConfigOutcome outcome = m_fastConfigOutcomes[device];
    if (const uint32_t error = SimRaidFastConfig(raid, name)) {
        return error;
    }
    if (outcome.endState == 100) {
        StorageSave(device, raid);
    }
    *handle = m_nextHandle++;
    m_fastConfigs[*handle] =
        STimed{device, StorageWorld().Clock().Now(), kFastConfigMs, static_cast<int>(outcome.endState)};
    return 0;
}

uint32_t CSimStorage::FastConfigProcess(int32_t handle, uint32_t* state) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_fastConfigs.find(handle);
    if (found == m_fastConfigs.end() || state == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (m_fastConfigOutcomes[found->second.device].failQuery) {
        return NET_DVR_NETWORK_FAIL_CONNECT;
    }
    const int64_t elapsed = std::max<int64_t>(0, StorageWorld().Clock().Now() - found->second.start);
    *state = elapsed >= found->second.durationMs ? static_cast<uint32_t>(found->second.outcome)
                                                 : static_cast<uint32_t>(elapsed * 100 / found->second.durationMs);
    return 0;
}

uint32_t CSimStorage::CloseFastConfig(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fastConfigs.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

void CSimStorage::Report(NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user, int32_t handle,
                         std::vector<uint32_t> statuses, int64_t spanMs) {
    if (callback == nullptr) {
        return;
    }
    // Busy from here, so that an idle wait right after the start waits for it.
    std::shared_ptr<kelomedia::IWorkerActivity> worker =
        CSimActivity::Instance().NewWorker(true, "simulated storage job");
    m_reporters.push_back(
        kelomedia::StartWorkerThread(worker, [this, worker, callback, user, handle, statuses, spanMs]() {
            for (size_t i = 0; i < statuses.size(); ++i) {
                callback(handle, statuses[i], user);
                const bool more = i + 1 < statuses.size();
                if (more && statuses[i] == NET_DVR_RAID_OPERATION_RUNNING && spanMs > 0) {
                    // The end comes on the clock; a reset drops it instead of
                    // waiting for a clock nobody steps any more.
                    std::unique_lock<std::mutex> lock(m_reportMutex);
                    const uint64_t deadline = ZUL_GetTimeTick64() + static_cast<uint64_t>(spanMs);
                    if (kelomedia::ParkedWaitUntil(worker.get(), m_reportCond, lock, deadline,
                                                   [this] { return m_reportStop; })) {
                        return;
                    }
                }
            }
        }));
}

void CSimStorage::SetRaidProgressSpan(const std::string& device, int64_t spanMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progressSpans[device] = spanMs;
}

int64_t CSimStorage::ProgressSpanLocked(const std::string& device) const {
    auto found = m_progressSpans.find(device);
    return found != m_progressSpans.end() ? found->second : 0;
}

uint32_t CSimStorage::MarkVirtualDisk(const std::string& device, uint32_t slot, int state, bool repairable) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SRaidBlocks raid;
    if (!StorageLoad(device, &raid)) {
        return NET_DVR_NOSUPPORT;
    }
    const uint32_t error = SimRaidMarkVirtualDisk(raid, slot, state, repairable);
    if (error == 0) {
        StorageSave(device, raid);
    }
    return error;
}

uint32_t CSimStorage::ArraySpace(int32_t login, uint32_t arrayId, NET_DVR_ARRAY_SPACE_ALLOC_INFO* space) {
    std::string device;
    SDeviceDesc desc;
    // A device without RAID, or an array it does not list, answers the
    // block as it holds it: no slots.
    if (StorageRaidDevice(login, &device, &desc) != 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SRaidBlocks raid;
    if (StorageLoad(device, &raid)) {
        SimRaidArraySpace(raid, arrayId, space);
    }
    return 0;
}

uint32_t CSimStorage::StartScan(int32_t login, NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user, int32_t* handle) {
    std::string device;
    SDeviceDesc desc;
    const uint32_t error = StorageRaidDevice(login, &device, &desc);
    if (error != 0 && error != NET_DVR_NOSUPPORT) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    *handle = m_nextHandle++;
    Report(callback, user, *handle,
           error == 0 ? std::vector<uint32_t>{NET_DVR_RAID_OPERATION_RUNNING, NET_DVR_RAID_OPERATION_SUCCESS}
                      : std::vector<uint32_t>{NET_DVR_RAID_SCAN_UNSUPPORTED},
           ProgressSpanLocked(device));
    return 0;
}

uint32_t CSimStorage::StartPullDisk(int32_t login, int32_t arrayId, NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user,
                                    int32_t* handle) {
    std::string device;
    SDeviceDesc desc;
    const uint32_t error = StorageRaidDevice(login, &device, &desc);
    if (error != 0 && error != NET_DVR_NOSUPPORT) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint32_t> statuses{NET_DVR_RAID_PULL_UNSUPPORTED};
    SRaidBlocks raid;
    if (error == 0 && StorageLoad(device, &raid)) {
        statuses = arrayId >= 0 && SimRaidHasArray(raid, static_cast<uint32_t>(arrayId))
                       ? std::vector<uint32_t>{NET_DVR_RAID_OPERATION_RUNNING, NET_DVR_RAID_OPERATION_SUCCESS}
                       : std::vector<uint32_t>{NET_DVR_RAID_PULL_NO_ARRAY};
    }
    *handle = m_nextHandle++;
    Report(callback, user, *handle, statuses, ProgressSpanLocked(device));
    return 0;
}

uint32_t CSimStorage::StartUpgrade(int32_t login, const char* path, bool adapter, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = StorageWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (adapter && !desc.raid.supported) {
        return NET_DVR_NOSUPPORT;
    }
    if (path == nullptr || (!adapter && path[0] == '\0')) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // The SDK sends the firmware file from the client's disk.
    struct stat file {};
    if (::stat(path, &file) != 0 || !S_ISREG(file.st_mode)) {
        return NET_DVR_FILEOPENFAIL;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const SOutcome outcome = m_outcomes.count(desc.id) != 0 ? m_outcomes[desc.id] : SOutcome();
    *handle = m_nextHandle++;
    m_upgrades[*handle] = STimed{desc.id, StorageWorld().Clock().Now(), outcome.durationMs, outcome.state};
    return 0;
}

int CSimStorage::UpgradeState(int32_t handle) {
    STimed upgrade;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_upgrades.find(handle);
        if (found == m_upgrades.end()) {
            return -1;
        }
        upgrade = found->second;
    }
    if (StorageWorld().DeviceOnline(upgrade.device)) {
        return StorageWorld().Clock().Now() - upgrade.start < upgrade.durationMs ? NET_DVR_UPGRADE_RUNNING
                                                                                 : upgrade.outcome;
    }
    // The connection dropped: what became of the upgrade cannot be known,
    // and stays so when the device answers again.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_upgrades.find(handle);
    if (found != m_upgrades.end()) {
        found->second.durationMs = 0;
        found->second.outcome = NET_DVR_UPGRADE_NETWORK_BROKEN;
    }
    return NET_DVR_UPGRADE_NETWORK_BROKEN;
}

int CSimStorage::UpgradeProgress(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_upgrades.find(handle);
    if (found == m_upgrades.end()) {
        return -1;
    }
    const STimed& upgrade = found->second;
    if (upgrade.durationMs <= 0) {
        return 100;
    }
    const int64_t elapsed = std::max<int64_t>(0, StorageWorld().Clock().Now() - upgrade.start);
    return static_cast<int>(std::min<int64_t>(100, elapsed * 100 / upgrade.durationMs));
}

uint32_t CSimStorage::CloseUpgrade(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_upgrades.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

bool CSimStorage::TakesRemoteControl(uint32_t command) {
    return command == NET_DVR_MOUNT_DISK || command == NET_DVR_UNMOUNT_DISK ||
           command == NET_DVR_ADD_N_PLUS_ONE_DEVICE || command == NET_DVR_DELETE_N_PLUS_ONE_DEVICE;
}

uint32_t CSimStorage::RemoteControl(int32_t login, uint32_t command, const void* in, uint32_t size) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = StorageWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (desc.unsupportedCommands.count(command) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    const bool disk = command == NET_DVR_MOUNT_DISK || command == NET_DVR_UNMOUNT_DISK;
    const uint32_t expected = disk ? sizeof(NET_DVR_INVALID_MOUNT_DISK_PARAM) : sizeof(NET_DVR_N_PLUS_ONE_DEVICE_PARAM);
    if (size != expected || !StorageSizeWord(in, expected)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (disk) {
        const uint32_t number = static_cast<const NET_DVR_INVALID_MOUNT_DISK_PARAM*>(in)->dwDiskNo;
        return StorageWorld().SetDiskMounted(login, number, command == NET_DVR_MOUNT_DISK);
    }
    const auto& block = *static_cast<const NET_DVR_N_PLUS_ONE_DEVICE_PARAM*>(in);
    // What a new partner reports comes from the device of the world at
    // that address, when there is one; asked before the lock, as the world
    // keeps a lock of its own.
    SNPlusOnePartnerDesc added;
    added.address = StorageText(block.sAddress, sizeof(block.sAddress));
    added.kind = block.byAddType == 1 ? 0 : 1;
    for (const std::string& id : StorageWorld().DeviceIds()) {
        SDeviceDesc other;
        bool online = false;
        int64_t otherClock = 0;
        if (StorageWorld().DescribeDevice(id, &other, &online, &otherClock) && other.address == added.address) {
            added.serial = other.serial;
            added.version = other.softwareVersion;
            added.typeText = other.deviceTypeName;
            added.port = other.port;
            added.link = online ? 1 : 0;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return PartnerControl(desc, command, block, added);
}

std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO>& CSimStorage::Partners(const SDeviceDesc& desc) {
    auto found = m_partners.find(desc.id);
    if (found != m_partners.end()) {
        return found->second;
    }
    std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO>& partners = m_partners[desc.id];
    for (const SNPlusOnePartnerDesc& partner : desc.nPlusOne.partners) {
        partners.push_back(StoragePartnerRecord(partner));
    }
    return partners;
}

uint32_t CSimStorage::PartnerControl(const SDeviceDesc& desc, uint32_t command,
                                     const NET_DVR_N_PLUS_ONE_DEVICE_PARAM& block, const SNPlusOnePartnerDesc& added) {
    std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO>& partners = Partners(desc);
    auto same = std::find_if(partners.begin(), partners.end(), [&](const NET_DVR_N_PLUS_ONE_DEVICE_INFO& known) {
        return StorageText(known.sAddress, sizeof(known.sAddress)) == added.address;
    });
    if (command == NET_DVR_DELETE_N_PLUS_ONE_DEVICE) {
        if (block.uAuth.byDelAll == 1) {
            partners.clear();
            return 0;
        }
        if (same == partners.end()) {
            return NET_DVR_PARAMETER_ERROR;
        }
        partners.erase(same);
        return 0;
    }
    if (added.address.empty() || same != partners.end()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    partners.push_back(StoragePartnerRecord(added));
    return 0;
}

bool CSimStorage::TakesSession(uint32_t command) {
    return command == NET_DVR_NET_DISK_SEARCH || command == NET_DVR_GET_N_PLUS_ONE_DEVICE ||
           command == NET_DVR_MANUAL_VQD || command == NET_DVR_GET_IPV6_LIST;
}

bool CSimStorage::OwnsSession(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_sessions.find(handle);
    return found != m_sessions.end() && found->second.command != 0;
}

// Only the storage servers at the requested address answer: a search of
// any other address finds nothing.
std::vector<std::vector<uint8_t>> CSimStorage::StorageServers(bool ipSan, const std::string& address) {
    std::vector<std::vector<uint8_t>> records;
    for (const std::string& id : StorageWorld().DeviceIds()) {
        SDeviceDesc desc;
        bool online = false;
        int64_t clock = 0;
        if (!StorageWorld().DescribeDevice(id, &desc, &online, &clock) || desc.deviceType != kStorageServerType ||
            desc.address != address) {
            continue;
        }
        // A server exports a recording and an archive share over NAS, and
        // one target over IP SAN.
        const std::vector<std::string> names =
            ipSan ? std::vector<std::string>{"iqn.2026-12.sim:" + id}
                  : std::vector<std::string>{"/" + id + "/record", "/" + id + "/archive"};
        for (const std::string& name : names) {
            std::vector<uint8_t> record(sizeof(NET_DVR_NET_DISK_SERACH_RET), 0);
            PutText(record.data(), 0, 128, name);
            records.push_back(record);
        }
    }
    return records;
}

void CSimStorage::PrepareDirectorySearch(SSession& session, bool ipSan, const std::string& address) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto script = m_searchScripts.find({session.device, ipSan});
        if (script == m_searchScripts.end()) {
            script = m_searchScripts.find({std::string(), ipSan});
        }
        if (script != m_searchScripts.end()) {
            session.directoryScript = script->second;
            session.scripted = true;
            session.waited = true;
            return;
        }
    }
    session.records = StorageServers(ipSan, address);
}

bool CSimStorage::NextScripted(SSession& session, void* out, size_t size, int32_t* status) {
    if (session.next < session.directoryScript.size()) {
        const std::pair<int32_t, std::string>& step = session.directoryScript[session.next++];
        *status = step.first;
        if (step.first == NET_SDK_GET_NEXT_STATUS_SUCCESS) {
            std::memset(out, 0, size);
            PutText(static_cast<uint8_t*>(out), 0, 128, step.second);
        }
        return true;
    }
    if (session.directoryScript.empty() || session.directoryScript.back().first == NET_SDK_GET_NEXT_STATUS_SUCCESS) {
        return false;
    }
    *status = session.directoryScript.back().first;
    return true;
}

void CSimStorage::SetDirectorySearchScript(const std::string& device, bool ipSan,
                                           const std::vector<std::pair<int32_t, std::string>>& steps) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (steps.empty()) {
        m_searchScripts.erase({device, ipSan});
    } else {
        m_searchScripts[{device, ipSan}] = steps;
    }
}

uint32_t CSimStorage::StartSession(int32_t login, uint32_t command, const void* in, uint32_t size, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = StorageWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (desc.unsupportedCommands.count(command) != 0) {
        return NET_DVR_NOSUPPORT;
    }
    SSession session;
    session.device = desc.id;
    session.command = command;
    if (command == NET_DVR_NET_DISK_SEARCH) {
        // The request carries no size word: its 156 bytes are the address.
        if (in == nullptr || size != sizeof(NET_DVR_NET_DISK_SERACH_PARAM)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        session.recordSize = sizeof(NET_DVR_NET_DISK_SERACH_RET);
        const auto* param = static_cast<const NET_DVR_NET_DISK_SERACH_PARAM*>(in);
        PrepareDirectorySearch(session, false, StorageText(param->sIpV4, sizeof(param->sIpV4)));
    } else if (command == NET_DVR_MANUAL_VQD) {
        if (in == nullptr || size == 0 || size % 4 != 0) {
            return NET_DVR_PARAMETER_ERROR;
        }
        session.recordSize = sizeof(NET_DVR_VQD_DIAGNOSE_INFO);
        // Every channel is checked at once, on the device's own clock.
        const std::time_t seconds = static_cast<std::time_t>(clock / 1000);
        std::tm checked{};
        localtime_r(&seconds, &checked);
        std::map<int, uint32_t> results;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_diagnosisResults.find(desc.id);
            if (found != m_diagnosisResults.end()) {
                results = found->second;
            }
        }
        for (uint32_t i = 0; i < size / 4; ++i) {
            const uint32_t channel = GetU32(static_cast<const uint8_t*>(in), 4 * i);
            if (desc.FindChannel(static_cast<int>(channel)) == nullptr) {
                return NET_DVR_CHANNEL_ERROR;
            }
            NET_DVR_VQD_DIAGNOSE_INFO info{};
            info.dwSize = sizeof(info);
            info.dwChannel = channel;
            const auto type = results.find(static_cast<int>(channel));
            info.dwResult = type != results.end() ? type->second : 0;
            info.dwYear = static_cast<DWORD>(checked.tm_year + 1900);
            info.dwMonth = static_cast<DWORD>(checked.tm_mon + 1);
            info.dwDay = static_cast<DWORD>(checked.tm_mday);
            info.dwHour = static_cast<DWORD>(checked.tm_hour);
            info.dwMinute = static_cast<DWORD>(checked.tm_min);
            info.dwSecond = static_cast<DWORD>(checked.tm_sec);
            const auto* bytes = reinterpret_cast<const uint8_t*>(&info);
            session.records.emplace_back(bytes, bytes + sizeof(info));
        }
    } else if (command == NET_DVR_GET_IPV6_LIST) {
        if (size != sizeof(NET_DVR_IPV6_ADDR_COND) || !StorageSizeWord(in, size)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        session.recordSize = sizeof(NET_DVR_IPV6_ADDR);
        const auto* condition = static_cast<const NET_DVR_IPV6_ADDR_COND*>(in);
        // Another card's MAC names no card of the device: nothing listed.
        if (std::memcmp(condition->conditionMac, desc.mac.data(), sizeof(condition->conditionMac)) == 0) {
            for (const SIpv6AddressDesc& address : desc.ipv6Addresses) {
                NET_DVR_IPV6_ADDR record{};
                record.dwSize = sizeof(record);
                record.ipv6Source = static_cast<BYTE>(address.source);
                PutText(reinterpret_cast<uint8_t*>(record.ipv6Text), 0, sizeof(record.ipv6Text), address.address);
                const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
                session.records.emplace_back(bytes, bytes + sizeof(record));
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto answer = m_ipv6Answers.find(desc.id);
        if (answer != m_ipv6Answers.end()) {
            session.notReady = answer->second.notReady;
            session.failAtEnd = answer->second.fail;
        }
    } else {
        session.recordSize = sizeof(NET_DVR_N_PLUS_ONE_DEVICE_INFO);
        session.waited = true;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const NET_DVR_N_PLUS_ONE_DEVICE_INFO& info : Partners(desc)) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&info);
            session.records.emplace_back(bytes, bytes + sizeof(info));
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto answer = m_sessionAnswers.find(std::make_pair(desc.id, command));
        if (answer != m_sessionAnswers.end()) {
            session.notReady = answer->second.notReady;
            session.failAtEnd = answer->second.fail;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    TakeScriptLocked(session);
    *handle = m_nextSession++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

void CSimStorage::TakeScriptLocked(SSession& session) {
    const auto script = m_sessionScripts.find({session.device, session.command});
    if (script == m_sessionScripts.end()) {
        return;
    }
    session.script.assign(script->second.answers.begin(), script->second.answers.end());
    session.holdLast = script->second.holdLast;
    // The script says when the first record is ready.
    session.waited = true;
}

int32_t CSimStorage::ScriptedAnswer(SSession& session, int32_t endStatus, void* out, size_t size) {
    const int32_t answer = session.script.front();
    if (session.script.size() > 1 || !session.holdLast) {
        session.script.pop_front();
    }
    if (answer == -1) {
        return -static_cast<int32_t>(NET_DVR_NETWORK_ERRORDATA);
    }
    if (answer != NET_SDK_GET_NEXT_STATUS_SUCCESS) {
        return answer;
    }
    if (session.next >= session.records.size()) {
        return endStatus;
    }
    std::memcpy(out, session.records[session.next++].data(), size);
    return answer;
}

int32_t CSimStorage::NextRecord(int32_t handle, void* out, uint32_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_sessions.find(handle);
    if (found == m_sessions.end() || found->second.command == 0) {
        return -static_cast<int32_t>(NET_DVR_PARAMETER_ERROR);
    }
    SSession& session = found->second;
    if (out == nullptr || size != session.recordSize) {
        return -static_cast<int32_t>(NET_DVR_PARAMETER_ERROR);
    }
    if (session.broken) {
        return NET_SDK_GET_NEXT_STATUS_FAILED;
    }
    if (!session.script.empty()) {
        return ScriptedAnswer(session, NET_SDK_GET_NEXT_STATUS_FINISH, out, session.recordSize);
    }
    if (!session.waited) {
        session.waited = true;
        return NET_SDK_GET_NEXT_STATUS_NEED_WAIT;
    }
    if (session.notReady != 0) {
        session.notReady -= session.notReady > 0 ? 1 : 0;
        return NET_SDK_GET_NEXT_STATUS_NEED_WAIT;
    }
    int32_t scripted = 0;
    if (session.scripted && NextScripted(session, out, size, &scripted)) {
        return scripted;
    }
    if (session.scripted) {
        return NET_SDK_GET_NEXT_STATUS_FINISH;
    }
    if (session.next < session.records.size()) {
        std::memcpy(out, session.records[session.next++].data(), session.recordSize);
        return NET_SDK_GET_NEXT_STATUS_SUCCESS;
    }
    return session.failAtEnd ? NET_SDK_GET_NEXT_STATUS_FAILED : NET_SDK_GET_NEXT_STATUS_FINISH;
}

uint32_t CSimStorage::StopSession(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_sessions.find(handle);
    if (found == m_sessions.end() || found->second.command == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    m_sessions.erase(found);
    return 0;
}

uint32_t CSimStorage::StartDirectorySearch(int32_t login, const NET_DVR_IPSAN_SERACH_PARAM* param, int32_t* handle) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (const uint32_t error = StorageWorld().DescribeLogin(login, &desc, &clock)) {
        return error;
    }
    if (param == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    SSession session;
    session.device = desc.id;
    session.recordSize = sizeof(NET_DVR_IPSAN_SERACH_RET);
    PrepareDirectorySearch(session, true, StorageText(param->sIpV4, sizeof(param->sIpV4)));
    std::lock_guard<std::mutex> lock(m_mutex);
    TakeScriptLocked(session);
    *handle = m_nextSession++;
    m_sessions[*handle] = std::move(session);
    return 0;
}

int32_t CSimStorage::NextDirectory(int32_t handle, NET_DVR_IPSAN_SERACH_RET* out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_sessions.find(handle);
    if (found == m_sessions.end() || found->second.command != 0 || out == nullptr) {
        return -static_cast<int32_t>(NET_DVR_PARAMETER_ERROR);
    }
    SSession& session = found->second;
    if (session.broken) {
        return NET_DVR_DIRECTORY_EXCEPTION;
    }
    if (!session.script.empty()) {
        return ScriptedAnswer(session, NET_DVR_DIRECTORY_NOMORE, out, sizeof(*out));
    }
    if (!session.waited) {
        session.waited = true;
        return NET_DVR_DIRECTORY_SEARCHING;
    }
    int32_t scripted = 0;
    if (session.scripted && NextScripted(session, out, sizeof(*out), &scripted)) {
        return scripted;
    }
    if (session.scripted) {
        return NET_DVR_DIRECTORY_NOMORE;
    }
    if (session.records.empty()) {
        return NET_DVR_DIRECTORY_NOFIND;
    }
    if (session.next < session.records.size()) {
        std::memcpy(out, session.records[session.next++].data(), sizeof(*out));
        return NET_DVR_DIRECTORY_SUCCESS;
    }
    return NET_DVR_DIRECTORY_NOMORE;
}

uint32_t CSimStorage::CloseDirectorySearch(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_sessions.find(handle);
    if (found == m_sessions.end() || found->second.command != 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    m_sessions.erase(found);
    return 0;
}

void CSimStorage::SetUpgradeOutcome(const std::string& device, int state, int64_t durationMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcomes[device] = SOutcome{state, std::max<int64_t>(0, durationMs)};
}

void CSimStorage::BreakSessions(const std::string& device, uint32_t command) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_sessions) {
        if (entry.second.device == device && entry.second.command == command) {
            entry.second.broken = true;
        }
    }
}

void CSimStorage::JoinReporters() {
    std::vector<std::thread> reporters;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reporters.swap(m_reporters);
    }
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        m_reportStop = true;
    }
    m_reportCond.notify_all();
    for (std::thread& reporter : reporters) {
        reporter.join();
    }
    std::lock_guard<std::mutex> lock(m_reportMutex);
    m_reportStop = false;
}

void CSimStorage::Reset() {
    JoinReporters();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextHandle = 1;
    m_nextSession = 200000;
    m_fastConfigs.clear();
    m_fastConfigOutcomes.clear();
    m_raidTasks.clear();
    m_upgrades.clear();
    m_sessions.clear();
    m_outcomes.clear();
    m_partners.clear();
    m_sessionAnswers.clear();
    m_ipv6Answers.clear();
    m_searchScripts.clear();
    m_sessionScripts.clear();
    m_diagnosisResults.clear();
    m_progressSpans.clear();
}

void CSimStorage::SetSessionAnswers(const std::string& device, uint32_t command, const std::vector<int32_t>& answers,
                                    bool holdLast) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (answers.empty()) {
        m_sessionScripts.erase({device, command});
        return;
    }
    m_sessionScripts[{device, command}] = SSessionScript{answers, holdLast};
}

void CSimStorage::SetDiagnosisResult(const std::string& device, int channel, uint32_t type) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_diagnosisResults[device][channel] = type;
}

void CSimStorage::SetSessionAnswer(const std::string& device, uint32_t command, int notReady, bool fail) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionAnswers[std::make_pair(device, command)] = SIpv6ListAnswer{notReady, fail};
}

void CSimStorage::SetIpv6ListAnswer(const std::string& device, int notReady, bool fail) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ipv6Answers[device] = SIpv6ListAnswer{notReady, fail};
}

}  // namespace kelosim
