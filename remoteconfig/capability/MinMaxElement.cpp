#include "MinMaxElement.h"

#include "CMarkupSTL.h"
#include "Public/StringConvert.h"

namespace KELO_CORE_NS {

MinMaxElement::MinMaxElement(const std::string& xml) {
    if (!xml.empty()) {
        Parse(xml);
    }
}

void MinMaxElement::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    const bool hasMin = reader.FindChildElem("Min");
    if (hasMin) {
        m_nMin = ConvertFromString<unsigned int>(reader.GetChildData());
    }
    const bool hasMax = reader.FindChildElem("Max");
    if (hasMax) {
        m_nMax = ConvertFromString<unsigned int>(reader.GetChildData());
    }
    if (!hasMin || !hasMax) {
        return;
    }
    if (reader.FindChildElem("Default")) {
        m_default.m_nValue = ConvertFromString<unsigned int>(reader.GetChildData());
        m_default.m_bCapable = true;
    }
    SetCapable();
}

void MinMaxElement::SetValue(unsigned int min, unsigned int max) {
    m_nMin = min;
    m_nMax = max;
    if (min != 0 || max != 0) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
