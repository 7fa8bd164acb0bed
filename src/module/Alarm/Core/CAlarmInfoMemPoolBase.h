#ifndef KELO_MODULE_ALARM_CORE_CALARMINFOMEMPOOLBASE_H
#define KELO_MODULE_ALARM_CORE_CALARMINFOMEMPOOLBASE_H

#include <cstddef>
#include <new>
#include <utility>

#include "Alarm/Core/CAlarmOrderedPool.h"
#include "Zul.h"

namespace Kelo7310 {

// What a pool holds at one moment, for tests and benchmarks.
struct AlarmPoolStatistics {
    std::size_t blocksOut = 0;  // taken and not given back
    std::size_t chunks = 0;     // memory chunks the pool has grown by
};

// A pool of blocks for one type T: alarm records take it as their empty
// second base, SDK alarm bodies use it directly. Alarms arrive at the rate
// devices send them, so once a pool has grown a record or a body costs no
// heap allocation. The pool keeps every chunk until process exit.
//
// The pools are static objects that exist before main and go after every
// function-local singleton, so the alarm centre may still hold records when
// it is destroyed at exit. Each pool has a mutex of its own, taken last and
// never together with another pool's.
template <class T>
class CAlarmInfoMemPoolBase {
public:
    // A block for one T, not initialised. Throws std::bad_alloc when the pool
    // cannot grow; never null.
    static T* SafeMalloc() {
        ZUL_AutoLock lock(m_mutextPool);
        T* block = m_AlarmInfoPool.Malloc();
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        ++m_blocksOut;
        return block;
    }

    // Runs T's destructor and returns the block; false for null.
    static bool Destruct(T* object) {
        if (object == nullptr) {
            return false;
        }
        ZUL_AutoLock lock(m_mutextPool);
        m_AlarmInfoPool.Destroy(object);
        --m_blocksOut;
        return true;
    }

    // Returns a block without running a destructor: for plain SDK bodies and
    // for a record whose construction failed. False for null.
    static bool FreeBlock(T* block) {
        if (block == nullptr) {
            return false;
        }
        ZUL_AutoLock lock(m_mutextPool);
        m_AlarmInfoPool.Free(block);
        --m_blocksOut;
        return true;
    }

    static AlarmPoolStatistics Statistics() {
        ZUL_AutoLock lock(m_mutextPool);
        return AlarmPoolStatistics{m_blocksOut, m_AlarmInfoPool.CountChunks()};
    }

protected:
    // Builds a T in a block of this pool; the block goes back when the
    // constructor throws.
    template <class... Args>
    static T* Create(Args&&... args) {
        T* block = SafeMalloc();
        try {
            return new (block) T(std::forward<Args>(args)...);
        } catch (...) {
            FreeBlock(block);
            throw;
        }
    }

private:
    // Inline statics: every source file that names the pool shares one.
    static inline ZUL_Mutex m_mutextPool;
    // boost's object pool, 32 blocks first and no bound, freeing in address
    // order.
    static inline CAlarmOrderedPool<T> m_AlarmInfoPool{32, 0};
    static inline std::size_t m_blocksOut = 0;
};

}  // namespace Kelo7310

#endif
