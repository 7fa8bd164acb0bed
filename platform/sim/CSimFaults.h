#ifndef KELOSIM_CSIMFAULTS_H
#define KELOSIM_CSIMFAULTS_H

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace kelosim {

// Failures and delays that tests ask for, by function name.
class CSimFaults {
public:
    void FailNext(const std::string& function, uint32_t error, int times);
    // The injected error for this call (and forgets it), 0 when none.
    uint32_t TakeFailure(const std::string& function);
    void SetLatency(const std::string& function, int milliseconds);
    int LatencyFor(const std::string& function);
    void Clear();

private:
    std::mutex m_mutex;
    std::map<std::string, std::deque<uint32_t>> m_failures;
    std::map<std::string, int> m_latencies;
};

}  // namespace kelosim

#endif
