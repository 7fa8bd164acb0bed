#ifndef YK_CONFIG_ACCESS_CMATRIX_H
#define YK_CONFIG_ACCESS_CMATRIX_H

#include <QString>
#include <string>

#include "DeviceUpgrade.h"
#include "RemoteLogSearchThreadMatrix.h"
#include "Singleton.h"
#include "XRNetSDK.h"
#include "Zul.h"

namespace YKConfig {

// The matrix window's one model of its matrix device: each record is read
// from the device on its first use after a reset and kept; writes change
// the device and the copy together, and a write that changes nothing asks
// nobody. Reads, writes, reset and reboot hold the lock for their whole
// run; the binding calls, counts and texts take none (the GUI thread makes
// them all).
class CMatrix : public Singleton<CMatrix> {
public:
    CMatrix();
    ~CMatrix() override;

    // A login 0 or above binds it and resets the cache; below 0 it only
    // gives the upgrade the stored login, and resets a bound cache.
    void Init(int loginId);
    // Marks every record for fetching and zeroes the copies.
    void InitStru();
    // Binds the login for writes and actions without touching the cache.
    bool SetUserID(int loginId);
    // Forgets the login, as before the first Init: the model reads as not
    // logged in (-1) and every record is fetched again once it is bound.
    void Unbind();
    int GetUserID() const { return m_lUserID; }
    // True makes the next GetAllSubsysInfo ask the device again.
    void SetFirstSubsys(bool fetch) { m_bFirstSubsys = fetch; }
    // The next GetMatrixNatInfo asks the device again: the panel's NAT page
    // wrote the record through the window's hub, behind this copy.
    void RefetchNatInfo();

    DeviceUpgrade* GetDeviceUpdate() const { return &m_deviceUpgrade; }
    DeviceUpgrade* GetDeviceUpdatePtr() const { return &m_deviceUpgrade; }
    RemoteLogSearchThreadMatrix* GetLogSearchConfig() { return &m_logSearchThread; }
    RemoteLogSearchThreadMatrix* GetLogSearchConfigPtr() { return &m_logSearchThread; }

    // ---- cached reads: false when a fetch fails (the caller's record
    // untouched, the record fetched again next time) ----
    bool GetMatrixInfo(NET_DVR_DEVICECFG_V40& info);
    bool GetMatrixNetInfo(NET_DVR_NETCFG_V30& info);
    bool GetMatrixNatInfo(tagNET_DVR_NATASSOCIATECFG& info);
    bool GetMatrixAlarm(tagNET_DVR_VIDEOPLATFORMALARMCFG& info);
    bool GetMatrixUserInfo(NET_DVR_USER_V30& info);
    // Copies only a list the device gave (its size word set).
    bool GetAllSubsysInfo(tagNET_DVR_ALLSUBSYSTEMINFO_V40& info);
    bool GetMatrixBility(tagNET_DVR_VIDEOPLATFORM_ABILITY_V40& info);

    // ---- writes: false without a login or when the device refuses (the
    // copy kept as it was) ----
    bool SetMatrixInfo(const NET_DVR_DEVICECFG_V40& info);
    bool SetMatrixNetInfo(const NET_DVR_NETCFG_V30& info);
    bool SetMatrixNatInfo(const tagNET_DVR_NATASSOCIATECFG& info);
    bool SetMatrixAlarm(const tagNET_DVR_VIDEOPLATFORMALARMCFG& info);
    bool SetMatrixUser(const NET_DVR_USER_V30& info);
    bool SetAllSubsysInfo(const tagNET_DVR_ALLSUBSYSTEMINFO_V40& info);

    // ---- from the copies, without a fetch ----
    int GetSubsysNum() const;
    int GetSubsysNum(int type) const;
    int GetRs485Num() const { return m_struAbility.byRS485Num; }
    int GetRs232Num() const { return m_struAbility.byRS232Num; }
    QString GetSoftVer() const;
    QString GetDspVer() const;
    QString GetPanelVer() const;
    QString GetHardwareVer() const;

    // ---- device actions ----
    bool ResetMatrix();
    bool RebootMatrix();
    bool ImportConfigFile(std::string path);
    bool ExportConfigFile(std::string path);

private:
    // A record kept under one configuration command pair.
    template <class Record>
    bool ReadCached(bool& fetch, DWORD command, Record& cached, Record& out);
    template <class Record>
    bool WriteCached(DWORD command, Record& cached, const Record& in);

    ZUL_Mutex m_mutex;
    mutable DeviceUpgrade m_deviceUpgrade;
    RemoteLogSearchThreadMatrix m_logSearchThread;
    bool m_bFetchDevice = true;
    bool m_bFetchNet = true;
    bool m_bFetchNat = true;
    bool m_bFetchAlarm = true;
    bool m_bFetchUser = true;
    bool m_bFetchAbility = true;
    bool m_bFirstSubsys = true;
    int32_t m_lUserID = -1;
    bool m_bInit = false;
    tagNET_DVR_ALLSUBSYSTEMINFO_V40 m_struSubsys;
    tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 m_struAbility;
    NET_DVR_DEVICECFG_V40 m_struDevice;
    NET_DVR_NETCFG_V30 m_struNet;
    tagNET_DVR_NATASSOCIATECFG m_struNat;
    tagNET_DVR_VIDEOPLATFORMALARMCFG m_struAlarm;
    NET_DVR_USER_V30 m_struUser;
};

}  // namespace YKConfig

#endif
