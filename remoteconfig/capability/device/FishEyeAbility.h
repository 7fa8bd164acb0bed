#ifndef YK_CONFIG_CAPABILITY_FISHEYEABILITY_H
#define YK_CONFIG_CAPABILITY_FISHEYEABILITY_H

// The fisheye capability of a camera (root FishEyeAbility): correction,
// mounting ("ceiling", "table", "wall"), stream output, real-time output
// ("false", "true") and preview ("mode1" to "mode6") choices, whether a
// change of the real-time output needs a reboot, and the motion tracking
// modes. The device window hides its fisheye page when it is not capable.

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// Capable whenever RealTimeOutputChange is there, whatever it says.
class FENeedReboot : public CBaseCapability {
public:
    explicit FENeedReboot(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool realTimeOutputChange = false;
};

class MotionDetectTrack : public CBaseCapability {
public:
    explicit MotionDetectTrack(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement trackMode;
};

class FishEyeAbility : public CBaseCapability {
public:
    explicit FishEyeAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int channelNO = 0;  // 0 when not given, unlike the event document
    OptElement correctMode;
    OptElement mountType;
    OptElement streamOutputMode;
    OptElement realTimeOutput;
    OptElement previewMode;
    FENeedReboot needReboot;
    MotionDetectTrack motionDetectTrack;
};

}  // namespace KELO_CORE_NS

#endif
