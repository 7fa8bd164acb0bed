#ifndef YK_CONFIG_CAPABILITY_DECODERABILITY_H
#define YK_CONFIG_CAPABILITY_DECODERABILITY_H

// The decoder capability: the display mode codes of a decoder (0 normal,
// 1 smooth, as the decoder window shows them), read below whatever the
// top-level element is called; capable when the list is not empty.

#include "CBaseCapability.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

class DecoderAbility : public CBaseCapability {
public:
    explicit DecoderAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::vector<int> deviceDisplayMode;
};

}  // namespace KELO_CORE_NS

#endif
