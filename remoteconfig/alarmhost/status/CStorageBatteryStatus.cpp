#include "status/CStorageBatteryStatus.h"

#include "Public/Table/CTableView.h"
#include "status/AlarmStatusRules.h"

namespace YKConfig {

CStorageBatteryStatus::CStorageBatteryStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::BatteryHeaders());
}

void CStorageBatteryStatus::ShowStatus() {
    Table()->Clear();
    tagStruStorageBatteryStatus block;
    if (ReadStatus(STATUS_STORAGE_BATTERY, block) < 0) {
        return;
    }
    ShowRows({{AlarmStatusRules::BatteryText(block.fVoltage)}});
}

}  // namespace YKConfig
