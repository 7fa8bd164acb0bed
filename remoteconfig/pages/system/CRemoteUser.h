#ifndef YK_CONFIG_PAGES_SYSTEM_CREMOTEUSER_H
#define YK_CONFIG_PAGES_SYSTEM_CREMOTEUSER_H

#include <memory>
#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// Adds one account to a device's own user table or changes one. The window
// sets the mode, a copy of the whole table (to find the edited slot and
// refuse a name twice), the record to edit, the analog channel count and
// the IP channel groups, then ShowRemoteUserInfo() and runs it through
// CModalSeam::ExecDialog; on 1 it copies m_struUserInfo whole into its
// table. Talks to no device. The account's password stays in the record
// and is never shown.
class CRemoteUser : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    enum EOperType {
        kAddUser = 0,
        kModifyUser = 1,
        kModifyAdministrator = 2,
        kModifyOwnAccount = 3,  // a non-administrator changing their own account
    };

    explicit CRemoteUser(QWidget* parent);

    // Fills the controls from the record and the hub's user capability.
    void ShowRemoteUserInfo();

    int m_nOperType = kAddUser;
    // Add mode: whether the device keeps user levels (slot 0's level is
    // not 255); without them a new account can only be a guest.
    bool m_bSupportUserLevel = true;
    // The whole table, over half a megabyte: on the heap.
    std::unique_ptr<NET_DVR_USER_V40> m_struUserCfg;
    NET_DVR_USER_INFO_V40 m_struUserInfo{};
    unsigned char m_byAnalogChanNum = 0;
    std::vector<NET_DVR_IPPARACFG_V40> m_vecIPParaCfg;
};

}  // namespace YKConfig

#endif
