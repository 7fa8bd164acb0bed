#ifndef YK_CONFIG_CAPABILITY_FOCUSMODE_H
#define YK_CONFIG_CAPABILITY_FOCUSMODE_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The focus of a lens: modes, auto-focus choices, minimum focus distances
// and the zoom and focus speeds.
class FocusMode : public CBaseCapability {
public:
    explicit FocusMode(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement FocusModeSet;
    RangeElement AFModeChoose;
    RangeElement MinFocusDistance;
    MinMaxElement ZoomSpeedLevel;
    MinMaxElement FocusSpeedLevel;
};

}  // namespace KELO_CORE_NS

#endif
