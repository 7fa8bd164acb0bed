#ifndef KELOSIM_SIMESATAUSAGEDEFAULTS_H
#define KELOSIM_SIMESATAUSAGEDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A recorder's port use: one eSATA port per eSATA disk it has, in the
// order of its disks, used for recording; every other port absent (255).
void SimFillEsataUsage(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
