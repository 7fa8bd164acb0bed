#ifndef KELOSIM_CSIMBACKUP_H
#define KELOSIM_CSIMBACKUP_H

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "simctl/SimBackupControl.h"

#include "xrnetsdk/NetSdkBackup.h"

namespace kelosim {

struct SDeviceDesc;

// Backups the simulated recorders make onto their own disks: one at a time
// per device, running on the program's clock, and the list of the disks
// they can go to. Also the one-shot break of a picture search fetch.
class CSimBackup {
public:
    static CSimBackup& Instance();

    // Starts a backup of `items` files or pictures on the login's device:
    // 0 with *handle, or the error (24 while the device runs one).
    uint32_t Start(int32_t login, uint32_t items, int32_t* handle);
    // Starts a backup of the device log from `count` source disks (numbers
    // from 0) onto the backup disk of that description in DiskList: 0 with
    // *handle, 17 for a disk that is not listed or a source it does not
    // have, 24 while the device runs a backup.
    uint32_t StartLog(int32_t login, const NET_DVR_BACKUP_LOG_PARAM& param, int32_t* handle);
    // 0 with the progress, or the error of an unknown handle.
    uint32_t Progress(int32_t handle, DWORD* progress);
    uint32_t Stop(int32_t handle);
    uint32_t DiskList(int32_t login, NET_DVR_DISKABILITY_LIST* list);

    bool SetProgressOverride(const std::string& device, uint32_t progress);
    bool SetOutcomes(const std::string& device, const std::vector<uint32_t>& outcomes);
    // With `set` false the device lists its own disks again.
    bool SetDisks(const std::string& device, const std::vector<simctl::BackupDisk>& disks, bool set);
    bool LastLog(const std::string& device, std::vector<uint8_t>* block);
    void BreakPictureSearch(uint32_t error, int after, bool refuse);
    // Called before each picture fetch: 0 to answer it, else the error it
    // fails with, *refuse telling whether it answers -1 rather than 1004.
    uint32_t TakePictureBreak(bool* refuse);
    void Clear();

private:
    std::vector<simctl::BackupDisk> ListedDisks(const SDeviceDesc& desc);

    struct SBackup {
        std::string device;
        int64_t start = 0;
        int64_t durationMs = 0;
        uint32_t outcome = 0;  // reported once done; 0: NET_DVR_BACKUP_DONE
    };

    std::mutex m_mutex;
    std::map<int32_t, SBackup> m_backups;
    std::map<std::string, uint32_t> m_overrides;
    std::map<std::string, std::deque<uint32_t>> m_outcomes;
    std::map<std::string, std::vector<simctl::BackupDisk>> m_disks;
    std::map<std::string, std::vector<uint8_t>> m_lastLogs;
    int32_t m_nextHandle = 0;
    uint32_t m_pictureBreak = 0;
    int m_pictureBreakAfter = 0;
    bool m_pictureBreakRefuses = false;
};

}  // namespace kelosim

#endif
