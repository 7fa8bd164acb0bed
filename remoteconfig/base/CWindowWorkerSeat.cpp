#include "CWindowWorkerSeat.h"

namespace YKConfig {

CWindowWorkerSeat::CWindowWorkerSeat(StopFunction stop) : m_stop(std::move(stop)) {}

CWindowWorkerSeat::~CWindowWorkerSeat() { Leave(); }

void CWindowWorkerSeat::Join(const std::shared_ptr<CWindowWorkers>& roster) {
    Leave();
    if (roster != nullptr) {
        roster->Add(this);
        m_roster = roster;
    }
}

void CWindowWorkerSeat::Leave() {
    if (const std::shared_ptr<CWindowWorkers> roster = m_roster.lock()) {
        roster->Remove(this);
    }
    m_roster.reset();
}

void CWindowWorkerSeat::StopWithWindow() {
    // Set first: a stop may serve events (a dialog the thread held ends),
    // and what they deliver is no longer wanted.
    m_bStoppedWithWindow = true;
    if (m_stop) {
        m_stop();
    }
}

}  // namespace YKConfig
