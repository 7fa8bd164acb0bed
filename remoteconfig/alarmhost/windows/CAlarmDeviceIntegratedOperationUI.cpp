/*
 * Gives the operation window its heads, pages and entry visibility by passing the base class hooks
 * on to base helpers.
 */
#include "windows/CAlarmDeviceIntegratedOperationUI.h"

namespace YKConfig {

CAlarmDeviceIntegratedOperationUI::CAlarmDeviceIntegratedOperationUI()
    : CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow::Operation) {
    // A virtual call from the base constructor would not reach this override.
    InitHeadInfos();
}

void CAlarmDeviceIntegratedOperationUI::InitHeadInfos() { FillHeadInfosFromRows(); }

CBaseDlgWithBusiness* CAlarmDeviceIntegratedOperationUI::CreateWindowByID(int group, int item) {
    return MakeEntryPage(group, item);
}

bool CAlarmDeviceIntegratedOperationUI::GetTreeItemVisibleByID(int group, int item) {
    return EntryOffered(group, item);
}

}  // namespace YKConfig
