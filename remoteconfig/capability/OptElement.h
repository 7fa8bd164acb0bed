#ifndef YK_CONFIG_CAPABILITY_OPTELEMENT_H
#define YK_CONFIG_CAPABILITY_OPTELEMENT_H

#include "CBaseCapability.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The options of an opt attribute, split at commas with empty pieces
// skipped and every option kept as the device wrote it; capable when at
// least one option was read.
class OptElement : public CBaseCapability {
public:
    explicit OptElement(const std::string& text = std::string());

    // text: the value of the opt attribute. An empty text keeps the previous
    // list in the library and empties it in the program.
    void Parse(const std::string& text);

    std::vector<std::string> m_options;
};

}  // namespace KELO_CORE_NS

#endif
