#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMOFFGUARDOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMOFFGUARDOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Disarms the target subsystem.
class CSubsystemOffGuardOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
