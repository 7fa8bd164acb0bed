/*
 * Mounts NFS shares on local folders named by a letter and counts the users of each.
 * CreateNetworkDrive raises the count of a known share or mounts a new one; DeleteNetworkDrive
 * merely lowers the count, and the unmounting is left to a later mount attempt, CancelUnused or
 * Clear. One mutex guards the map, the mount base and the account source; the methods ending in
 * Locked expect their caller to hold it.
 */
#include "Playback/Private/NetworkDriveMapper/CNetworkDriveMapper.h"

#include "CommonUtil.h"
#include "Log/logmodule.h"
#include "Public/CPasswordStorageMgr.h"
#include "Public/CSingleton.h"
#include "Zul.h"

namespace Kelo7310 {

CNetworkDriveMapper driveMapper;

CNetworkDriveMapper::~CNetworkDriveMapper() { Clear(); }

void CNetworkDriveMapper::SetMountBase(const std::string& base) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The letter is appended directly, so the base needs its slash: "/mnt" is kept as "/mnt/" and
    // gives "/mnt/Z/".
    m_strMountBase = base.empty() || base.back() == '/' ? base : base + "/";
}

std::string CNetworkDriveMapper::GetMountBase() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strMountBase;
}

void CNetworkDriveMapper::SetAccountSource(AccountSource source) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accountSource = std::move(source);
}

bool CNetworkDriveMapper::Lookup(const std::string& share, MapDriveInfo* info) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapDrives.find(share);
    if (it == m_mapDrives.end()) {
        return false;
    }
    if (info != nullptr) {
        *info = it->second;
    }
    return true;
}

// The mutex stays held during the mount, so a second caller for the same share waits and then
// finds it in the map instead of mounting it twice.
std::string CNetworkDriveMapper::CreateNetworkDrive(const std::string& share) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto known = m_mapDrives.find(share);
    if (known != m_mapDrives.end()) {
        ++known->second.iRefCount;
        return known->second.strFolder;
    }
    ZUL_MakeDir(m_strMountBase.c_str());
    std::string folder;
    for (char letter = 'Z'; letter >= 'B'; --letter) {
        const std::string candidate = m_strMountBase + letter + "/";
        unsigned long long total = 0;
        unsigned long long free = 0;
        // A result of -1 marks the letter as free. With Z and Y in use the share goes to X; with
        // none free, folder stays empty and nothing is mounted.
        if (GetLocalDriveSpace(candidate.c_str(), &total, &free) == -1) {
            folder = candidate;
            break;
        }
    }
    bool mounted = false;
    if (!folder.empty()) {
        if (ZUL_MakeDir(folder.c_str()) != 0) {
            KELO_LOG(INF, "[wbn][CNetworkDriveMapper::CreateNetworkDrive]cannot create the folder '%s'",
                     folder.c_str());
        } else {
            // The first slash splits the share: "nas/rec/a" gives host "nas" and path "rec/a".
            // Without a slash the whole text is the host.
            const size_t slash = share.find('/');
            const std::string host = share.substr(0, slash);
            const std::string path = slash == std::string::npos ? std::string() : share.substr(slash + 1);
            std::string user;
            std::string password;
            if (m_accountSource) {
                m_accountSource(user, password);
            } else {
                CSingleton<CPasswordStorageMgr>::Instance()->GetUserAndPassword(user, password);
            }
            if (MapNetworkDriveToLocal(COMMON_SHARE_NFS, host.c_str(), path.c_str(), folder.c_str(), user.c_str(),
                                       password.c_str()) != 0) {
                ZUL_RemoveDir(folder.c_str());
            } else {
                m_mapDrives[share] = MapDriveInfo{folder, 1};
                mounted = true;
            }
        }
    }
    // The share just mounted has a count of 1 and cannot be picked here. This also runs after a
    // failed mount.
    CancelUnusedLocked();
    return mounted ? folder : std::string();
}

void CNetworkDriveMapper::DeleteNetworkDrive(const std::string& share) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapDrives.find(share);
    if (it != m_mapDrives.end()) {
        // The entry stays at 0, so the next CreateNetworkDrive for this share reuses the mount.
        --it->second.iRefCount;
    }
}

void CNetworkDriveMapper::ReleaseLocked(const std::string& folder) {
    MapCancelLocalTarget(folder.c_str(), 1);
    if (ZUL_RemoveDir(folder.c_str()) != 0) {
        KELO_LOG(INF, "[wbn][CNetworkDriveMapper]cannot delete the folder '%s'", folder.c_str());
    }
}

void CNetworkDriveMapper::CancelUnused() {
    std::lock_guard<std::mutex> lock(m_mutex);
    CancelUnusedLocked();
}

void CNetworkDriveMapper::CancelUnusedLocked() {
    for (auto it = m_mapDrives.begin(); it != m_mapDrives.end(); ++it) {
        if (it->second.iRefCount <= 0) {
            ReleaseLocked(it->second.strFolder);
            m_mapDrives.erase(it);
            // The erase made the iterator invalid, so the loop must end here.
            return;
        }
    }
}

void CNetworkDriveMapper::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every share is released, also after a folder that stays behind: a
    // share left out would stay mounted and forgotten.
    for (const auto& drive : m_mapDrives) {
        ReleaseLocked(drive.second.strFolder);
    }
    m_mapDrives.clear();
}

}  // namespace Kelo7310
