#ifndef KELOSIM_SIMLEDSCREEN_H
#define KELOSIM_SIMLEDSCREEN_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// The LED text screen an alarm panel drives. Its blocks start as the demo's
// screen: "Lobby LED", bicolour, 64 x 32, showing "Welcome", switched on at
// brightness 8, with two on/off times and eight brightness segments.
void SimFillLedScreen(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillLedContent(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillLedStatus(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillLedSwitchTimes(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillLedBrightness(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// The screen's remote controls: 2013 and 2014 switch it on and off, 2017
// sets its brightness from the control block; the status block (2023)
// shows what they did. 0 or the SDK error.
bool SimTakesLedControl(uint32_t command);
uint32_t SimLedControl(int32_t login, uint32_t command, const void* block, uint32_t size);

}  // namespace kelosim

#endif
