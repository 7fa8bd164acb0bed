#include "InfoMgr/DeviceMgr/Device/CAlarmIn.h"

#include "InfoMgr/DeviceMgr/Device/CDevice.h"

namespace Kelo7310 {

CAlarmIn::CAlarmIn(unsigned int number, const std::string& name, Type type, CDevice* host,
                   const std::vector<unsigned int>& channelNos)
    : m_nNumber(number), m_type(type), m_pHost(host), m_strName(name), m_vecChannelNos(channelNos) {}

CAlarmIn::~CAlarmIn() { m_pHost.store(nullptr, std::memory_order_release); }

tagDeviceData CAlarmIn::GetHostDeviceData() const {
    const CDevice* host = GetHostDevice();
    return host != nullptr ? host->GetDeviceData() : tagDeviceData();
}

bool CAlarmIn::TrySetChannelNos(const std::vector<unsigned int>& channelNos) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (channelNos == m_vecChannelNos) {
            return false;
        }
        m_vecChannelNos = channelNos;
    }
    NotifyObservers(StateChannelNos);
    return true;
}

std::vector<unsigned int> CAlarmIn::GetChannelNos() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecChannelNos;
}

std::string CAlarmIn::GetName() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strName;
}

void CAlarmIn::SetName(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strName = name;
}

}  // namespace Kelo7310
