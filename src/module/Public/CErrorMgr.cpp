#include "Public/CErrorMgr.h"

namespace KELO_CORE_NS {

uint32_t CErrorMgr::CreateModuleCode(ErrorMgrMainModule mainModule, ErrorMgrSubModule subModule) {
    return (static_cast<uint32_t>(mainModule) << 16) + static_cast<uint32_t>(subModule);
}

uint64_t CErrorMgr::CreateErrorCode(ErrorMgrMainModule mainModule, ErrorMgrSubModule subModule, unsigned int code) {
    return (static_cast<uint64_t>(CreateModuleCode(mainModule, subModule)) << 32) | static_cast<uint64_t>(code);
}

}  // namespace KELO_CORE_NS
