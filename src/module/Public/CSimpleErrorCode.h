#ifndef KELO_MODULE_PUBLIC_CSIMPLEERRORCODE_H
#define KELO_MODULE_PUBLIC_CSIMPLEERRORCODE_H

#include <atomic>
#include <cstdint>

#include "Public/CErrorMgr.h"

namespace Kelo7310 {

// The lighter last error of the real-time stream and the local recorder: the
// source and its error number, the module being implied by the owner. Both
// may be set through a const owner (from its watchdog or callback thread).
class CSimpleErrorCode {
public:
    CSimpleErrorCode() = default;
    CSimpleErrorCode(const CSimpleErrorCode& other);
    CSimpleErrorCode& operator=(const CSimpleErrorCode& other);

    void SetLastErrorCode(ErrorMgrSubModule subModule, unsigned int code) const;

    ErrorMgrSubModule GetLastErrorSubModule() const;
    unsigned int GetLastErrorNumber() const;
    // Both halves read together, so a concurrent SetLastErrorCode never
    // yields the source of one error with the number of another.
    void GetLastErrorCode(ErrorMgrSubModule& subModule, unsigned int& code) const;

private:
    // Source in the high half, number in the low half.
    mutable std::atomic<uint64_t> m_ullPair{0};
};

}  // namespace Kelo7310

#endif
