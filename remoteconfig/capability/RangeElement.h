#ifndef YK_CONFIG_CAPABILITY_RANGEELEMENT_H
#define YK_CONFIG_CAPABILITY_RANGEELEMENT_H

#include "CBaseCapability.h"
#include "CMarkupSTL.h"
#include "DefaultElement.h"
#include "Public/StringConvert.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// Looks up the next child Range of the reader's current element; when found,
// replaces the values with its comma-separated numbers, otherwise leaves them.
template <typename T>
void ParseRangeElem(T& values, CMarkupSTL& reader) {
    if (reader.FindChildElem("Range")) {
        StringToArray<typename T::value_type>(values, reader.GetChildData(), ',');
    }
}

// The allowed values as a list in a child element Range, with an optional
// Default after it; capable when the list is not empty. The list keeps the
// device's order and duplicates.
class RangeElement : public CBaseCapability {
public:
    explicit RangeElement(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);
    void SetValue(const std::vector<int>& values);

    std::vector<int> m_values;
    DefaultElement m_default;
};

}  // namespace KELO_CORE_NS

#endif
