/*
 * Ties the status window's kind to the base class, whose helpers then fill the heads and make and
 * offer the pages.
 */
#include "windows/CAlarmDeviceIntegratedStatusUI.h"

namespace YKConfig {

CAlarmDeviceIntegratedStatusUI::CAlarmDeviceIntegratedStatusUI()
    : CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow::Status) {
    // Runs here, since the base constructor cannot dispatch to this class.
    InitHeadInfos();
}

void CAlarmDeviceIntegratedStatusUI::InitHeadInfos() { FillHeadInfosFromRows(); }

CBaseDlgWithBusiness* CAlarmDeviceIntegratedStatusUI::CreateWindowByID(int group, int item) {
    return MakeEntryPage(group, item);
}

bool CAlarmDeviceIntegratedStatusUI::GetTreeItemVisibleByID(int group, int item) { return EntryOffered(group, item); }

}  // namespace YKConfig
