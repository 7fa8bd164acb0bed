#include "status/CTriggerStatus.h"

#include "Public/Table/CTableView.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "status/AlarmStatusRules.h"

namespace YKConfig {

CTriggerStatus::CTriggerStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::TriggerHeaders());
}

void CTriggerStatus::ShowStatus() {
    const int count = Abilities() != nullptr ? Abilities()->GetTotalTriggerNum() : 0;
    tagStruTriggerStatus block;
    ShowBlock(STATUS_TRIGGER, block, [count](const unsigned char* bytes, unsigned int written) {
        return AlarmStatusRules::TriggerRows(bytes, written, count);
    });
}

}  // namespace YKConfig
