#ifndef KELO_MODULE_PUBLIC_CBASEERRORCODE_H
#define KELO_MODULE_PUBLIC_CBASEERRORCODE_H

#include <atomic>
#include <cstdint>

#include "Public/CErrorMgr.h"

namespace KELO_CORE_NS {

// The last error of an object that calls a closed library: one 64-bit code in
// the layout of CErrorMgr::CreateErrorCode, 0 while no error happened. The
// owner writes it right after a failure; the user interface reads it right
// after an operation returned false, possibly from another thread.
class CBaseErrorCode {
public:
    CBaseErrorCode() = default;
    CBaseErrorCode(const CBaseErrorCode& other);
    CBaseErrorCode& operator=(const CBaseErrorCode& other);

    uint64_t GetLastErrorCode() const { return m_ullLastErrorCode.load(std::memory_order_acquire); }
    // The high and the low half, as CErrorInfoMgr::GetErrorInfo takes them.
    uint32_t GetLastErrorModuleCode() const { return CErrorMgr::ModuleCodeOf(GetLastErrorCode()); }
    uint32_t GetLastErrorNumber() const { return CErrorMgr::NumberOf(GetLastErrorCode()); }

    void SetLastErrorCode(uint64_t code) { m_ullLastErrorCode.store(code, std::memory_order_release); }
    void SetLastErrorCode(ErrorMgrMainModule mainModule, ErrorMgrSubModule subModule, unsigned int code);

private:
    std::atomic<uint64_t> m_ullLastErrorCode{0};
};

}  // namespace KELO_CORE_NS

#endif
