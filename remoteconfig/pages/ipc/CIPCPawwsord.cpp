#include "ipc/CIPCPawwsord.h"

namespace YKConfig {

CIPCPawwsord::CIPCPawwsord(QWidget* parent) : CBaseDlgWithBusiness(parent, true, true, true, false, false) {}

void CIPCPawwsord::ShowIPCInfo(const QString& name, const QString& storedPassword, const QString& userName) {
    m_strName = name;
    m_strStoredPassword = storedPassword;
    m_strUserName = userName;
}

}  // namespace YKConfig
