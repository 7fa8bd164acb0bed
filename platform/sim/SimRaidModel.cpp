#include "SimRaidModel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "CSimDevice.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

constexpr uint16_t kRaidNoArray = 0xFFFF;
constexpr uint8_t kRaidNoSpare = 0xFF;
constexpr uint8_t kRaidDiskFree = 0;
constexpr uint8_t kRaidDiskInArray = 1;
constexpr uint8_t kRaidDiskSpare = 2;

template <class Entry>
Entry* RaidEntries(std::vector<uint8_t>& block) {
    return reinterpret_cast<Entry*>(block.data() + NET_DVR_RAID_LIST_ENTRIES_OFFSET);
}
template <class Entry>
const Entry* RaidEntries(const std::vector<uint8_t>& block) {
    return reinterpret_cast<const Entry*>(block.data() + NET_DVR_RAID_LIST_ENTRIES_OFFSET);
}
uint32_t RaidCount(const std::vector<uint8_t>& block) { return GetU32(block.data(), NET_DVR_RAID_LIST_COUNT_OFFSET); }
void RaidSetCount(std::vector<uint8_t>& block, uint32_t count) {
    PutU32(block.data(), NET_DVR_RAID_LIST_COUNT_OFFSET, count);
}

// Removes entry `index` of a list, closing the gap.
template <class Entry>
void RaidErase(std::vector<uint8_t>& block, uint32_t index) {
    Entry* entries = RaidEntries<Entry>(block);
    const uint32_t count = RaidCount(block);
    std::memmove(&entries[index], &entries[index + 1], sizeof(Entry) * (count - index - 1));
    std::memset(&entries[count - 1], 0, sizeof(Entry));
    RaidSetCount(block, count - 1);
}

int RaidFindArray(const SRaidBlocks& raid, uint32_t arrayId) {
    const auto* arrays = RaidEntries<NET_DVR_ARRAY_INFO>(raid.arrays);
    for (uint32_t i = 0; i < RaidCount(raid.arrays); ++i) {
        if (arrays[i].wArrayID == arrayId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int RaidFindVirtualDisk(const SRaidBlocks& raid, uint32_t vdId) {
    const auto* disks = RaidEntries<NET_DVR_VD_INFO>(raid.virtuals);
    for (uint32_t i = 0; i < RaidCount(raid.virtuals); ++i) {
        if (disks[i].wVDID == vdId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The lowest id from 1 that `taken` does not hold.
template <class Taken>
uint16_t RaidFreeId(Taken taken) {
    uint16_t id = 1;
    while (taken(id)) {
        ++id;
    }
    return id;
}

NET_DVR_PHY_DISK_INFO* RaidDisk(SRaidBlocks& raid, uint32_t slot) {
    return slot < RaidCount(raid.disks) ? &RaidEntries<NET_DVR_PHY_DISK_INFO>(raid.disks)[slot] : nullptr;
}

// The slots a request names; empty when one is not a free disk.
std::vector<uint32_t> RaidFreeSlots(SRaidBlocks& raid, const uint8_t* picked) {
    std::vector<uint32_t> chosen;
    for (uint32_t slot = 0; slot < NET_DVR_MAX_PHY_DISKS; ++slot) {
        if (picked[slot] == 0) {
            continue;
        }
        const NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, slot);
        if (disk == nullptr || disk->byStatus != kRaidDiskFree) {
            return {};
        }
        chosen.push_back(slot);
    }
    return chosen;
}

uint64_t RaidUsedMB(const SRaidBlocks& raid, uint32_t arrayId) {
    uint64_t used = 0;
    const auto* disks = RaidEntries<NET_DVR_VD_INFO>(raid.virtuals);
    for (uint32_t i = 0; i < RaidCount(raid.virtuals); ++i) {
        if (disks[i].wArrayID == arrayId) {
            used += disks[i].dwCapacityMB;
        }
    }
    return used;
}

uint32_t RaidMakeArray(SRaidBlocks& raid, int level, const std::string& name, const std::vector<uint32_t>& picked) {
    const uint32_t count = RaidCount(raid.arrays);
    if (picked.empty() || count >= NET_DVR_MAX_ARRAYS) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const uint64_t capacity =
        SimRaidArrayCapacityMB(level, static_cast<int>(picked.size()), RaidDisk(raid, picked[0])->dwCapacityMB);
    if (capacity == 0 || capacity > UINT32_MAX) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_ARRAY_INFO& array = RaidEntries<NET_DVR_ARRAY_INFO>(raid.arrays)[count];
    std::memset(&array, 0, sizeof(array));
    array.wArrayID = RaidFreeId([&raid](uint16_t id) { return RaidFindArray(raid, id) >= 0; });
    array.byRaidType = static_cast<BYTE>(level);
    PutText(array.byArrayName, 0, sizeof(array.byArrayName), name);
    array.dwCapacityMB = static_cast<DWORD>(capacity);
    array.bySpareSlot = kRaidNoSpare;
    for (const uint32_t slot : picked) {
        array.byPhySlots[slot] = 1;
        NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, slot);
        disk->byStatus = kRaidDiskInArray;
        disk->wArrayID = array.wArrayID;
    }
    RaidSetCount(raid.arrays, count + 1);
    return 0;
}

std::string RaidName(const BYTE* text, size_t width) {
    const auto* end = static_cast<const BYTE*>(std::memchr(text, 0, width));
    return std::string(reinterpret_cast<const char*>(text), end ? static_cast<size_t>(end - text) : width);
}

}  // namespace

uint64_t SimRaidArrayCapacityMB(int level, int disks, uint64_t diskMB) {
    switch (level) {
        case NET_DVR_RAID0:
            return disks >= 1 ? disks * diskMB : 0;
        case NET_DVR_RAID1:
            return disks == 2 ? diskMB : 0;
        case NET_DVR_RAID5:
            return disks >= 3 ? (disks - 1) * diskMB : 0;
        case NET_DVR_RAID6:
            return disks >= 4 ? (disks - 2) * diskMB : 0;
        case NET_DVR_RAID10:
            return disks >= 4 && disks % 2 == 0 ? disks / 2 * diskMB : 0;
        default:
            return 0;
    }
}

namespace {

// The whole RAID as the scenario describes it: arrays numbered from 1 in
// scenario order take their disks, then the spares and virtual disks.
SRaidBlocks RaidFromScenario(const SRaidDesc& desc) {
    SRaidBlocks raid{std::vector<uint8_t>(sizeof(NET_DVR_PHY_DISK_LIST), 0),
                     std::vector<uint8_t>(sizeof(NET_DVR_ARRAY_LIST), 0),
                     std::vector<uint8_t>(sizeof(NET_DVR_VD_LIST), 0)};
    for (int slot = 0; slot < desc.physicalDisks; ++slot) {
        NET_DVR_PHY_DISK_INFO& disk = RaidEntries<NET_DVR_PHY_DISK_INFO>(raid.disks)[slot];
        disk.wPhySlot = static_cast<WORD>(slot);
        disk.dwCapacityMB = desc.diskCapacityMB;
        disk.wArrayID = kRaidNoArray;
        PutText(disk.byModel, 0, sizeof(disk.byModel), "SIM-HDD-" + std::to_string(slot + 1));
    }
    RaidSetCount(raid.disks, static_cast<uint32_t>(desc.physicalDisks));
    std::vector<uint16_t> arrayIds;
    for (const SRaidArrayDesc& array : desc.arrays) {
        uint8_t picked[NET_DVR_MAX_PHY_DISKS] = {};
        for (const int slot : array.disks) {
            picked[slot] = 1;
        }
        const uint32_t before = RaidCount(raid.arrays);
        RaidMakeArray(raid, array.level, array.name, RaidFreeSlots(raid, picked));
        // An array the scenario gave no usable disks has no id.
        arrayIds.push_back(RaidCount(raid.arrays) > before
                               ? RaidEntries<NET_DVR_ARRAY_INFO>(raid.arrays)[before].wArrayID
                               : kRaidNoArray);
    }
    for (const int slot : desc.spareDisks) {
        NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, static_cast<uint32_t>(slot));
        if (disk != nullptr && disk->byStatus == kRaidDiskFree) {
            disk->byStatus = kRaidDiskSpare;
        }
    }
    for (const SRaidVirtualDiskDesc& disk : desc.virtualDisks) {
        NET_DVR_OPERATE_VD_PARAM param{};
        param.dwSize = sizeof(param);
        param.wArrayID = arrayIds[static_cast<size_t>(disk.array)];
        PutText(param.byName, 0, sizeof(param.byName), disk.name);
        param.dwCapacityMB = disk.capacityMB;
        SimRaidCreateVirtualDisk(raid, param);
    }
    return raid;
}

void RaidCopyOut(const std::vector<uint8_t>& from, uint8_t* block) {
    // The size word the registry set stays.
    std::memcpy(block + 4, from.data() + 4, from.size() - 4);
}

}  // namespace

void SimFillRaidDisks(const SConfigContext& ctx, int32_t, uint8_t* block) {
    RaidCopyOut(RaidFromScenario(ctx.device->Desc().raid).disks, block);
}

void SimFillRaidArrays(const SConfigContext& ctx, int32_t, uint8_t* block) {
    RaidCopyOut(RaidFromScenario(ctx.device->Desc().raid).arrays, block);
}

void SimFillRaidVirtualDisks(const SConfigContext& ctx, int32_t, uint8_t* block) {
    RaidCopyOut(RaidFromScenario(ctx.device->Desc().raid).virtuals, block);
}

uint32_t SimRaidCreateArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param) {
    return RaidMakeArray(raid, param.byRaidType, RaidName(param.byArrayName, sizeof(param.byArrayName)),
                         RaidFreeSlots(raid, param.byPhySlots));
}

uint32_t SimRaidCalcArraySize(const SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param, uint64_t* bytes) {
    SRaidBlocks copy = raid;
    const std::vector<uint32_t> picked = RaidFreeSlots(copy, param.byPhySlots);
    if (picked.empty()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const uint64_t capacity = SimRaidArrayCapacityMB(param.byRaidType, static_cast<int>(picked.size()),
                                                     RaidDisk(copy, picked[0])->dwCapacityMB);
    if (capacity == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    *bytes = capacity * 1024 * 1024;
    return 0;
}

uint32_t SimRaidSetSpareDisk(SRaidBlocks& raid, const NET_DVR_SPARE_DISK_PARAM& param) {
    NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, param.wPhySlot);
    if (disk == nullptr || param.bySpareType > 2) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (param.bySpareType == 2) {
        if (disk->byStatus != kRaidDiskSpare) {
            return NET_DVR_PARAMETER_ERROR;
        }
        disk->byStatus = kRaidDiskFree;
        disk->wArrayID = kRaidNoArray;
        return 0;
    }
    const int array = param.bySpareType == 1 ? RaidFindArray(raid, param.wArrayID) : -1;
    if (disk->byStatus != kRaidDiskFree || (param.bySpareType == 1 && array < 0)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    disk->byStatus = kRaidDiskSpare;
    disk->wArrayID = array >= 0 ? param.wArrayID : kRaidNoArray;
    if (array >= 0) {
        RaidEntries<NET_DVR_ARRAY_INFO>(raid.arrays)[array].bySpareSlot = static_cast<BYTE>(param.wPhySlot);
    }
    return 0;
}

uint32_t SimRaidDeleteArray(SRaidBlocks& raid, uint32_t arrayId) {
    const int array = RaidFindArray(raid, arrayId);
    if (array < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    auto* disks = RaidEntries<NET_DVR_PHY_DISK_INFO>(raid.disks);
    for (uint32_t i = 0; i < RaidCount(raid.disks); ++i) {
        if (disks[i].wArrayID == arrayId) {
            disks[i].byStatus = kRaidDiskFree;
            disks[i].wArrayID = kRaidNoArray;
        }
    }
    for (int vd = static_cast<int>(RaidCount(raid.virtuals)) - 1; vd >= 0; --vd) {
        if (RaidEntries<NET_DVR_VD_INFO>(raid.virtuals)[vd].wArrayID == arrayId) {
            RaidErase<NET_DVR_VD_INFO>(raid.virtuals, static_cast<uint32_t>(vd));
        }
    }
    RaidErase<NET_DVR_ARRAY_INFO>(raid.arrays, static_cast<uint32_t>(array));
    return 0;
}

uint32_t SimRaidRebuildArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param) {
    const int array = RaidFindArray(raid, param.wArrayID);
    if (array < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    RaidEntries<NET_DVR_ARRAY_INFO>(raid.arrays)[array].byStatus = 0;
    return 0;
}

uint32_t SimRaidMigrateArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param) {
    const int index = RaidFindArray(raid, param.wArrayID);
    if (index < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_ARRAY_INFO& array = RaidEntries<NET_DVR_ARRAY_INFO>(raid.arrays)[index];
    // The array keeps its disks and takes the free ones the request adds.
    std::vector<uint32_t> added;
    int disks = 0;
    for (uint32_t slot = 0; slot < NET_DVR_MAX_PHY_DISKS; ++slot) {
        if (array.byPhySlots[slot] != 0) {
            ++disks;
        } else if (param.byPhySlots[slot] != 0) {
            const NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, slot);
            if (disk == nullptr || disk->byStatus != kRaidDiskFree) {
                return NET_DVR_PARAMETER_ERROR;
            }
            added.push_back(slot);
        }
    }
    const NET_DVR_PHY_DISK_INFO* first = RaidEntries<NET_DVR_PHY_DISK_INFO>(raid.disks);
    const uint64_t capacity =
        SimRaidArrayCapacityMB(param.byRaidType, disks + static_cast<int>(added.size()), first->dwCapacityMB);
    if (capacity == 0 || capacity < RaidUsedMB(raid, array.wArrayID) || capacity > UINT32_MAX) {
        return NET_DVR_PARAMETER_ERROR;
    }
    for (const uint32_t slot : added) {
        array.byPhySlots[slot] = 1;
        NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, slot);
        disk->byStatus = kRaidDiskInArray;
        disk->wArrayID = array.wArrayID;
    }
    array.byRaidType = param.byRaidType;
    array.dwCapacityMB = static_cast<DWORD>(capacity);
    return 0;
}

uint32_t SimRaidCreateVirtualDisk(SRaidBlocks& raid, const NET_DVR_OPERATE_VD_PARAM& param) {
    const int array = RaidFindArray(raid, param.wArrayID);
    const uint32_t count = RaidCount(raid.virtuals);
    if (array < 0 || count >= NET_DVR_MAX_VIRTUAL_DISKS) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const uint64_t free =
        RaidEntries<NET_DVR_ARRAY_INFO>(raid.arrays)[array].dwCapacityMB - RaidUsedMB(raid, param.wArrayID);
    // A capacity of 0 takes what is left.
    const uint64_t capacity = param.dwCapacityMB == 0 ? free : param.dwCapacityMB;
    if (capacity == 0 || capacity > free) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_VD_INFO& disk = RaidEntries<NET_DVR_VD_INFO>(raid.virtuals)[count];
    std::memset(&disk, 0, sizeof(disk));
    disk.wVDID = RaidFreeId([&raid](uint16_t id) { return RaidFindVirtualDisk(raid, id) >= 0; });
    disk.wArrayID = param.wArrayID;
    std::memcpy(disk.byName, param.byName, sizeof(disk.byName));
    disk.dwCapacityMB = static_cast<DWORD>(capacity);
    RaidSetCount(raid.virtuals, count + 1);
    return 0;
}

uint32_t SimRaidDeleteVirtualDisk(SRaidBlocks& raid, uint32_t vdId) {
    const int disk = RaidFindVirtualDisk(raid, vdId);
    if (disk < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    RaidErase<NET_DVR_VD_INFO>(raid.virtuals, static_cast<uint32_t>(disk));
    return 0;
}

uint32_t SimRaidRepairVirtualDisk(SRaidBlocks& raid, uint32_t vdId) {
    const int disk = RaidFindVirtualDisk(raid, vdId);
    if (disk < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    RaidEntries<NET_DVR_VD_INFO>(raid.virtuals)[disk].byStatus = 0;
    return 0;
}

uint32_t SimRaidFastConfig(SRaidBlocks& raid, const char* name) {
    if (name == nullptr || name[0] == '\0') {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::vector<uint32_t> picked;
    for (uint32_t slot = 0; slot < RaidCount(raid.disks); ++slot) {
        if (RaidDisk(raid, slot)->byStatus == kRaidDiskFree) {
            picked.push_back(slot);
        }
    }
    const int level = picked.size() >= 3 ? NET_DVR_RAID5 : picked.size() == 2 ? NET_DVR_RAID1 : NET_DVR_RAID0;
    return RaidMakeArray(raid, level, RaidName(reinterpret_cast<const BYTE*>(name), std::strlen(name)), picked);
}

bool SimRaidHasArray(const SRaidBlocks& raid, uint32_t arrayId) { return RaidFindArray(raid, arrayId) >= 0; }

}  // namespace kelosim
