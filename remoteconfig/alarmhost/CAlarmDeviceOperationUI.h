#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEOPERATIONUI_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEOPERATIONUI_H

#include "CAlarmDeviceBaseUI.h"

namespace YKConfig {

// The alarm host's operation window (window kind 2).
class CAlarmDeviceOperationUI : public CAlarmDeviceBaseUI {
    Q_OBJECT

public:
    explicit CAlarmDeviceOperationUI(QWidget* parent);

    bool Init(int loginId, const char* userName) override;
};

}  // namespace YKConfig

#endif
