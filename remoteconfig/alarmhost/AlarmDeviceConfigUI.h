#ifndef YK_CONFIG_ALARMHOST_ALARMDEVICECONFIGUI_H
#define YK_CONFIG_ALARMHOST_ALARMDEVICECONFIGUI_H

#include "CAlarmDeviceBaseUI.h"

namespace YKConfig {

// The alarm host's configuration window (window kind 1).
class AlarmDeviceConfigUI : public CAlarmDeviceBaseUI {
    Q_OBJECT

public:
    explicit AlarmDeviceConfigUI(QWidget* parent);

    bool Init(int loginId, const char* userName) override;
};

}  // namespace YKConfig

#endif
