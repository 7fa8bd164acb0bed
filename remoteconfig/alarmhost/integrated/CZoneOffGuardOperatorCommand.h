#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CZONEOFFGUARDOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CZONEOFFGUARDOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Disarms the selected zones.
class CZoneOffGuardOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
