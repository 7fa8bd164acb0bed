#ifndef YK_CONFIG_CAPABILITY_AUTOFOCUSMODE_H
#define YK_CONFIG_CAPABILITY_AUTOFOCUSMODE_H

#include "CBaseCapability.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The focus of a lens as the program's older documents give it: the same
// five elements as FocusMode, each a list of allowed values.
class AutoFocusMode : public CBaseCapability {
public:
    explicit AutoFocusMode(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement FocusModeSet;
    RangeElement AFModeChoose;
    RangeElement MinFocusDistance;
    RangeElement ZoomSpeedLevel;
    RangeElement FocusSpeedLevel;
};

}  // namespace KELO_CORE_NS

#endif
