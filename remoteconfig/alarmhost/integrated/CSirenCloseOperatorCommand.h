#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CSIRENCLOSEOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CSIRENCLOSEOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Switches the target siren off.
class CSirenCloseOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
