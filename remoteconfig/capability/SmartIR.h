#ifndef YK_CONFIG_CAPABILITY_SMARTIR_H
#define YK_CONFIG_CAPABILITY_SMARTIR_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The smart infrared of a channel: its own Range and Default, the mode
// options and the distance limits. A distance element without attributes
// still reports it as present.
class SmartIR : public CBaseCapability {
public:
    explicit SmartIR(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement Range;
    OptElement modeType;
    MinMaxElement IRDistance;  // from the attributes min and max
};

}  // namespace KELO_CORE_NS

#endif
