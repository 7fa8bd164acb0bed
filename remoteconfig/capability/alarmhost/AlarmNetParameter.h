#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMNETPARAMETER_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMNETPARAMETER_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// A network centre, for the mobile and the wired link alike.
class AlarmNetParameter : public CBaseCapability {
public:
    explicit AlarmNetParameter(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool domainName = false;
    OptElement reportProtocol;
    MinMaxAttributeElement deviceIDLength;
    OptElement deviceID;
};

}  // namespace YKConfig

#endif
