/*
 * The logs the simulated devices keep (see SimControl.h): every device has
 * a seeded log of alarms, exceptions, operations and information, some of
 * it smart information, until a test gives it an exact one. Searches
 * (NET_DVR_FindDVRLog_V30, NET_DVR_FindDVRLog_Matrix, NET_DVR_FindAlarmHostLog)
 * filter it by mode, types, times and the smart flag; their first fetch
 * answers 1002, then 1000 per entry, then 1003 (1001 when nothing matched).
 * A guest login's search fails with 13. simctl::Reset() brings the seeded
 * logs back.
 */
#ifndef SIMCTL_SIMLOGCONTROL_H
#define SIMCTL_SIMLOGCONTROL_H

#include <cstdint>
#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace simctl {

// The board of a matrix log entry that is the main control panel's own.
constexpr int kMatrixPanelBoard = 254;

struct DeviceLogEntry {
    int64_t time = 0;  // seconds since 1970, shown in the client's local time
    uint32_t major = 0;
    uint32_t minor = 0;
    // Texts go into their fields byte for byte: one that fills its field
    // has no terminator, one that is longer is cut.
    std::string netUser;
    std::string panelUser;
    std::string address;  // IPv4 text, or IPv6 text when it holds a ':'
    uint32_t channel = 0;
    // The alarm input and output of a matrix entry; only a matrix record
    // carries them.
    uint32_t alarmIn = 0;
    uint32_t alarmOut = 0;
    uint32_t parameter = 0;
    std::string info;
    // The info length the device reports; -1: the info's own length. A
    // device may report more than its field holds.
    int64_t infoLength = -1;
    bool smart = false;             // an entry of smart information
    int board = kMatrixPanelBoard;  // the matrix board whose log holds it
};

// Replaces the device's log; entries are listed in the order given. False
// for an unknown device.
SIMCTL_API bool SetDeviceLog(const std::string& id, const std::vector<DeviceLogEntry>& entries);
// The log as the device has it now (seeded or set); empty for an unknown
// device.
SIMCTL_API std::vector<DeviceLogEntry> DeviceLog(const std::string& id);

}  // namespace simctl

#endif  // SIMCTL_SIMLOGCONTROL_H
