#ifndef YK_CONFIG_PAGES_IPC_CIPCUPGRADE_H
#define YK_CONFIG_PAGES_IPC_CIPCUPGRADE_H

#include <map>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The firmware upgrade of a recorder's IP cameras. The caller hands it the
// login and the IP channel parameters by group, fills it and runs it
// modally.
class CIPCUpgrade : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CIPCUpgrade(QWidget* parent);

    // A copy of the groups is kept: the dialog outlives nothing it was given.
    void SetUpgradeInfo(int userID, std::map<int, NET_DVR_IPPARACFG_V40> groups);
    void InitWindow();
    // Runs the dialog through the library's modal seam; its result.
    int Run();

    int UserID() const { return m_lUserID; }
    const std::map<int, NET_DVR_IPPARACFG_V40>& Groups() const { return m_groups; }

private:
    int m_lUserID = -1;
    std::map<int, NET_DVR_IPPARACFG_V40> m_groups;
};

}  // namespace YKConfig

#endif
