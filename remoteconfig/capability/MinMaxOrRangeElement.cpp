#include "MinMaxOrRangeElement.h"

namespace KELO_CORE_NS {

MinMaxOrRangeElement::MinMaxOrRangeElement(const std::string& xml) {
    if (!xml.empty()) {
        Parse(xml);
    }
}

void MinMaxOrRangeElement::Parse(const std::string& xml) {
    m_minMax.Parse(xml);
    if (m_minMax.m_bCapable) {
        SetCapable();
        return;
    }
    m_range.Parse(xml);
    if (m_range.m_bCapable) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
