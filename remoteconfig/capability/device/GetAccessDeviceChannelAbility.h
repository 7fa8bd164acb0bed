#ifndef YK_CONFIG_CAPABILITY_GETACCESSDEVICECHANNELABILITY_H
#define YK_CONFIG_CAPABILITY_GETACCESSDEVICECHANNELABILITY_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The IP-camera access capability (any root). For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class GetAccessDeviceChannelAbility : public CBaseCapability {
public:
    explicit GetAccessDeviceChannelAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
