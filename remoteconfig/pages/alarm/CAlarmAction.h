#ifndef YK_CONFIG_PAGES_ALARM_CALARMACTION_H
#define YK_CONFIG_PAGES_ALARM_CALARMACTION_H

#include <vector>

#include "BasicCapability.h"
#include "CBaseDlgWithBusiness.h"
#include "EventAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The alarm input action dialog: what one alarm input sets off.
class CAlarmAction : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAlarmAction(QWidget* parent);

    // Fills the dialog from the record and the copies below.
    void ShowAlarmActionInfo(const EventAbility& eventAbility, const BasicCapability& basicAbility);

    // The edited input record, and the settings the caller fills for its
    // output and channel lists (configs 8, 27, 13 and 19).
    NET_DVR_ALARMINCFG_V40 m_struAlarmInCfg{};
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg{};
    std::vector<unsigned char> m_vecIPParaCfg;
    std::vector<unsigned char> m_vecAlarmOutCfg;
    std::vector<unsigned char> m_vecIPAlarmOutCfg;
};

}  // namespace YKConfig

#endif
