#ifndef YK_CONFIG_CAPABILITY_ATTRUBITEELEMENT_H
#define YK_CONFIG_CAPABILITY_ATTRUBITEELEMENT_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The raw text of an attribute (the documents hand over one named attri);
// capable when it is not empty.
class AttrubiteElement : public CBaseCapability {
public:
    explicit AttrubiteElement(const std::string& text = std::string());

    void Parse(const std::string& text);

    std::string m_strValue;
};

}  // namespace KELO_CORE_NS

#endif
