/*
 * Holds the failures and delays that tests inject, keyed by function name. Failures wait in a
 * queue per function and are used up as matching calls take them, while a delay stays in force
 * until it is changed or cleared. One mutex guards both.
 */
#include "CSimFaults.h"

namespace kelosim {

void CSimFaults::FailNext(const std::string& function, uint32_t error, int times, int64_t command, int64_t channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A count of 0 or less queues nothing.
    for (int i = 0; i < times; ++i) {
        m_failures[function].push_back(SFailure{error, command, channel});
    }
}

void CSimFaults::FailAfter(const std::string& function, uint32_t error, int skip, int64_t command, int64_t channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures[function].push_back(SFailure{error, command, channel, skip < 0 ? 0 : skip});
}

uint32_t CSimFaults::TakeFailure(const std::string& function, int64_t command, int64_t channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_failures.find(function);
    if (found == m_failures.end()) {
        return 0;
    }
    std::deque<SFailure>& queue = found->second;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if ((it->command == kAny || it->command == command) && (it->channel == kAny || it->channel == channel)) {
            // A failure still skipping uses up the call, and later ones in the queue are not
            // looked at. With skip 2, two matching calls get 0 and the third gets the error.
            if (it->skip > 0) {
                --it->skip;
                return 0;
            }
            const uint32_t error = it->error;
            queue.erase(it);
            return error;
        }
    }
    return 0;
}

void CSimFaults::SetLatency(const std::string& function, int milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (milliseconds <= 0) {
        m_latencies.erase(function);
    } else {
        m_latencies[function] = milliseconds;
    }
}

int CSimFaults::LatencyFor(const std::string& function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int total = 0;
    auto own = m_latencies.find(function);
    if (own != m_latencies.end()) {
        total += own->second;
    }
    // The delay set for "*" is added to the function's own: 50 and 20 give 70.
    auto every = m_latencies.find("*");
    if (every != m_latencies.end()) {
        total += every->second;
    }
    return total;
}

void CSimFaults::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures.clear();
    m_latencies.clear();
}

}  // namespace kelosim
