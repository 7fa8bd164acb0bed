#ifndef KELOSIM_SIMPTZDEFAULTS_H
#define KELOSIM_SIMPTZDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A channel's PTZ decoder out of the box: 9600 baud, 8 data bits, 1 stop
// bit, no parity or flow control, PELCO-D at address 1; presets 1-4, patrol
// 1 and pattern 1 set.
void SimFillPtzDecoder(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The protocols a device knows (one list), and those of one channel.
void SimFillPtzProtocols(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillPtzChannelProtocols(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A dome's timed tasks: enabled, park time 10 s, Monday 08:00-12:00 to
// preset 1, Sunday all day auto scan.
void SimFillPtzTimeTask(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A voice-talk channel's recording binding: on, with analog camera 1.
void SimFillVoiceTalkBind(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
