#include "status/CDefenceAreaStatus.h"

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "status/AlarmStatusRules.h"
#include "windows/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

CDefenceAreaStatus::CDefenceAreaStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::ZoneHeaders());
}

void CDefenceAreaStatus::ShowStatus() {
    const int count = Abilities() != nullptr ? Abilities()->GetTotalDefenceAreaNum() : 0;
    Table()->Clear();
    tagStruZoneStatus block;
    const long long written = ReadStatus(STATUS_ZONE, block);
    if (written < 0) {
        return;
    }
    const std::vector<std::string>& names =
        m_pDevConfigUnify->GetAlarmHostAbility().SearchMainStatus.mainStatusType.m_options;
    ShowRows(AlarmStatusRules::ZoneRows(reinterpret_cast<const unsigned char*>(&block),
                                        static_cast<unsigned int>(written), count, names));
}

}  // namespace YKConfig
