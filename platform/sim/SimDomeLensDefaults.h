#ifndef KELOSIM_SIMDOMELENSDEFAULTS_H
#define KELOSIM_SIMDOMELENSDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A dome's lens and light records out of the box. Only cameras whose
// capability announces them read them; the values match the rows the demo
// PTZ cameras' capability offers.
// Slow shutter off.
void SimFillDomeLowLight(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Automatic focus, closest focus 1.5 m, zoom and focus speed 5, optical
// zoom 20 without digital zoom.
void SimFillDomeFocus(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Infrared lights automatic on the camera's own trigger: brightness and
// sensitivity 50, brightness limited to 80.
void SimFillDomeInfrared(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Automatic exposure with iris F1.6 (16 in tenths), gain limit 3 dB (30 in
// tenths), shutter 1/60 (code 20) and lens initialisation on.
void SimFillDomeAeMode(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
