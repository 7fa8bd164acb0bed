#include "CReaderFailures.h"

#include "CYKRemErrorCode.h"

namespace YKConfig {

void CReaderFailures::Keep(int step) {
    const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    // A worker that recorded nothing has nothing to tell: the teller's
    // own error then stands rather than none at all.
    if (pair == 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pairs[step] = pair;
    m_last = pair;
}

void CReaderFailures::Restore(uint64_t pair) {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(CYKRemErrorCode::KindOf(pair),
                                                           CYKRemErrorCode::CodeOf(pair));
}

bool CReaderFailures::Adopt(int step) const {
    uint64_t pair = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto kept = m_pairs.find(step);
        if (kept == m_pairs.end()) {
            return false;
        }
        pair = kept->second;
    }
    Restore(pair);
    return true;
}

bool CReaderFailures::AdoptLast() const {
    uint64_t pair = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_last == 0) {
            return false;
        }
        pair = m_last;
    }
    Restore(pair);
    return true;
}

void CReaderFailures::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pairs.clear();
    m_last = 0;
}

}  // namespace YKConfig
