#ifndef YK_CONFIG_CAPABILITY_CAPTUREMODE_H
#define YK_CONFIG_CAPABILITY_CAPTUREMODE_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The capture modes (resolution and frame rate of the sensor) of a channel,
// for the PAL and NTSC frame rates, as words and as indexes.
class CaptureMode : public CBaseCapability {
public:
    explicit CaptureMode(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement captureModeP;
    OptElement captureModeN;
    OptElement captureModePWithIndex;
    OptElement captureModeNWithIndex;
};

}  // namespace KELO_CORE_NS

#endif
