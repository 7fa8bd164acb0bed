#include "CWindowWorkers.h"

#include <algorithm>

namespace YKConfig {

void CWindowWorkers::Add(IWindowWorker* worker) {
    if (worker != nullptr && std::find(m_workers.begin(), m_workers.end(), worker) == m_workers.end()) {
        m_workers.push_back(worker);
    }
}

void CWindowWorkers::Remove(IWindowWorker* worker) {
    m_workers.erase(std::remove(m_workers.begin(), m_workers.end(), worker), m_workers.end());
}

void CWindowWorkers::StopAll() {
    // A stop runs no page code, but a copy keeps the walk safe should a
    // worker leave the roster while it stops.
    const std::vector<IWindowWorker*> workers = m_workers;
    for (IWindowWorker* worker : workers) {
        if (std::find(m_workers.begin(), m_workers.end(), worker) != m_workers.end()) {
            worker->StopWithWindow();
        }
    }
}

}  // namespace YKConfig
