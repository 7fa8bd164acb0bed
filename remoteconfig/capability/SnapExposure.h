#ifndef YK_CONFIG_CAPABILITY_SNAPEXPOSURE_H
#define YK_CONFIG_CAPABILITY_SNAPEXPOSURE_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The exposure of snapshots: modes and the two gains.
class SnapExposure : public CBaseCapability {
public:
    explicit SnapExposure(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement SnapMode;
    MinMaxElement SnapGain1;
    MinMaxElement SnapGain2;
};

}  // namespace KELO_CORE_NS

#endif
