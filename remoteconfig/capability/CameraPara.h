#ifndef YK_CONFIG_CAPABILITY_CAMERAPARA_H
#define YK_CONFIG_CAPABILITY_CAMERAPARA_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The camera (image signal processor) parameters of a device's channels. For now it tells only whether the device
// answered with such a document; its elements join when the pages that read them are built.
class CameraPara : public CBaseCapability {
public:
    explicit CameraPara(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
