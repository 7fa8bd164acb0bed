#ifndef YK_CONFIG_ACCESS_CDEVCONFIGUNIFY_H
#define YK_CONFIG_ACCESS_CDEVCONFIGUNIFY_H

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AbsOperationConfig.h"
#include "AlarmHostAbility.h"
#include "BasicCapability.h"
#include "BatchConfigInterface.h"
#include "CVRAbility.h"
#include "CWindowWorkers.h"
#include "CameraPara.h"
#include "DecoderAbility.h"
#include "DeviceConfigInterface.h"
#include "EventAbility.h"
#include "HardDiskAbility.h"
#include "IPAccessConfigFileAbility.h"
#include "NPlusOneAbility.h"
#include "NetAppAbility.h"
#include "NetworkSetting.h"
#include "RAID.h"
#include "RecordAbility.h"
#include "RemoteCtrlAbility.h"
#include "STDDeviceConfigInterface.h"
#include "SerialAbility.h"
#include "StreamConfigInterface.h"
#include "UserAbility.h"
#include "XRNetSDK.h"
#include "Zul.h"

namespace YKConfig {

class CAlarmDeviceAbilityHelper;
class CAlarmDeviceIntegratedOperator;
class CAlarmDeviceIntegratedStatus;
class CAlarmIntegratedConfig;
class DeviceUpgrade;
class LogSearchConfig;
class RaidOperator;
class RemoteBackUpOperator;
class ResourceUsage;
template <class Accessor>
class CRecordSlot;

// The configuration hub of one configuration window: the device login and
// what the window learned of the device at login, the accessors of every
// config id the window's pages asked for (made on first use, bound to the
// login and kept until the window goes), the device's sixteen capability
// documents (fetched once on the ability thread, from the disk cache or
// from the device) and the one-shot device operations.
//
// Threads: the lookups may run on any thread and share one recursive
// lock; the forwarding calls hold no hub lock while the accessor works.
// The ability thread writes only the capability texts, documents and the
// parse-finished flag; the pages read the documents only once the
// after-parse callback has run.
class CDevConfigUnify {
public:
    explicit CDevConfigUnify(int handle);
    // Waits for a running ability thread before anything is freed.
    virtual ~CDevConfigUnify();
    CDevConfigUnify(const CDevConfigUnify&) = delete;
    CDevConfigUnify& operator=(const CDevConfigUnify&) = delete;

    // ---- identity and login ----
    int SetHandle(int handle);
    int GetHandle() const { return m_iHandle; }
    // Binds every accessor made so far to the login, then reads the device
    // parameters (config id 8) for the device type, serial and version key.
    // 0 for a negative id (nothing changes) or a failed read (the login
    // stays bound).
    int SetUserID(int userId);
    int GetUserID() const { return m_lUserID; }
    int GetDeviceType() const { return m_iDeviceType; }
    // The serial as it names the device's capability cache folder.
    std::string GetDevSerial() const { return m_strDevSerial; }
    std::string GetVersionKey() const { return m_strVersionKey; }

    // ---- accessors by config id; null with (0, 1) for an unknown id ----
    DeviceConfigInterface* GetDvrConfigByID(int id);
    BatchConfigInterface* GetBatchConfigByID(int id);
    StreamConfigInterface* GetStreamConfigByID(int id);
    STDDeviceConfigInterface* GetSTDDeviceConfigByID(int id);
    // Null without recording an error.
    AbsOperationConfig* GetOperationConfigByID(int id);
    // The operation objects, each made on first use; null when memory ran out.
    DeviceUpgrade* GetDeviceUpdatePtr();
    LogSearchConfig* GetLogSearchConfigPtr();
    ResourceUsage* GetResourceUsagePtr();
    RemoteBackUpOperator* GetDiskListConfigPtr();
    RaidOperator* GetRaidOperatorPtr();

    // ---- typed records by their row's accessor class (RecordSlot.h) ----
    template <class Accessor>
    CRecordSlot<Accessor> Record();
    template <class Accessor>
    CRecordSlot<Accessor> Record(int channel);

    // ---- forwarding to the accessor of a config id; 0 when there is none ----
    int GetConfig(int id, void* buffer, int refresh);
    int SetConfig(int id, void* buffer);
    int UpdateToDevice(int id);
    int Changed(int id);
    int IsNeedReboot(int id, int what);
    int ResetConfig(int id);

    int GetConfig(int id, int channel, void* buffer, int refresh);
    int SetConfig(int id, int channel, const void* buffer);
    int UpdateToDevice(int id, int channel);
    int Changed(int id, int channel);
    int IsNeedReboot(int id, int channel, int what);
    int ResetChannel(int id, int channel);
    int CopyTo(int id, int source, std::vector<int> targets);
    // For an unknown id every target maps to the library's code 1, so the
    // caller sees that none was written.
    std::map<int, int> CopyToWithError(int id, int source, const std::vector<int>& targets);

    int GetConfig(int id, void* values, void* conditions, unsigned int count, int refresh);
    int SetConfig(int id, void* values, void* conditions, unsigned int count);
    int UpdateToDevice(int id, void* conditions, unsigned int count);
    int Changed(int id, void* conditions, unsigned int count);
    int ResetConfig(int id, void* conditions, unsigned int count);
    std::map<int, int> BatchCopyToWithError(int id, int source, const std::vector<int>& targets);

    int STDGetConfig(int id, tagNET_DVR_STD_CONFIG& config);
    int STDSetConfig(int id, tagNET_DVR_STD_CONFIG& config);

    // ---- whole caches ----
    // Throws away every unsent edit of whole-device, batch and per-channel
    // accessors; the device copies stay.
    void ResetAllConfig();
    // Drops the cached copies of the channel (-1: all) so the next read
    // goes to the device. Always 0.
    int RestoreChannel(int channel);

    // ---- alarm counts ----
    int GetAlarmInCount();
    int GetAlarmOutCount();
    int GetAlarmDeviceAlarmOutCount();
    // The alarm panel's objects of this login. The panel's layer makes and
    // binds them (alarmhost/common/CDevConfigUnifyAlarmHost.cpp), so the hub,
    // which stands below the panel, names them only by declaration. The
    // helper is null until the first login; the others never are.
    CAlarmDeviceAbilityHelper* GetAlarmDevAbilityHepler();
    CAlarmIntegratedConfig* GetAlarmDevOperator();
    CAlarmDeviceIntegratedOperator* GetAlarmDevIntegratedOperator();
    CAlarmDeviceIntegratedStatus* GetAlarmDevIntegratedStatus();

    // ---- plain members ----
    // Kept here and handed to the device log search; 0 when that object
    // cannot be had.
    int SetMatrixUserID(int userId);
    int GetMatrixUserID() const { return m_lMatrixUserID; }
    int SetSlotNum(int slot);
    int GetSlotNum() const { return m_iSlotNum; }
    void SetStreamKeys(std::map<int, std::string> keys);
    std::map<int, std::string> GetStreamKyes() const;
    void SetChannelKey(int channel, std::string key);
    int SetUserName(const char* name);
    const char* GetUserName() const { return m_szUserName; }
    int SetChannelID(int channel);
    int GetChannelID() const { return m_iChannelID; }

    // ---- capabilities ----
    // Starts the ability thread: 0 without a login, while a thread of this
    // hub is still stored, or when none could be started.
    int InitAbility();
    // Waits for the ability thread, if any. Always 1.
    int EndInitAbility();
    // 1 before any thread ran and once parsing ended; 0 meanwhile.
    int InitAbilityIsEnd() const { return m_iParseFinished.load(); }

    // ---- the threads of the window's pages ----
    // They join as they start working through the hub and hold it weakly,
    // so a page that goes after the hub leaves nothing behind. GUI thread.
    const std::shared_ptr<CWindowWorkers>& Workers() const { return m_workers; }
    // `function` takes one void*, called with `userData` on the thread that
    // parsed; null: no callback.
    void SetAfterParse(void* function, void* userData);
    // Resets the sixteen documents and parses the texts into them, then
    // calls the after-parse callback. Always 1.
    int ParseAbility();

    const CameraPara& GetCameraAbility() const { return m_cameraPara; }
    const NetworkSetting& GetWifiAbility() const { return m_networkSetting; }
    const BasicCapability& GetBasicAbility() const { return m_basicCapability; }
    const SerialAbility& GetSerialAbility() const { return m_serialAbility; }
    const NetAppAbility& GetNetAppAbility() const { return m_netAppAbility; }
    const AlarmHostAbility& GetAlarmHostAbility() const { return m_alarmHostAbility; }
    const RecordAbility& GetRecordAbiliy() const { return m_recordAbility; }
    const EventAbility& GetEventAbility() const { return m_eventAbility; }
    const NPlusOneAbility& GetNPlusOneAbility() const { return m_nPlusOneAbility; }
    const IPAccessConfigFileAbility& GetIPAccessFileAbility() const { return m_ipAccessFileAbility; }
    const HardDiskAbility& GetHardDiskAbility() const { return m_hardDiskAbility; }
    const UserAbility& GetUserAbility() const { return m_userAbility; }
    const CVRAbility& GetCVRAbility() const { return m_cvrAbility; }
    const RAID& GetRaidAbility() const { return m_raidAbility; }
    const RemoteCtrlAbility& GetRemoteCtrlAbility() const { return m_remoteCtrlAbility; }
    const DecoderAbility& GetDecoderAbility() const { return m_decoderAbility; }

    // ---- device operations: 1 (or a handle) done; see each for its failure value ----
    int RebootDevice();
    int RebootDeviceEx();
    int ResetDevice();
    int ImportConfigFile(std::string path);
    int ExportConfigFile(std::string path);
    // Over the long link: polls the transfer until it ends; 1 only when the
    // device said done. A transfer that makes no progress for
    // kTransferStallMs is given up, as an SDK time-out; an export that did
    // not end done removes the file the SDK wrote at the path.
    int LongLinkImportConfigFile(std::string path);
    int LongLinkExportConfigFile(std::string path);
    int FormatDisk(int disk);
    int GetFormatDiskProcess(int handle, int* currentDisk, int* currentPosition, int* formatState);
    int UploadFile(unsigned int type, void* data, unsigned int length, char* path);
    int GetUploadState(int handle, unsigned int* progress);
    int UploadClose(int handle);
    int RemoteControlArm(int command, tagNET_DVR_REMOTECONTROL_ALARM_PARAM* parameter);
    int RemoteControlStudy(int command, tagNET_DVR_REMOTECONTROL_STUDY_PARAM* parameter);
    int WirelessStudy(int command, tagNET_DVR_WIRELESS_ALARM_STUDY_PARAM* parameter);
    int DomeRestoreDefautCameraParam(int channel);
    int StartEmailTest();
    // 1 when any of the 32 holidays is enabled.
    int ParaseAllHolidayEnable();
    // The certificate operations take their own login; 0 done, -1 not. A
    // certificate read whose request went through but whose item the device
    // refused, or answered with part of the record, gives kCertItemFailed,
    // its error recorded. `failure`, when given, receives the code of a
    // failed read (the SDK's for a refused call, the item's otherwise; 0
    // when nothing was asked): only the caller knows which code its devices
    // give for a certificate they have not got, and which for one they
    // could not read.
    static constexpr int kCertItemFailed = -2;
    int GetCertInfo(int userId, tagNET_DVR_CERT_PARAM* parameter, tagNET_DVR_CERT_INFO* info, DWORD* failure = nullptr);
    int CreateCert(int userId, tagNET_DVR_CERT_INFO* info);
    int RemoveCert(int userId, tagNET_DVR_CERT_PARAM* parameter);
    int MatrixPicAdjust(int output, int adjustment, int value);
    // 1 with the first item's effect; 0 when the call or that item failed,
    // the item's status handed on in `status` either way.
    int GetDefaultVideoEffect(int count, tagNET_DVR_DEFAULT_VIDEO_COND* condition, tagNET_DVR_VIDEO_EFFECT* effect,
                              unsigned int& status);
    int SetSingleVideoEffect(int channel, tagNET_DVR_VIDEOPARA_V40* parameter);

    // How long a long-link transfer may stand still before it is given up,
    // and the pause between two polls, on the program's clock.
    static constexpr uint64_t kTransferStallMs = 60000;
    static constexpr unsigned int kTransferPollMs = 100;

protected:
    virtual DeviceConfigInterface* CreateDvrConfigByID(int id);
    virtual BatchConfigInterface* CreateBatchConfigByID(int id);
    virtual StreamConfigInterface* CreateStreamConfigByID(int id);
    AbsOperationConfig* CreateOperationConfigByID(int id);
    STDDeviceConfigInterface* CreateSTDDeviceConfigByID(int id);

private:
    // The thread body; `hub` is the hub.
    static void* GetAbilitiesWithOutChan(void* hub);
    void FetchAbilities();
    // The texts from the device; written to the cache only when every
    // request succeeded.
    void FetchAbilitiesFromDevice(const std::string& serial, const std::string& versionKey);
    void WriteAbilityCache(const std::string& serial, const std::string& versionKey);
    void CleanupMap();
    // The sixteen texts in the order they are fetched and cached.
    std::array<std::string*, 16> AbilityTexts();
    int LongLinkTransfer(bool upload, const std::string& path);

    std::map<int, DeviceConfigInterface*> m_mapDvrConfig;
    std::map<int, BatchConfigInterface*> m_mapBatchConfig;
    std::map<int, StreamConfigInterface*> m_mapStreamConfig;
    std::map<int, STDDeviceConfigInterface*> m_mapSTDConfig;
    ZUL_Mutex m_mapMutex;

    void (*m_pAfterParse)(void*) = nullptr;
    void* m_pAfterParseUser = nullptr;
    ZUL_THREAD m_abilityThread = ZUL_INVALID_THREAD;
    std::atomic<int> m_iParseFinished{1};

    NetAppAbility m_netAppAbility;
    NetworkSetting m_networkSetting;
    CameraPara m_cameraPara;
    SerialAbility m_serialAbility;
    BasicCapability m_basicCapability;
    AlarmHostAbility m_alarmHostAbility;
    RecordAbility m_recordAbility;
    EventAbility m_eventAbility;
    NPlusOneAbility m_nPlusOneAbility;
    IPAccessConfigFileAbility m_ipAccessFileAbility;
    HardDiskAbility m_hardDiskAbility;
    UserAbility m_userAbility;
    CVRAbility m_cvrAbility;
    RAID m_raidAbility;
    RemoteCtrlAbility m_remoteCtrlAbility;
    DecoderAbility m_decoderAbility;

    std::string m_strBasicXml;
    std::string m_strCameraXml;
    std::string m_strNetworkXml;
    std::string m_strSerialXml;
    std::string m_strNetAppXml;
    std::string m_strAlarmHostXml;
    std::string m_strRecordXml;
    std::string m_strEventXml;
    std::string m_strNPlusOneXml;
    std::string m_strIPAccessFileXml;
    std::string m_strHardDiskXml;
    std::string m_strUserXml;
    std::string m_strCVRXml;
    std::string m_strRaidXml;
    std::string m_strRemoteCtrlXml;
    std::string m_strDecoderXml;

    std::string m_strDevSerial;
    std::string m_strVersionKey;
    std::map<int, AbsOperationConfig*> m_mapOperationConfig;
    struct AlarmHostParts;
    static AlarmHostParts* NewAlarmHostParts();
    static void DeleteAlarmHostParts(AlarmHostParts* parts);
    // Makes the helper at the first login and binds every part to userId.
    // false when the helper could not be made.
    bool BindAlarmHostParts(int userId);
    std::unique_ptr<AlarmHostParts, void (*)(AlarmHostParts*)> m_alarmHostParts{NewAlarmHostParts(),
                                                                                &DeleteAlarmHostParts};
    int m_lUserID = -1;
    int m_iHandle;
    int m_iDeviceType = -1;
    int m_iChannelID = 1;
    int m_lMatrixUserID = -1;
    int m_iSlotNum = -1;
    char m_szUserName[33] = {};
    std::map<int, std::string> m_mapStreamKeys;
    std::shared_ptr<CWindowWorkers> m_workers = std::make_shared<CWindowWorkers>();
};

}  // namespace YKConfig

#endif
