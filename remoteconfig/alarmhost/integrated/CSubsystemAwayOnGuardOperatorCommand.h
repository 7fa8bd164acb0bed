#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMAWAYONGUARDOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMAWAYONGUARDOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Arms the target subsystem away.
class CSubsystemAwayOnGuardOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
