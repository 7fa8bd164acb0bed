#include "InfoMgr/SMSMgr/CSMS.h"

#include <cstring>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CSingleton.h"
#include "StreamClient.h"

namespace Kelo7310 {

CSMS::CSMS(const tagSMSData& data) : m_data(data) {}

void CSMS::SetError(ErrorMgrSubModule sub, unsigned int code) { SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, sub, code); }

bool CSMS::SetAddrAndPort(const std::string& address, unsigned short port) {
    bool changed = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (address.empty()) {
            SetError(CErrorMgr::EMS_CLIENT, ErrorInvalidParam);
            return false;
        }
        const bool taken = CSingleton<CSMSMgr>::Instance()->IsCondition(
            [&](const tagSMSData& other) {
                return std::strncmp(other.Address, address.c_str(), 64) == 0 && other.Port == port;
            },
            m_data.LSH);
        if (taken) {
            SetError(CErrorMgr::EMS_CLIENT, ErrorRepeated);
            return false;
        }
        if (std::strncmp(m_data.Address, address.c_str(), 64) != 0 || m_data.Port != port) {
            tagSMSData changedData = m_data;
            CopyFieldText(changedData.Address, address);
            changedData.Port = port;
            CSMSDataProcess::Update(changedData);
            m_data = changedData;
            changed = true;
        }
    }
    if (changed) {
        NotifyObservers(StateAddressChanged);
    }
    return true;
}

bool CSMS::SetName(const std::string& name) {
    bool changed = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (name.empty()) {
            SetError(CErrorMgr::EMS_CLIENT, ErrorInvalidParam);
            return false;
        }
        const bool taken = CSingleton<CSMSMgr>::Instance()->IsCondition(
            [&](const tagSMSData& other) { return std::strncmp(other.Name, name.c_str(), 64) == 0; }, m_data.LSH);
        if (taken) {
            SetError(CErrorMgr::EMS_CLIENT, ErrorRepeated);
            return false;
        }
        if (std::strncmp(m_data.Name, name.c_str(), 64) != 0) {
            tagSMSData changedData = m_data;
            CopyFieldText(changedData.Name, name);
            CSMSDataProcess::Update(changedData);
            m_data = changedData;
            changed = true;
        }
    }
    if (changed) {
        NotifyObservers(StateAddressChanged);
    }
    return true;
}

void CSMS::SetProtocolType(tagSMSData::ProtocolType protocol) {
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_data.Protocol == protocol) {
            return;
        }
        tagSMSData changedData = m_data;
        changedData.Protocol = protocol;
        CSMSDataProcess::Update(changedData);
        m_data = changedData;
    }
    NotifyObservers(StateProtocolChanged);
}

bool CSMS::GetRemoteConfig(unsigned short& lowerPort, unsigned short& upperPort, unsigned short& listenPort) {
    // Only the address is read under the lock: the exchange with the server
    // does not hold up the setters.
    const std::string address = GetAddress();
    const int client = MF_ClientInit(address.c_str(), kPrivatePort);
    if (client == 0) {
        SetError(CErrorMgr::EMS_SMS, kClientInitFailed);
        return false;
    }
    int unused1 = 0;
    int unused2 = 0;
    int error = 0;
    const bool ok = MF_StateQuery(client, &unused1, &unused2, &lowerPort, &upperPort, &listenPort, &error) == 0;
    if (!ok) {
        SetError(CErrorMgr::EMS_SMS, static_cast<unsigned int>(error));
    }
    MF_ClientDestroy(client);
    return ok;
}

bool CSMS::SetRemoteConfig(unsigned short listenPort, unsigned short lowerPort, unsigned short upperPort,
                           unsigned short privatePort) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string address = FieldText(m_data.Address);
    const int client = MF_ClientInit(address.c_str(), privatePort);
    if (client == 0) {
        SetError(CErrorMgr::EMS_SMS, kClientInitFailed);
        return false;
    }
    int error = 0;
    bool ok = MF_ClientRemoteConfig(client, listenPort, privatePort, upperPort, lowerPort, &error) == 0;
    if (!ok) {
        SetError(CErrorMgr::EMS_SMS, static_cast<unsigned int>(error));
    }
    MF_ClientDestroy(client);
    if (ok) {
        ok = SetAddrAndPort(address, listenPort);
    }
    return ok;
}

tagSMSData CSMS::GetSMSData() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_data;
}

unsigned int CSMS::GetLSH() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_data.LSH;
}

std::string CSMS::GetName() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return FieldText(m_data.Name);
}

std::string CSMS::GetAddress() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return FieldText(m_data.Address);
}

unsigned short CSMS::GetPort() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_data.Port;
}

}  // namespace Kelo7310
