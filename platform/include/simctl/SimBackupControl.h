/*
 * Backups the simulated recorders make onto their own disks, their picture
 * searches breaking off, and the matrix main panels' kept records (see
 * SimControl.h). simctl::Reset() clears all of it.
 *
 * A backup (NET_DVR_BackupByName, ..._ByTime, NET_DVR_BackupPicture) runs
 * kBackupItemMs of the program's clock per file or picture (a backup by
 * time one item); NET_DVR_GetBackupProgress counts to 100 meanwhile. A
 * device runs one backup at a time: a second start fails with 24 until the
 * first is stopped. NET_DVR_GetDiskList lists the scenario's disks. The
 * call log's detail of a backup by name or of pictures reads "items=<n>
 * disk=<the block's disk description> player=<its with-player byte>".
 * simctl::FailNextCall("NET_DVR_StopBackup", error) makes a stop fail.
 *
 * NET_DVR_Backup type 5 backs the device log up from the source disks of
 * its 196-byte parameter onto the listed disk its description names
 * (kBackupItemMs per source disk); a description the list does not hold or
 * a source disk the device lacks fails with 17.
 */
#ifndef SIMCTL_SIMBACKUPCONTROL_H
#define SIMCTL_SIMBACKUPCONTROL_H

#include <cstdint>
#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace simctl {

constexpr int64_t kBackupItemMs = 2000;

// The device's backups report this progress from now on instead of their
// own (101 no space left, 400 an exception, 500 and above a failure); 0
// gives them their own back. False for an unknown device.
SIMCTL_API bool SetBackupProgress(const std::string& id, uint32_t progress);

// How the device's next backups end: the n-th backup started from now on
// counts up as usual and, once its items are done, reports the n-th state
// instead of 100 (0 in the script: 100 as usual). Past the script's end, or
// with an empty script, backups end with 100 again. A progress set above
// still wins. False for an unknown device.
SIMCTL_API bool SetBackupOutcomes(const std::string& id, const std::vector<uint32_t>& outcomes);

// The disks NET_DVR_GetDiskList lists for the device from now on, each a
// description (up to its 32 bytes, a text of 32 has no terminator) and its
// free space in MB; an empty list lists none. ClearBackupDisks gives back
// the device's own disks. False for an unknown device.
struct BackupDisk {
    std::string description;
    uint32_t freeMB = 0;
};
SIMCTL_API bool SetBackupDisks(const std::string& id, const std::vector<BackupDisk>& disks);
SIMCTL_API bool ClearBackupDisks(const std::string& id);
// The parameter block of the device's last log backup start (196 bytes);
// false when it started none.
SIMCTL_API bool LastLogBackup(const std::string& id, std::vector<uint8_t>* block);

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
