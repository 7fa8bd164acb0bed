#include "image/CTransactionSet.h"

namespace YKConfig {

CTransactionSet::CTransactionSet(QWidget* parent) : CBaseDlgWithBusiness(parent, true, true, true, false, true) {}

void CTransactionSet::SetInitInfo() {}

}  // namespace YKConfig
