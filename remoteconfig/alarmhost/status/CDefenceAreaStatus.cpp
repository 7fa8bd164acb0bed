#include "status/CDefenceAreaStatus.h"

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "status/AlarmStatusRules.h"

namespace YKConfig {

CDefenceAreaStatus::CDefenceAreaStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::ZoneHeaders());
}

void CDefenceAreaStatus::ShowStatus() {
    const int count = Abilities() != nullptr ? Abilities()->GetTotalDefenceAreaNum() : 0;
    tagStruZoneStatus block;
    ShowBlock(STATUS_ZONE, block, [this, count](const unsigned char* bytes, unsigned int written) {
        const std::vector<std::string>& names =
            Context().Hub()->GetAlarmHostAbility().SearchMainStatus.mainStatusType.m_options;
        return AlarmStatusRules::ZoneRows(bytes, written, count, names);
    });
}

}  // namespace YKConfig
