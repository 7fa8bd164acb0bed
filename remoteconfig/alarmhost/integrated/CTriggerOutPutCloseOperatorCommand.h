#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CTRIGGEROUTPUTCLOSEOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CTRIGGEROUTPUTCLOSEOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Switches the target trigger output off.
class CTriggerOutPutCloseOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
