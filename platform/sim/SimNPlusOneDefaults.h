#ifndef KELOSIM_SIMNPLUSONEDEFAULTS_H
#define KELOSIM_SIMNPLUSONEDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// The N+1 work mode (6168) as the scenario's "nPlusOne" gives it: working
// machine unless it says standby.
void SimFillNPlusOneMode(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A standby machine serves up to four working machines (6214).
void SimFillMachineMaxNum(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A working machine calls its data back to the standby machine, which may
// not delete the records (6218).
void SimFillDataCallback(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
