/*
 * Answers record searches over a simulated device's recordings. Open checks the login and span,
 * gathers the matches once and stores them as a search under a new handle; Next then hands them
 * out from that list, and Close or Clear drops it. The matches come from the exact recordings set
 * for the channel or, where there are none set, from its generated timeline. The map of searches
 * is shared under m_mutex, which Next gives up while it waits on the pace, so it has to look its
 * handle up twice.
 */
#include "CSimRecordSearch.h"

#include "CSimMediaSessions.h"
#include "CSimRecordSearchPace.h"
#include "CSimScenario.h"
#include "CSimSearchExtras.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "SimSearchPaging.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

namespace {

// An ATM recorder's alarm recordings carry its cards in turn, each always
// the same one, whichever search finds it.
std::string SeededCard(const SDeviceDesc& device, const simctl::RecordSegment& segment) {
    // The test for an empty list also protects the modulo below from a zero divisor.
    if (device.recordingCards.empty() || segment.type != 2) {
        return std::string();
    }
    // The minute in which the recording begins picks the card: with three cards, a begin of 600
    // seconds is minute 10, and 10 % 3 = 1 gives the second card.
    const auto turn = static_cast<size_t>(segment.begin / 60) % device.recordingCards.size();
    return device.recordingCards[turn];
}

}  // namespace

uint32_t CSimRecordSearch::Open(int32_t login, int channel, uint32_t recordType, time_t from, time_t to,
                                const SSimVideoFormat& format, const std::string& card, int32_t* handle,
                                uint32_t locked, size_t passLimit) {
    auto lockWanted = [locked](bool isLocked) { return locked > 1 || (locked == 1) == isLocked; };
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = SimDescribeSpan(login, channel, from, to, &device, &clock);
    if (error != 0) {
        return error;
    }
    auto search = std::make_shared<SSearch>();
    search->login = login;
    search->deviceId = device.id;
    search->channel = channel;
    // One less than the setting, because Next takes nothing off this count on its first call: a
    // setting of 3 leaves 2 here.
    search->finding = CSimRecordSearchPace::Instance().FindingAnswers(device.id, channel) - 1;
    std::vector<simctl::SearchRecord> exact;
    // Exact recordings replace the timeline altogether; if none of them matches, the search stays
    // empty.
    if (CSimSearchExtras::Instance().ExactRecordings(device.id, channel, &exact)) {
        for (const auto& r : exact) {
            // Overlap is enough, but touching is not: a recording that ends exactly at `from` or
            // begins exactly at `to` is left out.
            if (r.end > from && r.begin < to &&
                (recordType == NET_DVR_RECORD_ALL || r.type == static_cast<int>(recordType)) &&
                (card.empty() || r.cardNumber == card) && lockWanted(r.locked)) {
                search->results.push_back(
                    simctl::RecordSegment{r.begin, r.end, r.type, r.fileName, r.size, r.locked, r.cardNumber});
                if (search->results.size() >= passLimit) {
                    break;
                }
            }
        }
    } else if (SimRecords(device, channel)) {
        const time_t now = static_cast<time_t>(clock / 1000);
        for (const auto& s : SimTimeline(device, channel, format).Segments(from, to, now)) {
            simctl::RecordSegment segment = SimSegment(s);
            segment.cardNumber = SeededCard(device, segment);
            if ((recordType == NET_DVR_RECORD_ALL || s.type == recordType) &&
                (card.empty() || segment.cardNumber == card) && lockWanted(segment.locked)) {
                search->results.push_back(segment);
                if (search->results.size() >= passLimit) {
                    break;  // the device ends a pass here; the caller asks again from there
                }
            }
        }
    }
    *handle = m_handles.NewHandle();
    // The search enters the map complete, so Next cannot meet a half-filled list.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searches[*handle] = search;
    return 0;
}

int CSimRecordSearch::Next(int32_t handle, simctl::RecordSegment* segment, uint32_t* error) {
    int32_t login = -1;
    std::string deviceId;
    int channel = 0;
    {
        // What the wait needs is copied out, so that a held call does not keep the lock and block
        // other searches or Close.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_searches.find(handle);
        if (it == m_searches.end()) {
            *error = NET_DVR_ORDER_ERROR;
            return -1;
        }
        login = it->second->login;
        deviceId = it->second->deviceId;
        channel = it->second->channel;
    }
    CSimRecordSearchPace::Instance().WaitWhileHeld(deviceId, channel);
    // A call on a lost login fails before CountNext runs, so it is not counted there.
    if (!CSimWorld::Instance().LoginConnected(login) || CSimSearchExtras::Instance().CountNext(deviceId, channel)) {
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return NET_DVR_FILE_EXCEPTION;
    }
    // Close or Clear may have removed the search during the wait.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_searches.find(handle);
    if (it == m_searches.end()) {
        *error = NET_DVR_ORDER_ERROR;
        return -1;
    }
    SSearch& search = *it->second;
    *error = 0;
    if (search.asked && search.next == 0 && search.finding > 0) {
        --search.finding;
        return NET_DVR_ISFINDING;
    }
    return SimNextResult(search.asked, search.next, search.results, segment);
}

uint32_t CSimRecordSearch::Close(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.erase(handle) != 0 ? 0 : NET_DVR_ORDER_ERROR;
}

void CSimRecordSearch::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searches.clear();
}

}  // namespace kelosim
