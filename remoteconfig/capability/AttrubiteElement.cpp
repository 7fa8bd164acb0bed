/*
 * Keeps a non-empty text verbatim and turns capable; an empty one leaves earlier value and flag
 * standing.
 */
#include "AttrubiteElement.h"

namespace KELO_CORE_NS {

AttrubiteElement::AttrubiteElement(const std::string& text) {
    if (!text.empty()) {
        Parse(text);
    }
}

void AttrubiteElement::Parse(const std::string& text) {
    if (text.empty()) {
        return;
    }
    m_strValue = text;
    SetCapable();
}

}  // namespace KELO_CORE_NS
