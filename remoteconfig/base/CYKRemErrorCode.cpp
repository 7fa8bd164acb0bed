#include "CYKRemErrorCode.h"

#include <cstdint>

#include "YKRemOutputDebug.h"

// Constructed while the library loads. Its storage is zero before that, so a
// record made by an earlier static initialiser finds no slot and is only
// logged.
static CYKRemErrorCode g_YKRemErrorCode;

CYKRemErrorCode* CYKRemErrorCode::GetInstance() { return &g_YKRemErrorCode; }

ZUL_TLS CYKRemErrorCode::CreateRuntimeSlot() {
    ZUL_TLS slot = nullptr;
    if (ZUL_ThreadTls_Create(&slot) != 0) {
        return nullptr;
    }
    return slot;
}

CYKRemErrorCode::CYKRemErrorCode(SlotCreator create) {
    m_kindSlot = create();
    m_codeSlot = create();
}

CYKRemErrorCode::~CYKRemErrorCode() {
    // A call that still arrives during exit then behaves as before the load.
    if (m_kindSlot != nullptr) {
        ZUL_ThreadTls_Destroy(&m_kindSlot);
        m_kindSlot = nullptr;
    }
    if (m_codeSlot != nullptr) {
        ZUL_ThreadTls_Destroy(&m_codeSlot);
        m_codeSlot = nullptr;
    }
}

// The values are kept in the slots' pointers themselves: no allocation on
// the thousand failure paths that record here.
void CYKRemErrorCode::SetYKRemInterLastError(int kind, int code) {
    if (m_kindSlot != nullptr) {
        ZUL_ThreadTls_Set(&m_kindSlot, reinterpret_cast<void*>(static_cast<uintptr_t>(static_cast<uint32_t>(kind))));
    }
    if (m_codeSlot != nullptr) {
        ZUL_ThreadTls_Set(&m_codeSlot, reinterpret_cast<void*>(static_cast<uintptr_t>(static_cast<uint32_t>(code))));
    }
    YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Ostrelle ErrorCode is: %d, %d", kind, code);
}

uint64_t CYKRemErrorCode::GetYKRemInterLastError() const {
    if (m_kindSlot == nullptr || m_codeSlot == nullptr) {
        return 0;
    }
    ZUL_TLS kindSlot = m_kindSlot;
    ZUL_TLS codeSlot = m_codeSlot;
    const auto kind = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ZUL_ThreadTls_Get(&kindSlot)));
    const auto code = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ZUL_ThreadTls_Get(&codeSlot)));
    return (static_cast<uint64_t>(code) << 32) | kind;
}
