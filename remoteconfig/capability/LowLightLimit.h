#ifndef YK_CONFIG_CAPABILITY_LOWLIGHTLIMIT_H
#define YK_CONFIG_CAPABILITY_LOWLIGHTLIMIT_H

#include "CBaseCapability.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The slow shutter in low light: whether it can be switched and its levels.
class LowLightLimit : public CBaseCapability {
public:
    explicit LowLightLimit(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement LowLightLimitEnabled;
    RangeElement LowLightLimitLevel;
};

}  // namespace KELO_CORE_NS

#endif
