#ifndef YK_CONFIG_CAPABILITY_DYNCHANNELABILITY_H
#define YK_CONFIG_CAPABILITY_DYNCHANNELABILITY_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The IP-channel capability of one channel. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class DynChannelAbility : public CBaseCapability {
public:
    explicit DynChannelAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
