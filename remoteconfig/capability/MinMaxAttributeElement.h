#ifndef YK_CONFIG_CAPABILITY_MINMAXATTRIBUTEELEMENT_H
#define YK_CONFIG_CAPABILITY_MINMAXATTRIBUTEELEMENT_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// A numeric range given by the attributes min and max of the element itself,
// as in <sirenNo min="1" max="8"/>; capable whenever the element was read,
// with or without the attributes.
class MinMaxAttributeElement : public CBaseCapability {
public:
    explicit MinMaxAttributeElement(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    unsigned int m_nMin = 0;
    unsigned int m_nMax = 0;
};

}  // namespace KELO_CORE_NS

#endif
