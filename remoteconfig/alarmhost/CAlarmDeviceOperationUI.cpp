#include "CAlarmDeviceOperationUI.h"

namespace YKConfig {

CAlarmDeviceOperationUI::CAlarmDeviceOperationUI(QWidget* parent) : CAlarmDeviceBaseUI(parent, 2) {
    SetTitle(tr("Alarm Host Operation"));
}

bool CAlarmDeviceOperationUI::Init(int loginId, const char* userName) { return InitAlarmWindow(loginId, userName); }

}  // namespace YKConfig
