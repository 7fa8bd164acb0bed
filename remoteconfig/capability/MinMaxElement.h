#ifndef YK_CONFIG_CAPABILITY_MINMAXELEMENT_H
#define YK_CONFIG_CAPABILITY_MINMAXELEMENT_H

#include "CBaseCapability.h"
#include "DefaultElement.h"

#include <string>

namespace KELO_CORE_NS {

// A numeric range given by the child elements Min, Max and an optional
// Default, in that order; capable when both limits were found.
class MinMaxElement : public CBaseCapability {
public:
    explicit MinMaxElement(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);
    // Two zeros leave the flag as it was.
    void SetValue(unsigned int min, unsigned int max);

    unsigned int m_nMin = 0;
    unsigned int m_nMax = 0;
    DefaultElement m_default;
};

}  // namespace KELO_CORE_NS

#endif
