#ifndef YK_CONFIG_CAPABILITY_EXPOSURECOMP_H
#define YK_CONFIG_CAPABILITY_EXPOSURECOMP_H

#include "MinMaxOrRangeElement.h"
#include "ScaledValueSet.h"

#include <string>

namespace KELO_CORE_NS {

// The exposure compensation values, in units of 1/Multiple.
class ExposureComp : public ScaledValueSet<ExposureComp> {
public:
    static constexpr const char* kValueElement = "ExposureValueComp";

    explicit ExposureComp(const std::string& xml = std::string()) { Parse(xml); }

    MinMaxOrRangeElement& Value() { return ExposureValueComp; }
    const MinMaxOrRangeElement& Value() const { return ExposureValueComp; }

    MinMaxOrRangeElement ExposureValueComp;
};

}  // namespace KELO_CORE_NS

#endif
