/*
 * Takes the limits of two lengths from min and max attributes instead of element text.
 */
#include "CIFSMountType.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CIFSMountType::CIFSMountType(const std::string& xml) { Parse(xml); }

void CIFSMountType::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    const auto length = [this, &reader](const char* name, MinMaxAttributeElement& member) {
        // No root is entered first: with no current element, FindChildElem moves to the root and
        // searches its children, going forward from the last hit.
        if (reader.FindChildElem(name)) {
            member.m_nMin = ConvertFromString<unsigned int>(reader.GetChildAttrib("min"));
            member.m_nMax = ConvertFromString<unsigned int>(reader.GetChildAttrib("max"));
            SetCapable();
        }
    };
    length("usernameLen", usernameLen);
    length("passwordLen", passwordLen);
}

}  // namespace KELO_CORE_NS
