#ifndef YK_CONFIG_CAPABILITY_DYNAMICCONTRAST_H
#define YK_CONFIG_CAPABILITY_DYNAMICCONTRAST_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"

#include <string>

namespace KELO_CORE_NS {

// The dynamic contrast level.
class DynamicContrast : public CBaseCapability {
public:
    explicit DynamicContrast(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    MinMaxElement DynamicContrastLevel;
};

}  // namespace KELO_CORE_NS

#endif
