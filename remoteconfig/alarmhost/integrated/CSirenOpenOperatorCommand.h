#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSIRENOPENOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSIRENOPENOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Switches the target siren on.
class CSirenOpenOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
