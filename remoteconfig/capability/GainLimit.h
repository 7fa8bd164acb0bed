#ifndef YK_CONFIG_CAPABILITY_GAINLIMIT_H
#define YK_CONFIG_CAPABILITY_GAINLIMIT_H

#include "MinMaxOrRangeElement.h"
#include "ScaledValueSet.h"

#include <string>

namespace KELO_CORE_NS {

// The highest gain the automatic exposure may reach, in units of 1/Multiple.
class GainLimit : public ScaledValueSet<GainLimit> {
public:
    static constexpr const char* kValueElement = "GainValueLimit";

    explicit GainLimit(const std::string& xml = std::string()) { Parse(xml); }

    MinMaxOrRangeElement& Value() { return GainValueLimit; }
    const MinMaxOrRangeElement& Value() const { return GainValueLimit; }

    MinMaxOrRangeElement GainValueLimit;
};

}  // namespace KELO_CORE_NS

#endif
