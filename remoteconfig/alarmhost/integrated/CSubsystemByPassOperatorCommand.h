#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMBYPASSOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMBYPASSOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Bypasses the target subsystem.
class CSubsystemByPassOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
