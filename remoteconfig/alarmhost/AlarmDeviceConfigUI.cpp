#include "AlarmDeviceConfigUI.h"

namespace YKConfig {

AlarmDeviceConfigUI::AlarmDeviceConfigUI(QWidget* parent) : CAlarmDeviceBaseUI(parent, 1) {
    SetTitle(tr("Alarm Host Configuration"));
}

bool AlarmDeviceConfigUI::Init(int loginId, const char* userName) { return InitAlarmWindow(loginId, userName); }

}  // namespace YKConfig
