#ifndef KELOSIM_SIMMATRIXBLOCKS_H
#define KELOSIM_SIMMATRIXBLOCKS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// The device types of a matrix main control panel.
bool SimIsMatrixPanel(uint16_t deviceType);

// A main panel's subsystem list and platform ability, kept as blocks
// (simctl::kMatrixSubsystems, simctl::kMatrixAbility): decoders in slots
// 1-4, encoders in 5-6 and an input board in 7; the ability counts them
// and names two RS-485 ports and one RS-232 port. Other devices' blocks
// are zero but their size words.
void SimFillMatrixSubsystems(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillMatrixAbility(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// Ability 560 of a main panel's login into `out`: 0, or the error (43 for
// a buffer smaller than the record).
uint32_t SimMatrixAbility(int32_t login, char* out, uint32_t size);

}  // namespace kelosim

#endif
