#ifndef YK_CONFIG_BASE_CYKREMERRORCODE_H
#define YK_CONFIG_BASE_CYKREMERRORCODE_H

#include <cstdint>

#include "Zul.h"

// The library's last error, one pair (kind, code) per thread. Kind 0 is a
// code of the library itself, kind 1 a network SDK error number taken right
// after the failed call. Every failing operation records its pair before it
// returns the failure value; success records nothing, so a pair is read only
// right after a call that failed, on the thread that made it.
class CYKRemErrorCode {
public:
    // Codes of kind 0.
    enum LibraryCode : int {
        NoMemory = 1,
        InvalidParameter = 2,
        NotInitialized = 3,
        CalledOrderError = 12,
    };

    // Makes a thread-local slot; 0 when none could be made. The store's
    // own default is the portable runtime's.
    using SlotCreator = ZUL_TLS (*)();

    static CYKRemErrorCode* GetInstance();

    explicit CYKRemErrorCode(SlotCreator create = &CreateRuntimeSlot);
    ~CYKRemErrorCode();
    CYKRemErrorCode(const CYKRemErrorCode&) = delete;
    CYKRemErrorCode& operator=(const CYKRemErrorCode&) = delete;

    // Stores the pair for the calling thread, as far as its slots exist, and
    // logs it in every case.
    void SetYKRemInterLastError(int kind, int code);
    // Low 32 bits the kind, high 32 bits the code, each as its 32-bit two's
    // complement; 0 when either slot is missing or nothing was recorded.
    uint64_t GetYKRemInterLastError() const;

    static int KindOf(uint64_t pair) { return static_cast<int32_t>(static_cast<uint32_t>(pair)); }
    static int CodeOf(uint64_t pair) { return static_cast<int32_t>(static_cast<uint32_t>(pair >> 32)); }

private:
    static ZUL_TLS CreateRuntimeSlot();

    // Plain handles: they are written only while the library loads and at
    // exit, when nothing else uses the store.
    ZUL_TLS m_kindSlot = nullptr;
    ZUL_TLS m_codeSlot = nullptr;
};

#endif
