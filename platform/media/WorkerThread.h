#ifndef KELOMEDIA_WORKERTHREAD_H
#define KELOMEDIA_WORKERTHREAD_H

#include <functional>
#include <thread>

#include "IWorkerActivity.h"

namespace kelomedia {

// The one way the stand-ins and the simulated world make a thread, so that
// none of theirs runs uncounted: the caller makes `worker` busy before the
// call, so that an idle wait right after it waits for the thread's first
// steps, and the new thread enters it before `body` runs, so that every
// clock wait there parks it. The thread keeps the worker until `body`
// returns; where the body leaves it (parked for good, say) is the body's
// affair. A null `worker` starts the thread uncounted, entering nothing.
// Join the thread as any other.
std::thread StartWorkerThread(WorkerActivityPtr worker, std::function<void()> body);

}  // namespace kelomedia

#endif
