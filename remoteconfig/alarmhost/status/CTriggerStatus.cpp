#include "status/CTriggerStatus.h"

#include "Public/Table/CTableView.h"
#include "status/AlarmStatusRules.h"
#include "windows/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

CTriggerStatus::CTriggerStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::TriggerHeaders());
}

void CTriggerStatus::ShowStatus() {
    const int count = Abilities() != nullptr ? Abilities()->GetTotalTriggerNum() : 0;
    Table()->Clear();
    tagStruTriggerStatus block;
    const long long written = ReadStatus(STATUS_TRIGGER, block);
    if (written < 0) {
        return;
    }
    ShowRows(AlarmStatusRules::TriggerRows(reinterpret_cast<const unsigned char*>(&block),
                                           static_cast<unsigned int>(written), count));
}

}  // namespace YKConfig
