/*
 * Answers event searches in one go: opening a search checks the login and the arguments, gathers
 * the matching events and stores them under a handle, and each fetch then steps through that
 * stored list. The events come from the list a test set for the device or, without one, are
 * derived from the recordings of its channels. The mutex guards the two maps and the fetch
 * position; it is released while the world, the media or the search extras are asked. A search
 * stays until it is closed or everything is cleared.
 */
#include "CSimEventSearch.h"

#include <algorithm>

#include "CSimMedia.h"
#include "CSimScenario.h"
#include "CSimSearchExtras.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "SimSearchPaging.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkEventSearch.h"

namespace kelosim {

namespace {

// The recordings of one type of a channel touching [from, to]: the exact
// list a test set, else the seeded ones.
std::vector<CSimEventSearch::SEvent> RecordedEvents(const SDeviceDesc& device, int channel, int recordType, time_t from,
                                                    time_t to, int64_t clockMs) {
    std::vector<CSimEventSearch::SEvent> out;
    std::vector<simctl::SearchRecord> exact;
    // Once this succeeds the seeded recordings are out of play, even when no exact one fits the
    // type and span. A recording that merely touches the span at one end is included. The major
    // type stays 0 here and is filled in by Open.
    if (CSimSearchExtras::Instance().ExactRecordings(device.id, channel, &exact)) {
        for (const auto& r : exact) {
            if (r.type == recordType && r.end >= from && r.begin <= to) {
                out.push_back(CSimEventSearch::SEvent{r.begin, r.end, 0, {channel}, device.firstChannel});
            }
        }
        return out;
    }
    if (!SimRecords(device, channel)) {
        return out;
    }
    const time_t now = static_cast<time_t>(clockMs / 1000);
    for (const auto& s :
         SimTimeline(device, channel, CSimMedia::Instance().RecordFormat()).Segments(from, to + 1, now)) {
        if (s.type == recordType) {
            out.push_back(CSimEventSearch::SEvent{s.begin, s.end, 0, {channel}, device.firstChannel});
        }
    }
    return out;
}

// The channels that keep recordings, in number order.
std::vector<int> RecordedChannels(const SDeviceDesc& device) {
    std::vector<int> channels;
    for (const SChannelDesc& ch : device.channels) {
        if (SimRecords(device, ch.number)) {
            channels.push_back(ch.number);
        }
    }
    // Sorted because alarm inputs are mapped to channels by position in this list, which must not
    // depend on the order in the description.
    std::sort(channels.begin(), channels.end());
    return channels;
}

}  // namespace

CSimEventSearch& CSimEventSearch::Instance() {
    // Never destroyed, like the media it serves.
    static CSimEventSearch* search = new CSimEventSearch();
    return *search;
}

void CSimEventSearch::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
    m_searches.clear();
}

bool CSimEventSearch::SetEvents(const std::string& deviceId, const std::vector<simctl::SearchEvent>& events) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty list takes the exact events away, so the device goes back to those derived from its
    // recordings instead of having none.
    if (events.empty()) {
        m_events.erase(deviceId);
    } else {
        m_events[deviceId] = events;
    }
    return true;
}

uint32_t CSimEventSearch::Open(int32_t login, int majorType, time_t from, time_t to, const uint8_t* selected,
                               size_t count, int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    if (majorType != NET_DVR_EVENT_MAJOR_MOTION && majorType != NET_DVR_EVENT_MAJOR_ALARMIN) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (from < 0 || from >= to) {
        return NET_DVR_TIME_INPUT_ERROR;
    }
    std::vector<int> picked;  // channel numbers or alarm inputs
    // Just the byte value 1 selects. With firstChannel 33 the bytes 0, 1, 0, 1 pick channels 34
    // and 36 for motion, but inputs 1 and 3 for alarm inputs, which count from 0.
    for (size_t i = 0; i < count; ++i) {
        if (selected[i] == 1) {
            picked.push_back(majorType == NET_DVR_EVENT_MAJOR_MOTION ? device.firstChannel + static_cast<int>(i)
                                                                     : static_cast<int>(i));
        }
    }
    if (picked.empty()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // One channel the device lacks fails the whole search. Alarm inputs have no such check; any
    // number is mapped onto a recorded channel further down.
    if (majorType == NET_DVR_EVENT_MAJOR_MOTION) {
        for (int channel : picked) {
            if (device.FindChannel(channel) == nullptr) {
                return NET_DVR_CHANNEL_ERROR;
            }
        }
    }

    auto search = std::make_shared<SSearch>();
    search->login = login;
    search->deviceId = device.id;
    // Next passes this key when it asks for injected failures: the first picked channel for
    // motion, 0 for an alarm input search.
    search->failKey = majorType == NET_DVR_EVENT_MAJOR_MOTION ? picked.front() : 0;
    std::vector<simctl::SearchEvent> exact;
    bool hasExact = false;
    {
        // The list is copied so that the matching below can run without the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_events.find(device.id);
        if (it != m_events.end()) {
            hasExact = true;
            exact = it->second;
        }
    }
    std::vector<SEvent> found;
    if (hasExact) {
        for (const auto& e : exact) {
            if (e.majorType != majorType || e.end < from || e.begin > to) {
                continue;
            }
            // For motion one picked channel among the event's channels is enough, and the result
            // still names all channels of the event.
            const bool chosen =
                majorType == NET_DVR_EVENT_MAJOR_MOTION
                    ? std::any_of(e.channels.begin(), e.channels.end(),
                                  [&](int c) { return std::find(picked.begin(), picked.end(), c) != picked.end(); })
                    : std::find(picked.begin(), picked.end(), e.alarmInput) != picked.end();
            if (chosen) {
                found.push_back(SEvent{e.begin, e.end, majorType, e.channels, device.firstChannel});
            }
        }
    } else {
        const std::vector<int> recorded = RecordedChannels(device);
        for (int which : picked) {
            int channel = which;
            int recordType = kelomedia::RecordMotion;
            if (majorType == NET_DVR_EVENT_MAJOR_ALARMIN) {
                if (recorded.empty()) {
                    continue;
                }
                // Counted round: with recorded channels 1, 2 and 4, input 4 gives 4 % 3 = 1 and so
                // channel 2. The modulo relies on the empty list having been skipped above.
                channel = recorded[static_cast<size_t>(which) % recorded.size()];
                recordType = kelomedia::RecordAlarm;
            }
            for (SEvent& e : RecordedEvents(device, channel, recordType, from, to, clock)) {
                e.majorType = majorType;
                found.push_back(std::move(e));
            }
        }
        // Results were gathered channel by channel, so they are put in time order before the cut
        // below, which then drops the latest ones. Events with the same begin keep the order of
        // the selection. An exact list is not sorted and keeps the order the test gave.
        std::stable_sort(found.begin(), found.end(),
                         [](const SEvent& a, const SEvent& b) { return a.begin < b.begin; });
    }
    if (found.size() > NET_DVR_FIND_PASS_LIMIT) {
        found.resize(NET_DVR_FIND_PASS_LIMIT);  // the caller asks again from there
    }
    search->results = std::move(found);
    *handle = CSimMedia::Instance().NewSearchHandle();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searches[*handle] = search;
    return 0;
}

// The shared pointer keeps the search alive if another thread closes the handle between the two
// locked parts.
int CSimEventSearch::Next(int32_t handle, SEvent* event, uint32_t* error) {
    std::shared_ptr<SSearch> search;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_searches.find(handle);
        if (it == m_searches.end()) {
            *error = NET_DVR_ORDER_ERROR;
            return -1;
        }
        search = it->second;
    }
    // Checked on each fetch, so a login lost in mid-search shows up at the next one. A lost login
    // skips CountNext, and a failure leaves the position as it was, so a later fetch continues
    // with the same event.
    if (!CSimWorld::Instance().LoginConnected(search->login) ||
        CSimSearchExtras::Instance().CountNext(search->deviceId, search->failKey)) {
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return NET_DVR_FILE_EXCEPTION;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    *error = 0;
    // The position is shared by all callers of the handle, hence the step under the lock.
    return SimNextResult(search->asked, search->next, search->results, event);
}

uint32_t CSimEventSearch::Close(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.erase(handle) != 0 ? 0 : NET_DVR_ORDER_ERROR;
}

bool CSimEventSearch::Has(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.count(handle) != 0;
}

}  // namespace kelosim
