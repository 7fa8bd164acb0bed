#include "RangeElement.h"

namespace KELO_CORE_NS {

RangeElement::RangeElement(const std::string& xml) {
    if (!xml.empty()) {
        Parse(xml);
    }
}

void RangeElement::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ParseRangeElem(m_values, reader);
    if (m_values.empty()) {
        return;
    }
    if (reader.FindChildElem("Default")) {
        m_default.m_nValue = ConvertFromString<unsigned int>(reader.GetChildData());
        m_default.m_bCapable = true;
    }
    SetCapable();
}

void RangeElement::SetValue(const std::vector<int>& values) {
    m_values = values;
    if (!m_values.empty()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
