#include "CAlarmDeviceStatusUI.h"

#include <new>

#include "windows/CAlarmDeviceIntegratedStatusUI.h"

namespace YKConfig {

CAlarmDeviceStatusUI::CAlarmDeviceStatusUI(QWidget* parent) : CAlarmDeviceBaseUI(parent) {}

int CAlarmDeviceStatusUI::Init(int loginId, const char* userName) {
    // Set before any check, so a refused window still carries it.
    SetTitle(tr("Device Status"));
    return InitAlarmWindow(loginId, userName, 3, []() -> CAlarmDeviceBaseIntegratedUI* {
        return new (std::nothrow) CAlarmDeviceIntegratedStatusUI();
    });
}

void CAlarmDeviceStatusUI::InitUIControl() { TrimTree({{0, 5}}); }

}  // namespace YKConfig
