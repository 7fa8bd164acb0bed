#ifndef KELOSIM_SIMFISHEYEMOUNT_H
#define KELOSIM_SIMFISHEYEMOUNT_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A fisheye camera's configuration (command 3211): the scenario's mounting
// in byte 5, and filler in the bytes the client never reads, so that a test
// sees a write keep them.
void SimFillFishEyeMount(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
