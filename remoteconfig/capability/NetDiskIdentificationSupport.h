#ifndef YK_CONFIG_CAPABILITY_NETDISKIDENTIFICATIONSUPPORT_H
#define YK_CONFIG_CAPABILITY_NETDISKIDENTIFICATIONSUPPORT_H

#include "CBaseCapability.h"
#include "NASIdentificationSupport.h"

#include <string>

namespace KELO_CORE_NS {

// How the device identifies network disks; capable when its NAS part is.
class NetDiskIdentificationSupport : public CBaseCapability {
public:
    explicit NetDiskIdentificationSupport(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    KELO_CORE_NS::NASIdentificationSupport NASIdentification;
};

}  // namespace KELO_CORE_NS

#endif
