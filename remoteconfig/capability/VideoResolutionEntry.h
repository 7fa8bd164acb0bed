#ifndef YK_CONFIG_CAPABILITY_VIDEORESOLUTIONENTRY_H
#define YK_CONFIG_CAPABILITY_VIDEORESOLUTIONENTRY_H

#include "CBaseCapability.h"
#include "MinMaxOrRangeElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The frame rates and bitrates of one resolution of a sub-channel; capable
// when either is.
class VideoResolutionEntry : public CBaseCapability {
public:
    explicit VideoResolutionEntry(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    unsigned int Index = 0;
    RangeElement VideoFrameRate;
    MinMaxOrRangeElement VideoBitrate;
};

}  // namespace KELO_CORE_NS

#endif
