#ifndef YK_CONFIG_CAPABILITY_CORRIDORMODE_H
#define YK_CONFIG_CAPABILITY_CORRIDORMODE_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The corridor (rotated picture) mode switch options.
class CorridorMode : public CBaseCapability {
public:
    explicit CorridorMode(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement corridorModeFunEnable;
};

}  // namespace KELO_CORE_NS

#endif
