#ifndef KELOSIM_SIMSTORAGEMODEDEFAULTS_H
#define KELOSIM_SIMSTORAGEMODEDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A fresh recorder's quota of every channel: 100 GB of recordings and
// 10 GB of pictures, given in MB as high and low words.
void SimFillDiskQuota(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Its draw-frame shares: ordinary 30 %, draw frame 60 %, pictures 10 %.
void SimFillDrawFrameQuota(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
