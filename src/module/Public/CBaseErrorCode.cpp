#include "Public/CBaseErrorCode.h"

namespace KELO_CORE_NS {

CBaseErrorCode::CBaseErrorCode(const CBaseErrorCode& other) : m_ullLastErrorCode(other.GetLastErrorCode()) {}

CBaseErrorCode& CBaseErrorCode::operator=(const CBaseErrorCode& other) {
    SetLastErrorCode(other.GetLastErrorCode());
    return *this;
}

void CBaseErrorCode::SetLastErrorCode(ErrorMgrMainModule mainModule, ErrorMgrSubModule subModule, unsigned int code) {
    SetLastErrorCode(CErrorMgr::CreateErrorCode(mainModule, subModule, code));
}

}  // namespace KELO_CORE_NS
