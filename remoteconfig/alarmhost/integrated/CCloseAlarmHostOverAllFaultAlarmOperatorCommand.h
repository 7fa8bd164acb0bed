#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CCLOSEALARMHOSTOVERALLFAULTALARMOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CCLOSEALARMHOSTOVERALLFAULTALARMOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Silences the panel's overall fault alarm.
class CCloseAlarmHostOverAllFaultAlarmOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
