#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

CBaseErrorCode::CBaseErrorCode(const CBaseErrorCode& other) : m_ullLastErrorCode(other.GetLastErrorCode()) {}

CBaseErrorCode& CBaseErrorCode::operator=(const CBaseErrorCode& other) {
    SetLastErrorCode(other.GetLastErrorCode());
    return *this;
}

void CBaseErrorCode::SetLastErrorCode(ErrorMgrMainModule mainModule, ErrorMgrSubModule subModule, unsigned int code) {
    SetLastErrorCode(CErrorMgr::CreateErrorCode(mainModule, subModule, code));
}

}  // namespace Kelo7310
