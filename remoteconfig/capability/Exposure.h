#ifndef YK_CONFIG_CAPABILITY_EXPOSURE_H
#define YK_CONFIG_CAPABILITY_EXPOSURE_H

#include "CBaseCapability.h"
#include "ExposureSet.h"
#include "MinMaxElement.h"
#include "Public/GuiVariant.h"
#include "RangeElement.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

// The exposure a camera channel offers: modes, exposure times with what they
// depend on, the user exposure and the target brightness. Also the whole
// answer of the dynamic camera ability, whose root carries the same
// children, so the root's name is not checked. The program's older documents
// read the exposure times as a plain range list.
class Exposure : public CBaseCapability {
public:
    explicit Exposure(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement ExposureMode;
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::ExposureSet, RangeElement> ExposureSet;
    MinMaxElement exposureUSERSET;
    MinMaxElement ExposureTarget;
};

}  // namespace KELO_CORE_NS

#endif
