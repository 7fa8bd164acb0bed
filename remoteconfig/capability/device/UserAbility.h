#ifndef YK_CONFIG_CAPABILITY_USERABILITY_H
#define YK_CONFIG_CAPABILITY_USERABILITY_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The user capability. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class UserAbility : public CBaseCapability {
public:
    explicit UserAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
