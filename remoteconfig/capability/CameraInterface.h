#ifndef YK_CONFIG_CAPABILITY_CAMERAINTERFACE_H
#define YK_CONFIG_CAPABILITY_CAMERAINTERFACE_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The camera interface of a channel: whether it can be switched and the
// interface types it offers.
class CameraInterface : public CBaseCapability {
public:
    explicit CameraInterface(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    bool cameraInterfaceEnable = false;  // opt exactly "true"
    OptElement cameraInterfaceType;
};

}  // namespace KELO_CORE_NS

#endif
