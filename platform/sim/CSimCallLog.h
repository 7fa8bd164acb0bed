#ifndef KELOSIM_CSIMCALLLOG_H
#define KELOSIM_CSIMCALLLOG_H

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace kelosim {

// The calls made into the simulated libraries, oldest first. Only the most
// recent entries are kept, so a long demo run does not grow without end.
class CSimCallLog {
public:
    void Add(simctl::CallRecord record);
    std::vector<simctl::CallRecord> Records();
    size_t Count(const std::string& function);
    void Clear();

    // Calls under way, from their start until their result; the peak is the
    // most of one function at once since the log was last cleared.
    void Enter(const std::string& function);
    void Leave(const std::string& function);
    int InProgress(const std::string& function);
    int PeakInProgress(const std::string& function);

private:
    static constexpr size_t kMaxRecords = 50000;
    std::mutex m_mutex;
    std::deque<simctl::CallRecord> m_records;
    struct SInProgress {
        int now = 0;
        int peak = 0;
    };
    std::map<std::string, SInProgress> m_inProgress;
};

}  // namespace kelosim

#endif
