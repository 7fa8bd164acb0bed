#ifndef YK_CONFIG_CAPABILITY_REMOTECTRLABILITY_H
#define YK_CONFIG_CAPABILITY_REMOTECTRLABILITY_H

// The remote control (telecontrol) capability of an alarm panel (root
// RemoteControlAbility): the maintenance page offers the remote control
// functions when teleControl is capable.

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

class TeleCtrl : public CBaseCapability {
public:
    explicit TeleCtrl(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool alarm = false;
    bool study = false;
};

class RemoteCtrlAbility : public CBaseCapability {
public:
    explicit RemoteCtrlAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int channelNO = 0;
    TeleCtrl teleControl;
};

}  // namespace KELO_CORE_NS

#endif
