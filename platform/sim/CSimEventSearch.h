#ifndef KELOSIM_CSIMEVENTSEARCH_H
#define KELOSIM_CSIMEVENTSEARCH_H

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simctl/SimEventControl.h"

namespace kelosim {

// The event searches of the simulated devices: the events of the selected
// channels or alarm inputs over a span, handed out one per next call the
// way the devices do, a pass at most NET_DVR_FIND_PASS_LIMIT long. Without
// an exact list a motion event is a motion recording of a selected channel,
// and alarm input n has the alarm recordings of the device's n-th recorded
// channel (counted round), naming that channel; so the recordings of every
// channel an event names cover it.
class CSimEventSearch {
public:
    struct SEvent {
        time_t begin = 0;
        time_t end = 0;
        int majorType = 0;
        std::vector<int> channels;
        int firstChannel = 1;  // of the device: result bytes count from it
    };

    static CSimEventSearch& Instance();

    void Clear();
    bool SetEvents(const std::string& deviceId, const std::vector<simctl::SearchEvent>& events);

    // `selected` holds one byte per channel (from the device's first
    // channel) or alarm input; 0 with *handle or the SDK's error number.
    uint32_t Open(int32_t login, int majorType, time_t from, time_t to, const uint8_t* selected, size_t count,
                  int32_t* handle);
    // 1000 with *event, 1001, 1002, 1003, 1004 with *error; -1 with *error
    // for an unknown handle.
    int Next(int32_t handle, SEvent* event, uint32_t* error);
    uint32_t Close(int32_t handle);
    bool Has(int32_t handle);

private:
    struct SSearch {
        int32_t login = -1;
        std::string deviceId;
        int failKey = 0;  // the channel whose injected next failures apply
        std::vector<SEvent> results;
        size_t next = 0;
        bool asked = false;
    };

    CSimEventSearch() = default;

    std::mutex m_mutex;
    std::map<std::string, std::vector<simctl::SearchEvent>> m_events;
    std::map<int32_t, std::shared_ptr<SSearch>> m_searches;
};

}  // namespace kelosim

#endif
