#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMLEFTBEHINDONGUARDOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMLEFTBEHINDONGUARDOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Arms the target subsystem in stay mode, with people inside.
class CSubsystemLeftBehindOnGuardOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
