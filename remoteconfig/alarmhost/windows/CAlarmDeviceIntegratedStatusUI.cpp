#include "windows/CAlarmDeviceIntegratedStatusUI.h"

namespace YKConfig {

CAlarmDeviceIntegratedStatusUI::CAlarmDeviceIntegratedStatusUI()
    : CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow::Status) {
    InitHeadInfos();
}

void CAlarmDeviceIntegratedStatusUI::InitHeadInfos() { FillHeadInfosFromRows(); }

CBaseDlgWithBusiness* CAlarmDeviceIntegratedStatusUI::CreateWindowByID(int group, int item) {
    return group == 0 ? MakeRowPage(group, item) : nullptr;
}

bool CAlarmDeviceIntegratedStatusUI::GetTreeItemVisibleByID(int group, int item) {
    const SAlarmHostInputs in = DocumentInputs();
    if (!in.hasCounts) {
        return false;
    }
    return group != 0 || RowHolds(CreateKey(group, item), in);
}

}  // namespace YKConfig
