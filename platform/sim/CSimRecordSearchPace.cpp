/*
 * Sets the pace of record searches per device and channel: a number of answers to give before the
 * first record, and a hold that blocks calls in WaitWhileHeld. Hold and Clear lift the hold and
 * wake the waiting threads under the same mutex, so no waiter can miss a release.
 */
#include "CSimRecordSearchPace.h"

#include <algorithm>

#include "ZulWorkers.h"

namespace kelosim {

CSimRecordSearchPace& CSimRecordSearchPace::Instance() {
    static CSimRecordSearchPace instance;
    return instance;
}

// Refusing values below 1 keeps the count that a search derives by taking one off from going
// negative.
bool CSimRecordSearchPace::SetFindingAnswers(const std::string& deviceId, int channel, int answers) {
    if (answers < 1) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finding[Key(deviceId, channel)] = answers;
    return true;
}

int CSimRecordSearchPace::FindingAnswers(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_finding.find(Key(deviceId, channel));
    return found == m_finding.end() ? 1 : found->second;
}

bool CSimRecordSearchPace::Hold(const std::string& deviceId, int channel, bool held) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (held) {
        m_held.insert(Key(deviceId, channel));
    } else {
        m_held.erase(Key(deviceId, channel));
        WakeHeldLocked();
    }
    return true;
}

int CSimRecordSearchPace::CallsHeld(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_waiting.find(Key(deviceId, channel));
    return found == m_waiting.end() ? 0 : found->second;
}

void CSimRecordSearchPace::WaitWhileHeld(const std::string& deviceId, int channel) {
    const Key key(deviceId, channel);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_held.count(key) == 0) {
        return;
    }
    ++m_waiting[key];
    // A held call waits for the test, not for the clock: its thread rests
    // meanwhile, and a release marks it busy before it wakes.
    ZUL_Worker* self = ZUL_Worker_Current();
    if (self != nullptr) {
        // Listed so that WakeHeldLocked can mark this thread busy from the releasing thread.
        m_heldWorkers.push_back(self);
    }
    // Each pass parks again, because a wake marks all listed workers busy, even those whose own
    // channel is still held.
    while (m_held.count(key) != 0) {
        if (self != nullptr) {
            self->Park(ZUL_NO_DEADLINE);
        }
        m_released.wait(lock);
    }
    if (self != nullptr) {
        self->Busy();
        // Removed while the lock is held, so a later wake does not touch a worker whose call has
        // left.
        m_heldWorkers.erase(std::find(m_heldWorkers.begin(), m_heldWorkers.end(), self));
    }
    --m_waiting[key];
}

// The caller must hold m_mutex, which covers m_heldWorkers.
void CSimRecordSearchPace::WakeHeldLocked() {
    // Every held call wakes to look; those still held rest again.
    for (ZUL_Worker* worker : m_heldWorkers) {
        worker->Busy();
    }
    m_released.notify_all();
}

void CSimRecordSearchPace::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finding.clear();
    m_held.clear();
    WakeHeldLocked();
}

}  // namespace kelosim
