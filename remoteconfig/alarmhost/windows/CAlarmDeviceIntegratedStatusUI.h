#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEINTEGRATEDSTATUSUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEINTEGRATEDSTATUSUI_H

#include "windows/CAlarmDeviceBaseIntegratedUI.h"

namespace YKConfig {

// The status window's page factory: zones, triggers, sirens, battery and
// external devices, all in group 0.
class CAlarmDeviceIntegratedStatusUI : public CAlarmDeviceBaseIntegratedUI {
public:
    CAlarmDeviceIntegratedStatusUI();

    // Reads only what the hub parsed: no device request.
    bool GetTreeItemVisibleByID(int group, int item) override;

protected:
    CBaseDlgWithBusiness* CreateWindowByID(int group, int item) override;
    void InitHeadInfos() override;
};

}  // namespace YKConfig

#endif
