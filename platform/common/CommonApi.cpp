/*
 * Serves disk space and network share calls for simulated runs, with 0 as success in each. Space
 * figures start from statvfs and may be overridden by CSimLocalDisk; shares are kept by CSimMedia
 * and looked up by local folder, so a share is cancelled by the folder it was mapped to. The space
 * and mapping calls also ask CSimWorld whether to fail.
 */
#include "CommonUtil.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <string>

#include "CSimLocalDisk.h"
#include "CSimMedia.h"
#include "CSimWorld.h"

namespace {

// Whether the folder exists and holds nothing: a share mounted on it would
// hide whatever is there.
bool CommonEmptyFolder(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return false;
    }
    bool empty = true;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    closedir(dir);
    return empty;
}

}  // namespace

extern "C" {

int GetLocalDriveSpace(const char* szPath, unsigned long long* pTotal, unsigned long long* pFree) {
    if (!szPath || !pTotal || !pFree) {
        return -1;
    }
    // A volume whose figures cannot be read, when a test asks for one.
    if (kelosim::CSimWorld::Instance().Faults().TakeFailure("GetLocalDriveSpace") != 0) {
        return -1;
    }
    struct statvfs fs;
    if (statvfs(szPath, &fs) != 0) {
        return -1;
    }
    *pTotal = static_cast<unsigned long long>(fs.f_blocks) * static_cast<unsigned long long>(fs.f_frsize);
    *pFree = static_cast<unsigned long long>(fs.f_bavail) * static_cast<unsigned long long>(fs.f_frsize);
    uint64_t simulated = 0;
    if (kelosim::CSimLocalDisk::Instance().FreeSpaceOf(szPath, &simulated)) {
        *pFree = simulated;
        // Keeps free within total: a simulated 200 GB free on a real 100 GB volume reports 200 GB
        // for both.
        if (*pTotal < simulated) {
            *pTotal = simulated;
        }
    }
    return 0;
}

// Returns 1 for a type other than NFS or a missing or empty argument, 3 when the folder already
// has a share, and 2 for a requested failure, a folder that cannot be opened or is not empty, or a
// refused mount. The requested failure comes before the argument check.
int MapNetworkDriveToLocal(int nType, const char* szHost, const char* szPath, const char* szLocalFolder,
                           const char* szUser, const char* szPassword) {
    (void)szUser;
    (void)szPassword;
    if (kelosim::CSimWorld::Instance().Faults().TakeFailure("MapNetworkDriveToLocal") != 0) {
        return 2;
    }
    if (nType != COMMON_SHARE_NFS || !szHost || !*szHost || !szPath || !*szPath || !szLocalFolder || !*szLocalFolder) {
        return 1;
    }
    const std::string folder = szLocalFolder;
    kelosim::CSimMedia& media = kelosim::CSimMedia::Instance();
    if (!media.ShareOf(folder).empty()) {
        return 3;
    }
    if (!CommonEmptyFolder(folder)) {
        return 2;
    }
    std::string share = std::string(szHost) + "/" + szPath;
    return media.MountShare(folder, share) ? 0 : 2;
}

int MapCancelLocalTarget(const char* szLocalFolder, int bForce) {
    (void)bForce;
    if (!szLocalFolder) {
        return 1;
    }
    return kelosim::CSimMedia::Instance().UnmountShare(szLocalFolder) ? 0 : 1;
}

}  // extern "C"
