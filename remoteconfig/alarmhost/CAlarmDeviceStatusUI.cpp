#include "CAlarmDeviceStatusUI.h"

namespace YKConfig {

CAlarmDeviceStatusUI::CAlarmDeviceStatusUI(QWidget* parent) : CAlarmDeviceBaseUI(parent, 3) {
    SetTitle(tr("Alarm Host Status"));
}

bool CAlarmDeviceStatusUI::Init(int loginId, const char* userName) { return InitAlarmWindow(loginId, userName); }

}  // namespace YKConfig
