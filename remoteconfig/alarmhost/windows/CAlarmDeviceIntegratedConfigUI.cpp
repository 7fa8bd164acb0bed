#include "windows/CAlarmDeviceIntegratedConfigUI.h"

#include <cstring>

#include "request/CCapabilityApp.h"
#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "event/CChannelConfig.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "xrnetsdk/NetSdkAlarmHost.h"

namespace YKConfig {

namespace {

constexpr int kAlarmStorageGroup = 2;
constexpr int kAlarmEventGroup = 6;
// The event entries that ask channel 1 for its picture abilities.
constexpr int kAlarmLastPictureItem = 2;

}  // namespace

CAlarmDeviceIntegratedConfigUI::CAlarmDeviceIntegratedConfigUI()
    : CAlarmDeviceBaseIntegratedUI(EAlarmHostWindow::Config) {
    InitHeadInfos();
    InitChannelSet();
}

void CAlarmDeviceIntegratedConfigUI::InitHeadInfos() { FillHeadInfosFromRows(); }

void CAlarmDeviceIntegratedConfigUI::InitChannelSet() {
    for (const auto& row : AlarmHostPageRows(Window())) {
        if (row.second.channelPage >= 0) {
            m_setChannelKeys.insert(row.first);
        }
    }
}

CBaseDlgWithBusiness* CAlarmDeviceIntegratedConfigUI::CreateWindowByID(int group, int item) {
    return MakeRowPage(group, item);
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

int CAlarmDeviceIntegratedConfigUI::ShowWindowByID(int group, int item) {
    const int key = CreateKey(group, item);
    const auto page = m_mapWindows.find(key);
    if (page == m_mapWindows.end() || page->second == nullptr) {
        return 0;
    }
    if (m_setChannelKeys.count(key) == 0) {
        return page->second->ShowWnd() ? 1 : 0;
    }
    auto* host = dynamic_cast<CChannelConfig*>(page->second);
    if (host == nullptr) {
        return page->second->ShowWnd() ? 1 : 0;
    }
    const int channelPage = AlarmHostPageRows(Window()).at(key).channelPage;
    return host->ChangeToPage(static_cast<CChannelConfig::CHANNEL_PAGE_ENUM>(channelPage)) ? 1 : 0;
}

bool CAlarmDeviceIntegratedConfigUI::GetTreeItemVisibleByID(int group, int item) {
    SAlarmHostInputs in = DocumentInputs();
    if (!in.hasCounts) {
        return false;
    }
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (group == kAlarmStorageGroup) {
        // Every storage entry reads the device information first; a failed
        // read counts no disk.
        auto device = hub->Record<SoftHardwareConfig>();
        device.Read();
        in.diskCount = device.Get().byDiskNum;
    }
    in.hostAbilityByte72 = [hub]() -> std::optional<int> {
        NET_DVR_ALARMHOST_ABILITY ability;
        std::memset(&ability, 0, sizeof(ability));
        if (hub->GetAlarmDevOperator()->GetAlarmHostStruAbility(ability) == 0) {
            return std::nullopt;
        }
        return ability.byDevType;
    };
    in.timeZoneRead = [hub]() { return hub->Record<ZoneAndDstConfig>().Read().ok(); };
    if (group == kAlarmEventGroup && item >= 0 && item <= kAlarmLastPictureItem) {
        in.channelOnePicture = [hub]() {
            VideoPicAbility picture;
            unsigned int error = 0;
            if (!CCapabilityApp::GetVideoPicAbility(picture, error, hub->GetUserID(), 1, std::string())) {
                return VideoPicAbility();
            }
            return picture;
        };
    }
    return RowHolds(CreateKey(group, item), in);
}

}  // namespace YKConfig
