#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_CZONEBYPASSRESUMEOPERATORCOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_CZONEBYPASSRESUMEOPERATORCOMMAND_H

#include "COperatorBaseCommand.h"

namespace YKConfig {

// Ends the bypass of the selected zones.
class CZoneByPassResumeOperatorCommand : public COperatorBaseCommand {
public:
    int Execute() override;
};

}  // namespace YKConfig

#endif
