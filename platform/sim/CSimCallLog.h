#ifndef KELOSIM_CSIMCALLLOG_H
#define KELOSIM_CSIMCALLLOG_H

#include <cstddef>
#include <deque>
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

private:
    static constexpr size_t kMaxRecords = 50000;
    std::mutex m_mutex;
    std::deque<simctl::CallRecord> m_records;
};

}  // namespace kelosim

#endif
