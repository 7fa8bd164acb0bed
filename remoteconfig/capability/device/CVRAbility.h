#ifndef YK_CONFIG_CAPABILITY_CVRABILITY_H
#define YK_CONFIG_CAPABILITY_CVRABILITY_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The CVR capability. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class CVRAbility : public CBaseCapability {
public:
    explicit CVRAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
