#ifndef YK_CONFIG_CAPABILITY_ZOOMPARA_H
#define YK_CONFIG_CAPABILITY_ZOOMPARA_H

#include "CBaseCapability.h"
#include "MinMaxOrRangeElement.h"
#include "Public/GuiVariant.h"
#include "RangeElement.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

// The zoom of a lens: the zoom display, optical and digital zoom. The
// program's older documents have no optical zoom but a zoom limit, and give
// the digital zoom as limits or a list; each build's missing member keeps
// its default.
class ZoomPara : public CBaseCapability {
public:
    explicit ZoomPara(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement ZoomDisplay;
    RangeElement OpticalZoom;
    MinMaxOrRangeElement ZoomLimit;
    std::conditional_t<kKeloLibraryBuild, RangeElement, MinMaxOrRangeElement> DigitalZoom;
};

}  // namespace KELO_CORE_NS

#endif
