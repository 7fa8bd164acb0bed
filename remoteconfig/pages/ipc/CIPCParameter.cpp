#include "ipc/CIPCParameter.h"

namespace YKConfig {

CIPCParameter::CIPCParameter(QWidget* parent) : CBaseDlgWithBusiness(parent, true, true, true, false, false) {}

void CIPCParameter::ShowIPCParameterInfo() {}

}  // namespace YKConfig
