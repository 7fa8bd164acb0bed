#ifndef KELOSIM_SIMPTZPARKACTION_H
#define KELOSIM_SIMPTZPARKACTION_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A dome's park action out of the box: off, and once switched on it goes
// back to preset 1 after 30 idle seconds.
void SimFillPtzParkAction(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
