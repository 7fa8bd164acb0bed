#ifndef KELO_MODULE_INFOMGR_NVRMGR_NVR_CNVR_H
#define KELO_MODULE_INFOMGR_NVRMGR_NVR_CNVR_H

#include <atomic>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "ZulWorkers.h"

#include "InfoMgr/DataProcess/CNVRDataProcess.h"
#include "InfoMgr/NVRMgr/NVR/CObservableNVR.h"
#include "Public/CBaseErrorCode.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// One registered storage server, mirroring its row of TInfo_NVR. It is
// logged out after creation or loading; the user interface logs it in.
//
// Two locks: the login lock (recursive) serialises login, logout, clock
// setting and the modify operations, and is held across SDK calls; the
// record lock only guards copying fields in and out. Readers of the record
// and of the login id (the finders of CNVRMgr, SDK callbacks) therefore never
// wait for a login in progress, and an SDK call that waits for a running
// callback never waits for a thread that waits for this server.
class CNVR : public CObservableNVR, public CBaseErrorCode {
public:
    // Last-error numbers of the client's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorDNSFailed = 0x50102,
        ErrorInvalidParam = 0x50104,
        ErrorAddressRepeated = 0x50105,
        ErrorIdentifierRepeated = 0x50106,
        ErrorNotNVR = 0x50109,
        ErrorNVRExist = 0x5010A,
        // A modification refused: the row holds another password that the
        // key at hand cannot replace (RefusesPassword).
        ErrorPasswordNotReplaceable = 0x5010B,
    };
    // The device type that storage servers report at login.
    static constexpr WORD kNVRDeviceType = 202;
    // The port at which name servers answer.
    static constexpr WORD kIPServerPort = 7071;

    // Names and addresses compare over their 64 usable characters.
    static bool SameText64(const char* field, const std::string& text);

    explicit CNVR(const tagNVRData& data);
    ~CNVR() override;
    CNVR(const CNVR&) = delete;
    CNVR& operator=(const CNVR&) = delete;

    // True at once when logged in; else logs in by the login type. False with
    // the last error set when it fails; an unknown login type throws CError 2.
    bool Login();
    // Notifies StatePreLogout; when logged in, ends the login and notifies
    // StateLogout.
    void Logout();

    // A modification logs the server out and changes it under one hold of
    // the login lock, so no login comes between; the caller logs it in
    // again. Refused (false, the server untouched, the last error set) for
    // an empty name, address or user (0x50104), when another server has
    // the name, or the address and port (0x50105), and with
    // ErrorPasswordNotReplaceable as RefusesPassword says. A password the
    // key refuses to store serves until the program ends; the rest of the
    // change is stored.
    bool ModifyInIPMode(const std::string& name, const std::string& address, unsigned short port,
                        const std::string& user, const std::string& password);
    bool ModifyInCommonDomainMode(const std::string& name, const std::string& address, unsigned short port,
                                  const std::string& user, const std::string& password);
    // The same; refused for an empty name, user, name server or identifier
    // (0x50104), when another server has the name (0x50106), and as
    // RefusesPassword says.
    bool ModifyInPrivateDomainMode(const std::string& name, unsigned short port, const std::string& user,
                                   const std::string& password, const std::string& ipServerAddr,
                                   const std::string& idForLoginIPServer);

    // Sets the server's clock to the client's local time; false when not
    // logged in or the server refused.
    bool CheckTime() const;

    // Whether a modification giving `password` is refused: the row holds
    // another password that can be used (in clear from an older database,
    // or read before the key became unusable) and that the key at hand
    // cannot replace, so the next start would log in with the old one.
    bool RefusesPassword(const std::string& password) const;

    // A copy of the record (the password is in it: hand it to the SDK only).
    tagNVRData GetNVRData() const;
    unsigned int GetLSH() const;
    std::string GetName() const;
    std::string GetAddress() const;
    unsigned short GetPort() const;
    std::string GetIdentifier() const;
    LoginType::Type GetLoginType() const;

    LONG GetUserID() const { return m_lUserID.load(std::memory_order_acquire); }
    bool IsLogin() const { return GetUserID() >= 0; }
    int GetStartChan() const { return m_nStartChan.load(std::memory_order_acquire); }
    int GetStartDChan() const { return m_nStartDChan.load(std::memory_order_acquire); }
    int GetIPChanNum() const { return m_nIPChanNum.load(std::memory_order_acquire); }
    // Whether the server's software version has a non-zero low half.
    bool IsNewVersion() const { return m_bNewVersion.load(std::memory_order_acquire); }

private:
    bool ModifyInIPOrComDomain(const std::string& name, const std::string& address, unsigned short port,
                               const std::string& user, const std::string& password, LoginType::Type type);
    // Writes the row of a copy of the record taken under the server's mutex,
    // still held, and marks whether its password was stored.
    void SaveData(const tagNVRData& saved);
    // The SDK login by the login type: the login id, -1 when the SDK failed
    // (its error tells why), -2 when the host name did not resolve. For type
    // 2 `address` receives the address the name server gave.
    LONG LoginByType(const tagNVRData& data, NET_DVR_DEVICEINFO_V30& info, std::string& address);
    // Ends a login that was made but is not taken (wrong type, duplicate,
    // unreadable configuration).
    void UndoLogin(LONG userId);
    // Logout's work, the login lock held; true when a login was ended.
    bool LogoutLocked();
    bool RefuseModify(unsigned int code);
    // Logs out and applies the change to the record, then saves it, under
    // one hold of the login lock.
    bool ApplyModify(const std::function<void(tagNVRData&)>& change);

    // The login lock, held across a login's exchanges with the server: a
    // change waiting for it on a counted worker waits for that login's
    // hand-over, not for the clock.
    mutable ZUL_CountedRecursiveMutex m_mutex;
    mutable std::shared_mutex m_dataMutex;
    tagNVRData m_data;
    std::atomic<LONG> m_lUserID{-1};
    std::atomic<int> m_nStartChan{1};
    std::atomic<int> m_nStartDChan{1};
    std::atomic<int> m_nIPChanNum{0};
    std::atomic<bool> m_bNewVersion{false};
};

}  // namespace Kelo7310

#endif
