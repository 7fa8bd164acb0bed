#ifndef KELOSIM_SIMALARMPANEL_H
#define KELOSIM_SIMALARMPANEL_H

#include <cstdint>
#include <string>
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

// Device types 121, 141-148 and 601-700.
bool SimIsAlarmHost(uint16_t deviceType);

// The basic capability an alarm host reports of itself: its hardware part's
// point ranges (zones, triggers and sensors local and extended, numbered on
// from the local ones), sirens, gates and RS-485 bus, from 1.
std::string SimPanelBasicCapability(const SDeviceDesc& desc);

}  // namespace kelosim

#endif
