#include "status/CSirenStatus.h"

#include "Public/Table/CTableView.h"
#include "status/AlarmStatusRules.h"
#include "windows/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

CSirenStatus::CSirenStatus(QWidget* parent) : CAlarmStatusPage(parent) {
    HideChannelRows();
    Table()->SetHeaderLabels(AlarmStatusRules::SirenHeaders());
}

void CSirenStatus::ShowStatus() {
    const int count = Abilities() != nullptr ? Abilities()->GetSirenNum() : 0;
    Table()->Clear();
    tagStruSirenStatus block;
    const long long written = ReadStatus(STATUS_SIREN, block);
    if (written < 0) {
        return;
    }
    ShowRows(AlarmStatusRules::SirenRows(reinterpret_cast<const unsigned char*>(&block),
                                         static_cast<unsigned int>(written), count));
}

}  // namespace YKConfig
