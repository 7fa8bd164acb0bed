#include "ipc/CIPCCustomProtocol.h"

namespace YKConfig {

static_assert(sizeof(CIPCCustomProtocol::m_struCustomPro) == 12992, "sixteen protocol records");

CIPCCustomProtocol::CIPCCustomProtocol(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, false) {}

void CIPCCustomProtocol::ShowCustomProInfo() {}

}  // namespace YKConfig
