#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEOPERATIONUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEOPERATIONUI_H

#include "windows/CAlarmDeviceBaseUI.h"

namespace YKConfig {

// The alarm panel's remote operation window (window kind 2).
class CAlarmDeviceOperationUI : public CAlarmDeviceBaseUI {
    Q_OBJECT

public:
    explicit CAlarmDeviceOperationUI(QWidget* parent);

    int Init(int loginId, const char* userName) override;
    void InitUIControl() override;
};

}  // namespace YKConfig

#endif
