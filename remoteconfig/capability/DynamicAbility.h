#ifndef YK_CONFIG_CAPABILITY_DYNAMICABILITY_H
#define YK_CONFIG_CAPABILITY_DYNAMICABILITY_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The settings ("wdrEnable", "irisType", ...) on which the allowed exposure
// times depend: the image page asks for them again when one of these
// changes.
class DynamicAbility : public CBaseCapability {
public:
    explicit DynamicAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement dynamicAbilityLinkTo;
};

}  // namespace KELO_CORE_NS

#endif
