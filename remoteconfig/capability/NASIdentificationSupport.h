#ifndef YK_CONFIG_CAPABILITY_NASIDENTIFICATIONSUPPORT_H
#define YK_CONFIG_CAPABILITY_NASIDENTIFICATIONSUPPORT_H

#include "CBaseCapability.h"
#include "CIFSMountType.h"

#include <string>

namespace KELO_CORE_NS {

// The NAS mount kinds the device identifies: NFS, and CIFS with the allowed
// lengths of its user name and password.
class NASIdentificationSupport : public CBaseCapability {
public:
    explicit NASIdentificationSupport(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    bool NFSMountType = false;
    KELO_CORE_NS::CIFSMountType CIFSMountType;
};

}  // namespace KELO_CORE_NS

#endif
