#ifndef YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H
#define YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H

#include "CAlarmHostLogin.h"
#include "XRNetSDK.h"

namespace YKConfig {

// An alarm panel's lists and abilities for its pages, over the panel's
// login. Each read fills the caller's record only when the panel answered,
// so a page keeps what it showed after a failure; the failure is the
// calling thread's last error.
class CAlarmIntegratedConfig : public CAlarmHostLogin {
public:
    // The RS-485 external device types the panel knows.
    int GetDeviceTypeList(NET_DVR_DEVICE_TYPE_LIST& list);
    // The protocols of one of those types.
    int GetDeviceProtoList(int deviceType, NET_DVR_DEVICE_PROTO_LIST& list);
    // The panel's binary ability (type 1280). On a failure the record keeps
    // only its size word, set here, and nothing is logged: the pages that
    // ask treat a missing ability as an old panel.
    int GetAlarmHostStruAbility(NET_DVR_ALARMHOST_ABILITY& ability);
};

}  // namespace YKConfig

#endif
