#ifndef YK_CONFIG_CAPABILITY_NETWORKSETTING_H
#define YK_CONFIG_CAPABILITY_NETWORKSETTING_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The network capability (any root). For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class NetworkSetting : public CBaseCapability {
public:
    explicit NetworkSetting(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
