#ifndef KELOSIM_CSIMRECORDSEARCHPACE_H
#define KELOSIM_CSIMRECORDSEARCHPACE_H

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ZUL_Worker;

namespace kelosim {

// How fast a channel's record searches answer, as tests set it: how many
// "still searching" answers come before the first record, and a hold under
// which every next call waits inside the call until it is released, as a
// server slow between two answers.
class CSimRecordSearchPace {
public:
    static CSimRecordSearchPace& Instance();

    bool SetFindingAnswers(const std::string& deviceId, int channel, int answers);
    // The "still searching" answers a search of the channel opened now gives
    // before its first record (1 unless set).
    int FindingAnswers(const std::string& deviceId, int channel);
    bool Hold(const std::string& deviceId, int channel, bool held);
    int CallsHeld(const std::string& deviceId, int channel);
    // Returns once the channel is not held.
    void WaitWhileHeld(const std::string& deviceId, int channel);
    // Forgets every setting and releases every held call.
    void Clear();

private:
    using Key = std::pair<std::string, int>;

    CSimRecordSearchPace() = default;
    void WakeHeldLocked();

    std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<Key, int> m_finding;
    std::set<Key> m_held;
    std::map<Key, int> m_waiting;
    // The counted threads of the calls waiting while held.
    std::vector<ZUL_Worker*> m_heldWorkers;
};

}  // namespace kelosim

#endif
