#include "CSimCallLog.h"

namespace kelosim {

void CSimCallLog::Add(simctl::CallRecord record) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_records.size() >= kMaxRecords) {
        m_records.pop_front();
    }
    m_records.push_back(std::move(record));
}

std::vector<simctl::CallRecord> CSimCallLog::Records() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<simctl::CallRecord>(m_records.begin(), m_records.end());
}

size_t CSimCallLog::Count(const std::string& function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t count = 0;
    for (const simctl::CallRecord& record : m_records) {
        if (record.function == function) {
            ++count;
        }
    }
    return count;
}

void CSimCallLog::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
    // Calls under way stay under way: only their peak starts again.
    for (auto& entry : m_inProgress) {
        entry.second.peak = entry.second.now;
    }
}

void CSimCallLog::Enter(const std::string& function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SInProgress& calls = m_inProgress[function];
    ++calls.now;
    if (calls.now > calls.peak) {
        calls.peak = calls.now;
    }
}

void CSimCallLog::Leave(const std::string& function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_inProgress[function].now;
}

int CSimCallLog::InProgress(const std::string& function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_inProgress.find(function);
    return found == m_inProgress.end() ? 0 : found->second.now;
}

int CSimCallLog::PeakInProgress(const std::string& function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_inProgress.find(function);
    return found == m_inProgress.end() ? 0 : found->second.peak;
}

}  // namespace kelosim
