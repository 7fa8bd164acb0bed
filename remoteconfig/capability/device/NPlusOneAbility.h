#ifndef YK_CONFIG_CAPABILITY_NPLUSONEABILITY_H
#define YK_CONFIG_CAPABILITY_NPLUSONEABILITY_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The N+1 hot-standby capability. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class NPlusOneAbility : public CBaseCapability {
public:
    explicit NPlusOneAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
