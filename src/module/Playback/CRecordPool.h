#ifndef KELO_MODULE_PLAYBACK_CRECORDPOOL_H
#define KELO_MODULE_PLAYBACK_CRECORDPOOL_H

#include <cstddef>
#include <deque>
#include <utility>

namespace Kelo7310 {

// Found records of one kind, kept in place: a search of many thousands of
// records does not allocate them one by one, and after Release the same
// slots are filled again. A record handed out stays where it is until the
// next Release; an exhausted pool throws std::bad_alloc.
template <class T>
class CRecordPool {
public:
    template <class... Args>
    T* Alloc(Args&&... args) {
        if (m_used < m_records.size()) {
            T& slot = m_records[m_used];
            slot = T(std::forward<Args>(args)...);
            ++m_used;
            return &slot;
        }
        m_records.emplace_back(std::forward<Args>(args)...);
        ++m_used;
        return &m_records.back();
    }

    // Every record handed out returns to the pool.
    void Release() { m_used = 0; }

    size_t InUse() const { return m_used; }

private:
    std::deque<T> m_records;
    size_t m_used = 0;
};

}  // namespace Kelo7310

#endif
