#include "OptElement.h"

#include "Public/StringConvert.h"

namespace KELO_CORE_NS {

OptElement::OptElement(const std::string& text) {
    if (!text.empty()) {
        Parse(text);
    }
}

void OptElement::Parse(const std::string& text) {
    if (text.empty()) {
        if constexpr (!kKeloLibraryBuild) {
            m_options.clear();
        }
        return;
    }
    SplitPieces(m_options, text, ',');
    if (!m_options.empty()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
