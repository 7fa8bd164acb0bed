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
    // A failure's filter that matches every call; a call that has no
    // command or channel passes kNone.
    static constexpr int64_t kAny = INT64_MIN;
    static constexpr int64_t kNone = INT64_MIN + 1;

    // Filtered failures go only to calls with that command and channel.
    void FailNext(const std::string& function, uint32_t error, int times, int64_t command = kAny,
                  int64_t channel = kAny);
    // Lets `skip` matching calls through first, then fails one: a chain of
    // commands fails in its middle.
    void FailAfter(const std::string& function, uint32_t error, int skip, int64_t command = kAny,
                   int64_t channel = kAny);
    // The injected error for this call (and forgets it), 0 when none: the
    // first one queued for the function whose filter the call matches.
    uint32_t TakeFailure(const std::string& function, int64_t command = kNone, int64_t channel = kNone);
    void SetLatency(const std::string& function, int milliseconds);
    int LatencyFor(const std::string& function);
    void Clear();

private:
    std::mutex m_mutex;
    struct SFailure {
        uint32_t error;
        int64_t command;
        int64_t channel;
        int skip = 0;  // matching calls still to let through
    };
    std::map<std::string, std::deque<SFailure>> m_failures;
    std::map<std::string, int> m_latencies;
};

}  // namespace kelosim

#endif
