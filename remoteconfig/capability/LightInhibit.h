#ifndef YK_CONFIG_CAPABILITY_LIGHTINHIBIT_H
#define YK_CONFIG_CAPABILITY_LIGHTINHIBIT_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The suppression of bright lights: the switch options and the level limits.
// A level element without limits still reports the suppression as present.
class LightInhibit : public CBaseCapability {
public:
    explicit LightInhibit(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement LightInhibitEnable;
    MinMaxElement level;  // from the attributes min and max
};

}  // namespace KELO_CORE_NS

#endif
