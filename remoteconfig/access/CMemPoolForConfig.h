#ifndef YK_CONFIG_ACCESS_CMEMPOOLFORCONFIG_H
#define YK_CONFIG_ACCESS_CMEMPOOLFORCONFIG_H

#include <cstdint>

namespace YKConfig {

// One long-lived scratch buffer, lent to one borrower at a time: it grows
// in whole blocks up to a maximum, never shrinks, and is wiped when given
// back, so every loan starts zeroed and a loan that fits costs nothing.
//
// The pool has no lock. The batch accessors borrow from the calling
// thread's own set of pools (below), so two threads never share a buffer.
class CMemPoolForConfig {
public:
    // Why the last request was refused; a later success keeps it.
    enum EState : int32_t {
        StateNone = 0,
        StateNoMemory = 2,
        StateTooLarge = 3,
        StateLent = 4,
    };

    CMemPoolForConfig(unsigned int initialSize, unsigned int blockSize, unsigned int maximumSize);
    ~CMemPoolForConfig();
    CMemPoolForConfig(const CMemPoolForConfig&) = delete;
    CMemPoolForConfig& operator=(const CMemPoolForConfig&) = delete;

    // At least `bytes` zeroed bytes, or null when lent already, when the
    // rounded size passes the maximum or when memory ran out.
    void* NewAlloc(unsigned long bytes);
    // Whether NewAlloc would lend `bytes` now, as far as can be told without
    // allocating: not lent, and the rounded size within the maximum.
    bool CanLend(unsigned long bytes) const;
    // Wipes the buffer and takes it back; harmless on a pool not lent.
    void DelAlloc();
    // A fresh zeroed buffer of exactly `size` bytes in place of the old one;
    // 0 when memory ran out (the pool is then empty).
    int MemPoolCreate(unsigned int size);

    uint32_t CurrentSize() const { return m_dwCurSize; }
    int32_t State() const { return m_iState; }
    bool IsLent() const { return m_dwUsed != 0; }
    const unsigned char* Buffer() const { return m_pBuffer; }

private:
    // Replaces the buffer by a zeroed one of `size` bytes; false (state 2,
    // library error recorded) when memory ran out.
    bool Reallocate(uint32_t size);
    // The size a request grows the buffer to, in whole blocks.
    unsigned long Rounded(unsigned long bytes) const;

    uint32_t m_dwCurSize = 0;
    uint32_t m_dwBlockSize;
    uint32_t m_dwMaxSize;
    int32_t m_iState = StateNone;
    uint32_t m_dwUsed = 0;
    unsigned char* m_pBuffer = nullptr;
    // Bytes of the present loan: only they can have been written, so only
    // they need wiping when it comes back (the rest stayed zero).
    unsigned long m_lentBytes = 0;
};

// The batch accessors' pools, one set per thread: the conditions and the
// records of a batch, its status words, and the target conditions of a
// copy to other channels.
extern thread_local CMemPoolForConfig g_ConditionMem;
extern thread_local CMemPoolForConfig g_ConfigMem;
extern thread_local CMemPoolForConfig g_iStateMem;
extern thread_local CMemPoolForConfig g_ConditionUsedCopyMem;

// A loan from one pool that goes back on every way out of a scope.
class CPoolLoan {
public:
    CPoolLoan(CMemPoolForConfig& pool, unsigned long bytes) : m_pool(pool), m_data(pool.NewAlloc(bytes)) {}
    ~CPoolLoan() {
        if (m_data) {
            m_pool.DelAlloc();
        }
    }
    CPoolLoan(const CPoolLoan&) = delete;
    CPoolLoan& operator=(const CPoolLoan&) = delete;
    void* Data() const { return m_data; }
    explicit operator bool() const { return m_data != nullptr; }

private:
    CMemPoolForConfig& m_pool;
    void* m_data;
};

}  // namespace YKConfig

#endif
