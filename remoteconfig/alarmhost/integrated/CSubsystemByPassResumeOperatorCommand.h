#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMBYPASSRESUMEOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSUBSYSTEMBYPASSRESUMEOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Ends the target subsystem's bypass.
class CSubsystemByPassResumeOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
