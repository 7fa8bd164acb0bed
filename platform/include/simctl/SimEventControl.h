/*
 * Control of what the simulated devices' event search finds: an exact list
 * of events per device in place of the seeded ones (motion events from the
 * channels' motion recordings, alarm-input events from each input's seeded
 * list). Part of the simctl control API (SimControl.h); simctl::Reset()
 * clears it.
 */
#ifndef SIMCTL_SIMEVENTCONTROL_H
#define SIMCTL_SIMEVENTCONTROL_H

#include <ctime>
#include <string>
#include <vector>

#include "SimControl.h"

namespace simctl {

struct SearchEvent {
    time_t begin = 0;
    time_t end = 0;
    int majorType = 0;          // 0 motion detection, 1 alarm input
    int alarmInput = -1;        // the input of an alarm-input event
    std::vector<int> channels;  // the channel numbers that recorded it
};

// The device's event search finds exactly these, in this order: a motion
// search the events of majorType 0 that name a selected channel, an alarm
// search those of majorType 1 whose input is selected, each when it touches
// the searched span (an event ending at the search's start counts). An
// empty list goes back to the seeded events.
SIMCTL_API bool SetEvents(const std::string& deviceId, const std::vector<SearchEvent>& events);

}  // namespace simctl

#endif  // SIMCTL_SIMEVENTCONTROL_H
