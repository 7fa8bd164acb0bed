#ifndef YK_CONFIG_CAPABILITY_ISPADVANCECFG_H
#define YK_CONFIG_CAPABILITY_ISPADVANCECFG_H

#include "CBaseCapability.h"
#include "OptElement.h"
#include "TimeScheduleOpt.h"

#include <string>

namespace KELO_CORE_NS {

// The advanced image signal processing: supported modes, work modes, the
// times of the scheduled mode and the settings it covers.
class ISPAdvanceCfg : public CBaseCapability {
public:
    explicit ISPAdvanceCfg(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement ISPSupportMode;
    OptElement workMode;
    KELO_CORE_NS::TimeScheduleOpt TimeSchedule;
    OptElement ISPCfgSupport;
};

}  // namespace KELO_CORE_NS

#endif
