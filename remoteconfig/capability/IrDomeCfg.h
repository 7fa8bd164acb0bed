#ifndef YK_CONFIG_CAPABILITY_IRDOMECFG_H
#define YK_CONFIG_CAPABILITY_IRDOMECFG_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The infrared lights of a dome: control modes, brightness and sensitivity,
// trigger modes and the brightness limit. A limit element without attributes
// still reports the lights as present.
class IrDomeCfg : public CBaseCapability {
public:
    explicit IrDomeCfg(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement IrControlMode;
    MinMaxElement IrBrightness;
    MinMaxElement IrSensitivity;
    OptElement IrTrigMode;
    MinMaxElement IrBrightnessLimit;  // from the attributes min and max
};

}  // namespace KELO_CORE_NS

#endif
