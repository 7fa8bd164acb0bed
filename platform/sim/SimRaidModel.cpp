/*
 * Models a device's RAID in three raw SDK lists, physical disks, arrays and virtual disks, which
 * refer to one another by array number and slot. The fill functions build the whole RAID from the
 * device's scenario and copy out one list or set capability fields. The operations edit the lists
 * they are given and return 0 or NET_DVR_PARAMETER_ERROR; they finish their checks before the
 * first change, so a refused request leaves the lists as they were. Capacities are in KiB, split
 * over two 32-bit words, and an array's free space must be refreshed whenever its virtual disks
 * change.
 */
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

// Normal and online are both 0, so an entry cleared with memset starts out healthy.
constexpr uint8_t kRaidDiskNormal = 0;
constexpr uint8_t kRaidDiskLost = 3;
constexpr uint8_t kRaidArrayOnline = 0;
constexpr uint8_t kRaidArrayDemotion = 3;
// Marks an entry with no task, since 0 is the valid progress of a task that has just started.
constexpr uint16_t kRaidNoProgress = 0xFFFF;

// Views the bytes in place, so edits through the reference change the block. The vector must hold
// at least a whole list, and resizing it would leave the reference dangling.
NET_DVR_PHY_DISK_LIST& RaidDiskList(std::vector<uint8_t>& block) {
    return *reinterpret_cast<NET_DVR_PHY_DISK_LIST*>(block.data());
}
const NET_DVR_PHY_DISK_LIST& RaidDiskList(const std::vector<uint8_t>& block) {
    return *reinterpret_cast<const NET_DVR_PHY_DISK_LIST*>(block.data());
}
NET_DVR_ARRAY_LIST& RaidArrayList(std::vector<uint8_t>& block) {
    return *reinterpret_cast<NET_DVR_ARRAY_LIST*>(block.data());
}
const NET_DVR_ARRAY_LIST& RaidArrayList(const std::vector<uint8_t>& block) {
    return *reinterpret_cast<const NET_DVR_ARRAY_LIST*>(block.data());
}

// Counts as written may be anything a test wrote; never past the entries.
uint32_t RaidDiskCount(const SRaidBlocks& raid) {
    return std::min<uint32_t>(RaidDiskList(raid.disks).dwCount, NET_DVR_MAX_PHY_DISKS);
}
uint32_t RaidArrayCount(const SRaidBlocks& raid) {
    return std::min<uint32_t>(RaidArrayList(raid.arrays).dwCount, NET_DVR_MAX_ARRAYS);
}

// The virtual disk list is reached by byte offsets for its count and entries, and its count is
// capped like the other two.
uint32_t RaidVirtualCount(const std::vector<uint8_t>& block) {
    return std::min<uint32_t>(GetU32(block.data(), NET_DVR_RAID_LIST_COUNT_OFFSET), NET_DVR_MAX_VIRTUAL_DISKS);
}
NET_DVR_VD_INFO* RaidVirtuals(std::vector<uint8_t>& block) {
    return reinterpret_cast<NET_DVR_VD_INFO*>(block.data() + NET_DVR_RAID_LIST_ENTRIES_OFFSET);
}
const NET_DVR_VD_INFO* RaidVirtuals(const std::vector<uint8_t>& block) {
    return reinterpret_cast<const NET_DVR_VD_INFO*>(block.data() + NET_DVR_RAID_LIST_ENTRIES_OFFSET);
}

// The high word is widened before the shift, as shifting a 32-bit value by 32 is undefined. For
// example 5,120,000,000 KiB is stored as high 1 and low 825,032,704.
uint64_t RaidGet64(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }
void RaidPut64(DWORD* high, DWORD* low, uint64_t value) {
    *high = static_cast<DWORD>(value >> 32);
    *low = static_cast<DWORD>(value & 0xFFFFFFFFu);
}

// The pointer leads into the list itself. Deleting an array moves later entries down, so a pointer
// kept across a deletion may then show another array.
NET_DVR_ARRAY_INFO* RaidFindArray(SRaidBlocks& raid, uint32_t arrayId) {
    NET_DVR_ARRAY_LIST& list = RaidArrayList(raid.arrays);
    for (uint32_t i = 0; i < RaidArrayCount(raid); ++i) {
        if (list.struArrayInfo[i].wArrayID == arrayId) {
            return &list.struArrayInfo[i];
        }
    }
    return nullptr;
}

// Returns the position in the list, not the slot number, or -1 when no virtual disk holds that
// number.
int RaidFindVirtualDisk(const SRaidBlocks& raid, uint32_t vdId) {
    const NET_DVR_VD_INFO* disks = RaidVirtuals(raid.virtuals);
    for (uint32_t i = 0; i < RaidVirtualCount(raid.virtuals); ++i) {
        if (disks[i].wSlot == vdId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Slot numbers are shared by all arrays; the free space of an array is
// listed under the lowest number no virtual disk holds, from 1.
uint32_t RaidFreeSlotNumber(const SRaidBlocks& raid) {
    uint32_t slot = 1;
    // With slots 1 and 3 taken this stops at 2. It must end, because a list of n disks can block
    // at most n numbers.
    while (RaidFindVirtualDisk(raid, slot) >= 0) {
        ++slot;
    }
    return slot;
}

// Searches by the slot number stored in the entry, so callers need not assume that it equals the
// position. Returns null for an unknown slot.
NET_DVR_PHY_DISK_INFO* RaidDisk(SRaidBlocks& raid, uint32_t slot) {
    NET_DVR_PHY_DISK_LIST& list = RaidDiskList(raid.disks);
    for (uint32_t i = 0; i < RaidDiskCount(raid); ++i) {
        if (list.struPhyDiskInfo[i].wPhySlot == slot) {
            return &list.struPhyDiskInfo[i];
        }
    }
    return nullptr;
}

// Null counts as not free, which lets callers pass the result of RaidDisk directly. A spare, an
// array member or a lost disk is refused too.
bool RaidIsFree(const NET_DVR_PHY_DISK_INFO* disk) {
    return disk != nullptr && disk->byType == NET_DVR_DISK_GENERAL && disk->wArrayID == NET_DVR_RAID_NO_ARRAY &&
           disk->byStatus == kRaidDiskNormal;
}

uint64_t RaidDiskCapacity(const NET_DVR_PHY_DISK_INFO& disk) {
    return RaidGet64(disk.dwCapacityHigh, disk.dwCapacityLow);
}

// The slots a request names, in its order; empty when the count is out of
// range, a slot is named twice or is not a free disk.
std::vector<uint32_t> RaidRequestedFree(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param) {
    std::vector<uint32_t> chosen;
    if (param.byPDCount == 0 || param.byPDCount > NET_DVR_MAX_ARRAY_SLOTS) {
        return chosen;
    }
    // One bad slot rejects the whole request: slots 2, 5, 2 give an empty list, not 2 and 5.
    // Callers read the empty list as a refusal.
    for (uint32_t i = 0; i < param.byPDCount; ++i) {
        const uint32_t slot = param.wPDSlots[i];
        if (!RaidIsFree(RaidDisk(raid, slot)) || std::find(chosen.begin(), chosen.end(), slot) != chosen.end()) {
            return {};
        }
        chosen.push_back(slot);
    }
    return chosen;
}

// The smallest member decides, as on a real array.
uint64_t RaidSmallest(SRaidBlocks& raid, const std::vector<uint32_t>& slots) {
    uint64_t smallest = UINT64_MAX;
    for (const uint32_t slot : slots) {
        const NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, slot);
        // An unknown slot counts as 0, which makes the array capacity 0 and so gets the request
        // refused.
        smallest = std::min(smallest, disk != nullptr ? RaidDiskCapacity(*disk) : 0);
    }
    // Without this case an empty list would return the starting value UINT64_MAX.
    return slots.empty() ? 0 : smallest;
}

// Adds up the virtual disks carved from one array. Entries beyond the list's count are not seen,
// so the count must be current before this is called.
uint64_t RaidUsed(const SRaidBlocks& raid, uint32_t arrayId) {
    uint64_t used = 0;
    const NET_DVR_VD_INFO* disks = RaidVirtuals(raid.virtuals);
    for (uint32_t i = 0; i < RaidVirtualCount(raid.virtuals); ++i) {
        if (disks[i].wArrayID == arrayId) {
            used += RaidGet64(disks[i].dwCapacityHigh, disks[i].dwCapacityLow);
        }
    }
    return used;
}

// Stores the capacity and derives the free space from it: 3000 KiB with 1000 in use leaves 2000.
// The array's number must already be set, since it selects the virtual disks to subtract. Free
// space stops at 0 where the subtraction would otherwise wrap to a huge value.
void RaidSetCapacity(SRaidBlocks& raid, NET_DVR_ARRAY_INFO& array, uint64_t capacity) {
    RaidPut64(&array.dwCapacityHigh, &array.dwCapacityLow, capacity);
    const uint64_t used = RaidUsed(raid, array.wArrayID);
    RaidPut64(&array.dwFreeSpaceHigh, &array.dwFreeSpaceLow, capacity > used ? capacity - used : 0);
}

// Recomputes free space after a virtual disk was added or removed, with the capacity unchanged. An
// unknown array is ignored.
void RaidRefreshFree(SRaidBlocks& raid, uint32_t arrayId) {
    if (NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, arrayId)) {
        RaidSetCapacity(raid, *array, RaidGet64(array->dwCapacityHigh, array->dwCapacityLow));
    }
}

// Copies the array's number and name into the disk, so both must be set in the array first.
// Entering the disk's slot in the array's member or spare list is left to the caller.
void RaidJoin(NET_DVR_PHY_DISK_INFO& disk, const NET_DVR_ARRAY_INFO& array, uint8_t type) {
    disk.byType = type;
    disk.wArrayID = array.wArrayID;
    std::memcpy(disk.byArrayName, array.byArrayName, sizeof(disk.byArrayName));
}

// The status is left alone on purpose of the free-disk test: a lost disk that leaves its array
// stays lost and cannot be picked again.
void RaidLeave(NET_DVR_PHY_DISK_INFO& disk) {
    disk.byType = NET_DVR_DISK_GENERAL;
    disk.wArrayID = NET_DVR_RAID_NO_ARRAY;
    std::memset(disk.byArrayName, 0, sizeof(disk.byArrayName));
}

// Marks the task as running at 0 percent. SimRaidTaskProgress moves it on from there and ends it.
void RaidStartTask(NET_DVR_ARRAY_INFO& array, uint8_t kind) {
    array.struBgaInfo.byBga = kind;
    array.struBgaInfo.byBgaState = NET_DVR_BGA_STATE_RUNNING;
    array.struBgaInfo.wBgaProgress = 0;
}

// Common path for arrays from the scenario, from a request and from fast configuration. Adds the
// array at the end of the list and turns the picked disks into members. An empty pick, a full list
// or a level that cannot be built from that many disks is refused before anything is written.
uint32_t RaidMakeArray(SRaidBlocks& raid, int level, const BYTE* name, const std::vector<uint32_t>& picked) {
    NET_DVR_ARRAY_LIST& list = RaidArrayList(raid.arrays);
    const uint32_t count = RaidArrayCount(raid);
    if (picked.empty() || count >= NET_DVR_MAX_ARRAYS) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const uint64_t capacity = SimRaidArrayCapacity(level, static_cast<int>(picked.size()), RaidSmallest(raid, picked));
    if (capacity == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_ARRAY_INFO& array = list.struArrayInfo[count];
    // Clears the entry so that byPDCount starts at 0 for the loop below and the status reads as
    // online.
    std::memset(&array, 0, sizeof(array));
    uint16_t id = 1;
    // The new entry is not counted yet, so this searches the existing arrays only. It takes the
    // lowest unused number: with arrays 1 and 3 present the new one becomes 2.
    while (RaidFindArray(raid, id) != nullptr) {
        ++id;
    }
    array.wArrayID = id;
    array.byRaidType = static_cast<BYTE>(level);
    std::memcpy(array.byArrayName, name, sizeof(array.byArrayName));
    array.struBgaInfo.wBgaProgress = kRaidNoProgress;
    list.dwCount = count + 1;
    RaidSetCapacity(raid, array, capacity);
    // The lookup needs no null check: a slot without a disk would have made the capacity 0 above.
    // Joining comes after number and name are set, because the disk copies them.
    for (const uint32_t slot : picked) {
        array.wPDSlots[array.byPDCount++] = static_cast<WORD>(slot);
        RaidJoin(*RaidDisk(raid, slot), array, NET_DVR_DISK_RAID);
    }
    return 0;
}

// The whole RAID as the scenario describes it: arrays numbered from 1 in
// scenario order take their disks, then the spares and virtual disks.
SRaidBlocks RaidFromScenario(const SRaidDesc& desc) {
    SRaidBlocks raid{std::vector<uint8_t>(sizeof(NET_DVR_PHY_DISK_LIST), 0),
                     std::vector<uint8_t>(sizeof(NET_DVR_ARRAY_LIST), 0),
                     std::vector<uint8_t>(sizeof(NET_DVR_VD_LIST), 0)};
    NET_DVR_PHY_DISK_LIST& disks = RaidDiskList(raid.disks);
    // Disks beyond what the SDK list can hold are dropped.
    const int diskCount = std::min(desc.physicalDisks, NET_DVR_MAX_PHY_DISKS);
    for (int slot = 0; slot < diskCount; ++slot) {
        NET_DVR_PHY_DISK_INFO& disk = disks.struPhyDiskInfo[slot];
        disk.wPhySlot = static_cast<WORD>(slot);
        // MB become KiB. The value is widened before the multiplication, which could overflow 32
        // bits for large disks.
        RaidPut64(&disk.dwCapacityHigh, &disk.dwCapacityLow, static_cast<uint64_t>(desc.diskCapacityMB) * 1024);
        // Gives the disk the general type and the no-array number, without which RaidIsFree would
        // not let an array pick it.
        RaidLeave(disk);
        PutText(disk.sSerialNo, 0, sizeof(disk.sSerialNo), "SIM-HDD-" + std::to_string(slot + 1));
    }
    // The count must be stored before the arrays are built, because RaidDisk looks no further than
    // the count.
    disks.dwCount = static_cast<DWORD>(diskCount);
    // Holds one entry per scenario array, including those that could not be made, so that a
    // virtual disk's zero-based array index still finds the right one.
    std::vector<uint16_t> arrayIds;
    for (const SRaidArrayDesc& array : desc.arrays) {
        std::vector<uint32_t> picked;
        for (const int slot : array.disks) {
            // Slots that do not exist or were taken by an earlier array are left out, and the
            // array is tried with the disks that remain.
            if (RaidIsFree(RaidDisk(raid, static_cast<uint32_t>(slot)))) {
                picked.push_back(static_cast<uint32_t>(slot));
            }
        }
        // Names are cut to 16 bytes; a shorter one is padded with zeros.
        BYTE name[16] = {};
        std::memcpy(name, array.name.data(), std::min(array.name.size(), sizeof(name)));
        const uint32_t before = RaidArrayCount(raid);
        RaidMakeArray(raid, array.level, name, picked);
        // An array the scenario gave no usable disks has no number.
        arrayIds.push_back(RaidArrayCount(raid) > before ? RaidArrayList(raid.arrays).struArrayInfo[before].wArrayID
                                                         : NET_DVR_RAID_NO_ARRAY);
    }
    // Spares come after the arrays, so a disk named as both stays a member.
    for (const int slot : desc.spareDisks) {
        NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, static_cast<uint32_t>(slot));
        if (RaidIsFree(disk)) {
            disk->byType = NET_DVR_DISK_GLOBAL_SPARE;
        }
    }
    for (const SRaidVirtualDiskDesc& disk : desc.virtualDisks) {
        if (disk.array < 0 || static_cast<size_t>(disk.array) >= arrayIds.size()) {
            continue;
        }
        NET_DVR_OPERATE_VD_PARAM param{};
        // If that array could not be made, the number matches no array and the creation below is
        // refused, which drops this virtual disk.
        param.wArrayID = arrayIds[static_cast<size_t>(disk.array)];
        param.bySlot = static_cast<BYTE>(RaidFreeSlotNumber(raid));
        PutText(param.byName, 0, sizeof(param.byName), disk.name);
        // A scenario capacity of 0 stays 0 here, and the creation then takes the rest of the
        // array.
        RaidPut64(&param.dwCapacityHigh, &param.dwCapacityLow, static_cast<uint64_t>(disk.capacityMB) * 1024);
        SimRaidCreateVirtualDisk(raid, param);
    }
    return raid;
}

}  // namespace

// Usable size in KiB, or 0 when the level is unknown or cannot be built from that many disks;
// callers treat 0 as a refusal. With disks of 1000 KiB, four give 4000 in RAID0, 3000 in RAID5 and
// 2000 in RAID6 or RAID10.
uint64_t SimRaidArrayCapacity(int level, int disks, uint64_t diskKiB) {
    const uint64_t n = static_cast<uint64_t>(disks);
    switch (level) {
        case NET_DVR_RAID0:
        case NET_DVR_JBOD:
            return disks >= 1 ? n * diskKiB : 0;
        // Each disk holds the same data, so more than two add no space.
        case NET_DVR_RAID1:
            return disks >= 2 ? diskKiB : 0;
        case NET_DVR_RAID10:
            return disks >= 4 && disks % 2 == 0 ? n / 2 * diskKiB : 0;
        case NET_DVR_RAID1E:
            // Multiplying before halving lets an odd number of disks count in full: three of 1000
            // KiB give 1500.
            return disks >= 3 ? n * diskKiB / 2 : 0;
        case NET_DVR_RAID5:
            return disks >= 3 ? (n - 1) * diskKiB : 0;
        case NET_DVR_RAID6:
            return disks >= 4 ? (n - 2) * diskKiB : 0;
        case NET_DVR_RAID50:
            // Two groups give up one disk each, so six disks of 1000 KiB leave 4000. RAID60 below
            // gives up two per group.
            return disks >= 6 && disks % 2 == 0 ? (n - 2) * diskKiB : 0;
        case NET_DVR_RAID60:
            return disks >= 8 && disks % 2 == 0 ? (n - 4) * diskKiB : 0;
        default:
            return 0;
    }
}

// The full RAID is built even for one list, because disk entries carry the number and name of
// their array. As the list fillers start from the same scenario, their results agree with one
// another. The block must be as large as the whole list.
void SimFillRaidDisks(const SConfigContext& ctx, int32_t, uint8_t* block) {
    const SRaidBlocks raid = RaidFromScenario(ctx.device->Desc().raid);
    std::memcpy(block, raid.disks.data(), raid.disks.size());
}

void SimFillRaidArrays(const SConfigContext& ctx, int32_t, uint8_t* block) {
    const SRaidBlocks raid = RaidFromScenario(ctx.device->Desc().raid);
    std::memcpy(block, raid.arrays.data(), raid.arrays.size());
}

void SimFillRaidVirtualDisks(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // The virtual disk list keeps the size word the registry set.
    const SRaidBlocks raid = RaidFromScenario(ctx.device->Desc().raid);
    std::memcpy(block + 4, raid.virtuals.data() + 4, raid.virtuals.size() - 4);
}

void SimFillRaidAdapter(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // Without RAID support the block is left as it came.
    if (!ctx.device->Desc().raid.supported) {
        return;
    }
    // Firmware 2.1.0.45 with eight SATA and SAS interfaces, migration,
    // expansion and automatic rebuild on.
    const uint16_t version[4] = {2, 1, 0, 45};
    for (int part = 0; part < 4; ++part) {
        // The four version parts lie in consecutive 16-bit words, hence the step of 2 bytes.
        PutU16(block, offsetof(NET_DVR_RAID_ADAPTER_INFO, wVersion) + 2 * part, version[part]);
    }
    block[offsetof(NET_DVR_RAID_ADAPTER_INFO, byPortCount)] = 8;
    block[offsetof(NET_DVR_RAID_ADAPTER_INFO, bySupportMigrate)] = 1;
    block[offsetof(NET_DVR_RAID_ADAPTER_INFO, bySupportExpand)] = 1;
    PutU16(block, offsetof(NET_DVR_RAID_ADAPTER_INFO, wPortType), 0x0005);
    block[offsetof(NET_DVR_RAID_ADAPTER_INFO, byAutoRebuild)] = 1;
    // Bit order of the adapter's mask: RAID0, RAID1, RAID10, RAID1E, RAID5,
    // RAID6, RAID50, JBOD, RAID60 (bit 0 to 8), the order of the level codes.
    const std::vector<int>& levels = ctx.device->Desc().raid.levels;
    // A scenario that lists no levels supports all nine, bits 0 to 8.
    uint16_t mask = levels.empty() ? 0x1FF : 0;
    for (const int level : levels) {
        // Level codes start at 1, so a code sets the bit one below it: codes 2 and 5 set bits 1
        // and 4, giving 0x12.
        mask = static_cast<uint16_t>(mask | (1u << (level - 1)));
    }
    PutU16(block, offsetof(NET_DVR_RAID_ADAPTER_INFO, wSupportRaidType), mask);
}

void SimFillSoftRaid(const SConfigContext& ctx, int32_t, uint8_t* block) {
    if (ctx.device->Desc().raid.supported) {
        block[offsetof(NET_DVR_DISK_RAID_INFO, byEnable)] = 1;
    }
}

void SimFillRaidTaskSpeed(const SConfigContext& ctx, int32_t, uint8_t* block) {
    if (ctx.device->Desc().raid.supported) {
        block[offsetof(NET_DVR_RAID_BTS_CFG, bySpeed)] = 1;
    }
}

// A selection that is out of range, repeated or not free arrives as an empty list, which
// RaidMakeArray refuses.
uint32_t SimRaidCreateArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param) {
    return RaidMakeArray(raid, param.byRaidType, param.byArrayName, RaidRequestedFree(raid, param));
}

uint32_t SimRaidCalcArraySize(const SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param, uint64_t* kib) {
    // The lookup helpers take blocks they may change, so the question is answered on a copy and
    // the caller's RAID stays as it is. The result is written on success only.
    SRaidBlocks copy = raid;
    const std::vector<uint32_t> picked = RaidRequestedFree(copy, param);
    const uint64_t capacity =
        SimRaidArrayCapacity(param.byRaidType, static_cast<int>(picked.size()), RaidSmallest(copy, picked));
    if (capacity == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    *kib = capacity;
    return 0;
}

// Type 0 takes a spare back, 1 makes a free disk a global spare, and 2 ties it to the array in
// wArrayID, which the other types do not read.
uint32_t SimRaidSetSpareDisk(SRaidBlocks& raid, const NET_DVR_SPARE_DISK_PARAM& param) {
    NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, param.wPhySlot);
    if (disk == nullptr || param.bySpareType > 2) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (param.bySpareType == 0) {
        if (disk->byType != NET_DVR_DISK_GLOBAL_SPARE && disk->byType != NET_DVR_DISK_ARRAY_SPARE) {
            return NET_DVR_PARAMETER_ERROR;
        }
        // Must run before RaidLeave, which erases the array number needed here. A global spare
        // belongs to no array and skips this step.
        if (NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, disk->wArrayID)) {
            WORD* end = array->wSpareSlots + std::min<int>(array->bySpareCount, NET_DVR_MAX_ARRAY_SLOTS);
            // Closes the gap and clears the tail: spares 4, 7, 9 without 7 become 4, 9, 0 with a
            // count of 2.
            WORD* kept = std::remove(array->wSpareSlots, end, disk->wPhySlot);
            std::fill(kept, end, 0);
            array->bySpareCount = static_cast<BYTE>(kept - array->wSpareSlots);
        }
        RaidLeave(*disk);
        return 0;
    }
    // A disk that is already a spare must be taken back with type 0 before it can be assigned
    // again.
    if (!RaidIsFree(disk)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (param.bySpareType == 1) {
        disk->byType = NET_DVR_DISK_GLOBAL_SPARE;
        return 0;
    }
    NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, param.wArrayID);
    if (array == nullptr || array->bySpareCount >= NET_DVR_MAX_ARRAY_SLOTS) {
        return NET_DVR_PARAMETER_ERROR;
    }
    array->wSpareSlots[array->bySpareCount++] = disk->wPhySlot;
    RaidJoin(*disk, *array, NET_DVR_DISK_ARRAY_SPARE);
    return 0;
}

// Frees the array's members and spares, drops its virtual disks and closes the gap in the array
// list. Other arrays keep their numbers, so references to them stay valid.
uint32_t SimRaidDeleteArray(SRaidBlocks& raid, uint32_t arrayId) {
    NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, arrayId);
    if (array == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_PHY_DISK_LIST& disks = RaidDiskList(raid.disks);
    for (uint32_t i = 0; i < RaidDiskCount(raid); ++i) {
        if (disks.struPhyDiskInfo[i].wArrayID == arrayId) {
            RaidLeave(disks.struPhyDiskInfo[i]);
        }
    }
    NET_DVR_VD_INFO* virtuals = RaidVirtuals(raid.virtuals);
    uint32_t kept = 0;
    const uint32_t count = RaidVirtualCount(raid.virtuals);
    // Compacts in place. With owners 1, 2, 1 and array 1 deleted, the middle entry moves to the
    // front and the two behind it are cleared. Reading is never behind writing, so no entry is
    // overwritten before it is seen.
    for (uint32_t i = 0; i < count; ++i) {
        if (virtuals[i].wArrayID != arrayId) {
            virtuals[kept++] = virtuals[i];
        }
    }
    std::memset(virtuals + kept, 0, sizeof(NET_DVR_VD_INFO) * (count - kept));
    PutU32(raid.virtuals.data(), NET_DVR_RAID_LIST_COUNT_OFFSET, kept);
    NET_DVR_ARRAY_LIST& list = RaidArrayList(raid.arrays);
    const uint32_t arrays = RaidArrayCount(raid);
    const auto index = static_cast<uint32_t>(array - list.struArrayInfo);
    // Later arrays move down one place; for the last array the length is 0. The entry left over at
    // the end is then cleared before the count drops.
    std::memmove(&list.struArrayInfo[index], &list.struArrayInfo[index + 1],
                 sizeof(NET_DVR_ARRAY_INFO) * (arrays - index - 1));
    std::memset(&list.struArrayInfo[arrays - 1], 0, sizeof(NET_DVR_ARRAY_INFO));
    list.dwCount = arrays - 1;
    return 0;
}

// Needs a degraded array with no running task and exactly one free disk as replacement. The array
// stays degraded until SimRaidTaskProgress reaches 100.
uint32_t SimRaidRebuildArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param) {
    NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, param.wArrayID);
    const std::vector<uint32_t> picked = RaidRequestedFree(raid, param);
    if (array == nullptr || picked.size() != 1 || array->byStatus != kRaidArrayDemotion ||
        array->struBgaInfo.byBgaState == NET_DVR_BGA_STATE_RUNNING) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // The failed member gives its place to the new disk and stays listed,
    // lost, in no array.
    const int members = std::min<int>(array->byPDCount, NET_DVR_MAX_ARRAY_SLOTS);
    // Replaces the first member that is lost or no longer listed: members 0, 1, 2 with 1 lost and
    // disk 5 given become 0, 5, 2. The member count does not change.
    for (int i = 0; i < members; ++i) {
        NET_DVR_PHY_DISK_INFO* member = RaidDisk(raid, array->wPDSlots[i]);
        if (member == nullptr || member->byStatus == kRaidDiskLost) {
            if (member != nullptr) {
                RaidLeave(*member);
            }
            array->wPDSlots[i] = static_cast<WORD>(picked[0]);
            RaidJoin(*RaidDisk(raid, picked[0]), *array, NET_DVR_DISK_RAID);
            RaidStartTask(*array, NET_DVR_BGA_REBUILD);
            return 0;
        }
    }
    return NET_DVR_PARAMETER_ERROR;
}

// Changes the level in param.byRaidType and adds at least one free disk in the same step. The
// array must be online and idle.
uint32_t SimRaidMigrateArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param) {
    NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, param.wArrayID);
    const std::vector<uint32_t> added = RaidRequestedFree(raid, param);
    if (array == nullptr || added.empty() || array->byStatus != kRaidArrayOnline ||
        array->struBgaInfo.byBgaState == NET_DVR_BGA_STATE_RUNNING) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const int members = std::min<int>(array->byPDCount, NET_DVR_MAX_ARRAY_SLOTS);
    if (members + added.size() > NET_DVR_MAX_ARRAY_SLOTS) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // The target level is judged on old and new members together, including the smallest disk
    // among them.
    std::vector<uint32_t> all(array->wPDSlots, array->wPDSlots + members);
    all.insert(all.end(), added.begin(), added.end());
    const uint64_t capacity =
        SimRaidArrayCapacity(param.byRaidType, static_cast<int>(all.size()), RaidSmallest(raid, all));
    // The new size must still hold the existing virtual disks. Three disks of 1000 KiB in RAID5
    // offer 2000; one more disk and RAID6 also give 2000, so up to 2000 KiB in use is accepted.
    if (capacity == 0 || capacity < RaidUsed(raid, array->wArrayID)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    for (const uint32_t slot : added) {
        array->wPDSlots[array->byPDCount++] = static_cast<WORD>(slot);
        RaidJoin(*RaidDisk(raid, slot), *array, NET_DVR_DISK_RAID);
    }
    array->byRaidType = param.byRaidType;
    // The new capacity and free space apply at once, not when the task ends.
    RaidSetCapacity(raid, *array, capacity);
    RaidStartTask(*array, NET_DVR_BGA_MIGRATE);
    return 0;
}

// Returns false when the array is gone or has no running task, so the caller can tell that there
// is nothing left to advance.
bool SimRaidTaskProgress(SRaidBlocks& raid, uint32_t arrayId, int percent) {
    NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, arrayId);
    if (array == nullptr || array->struBgaInfo.byBgaState != NET_DVR_BGA_STATE_RUNNING) {
        return false;
    }
    if (percent < 100) {
        // Negative values are raised to 0, as the cast to an unsigned word would make them large.
        array->struBgaInfo.wBgaProgress = static_cast<WORD>(std::max(0, percent));
        return true;
    }
    // At 100 percent or more the task fields return to their idle values and the array becomes
    // online, which is what ends the degraded state after a rebuild.
    array->struBgaInfo.byBga = 0;
    array->struBgaInfo.byBgaState = NET_DVR_BGA_STATE_NONE;
    array->struBgaInfo.wBgaProgress = kRaidNoProgress;
    array->byStatus = kRaidArrayOnline;
    return true;
}

// Accepts array members only; a spare or free disk is refused. The disk keeps its array number and
// its place among the members, where a rebuild looks for it. The array is degraded whatever its
// level.
uint32_t SimRaidFailDisk(SRaidBlocks& raid, uint32_t slot) {
    NET_DVR_PHY_DISK_INFO* disk = RaidDisk(raid, slot);
    if (disk == nullptr || disk->byType != NET_DVR_DISK_RAID) {
        return NET_DVR_PARAMETER_ERROR;
    }
    disk->byStatus = kRaidDiskLost;
    if (NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, disk->wArrayID)) {
        array->byStatus = kRaidArrayDemotion;
    }
    return 0;
}

// Adds a virtual disk under the slot number the caller chose, which must be unused across all
// arrays. The array's stored free space decides whether it fits.
uint32_t SimRaidCreateVirtualDisk(SRaidBlocks& raid, const NET_DVR_OPERATE_VD_PARAM& param) {
    NET_DVR_ARRAY_INFO* array = RaidFindArray(raid, param.wArrayID);
    const uint32_t count = RaidVirtualCount(raid.virtuals);
    if (array == nullptr || count >= NET_DVR_MAX_VIRTUAL_DISKS || RaidFindVirtualDisk(raid, param.bySlot) >= 0 ||
        param.byInitType > 2) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const uint64_t free = RaidGet64(array->dwFreeSpaceHigh, array->dwFreeSpaceLow);
    // A capacity of 0 takes what is left.
    const uint64_t asked = RaidGet64(param.dwCapacityHigh, param.dwCapacityLow);
    const uint64_t capacity = asked == 0 ? free : asked;
    // With 3000 KiB free, asking for 0 takes 3000 and asking for 4000 is refused. A full array is
    // refused in both cases.
    if (capacity == 0 || capacity > free) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_VD_INFO& disk = RaidVirtuals(raid.virtuals)[count];
    std::memset(&disk, 0, sizeof(disk));
    disk.wSlot = param.bySlot;
    disk.wArrayID = param.wArrayID;
    disk.byRaidType = array->byRaidType;
    std::memcpy(disk.byName, param.byName, sizeof(disk.byName));
    RaidPut64(&disk.dwCapacityHigh, &disk.dwCapacityLow, capacity);
    disk.struBgaInfo.wBgaProgress = kRaidNoProgress;
    // The count must go up before the refresh, because used space is summed over counted entries;
    // the other way round the new disk would not reduce the free space.
    PutU32(raid.virtuals.data(), NET_DVR_RAID_LIST_COUNT_OFFSET, count + 1);
    RaidRefreshFree(raid, param.wArrayID);
    return 0;
}

uint32_t SimRaidDeleteVirtualDisk(SRaidBlocks& raid, uint32_t vdId) {
    const int disk = RaidFindVirtualDisk(raid, vdId);
    if (disk < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_VD_INFO* disks = RaidVirtuals(raid.virtuals);
    // Read now, since the move below overwrites this entry.
    const uint32_t arrayId = disks[disk].wArrayID;
    const uint32_t count = RaidVirtualCount(raid.virtuals);
    std::memmove(&disks[disk], &disks[disk + 1], sizeof(NET_DVR_VD_INFO) * (count - disk - 1));
    std::memset(&disks[count - 1], 0, sizeof(NET_DVR_VD_INFO));
    PutU32(raid.virtuals.data(), NET_DVR_RAID_LIST_COUNT_OFFSET, count - 1);
    // Runs after the count has dropped, so the space of the removed disk is free again.
    RaidRefreshFree(raid, arrayId);
    return 0;
}

// Resets status and repair flag together, whatever they held before.
uint32_t SimRaidRepairVirtualDisk(SRaidBlocks& raid, uint32_t vdId) {
    const int disk = RaidFindVirtualDisk(raid, vdId);
    if (disk < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_VD_INFO& entry = RaidVirtuals(raid.virtuals)[disk];
    entry.byStatus = 0;
    entry.byRepair = 0;
    return 0;
}

// Sets the condition that SimRaidRepairVirtualDisk later clears. The state is stored as one byte
// and is not checked.
uint32_t SimRaidMarkVirtualDisk(SRaidBlocks& raid, uint32_t slot, int state, bool repairable) {
    const int disk = RaidFindVirtualDisk(raid, slot);
    if (disk < 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_VD_INFO& entry = RaidVirtuals(raid.virtuals)[disk];
    entry.byStatus = static_cast<BYTE>(state);
    entry.byRepair = repairable ? 1 : 0;
    return 0;
}

// Lists how an array is divided: its virtual disks first, then one entry for the free space if any
// is left and a place remains.
uint32_t SimRaidArraySpace(const SRaidBlocks& raid, uint32_t arrayId, NET_DVR_ARRAY_SPACE_ALLOC_INFO* space) {
    const NET_DVR_ARRAY_LIST& list = RaidArrayList(raid.arrays);
    const NET_DVR_ARRAY_INFO* array = nullptr;
    for (uint32_t i = 0; i < RaidArrayCount(raid); ++i) {
        if (list.struArrayInfo[i].wArrayID == arrayId) {
            array = &list.struArrayInfo[i];
        }
    }
    if (array == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // The caller's size word is kept across the clearing.
    const DWORD size = space->dwSize;
    std::memset(space, 0, sizeof(*space));
    space->dwSize = size;
    uint32_t slots = 0;
    const NET_DVR_VD_INFO* disks = RaidVirtuals(raid.virtuals);
    for (uint32_t i = 0; i < RaidVirtualCount(raid.virtuals) && slots < NET_DVR_MAX_SPACE_SLOTS; ++i) {
        if (disks[i].wArrayID != arrayId) {
            continue;
        }
        NET_DVR_ARRAY_SPACE_SLOT& slot = space->struSlots[slots++];
        slot.wSlot = disks[i].wSlot;
        slot.byAlloc = 1;
        slot.dwCapacityHigh = disks[i].dwCapacityHigh;
        slot.dwCapacityLow = disks[i].dwCapacityLow;
    }
    const uint64_t free = RaidGet64(array->dwFreeSpaceHigh, array->dwFreeSpaceLow);
    if (free > 0 && slots < NET_DVR_MAX_SPACE_SLOTS) {
        NET_DVR_ARRAY_SPACE_SLOT& slot = space->struSlots[slots++];
        // The number is the one a new virtual disk could use. With slot 1 on this array and slot 2
        // on another, the free space is listed as 3. byAlloc stays 0 from the clearing, which
        // tells it apart from a virtual disk.
        slot.wSlot = static_cast<WORD>(RaidFreeSlotNumber(raid));
        RaidPut64(&slot.dwCapacityHigh, &slot.dwCapacityLow, free);
    }
    space->bySlotCount = static_cast<BYTE>(slots);
    return 0;
}

// Puts the free disks into one array under the given name; an empty or null name is refused.
uint32_t SimRaidFastConfig(SRaidBlocks& raid, const char* name) {
    if (name == nullptr || name[0] == '\0') {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::vector<uint32_t> picked;
    const NET_DVR_PHY_DISK_LIST& disks = RaidDiskList(raid.disks);
    for (uint32_t i = 0; i < RaidDiskCount(raid); ++i) {
        if (RaidIsFree(&disks.struPhyDiskInfo[i])) {
            picked.push_back(disks.struPhyDiskInfo[i].wPhySlot);
        }
    }
    // Three or more free disks make a RAID5, two a RAID1 and one a RAID0. With none the level is
    // RAID0 as well, but RaidMakeArray refuses the empty pick.
    const int level = picked.size() >= 3 ? NET_DVR_RAID5 : picked.size() == 2 ? NET_DVR_RAID1 : NET_DVR_RAID0;
    BYTE field[16] = {};
    std::memcpy(field, name, std::min(std::strlen(name), sizeof(field)));
    return RaidMakeArray(raid, level, field, picked);
}

bool SimRaidHasArray(const SRaidBlocks& raid, uint32_t arrayId) {
    const NET_DVR_ARRAY_LIST& list = RaidArrayList(raid.arrays);
    return std::any_of(list.struArrayInfo, list.struArrayInfo + RaidArrayCount(raid),
                       [arrayId](const NET_DVR_ARRAY_INFO& array) { return array.wArrayID == arrayId; });
}

}  // namespace kelosim
