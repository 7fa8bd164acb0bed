#include "ipc/CIPCUpgrade.h"

#include <utility>

#include "Public/CModalSeam.h"

namespace YKConfig {

CIPCUpgrade::CIPCUpgrade(QWidget* parent) : CBaseDlgWithBusiness(parent, true, false, false, false, true) {
    SetShowCloseBtn(true);
}

void CIPCUpgrade::SetUpgradeInfo(int userID, std::map<int, NET_DVR_IPPARACFG_V40> groups) {
    m_lUserID = userID;
    m_groups = std::move(groups);
}

void CIPCUpgrade::InitWindow() {}

int CIPCUpgrade::Run() { return CModalSeam::ExecDialog(*this); }

}  // namespace YKConfig
