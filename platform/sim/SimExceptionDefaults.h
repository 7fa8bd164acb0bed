#ifndef KELOSIM_SIMEXCEPTIONDEFAULTS_H
#define KELOSIM_SIMEXCEPTIONDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A fresh device's exception handling: a full and a failed disk sound the
// alarm and tell the centre; no kind triggers an output, and every entry
// lets the client fill its whole list.
void SimFillExceptionHandling(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
