#ifndef YK_CONFIG_CAPABILITY_IRISSET_H
#define YK_CONFIG_CAPABILITY_IRISSET_H

#include "RangeElement.h"
#include "ScaledValueSet.h"

#include <string>

namespace KELO_CORE_NS {

// The iris values of the automatic exposure, in units of 1/Multiple.
class IrisSet : public ScaledValueSet<IrisSet> {
public:
    static constexpr const char* kValueElement = "IrisValueSet";

    explicit IrisSet(const std::string& xml = std::string()) { Parse(xml); }

    RangeElement& Value() { return IrisValueSet; }
    const RangeElement& Value() const { return IrisValueSet; }

    RangeElement IrisValueSet;
};

}  // namespace KELO_CORE_NS

#endif
