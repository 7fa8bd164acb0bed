#include "MinMaxAttributeElement.h"

#include "CMarkupSTL.h"
#include "Public/StringConvert.h"

namespace KELO_CORE_NS {

MinMaxAttributeElement::MinMaxAttributeElement(const std::string& xml) {
    if (!xml.empty()) {
        Parse(xml);
    }
}

void MinMaxAttributeElement::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // A text the reader refuses has no element and leaves the range unread.
    if (!reader.FindElem()) {
        return;
    }
    m_nMin = ConvertFromString<unsigned int>(reader.GetAttrib("min"));
    m_nMax = ConvertFromString<unsigned int>(reader.GetAttrib("max"));
    SetCapable();
}

}  // namespace KELO_CORE_NS
