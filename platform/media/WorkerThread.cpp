#include "WorkerThread.h"

#include <utility>

namespace kelomedia {

std::thread StartWorkerThread(WorkerActivityPtr worker, std::function<void()> body) {
    return std::thread([worker = std::move(worker), body = std::move(body)] {
        worker->Enter();
        body();
    });
}

}  // namespace kelomedia
