#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEINTEGRATEDOPERATIONUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEINTEGRATEDOPERATIONUI_H

#include "windows/CAlarmDeviceBaseIntegratedUI.h"

namespace YKConfig {

// The remote operation window's page factory: arm, disarm, bypass, outputs,
// sirens, power, fault warnings and gates, all in group 0.
class CAlarmDeviceIntegratedOperationUI : public CAlarmDeviceBaseIntegratedUI {
public:
    CAlarmDeviceIntegratedOperationUI();

    // Reads only what the hub parsed: no device request.
    bool GetTreeItemVisibleByID(int group, int item) override;

protected:
    CBaseDlgWithBusiness* CreateWindowByID(int group, int item) override;
    void InitHeadInfos() override;
};

}  // namespace YKConfig

#endif
