#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CZONEONGUARDOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CZONEONGUARDOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Arms the selected zones.
class CZoneOnGuardOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
