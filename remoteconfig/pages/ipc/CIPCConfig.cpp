#include "ipc/CIPCConfig.h"

#include <utility>

namespace YKConfig {

CIPCConfig::CIPCConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, true, true, true, false, false) {}

void CIPCConfig::GetNetAndName(QString address, QString port, QString name) {
    m_strAddress = std::move(address);
    m_strPort = std::move(port);
    m_strName = std::move(name);
}

void CIPCConfig::ShowIPCInfo() {}

}  // namespace YKConfig
