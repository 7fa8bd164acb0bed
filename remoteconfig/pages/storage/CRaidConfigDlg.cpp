#include "storage/CRaidConfigDlg.h"

#include <cstring>

#include "CDevConfigUnify.h"
#include "XRNetSDK.h"

namespace YKConfig {

CRaidConfigDlg::CRaidConfigDlg(void* hub, QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {
    m_pDevConfigUnify = static_cast<CDevConfigUnify*>(hub);
}

void CRaidConfigDlg::SetDiskRaidVisiable(bool visible) { m_bDiskRaidVisible = visible; }

bool CRaidConfigDlg::ShowSoftRaid() {
    NET_DVR_DISK_RAID_INFO raid;
    std::memset(&raid, 0, sizeof(raid));
    if (m_pDevConfigUnify == nullptr || m_pDevConfigUnify->GetConfig(kSoftRaidId, &raid, 0) == 0) {
        return false;
    }
    return raid.byRes[0] == 1;
}

void CRaidConfigDlg::ClearRaidInfo() { ++m_iClears; }

void CRaidConfigDlg::SetDeviceX86NVR(bool x86) { m_bX86 = x86; }

void CRaidConfigDlg::SetSupportRaidType(int types) { m_iRaidTypes = types; }

void CRaidConfigDlg::ShowRaidInfo() { ++m_iRaidInfoShows; }

}  // namespace YKConfig
