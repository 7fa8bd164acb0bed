#ifndef KELOSIM_SIMAUXALARMDEFAULTS_H
#define KELOSIM_SIMAUXALARMDEFAULTS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// A camera's auxiliary alarms (command 3209) when it answers an alarm
// capability document: entry 0 the PIR alarm "PIR", its actions on and
// armed all day; entry 1 the wireless alarms "Wireless 1" to "Wireless 8";
// entry 2 the emergency alarm. Other devices keep the block empty.
void SimFillAuxAlarms(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
