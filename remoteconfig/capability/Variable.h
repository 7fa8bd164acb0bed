#ifndef YK_CONFIG_CAPABILITY_VARIABLE_H
#define YK_CONFIG_CAPABILITY_VARIABLE_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The smart codec's variable bit-rate options. Children are looked up under
// whatever element the text holds.
class Variable : public CBaseCapability {
public:
    explicit Variable(const std::string& xml = std::string());
    ~Variable() override;

    void Parse(const std::string& xml);

    OptElement support;
    OptElement readOnlyAbility;
    // What the smart codec hides while it runs at a variable rate.
    OptElement hiddenAbility;
};

}  // namespace KELO_CORE_NS

#endif
