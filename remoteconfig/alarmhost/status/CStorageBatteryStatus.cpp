#include "status/CStorageBatteryStatus.h"

#include "Public/Table/CTableView.h"
#include "status/AlarmStatusRules.h"

namespace YKConfig {

CStorageBatteryStatus::CStorageBatteryStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::BatteryHeaders());
}

void CStorageBatteryStatus::ShowStatus() {
    tagStruStorageBatteryStatus block;
    // The voltage has no count and no length to check.
    ShowBlock(STATUS_STORAGE_BATTERY, block, [&block](const unsigned char*, unsigned int) {
        return AlarmStatusRules::Rows{{AlarmStatusRules::BatteryText(block.fVoltage)}};
    });
}

}  // namespace YKConfig
