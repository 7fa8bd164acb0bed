#ifndef YK_CONFIG_ACCESS_ACTIVATEDIPCCONFIG_H
#define YK_CONFIG_ACCESS_ACTIVATEDIPCCONFIG_H

#include "AbstractSTDDeviceConfig.h"

namespace YKConfig {

// Activates the camera behind an IP channel of a recorder: the request's
// input is the activation record with the camera's new password. It has
// nothing to read.
class ActivatedIPCConfig : public AbstractSTDDeviceConfig {
public:
    ActivatedIPCConfig() : AbstractSTDDeviceConfig(-999, 13000) {}
};

}  // namespace YKConfig

#endif
