#ifndef KELOSIM_SIMALARMBLOCKS_H
#define KELOSIM_SIMALARMBLOCKS_H

#include <cstdint>

#include "CSimConfigRegistry.h"
#include "CSimScenario.h"

namespace kelosim {

// Alarm input and output numbering beyond the fixed 32 analog numbers: the
// scenario's first analog alarm input, its IP alarm outputs and the large
// IP alarm input list.

// Whether the device answers alarm input `alarmIn`: an analog one from its
// first alarm input number on, or one of its IP alarm inputs.
bool SimHasAlarmInput(const SDeviceDesc& desc, int32_t alarmIn);
// The same for alarm outputs: analog from 0, IP ones as 32 + index.
bool SimHasAlarmOutput(const SDeviceDesc& desc, int32_t alarmOut);
// A fresh alarm input of the large list (command 6181): an analog one is
// "Alarm Input n", normally open, its actions on (the monitor warning) and
// armed all day; an IP one carries its scenario name. Nothing is linked.
void SimFillAlarmInV40(const SConfigContext& ctx, int32_t alarmIn, uint8_t* block);
// A fresh alarm output (command 1026): "Alarm Output n" (an IP one its
// scenario name), held 30 s, armed all day.
void SimFillAlarmOut(const SConfigContext& ctx, int32_t alarmOut, uint8_t* block);
// The IP alarm output table (command 1052): the listed entries, gaps zero.
void SimFillIpAlarmOutTable(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The large IP alarm input list (command 6183): its count is the number of
// table slots up to the last one listed, so IP input k answers as 32 + k.
void SimFillIpAlarmInList(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The large IP alarm output list (command 6185), counted the same way: IP
// output k answers as 32 + k.
void SimFillIpAlarmOutList(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
