#include "status/CSirenStatus.h"

#include "Public/Table/CTableView.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "status/AlarmStatusRules.h"

namespace YKConfig {

CSirenStatus::CSirenStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::SirenHeaders());
}

void CSirenStatus::ShowStatus() {
    const int count = Abilities() != nullptr ? Abilities()->GetSirenNum() : 0;
    tagStruSirenStatus block;
    ShowBlock(STATUS_SIREN, block, [count](const unsigned char* bytes, unsigned int written) {
        return AlarmStatusRules::SirenRows(bytes, written, count);
    });
}

}  // namespace YKConfig
