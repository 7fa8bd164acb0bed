/*
 * Keeps an error's source and number in one 64-bit atomic, so a store replaces both at once and a
 * load sees a matching pair.
 */
#include "Public/CSimpleErrorCode.h"

namespace Kelo7310 {

// std::atomic cannot be copied, so the pair is loaded and stored by hand.
CSimpleErrorCode::CSimpleErrorCode(const CSimpleErrorCode& other)
    : m_ullPair(other.m_ullPair.load(std::memory_order_acquire)) {}

CSimpleErrorCode& CSimpleErrorCode::operator=(const CSimpleErrorCode& other) {
    m_ullPair.store(other.m_ullPair.load(std::memory_order_acquire), std::memory_order_release);
    return *this;
}

void CSimpleErrorCode::SetLastErrorCode(ErrorMgrSubModule subModule, unsigned int code) const {
    // Widened to 64 bits before the shift, as shifting a 32-bit value by 32 is undefined. Source 2
    // with number 7 gives 0x0000000200000007.
    m_ullPair.store((static_cast<uint64_t>(static_cast<uint32_t>(subModule)) << 32) | code, std::memory_order_release);
}

ErrorMgrSubModule CSimpleErrorCode::GetLastErrorSubModule() const {
    ErrorMgrSubModule subModule;
    unsigned int code;
    GetLastErrorCode(subModule, code);
    return subModule;
}

unsigned int CSimpleErrorCode::GetLastErrorNumber() const {
    ErrorMgrSubModule subModule;
    unsigned int code;
    GetLastErrorCode(subModule, code);
    return code;
}

void CSimpleErrorCode::GetLastErrorCode(ErrorMgrSubModule& subModule, unsigned int& code) const {
    const uint64_t pair = m_ullPair.load(std::memory_order_acquire);
    subModule = static_cast<ErrorMgrSubModule>(static_cast<uint32_t>(pair >> 32));
    code = static_cast<uint32_t>(pair);
}

}  // namespace Kelo7310
