#include "AlarmDeviceConfigUI.h"

#include <new>

#include "windows/CAlarmDeviceIntegratedConfigUI.h"

namespace YKConfig {

AlarmDeviceConfigUI::AlarmDeviceConfigUI(QWidget* parent) : CAlarmDeviceBaseUI(parent) {
    SetTitle(tr("Remote Config"));
}

int AlarmDeviceConfigUI::Init(int loginId, const char* userName) {
    return InitAlarmWindow(loginId, userName, 1, []() -> CAlarmDeviceBaseIntegratedUI* {
        return new (std::nothrow) CAlarmDeviceIntegratedConfigUI();
    });
}

void AlarmDeviceConfigUI::InitUIControl() { TrimTree({{0, 8}, {1, 10}, {2, 3}, {3, 8}, {4, 9}, {5, 4}, {6, 9}}); }

}  // namespace YKConfig
