#ifndef KELOSIM_CSIMACTIVITY_H
#define KELOSIM_CSIMACTIVITY_H

#include <cstdint>
#include <functional>
#include <memory>

namespace kelomedia {
class IWorkerActivity;
}

namespace kelosim {

// The worker threads of the simulated world and of the stand-ins over it
// (stream pumps, the SDK's callback thread, the player's decoding threads,
// calls waiting out a latency), counted by the portable runtime's worker
// accounting as its simulated kind. The world is idle when every one of them
// is parked, none of them until a time the clock has reached: then nothing
// is due until the clock moves or someone hands a worker work. The program's
// own workers count in the same accounting but not here.
class CSimActivity {
public:
    static CSimActivity& Instance();

    // A worker that counts until the pointer goes; it starts busy or parked
    // with no deadline (a thread that has not started yet). The name is what
    // a test's hang report shows.
    std::shared_ptr<kelomedia::IWorkerActivity> NewWorker(bool busy, const char* name = "simulated worker");
    // ZUL_Sleep that an idle wait sees: on a worker's thread the worker is
    // parked until the sleep's end, on any other thread the sleep counts as
    // a worker of its own. `over`, when given, ends the sleep early once it
    // holds (looked at whenever the clock moves, and now and then).
    void Sleep(unsigned milliseconds, const std::function<bool()>& over = nullptr);
    // The same sleep to a tick fixed by the caller, so that it can announce
    // the wait only once the clock moving can no longer shift its end.
    void SleepUntil(uint64_t end, const std::function<bool()>& over = nullptr);
    void WaitIdle();

private:
    CSimActivity() = default;
};

}  // namespace kelosim

#endif
