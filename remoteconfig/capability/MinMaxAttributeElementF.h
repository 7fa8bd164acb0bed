#ifndef YK_CONFIG_CAPABILITY_MINMAXATTRIBUTEELEMENTF_H
#define YK_CONFIG_CAPABILITY_MINMAXATTRIBUTEELEMENTF_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// A range of decimal fractions given by the attributes min and max of the
// element itself.
class MinMaxAttributeElementF : public CBaseCapability {
public:
    explicit MinMaxAttributeElementF(const std::string& xml = std::string());

    // xml: the element's own markup; an empty text changes nothing.
    void Parse(const std::string& xml);

    float m_fMin = 0.0f;
    float m_fMax = 0.0f;
};

}  // namespace KELO_CORE_NS

#endif
