#ifndef KELO_MODULE_PLAYBACK_PRIVATE_NETWORKDRIVEMAPPER_CNETWORKDRIVEMAPPER_H
#define KELO_MODULE_PLAYBACK_PRIVATE_NETWORKDRIVEMAPPER_CNETWORKDRIVEMAPPER_H

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Kelo7310 {

struct MapDriveInfo {
    std::string strFolder;
    int iRefCount = 0;
};

// Network storage shares ("host/path") mounted on local folders for the
// recorded-file SDK, counted per open stream. An unused share stays mounted
// until another share is mounted or the process ends.
class CNetworkDriveMapper {
public:
    // The folder the mount folders are made in; a core setting.
    static constexpr const char* kDefaultMountBase = "/Share/";
    // The share account; by default the core's password store.
    using AccountSource = std::function<void(std::string& user, std::string& password)>;

    CNetworkDriveMapper() = default;
    ~CNetworkDriveMapper();
    CNetworkDriveMapper(const CNetworkDriveMapper&) = delete;
    CNetworkDriveMapper& operator=(const CNetworkDriveMapper&) = delete;

    // The mount folder of the share, mounting it when needed; empty when it
    // cannot be mounted.
    std::string CreateNetworkDrive(const std::string& share);
    // One user less; the share stays mounted.
    void DeleteNetworkDrive(const std::string& share);
    // Releases the first share (in key order) that nobody uses.
    void CancelUnused();
    // Releases every share.
    void Clear();

    void SetMountBase(const std::string& base);
    std::string GetMountBase() const;
    void SetAccountSource(AccountSource source);
    // The share's mount folder and users, for checks; false when unknown.
    bool Lookup(const std::string& share, MapDriveInfo* info) const;

private:
    void CancelUnusedLocked();
    void ReleaseLocked(const std::string& folder);

    mutable std::mutex m_mutex;
    std::map<std::string, MapDriveInfo> m_mapDrives;
    std::string m_strMountBase = kDefaultMountBase;
    AccountSource m_accountSource;
};

// The one mapper of the process; its destruction at exit releases every share.
extern CNetworkDriveMapper driveMapper;

}  // namespace Kelo7310

#endif
