#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSETTIMEOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSETTIMEOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Sets the panel's clock from a 24-byte time record.
class CSetTimeOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
