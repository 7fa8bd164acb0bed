#ifndef KELOSIM_SIMPANELPOINTS_H
#define KELOSIM_SIMPANELPOINTS_H

#include <cstdint>
#include <vector>

#include "xrnetsdk/NetSdkAlarmHost.h"

namespace kelosim {

// A panel's points: the variables each kind of channel delivers (the 2057
// list) and the point records kept for them (2058/2059), so the list a
// client reads names exactly the points it can then read and write.

// What a channel of the given type (1 local sensor, 2 local switch, 3 RS-485
// device) delivers; another type delivers nothing.
std::vector<NET_DVR_ALARM_VARIABLE_CFG> SimPanelVariables(uint32_t channelType);

// 0 when the 80-byte condition names a variable its channel lists, else the
// item's status (NET_DVR_ERRORALARMPORT).
uint32_t SimPanelPointCheck(const uint8_t* condition);

// A fresh point record (zeroed, its size word set) for the condition: it
// carries its variable's type, and local sensor 1's first variable is the
// boiler's temperature, set up inside the demo capability's ranges.
void SimPanelPointFill(const uint8_t* condition, uint8_t* record);

}  // namespace kelosim

#endif
