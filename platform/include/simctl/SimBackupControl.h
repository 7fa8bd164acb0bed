/*
 * Backups the simulated recorders make onto their own disks, their picture
 * searches breaking off, and the matrix main panels' kept records (see
 * SimControl.h). simctl::Reset() clears all of it.
 *
 * A backup (NET_DVR_BackupByName, ..._ByTime, NET_DVR_BackupPicture) runs
 * kBackupItemMs of the program's clock per file or picture (a backup by
 * time one item); NET_DVR_GetBackupProgress counts to 100 meanwhile. A
 * device runs one backup at a time: a second start fails with 24 until the
 * first is stopped. NET_DVR_GetDiskList lists the scenario's disks.
 * simctl::FailNextCall("NET_DVR_StopBackup", error) makes a stop fail.
 */
#ifndef SIMCTL_SIMBACKUPCONTROL_H
#define SIMCTL_SIMBACKUPCONTROL_H

#include <cstdint>
#include <string>

#include "simctl/SimControl.h"

namespace simctl {

constexpr int64_t kBackupItemMs = 2000;

// The device's backups report this progress from now on instead of their
// own (101 broken off, 400 disk full, 500 and above a device fault); 0
// gives them their own back. False for an unknown device.
SIMCTL_API bool SetBackupProgress(const std::string& id, uint32_t progress);

// After `after` more fetches, the next picture search fetch answers 1004,
// as when a device gives the search up, or, with `refuse`, fails with -1;
// either way `error` becomes the SDK's last error. Once.
SIMCTL_API void BreakPictureSearch(uint32_t error, int after = 0, bool refuse = false);

// The blocks in which a matrix main panel keeps its subsystem list
// (NET_DVR_MatrixGetSubSystemInfo_V40) and its platform ability (ability
// type 560), for ReadDeviceConfig and WriteDeviceConfig (channel 0).
constexpr uint32_t kMatrixSubsystems = 0x7F000101;
constexpr uint32_t kMatrixAbility = 0x7F000102;

}  // namespace simctl

#endif  // SIMCTL_SIMBACKUPCONTROL_H
