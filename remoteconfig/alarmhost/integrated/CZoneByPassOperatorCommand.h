#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CZONEBYPASSOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CZONEBYPASSOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Bypasses the selected zones.
class CZoneByPassOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
