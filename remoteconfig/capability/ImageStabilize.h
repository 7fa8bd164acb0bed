#ifndef YK_CONFIG_CAPABILITY_IMAGESTABILIZE_H
#define YK_CONFIG_CAPABILITY_IMAGESTABILIZE_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"
#include "Public/GuiVariant.h"
#include "RangeElement.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

// The electronic image stabilisation: the switch options and the level. The
// program's older documents give only the level, as a list; the switch keeps
// its default there.
class ImageStabilize : public CBaseCapability {
public:
    explicit ImageStabilize(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement enable;
    std::conditional_t<kKeloLibraryBuild, MinMaxElement, RangeElement> ImageStabilizeLevel;
};

}  // namespace KELO_CORE_NS

#endif
