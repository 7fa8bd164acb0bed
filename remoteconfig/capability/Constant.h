#ifndef YK_CONFIG_CAPABILITY_CONSTANT_H
#define YK_CONFIG_CAPABILITY_CONSTANT_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The smart codec's constant bit-rate options. Children are looked up under
// whatever element the text holds.
class Constant : public CBaseCapability {
public:
    explicit Constant(const std::string& xml = std::string());
    ~Constant() override;

    void Parse(const std::string& xml);

    OptElement support;
    OptElement hiddenAbility;
};

}  // namespace KELO_CORE_NS

#endif
