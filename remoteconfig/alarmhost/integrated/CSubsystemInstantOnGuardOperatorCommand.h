#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMINSTANTONGUARDOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMINSTANTONGUARDOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Arms the target subsystem at once, without entry delays.
class CSubsystemInstantOnGuardOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
