/*
 * The alarms simulated devices push to an armed client: single messages
 * with any body (wrong lengths included), builders of the seven message
 * bodies, bulk delivery from many devices on several SDK threads, and
 * periodic alarms. A device pushes only while it is connected and one of
 * its logins holds an open alarm channel.
 */
#ifndef SIMCTL_SIMALARMCONTROL_H
#define SIMCTL_SIMALARMCONTROL_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace simctl {

struct AlarmMessage {
    std::string device;  // scenario id of the sender
    int32_t command = 0;
    std::vector<uint8_t> body;
};

// Calls the message callback once on an SDK thread; false when the device
// may not push now (or no callback is set).
SIMCTL_API bool SendAlarm(const std::string& device, int32_t command, const std::vector<uint8_t>& body);
// Every message at once from `threads` SDK threads, one device's messages
// on one thread in order; returns when every callback has returned, with
// the number of messages delivered.
SIMCTL_API std::size_t SendAlarms(const std::vector<AlarmMessage>& messages, int threads);
// Alarm channels of the device on logins that are still connected.
SIMCTL_API int OpenAlarmChannels(const std::string& device);

// Sends the message every intervalMs of simulated time while the device may
// push; stopped by StopPeriodicAlarms or Reset.
SIMCTL_API void StartPeriodicAlarm(const AlarmMessage& message, int intervalMs);
SIMCTL_API void StopPeriodicAlarms();

/* ---- bodies; flags are given as array indexes ---- */

struct AlarmFields {
    uint32_t type = 0;
    uint32_t input = 0;
    std::vector<int> linkedChannels;
    std::vector<int> channels;
    std::vector<int> disks;
};
// The general message (216 bytes, 16 flags each) and its newer form (268
// bytes, 64 channel and 33 disk flags). Indexes outside the arrays are left out.
SIMCTL_API std::vector<uint8_t> AlarmBody(const AlarmFields& fields);
SIMCTL_API std::vector<uint8_t> AlarmBodyV30(const AlarmFields& fields);
// Event type 1 line crossing, 8 intrusion.
SIMCTL_API std::vector<uint8_t> RuleAlarmBody(uint32_t eventType, uint8_t channel);
SIMCTL_API std::vector<uint8_t> FaceSnapBody(uint8_t channel);
SIMCTL_API std::vector<uint8_t> SceneChangeBody(uint8_t channel);
// Kind 1 input exception, 2 sudden change.
SIMCTL_API std::vector<uint8_t> AudioExceptionBody(uint8_t kind, uint8_t channel);
SIMCTL_API std::vector<uint8_t> DefocusBody(uint8_t channel);

}  // namespace simctl

#endif  // SIMCTL_SIMALARMCONTROL_H
