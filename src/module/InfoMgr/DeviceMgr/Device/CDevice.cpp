/*
 * Holds one device's login session with the device SDK and the list of channels and alarm inputs
 * built from it. Channels come from the database at construction and start offline; a login
 * compares the device's channel counts with the record, creates or removes channels to match, and
 * brings the enabled ones online. Logout takes them offline again and drops the alarm inputs.
 * Locks are taken in the order login, channel, data, and the channel lock is released around most
 * SDK calls and notifications. A login generation counter lets a running refresh notice that its
 * session has ended.
 */
#include "InfoMgr/DeviceMgr/Device/CDevice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CPresetDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/LoginColumns.h"
#include "Log/logmodule.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "Public/CSingleton.h"
#include "Public/IPAlarmName.h"
#include "Public/KeloUtility.h"
#include "Public/NetSdkConvention.h"
#include "Public/StringResource.h"
#include "Zul.h"
#include "Public/RecordWhole.h"

namespace Kelo7310 {

namespace {

// The configuration blocks read while the channel set is built.
constexpr int kLocalAlarmIns = 32;
// Bound for positions in the enable tables of the IP parameter block. When that block was read, a
// channel at position 64 or later is not switched by it.
constexpr int kEnableFlags = 64;
// Bound for the index into the work state's channel table; GetWorkState answers false for a larger
// index instead of reading past the table.
constexpr std::size_t kWorkStateChannels = 64;

// Compares at most the field's width, so a field filled to its last byte without a terminator is
// still read within bounds. Text beyond the width is not looked at: with width 4, the field "abcd"
// equals the text "abcde".
bool DeviceSameText(const char* field, std::size_t width, const std::string& text) {
    return std::strncmp(field, text.c_str(), width) == 0;
}

// Pads the number to two digits and lets longer ones grow: the prefix "Cam" gives "Cam03" for 3
// and "Cam100" for 100. A long prefix is cut so that the result has at most 79 characters.
std::string DeviceChannelName(const char* prefix, int number) {
    char name[80];
    std::snprintf(name, sizeof(name), "%s%02d", prefix, number);
    return name;
}

// The channel numbers that an alarm input records: the first channel number
// plus each flag index that is set.
std::vector<unsigned int> DeviceRecordChannels(const NET_DVR_ALARMINCFG_V30& cfg, int startChannel) {
    std::vector<unsigned int> channels;
    for (int f = 0; f < 64; ++f) {
        // Just the value 1 counts as set. With a first channel of 33 and flags 0 and 2 set, the
        // result is 33 and 35.
        if (cfg.byRelRecordChan[f] == 1) {
            channels.push_back(static_cast<unsigned int>(startChannel + f));
        }
    }
    return channels;
}

// The SDK's name field may be full with no terminator, so the length is searched within the field
// and falls back to its whole size. An empty result tells the callers to make up a name.
std::string DeviceAlarmInName(const NET_DVR_ALARMINCFG_V30& cfg) {
    const void* end = std::memchr(cfg.sAlarmInName, 0, sizeof(cfg.sAlarmInName));
    const std::size_t length = end != nullptr
                                   ? static_cast<std::size_t>(static_cast<const BYTE*>(end) - cfg.sAlarmInName)
                                   : sizeof(cfg.sAlarmInName);
    return std::string(reinterpret_cast<const char*>(cfg.sAlarmInName), length);
}

// True for IPv4 or IPv6 notation. LoginByType uses it to skip the name lookup for an address
// server that is given as a number; the 16 bytes are the size of an IPv6 address, the larger of
// the two.
bool DeviceIsNumericAddress(const std::string& text) {
    unsigned char address[16];
    return ZUL_InetPton(ZUL_AF_INET, text.c_str(), address) == 1 ||
           ZUL_InetPton(ZUL_AF_INET6, text.c_str(), address) == 1;
}

}  // namespace

// Queries the database while constructing. No connection is made here, and the channels are built
// with enabled = false, so they stay offline until Login.
CDevice::CDevice(const tagDeviceData& data) : m_data(data) { InitChannelsFromDB(); }

// For a caller that has read the rows already. The presets must be sorted by channel key, because
// InitChannels finds each channel's share with a binary search.
CDevice::CDevice(const tagDeviceData& data, std::vector<tagChannelData> rows, const std::vector<tagPresetData>& presets)
    : m_data(data) {
    InitChannels(std::move(rows), presets);
}

CDevice::~CDevice() {
    // Logging out first raises the login generation, so a refresh still running gives up at its
    // next check. Only then does the destructor wait for the refresh count to reach 0; clearing
    // the channels earlier would pull them from under that refresh.
    Logout();
    {
        std::unique_lock<std::mutex> lock(m_refreshMutex);
        m_refreshDone.wait(lock, [this] { return m_nRefreshCount == 0; });
    }
    ChannelLock lock(m_channelMutex);
    // The rows stay in the database, so the next construction finds the same channels again.
    ClearWithoutDB(lock);
}

// ---- record ----

tagDeviceData CDevice::GetDeviceData() const {
    // Returns a copy taken under the lock, so a caller works with one consistent state of the
    // record and holds nothing while it does so. Callers must not hold the data lock themselves,
    // since it is not recursive.
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data;
}

unsigned int CDevice::GetLSH() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return static_cast<unsigned int>(m_data.LSH);
}

std::string CDevice::GetName() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return FieldText(m_data.Name);
}

bool CDevice::HasSerial(const std::string& serial) const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return DeviceSameText(m_data.Identifier, 256, serial);
}

// A password that cannot be revealed and has no text beside it must be typed in again. Login
// refuses such a record before it contacts the device.
bool CDevice::IsPasswordNeeded(const tagDeviceData& data) {
    return data.UserPwdUnrevealable && data.UserPwd[0] == '\0';
}

bool CDevice::IsPasswordNeeded() const { return IsPasswordNeeded(GetDeviceData()); }

bool CDevice::IsPasswordForThisRunOnly() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return Kelo7310::IsPasswordForThisRunOnly(m_data);
}

bool CDevice::RefusesPassword(const std::string& password) const {
    // Cut to the field's size less the terminator, the same way the modify functions cut it before
    // storing. The check therefore judges the text that would really be kept.
    return Kelo7310::RefusesPassword(GetDeviceData(), password.substr(0, sizeof(m_data.UserPwd) - 1));
}

// Writes a copy of the record and then notes in the live record whether the write succeeded. The
// data lock is not held during the database write, and the caller must not hold it either, because
// both steps here take it.
void CDevice::SaveData() {
    // Every caller holds the login lock (or constructs), so no other change
    // of the password comes between the copy and the mark.
    const bool stored = CDeviceDataProcess::Update(GetDeviceData());
    std::unique_lock<std::shared_mutex> lock(m_dataMutex);
    NotePasswordWrite(m_data, stored);
}

void CDevice::SetCounts(int input, int inputIp, int real, int realIp, int zero) {
    std::unique_lock<std::shared_mutex> lock(m_dataMutex);
    m_data.InputChanNum = input;
    m_data.InputIpChanNum = inputIp;
    m_data.RealChanNum = real;
    m_data.RealIpChanNum = realIp;
    m_data.ZeroChanNum = zero;
}

std::string CDevice::GetLoginAddress() const {
    // The address is written by Login under the channel lock, not the data lock, so it is read
    // under the same one. Logout does not clear it: it stays the address of the last accepted
    // login.
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    return m_strLoginAddress;
}

std::map<int, NET_DVR_SINGLE_NET_DISK_INFO> CDevice::GetNetDiskInfo() const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    return m_mapNetDisk;
}

int CDevice::GetChannelStartNo() const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    return m_nStartChannel;
}

bool CDevice::HasInputChannels() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    // Looks at the counts entered by SetOfflineChannels, not at those the device reported.
    return m_data.InputChanNum + m_data.InputIpChanNum != 0;
}

// Observers may call back into getters that lock the channel mutex, which is not recursive, so it
// is released for the notification. The channel set may have changed by the time this returns;
// callers must not carry iterators or references into the lists across it.
void CDevice::NotifyUnlocked(ChannelLock& lock, StateType state) {
    lock.unlock();
    NotifyObservers(state);
    lock.lock();
}

// Call it right after the failed SDK call and on the same thread, before another SDK call replaces
// the error. It writes to the log and leaves the device's own last error as it was.
void CDevice::LogReadFailure(const char* what) {
    LONG number = static_cast<LONG>(NET_DVR_GetLastError());
    const char* message = NET_DVR_GetErrorMsg(&number);
    KELO_LOG(ERR, "[tq][CDevice]%s failed, device name: '%s', error code: %d, error message: '%s'", what,
             GetName().c_str(), static_cast<int>(number), message != nullptr ? message : "");
}

// The flag is written on success only. False means that the state is unknown, so RefreshDevice
// then leaves the channel as it is instead of taking it offline.
bool CDevice::ReadZeroChannelEnabled(LONG userId, LONG channelNo, bool& enabled) {
    NET_DVR_ZEROCHANCFG zero{};
    DWORD returned = 0;
    // An answer that RecordTakeWhole turns down counts as a failed read, just like a refused call.
    // The other configuration reads here follow the same rule.
    if (!NET_DVR_GetDVRConfig(userId, NET_DVR_GET_ZEROCHANCFG, channelNo, &zero, sizeof(zero), &returned) ||
        !RecordTakeWhole(zero, returned)) {
        LogReadFailure("Read a zero channel");
        return false;
    }
    enabled = zero.byEnable == 1;
    return true;
}

// ---- login and logout ----

LONG CDevice::LoginByType(ChannelLock& lock, const tagDeviceData& data, NET_DVR_DEVICEINFO_V30& info,
                          std::string& loginAddress, std::string& serverAnswer, WORD& serverPort) {
    const std::string failure = "[tq][CDevice]Login device failed, device name: '" + FieldText(data.Name) + "'";
    // Shared last step of the login types. It enters and leaves with the channel lock held but
    // releases it for the SDK login, which can block on the network; the login lock, still held by
    // Login, keeps a second login or a logout out meanwhile.
    const auto loginAt = [&](const std::string& address, WORD port) {
        // Room for 64 characters and the terminator. The cut text is both what the SDK gets and
        // what is reported back as the login address.
        char cut[65] = {0};
        CopyFieldText(cut, address);
        lock.unlock();
        const LONG userId = NET_DVR_Login_V30(cut, port, data.UserName, data.UserPwd, &info);
        if (userId == -1) {
            // Read on this thread before anything else calls the SDK.
            KeepNetSdkError(*this, CErrorMgr::EMM_INFOMGR, failure);
        }
        lock.lock();
        loginAddress = cut;
        return userId;
    };
    switch (data.LoginType) {
        case LoginType::IPAddress:
            return loginAt(FieldText(data.Address), data.Port);
        case LoginType::CommonDomain: {
            const std::vector<std::string> addresses = GetAddressByName(FieldText(data.Address));
            // Without an address there is nothing to connect to, and no SDK call has been made
            // whose error could be kept, so the client's own DNS error is set. Otherwise the first
            // address of the lookup is used.
            if (addresses.empty()) {
                SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorDNSFailed);
                return -1;
            }
            return loginAt(addresses.front(), data.Port);
        }
        case LoginType::PrivateDomain:
        case LoginType::DynamicDomain: {
            std::string server = FieldText(data.IPServerAddr);
            // Only a host name needs a lookup; an address server given in numeric form is used as
            // it stands.
            if (!DeviceIsNumericAddress(server)) {
                const std::vector<std::string> addresses = GetAddressByName(server);
                if (addresses.empty()) {
                    SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorDNSFailed);
                    return -1;
                }
                server = addresses.front();
            }
            const std::string id = FieldText(data.IDForLoginIPServer);
            const BYTE* key = reinterpret_cast<const BYTE*>(id.c_str());
            const BYTE* none = reinterpret_cast<const BYTE*>("");
            const WORD length = static_cast<WORD>(id.size());
            char answer[NET_DVR_RESOLVE_ADDR_LEN] = {0};
            DWORD port = 0;
            // The address server may know the device by its serial number or
            // by a registered name: ask for both.
            if (!NET_DVR_GetDVRIPByResolveSvr_EX(server.c_str(), data.ServerPort, none, 0, key, length, answer,
                                                 &port) &&
                !NET_DVR_GetDVRIPByResolveSvr_EX(server.c_str(), data.ServerPort, key, length, none, 0, answer,
                                                 &port)) {
                KeepNetSdkError(*this, CErrorMgr::EMM_INFOMGR, failure);
                return -1;
            }
            answer[sizeof(answer) - 1] = '\0';
            // Handed out besides being used for the login: Login copies address and port into the
            // record, so the record then shows where the address server last located the device.
            serverAnswer = answer;
            serverPort = static_cast<WORD>(port);
            return loginAt(serverAnswer, serverPort);
        }
        default:
            KeepNetSdkError(*this, CErrorMgr::EMM_INFOMGR, failure);
            return -1;
    }
}

// Ends a failed login. The channel lock is released before observers run and is not taken again;
// the constant false lets Login return the call directly. The last error must be set beforehand,
// so that observers find it.
bool CDevice::LoginFailed(ChannelLock& lock) {
    lock.unlock();
    NotifyObservers(StateLoginFailed);
    return false;
}

// Returns true at once for a device already logged in, and false after a refusal with the last
// error set. An exception raised while the channel set is brought up to date ends the SDK login
// again and passes on to the caller.
bool CDevice::Login() {
    std::unique_lock<ZUL_CountedRecursiveMutex> loginLock(m_loginMutex);
    ChannelLock lock(m_channelMutex);
    if (IsLogin()) {
        return true;
    }
    // One snapshot serves the whole attempt, so address, user and password belong together even
    // though the locks are released in between.
    const tagDeviceData data = GetDeviceData();
    const std::string name = FieldText(data.Name);
    if (IsPasswordNeeded(data)) {
        // An empty password would only count a failed attempt on the device.
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorPasswordNotReadable);
        KELO_LOG(ERR,
                 "[tq][CDevice]Login device refused, device name: '%s': its stored password cannot be read with "
                 "this computer's key; enter the password again",
                 name.c_str());
        return LoginFailed(lock);
    }

    NET_DVR_DEVICEINFO_V30 info{};
    std::string loginAddress;
    std::string serverAnswer;
    WORD serverPort = 0;
    const LONG userId = LoginByType(lock, data, info, loginAddress, serverAnswer, serverPort);
    if (userId == -1) {
        return LoginFailed(lock);
    }
    if (!CSingleton<CDeviceAbilityMgr>::Instance()->IsEncodeDevice(info.wDevType)) {
        // The SDK session already exists at this point, but its user ID has not been stored
        // anywhere in the device. It must be closed here, as a later Logout would not know of it.
        NET_DVR_Logout_V30(userId);
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorNotEncoder);
        return LoginFailed(lock);
    }

    try {
        m_bySupport.store(info.bySupport, std::memory_order_release);
        m_strLoginAddress = loginAddress;
        // The serial number field need not end in a zero byte, so its length is bounded by the
        // field.
        const std::string serial(
            reinterpret_cast<const char*>(info.sSerialNumber),
            strnlen(reinterpret_cast<const char*>(info.sSerialNumber), sizeof(info.sSerialNumber)));
        const int analog = info.byChanNum;
        const int ip = info.byIPChanNum;
        const int zero = info.byZeroChanNum;
        bool changed = false;
        bool countsEqual = false;
        {
            std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
            m_data.DVRType = info.wDevType;
            if (data.LoginType == LoginType::PrivateDomain || data.LoginType == LoginType::DynamicDomain) {
                CopyFieldText(m_data.Address, serverAnswer);
                if (m_data.Port != serverPort) {
                    m_data.Port = serverPort;
                    changed = true;
                }
            }
            if (!DeviceSameText(m_data.Identifier, 256, serial)) {
                CopyFieldText(m_data.Identifier, serial);
                changed = true;
            }
            // Compared with the counts of the last login, not with the channels in memory. Stored
            // 4 analog, 0 IP and 0 zero against an answer of 4, 2 and 0 differ, so the new counts
            // are taken over and the channel set is rebuilt or adjusted below.
            countsEqual = m_data.RealChanNum == analog && m_data.RealIpChanNum == ip && m_data.ZeroChanNum == zero;
            if (!countsEqual) {
                m_data.RealChanNum = analog;
                m_data.RealIpChanNum = ip;
                m_data.ZeroChanNum = zero;
            }
        }
        if (!countsEqual) {
            // Needs the new counts in the record already, since it reads them from there. The data
            // lock is released by now; holding it would block the reads of the record inside.
            RecreateChannels(lock);
        }
        if (!countsEqual || changed) {
            SaveData();
        }
        // GetDiskInfoFormSDK locks the channel mutex itself to store its result. Calling it with
        // the lock still held would block this thread on itself.
        lock.unlock();
        GetDiskInfoFormSDK(userId);
        lock.lock();
        // The user ID is published before the channels go online, because their StateEnable
        // observers run inside OnlineChannels. m_bLogin follows only when the channel set is
        // complete.
        m_lUserID.store(userId, std::memory_order_release);
        // Raised at each login and each logout. RefreshDevice remembers the value and compares it
        // after its unlocked reads, which also catches a logout followed by a new login, where a
        // plain login check would see nothing.
        ++m_nLoginGeneration;
        OnlineChannels(lock, userId, analog, ip, info.byStartChan);
    } catch (...) {
        // A database failure of the channel set: the login is not kept.
        m_lUserID.store(-1, std::memory_order_release);
        ++m_nLoginGeneration;
        lock.unlock();
        NET_DVR_Logout_V30(userId);
        throw;
    }
    m_bLogin.store(true, std::memory_order_release);
    // StateLogin goes out without the channel lock, so observers can ask for channels. The login
    // lock is still held and is recursive, so an observer on this thread may also log out.
    lock.unlock();
    NotifyObservers(StateLogin);
    KELO_LOG(INF, "[tq][CDevice]Login Device successful, device name: '%s'", name.c_str());
    return true;
}

void CDevice::GetDiskInfoFormSDK(LONG userId) {
    std::unique_ptr<NET_DVR_NET_DISKCFG> cfg(new NET_DVR_NET_DISKCFG());
    DWORD returned = 0;
    const bool read =
        NET_DVR_GetDVRConfig(userId, NET_DVR_GET_NET_DISKCFG, 0, cfg.get(), sizeof(*cfg), &returned) != FALSE &&
        RecordTakeWhole(*cfg, returned);
    // A failed read leaves this map empty, and it still replaces the old one, so disks of an
    // earlier login do not linger.
    std::map<int, NET_DVR_SINGLE_NET_DISK_INFO> disks;
    for (int i = 0; read && i < NET_DVR_MAX_NET_DISK; ++i) {
        // An empty directory marks an unused slot. The key is the slot's index, so gaps stay
        // visible: slots 0 and 2 in use give the keys 0 and 2.
        if (cfg->struNetDiskParam[i].sDirectory[0] != 0) {
            disks[i] = cfg->struNetDiskParam[i];
        }
    }
    std::unique_lock<std::shared_mutex> lock(m_channelMutex);
    // Swapping keeps the exclusive lock short. The old entries end up in the local map, which is
    // destroyed after the lock is released.
    m_mapNetDisk.swap(disks);
}

void CDevice::Logout() {
    std::unique_lock<ZUL_CountedRecursiveMutex> loginLock(m_loginMutex);
    LogoutLocked();
}

// The caller holds the login lock and not the channel lock. StatePreLogout is sent even when the
// device is not logged in, whereas StateLogout follows only a logout that really took place.
void CDevice::LogoutLocked() {
    NotifyObservers(StatePreLogout);
    if (!IsLogin()) {
        return;
    }
    // Read before the members are reset below; both the talk and the SDK logout still need the old
    // ID.
    const LONG userId = GetUserID();
    // The talk's notifications run here, with none of the device's locks but
    // the login lock held, so observers may ask the device.
    CSingleton<CVoiceIntercom>::Instance()->StopVoice(userId, false);
    ChannelLock lock(m_channelMutex);
    // Login flag, user ID and generation change together under the lock and before the channels
    // are disabled. Observers of a channel's StateDisable therefore already find the device logged
    // out.
    m_bLogin.store(false, std::memory_order_release);
    m_lUserID.store(-1, std::memory_order_release);
    ++m_nLoginGeneration;
    m_mapNetDisk.clear();
    DisableChannels(lock);
    lock.unlock();
    // Without the channel lock: the SDK waits for the login's running
    // callbacks, and those may look at the channels.
    NET_DVR_Logout_V30(userId);
    NotifyObservers(StateLogout);
}

// ---- modification ----

bool CDevice::ModifyInIPMode(const std::string& name, const std::string& address, unsigned short port,
                             const std::string& user, const std::string& password, const std::string& multicast) {
    return ModifyInIPOrComDomain(name, address, port, user, password, multicast, LoginType::IPAddress);
}

bool CDevice::ModifyInCommonDomainMode(const std::string& name, const std::string& address, unsigned short port,
                                       const std::string& user, const std::string& password,
                                       const std::string& multicast) {
    return ModifyInIPOrComDomain(name, address, port, user, password, multicast, LoginType::CommonDomain);
}

// The checks come before the logout, so a refused change leaves both the record and the running
// connection untouched. After an accepted one the device stays logged out, and the caller starts
// the next login with the new settings.
bool CDevice::ModifyInIPOrComDomain(const std::string& name, const std::string& address, unsigned short port,
                                    const std::string& user, const std::string& password, const std::string& multicast,
                                    LoginType::Type type) {
    // The logout and the change under one hold: a login worker that saw the
    // device logged out would otherwise log it in between with the old
    // settings, and the change would then be refused or stored beside a
    // connection it does not describe.
    std::unique_lock<ZUL_CountedRecursiveMutex> loginLock(m_loginMutex);
    if (name.empty() || address.empty() || user.empty()) {
        return RefuseModify(ErrorInvalidParam);
    }
    const unsigned int lsh = GetLSH();
    // Name and address are compared by their first 64 characters, so two texts that differ only
    // later count as duplicates. The device's own key goes along so that keeping the present name
    // or address is not refused.
    if (CDeviceDataProcess::IsNameExistWithoutLSH(name.substr(0, 64), lsh) ||
        CDeviceDataProcess::IsAddressPortExistWithoutLSH(address.substr(0, 64), port, lsh)) {
        return RefuseModify(ErrorAddressRepeated);
    }
    if (RefusesPassword(password)) {
        return RefuseModify(ErrorPasswordNotReplaceable);
    }
    // Must come before the data lock is taken, since the observers notified by the logout may read
    // the record.
    LogoutLocked();
    {
        std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
        // An address server belongs to the domain modes only, so a leftover from an earlier mode
        // is cleared.
        CopyFieldText(m_data.IPServerAddr, std::string());
        CopyFieldText(m_data.Name, name);
        CopyFieldText(m_data.Address, address);
        m_data.Port = port;
        CopyFieldText(m_data.UserName, user);
        TakePassword(m_data, password.substr(0, sizeof(m_data.UserPwd) - 1));
        CopyFieldText(m_data.MulticastAddr, multicast);
        m_data.LoginType = type;
    }
    SaveData();
    return true;
}

// Follows the same course as the IP mode: check, log out, change, save, all under one login lock.
// Only the name is checked for duplicates, because the device's address is not known until the
// address server answers.
bool CDevice::ModifyInPrivateDomainMode(const std::string& name, const std::string& user, const std::string& password,
                                        const std::string& serverAddr, unsigned short serverPort,
                                        const std::string& identifier, LoginType::Type type,
                                        const std::string& multicast) {
    std::unique_lock<ZUL_CountedRecursiveMutex> loginLock(m_loginMutex);
    if (name.empty() || user.empty() || serverAddr.empty() || identifier.empty() ||
        (type != LoginType::PrivateDomain && type != LoginType::DynamicDomain)) {
        return RefuseModify(ErrorInvalidParam);
    }
    if (CDeviceDataProcess::IsNameExistWithoutLSH(name.substr(0, 64), GetLSH())) {
        return RefuseModify(ErrorIdentifierRepeated);
    }
    if (RefusesPassword(password)) {
        return RefuseModify(ErrorPasswordNotReplaceable);
    }
    LogoutLocked();
    {
        std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
        // Emptied because the old address may no longer fit. The next successful login fills in
        // address and port from the address server's answer.
        CopyFieldText(m_data.Address, std::string());
        CopyFieldText(m_data.Name, name);
        CopyFieldText(m_data.UserName, user);
        TakePassword(m_data, password.substr(0, sizeof(m_data.UserPwd) - 1));
        CopyFieldText(m_data.IPServerAddr, serverAddr);
        CopyFieldText(m_data.MulticastAddr, multicast);
        m_data.LoginType = type;
        CopyFieldText(m_data.IDForLoginIPServer, identifier);
        m_data.ServerPort = serverPort;
    }
    SaveData();
    return true;
}

// Sets the client error and returns false, so that a refusal is a single return statement in the
// modify functions.
bool CDevice::RefuseModify(unsigned int code) {
    SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, code);
    return false;
}

// ---- clock, work state, voice ----

bool CDevice::CheckTime() const {
    const LONG userId = GetUserID();
    if (!IsLogin() || userId < 0) {
        return false;
    }
    // Writes the time from NetSdkTimeNow to the device rather than comparing the two clocks. A
    // device that is not logged in gives false without a new last error; a refused write keeps the
    // SDK's error.
    NET_DVR_TIME now = NetSdkTimeNow();
    if (!NET_DVR_SetDVRConfig(userId, NET_DVR_SET_TIMECFG, 0, &now, sizeof(now))) {
        KeepNetSdkError(const_cast<CDevice&>(*this), CErrorMgr::EMM_INFOMGR,
                        "[tq][CDevice]Set the device time failed, device name: '" + GetName() + "'");
        return false;
    }
    return true;
}

bool CDevice::GetWorkState(NET_DVR_CHANNELSTATE_V30& state, const CHandle<CChannel>& channel) const {
    // Index and user ID are collected under the lock and used after it is released, so a slow
    // answer from the device does not hold up a login or logout waiting for the channel mutex.
    int index = -1;
    LONG userId = -1;
    {
        std::shared_lock<std::shared_mutex> lock(m_channelMutex);
        if (!IsLogin()) {
            return false;
        }
        // The channel must be one of this device's own. A handle of another device could carry a
        // valid number and would otherwise return the state of a different camera.
        const auto found = std::find(m_vecChannels.begin(), m_vecChannels.end(), channel);
        if (found == m_vecChannels.end()) {
            return false;
        }
        try {
            if (channel->GetChannelType() == CChannel::Zero) {
                return false;
            }
            // The table starts at the device's first channel: with a first channel of 1, channel 3
            // is entry 2 and IP channel 33 is entry 32. Channel 70 would be entry 69 and is
            // refused below.
            index = channel->GetChannelNo() - m_nStartChannel;
        } catch (const CHandleException&) {
            return false;
        }
        userId = GetUserID();
    }
    if (index < 0 || static_cast<std::size_t>(index) >= kWorkStateChannels) {
        return false;
    }
    std::unique_ptr<NET_DVR_WORKSTATE_V30> work(new NET_DVR_WORKSTATE_V30());
    if (!NET_DVR_GetDVRWorkState_V30(userId, work.get())) {
        // Kept, so that the camera state window can say why no sample came.
        KeepNetSdkError(const_cast<CDevice&>(*this), CErrorMgr::EMM_INFOMGR,
                        "[tq][CDevice]Read the work state failed, device name: '" + GetName() + "'");
        return false;
    }
    // The caller's structure is written on success only; after false it holds what it held before.
    state = work->struChanStatic[index];
    return true;
}

bool CDevice::StartVoice() const {
    // The shared lock stays until the talk has started. Logout needs the mutex exclusively to
    // reset the user ID, so the ID cannot be withdrawn between reading and using it.
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    CVoiceIntercom* intercom = CSingleton<CVoiceIntercom>::Instance();
    if (intercom->StartVoice(GetUserID())) {
        return true;
    }
    // The talk's error is copied to the device, so the caller can ask the object it called. The
    // cast is needed because the method is const.
    const_cast<CDevice*>(this)->SetLastErrorCode(intercom->GetLastErrorCode());
    return false;
}

void CDevice::StopVoice() const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    CSingleton<CVoiceIntercom>::Instance()->StopVoice(GetUserID(), false);
}

bool CDevice::IsVoice() const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    return CSingleton<CVoiceIntercom>::Instance()->IsTalkingWith(GetUserID());
}

// ---- channel set: building ----

template <class T>
void CDevice::Destroy(std::vector<CRelinkableHandle<T>>& handles) {
    // Callers first take the handles out of the member lists, or have not put them there yet, so
    // no reader finds an object through the lists while it is being deleted.
    for (CRelinkableHandle<T>& handle : handles) {
        handle.ClearAndDelete();
    }
    handles.clear();
}

// Runs without the channel lock and while the channels are still in the device's list, so
// observers can look them up one last time.
void CDevice::NotifyPreDelete(const std::vector<CRelinkableHandle<CChannel>>& channels) {
    for (const CRelinkableHandle<CChannel>& channel : channels) {
        try {
            channel->NotifyPreDelete();
        } catch (const CHandleException&) {
            // Gone already.
        }
    }
}

void CDevice::InitChannelsFromDB() {
    const unsigned int lsh = GetLSH();
    std::vector<tagChannelData> rows;
    // Two queries for the whole device, one for channels and one for presets, in place of a preset
    // query for each channel.
    CChannelDataProcess::SelectByDeviceLSH(rows, lsh);
    std::vector<tagPresetData> presets;
    CPresetDataProcess::SelectByDeviceLSH(presets, lsh);
    InitChannels(std::move(rows), presets);
}

// Accepts the stored rows only if their number per kind agrees with the device record. Otherwise
// it discards them, and the object starts with an empty channel set.
void CDevice::InitChannels(std::vector<tagChannelData> rows, const std::vector<tagPresetData>& presets) {
    ChannelLock lock(m_channelMutex);
    const tagDeviceData data = GetDeviceData();
    const unsigned int lsh = static_cast<unsigned int>(data.LSH);
    unsigned int analog = 0;
    unsigned int ip = 0;
    unsigned int zero = 0;
    for (const tagChannelData& row : rows) {
        analog += row.ChannelType == CChannel::Analog ? 1 : 0;
        ip += row.ChannelType == CChannel::IP ? 1 : 0;
        zero += row.ChannelType == CChannel::Zero ? 1 : 0;
    }
    // Either pair of counts may have produced the rows: RecreateChannels builds from the input
    // counts when they are set and from the real ones otherwise. Input 0 and 0 with real 4 and 2
    // is accepted for four analog and two IP rows.
    const bool input = data.InputChanNum == static_cast<int>(analog) && data.InputIpChanNum == static_cast<int>(ip);
    const bool real = data.RealChanNum == static_cast<int>(analog) && data.RealIpChanNum == static_cast<int>(ip);
    if ((input || real) && data.ZeroChanNum == static_cast<int>(zero)) {
        // Analog channels added by a later count change were stored after
        // the IP rows: kind first, then key restores the list order.
        std::stable_sort(rows.begin(), rows.end(), [](const tagChannelData& a, const tagChannelData& b) {
            return a.ChannelType != b.ChannelType ? a.ChannelType < b.ChannelType : a.LSH < b.LSH;
        });
        m_vecChannels.reserve(rows.size());
        for (const tagChannelData& row : rows) {
            // With presets sorted by channel key, the lower bound is the first one of this
            // channel: for the keys 5, 5, 8 and channel 8 it is the third. A channel without
            // presets gets an empty list.
            std::vector<tagPresetData> own;
            const auto first =
                std::lower_bound(presets.begin(), presets.end(), row.LSH,
                                 [](const tagPresetData& preset, int channel) { return preset.ChannelLSH < channel; });
            for (auto it = first; it != presets.end() && it->ChannelLSH == row.LSH; ++it) {
                own.push_back(*it);
            }
            m_vecChannels.emplace_back(new CChannel(row, this, false, std::move(own)), true);
        }
        // These two counts divide the list: analog channels come first, IP channels follow, and
        // what remains are zero channels. Code that inserts, removes or visits one kind works out
        // its range from them, so list and counts must change together.
        m_nAnalogCount = analog;
        m_nIPCount = ip;
        return;
    }
    KELO_LOG(ERR,
             "Device exception where reading the database , fault-tolerant database. InputChanNum = %d, "
             "InputIpChanNum = %d, RealChanNum = %d, RealIpChanNum = %d, ZeroChanNum = %d, DBAnalogCount = %d, "
             "DBDigitalCount = %d, DBZeroChanNum = %d, address = %s, port = %d",
             data.InputChanNum, data.InputIpChanNum, data.RealChanNum, data.RealIpChanNum, data.ZeroChanNum,
             static_cast<int>(analog), static_cast<int>(ip), static_cast<int>(zero), data.Address,
             static_cast<int>(data.Port));
    // With the counts at zero, the next login sees a difference to what the device reports and
    // creates the channels afresh. Resetting the input counts as well makes it use the device's
    // own numbers. Rows and record change in one transaction, so they cannot disagree again
    // halfway.
    SetCounts(0, 0, 0, 0, 0);
    CDBTransaction transaction;
    CPresetDataProcess::DeleteByDeviceLSH(lsh);
    CChannelDataProcess::DeleteByDeviceLSH(lsh);
    SaveData();
    transaction.Commit();
}

// The row is inserted before the object is made, so an exception from the database leaves no
// channel object behind. The empty preset list spares a query that could find nothing for a new
// row. Callers put the handle into the list themselves.
CRelinkableHandle<CChannel> CDevice::NewChannel(int type, int channelNo, const char* prefix, int nameNo) {
    tagChannelData row;
    CopyFieldText(row.Name, DeviceChannelName(prefix, nameNo));
    row.DeviceLSH = static_cast<int>(GetLSH());
    row.ChannelType = type;
    row.ChannelNo = channelNo;
    row.NVRLSH = -1;
    CChannelDataProcess::InsertInto(row);
    return CRelinkableHandle<CChannel>(new CChannel(row, this, false, std::vector<tagPresetData>()), true);
}

void CDevice::RecreateChannels(ChannelLock& lock) {
    const tagDeviceData data = GetDeviceData();
    int analog = data.InputChanNum;
    int ip = data.InputIpChanNum;
    // Entered counts win as soon as one of them is set: input 2 and 0 with real 4 and 8 gives two
    // analog channels and no IP channel. Input 0 and 0 gives the real 4 and 8.
    if (analog == 0 && ip == 0) {
        analog = data.RealChanNum;
        ip = data.RealIpChanNum;
    }
    if (m_nAnalogCount == 0 && m_nIPCount == 0) {
        CreateChannelsFirstTime(lock, analog, ip);
    } else {
        AdjustChannels(lock, analog, ip);
    }
}

void CDevice::CreateChannelsFirstTime(ChannelLock& lock, int analogCount, int ipCount) {
    // Without analog or IP channels, no zero channels are created either.
    if (analogCount <= 0 && ipCount <= 0) {
        return;
    }
    const tagDeviceData data = GetDeviceData();
    // The new channels are collected outside the device's list until the commit succeeds. A failed
    // commit can then delete them without any reader or observer having seen them.
    std::vector<CRelinkableHandle<CChannel>> created;
    {
        CDBTransaction transaction;
        for (int i = 0; i < analogCount; ++i) {
            created.push_back(NewChannel(CChannel::Analog, data.StarChanNo + i, g_struStrResource.szCamera, i + 1));
        }
        for (int i = 0; i < ipCount; ++i) {
            // IP channels are numbered from 32 above the first channel: with StarChanNo 1 the
            // first gets number 33 but the name number 1. Login later replaces the number with the
            // one the device states.
            created.push_back(NewChannel(CChannel::IP, data.StarChanNo + 32 + i, g_struStrResource.szIPCamera, i + 1));
        }
        if (!transaction.Commit()) {
            Destroy(created);
            return;
        }
    }
    m_vecChannels.insert(m_vecChannels.end(), created.begin(), created.end());
    m_nAnalogCount = static_cast<std::size_t>(std::max(analogCount, 0));
    m_nIPCount = static_cast<std::size_t>(std::max(ipCount, 0));
    for (int i = 0; i < data.ZeroChanNum; ++i) {
        // Zero channels count from 1 whatever StarChanNo is, so their numbers can coincide with
        // those of analog channels.
        m_vecChannels.push_back(NewChannel(CChannel::Zero, i + 1, g_struStrResource.szZeroCamera, i + 1));
    }
    NotifyUnlocked(lock, StateChannelsAdded);
}

// Removes the range from first up to, but not including, last. The caller holds the login lock and
// the channel lock; the latter is released several times in between and held again on return.
// Observers hear StatePreDelete while the channels are still listed, and StateChannelsRemoved once
// they are gone.
void CDevice::RemoveChannels(ChannelLock& lock, std::size_t first, std::size_t last) {
    std::vector<CRelinkableHandle<CChannel>> taken(m_vecChannels.begin() + static_cast<std::ptrdiff_t>(first),
                                                   m_vecChannels.begin() + static_cast<std::ptrdiff_t>(last));
    lock.unlock();
    NotifyPreDelete(taken);
    lock.lock();
    // The list may not have changed meanwhile: every writer holds the login
    // lock, or (a refresh) touches only the alarm inputs.
    m_vecChannels.erase(m_vecChannels.begin() + static_cast<std::ptrdiff_t>(first),
                        m_vecChannels.begin() + static_cast<std::ptrdiff_t>(last));
    lock.unlock();
    {
        // The transaction has its own block so that it has ended before the channels are destroyed
        // and observers are told. Presets are deleted with their channel, as nothing else would
        // refer to them.
        CDBTransaction transaction;
        for (CRelinkableHandle<CChannel>& handle : taken) {
            try {
                const unsigned int key = handle->GetLSH();
                CPresetDataProcess::DeleteByChannelLSH(key);
                CChannelDataProcess::DeleteByLSH(key);
            } catch (const CHandleException&) {
            }
        }
        transaction.Commit();
    }
    Destroy(taken);
    NotifyObservers(StateChannelsRemoved);
    lock.lock();
}

// Works through analog, IP and zero channels in that order, each step relying on the counts left
// by the one before. Going from 4 analog and 2 IP to 2 and 4 only turns two channels into IP
// channels; the IP step then finds 4 of 4 and creates nothing.
void CDevice::AdjustChannels(ChannelLock& lock, int analogCount, int ipCount) {
    const std::size_t a = static_cast<std::size_t>(std::max(analogCount, 0));
    const std::size_t b = static_cast<std::size_t>(std::max(ipCount, 0));
    // Analog channels.
    const std::size_t n = m_nAnalogCount;
    if (a > n) {
        std::vector<CRelinkableHandle<CChannel>> added;
        for (std::size_t k = n + 1; k <= a; ++k) {
            added.push_back(
                NewChannel(CChannel::Analog, static_cast<int>(k), g_struStrResource.szCamera, static_cast<int>(k)));
        }
        // Inserted behind the last analog channel and in front of the IP range. With 4 analog
        // channels and 6 wanted, numbers 5 and 6 go to positions 4 and 5.
        m_vecChannels.insert(m_vecChannels.begin() + static_cast<std::ptrdiff_t>(n), added.begin(), added.end());
        // List and count agree again before the observers run, since those may read the channel
        // set.
        m_nAnalogCount = a;
        NotifyUnlocked(lock, StateChannelsAdded);
    } else if (a < n) {
        // The surplus analog channels open the IP range; they keep name and
        // number.
        for (std::size_t i = a; i < n; ++i) {
            m_vecChannels[i]->SetChannelType(CChannel::IP);
            ++m_nIPCount;
        }
        m_nAnalogCount = a;
    }
    // IP channels.
    const std::size_t m = m_nIPCount;
    // The count is read after the analog step and thus includes channels just converted. New ones
    // continue behind them: with 2 present, the next gets number 35 and name number 3.
    if (b > m) {
        std::vector<CRelinkableHandle<CChannel>> added;
        for (std::size_t k = m; k < b; ++k) {
            added.push_back(NewChannel(CChannel::IP, static_cast<int>(33 + k), g_struStrResource.szIPCamera,
                                       static_cast<int>(k + 1)));
        }
        m_vecChannels.insert(m_vecChannels.begin() + static_cast<std::ptrdiff_t>(m_nAnalogCount + m), added.begin(),
                             added.end());
        m_nIPCount = b;
        NotifyUnlocked(lock, StateChannelsAdded);
    } else if (b < m) {
        m_nIPCount = b;
        // Channels leave from the end of the IP range. With 2 analog channels and IP going from 4
        // to 3, the range is 5 to 6, which is the one at position 5.
        RemoveChannels(lock, m_nAnalogCount + b, m_nAnalogCount + m);
    }
    // Zero channels.
    const std::size_t z = m_vecChannels.size() - m_nAnalogCount - m_nIPCount;
    // Whatever is neither analog nor IP counts as zero channels, hence the subtraction above. The
    // wanted number comes from the record, where Login has just stored the device's answer.
    const std::size_t wanted = static_cast<std::size_t>(std::max(GetDeviceData().ZeroChanNum, 0));
    if (z < wanted) {
        for (std::size_t k = z + 1; k <= wanted; ++k) {
            m_vecChannels.push_back(
                NewChannel(CChannel::Zero, static_cast<int>(k), g_struStrResource.szZeroCamera, static_cast<int>(k)));
        }
        NotifyUnlocked(lock, StateChannelsAdded);
    } else if (z > wanted) {
        // Zero channels end the list, so the surplus is its tail: 8 channels with 2 zero channels
        // and 1 wanted removes position 7.
        RemoveChannels(lock, m_vecChannels.size() - (z - wanted), m_vecChannels.size());
    }
}

// Sets the channel counts by hand while the device is not connected; a logged in device refuses.
// They are stored as input counts and outrank the device's own in RecreateChannels, until 0 and 0
// hands the choice back to the device.
bool CDevice::SetOfflineChannels(int analogCount, int ipCount) {
    std::unique_lock<ZUL_CountedRecursiveMutex> loginLock(m_loginMutex);
    ChannelLock lock(m_channelMutex);
    if (IsLogin()) {
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorNotLogin);
        return false;
    }
    {
        std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
        m_data.InputChanNum = analogCount;
        m_data.InputIpChanNum = ipCount;
    }
    SaveData();
    RecreateChannels(lock);
    return true;
}

// ---- channel set: login, refresh, logout ----

void CDevice::AddLocalAlarmIns(ChannelLock& lock, LONG userId, int startChannel) {
    const std::string deviceName = GetName();
    for (int n = 0; n < kLocalAlarmIns; ++n) {
        NET_DVR_ALARMINCFG_V30 cfg{};
        DWORD returned = 0;
        // Released for each single read, so other threads reach the channels between the up to 32
        // requests.
        lock.unlock();
        const bool read = NET_DVR_GetDVRConfig(userId, NET_DVR_GET_ALARMINCFG_V30, n, &cfg, sizeof(cfg), &returned) &&
                          RecordTakeWhole(cfg, returned);
        lock.lock();
        if (!read) {
            // One input that cannot be read is skipped and the rest are still tried, so a device
            // that answers for fewer inputs simply gets fewer entries.
            continue;
        }
        std::string name = DeviceAlarmInName(cfg);
        if (name.empty()) {
            char suffix[32];
            // The number shown counts from 1, while the stored input number counts from 0: input 0
            // of the device "Gate" becomes "Gate_A<-1".
            std::snprintf(suffix, sizeof(suffix), "A<-%d", n + 1);
            name = deviceName + "_" + suffix;
        }
        m_vecAlarmIns.emplace_back(new CAlarmIn(static_cast<unsigned int>(n), name, CAlarmIn::Local, this,
                                                DeviceRecordChannels(cfg, startChannel)),
                                   true);
    }
}

// Reads the table of IP alarm inputs and then the settings of each used entry, and passes them to
// visit with the channel lock held. The lock is released around the reads, so visit must check for
// itself whether the lists still belong to the same login. False can come after some entries were
// visited already.
template <class Visit>
bool CDevice::WalkIPAlarmIns(ChannelLock& lock, LONG userId, int startChannel, const NET_DVR_IPPARACFG_V40* ipParam,
                             Visit visit) {
    std::unique_ptr<NET_DVR_IPALARMINCFG> table(new NET_DVR_IPALARMINCFG());
    DWORD returned = 0;
    lock.unlock();
    const bool read =
        NET_DVR_GetDVRConfig(userId, NET_DVR_GET_IPALARMINCFG, 0, table.get(), sizeof(*table), &returned) != FALSE &&
        RecordTakeWhole(*table, returned);
    lock.lock();
    if (!read) {
        LogReadFailure("Read the IP alarm inputs");
        return false;
    }
    const std::string deviceName = GetName();
    for (int i = 0; i < NET_DVR_MAX_IP_ALARMIN; ++i) {
        const NET_DVR_IPALARMININFO& record = table->struIPAlarmInInfo[i];
        // An entry with IP device 0 is unused. It is skipped without moving the others: with
        // entries 0 to 2 empty, entry 3 still has the number 35.
        if (record.byIPID == 0) {
            continue;
        }
        // The device answers for an IP alarm input under 32 + its index in
        // the table, also when the table has gaps before it.
        const int number = NET_DVR_IP_ALARMIN_BASE + i;
        NET_DVR_ALARMINCFG_V30 cfg{};
        lock.unlock();
        const bool inputRead =
            NET_DVR_GetDVRConfig(userId, NET_DVR_GET_ALARMINCFG_V30, number, &cfg, sizeof(cfg), &returned) != FALSE &&
            RecordTakeWhole(cfg, returned);
        lock.lock();
        if (!inputRead) {
            LogReadFailure("Read an IP alarm input");
            // Unlike a local input, a failed read ends the walk, because a caller that compares
            // lists must know that the result is incomplete.
            return false;
        }
        std::string name = DeviceAlarmInName(cfg);
        if (name.empty()) {
            name = deviceName + "_" + GetIPAlarmInName(*ipParam, record);
        }
        visit(static_cast<unsigned int>(number), name, DeviceRecordChannels(cfg, startChannel));
    }
    return true;
}

// Entered and left with the channel lock held. The login lock, which Login holds, keeps the
// channel list unchanged while the channel lock is released in between.
void CDevice::OnlineChannels(ChannelLock& lock, LONG userId, int analogCount, int ipCount, int startChannel) {
    std::unique_ptr<NET_DVR_IPPARACFG_V40> ipParam(new NET_DVR_IPPARACFG_V40());
    DWORD returned = 0;
    lock.unlock();
    const bool ipRead = NET_DVR_GetDVRConfig(userId, NET_DVR_GET_IPPARACFG_V40, 0, ipParam.get(), sizeof(*ipParam),
                                             &returned) != FALSE &&
                        RecordTakeWhole(*ipParam, returned);
    lock.lock();
    const int previousStart = m_nStartChannel;
    m_nStartChannel = startChannel;

    // Local inputs go into the list before the IP inputs; RefreshDevice depends on this order to
    // find where the IP inputs begin.
    AddLocalAlarmIns(lock, userId, startChannel);
    // Without the IP parameter block no IP inputs are added, since their fallback names are formed
    // from it.
    if (ipRead) {
        WalkIPAlarmIns(lock, userId, startChannel, ipParam.get(),
                       [this](unsigned int number, const std::string& name, const std::vector<unsigned int>& nos) {
                           m_vecAlarmIns.emplace_back(new CAlarmIn(number, name, CAlarmIn::IP, this, nos), true);
                       });
    }

    // Renumbering first, in one transaction; the channels go online after
    // it, so that no notification runs while the statement lock is held.
    std::vector<CRelinkableHandle<CChannel>> online;
    // A shared_mutex cannot be turned from exclusive to shared, so it is released and locked anew.
    // The shared hold keeps the list from changing while other readers carry on.
    lock.unlock();
    {
        std::shared_lock<std::shared_mutex> shared(m_channelMutex);
        // The device may report more channels than the list has: with 2 entered and 4 reported,
        // only 2 are visited. Negative counts become 0 before the cast, which would otherwise make
        // them huge.
        const std::size_t analogs = std::min(static_cast<std::size_t>(std::max(analogCount, 0)), m_nAnalogCount);
        const std::size_t ips =
            std::min({static_cast<std::size_t>(std::max(ipCount, 0)), m_nIPCount, std::size_t{kEnableFlags}});
        {
            CDBTransaction transaction;
            for (std::size_t i = 0; i < analogs; ++i) {
                CChannel* channel = m_vecChannels[i].CurrentLink();
                const unsigned int wanted = static_cast<unsigned int>(startChannel) + static_cast<unsigned int>(i);
                // Without the IP parameters every differing number is mended.
                if (!ipRead || startChannel != previousStart) {
                    channel->SetChannelNo(wanted);
                }
                // If the block could not be read, the visited analog channels all go online. If it
                // was read, the channel's own flag decides, and positions from 64 on stay offline.
                if (!ipRead || (i < kEnableFlags && ipParam->byAnalogChanEnable[i] == 1)) {
                    online.push_back(m_vecChannels[i]);
                }
            }
            for (std::size_t i = 0; ipRead && i < ips; ++i) {
                CChannel* channel = m_vecChannels[m_nAnalogCount + i].CurrentLink();
                // The device states where its IP numbers begin: a start of 33 gives 33, 34 and so
                // on. SetChannelNo saves only a changed number, so a login with unchanged numbers
                // writes no rows here.
                channel->SetChannelNo(static_cast<unsigned int>(ipParam->lStartDigitalChan) +
                                      static_cast<unsigned int>(i));
                if (ipParam->struStreamMode[i].uGetStream.struChanInfo.byEnable == 1) {
                    online.push_back(m_vecChannels[m_nAnalogCount + i]);
                }
            }
            transaction.Commit();
        }
        for (CRelinkableHandle<CChannel>& channel : online) {
            channel->Enable();
        }
        // Zero channels.
        for (std::size_t i = m_nAnalogCount + m_nIPCount; i < m_vecChannels.size(); ++i) {
            CChannel* channel = m_vecChannels[i].CurrentLink();
            bool enabled = false;
            // A zero channel whose state cannot be read stays offline; the login itself goes on.
            if (ReadZeroChannelEnabled(userId, channel->GetChannelNo(), enabled) && enabled) {
                channel->Enable();
            }
        }
    }
    lock.lock();
}

void CDevice::DisableChannels(ChannelLock& lock) {
    // Alarm inputs are deleted because the next login reads them anew, whereas channels stay in
    // the list and only go offline. Both happen without the lock and on local copies of the
    // handles, as disabling a channel notifies its observers.
    std::vector<CRelinkableHandle<CAlarmIn>> alarmIns;
    alarmIns.swap(m_vecAlarmIns);
    const std::vector<CRelinkableHandle<CChannel>> channels = m_vecChannels;
    lock.unlock();
    Destroy(alarmIns);
    for (const CRelinkableHandle<CChannel>& channel : channels) {
        try {
            channel->Disable();
        } catch (const CHandleException&) {
        }
    }
    lock.lock();
}

void CDevice::ClearWithoutDB(ChannelLock& lock) {
    std::vector<CRelinkableHandle<CChannel>> channels = m_vecChannels;
    lock.unlock();
    NotifyPreDelete(channels);
    lock.lock();
    // Emptying the copy first matters: the swap then takes over the current list and leaves an
    // empty one in the device. Without it, the copied handles would go back into the member list
    // and point to channels deleted below.
    channels.clear();
    channels.swap(m_vecChannels);
    m_nAnalogCount = 0;
    m_nIPCount = 0;
    std::vector<CRelinkableHandle<CAlarmIn>> alarmIns;
    alarmIns.swap(m_vecAlarmIns);
    lock.unlock();
    Destroy(alarmIns);
    Destroy(channels);
    NotifyObservers(StateChannelsRemoved);
    lock.lock();
}

// Brings the online flags and IP alarm inputs in line with the device without a new login. It does
// not take the login lock, so a logout can come at any unlocked moment and is detected by the
// generation. True means the refresh ran through, not that something changed.
bool CDevice::RefreshDevice() {
    // The destructor waits until the counter is 0 again. The guard is made
    // before the lock, so it lowers the counter only once the lock is
    // released and the device is no longer touched.
    {
        std::lock_guard<std::mutex> count(m_refreshMutex);
        ++m_nRefreshCount;
    }
    struct SRefreshGuard {
        CDevice* device;
        ~SRefreshGuard() {
            std::lock_guard<std::mutex> count(device->m_refreshMutex);
            --device->m_nRefreshCount;
            // Notified with the mutex still held, so the waiting destructor cannot continue, and
            // destroy the condition variable, before this call is done.
            device->m_refreshDone.notify_all();
        }
    } guard{this};
    ChannelLock lock(m_channelMutex);
    if (!IsLogin()) {
        return false;
    }

    const LONG userId = GetUserID();
    const uint64_t generation = m_nLoginGeneration;
    std::unique_ptr<NET_DVR_IPPARACFG_V40> ipParam(new NET_DVR_IPPARACFG_V40());
    DWORD returned = 0;
    lock.unlock();
    const bool ipRead = NET_DVR_GetDVRConfig(userId, NET_DVR_GET_IPPARACFG_V40, 0, ipParam.get(), sizeof(*ipParam),
                                             &returned) != FALSE &&
                        RecordTakeWhole(*ipParam, returned);
    lock.lock();
    // The generation was noted under the same lock as the user ID. If it was 5 at the start and a
    // logout has raised it to 6, the answer belongs to a closed session and is dropped.
    if (generation != m_nLoginGeneration || !IsLogin()) {
        return false;
    }
    const std::size_t answerIps = ipRead ? ipParam->dwDigitalChanNum : 0;
    bool changed = false;
    bool ipChanged = false;
    lock.unlock();
    {
        std::shared_lock<std::shared_mutex> shared(m_channelMutex);
        const auto set = [](CChannel* channel, bool on) {
            // Reports whether the flag really changed, and those results decide whether
            // StateRefreshed is sent at the end.
            if (channel->IsEnabled() == on) {
                return false;
            }
            on ? channel->Enable() : channel->Disable();
            return true;
        };
        if (ipRead) {
            const std::size_t analogs = std::min(
                {static_cast<std::size_t>(ipParam->dwAnalogChanNum), m_nAnalogCount, std::size_t{kEnableFlags}});
            for (std::size_t i = 0; i < analogs; ++i) {
                // The call stands to the left of the or on purpose: in the other order, the first
                // change would make the operator skip the remaining channels.
                changed = set(m_vecChannels[i].CurrentLink(), ipParam->byAnalogChanEnable[i] == 1) || changed;
            }
            const std::size_t ips = std::min({answerIps, m_nIPCount, std::size_t{kEnableFlags}});
            for (std::size_t i = 0; i < ips; ++i) {
                const bool on = ipParam->struStreamMode[i].uGetStream.struChanInfo.byEnable == 1;
                ipChanged = set(m_vecChannels[m_nAnalogCount + i].CurrentLink(), on) || ipChanged;
            }
        }
        for (std::size_t i = m_nAnalogCount + m_nIPCount; i < m_vecChannels.size(); ++i) {
            CChannel* channel = m_vecChannels[i].CurrentLink();
            bool enabled = false;
            // Zero channels are asked one by one and do not depend on the IP parameter block, so
            // they are refreshed even when that block could not be read.
            if (ReadZeroChannelEnabled(userId, channel->GetChannelNo(), enabled)) {
                changed = set(channel, enabled) || changed;
            }
        }
    }
    lock.lock();
    if (generation != m_nLoginGeneration) {
        return false;
    }
    changed = changed || ipChanged;
    // Reading the alarm inputs takes a request for each, so it is done only when an IP channel
    // went online or offline.
    if (answerIps != 0 && ipChanged) {
        // Passes over the local inputs to the first IP input: with 16 local inputs, j becomes 16.
        // From there j counts along with the entries the walk reports.
        std::size_t j = 0;
        while (j < m_vecAlarmIns.size() && m_vecAlarmIns[j]->GetType() == CAlarmIn::Local) {
            ++j;
        }
        bool added = false;
        const bool complete = WalkIPAlarmIns(
            lock, userId, m_nStartChannel, ipParam.get(),
            [&](unsigned int number, const std::string& name, const std::vector<unsigned int>& nos) {
                if (generation != m_nLoginGeneration) {
                    return;  // logged out meanwhile: the inputs are gone
                }
                if (j < m_vecAlarmIns.size()) {
                    changed = m_vecAlarmIns[j]->TrySetChannelNos(nos) || changed;
                } else {
                    // Past the end of the list the device has more inputs than are known. With 16
                    // local and 2 IP inputs, a third reported entry arrives with j = 18 and is
                    // appended.
                    m_vecAlarmIns.emplace_back(new CAlarmIn(number, name, CAlarmIn::IP, this, nos), true);
                    added = true;
                }
                ++j;
            });
        changed = changed || added;
        // Only a complete walk proves that the inputs from j on no longer exist. After a failed
        // read j has stopped early, and erasing from there would delete inputs the device still
        // has.
        if (complete && generation == m_nLoginGeneration && j < m_vecAlarmIns.size()) {
            std::vector<CRelinkableHandle<CAlarmIn>> surplus(m_vecAlarmIns.begin() + static_cast<std::ptrdiff_t>(j),
                                                             m_vecAlarmIns.end());
            m_vecAlarmIns.erase(m_vecAlarmIns.begin() + static_cast<std::ptrdiff_t>(j), m_vecAlarmIns.end());
            lock.unlock();
            Destroy(surplus);
            lock.lock();
            changed = true;
        }
    }
    if (changed) {
        NotifyUnlocked(lock, StateRefreshed);
    }
    return true;
}

// ---- lookups ----

void CDevice::GetEnableChannels(std::vector<CHandle<CChannel>>& channels) const {
    // The list is a snapshot: a channel in it can go offline as soon as the lock is released.
    // Earlier contents of the caller's vector are dropped.
    channels.clear();
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    for (const CRelinkableHandle<CChannel>& channel : m_vecChannels) {
        if (!channel.Empty() && channel.CurrentLink()->IsEnabled()) {
            channels.push_back(channel);
        }
    }
}

void CDevice::GetAllChannels(std::vector<CHandle<CChannel>>& channels) const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    // Keeps the list order of analog, IP and zero channels, so a position in the result matches
    // GetChannel and FindChannelIndex until the channel set changes.
    channels.assign(m_vecChannels.begin(), m_vecChannels.end());
}

void CDevice::GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns) const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    alarmIns.assign(m_vecAlarmIns.begin(), m_vecAlarmIns.end());
}

void CDevice::GetAlarmInNames(std::vector<std::pair<unsigned int, std::string>>& inputs) const {
    inputs.clear();
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    inputs.reserve(m_vecAlarmIns.size());
    for (const CRelinkableHandle<CAlarmIn>& alarmIn : m_vecAlarmIns) {
        // Number and name are copied under the lock, so the caller needs no handle that could lose
        // its input in a logout.
        const CAlarmIn* input = alarmIn.Empty() ? nullptr : alarmIn.CurrentLink();
        if (input != nullptr) {
            inputs.emplace_back(input->GetNumber(), input->GetName());
        }
    }
}

// Searches by database key, which stays with a channel when its number changes. An empty handle
// means that the device has no such channel.
CHandle<CChannel> CDevice::FindChannel(unsigned int lsh) const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    for (const CRelinkableHandle<CChannel>& channel : m_vecChannels) {
        if (!channel.Empty() && channel.CurrentLink()->GetLSH() == lsh) {
            return channel;
        }
    }
    return CHandle<CChannel>();
}

int CDevice::FindChannelIndex(const CHandle<CChannel>& channel) const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    const auto found = std::find(m_vecChannels.begin(), m_vecChannels.end(), channel);
    // Gives -1 for a channel that is not in the list. Any other result holds only until channels
    // are added or removed.
    return found == m_vecChannels.end() ? -1 : static_cast<int>(found - m_vecChannels.begin());
}

CHandle<CChannel> CDevice::GetChannel(unsigned int index) const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    // An index past the end gives an empty handle instead of an exception.
    return index < m_vecChannels.size() ? CHandle<CChannel>(m_vecChannels[index]) : CHandle<CChannel>();
}

CHandle<CChannel> CDevice::GetChannelByChanNo(unsigned int channelNo) const {
    std::shared_lock<std::shared_mutex> lock(m_channelMutex);
    for (const CRelinkableHandle<CChannel>& channel : m_vecChannels) {
        // The first match wins, and zero channels come last in the list. With an analog channel 1
        // and a zero channel 1, the analog one is returned.
        if (!channel.Empty() && channel.CurrentLink()->GetChannelNo() == static_cast<int>(channelNo)) {
            return channel;
        }
    }
    return CHandle<CChannel>();
}

bool CDevice::SetAlarmInName(const std::string& name, unsigned int number) {
    ChannelLock lock(m_channelMutex);
    if (name.empty() || !IsLogin()) {
        return false;
    }
    for (const CRelinkableHandle<CAlarmIn>& alarmIn : m_vecAlarmIns) {
        if (!alarmIn.Empty() && alarmIn.CurrentLink()->GetNumber() == number) {
            alarmIn.CurrentLink()->SetName(name);
            // Released before observers are told, so they can read the new name through the
            // getters. The loop must not go on after that, because its iterator is valid only
            // under the lock; hence the return straight away.
            lock.unlock();
            NotifyObservers(StateAlarmInRenamed);
            return true;
        }
    }
    return false;
}

void CDevice::GetAlarmOuts(std::vector<unsigned int>& alarmOuts) const { alarmOuts.clear(); }

}  // namespace Kelo7310
