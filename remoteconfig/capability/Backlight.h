#ifndef YK_CONFIG_CAPABILITY_BACKLIGHT_H
#define YK_CONFIG_CAPABILITY_BACKLIGHT_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "Public/GuiVariant.h"
#include "RangeElement.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

// The backlight compensation modes and level. The program's older documents
// give the level as limits or a list.
class Backlight : public CBaseCapability {
public:
    explicit Backlight(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement BacklightMode;
    std::conditional_t<kKeloLibraryBuild, MinMaxElement, MinMaxOrRangeElement> BacklightLevel;
};

}  // namespace KELO_CORE_NS

#endif
