#ifndef YK_CONFIG_PAGES_IPC_CIPCPARAMETER_H
#define YK_CONFIG_PAGES_IPC_CIPCPARAMETER_H

#include <map>
#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "DynChannelAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// Adds IP channels to a recorder or changes one. The window stores what the
// dialog needs in its members before ShowIPCParameterInfo(), runs it through
// CModalSeam::ExecDialog and, on 1, takes the edited records back from the
// same members. Nothing reaches the device from here: the window's Apply
// sends the groups.
class CIPCParameter : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CIPCParameter(QWidget* parent);

    // Shows the handed-over channel (or an empty one to add).
    void ShowIPCParameterInfo();

    // Handed over: the current group, every group the window could read by
    // group number (a group the table lacks is one the window keeps as it
    // is), and what the device offers.
    NET_DVR_IPPARACFG_V40 m_struIPParaCfgV40{};
    std::map<int, NET_DVR_IPPARACFG_V40> m_mapIPParaCfgV40;
    unsigned char m_byIPChanNum = 0;
    NET_DVR_IPC_PROTO_LIST m_struProtoList{};
    int m_iStartDigitalChan = 0;
    bool m_bNICSelect = false;
    const std::map<int, DynChannelAbility>* m_pIPChanAbility = nullptr;
    int m_iFreeChannels = 0;
    bool m_bModify = false;
    int m_iGroupNo = 0;

    // Both ways: the channel's index within its group on the way in, the
    // item data of the channel chosen on the way out.
    int m_iChannelIndex = 0;

    // Given back: whether the PoE add mode changed, with its record, and the
    // IP channel indexes that an add filled, in order.
    bool m_bPoeModeChanged = false;
    NET_DVR_POE_CHANNEL_ADD_MODE m_struPoeAddMode{};
    std::vector<int> m_vecAddedChannels;
};

}  // namespace YKConfig

#endif
