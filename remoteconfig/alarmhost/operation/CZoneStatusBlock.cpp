#include "operation/CZoneStatusBlock.h"

#include <cstring>

#include "integrated/CAlarmDeviceIntegratedStatus.h"

namespace YKConfig {

CZoneStatusBlock::CZoneStatusBlock() { std::memset(&m_struStatus, 0, sizeof(m_struStatus)); }

bool CZoneStatusBlock::Read(CAlarmDeviceIntegratedStatus* reader) {
    std::memset(&m_struStatus, 0, sizeof(m_struStatus));
    m_bHeld = false;
    if (reader == nullptr) {
        return false;
    }
    tagStruGetStatusParam request{0, 0, &m_struStatus, 0};
    m_bHeld = reader->GetStatus(STATUS_ZONE, request) != 0;
    return m_bHeld;
}

}  // namespace YKConfig
