#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CTRIGGEROUTPUTOPENOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CTRIGGEROUTPUTOPENOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Switches the target trigger output on.
class CTriggerOutPutOpenOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
