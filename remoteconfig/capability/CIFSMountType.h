#ifndef YK_CONFIG_CAPABILITY_CIFSMOUNTTYPE_H
#define YK_CONFIG_CAPABILITY_CIFSMOUNTTYPE_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The allowed lengths of the user name and the password of a CIFS mount.
// Reading a length makes this element capable, not the length itself.
class CIFSMountType : public CBaseCapability {
public:
    explicit CIFSMountType(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    MinMaxAttributeElement usernameLen;
    MinMaxAttributeElement passwordLen;
};

}  // namespace KELO_CORE_NS

#endif
