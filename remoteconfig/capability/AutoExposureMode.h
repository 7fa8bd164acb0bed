#ifndef YK_CONFIG_CAPABILITY_AUTOEXPOSUREMODE_H
#define YK_CONFIG_CAPABILITY_AUTOEXPOSUREMODE_H

#include "CBaseCapability.h"
#include "ExposureComp.h"
#include "GainLimit.h"
#include "GainSet.h"
#include "IrisSet.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "Public/GuiVariant.h"
#include "RangeElement.h"
#include "ShutterSet.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

// The automatic exposure of a channel: exposure times, iris, shutter, gain,
// gain limit and compensation. The program's older documents read each of
// them as a plain element, without a scale.
class AutoExposureMode : public CBaseCapability {
public:
    explicit AutoExposureMode(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement ExposureSet;  // a DynamicAbility inside is not read here
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::IrisSet, RangeElement> IrisSet;
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::ShutterSet, RangeElement> ShutterSet;
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::GainSet, MinMaxOrRangeElement> GainSet;
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::GainLimit, MinMaxElement> GainLimit;
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::ExposureComp, MinMaxOrRangeElement> ExposureComp;
};

}  // namespace KELO_CORE_NS

#endif
