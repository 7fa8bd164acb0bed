#ifndef KELOSIM_SIMALARMPANEL_H
#define KELOSIM_SIMALARMPANEL_H

#include <cstdint>
#include <vector>

#include "CSimConfigRegistry.h"
#include "CSimScenario.h"

namespace kelosim {

// The configuration blocks of an alarm panel's points and panel-wide
// settings, kept per point like every other block.
const std::vector<SConfigRow>& SimAlarmPanelRows();

// The panel a device is: its description, or what its alarm inputs and
// outputs make of one.
SPanelDesc SimPanelOf(const SDeviceDesc& desc);

// Whether the device has the point a channel argument of a panel scope
// names: 0, or NET_DVR_CHANNEL_ERROR.
uint32_t SimCheckPanelChannel(const SDeviceDesc& desc, EConfigScope scope, int32_t channel);

}  // namespace kelosim

#endif
