#ifndef YK_CONFIG_CAPABILITY_NETAPPABILITY_H
#define YK_CONFIG_CAPABILITY_NETAPPABILITY_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The network-application capability. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class NetAppAbility : public CBaseCapability {
public:
    explicit NetAppAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
