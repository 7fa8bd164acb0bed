#include "windows/CAlarmDeviceIntegratedOperationUI.h"

namespace YKConfig {

CAlarmDeviceIntegratedOperationUI::CAlarmDeviceIntegratedOperationUI()
    : CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow::Operation) {
    InitHeadInfos();
}

void CAlarmDeviceIntegratedOperationUI::InitHeadInfos() { FillHeadInfosFromRows(); }

CBaseDlgWithBusiness* CAlarmDeviceIntegratedOperationUI::CreateWindowByID(int group, int item) {
    return group == 0 ? MakeRowPage(group, item) : nullptr;
}

bool CAlarmDeviceIntegratedOperationUI::GetTreeItemVisibleByID(int group, int item) {
    const SAlarmHostInputs in = DocumentInputs();
    if (!in.hasCounts) {
        return false;
    }
    return group != 0 || RowHolds(CreateKey(group, item), in);
}

}  // namespace YKConfig
