#include "WorkerThread.h"

#include <utility>

namespace kelomedia {

std::thread StartWorkerThread(WorkerActivityPtr worker, std::function<void()> body) {
    return std::thread([worker = std::move(worker), body = std::move(body)] {
        // A thread without a worker runs uncounted: the stream pump's callers
        // may leave it out.
        if (worker) {
            worker->Enter();
        }
        body();
    });
}

}  // namespace kelomedia
