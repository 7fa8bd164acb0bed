#ifndef YK_CONFIG_CAPABILITY_GAINSET_H
#define YK_CONFIG_CAPABILITY_GAINSET_H

#include "MinMaxOrRangeElement.h"
#include "ScaledValueSet.h"

#include <string>

namespace KELO_CORE_NS {

// The gain values of the automatic exposure, in units of 1/Multiple.
class GainSet : public ScaledValueSet<GainSet> {
public:
    static constexpr const char* kValueElement = "GainValueSet";

    explicit GainSet(const std::string& xml = std::string()) { Parse(xml); }

    MinMaxOrRangeElement& Value() { return GainValueSet; }
    const MinMaxOrRangeElement& Value() const { return GainValueSet; }

    MinMaxOrRangeElement GainValueSet;
};

}  // namespace KELO_CORE_NS

#endif
