#ifndef YK_CONFIG_CAPABILITY_DEHAZE_H
#define YK_CONFIG_CAPABILITY_DEHAZE_H

#include "CBaseCapability.h"
#include "DefaultElement.h"
#include "MinMaxElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The defogging of a channel: the switch values and the level. The level is
// reported as present only when both Min and Max are given, even at 0 and 0
// (which leave the limits themselves not capable); its Default is read only
// then. The program's older documents give only the switch values; the level
// and its default keep their defaults there.
class Dehaze : public CBaseCapability {
public:
    explicit Dehaze(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    std::vector<int> DehazeEnable;
    MinMaxElement DehazeLevel;  // limits only; its default is Default
    DefaultElement Default;
};

}  // namespace KELO_CORE_NS

#endif
