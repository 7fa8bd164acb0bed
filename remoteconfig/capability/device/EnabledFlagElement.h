#ifndef YK_CONFIG_CAPABILITY_ENABLEDFLAGELEMENT_H
#define YK_CONFIG_CAPABILITY_ENABLEDFLAGELEMENT_H

#include "CBaseCapability.h"
#include "CapabilityRead.h"
#include "CMarkupSTL.h"

#include <string>

namespace KELO_CORE_NS {

// The one-flag elements: a root of their own name holding a child enabled
// whose text "true" (exactly) reports the function as available. The element
// is capable once enabled is found, whatever it says, so a device that
// writes "false" still keeps the page that shows the switch. Each class of
// this shape is this template over its root name.
template <const char* Root>
class EnabledFlagElement : public CBaseCapability {
public:
    explicit EnabledFlagElement(const std::string& xml = std::string()) { Parse(xml); }

    void Parse(const std::string& xml) {
        if (xml.empty()) {
            return;
        }
        CMarkupSTL reader(xml);
        EnterRootNamed(reader, Root);
        ReadTrueText(*this, reader, "enabled", enabled, TrueText::SetsOnly);
    }

    bool enabled = false;
};

}  // namespace KELO_CORE_NS

#endif
