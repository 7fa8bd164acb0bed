#ifndef YK_CONFIG_CAPABILITY_ENABLEDSWITCH_H
#define YK_CONFIG_CAPABILITY_ENABLEDSWITCH_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The reading of the camera's one-switch elements: a child enabled, true
// only for the text "true" exactly. The element reports the switch as
// present once enabled is found, whatever it says; the root's name is not
// checked. Each class of this shape derives from it.
class EnabledSwitch : public CBaseCapability {
public:
    explicit EnabledSwitch(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    bool enabled = false;
};

}  // namespace KELO_CORE_NS

#endif
