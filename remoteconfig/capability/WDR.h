#ifndef YK_CONFIG_CAPABILITY_WDR_H
#define YK_CONFIG_CAPABILITY_WDR_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "Public/GuiVariant.h"
#include "RangeElement.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

// The wide dynamic range switch and levels. The program's older documents
// give the first level as limits or a list.
class WDR : public CBaseCapability {
public:
    explicit WDR(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement WDREnabled;
    std::conditional_t<kKeloLibraryBuild, MinMaxElement, MinMaxOrRangeElement> WDRLevel1;
    MinMaxElement WDRLevel2;
    MinMaxElement WDRContrastLevel;
};

}  // namespace KELO_CORE_NS

#endif
