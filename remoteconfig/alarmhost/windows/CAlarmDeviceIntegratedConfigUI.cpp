#include "windows/CAlarmDeviceIntegratedConfigUI.h"

namespace YKConfig {

CAlarmDeviceIntegratedConfigUI::CAlarmDeviceIntegratedConfigUI()
    : CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow::Config) {
    InitHeadInfos();
    InitChannelSet();
}

void CAlarmDeviceIntegratedConfigUI::InitHeadInfos() { FillHeadInfosFromRows(); }

// The entries whose places show another row's page: the channel host's.
void CAlarmDeviceIntegratedConfigUI::InitChannelSet() {
    for (const auto& entry : AlarmHostPageRows(Window())) {
        const SPagePlace* place = PlaceOf(entry.first / 100, entry.first % 100);
        if (place != nullptr && place->pageOf) {
            m_setChannelKeys.insert(entry.first);
        }
    }
}

CBaseDlgWithBusiness* CAlarmDeviceIntegratedConfigUI::CreateWindowByID(int group, int item) {
    return MakeEntryPage(group, item);
}

CBaseDlgWithBusiness* CAlarmDeviceIntegratedConfigUI::GetWindowByID(int group, int item) {
    CBaseDlgWithBusiness* page = PageOf(group, item, false);
    if (page == nullptr || m_setChannelKeys.count(CreateKey(group, item)) == 0) {
        return page;
    }
    // The first channel entry asked makes the host every channel entry
    // shows; an entry that has its page keeps it.
    for (const int key : m_setChannelKeys) {
        m_mapWindows.emplace(key, page);
    }
    return page;
}

int CAlarmDeviceIntegratedConfigUI::ShowWindowByID(int group, int item) { return VisitEntry(group, item); }

bool CAlarmDeviceIntegratedConfigUI::GetTreeItemVisibleByID(int group, int item) { return EntryOffered(group, item); }

}  // namespace YKConfig
