#ifndef YK_CONFIG_CAPABILITY_SHUTTERSET_H
#define YK_CONFIG_CAPABILITY_SHUTTERSET_H

#include "CBaseCapability.h"
#include "RangeElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The shutter values of the automatic exposure: the element's own Range and
// Default, and a second list RangeN, which may stand before or after Range.
class ShutterSet : public CBaseCapability {
public:
    explicit ShutterSet(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement Range;
    std::vector<int> RangeN;
};

}  // namespace KELO_CORE_NS

#endif
