#include "InfoMgr/SMSMgr/CSMSMgr.h"

#include <cstring>

#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

CSMSMgr::~CSMSMgr() { ClearWithoutDB(); }

void CSMSMgr::InitSMSMgr() {
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    for (const tagSMSData& row : rows) {
        m_vecSMSs.emplace_back(new CSMS(row), true);
    }
}

void CSMSMgr::UninitSMSMgr() { ClearWithoutDB(); }

void CSMSMgr::ClearWithoutDB() {
    std::vector<CRelinkableHandle<CSMS>> taken;
    taken.swap(m_vecSMSs);
    for (CRelinkableHandle<CSMS>& handle : taken) {
        CSMS* sms = handle.CurrentLink();
        handle.Clear();
        delete sms;
    }
}

CHandle<CSMS> CSMSMgr::CreateSMS(const std::string& name, const std::string& address, unsigned short port) {
    if (name.empty() || address.empty() ||
        IsCondition(
            [&](const tagSMSData& other) {
                return std::strncmp(other.Name, name.c_str(), 64) == 0 ||
                       (std::strncmp(other.Address, address.c_str(), 64) == 0 && other.Port == port);
            },
            static_cast<unsigned int>(-1))) {
        return CHandle<CSMS>();
    }
    tagSMSData data;
    CopyFieldText(data.Name, name);
    CopyFieldText(data.Address, address);
    data.Port = port;
    data.Protocol = tagSMSData::DefaultProtocol;
    CSMSDataProcess::InsertInto(data);
    m_vecSMSs.emplace_back(new CSMS(data), true);
    return m_vecSMSs.back();
}

void CSMSMgr::Delete(unsigned long index) {
    if (index >= m_vecSMSs.size()) {
        return;
    }
    CRelinkableHandle<CSMS> taken = m_vecSMSs[index];
    CSMS* sms = taken.CurrentLink();
    CSMSDataProcess::Delete(sms->GetLSH());
    m_vecSMSs.erase(m_vecSMSs.begin() + static_cast<std::ptrdiff_t>(index));
    taken.Clear();
    delete sms;
}

void CSMSMgr::Delete(const CHandle<CSMS>& sms) {
    const int index = FindSMSIndex(sms);
    if (index >= 0) {
        Delete(static_cast<unsigned long>(index));
    }
}

void CSMSMgr::DeleteAll() {
    ClearWithoutDB();
    CSMSDataProcess::DeleteAll();
}

int CSMSMgr::FindSMSIndex(const CHandle<CSMS>& sms) const {
    for (size_t i = 0; i < m_vecSMSs.size(); ++i) {
        if (m_vecSMSs[i] == sms) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CSMSMgr::GetAllSMSs(std::vector<CHandle<CSMS>>& out) const { out.assign(m_vecSMSs.begin(), m_vecSMSs.end()); }

CHandle<CSMS> CSMSMgr::FindFirst(const std::function<bool(const tagSMSData&)>& predicate) const {
    for (const CRelinkableHandle<CSMS>& handle : m_vecSMSs) {
        if (!handle.Empty() && predicate(handle->GetSMSData())) {
            return handle;
        }
    }
    return CHandle<CSMS>();
}

CHandle<CSMS> CSMSMgr::FindSMS(unsigned int lsh) const {
    return FindFirst([lsh](const tagSMSData& data) { return data.LSH == lsh; });
}

CHandle<CSMS> CSMSMgr::FindSMSByName(const std::string& name) const {
    return FindFirst([&name](const tagSMSData& data) { return FieldText(data.Name) == name; });
}

CHandle<CSMS> CSMSMgr::FindSMSByIp(const std::string& address) const {
    return FindFirst([&address](const tagSMSData& data) { return FieldText(data.Address) == address; });
}

bool CSMSMgr::IsCondition(const std::function<bool(const tagSMSData&)>& predicate, unsigned int excludedLsh) const {
    for (const CRelinkableHandle<CSMS>& handle : m_vecSMSs) {
        if (handle.Empty()) {
            continue;
        }
        const tagSMSData data = handle->GetSMSData();
        if (data.LSH != excludedLsh && predicate(data)) {
            return true;
        }
    }
    return false;
}

}  // namespace Kelo7310
