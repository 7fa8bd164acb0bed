#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CAIRCONDITIONINGREMOTECONTROLOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CAIRCONDITIONINGREMOTECONTROLOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Sends a 16-byte control block to the target air conditioner.
class CAirConditioningRemoteControlOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
