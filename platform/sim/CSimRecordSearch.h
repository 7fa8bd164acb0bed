#ifndef KELOSIM_CSIMRECORDSEARCH_H
#define KELOSIM_CSIMRECORDSEARCH_H

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SimVideoFormat.h"
#include "simctl/SimMediaControl.h"

namespace kelosim {

class CSimMediaSessions;

// Record searches of the simulated devices: a search finds the channel's
// recordings once, then hands them out one by one the way the device does,
// a pass at most NET_DVR_FIND_PASS_LIMIT long.
class CSimRecordSearch {
public:
    explicit CSimRecordSearch(CSimMediaSessions& handles) : m_handles(handles) {}

    // A card number (empty: any) finds only the recordings of that card;
    // `locked` 0 only unlocked recordings, 1 only locked ones, else both.
    // One search gives at most `passLimit` records.
    uint32_t Open(int32_t login, int channel, uint32_t recordType, time_t from, time_t to,
                  const SSimVideoFormat& format, const std::string& card, int32_t* handle, uint32_t locked,
                  size_t passLimit);
    // Statuses 1000 found, 1001 none, 1002 still searching, 1003 no more;
    // -1 with *error for a call that fails.
    int Next(int32_t handle, simctl::RecordSegment* segment, uint32_t* error);
    uint32_t Close(int32_t handle);
    void Clear();

private:
    struct SSearch {
        int32_t login = -1;
        std::string deviceId;
        int channel = 0;
        std::vector<simctl::RecordSegment> results;
        size_t next = 0;
        bool asked = false;
        int finding = 0;  // "still searching" answers left after the first
    };

    CSimMediaSessions& m_handles;
    std::mutex m_mutex;
    std::map<int32_t, std::shared_ptr<SSearch>> m_searches;
};

}  // namespace kelosim

#endif
