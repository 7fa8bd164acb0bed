#ifndef YK_CONFIG_CAPABILITY_CVRABILITY_H
#define YK_CONFIG_CAPABILITY_CVRABILITY_H

// The CVR capability (root CVRAbility): the one-key CVR configuration and
// the restart of the CVR service. Only "true", exactly, sets a flag, and
// only a set flag makes the document capable; the disk page shows its
// one-key control by oneKeyConfigCVR.

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

class CVRAbility : public CBaseCapability {
public:
    explicit CVRAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool oneKeyConfigCVR = false;
    bool restartCVRService = false;
};

}  // namespace KELO_CORE_NS

#endif
