#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CCLOSESUBSYSTEMFAULTALARMOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CCLOSESUBSYSTEMFAULTALARMOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Silences the target subsystem's fault alarm.
class CCloseSubsystemFaultAlarmOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
