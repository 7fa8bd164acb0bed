#ifndef YK_CONFIG_CAPABILITY_DIGITALNOISEREDUCTION_H
#define YK_CONFIG_CAPABILITY_DIGITALNOISEREDUCTION_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The noise reduction of a channel: switch, level, spectral and temporal
// levels and the 2D reduction. The program's older documents have no 2D
// reduction; its members keep their defaults there.
class DigitalNoiseReduction : public CBaseCapability {
public:
    explicit DigitalNoiseReduction(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement DigitalNoiseReductionEnable;
    MinMaxOrRangeElement DigitalNoiseReductionLevel;
    MinMaxElement DigitalNoiseSpectralLevel;
    MinMaxElement DigitalNoiseTemporalLevel;
    RangeElement DigitalNoiseRemove2DEnable;
    RangeElement DigitalNoiseRemove2DLevel;
};

}  // namespace KELO_CORE_NS

#endif
