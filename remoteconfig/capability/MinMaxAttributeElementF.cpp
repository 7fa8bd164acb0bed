#include "MinMaxAttributeElementF.h"

#include "CMarkupSTL.h"
#include "Public/StringConvert.h"

namespace KELO_CORE_NS {

MinMaxAttributeElementF::MinMaxAttributeElementF(const std::string& xml) { Parse(xml); }

void MinMaxAttributeElementF::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (!reader.FindElem()) {
        return;
    }
    m_fMin = ConvertFromString<float>(reader.GetAttrib("min"));
    m_fMax = ConvertFromString<float>(reader.GetAttrib("max"));
    SetCapable();
}

}  // namespace KELO_CORE_NS
