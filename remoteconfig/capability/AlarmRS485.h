#ifndef YK_CONFIG_CAPABILITY_ALARMRS485_H
#define YK_CONFIG_CAPABILITY_ALARMRS485_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The numbering ranges of an alarm panel's RS-485 ports: local, expansion,
// full-duplex, half-duplex and slot numbers. Capable when any child was read.
class AlarmRS485 : public CBaseCapability {
public:
    explicit AlarmRS485(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    MinMaxAttributeElement localRs485No;
    MinMaxAttributeElement expandRS485No;
    MinMaxAttributeElement fullDuplexRS485No;
    MinMaxAttributeElement semiDuplexRS485No;
    MinMaxAttributeElement RS485SlotNo;
};

}  // namespace KELO_CORE_NS

#endif
