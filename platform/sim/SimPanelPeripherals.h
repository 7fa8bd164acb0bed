#ifndef KELOSIM_SIMPANELPERIPHERALS_H
#define KELOSIM_SIMPANELPERIPHERALS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// What an alarm panel answers first for its peripherals: the faults it
// detects and signals (2039), what its printer prints (2032), and the alarm
// limits of the devices on its RS-485 bus (2052, channel (port << 16) | slot).
void PanelFillFaults(const SConfigContext& ctx, int32_t channel, uint8_t* block);
void PanelFillPrinter(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Port 1 carries a UPS in slot 1 and a temperature-humidity sensor in slot 2
// when the panel describes devices there; every other slot answers as one
// without a device (type 0, no limits).
void PanelFillExternalLimits(const SConfigContext& ctx, int32_t channel, uint8_t* block);

}  // namespace kelosim

#endif
