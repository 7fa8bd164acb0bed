#ifndef YK_CONFIG_CAPABILITY_MINMAXORRANGEELEMENT_H
#define YK_CONFIG_CAPABILITY_MINMAXORRANGEELEMENT_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// A value given either as Min/Max or as a Range list; both parts stay
// readable, so a page can tell which form the device used.
class MinMaxOrRangeElement : public CBaseCapability {
public:
    explicit MinMaxOrRangeElement(const std::string& xml = std::string());

    // xml: the element's own markup. Min/Max is tried first.
    void Parse(const std::string& xml);

    MinMaxElement m_minMax;
    RangeElement m_range;
};

}  // namespace KELO_CORE_NS

#endif
