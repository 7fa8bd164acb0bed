#ifndef YK_CONFIG_CAPABILITY_CHANNELINPUTABILITY_H
#define YK_CONFIG_CAPABILITY_CHANNELINPUTABILITY_H

#include "CBaseCapability.h"
#include "CameraInterface.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The input side of one video channel: its camera interface, WD1 and the
// record-plan features. Only the number makes it capable on its own (also 0,
// as long as the element has text).
class ChannelInputAbility : public CBaseCapability {
public:
    explicit ChannelInputAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    unsigned int channelNO = 0;
    KELO_CORE_NS::CameraInterface CameraInterface;
    bool WD1Enable = false;  // opt exactly "true"; present at all makes it capable
    OptElement recordPlanAbility;
};

}  // namespace KELO_CORE_NS

#endif
