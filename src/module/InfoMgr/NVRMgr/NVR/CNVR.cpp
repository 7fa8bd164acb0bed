#include "InfoMgr/NVRMgr/NVR/CNVR.h"

#include <cstring>
#include <functional>
#include <vector>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/LoginColumns.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/LogText.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"
#include "Public/KeloUtility.h"
#include "Public/NetSdkConvention.h"
#include "Public/RecordWhole.h"

namespace Kelo7310 {

namespace {

// What LoginByType returns when the host name did not resolve (no SDK call
// was made, so there is no SDK error to keep).
const LONG kNameNotResolved = -2;

}  // namespace

CNVR::CNVR(const tagNVRData& data) : m_data(data) {}

bool CNVR::SameText64(const char* field, const std::string& text) { return std::strncmp(field, text.c_str(), 64) == 0; }

CNVR::~CNVR() { Logout(); }

LONG CNVR::LoginByType(const tagNVRData& data, NET_DVR_DEVICEINFO_V30& info, std::string& address) {
    switch (data.LoginType) {
        case LoginType::IPAddress:
            return NET_DVR_Login_V30(data.Address, data.Port, data.UserName, data.UserPwd, &info);
        case LoginType::CommonDomain: {
            const std::vector<std::string> addresses = GetAddressByName(FieldText(data.Address));
            if (addresses.empty()) {
                return kNameNotResolved;
            }
            char first[65] = {0};
            CopyFieldText(first, addresses.front());
            return NET_DVR_Login_V30(first, data.Port, data.UserName, data.UserPwd, &info);
        }
        case LoginType::PrivateDomain: {
            const std::string id = FieldText(data.IDForLoginIPServer);
            const BYTE* key = reinterpret_cast<const BYTE*>(id.c_str());
            const BYTE* none = reinterpret_cast<const BYTE*>("");
            const WORD length = static_cast<WORD>(id.size());
            char resolved[NET_DVR_RESOLVE_ADDR_LEN] = {0};
            // The name server may know the server by its serial number or by a
            // registered name; ask for both.
            if (!NET_DVR_GetDVRIPByResolveSvr(data.IPServerAddr, kIPServerPort, none, 0, key, length, resolved) &&
                !NET_DVR_GetDVRIPByResolveSvr(data.IPServerAddr, kIPServerPort, key, length, none, 0, resolved)) {
                return -1;
            }
            resolved[sizeof(resolved) - 1] = '\0';
            address = resolved;
            char cut[65] = {0};
            CopyFieldText(cut, address);
            return NET_DVR_Login_V30(cut, data.Port, data.UserName, data.UserPwd, &info);
        }
        default:
            throw CError(2, LogText("未知的登录类型"), 0);
    }
}

void CNVR::UndoLogin(LONG userId) {
    NET_DVR_Logout_V30(userId);
    m_lUserID.store(-1, std::memory_order_release);
}

bool CNVR::Login() {
    std::string name;
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        if (IsLogin()) {
            return true;
        }
        const tagNVRData data = GetNVRData();
        name = FieldText(data.Name);
        NET_DVR_DEVICEINFO_V30 info{};
        std::string resolvedAddress;
        const LONG userId = LoginByType(data, info, resolvedAddress);
        if (userId == kNameNotResolved) {
            SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorDNSFailed);
            return false;
        }
        if (userId < 0) {
            KeepNetSdkError(*this, CErrorMgr::EMM_INFOMGR, "[tq][CNVR]Login NVR failed, NVR name: '" + name + "'");
            return false;
        }
        m_lUserID.store(userId, std::memory_order_release);

        if (info.wDevType != kNVRDeviceType) {
            UndoLogin(userId);
            SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorNotNVR);
            return false;
        }
        const std::string serial(
            reinterpret_cast<const char*>(info.sSerialNumber),
            strnlen(reinterpret_cast<const char*>(info.sSerialNumber), sizeof(info.sSerialNumber)));
        if (CNVRDataProcess::IsIdentifierExistWithoutLSH(serial, data.LSH)) {
            UndoLogin(userId);
            SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorNVRExist);
            return false;
        }

        NET_DVR_DEVICECFG deviceCfg{};
        deviceCfg.dwSize = sizeof(deviceCfg);
        DWORD returned = 0;
        bool read = NET_DVR_GetDVRConfig(userId, NET_DVR_GET_DEVICECFG, 0, &deviceCfg, sizeof(deviceCfg), &returned) &&
                    RecordTakeWhole(deviceCfg, returned);
        NET_DVR_IPPARACFG_V40 ipCfg{};
        if (read) {
            ipCfg.dwSize = sizeof(ipCfg);
            read = NET_DVR_GetDVRConfig(userId, NET_DVR_GET_IPPARACFG_V40, 0, &ipCfg, sizeof(ipCfg), &returned) &&
                   RecordTakeWhole(ipCfg, returned);
        }
        if (!read) {
            // The number first: the logout would replace it.
            KeepNetSdkError(*this, CErrorMgr::EMM_INFOMGR, "[tq][CNVR]Login NVR failed, NVR name: '" + name + "'");
            UndoLogin(userId);
            return false;
        }
        m_bNewVersion.store((deviceCfg.dwSoftwareVersion & 0xFFFFu) != 0, std::memory_order_release);
        m_nStartChan.store(info.byStartChan, std::memory_order_release);
        m_nStartDChan.store(static_cast<int>(ipCfg.lStartDigitalChan), std::memory_order_release);
        m_nIPChanNum.store(static_cast<int>(ipCfg.dwDigitalChanNum), std::memory_order_release);

        bool save = false;
        tagNVRData saved;
        {
            std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
            if (data.LoginType == LoginType::PrivateDomain) {
                CopyFieldText(m_data.Address, resolvedAddress);
            }
            if (std::strncmp(m_data.Identifier, serial.c_str(), 256) != 0) {
                CopyFieldText(m_data.Identifier, serial);
                save = true;
                saved = m_data;
            }
        }
        if (save) {
            SaveData(saved);
        }
    }
    NotifyObservers(StateLogin);
    KELO_LOG(ERR, "[tq][CNVR]Login NVR successful, NVR name: '%s'", name.c_str());
    return true;
}

void CNVR::Logout() {
    NotifyObservers(StatePreLogout);
    bool ended = false;
    {
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        ended = LogoutLocked();
    }
    if (ended) {
        NotifyObservers(StateLogout);
    }
}

bool CNVR::LogoutLocked() {
    const LONG userId = GetUserID();
    if (userId < 0) {
        return false;
    }
    NET_DVR_Logout_V30(userId);
    m_lUserID.store(-1, std::memory_order_release);
    m_nStartDChan.store(GetStartChan(), std::memory_order_release);
    m_nIPChanNum.store(0, std::memory_order_release);
    return true;
}

bool CNVR::RefuseModify(unsigned int code) {
    SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, code);
    return false;
}

bool CNVR::ApplyModify(const std::function<void(tagNVRData&)>& change) {
    // Told before the hold, as a logout tells it: observers are never called
    // with the login lock held.
    NotifyObservers(StatePreLogout);
    bool ended = false;
    {
        // The logout and the change under one hold: a login in between would
        // use the old settings and the change would be refused or stored
        // beside a connection it does not describe.
        std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
        ended = LogoutLocked();
        tagNVRData saved;
        {
            std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
            change(m_data);
            saved = m_data;
        }
        SaveData(saved);
    }
    if (ended) {
        NotifyObservers(StateLogout);
    }
    return true;
}

bool CNVR::ModifyInIPMode(const std::string& name, const std::string& address, unsigned short port,
                          const std::string& user, const std::string& password) {
    return ModifyInIPOrComDomain(name, address, port, user, password, LoginType::IPAddress);
}

bool CNVR::ModifyInCommonDomainMode(const std::string& name, const std::string& address, unsigned short port,
                                    const std::string& user, const std::string& password) {
    return ModifyInIPOrComDomain(name, address, port, user, password, LoginType::CommonDomain);
}

bool CNVR::ModifyInIPOrComDomain(const std::string& name, const std::string& address, unsigned short port,
                                 const std::string& user, const std::string& password, LoginType::Type type) {
    if (name.empty() || address.empty() || user.empty()) {
        return RefuseModify(ErrorInvalidParam);
    }
    const unsigned int lsh = GetLSH();
    // Asked before the login lock: the manager's lock comes first.
    const bool taken = CSingleton<CNVRMgr>::Instance()->IsCondition(
        [&](const tagNVRData& other) {
            return SameText64(other.Name, name) || (SameText64(other.Address, address) && other.Port == port);
        },
        lsh);
    if (taken) {
        return RefuseModify(ErrorAddressRepeated);
    }
    if (RefusesPassword(password)) {
        return RefuseModify(ErrorPasswordNotReplaceable);
    }
    return ApplyModify([&](tagNVRData& data) {
        CopyFieldText(data.Name, name);
        CopyFieldText(data.Address, address);
        data.Port = port;
        CopyFieldText(data.UserName, user);
        TakePassword(data, password.substr(0, sizeof(data.UserPwd) - 1));
        data.LoginType = type;
    });
}

bool CNVR::ModifyInPrivateDomainMode(const std::string& name, unsigned short port, const std::string& user,
                                     const std::string& password, const std::string& ipServerAddr,
                                     const std::string& idForLoginIPServer) {
    if (name.empty() || user.empty() || ipServerAddr.empty() || idForLoginIPServer.empty()) {
        return RefuseModify(ErrorInvalidParam);
    }
    const bool taken = CSingleton<CNVRMgr>::Instance()->IsCondition(
        [&](const tagNVRData& other) { return SameText64(other.Name, name); }, GetLSH());
    if (taken) {
        return RefuseModify(ErrorIdentifierRepeated);
    }
    if (RefusesPassword(password)) {
        return RefuseModify(ErrorPasswordNotReplaceable);
    }
    return ApplyModify([&](tagNVRData& data) {
        CopyFieldText(data.Name, name);
        data.Port = port;
        CopyFieldText(data.UserName, user);
        TakePassword(data, password.substr(0, sizeof(data.UserPwd) - 1));
        CopyFieldText(data.IPServerAddr, ipServerAddr);
        CopyFieldText(data.IDForLoginIPServer, idForLoginIPServer);
        data.LoginType = LoginType::PrivateDomain;
    });
}

bool CNVR::CheckTime() const {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    const LONG userId = GetUserID();
    if (userId < 0) {
        return false;
    }
    NET_DVR_TIME now = NetSdkTimeNow();
    return NET_DVR_SetDVRConfig(userId, NET_DVR_SET_TIMECFG, 0, &now, sizeof(now)) != FALSE;
}

bool CNVR::RefusesPassword(const std::string& password) const {
    return Kelo7310::RefusesPassword(GetNVRData(), password.substr(0, sizeof(m_data.UserPwd) - 1));
}

void CNVR::SaveData(const tagNVRData& saved) {
    const bool stored = CNVRDataProcess::Update(saved);
    std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
    NotePasswordWrite(m_data, stored);
}

tagNVRData CNVR::GetNVRData() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data;
}

unsigned int CNVR::GetLSH() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data.LSH;
}

std::string CNVR::GetName() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return FieldText(m_data.Name);
}

std::string CNVR::GetAddress() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return FieldText(m_data.Address);
}

unsigned short CNVR::GetPort() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data.Port;
}

std::string CNVR::GetIdentifier() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return FieldText(m_data.Identifier);
}

LoginType::Type CNVR::GetLoginType() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data.LoginType;
}

}  // namespace Kelo7310
