#ifndef YK_CONFIG_CAPABILITY_GAMMACORRECTION_H
#define YK_CONFIG_CAPABILITY_GAMMACORRECTION_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The gamma correction switch and level.
class GammaCorrection : public CBaseCapability {
public:
    explicit GammaCorrection(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement GammaCorrectionEnabled;
    MinMaxElement GammaCorrectionLevel;
};

}  // namespace KELO_CORE_NS

#endif
