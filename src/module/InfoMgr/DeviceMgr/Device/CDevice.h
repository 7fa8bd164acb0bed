#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_CDEVICE_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_DEVICE_CDEVICE_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "ZulWorkers.h"

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/LoginType.h"
#include "InfoMgr/DeviceMgr/Device/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CObservableDevice.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"
#include "Public/CRelinkableHandle.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// One registered device, mirroring its row of TInfo_Device, and the only
// object that logs in to it. It owns the device's channels (analog, then IP,
// then zero channels, each kept in step with its row) and, while logged in,
// its alarm inputs. Only CDeviceMgr makes and deletes devices; everything
// else holds them through CHandle<CDevice>.
//
// Locks, in this order: the login lock (held exclusively for a whole login,
// logout or modification), the channel lock (over the channel and alarm
// input lists, the counts, the login state and the network disks), and the
// record lock (copying fields in and out only). The channel lock is released
// around every SDK call that may wait on the network, around every
// notification and around destroying channels, so observers may call back.
class CDevice : public CObservableDevice, public CBaseErrorCode {
public:
    // Last-error numbers of the client's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorNotLogin = 65793,
        ErrorDNSFailed = 65794,
        ErrorLoginFailed = 65795,
        ErrorInvalidParam = 65796,
        ErrorAddressRepeated = 65797,
        ErrorIdentifierRepeated = 65798,
        ErrorChannelIndex = 65799,
        ErrorDeviceIndex = 65800,
        ErrorNotEncoder = 65802,
        ErrorDeviceExists = 65803,
        // The stored password cannot be revealed with this computer's key
        // (another machine's database, a lost or replaced key): it must be
        // entered again before the device can log in.
        ErrorPasswordNotReadable = 65804,
        // The manager stored no row (the key at hand refused the password;
        // the operator was told so), so no device was made.
        ErrorNotStored = 65805,
        // A modification refused: the row holds another password that the
        // key at hand cannot replace (RefusesPassword).
        ErrorPasswordNotReplaceable = 65806,
    };

    // Loads the channels from the database (a CError of a row propagates).
    explicit CDevice(const tagDeviceData& data);
    // The same from rows already read: the device's channel rows in key
    // order and the presets of any channels by channel key, then number.
    CDevice(const tagDeviceData& data, std::vector<tagChannelData> rows, const std::vector<tagPresetData>& presets);
    // Logs out, waits for running refreshes, drops the channels (rows stay).
    ~CDevice() override;
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    // True when logged in afterwards, also when it already was (then
    // silently). A failure notifies StateLoginFailed with the last error set.
    bool Login();
    // Notifies StatePreLogout; when logged in ends the login and notifies
    // StateLogout.
    void Logout();

    // A modification logs the device out and changes it under one hold of
    // the login lock, so no login comes between; the caller logs it in
    // again. Refused (false, the device untouched) for an empty name,
    // address or user (65796), when another stored device has the name, or
    // the address and port (65797), and with ErrorPasswordNotReplaceable as
    // RefusesPassword says. A password the key refuses to store serves until
    // the program ends (IsPasswordForThisRunOnly); the rest of the change is
    // stored.
    bool ModifyInIPMode(const std::string& name, const std::string& address, unsigned short port,
                        const std::string& user, const std::string& password, const std::string& multicast);
    bool ModifyInCommonDomainMode(const std::string& name, const std::string& address, unsigned short port,
                                  const std::string& user, const std::string& password, const std::string& multicast);
    // The same; refused for an empty name, user, address server or
    // identifier, a type other than 2 or 3 (65796), a name another stored
    // device has (65798), and as RefusesPassword says.
    bool ModifyInPrivateDomainMode(const std::string& name, const std::string& user, const std::string& password,
                                   const std::string& serverAddr, unsigned short serverPort,
                                   const std::string& identifier, LoginType::Type type, const std::string& multicast);

    // Sets the device clock to the client's local time.
    bool CheckTime() const;
    // The work state of one of this device's channels (not a zero channel).
    bool GetWorkState(NET_DVR_CHANNELSTATE_V30& state, const CHandle<CChannel>& channel) const;

    // Voice talk with this device through CVoiceIntercom.
    bool StartVoice() const;
    void StopVoice() const;
    bool IsVoice() const;

    int GetChannelStartNo() const;
    bool HasInputChannels() const;
    // Rereads the network disks of the login.
    void GetDiskInfoFormSDK(LONG userId);

    // ---- channel set ----
    // The counts of a device that is not logged in; refused with 65793
    // while logged in.
    bool SetOfflineChannels(int analogCount, int ipCount);
    // Rereads online states and IP alarm inputs; false when logged out.
    bool RefreshDevice();
    void GetEnableChannels(std::vector<CHandle<CChannel>>& channels) const;
    void GetAllChannels(std::vector<CHandle<CChannel>>& channels) const;
    void GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns) const;
    // Number and name of each alarm input, in list order, read under the
    // channel lock. A logout or refresh destroys inputs once they have left
    // the list, so a reader holding only handles from GetAlarmIns may reach
    // an input while it is being deleted; this copy cannot.
    void GetAlarmInNames(std::vector<std::pair<unsigned int, std::string>>& inputs) const;
    CHandle<CChannel> FindChannel(unsigned int lsh) const;
    int FindChannelIndex(const CHandle<CChannel>& channel) const;
    CHandle<CChannel> GetChannel(unsigned int index) const;
    CHandle<CChannel> GetChannelByChanNo(unsigned int channelNo) const;
    // Renames an alarm input in memory; notifies StateAlarmInRenamed.
    bool SetAlarmInName(const std::string& name, unsigned int number);
    // Always empty.
    void GetAlarmOuts(std::vector<unsigned int>& alarmOuts) const;

    // ---- state ----
    // A copy of the record (its password is for the SDK only).
    tagDeviceData GetDeviceData() const;
    // The stored password cannot be revealed with the key at hand and none
    // was typed since: the operator must enter it before the device logs in.
    bool IsPasswordNeeded() const;
    static bool IsPasswordNeeded(const tagDeviceData& data);
    // The password given this run could not be stored: it serves until the
    // program ends, and the row keeps the one it holds.
    bool IsPasswordForThisRunOnly() const;
    // Whether a modification giving `password` is refused: the row holds
    // another password that can be used (in clear from an older database,
    // or read before the key became unusable) and that the key at hand
    // cannot replace, so the next start would log in with the old one.
    bool RefusesPassword(const std::string& password) const;
    unsigned int GetLSH() const;
    std::string GetName() const;
    // Whether the stored serial number is `serial` (over at most 256
    // characters). Alarm messages name their sender this way, one lookup
    // over every device per message, so the record is not copied.
    bool HasSerial(const std::string& serial) const;
    LONG GetUserID() const { return m_lUserID.load(std::memory_order_acquire); }
    bool IsLogin() const { return m_bLogin.load(std::memory_order_acquire); }
    // The address the last login used, after resolution.
    std::string GetLoginAddress() const;
    BYTE GetSupport() const { return m_bySupport.load(std::memory_order_acquire); }
    // A copy taken under the channel lock: a logout may empty the map.
    std::map<int, NET_DVR_SINGLE_NET_DISK_INFO> GetNetDiskInfo() const;

private:
    using ChannelLock = std::unique_lock<std::shared_mutex>;

    // ---- login ----
    // The SDK login by the login type; -1 with the last error set on
    // failure (the channel lock is released around the SDK's login).
    LONG LoginByType(ChannelLock& lock, const tagDeviceData& data, NET_DVR_DEVICEINFO_V30& info,
                     std::string& loginAddress, std::string& serverAnswer, WORD& serverPort);
    bool LoginFailed(ChannelLock& lock);
    // Logout's work, the login lock held by the caller.
    void LogoutLocked();
    // A refused modification: the last error says why.
    bool RefuseModify(unsigned int code);
    bool ModifyInIPOrComDomain(const std::string& name, const std::string& address, unsigned short port,
                               const std::string& user, const std::string& password, const std::string& multicast,
                               LoginType::Type type);
    void SaveData();
    void SetCounts(int input, int inputIp, int real, int realIp, int zero);

    // ---- channel set; each entered and left with the channel lock held
    // exclusively, each may release and retake it ----
    void InitChannelsFromDB();
    void InitChannels(std::vector<tagChannelData> rows, const std::vector<tagPresetData>& presets);
    void RecreateChannels(ChannelLock& lock);
    void CreateChannelsFirstTime(ChannelLock& lock, int analogCount, int ipCount);
    void AdjustChannels(ChannelLock& lock, int analogCount, int ipCount);
    void OnlineChannels(ChannelLock& lock, LONG userId, int analogCount, int ipCount, int startChannel);
    void DisableChannels(ChannelLock& lock);
    void ClearWithoutDB(ChannelLock& lock);

    // Makes a channel row and its object (not yet in the list).
    CRelinkableHandle<CChannel> NewChannel(int type, int channelNo, const char* prefix, int nameNo);
    // Takes channels out of the list at [first, last): state 3 each, rows
    // and presets deleted, handles emptied, objects destroyed; then state 6.
    void RemoveChannels(ChannelLock& lock, std::size_t first, std::size_t last);
    // Empties each handle and destroys its object; the lock is not held.
    template <class T>
    static void Destroy(std::vector<CRelinkableHandle<T>>& handles);
    // Tells each channel it is about to go; the lock is not held.
    static void NotifyPreDelete(const std::vector<CRelinkableHandle<CChannel>>& channels);
    // The local alarm inputs 0-31 of the login.
    void AddLocalAlarmIns(ChannelLock& lock, LONG userId, int startChannel);
    // Walks the present records of the IP alarm input table: reads each
    // input's parameters and hands (record index, name, channel numbers)
    // on. False when the table or a read failed.
    template <class Visit>
    bool WalkIPAlarmIns(ChannelLock& lock, LONG userId, int startChannel, const NET_DVR_IPPARACFG_V40* ipParam,
                        Visit visit);
    void NotifyUnlocked(ChannelLock& lock, StateType state);
    void LogReadFailure(const char* what);
    // The zero channel's enable flag as the device reports it; false (and a
    // log line) when the read fails.
    bool ReadZeroChannelEnabled(LONG userId, LONG channelNo, bool& enabled);

    // Held across a login's exchanges with the device, for as long as the
    // device takes: a change waiting for it on a counted worker waits for
    // that login's hand-over, not for the clock.
    mutable ZUL_CountedRecursiveMutex m_loginMutex;
    mutable std::shared_mutex m_channelMutex;
    mutable std::shared_mutex m_dataMutex;
    tagDeviceData m_data;

    std::atomic<LONG> m_lUserID{-1};
    std::atomic<bool> m_bLogin{false};
    std::atomic<BYTE> m_bySupport{0};
    // Counts logins and logouts, so a refresh sees one that happened
    // while it read from the device.
    uint64_t m_nLoginGeneration = 0;
    std::string m_strLoginAddress;
    int m_nStartChannel = 1;

    std::vector<CRelinkableHandle<CChannel>> m_vecChannels;
    std::size_t m_nAnalogCount = 0;
    std::size_t m_nIPCount = 0;
    std::vector<CRelinkableHandle<CAlarmIn>> m_vecAlarmIns;
    std::map<int, NET_DVR_SINGLE_NET_DISK_INFO> m_mapNetDisk;

    std::mutex m_refreshMutex;
    std::condition_variable m_refreshDone;
    int m_nRefreshCount = 0;
};

}  // namespace Kelo7310

#endif
