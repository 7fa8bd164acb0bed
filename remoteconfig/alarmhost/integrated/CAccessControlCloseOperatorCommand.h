#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CACCESSCONTROLCLOSEOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CACCESSCONTROLCLOSEOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Closes the target access-control gateway.
class CAccessControlCloseOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
