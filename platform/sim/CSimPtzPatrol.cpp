/*
 * Gives each patrolling camera a worker thread that loops over its stops. Start ends the camera's
 * old run before launching a new one; Stop and StopAll take runs out of m_runs under the lock,
 * then raise the flag and join outside it. Starts for one camera must not overlap; CSimPtz makes
 * them under its own lock.
 */
#include "CSimPtzPatrol.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "CSimActivity.h"
#include "IWorkerActivity.h"
#include "WorkerThread.h"

namespace kelosim {

// The worker holds a plain pointer to this, so it must live until the thread is joined.
struct CSimPtzPatrol::SRun {
    std::atomic<bool> stop{false};
    std::thread thread;
};

CSimPtzPatrol& CSimPtzPatrol::Instance() {
    static CSimPtzPatrol* patrol = new CSimPtzPatrol();
    return *patrol;
}

void CSimPtzPatrol::Start(const std::string& camera, std::vector<SStop> stops) {
    Stop(camera);
    // The loop's modulo needs at least one stop.
    if (stops.empty()) {
        return;
    }
    auto run = std::make_unique<SRun>();
    SRun* state = run.get();
    std::shared_ptr<kelomedia::IWorkerActivity> worker =
        CSimActivity::Instance().NewWorker(true, "simulated PTZ patrol");
    run->thread = kelomedia::StartWorkerThread(worker, [state, stops = std::move(stops)] {
        for (size_t next = 0; !state->stop.load(); next = (next + 1) % stops.size()) {
            stops[next].moveThere();
            CSimActivity::Instance().Sleep(std::max(1u, stops[next].dwellMs), [state] { return state->stop.load(); });
        }
    });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runs[camera] = std::move(run);
}

void CSimPtzPatrol::Stop(const std::string& camera) {
    std::unique_ptr<SRun> run;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_runs.find(camera);
        if (found == m_runs.end()) {
            return;
        }
        run = std::move(found->second);
        m_runs.erase(found);
    }
    run->stop.store(true);
    run->thread.join();
}

void CSimPtzPatrol::StopAll() {
    std::map<std::string, std::unique_ptr<SRun>> runs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        runs.swap(m_runs);
    }
    // Raising all flags before the first join lets the workers finish side by side.
    for (auto& run : runs) {
        run.second->stop.store(true);
    }
    for (auto& run : runs) {
        run.second->thread.join();
    }
}

}  // namespace kelosim
