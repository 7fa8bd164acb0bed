#ifndef YK_CONFIG_ALARMHOST_WINDOWS_ALARMDEVICECONFIGUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_ALARMDEVICECONFIGUI_H

#include "windows/CAlarmDeviceBaseUI.h"

namespace YKConfig {

// The alarm panel's configuration window (window kind 1).
class AlarmDeviceConfigUI : public CAlarmDeviceBaseUI {
    Q_OBJECT

public:
    explicit AlarmDeviceConfigUI(QWidget* parent);

    int Init(int loginId, const char* userName) override;
    void InitUIControl() override;
};

}  // namespace YKConfig

#endif
