#ifndef YK_CONFIG_CAPABILITY_EXPOSURESET_H
#define YK_CONFIG_CAPABILITY_EXPOSURESET_H

#include "CBaseCapability.h"
#include "DynamicAbility.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The exposure times of a channel (its own Range and Default) and the
// settings that change which of them are allowed.
class ExposureSet : public CBaseCapability {
public:
    explicit ExposureSet(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement Range;
    KELO_CORE_NS::DynamicAbility DynamicAbility;
};

}  // namespace KELO_CORE_NS

#endif
