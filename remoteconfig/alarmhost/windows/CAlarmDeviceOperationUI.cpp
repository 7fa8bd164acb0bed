/*
 * Sets up the operation window: its title, its kind 2 and the factory for its integrated UI.
 */
#include "CAlarmDeviceOperationUI.h"

#include <new>

#include "windows/CAlarmDeviceIntegratedOperationUI.h"

namespace YKConfig {

CAlarmDeviceOperationUI::CAlarmDeviceOperationUI(QWidget* parent) : CAlarmDeviceBaseUI(parent) {
    SetTitle(tr("Remote Operation"));
}

int CAlarmDeviceOperationUI::Init(int loginId, const char* userName) {
    return InitAlarmWindow(loginId, userName, 2, []() -> CAlarmDeviceBaseIntegratedUI* {
        // Gives null when memory runs out, instead of throwing.
        return new (std::nothrow) CAlarmDeviceIntegratedOperationUI();
    });
}

void CAlarmDeviceOperationUI::InitUIControl() { TrimTree({{0, 7}}); }

}  // namespace YKConfig
