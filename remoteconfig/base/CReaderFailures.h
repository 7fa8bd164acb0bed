#ifndef YK_CONFIG_BASE_CREADERFAILURES_H
#define YK_CONFIG_BASE_CREADERFAILURES_H

#include <cstdint>
#include <map>
#include <mutex>

namespace YKConfig {

// The last error of each failed step of a worker thread, carried to the
// thread that tells the failure. The library's last error is one pair per
// thread, so what a worker's call recorded is lost to the GUI thread,
// which would otherwise name whatever it did itself last. A step is what
// the worker reports one result for: a channel, or one search.
class CReaderFailures {
public:
    // The worker's own last error, kept for the step; right after the call
    // that failed, on the worker. Nothing is kept while the worker has
    // recorded no error.
    void Keep(int step);
    // The kept pair of the step becomes the calling thread's last error;
    // false, and nothing changed, when the step kept none.
    bool Adopt(int step) const;
    // The same for the step that failed last.
    bool AdoptLast() const;
    // A new run keeps its own.
    void Clear();

private:
    static void Restore(uint64_t pair);

    mutable std::mutex m_mutex;
    std::map<int, uint64_t> m_pairs;
    // 0 while no step kept a pair: a kept pair is never 0.
    uint64_t m_last = 0;
};

}  // namespace YKConfig

#endif
