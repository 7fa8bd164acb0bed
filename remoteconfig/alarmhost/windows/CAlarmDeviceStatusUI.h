#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICESTATUSUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICESTATUSUI_H

#include "windows/CAlarmDeviceBaseUI.h"

namespace YKConfig {

// The alarm panel's status window (window kind 3).
class CAlarmDeviceStatusUI : public CAlarmDeviceBaseUI {
    Q_OBJECT

public:
    explicit CAlarmDeviceStatusUI(QWidget* parent);

    int Init(int loginId, const char* userName) override;
    void InitUIControl() override;
};

}  // namespace YKConfig

#endif
