#ifndef KELOSIM_SIMNETSERVICEDEFAULTS_H
#define KELOSIM_SIMNETSERVICEDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// What a fresh device says of its time server and dynamic DNS: a time
// server configured but off, and the IP server account of dynamic DNS.
void SimFillNtp(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void SimFillDdns(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
