#ifndef YK_CONFIG_PAGES_STORAGE_CRAIDCONFIG_H
#define YK_CONFIG_PAGES_STORAGE_CRAIDCONFIG_H

#include <vector>

#include <QString>

#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

// The texts every RAID window shows for the codes of the SDK's RAID
// records, and the SDK's last error that their failure messages end in.
// Second base of the RAID page and its dialogs; holds nothing, so a window
// calls it on itself. Texts are translated in the context QObject, level
// and interface names are not. GUI thread.
class CRaidConfig {
public:
    CRaidConfig() = default;
    ~CRaidConfig() = default;

    // Empty when the SDK reports no error; read right after the failing call.
    QString GetXRNetSdkErrorInfo() const;

    QString GetPhysicalDiskTypeStr(int type) const;
    QString GetPhysicalDiskStatus(int state) const;
    // -1 for a negative index or a general disk inside an array, 0 for a
    // general disk in none, else the disk's type code. The caller keeps the
    // index within the list's records.
    int GetPhysicalDiskType(const tagNET_DVR_PHY_DISK_LIST& disks, int index) const;
    QString GetArrayStatusStr(int state) const;
    QString GetArrayTypeStr(int level) const;
    QString GetVirtualDiskStatusStr(int state) const;
    // Names of the set bits, each carrying its own trailing blanks.
    QString GetInterfaceTypeStr(int mask) const;
    QString GetRaidTypeStr(int mask) const;
    QString GetRaidTypeStrByAbility(std::vector<int> levels) const;
    QString GetProcessBgaInfoStr(const tagNET_DVR_BGA_INFO& task) const;
};

}  // namespace YKConfig

#endif
