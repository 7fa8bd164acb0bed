#ifndef YK_CONFIG_CAPABILITY_BITRATETYPE_H
#define YK_CONFIG_CAPABILITY_BITRATETYPE_H

#include "CBaseCapability.h"
#include "Constant.h"
#include "Variable.h"

#include <string>

namespace KELO_CORE_NS {

// The smart codec's constant and variable bit-rate options. Children are
// looked up under whatever element the text holds.
class BitrateType : public CBaseCapability {
public:
    explicit BitrateType(const std::string& xml = std::string());
    ~BitrateType() override;

    void Parse(const std::string& xml);

    KELO_CORE_NS::Constant Constant;
    KELO_CORE_NS::Variable Variable;
};

}  // namespace KELO_CORE_NS

#endif
