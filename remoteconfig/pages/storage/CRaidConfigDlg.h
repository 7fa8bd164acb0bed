#ifndef YK_CONFIG_PAGES_STORAGE_CRAIDCONFIGDLG_H
#define YK_CONFIG_PAGES_STORAGE_CRAIDCONFIGDLG_H

#include "CBaseDlgWithBusiness.h"
#include "RAID.h"

namespace YKConfig {

class CDevConfigUnify;

// The RAID page: physical disks, arrays, virtual disks, the adapter and
// the software RAID switch.
class CRaidConfigDlg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    CRaidConfigDlg(void* hub, QWidget* parent);

    void SetDiskRaidVisiable(bool visible);
    // Reads the software RAID switch (config id 84); whether it is on.
    bool ShowSoftRaid();
    void ClearRaidInfo();
    void SetDeviceX86NVR(bool x86);
    void SetSupportRaidType(int types);
    // Reloads the array list and shows the physical disks.
    void ShowRaidInfo();

    bool DiskRaidVisible() const { return m_bDiskRaidVisible; }
    bool DeviceX86NVR() const { return m_bX86; }
    int SupportRaidType() const { return m_iRaidTypes; }
    int RaidInfoShows() const { return m_iRaidInfoShows; }
    int Clears() const { return m_iClears; }

    // The device's RAID capability, asked on every visit.
    RAID m_raidAbility;

private:
    static constexpr int kSoftRaidId = 84;
    bool m_bDiskRaidVisible = false;
    bool m_bX86 = false;
    int m_iRaidTypes = 0;
    int m_iRaidInfoShows = 0;
    int m_iClears = 0;
};

}  // namespace YKConfig

#endif
