#include "InfoMgr/NVRMgr/CNVRMgr.h"

#include <algorithm>
#include <cstring>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/LoginColumns.h"

namespace Kelo7310 {

CNVRMgr::~CNVRMgr() { ClearWithoutDB(); }

void CNVRMgr::InitNVRMgr() {
    std::vector<tagNVRData> rows;
    CNVRDataProcess::SelectAll(rows);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const tagNVRData& row : rows) {
        m_vecNVRs.emplace_back(new CNVR(row), true);
    }
}

void CNVRMgr::UninitNVRMgr() { ClearWithoutDB(); }

void CNVRMgr::Release(CRelinkableHandle<CNVR>& handle) { handle.ClearAndDelete(); }

void CNVRMgr::ClearWithoutDB() {
    std::vector<CRelinkableHandle<CNVR>> taken;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        taken.swap(m_vecNVRs);
    }
    for (CRelinkableHandle<CNVR>& handle : taken) {
        Release(handle);
    }
}

CHandle<CNVR> CNVRMgr::CreateNVRByIP(const std::string& name, const std::string& address, unsigned short port,
                                     const std::string& user, const std::string& password) {
    return CreateNVRByAddress(name, address, port, user, password, LoginType::IPAddress);
}

CHandle<CNVR> CNVRMgr::CreateNVRByCommonDomain(const std::string& name, const std::string& address, unsigned short port,
                                               const std::string& user, const std::string& password) {
    return CreateNVRByAddress(name, address, port, user, password, LoginType::CommonDomain);
}

CHandle<CNVR> CNVRMgr::CreateNVRByAddress(const std::string& name, const std::string& address, unsigned short port,
                                          const std::string& user, const std::string& password, LoginType::Type type) {
    if (name.empty() || address.empty() || user.empty() || !FindNVR(name).Empty() || !FindNVR(address, port).Empty()) {
        return CHandle<CNVR>();
    }
    tagNVRData data;
    CopyFieldText(data.Name, name);
    CopyFieldText(data.Address, address);
    data.Port = port;
    CopyFieldText(data.UserName, user);
    CopyFieldText(data.UserPwd, password);
    data.LoginType = type;
    return CreateNVR(data);
}

CHandle<CNVR> CNVRMgr::CreateNVRByPrivateDomain(const std::string& name, unsigned short port, const std::string& user,
                                                const std::string& password, const std::string& ipServerAddr,
                                                const std::string& idForLoginIPServer) {
    if (name.empty() || ipServerAddr.empty() || user.empty() || idForLoginIPServer.empty() || !FindNVR(name).Empty()) {
        return CHandle<CNVR>();
    }
    tagNVRData data;
    CopyFieldText(data.Name, name);
    data.Port = port;
    CopyFieldText(data.UserName, user);
    CopyFieldText(data.UserPwd, password);
    CopyFieldText(data.IPServerAddr, ipServerAddr);
    CopyFieldText(data.IDForLoginIPServer, idForLoginIPServer);
    data.LoginType = LoginType::PrivateDomain;
    return CreateNVR(data);
}

CHandle<CNVR> CNVRMgr::CreateNVR(tagNVRData& data) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Without its row a server would live under the "none" key, and so would
    // the channels bound to it.
    if (!CNVRDataProcess::InsertInto(data)) {
        return CHandle<CNVR>();
    }
    NotePasswordWrite(data, true);
    m_vecNVRs.emplace_back(new CNVR(data), true);
    return m_vecNVRs.back();
}

bool CNVRMgr::TakeOut(unsigned long index, CRelinkableHandle<CNVR>& taken) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (index >= m_vecNVRs.size()) {
        return false;
    }
    CNVRDataProcess::Delete(m_vecNVRs[index]->GetLSH());
    taken = m_vecNVRs[index];
    m_vecNVRs.erase(m_vecNVRs.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void CNVRMgr::Delete(unsigned long index) {
    CRelinkableHandle<CNVR> taken;
    if (TakeOut(index, taken)) {
        Release(taken);
    }
}

void CNVRMgr::Delete(const CHandle<CNVR>& nvr) {
    CRelinkableHandle<CNVR> taken;
    bool found = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const int index = FindNVRIndex(nvr);
        found = index >= 0 && TakeOut(static_cast<unsigned long>(index), taken);
    }
    if (found) {
        Release(taken);
    }
}

void CNVRMgr::DeleteAll() {
    ClearWithoutDB();
    CNVRDataProcess::DeleteAll();
}

int CNVRMgr::FindNVRIndex(const CHandle<CNVR>& nvr) const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (size_t i = 0; i < m_vecNVRs.size(); ++i) {
        if (m_vecNVRs[i] == nvr) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CHandle<CNVR> CNVRMgr::GetNVR(unsigned long index) const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return index < m_vecNVRs.size() ? CHandle<CNVR>(m_vecNVRs[index]) : CHandle<CNVR>();
}

void CNVRMgr::GetAllNVRs(std::vector<CHandle<CNVR>>& out) const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    out.assign(m_vecNVRs.begin(), m_vecNVRs.end());
}

CHandle<CNVR> CNVRMgr::FindFirst(const std::function<bool(const CNVR&)>& predicate) const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const CRelinkableHandle<CNVR>& handle : m_vecNVRs) {
        if (!handle.Empty() && predicate(*handle.CurrentLink())) {
            return handle;
        }
    }
    return CHandle<CNVR>();
}

CHandle<CNVR> CNVRMgr::FindNVR(unsigned int lsh) const {
    return FindFirst([lsh](const CNVR& nvr) { return nvr.GetLSH() == lsh; });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& name) const {
    return FindFirst([&name](const CNVR& nvr) { return nvr.GetName() == name; });
}

CHandle<CNVR> CNVRMgr::FindNVRBySN(const std::string& serial) const {
    return FindFirst([&serial](const CNVR& nvr) {
        const tagNVRData data = nvr.GetNVRData();
        return std::strncmp(data.Identifier, serial.c_str(), 256) == 0;
    });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& address, unsigned short port) const {
    if (address.empty()) {
        return CHandle<CNVR>();
    }
    return FindFirst([&](const CNVR& nvr) {
        const tagNVRData data = nvr.GetNVRData();
        return CNVR::SameText64(data.Address, address) && data.Port == port;
    });
}

CHandle<CNVR> CNVRMgr::FindNVRByUserID(int userId) const {
    return FindFirst([userId](const CNVR& nvr) { return nvr.GetUserID() == userId; });
}

std::vector<CRelinkableHandle<CNVR>> CNVRMgr::CopyList() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_vecNVRs;
}

void CNVRMgr::LoginAll() {
    for (const CRelinkableHandle<CNVR>& handle : CopyList()) {
        try {
            handle->Login();
        } catch (const CHandleException&) {
            // Deleted meanwhile.
        }
    }
}

void CNVRMgr::LogoutAll() {
    for (const CRelinkableHandle<CNVR>& handle : CopyList()) {
        try {
            handle->Logout();
        } catch (const CHandleException&) {
            // Deleted meanwhile.
        }
    }
}

bool CNVRMgr::CheckTimeAll() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    bool all = true;
    for (const CRelinkableHandle<CNVR>& handle : m_vecNVRs) {
        if (handle.Empty() || !handle->CheckTime()) {
            all = false;
        }
    }
    return all;
}

bool CNVRMgr::IsCondition(const std::function<bool(const tagNVRData&)>& predicate, unsigned int excludedLsh) const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const CRelinkableHandle<CNVR>& handle : m_vecNVRs) {
        if (handle.Empty()) {
            continue;
        }
        const tagNVRData data = handle->GetNVRData();
        if (data.LSH != excludedLsh && predicate(data)) {
            return true;
        }
    }
    return false;
}

}  // namespace Kelo7310
