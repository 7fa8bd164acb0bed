#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CACCESSCONTROLOPENOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CACCESSCONTROLOPENOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Opens the target access-control gateway.
class CAccessControlOpenOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
