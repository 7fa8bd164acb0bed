#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMCLEARALARMOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMCLEARALARMOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Clears the target subsystem's alarm.
class CSubsystemClearAlarmOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
