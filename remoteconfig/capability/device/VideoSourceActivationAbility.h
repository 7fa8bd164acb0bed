#ifndef YK_CONFIG_CAPABILITY_VIDEOSOURCEACTIVATIONABILITY_H
#define YK_CONFIG_CAPABILITY_VIDEOSOURCEACTIVATIONABILITY_H

// By which protocols a device can activate a video source on one of its
// channels or at a network address, read below whatever the top-level
// element is called.

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// One way of addressing the source; both are read alike.
template <int Addressing>
class ActivateBy : public CBaseCapability {
public:
    explicit ActivateBy(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    OptElement proxyProtocol;
};

using ActivateByChannel = ActivateBy<0>;
using ActivateByAddress = ActivateBy<1>;

extern template class ActivateBy<0>;
extern template class ActivateBy<1>;

class VideoSourceActivationAbility : public CBaseCapability {
public:
    explicit VideoSourceActivationAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    ActivateByChannel activateByChannel;
    ActivateByAddress activateByAddress;
};

}  // namespace KELO_CORE_NS

#endif
