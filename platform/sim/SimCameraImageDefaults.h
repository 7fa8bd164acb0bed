#ifndef KELOSIM_SIMCAMERAIMAGEDEFAULTS_H
#define KELOSIM_SIMCAMERAIMAGEDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A camera channel's image out of the box: it switches between day and
// night by itself (the scheduled window 06:00 to 18:00 kept for when it is
// asked to), and its common, day and night sets agree: colour levels and
// gain in the middle, automatic white balance, 20 ms exposure with the auto
// iris, WDR and backlight compensation off, day/night filter automatic,
// normal noise reduction at 50, 50 Hz mains and the default scene.
void SimFillCameraImage(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A camera channel's older image record: the same picture as one set above,
// shown on the BNC output, for an outdoor scene.
void SimFillCameraParam(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
