#ifndef KELOSIM_SIMRAIDMODEL_H
#define KELOSIM_SIMRAIDMODEL_H

#include <cstdint>
#include <vector>

#include "CSimConfigRegistry.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace kelosim {

// A device's RAID, kept in the three list blocks the SDK reads (physical
// disks, arrays, virtual disks), so that what an operation changes is what
// the next list read returns, and simctl reads and resets it like any
// other block. The operations work on copies of the blocks and return 0 or
// the SDK error; the caller writes the blocks back only on 0. Capacities
// are counts of KiB.
struct SRaidBlocks {
    std::vector<uint8_t> disks;     // NET_DVR_PHY_DISK_LIST
    std::vector<uint8_t> arrays;    // NET_DVR_ARRAY_LIST
    std::vector<uint8_t> virtuals;  // NET_DVR_VD_LIST
};

// The blocks as the scenario describes the RAID.
void SimFillRaidDisks(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillRaidArrays(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillRaidVirtualDisks(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The RAID adapter's information: the mask of the levels the model builds.
void SimFillRaidAdapter(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// A RAID device has software RAID on and runs background tasks at medium
// speed.
void SimFillSoftRaid(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillRaidTaskSpeed(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// Capacity of an array of `disks` disks of `diskKiB` at `level` (a level
// code); 0 when the level does not take that many disks.
uint64_t SimRaidArrayCapacity(int level, int disks, uint64_t diskKiB);

uint32_t SimRaidCreateArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param);
uint32_t SimRaidCalcArraySize(const SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param, uint64_t* kib);
uint32_t SimRaidSetSpareDisk(SRaidBlocks& raid, const NET_DVR_SPARE_DISK_PARAM& param);
uint32_t SimRaidDeleteArray(SRaidBlocks& raid, uint32_t arrayId);
// A rebuild takes the one free disk the request names in place of the
// array's failed member and starts the array's "Rebuild" task at 0; a
// migration adds the free disks the request names, takes its level and
// starts a "Migrate" task. SimRaidTaskProgress moves a task on.
uint32_t SimRaidRebuildArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param);
uint32_t SimRaidMigrateArray(SRaidBlocks& raid, const NET_DVR_OPERATE_ARRAY_PARAM& param);
// Sets the running task of array `arrayId` to `percent`; at 100 the task
// ends and the array is online. False when the array has no running task.
bool SimRaidTaskProgress(SRaidBlocks& raid, uint32_t arrayId, int percent);
// A member disk fails: the disk reads "Disk Lost", its array "Demotion".
uint32_t SimRaidFailDisk(SRaidBlocks& raid, uint32_t slot);
uint32_t SimRaidCreateVirtualDisk(SRaidBlocks& raid, const NET_DVR_OPERATE_VD_PARAM& param);
uint32_t SimRaidDeleteVirtualDisk(SRaidBlocks& raid, uint32_t vdId);
// A repaired virtual disk is normal again.
uint32_t SimRaidRepairVirtualDisk(SRaidBlocks& raid, uint32_t vdId);
uint32_t SimRaidMarkVirtualDisk(SRaidBlocks& raid, uint32_t slot, int state, bool repairable);
// The array's space as slots: each of its virtual disks', allocated, then
// what is free as one slot under the lowest unused slot number.
uint32_t SimRaidArraySpace(const SRaidBlocks& raid, uint32_t arrayId, NET_DVR_ARRAY_SPACE_ALLOC_INFO* space);
// Every free disk into one array named `name`.
uint32_t SimRaidFastConfig(SRaidBlocks& raid, const char* name);
bool SimRaidHasArray(const SRaidBlocks& raid, uint32_t arrayId);

}  // namespace kelosim

#endif
