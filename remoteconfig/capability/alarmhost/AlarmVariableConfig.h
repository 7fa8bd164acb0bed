#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMVARIABLECONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMVARIABLECONFIG_H

#include "AttrubiteElement.h"
#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The parameters of a variable.
class AlarmVariableConfig : public CBaseCapability {
public:
    explicit AlarmVariableConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    AttrubiteElement variableIndex;
    AttrubiteElement variableTypeAttri;
    OptElement variableTypeOpt;
    AttrubiteElement variableDescribe;
    AttrubiteElement limitLineTypeAttri;
    OptElement limitLineTypeOpt;
};

}  // namespace YKConfig

#endif
