#ifndef YK_CONFIG_CAPABILITY_WHITEBALANCE_H
#define YK_CONFIG_CAPABILITY_WHITEBALANCE_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The white balance modes of a channel and the limits of its red and blue
// gains.
class WhiteBalance : public CBaseCapability {
public:
    explicit WhiteBalance(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement WhiteBalanceMode;
    MinMaxElement WhiteBalanceModeRGain;
    MinMaxElement WhiteBalanceModeBGain;
};

}  // namespace KELO_CORE_NS

#endif
