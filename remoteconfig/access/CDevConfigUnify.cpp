#include "CDevConfigUnify.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "BatchConfigRows.h"
#include "CMarkupSTL.h"
#include "CTransferPoll.h"
#include "CYKRemErrorCode.h"
#include "DeviceArrayConfigClasses.h"
#include "DeviceArrayConfigRows.h"
#include "DeviceConfigRows.h"
#include "DeviceTypePredicates.h"
#include "DeviceUpgrade.h"
#include "HubErrorStore.h"
#include "LogSearchConfig.h"
#include "OperationConfigRows.h"
#include "Public/StreamCfgConvert.h"
#include "RaidOperator.h"
#include "RecordAnswer.h"
#include "RemoteBackUpOperator.h"
#include "ResourceUsage.h"
#include "STDDeviceConfigRows.h"
#include "StreamConfigRows.h"
#include "TransToAvailablePath.h"
#include "YKRemOutputDebug.h"
#include "ZulWorkers.h"
#include "cache/AbilityFileGetter.h"
#include "cache/AbilitySDKGetter.h"
#include "cache/AbilityType.h"
#include "cache/XmlFileAttribute.h"
#include "cache/XmlFileManager.h"
#include "cache/XmlFileRecoder.h"

namespace YKConfig {

namespace {

constexpr int kHubDeviceParametersId = 8;
constexpr int kHubAlarmOutputsId = 13;
constexpr int kHubAlarmInputsId = 14;
constexpr int kHubHolidaysId = 28;
constexpr int kHubDeviceUpgradeId = 16385;
constexpr int kHubLogSearchId = 16386;
constexpr int kHubResourceUsageId = 16387;
constexpr int kHubRemoteBackupId = 16388;
constexpr int kHubRaidOperatorId = 16389;

// Where SetUserID finds what it keeps of the device parameters.
constexpr size_t kHubSerialOffset = offsetof(NET_DVR_DEVICECFG_V40, sSerialNumber);
constexpr size_t kHubSerialBytes = sizeof(NET_DVR_DEVICECFG_V40::sSerialNumber);
static_assert(kHubSerialOffset == 44 && kHubSerialBytes == 48, "the serial is 48 bytes at 44");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwSoftwareVersion) == 92 &&
                  offsetof(NET_DVR_DEVICECFG_V40, dwSoftwareBuildDate) == 96 &&
                  offsetof(NET_DVR_DEVICECFG_V40, dwHardwareVersion) == 112 &&
                  offsetof(NET_DVR_DEVICECFG_V40, wDevType) == 138,
              "the version key's words and the device type");

// The holiday plan: 32 holidays of 68 bytes from byte 4, each led by its
// enable flag.
constexpr size_t kHubHolidayCount = 32;
constexpr size_t kHubHolidayBytes = 68;
constexpr size_t kHubFirstHoliday = 4;
static_assert(kHubFirstHoliday + kHubHolidayCount * kHubHolidayBytes <= sizeof(NET_DVR_HOLIDAY_PARAM_CFG),
              "the holidays lie inside the plan");

constexpr DWORD kHubGetCertificate = 6147;
constexpr DWORD kHubCreateCertificate = 6138;
constexpr DWORD kHubRemoveCertificate = 6139;
constexpr DWORD kHubDefaultVideoEffect = NET_DVR_GET_DEFAULT_VIDEO_EFFECT;
constexpr DWORD kHubSingleVideoEffect = NET_DVR_SET_SINGLE_VIDEO_EFFECT;

void HubRecordNoMemory() { RecordHubError(0, CYKRemErrorCode::NoMemory); }

void HubRecordSdkError() { RecordHubSdkError(); }

void HubRecordBadParameter() { RecordHubError(0, CYKRemErrorCode::InvalidParameter); }

// The result of one SDK call: `done`, or `failed` with the SDK's error
// stored as the thread's.
int HubOutcome(BOOL ok, int done = 1, int failed = 0) {
    if (!ok) {
        HubRecordSdkError();
        return failed;
    }
    return done;
}

int32_t HubWordAt(const NET_DVR_DEVICECFG_V40& parameters, size_t offset) {
    int32_t word = 0;
    std::memcpy(&word, reinterpret_cast<const uint8_t*>(&parameters) + offset, sizeof(word));
    return word;
}

// The sixteen capability kinds in the order they are fetched and stored:
// the cache file type and the getter of each.
using HubAbilityText = const char* (AbilityGetter::*)();
struct SHubAbilityKind {
    AbilityType cacheType;
    HubAbilityText getter;
};
constexpr std::array<SHubAbilityKind, 16> kHubAbilityKinds = {{
    {IPC_FRONT_PARAMETER, &AbilityGetter::GetCameraAbility},
    {DEVICE_NETWORK, &AbilityGetter::GetNetworkAbility},
    {DEVICE_SOFTHARDWARE, &AbilityGetter::GetBasicAbility},
    {SERIAL_ABILITY, &AbilityGetter::GetSerialAbility},
    {NETAPP_ABILITY, &AbilityGetter::GetNetAppAbility},
    {ALARMHOST_ABILITY, &AbilityGetter::GetAlarmHostAbility},
    {RECORD_ABILITY, &AbilityGetter::GetRecordAbility},
    {EVENT_ABILITY, &AbilityGetter::GetEventAbility},
    {NPLUSONE_ABILITY, &AbilityGetter::GetNPlusOneAbility},
    {IPACCESS_FILE_ABILITY, &AbilityGetter::GetIPAccessFileAbility},
    {HARDDISK_ABILITY, &AbilityGetter::GetHardDiskAbility},
    {USER_ABILITY, &AbilityGetter::GetUserAbility},
    {CVR_ABILITY, &AbilityGetter::GetCVRAbility},
    {RAID_ABILITY, &AbilityGetter::GetRaidAbility},
    {REMOTE_CONTROL_ABILITY, &AbilityGetter::GetRemoteCtrlAbility},
    {DECODER_ABILITY, &AbilityGetter::GetDecoderAbility},
}};

// Finds the id in the cache or makes, binds and keeps a new accessor while
// the lock is held, so two threads asking for one id share one accessor.
template <class Interface, class Create, class Bind>
Interface* HubLookup(ZUL_Mutex& mutex, std::map<int, Interface*>& cache, int id, Create create, Bind bind) {
    ZUL_AutoLock lock(mutex);
    const auto found = cache.find(id);
    if (found != cache.end()) {
        return found->second;
    }
    Interface* made = create(id);
    if (made == nullptr) {
        return nullptr;
    }
    bind(made);
    cache[id] = made;
    return made;
}

// An accessor lookup: bound through SetUserID; an id no factory knows (or
// no memory) is recorded as the library's code 1.
template <class Interface, class Create>
Interface* HubAccessorLookup(ZUL_Mutex& mutex, std::map<int, Interface*>& cache, int id, int login, Create create) {
    Interface* accessor = HubLookup(mutex, cache, id, create, [login](Interface* made) { made->SetUserID(login); });
    if (accessor == nullptr) {
        HubRecordNoMemory();
    }
    return accessor;
}

template <class Interface>
void HubDeleteAll(std::map<int, Interface*>& cache) {
    for (auto& entry : cache) {
        delete entry.second;
        entry.second = nullptr;
    }
}

}  // namespace

CDevConfigUnify::CDevConfigUnify(int handle) : m_iHandle(handle) {}

CDevConfigUnify::~CDevConfigUnify() {
    EndInitAbility();
    CleanupMap();
    m_pAfterParseUser = nullptr;
    m_alarmHostParts.reset();
}

void CDevConfigUnify::CleanupMap() {
    ZUL_AutoLock lock(m_mapMutex);
    HubDeleteAll(m_mapDvrConfig);
    HubDeleteAll(m_mapBatchConfig);
    HubDeleteAll(m_mapOperationConfig);
    HubDeleteAll(m_mapStreamConfig);
    HubDeleteAll(m_mapSTDConfig);
}

int CDevConfigUnify::SetHandle(int handle) {
    m_iHandle = handle;
    return 1;
}

int CDevConfigUnify::SetUserID(int userId) {
    if (userId < 0) {
        return 0;
    }
    NET_DVR_DEVICECFG_V40 parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    {
        ZUL_AutoLock lock(m_mapMutex);
        m_lUserID = userId;
        for (auto& entry : m_mapDvrConfig) {
            if (entry.second != nullptr) {
                entry.second->SetUserID(userId);
            }
        }
        for (auto& entry : m_mapBatchConfig) {
            if (entry.second != nullptr) {
                entry.second->SetUserID(userId);
            }
        }
        for (auto& entry : m_mapOperationConfig) {
            if (entry.second != nullptr) {
                entry.second->m_lUserID = userId;
            }
        }
        for (auto& entry : m_mapStreamConfig) {
            if (entry.second != nullptr) {
                entry.second->SetUserID(userId);
            }
        }
        for (auto& entry : m_mapSTDConfig) {
            if (entry.second != nullptr) {
                entry.second->SetUserID(userId);
            }
        }
    }
    // Read without the hub's lock, as every accessor call is: the device
    // may take its time.
    DeviceConfigInterface* device = GetDvrConfigByID(kHubDeviceParametersId);
    if (device == nullptr || !device->GetConfig(&parameters, 0)) {
        return 0;
    }

    uint16_t type = 0;
    std::memcpy(&type, reinterpret_cast<const uint8_t*>(&parameters) + offsetof(NET_DVR_DEVICECFG_V40, wDevType),
                sizeof(type));
    m_iDeviceType = type;
    // The field is not terminated when the serial fills it.
    const char* serial = reinterpret_cast<const char*>(parameters.sSerialNumber);
    std::string folder(serial, strnlen(serial, kHubSerialBytes));
    TransToAvailablePath(folder);
    m_strDevSerial = folder;
    char key[48];
    std::snprintf(key, sizeof(key), "%d%d%d", HubWordAt(parameters, 92), HubWordAt(parameters, 96),
                  HubWordAt(parameters, 112));
    m_strVersionKey = key;

    if (!BindAlarmHostParts(userId)) {
        HubRecordNoMemory();
    }
    m_iChannelID = 1;
    return 1;
}

// ---- factories: each kind's rows name the ids it knows ----

DeviceConfigInterface* CDevConfigUnify::CreateDvrConfigByID(int id) {
    if (const SDeviceConfigRow* row = FindDeviceConfigRow(id)) {
        return row->create();
    }
    if (const SDeviceArrayConfigRow* row = FindDeviceArrayConfigRow(id)) {
        return row->create();
    }
    return nullptr;
}

BatchConfigInterface* CDevConfigUnify::CreateBatchConfigByID(int id) {
    const SBatchConfigRow* row = FindBatchConfigRow(id);
    return row != nullptr ? row->create() : nullptr;
}

StreamConfigInterface* CDevConfigUnify::CreateStreamConfigByID(int id) {
    const SStreamConfigRow* row = FindStreamConfigRow(id);
    return row != nullptr ? row->create() : nullptr;
}

AbsOperationConfig* CDevConfigUnify::CreateOperationConfigByID(int id) {
    const SOperationConfigRow* row = FindOperationConfigRow(id);
    return row != nullptr ? row->create() : nullptr;
}

STDDeviceConfigInterface* CDevConfigUnify::CreateSTDDeviceConfigByID(int id) {
    const SSTDDeviceConfigRow* row = FindSTDDeviceConfigRow(id);
    return row != nullptr ? row->create() : nullptr;
}

// ---- lookups ----

DeviceConfigInterface* CDevConfigUnify::GetDvrConfigByID(int id) {
    return HubAccessorLookup(m_mapMutex, m_mapDvrConfig, id, m_lUserID,
                             [this](int wanted) { return CreateDvrConfigByID(wanted); });
}

BatchConfigInterface* CDevConfigUnify::GetBatchConfigByID(int id) {
    return HubAccessorLookup(m_mapMutex, m_mapBatchConfig, id, m_lUserID,
                             [this](int wanted) { return CreateBatchConfigByID(wanted); });
}

StreamConfigInterface* CDevConfigUnify::GetStreamConfigByID(int id) {
    return HubAccessorLookup(m_mapMutex, m_mapStreamConfig, id, m_lUserID,
                             [this](int wanted) { return CreateStreamConfigByID(wanted); });
}

STDDeviceConfigInterface* CDevConfigUnify::GetSTDDeviceConfigByID(int id) {
    return HubAccessorLookup(m_mapMutex, m_mapSTDConfig, id, m_lUserID,
                             [this](int wanted) { return CreateSTDDeviceConfigByID(wanted); });
}

AbsOperationConfig* CDevConfigUnify::GetOperationConfigByID(int id) {
    return HubLookup(
        m_mapMutex, m_mapOperationConfig, id, [this](int wanted) { return CreateOperationConfigByID(wanted); },
        [this](AbsOperationConfig* made) { made->m_lUserID = m_lUserID; });
}

DeviceUpgrade* CDevConfigUnify::GetDeviceUpdatePtr() {
    return dynamic_cast<DeviceUpgrade*>(GetOperationConfigByID(kHubDeviceUpgradeId));
}

LogSearchConfig* CDevConfigUnify::GetLogSearchConfigPtr() {
    return dynamic_cast<LogSearchConfig*>(GetOperationConfigByID(kHubLogSearchId));
}

ResourceUsage* CDevConfigUnify::GetResourceUsagePtr() {
    return dynamic_cast<ResourceUsage*>(GetOperationConfigByID(kHubResourceUsageId));
}

RemoteBackUpOperator* CDevConfigUnify::GetDiskListConfigPtr() {
    return dynamic_cast<RemoteBackUpOperator*>(GetOperationConfigByID(kHubRemoteBackupId));
}

RaidOperator* CDevConfigUnify::GetRaidOperatorPtr() {
    return dynamic_cast<RaidOperator*>(GetOperationConfigByID(kHubRaidOperatorId));
}

// ---- forwarding ----

int CDevConfigUnify::GetConfig(int id, void* buffer, int refresh) {
    DeviceConfigInterface* accessor = GetDvrConfigByID(id);
    return accessor != nullptr ? accessor->GetConfig(buffer, refresh) : 0;
}

int CDevConfigUnify::SetConfig(int id, void* buffer) {
    DeviceConfigInterface* accessor = GetDvrConfigByID(id);
    return accessor != nullptr ? accessor->SetConfig(buffer) : 0;
}

int CDevConfigUnify::UpdateToDevice(int id) {
    DeviceConfigInterface* accessor = GetDvrConfigByID(id);
    return accessor != nullptr ? accessor->UpdateToDevice() : 0;
}

int CDevConfigUnify::Changed(int id) {
    DeviceConfigInterface* accessor = GetDvrConfigByID(id);
    return accessor != nullptr ? accessor->Changed() : 0;
}

int CDevConfigUnify::IsNeedReboot(int id, int what) {
    DeviceConfigInterface* accessor = GetDvrConfigByID(id);
    return accessor != nullptr ? accessor->IsNeedReboot(what) : 0;
}

int CDevConfigUnify::ResetConfig(int id) {
    DeviceConfigInterface* accessor = GetDvrConfigByID(id);
    return accessor != nullptr ? accessor->ResetConfig() : 0;
}

int CDevConfigUnify::GetConfig(int id, int channel, void* buffer, int refresh) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->GetConfig(buffer, channel, refresh) : 0;
}

int CDevConfigUnify::SetConfig(int id, int channel, const void* buffer) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->SetConfig(buffer, channel) : 0;
}

int CDevConfigUnify::UpdateToDevice(int id, int channel) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->UpdateToDevice(channel) : 0;
}

int CDevConfigUnify::Changed(int id, int channel) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->Changed(channel) : 0;
}

int CDevConfigUnify::IsNeedReboot(int id, int channel, int what) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->IsNeedReboot(channel, what) : 0;
}

int CDevConfigUnify::ResetChannel(int id, int channel) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->ResetChannel(channel) : 0;
}

int CDevConfigUnify::CopyTo(int id, int source, std::vector<int> targets) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->CopyTo(source, targets) : 0;
}

namespace {

// What a copy to other channels reports when there is nothing to copy
// with: every target unwritten, with the library's code of an unknown id.
std::map<int, int> HubNoTargetWritten(const std::vector<int>& targets) {
    std::map<int, int> failed;
    for (const int target : targets) {
        failed[target] = CYKRemErrorCode::NoMemory;
    }
    return failed;
}

}  // namespace

std::map<int, int> CDevConfigUnify::CopyToWithError(int id, int source, const std::vector<int>& targets) {
    StreamConfigInterface* accessor = GetStreamConfigByID(id);
    return accessor != nullptr ? accessor->CopyToWithError(source, targets) : HubNoTargetWritten(targets);
}

int CDevConfigUnify::GetConfig(int id, void* values, void* conditions, unsigned int count, int refresh) {
    BatchConfigInterface* accessor = GetBatchConfigByID(id);
    return accessor != nullptr ? accessor->GetConfig(values, conditions, count, refresh) : 0;
}

int CDevConfigUnify::SetConfig(int id, void* values, void* conditions, unsigned int count) {
    BatchConfigInterface* accessor = GetBatchConfigByID(id);
    return accessor != nullptr ? accessor->SetConfig(values, conditions, count) : 0;
}

int CDevConfigUnify::UpdateToDevice(int id, void* conditions, unsigned int count) {
    BatchConfigInterface* accessor = GetBatchConfigByID(id);
    return accessor != nullptr ? accessor->UpdateToDevice(conditions, count) : 0;
}

int CDevConfigUnify::Changed(int id, void* conditions, unsigned int count) {
    BatchConfigInterface* accessor = GetBatchConfigByID(id);
    return accessor != nullptr ? accessor->Changed(conditions, count) : 0;
}

int CDevConfigUnify::ResetConfig(int id, void* conditions, unsigned int count) {
    BatchConfigInterface* accessor = GetBatchConfigByID(id);
    return accessor != nullptr ? accessor->ResetConfig(conditions, count) : 0;
}

std::map<int, int> CDevConfigUnify::BatchCopyToWithError(int id, int source, const std::vector<int>& targets) {
    BatchConfigInterface* accessor = GetBatchConfigByID(id);
    return accessor != nullptr ? accessor->CopyToWithError(source, targets) : HubNoTargetWritten(targets);
}

int CDevConfigUnify::STDGetConfig(int id, tagNET_DVR_STD_CONFIG& config) {
    STDDeviceConfigInterface* accessor = GetSTDDeviceConfigByID(id);
    return accessor != nullptr && accessor->GetConfig(config) ? 1 : 0;
}

int CDevConfigUnify::STDSetConfig(int id, tagNET_DVR_STD_CONFIG& config) {
    STDDeviceConfigInterface* accessor = GetSTDDeviceConfigByID(id);
    return accessor != nullptr && accessor->SetConfig(config) ? 1 : 0;
}

// ---- whole caches ----

void CDevConfigUnify::ResetAllConfig() {
    ZUL_AutoLock lock(m_mapMutex);
    for (auto& entry : m_mapDvrConfig) {
        if (entry.second != nullptr) {
            entry.second->ResetConfig();
        }
    }
    for (auto& entry : m_mapBatchConfig) {
        if (entry.second != nullptr) {
            entry.second->ResetConfig(nullptr, 1);
        }
    }
    for (auto& entry : m_mapStreamConfig) {
        if (entry.second != nullptr) {
            entry.second->ResetChannel(-1);
        }
    }
}

int CDevConfigUnify::RestoreChannel(int channel) {
    ZUL_AutoLock lock(m_mapMutex);
    for (auto& entry : m_mapStreamConfig) {
        if (entry.second != nullptr) {
            entry.second->RestoreChannel(channel);
        }
    }
    for (auto& entry : m_mapBatchConfig) {
        if (entry.second != nullptr) {
            entry.second->RestoreChannel(channel);
        }
    }
    return 0;
}

// ---- alarm counts ----

int CDevConfigUnify::GetAlarmInCount() {
    auto* inputs = dynamic_cast<AlarmInConfig*>(GetDvrConfigByID(kHubAlarmInputsId));
    return inputs != nullptr ? inputs->GetAlarmCount() : 0;
}

int CDevConfigUnify::GetAlarmOutCount() {
    if (IsAlarmIOGroupDevice(m_iDeviceType)) {
        return GetAlarmDeviceAlarmOutCount();
    }
    auto* outputs = dynamic_cast<AlarmOutConfig*>(GetDvrConfigByID(kHubAlarmOutputsId));
    return outputs != nullptr ? outputs->GetAlarmCount() : 0;
}

// ---- plain members ----

int CDevConfigUnify::SetMatrixUserID(int userId) {
    m_lMatrixUserID = userId;
    LogSearchConfig* search = GetLogSearchConfigPtr();
    if (search == nullptr) {
        return 0;
    }
    search->SetMatrixUserID(userId);
    return 1;
}

int CDevConfigUnify::SetSlotNum(int slot) {
    m_iSlotNum = slot;
    LogSearchConfig* search = GetLogSearchConfigPtr();
    if (search == nullptr) {
        return 0;
    }
    search->SetSlotNum(slot);
    return 1;
}

void CDevConfigUnify::SetStreamKeys(std::map<int, std::string> keys) { m_mapStreamKeys = std::move(keys); }

std::map<int, std::string> CDevConfigUnify::GetStreamKyes() const { return m_mapStreamKeys; }

void CDevConfigUnify::SetChannelKey(int channel, std::string key) { m_mapStreamKeys[channel] = std::move(key); }

int CDevConfigUnify::SetUserName(const char* name) {
    std::memset(m_szUserName, 0, sizeof(m_szUserName));
    if (name != nullptr) {
        std::strncpy(m_szUserName, name, sizeof(m_szUserName) - 1);
    }
    return 1;
}

int CDevConfigUnify::SetChannelID(int channel) {
    m_iChannelID = channel;
    return 1;
}

// ---- capabilities ----

int CDevConfigUnify::InitAbility() {
    if (m_lUserID < 0) {
        return 0;
    }
    if (m_abilityThread != ZUL_INVALID_THREAD) {
        if (m_iParseFinished.load() == 0) {
            return 0;  // two threads must never fill one hub
        }
        ZUL_Thread_Wait(m_abilityThread);
        m_abilityThread = ZUL_INVALID_THREAD;
    }
    // Cleared here already, so that the window sees the work as running
    // from the moment the call returns.
    m_iParseFinished.store(0);
    m_abilityThread = ZUL_Thread_CreateCounted("CDevConfigUnify capability fetch", ZUL_WORKER_PROGRAM,
                                               &CDevConfigUnify::GetAbilitiesWithOutChan, this, 0);
    if (m_abilityThread == ZUL_INVALID_THREAD) {
        m_iParseFinished.store(1);
        return 0;
    }
    return 1;
}

int CDevConfigUnify::EndInitAbility() {
    if (m_abilityThread != ZUL_INVALID_THREAD) {
        ZUL_Thread_Wait(m_abilityThread);
        m_abilityThread = ZUL_INVALID_THREAD;
    }
    return 1;
}

void CDevConfigUnify::SetAfterParse(void* function, void* userData) {
    m_pAfterParse = reinterpret_cast<void (*)(void*)>(function);
    m_pAfterParseUser = userData;
}

void* CDevConfigUnify::GetAbilitiesWithOutChan(void* hub) {
    if (hub != nullptr) {
        static_cast<CDevConfigUnify*>(hub)->FetchAbilities();
    }
    return nullptr;
}

void CDevConfigUnify::FetchAbilities() {
    m_iParseFinished.store(0);
    const std::string serial = m_strDevSerial;
    const std::string versionKey = m_strVersionKey;
    if (XmlFileManager::instance()->DirRecorded(serial, versionKey)) {
        AbilityFileGetter getter;
        getter.SetDevSerial(serial);
        getter.Initialize(m_lUserID);
        const std::array<std::string*, 16> texts = AbilityTexts();
        for (size_t i = 0; i < kHubAbilityKinds.size(); ++i) {
            *texts[i] = (getter.*kHubAbilityKinds[i].getter)();
        }
    } else {
        FetchAbilitiesFromDevice(serial, versionKey);
    }
    ParseAbility();
    m_iParseFinished.store(1);
}

std::array<std::string*, 16> CDevConfigUnify::AbilityTexts() {
    return {&m_strCameraXml,   &m_strNetworkXml,      &m_strBasicXml,      &m_strSerialXml,
            &m_strNetAppXml,   &m_strAlarmHostXml,    &m_strRecordXml,     &m_strEventXml,
            &m_strNPlusOneXml, &m_strIPAccessFileXml, &m_strHardDiskXml,   &m_strUserXml,
            &m_strCVRXml,      &m_strRaidXml,         &m_strRemoteCtrlXml, &m_strDecoderXml};
}

void CDevConfigUnify::FetchAbilitiesFromDevice(const std::string& serial, const std::string& versionKey) {
    std::unique_ptr<AbilitySDKGetter> getter(new (std::nothrow) AbilitySDKGetter);
    if (!getter) {
        HubRecordNoMemory();
        return;
    }
    const bool complete = getter->Initialize(m_lUserID);
    const std::array<std::string*, 16> texts = AbilityTexts();
    for (size_t i = 0; i < kHubAbilityKinds.size(); ++i) {
        *texts[i] = (getter.get()->*kHubAbilityKinds[i].getter)();
    }
    if (complete) {
        WriteAbilityCache(serial, versionKey);
    }
}

void CDevConfigUnify::WriteAbilityCache(const std::string& serial, const std::string& versionKey) {
    // The folder takes the device's place whole, so no window of this or
    // another process beside the same executable, nor the next start after
    // a write cut short, is served a folder that lacks a document; the
    // index learns of it only once it is there. A write that did not land
    // leaves the folder as it was, so the next window asks the device.
    const auto hold = XmlFileRecoder::HoldSerial(serial);
    XmlFileRecoder writer(serial, versionKey);
    const std::array<std::string*, 16> texts = AbilityTexts();
    std::vector<std::pair<AbilityType, std::string>> documents;
    for (size_t i = 0; i < kHubAbilityKinds.size(); ++i) {
        documents.emplace_back(kHubAbilityKinds[i].cacheType, *texts[i]);
    }
    if (!writer.CreateWholeFolder(documents)) {
        return;
    }
    std::unique_ptr<XmlFileAttribute> record(new (std::nothrow) XmlFileAttribute);
    if (record && record->Init(serial) && record->GetAttribute() == versionKey) {
        XmlFileManager::instance()->AddFileAttri(record.release());
    }
}

namespace {

// Back to the defaults, then the text; a text the reader refuses is told
// once, with its kind and the device.
template <class Document>
void HubParseDocument(Document& document, const std::string& text, AbilityType type, const std::string& serial,
                      int userId) {
    document = Document();
    document.Parse(text);
    if (text.empty()) {
        return;
    }
    const CMarkupSTL reader(text);
    if (reader.IsWellFormed()) {
        return;
    }
    const CMarkupSTL::SError& why = reader.GetError();
    YK_REM_OutputDebug(YK_REM_LOG_ERROR,
                       "capability document of type %d of device %s (userID %d) not read, line %d column %d: %s",
                       static_cast<int>(type), serial.c_str(), userId, why.line, why.column, why.reason.c_str());
}

}  // namespace

int CDevConfigUnify::ParseAbility() {
    const std::string& serial = m_strDevSerial;
    const int login = m_lUserID;
    HubParseDocument(m_basicCapability, m_strBasicXml, DEVICE_SOFTHARDWARE, serial, login);
    HubParseDocument(m_netAppAbility, m_strNetAppXml, NETAPP_ABILITY, serial, login);
    HubParseDocument(m_networkSetting, m_strNetworkXml, DEVICE_NETWORK, serial, login);
    HubParseDocument(m_serialAbility, m_strSerialXml, SERIAL_ABILITY, serial, login);
    HubParseDocument(m_recordAbility, m_strRecordXml, RECORD_ABILITY, serial, login);
    HubParseDocument(m_eventAbility, m_strEventXml, EVENT_ABILITY, serial, login);
    HubParseDocument(m_nPlusOneAbility, m_strNPlusOneXml, NPLUSONE_ABILITY, serial, login);
    HubParseDocument(m_ipAccessFileAbility, m_strIPAccessFileXml, IPACCESS_FILE_ABILITY, serial, login);
    HubParseDocument(m_hardDiskAbility, m_strHardDiskXml, HARDDISK_ABILITY, serial, login);
    HubParseDocument(m_userAbility, m_strUserXml, USER_ABILITY, serial, login);
    HubParseDocument(m_cvrAbility, m_strCVRXml, CVR_ABILITY, serial, login);
    HubParseDocument(m_cameraPara, m_strCameraXml, IPC_FRONT_PARAMETER, serial, login);
    HubParseDocument(m_alarmHostAbility, m_strAlarmHostXml, ALARMHOST_ABILITY, serial, login);
    HubParseDocument(m_raidAbility, m_strRaidXml, RAID_ABILITY, serial, login);
    HubParseDocument(m_remoteCtrlAbility, m_strRemoteCtrlXml, REMOTE_CONTROL_ABILITY, serial, login);
    HubParseDocument(m_decoderAbility, m_strDecoderXml, DECODER_ABILITY, serial, login);
    if (m_pAfterParse != nullptr) {
        m_pAfterParse(m_pAfterParseUser);
    }
    return 1;
}

// ---- device operations ----

int CDevConfigUnify::RebootDevice() {
    if (m_lUserID < 0) {
        return 0;
    }
    return HubOutcome(NET_DVR_RebootDVR(m_lUserID));
}

int CDevConfigUnify::RebootDeviceEx() {
    if (m_lUserID < 0) {
        return 0;
    }
    return HubOutcome(NET_DVR_RemoteControl(m_lUserID, NET_DVR_REBOOT_DEVICE_EX, nullptr, 0));
}

int CDevConfigUnify::ResetDevice() {
    if (m_lUserID < 0) {
        return 0;
    }
    return HubOutcome(NET_DVR_RestoreConfig(m_lUserID));
}

int CDevConfigUnify::ImportConfigFile(std::string path) {
    if (m_lUserID < 0) {
        return 0;
    }
    const BOOL done = NET_DVR_SetConfigFile(m_lUserID, &path[0]);
    if (!done) {
        HubRecordSdkError();
    }
    return done;
}

int CDevConfigUnify::ExportConfigFile(std::string path) {
    if (m_lUserID < 0) {
        return 0;
    }
    const BOOL done = NET_DVR_GetConfigFile(m_lUserID, &path[0]);
    if (!done) {
        HubRecordSdkError();
    }
    return done;
}

int CDevConfigUnify::LongLinkImportConfigFile(std::string path) {
    return m_lUserID < 0 ? 0 : LongLinkTransfer(true, path);
}

int CDevConfigUnify::LongLinkExportConfigFile(std::string path) {
    return m_lUserID < 0 ? 0 : LongLinkTransfer(false, path);
}

int CDevConfigUnify::LongLinkTransfer(bool upload, const std::string& path) {
    std::string name = path;
    const LONG handle = upload ? NET_DVR_UploadFile(m_lUserID, NET_DVR_UPLOAD_CONFIG_FILE, nullptr, 0, &name[0])
                               : NET_DVR_StartDownload(m_lUserID, NET_DVR_DOWNLOAD_CONFIG_FILE, nullptr, 0, &name[0]);
    if (handle < 0) {
        HubRecordSdkError();
        return 0;
    }
    // Only the device's done is a success: at 100 % it may still refuse the
    // file. A transfer that stands still is given up as an SDK time-out.
    CTransferPoll poll(kTransferStallMs);
    DWORD progress = 0;
    LONG state = 0;
    ETransferEnd end = ETransferEnd::Running;
    do {
        state = upload ? NET_DVR_GetUploadState(handle, &progress) : NET_DVR_GetDownloadState(handle, &progress);
        end = poll.Poll(state, progress);
        ZUL_Sleep(kTransferPollMs);
        // The pause counts: one that ends the bound gives up without a call.
        if (end == ETransferEnd::Running) {
            end = poll.Poll(state, progress);
        }
    } while (end == ETransferEnd::Running);

    const bool done = end == ETransferEnd::Done;
    if (end == ETransferEnd::Stalled) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, NET_DVR_NETWORK_RECV_TIMEOUT);
    } else if (!done && CTransferPoll::SdkErrorTells(state)) {
        HubRecordSdkError();
    } else if (!done) {
        // A state the SDK does not name: the device ended it, saying no more.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, NET_DVR_DVROPRATEFAILED);
    }
    if (upload) {
        NET_DVR_UploadClose(handle);
    } else {
        NET_DVR_StopDownload(handle);
        CTransferPoll::DropUnlessDone(end, path.c_str());
    }
    return done ? 1 : 0;
}

int CDevConfigUnify::FormatDisk(int disk) {
    const LONG handle = NET_DVR_FormatDisk(m_lUserID, disk);
    if (handle < 0) {
        HubRecordSdkError();
    }
    return handle;
}

int CDevConfigUnify::GetFormatDiskProcess(int handle, int* currentDisk, int* currentPosition, int* formatState) {
    return HubOutcome(NET_DVR_GetFormatProgress(handle, currentDisk, currentPosition, formatState));
}

int CDevConfigUnify::UploadFile(unsigned int type, void* data, unsigned int length, char* path) {
    const LONG handle = NET_DVR_UploadFile(m_lUserID, type, data, length, path);
    if (handle < 0) {
        HubRecordSdkError();
        return -1;
    }
    return handle;
}

int CDevConfigUnify::GetUploadState(int handle, unsigned int* progress) {
    return NET_DVR_GetUploadState(handle, reinterpret_cast<DWORD*>(progress));
}

int CDevConfigUnify::UploadClose(int handle) { return NET_DVR_UploadClose(handle); }

namespace {

// A remote control whose block begins with its size word.
template <class Block>
int HubSizedRemoteControl(int login, int command, Block* block) {
    if (command < 0 || login < 0 || block == nullptr) {
        return 0;
    }
    block->dwSize = sizeof(Block);
    return HubOutcome(NET_DVR_RemoteControl(login, static_cast<DWORD>(command), block, sizeof(Block)));
}

}  // namespace

int CDevConfigUnify::RemoteControlArm(int command, tagNET_DVR_REMOTECONTROL_ALARM_PARAM* parameter) {
    return HubSizedRemoteControl(m_lUserID, command, parameter);
}

int CDevConfigUnify::RemoteControlStudy(int command, tagNET_DVR_REMOTECONTROL_STUDY_PARAM* parameter) {
    return HubSizedRemoteControl(m_lUserID, command, parameter);
}

int CDevConfigUnify::WirelessStudy(int command, tagNET_DVR_WIRELESS_ALARM_STUDY_PARAM* parameter) {
    return HubSizedRemoteControl(m_lUserID, command, parameter);
}

int CDevConfigUnify::DomeRestoreDefautCameraParam(int channel) {
    if (m_lUserID < 0) {
        return 0;
    }
    NET_DVR_DOME_RESTORE_PARAM parameter;
    std::memset(&parameter, 0, sizeof(parameter));
    parameter.dwSize = sizeof(parameter);
    parameter.dwChannel = static_cast<DWORD>(channel);
    return HubOutcome(
        NET_DVR_RemoteControl(m_lUserID, NET_DVR_DOME_RESTORE_CAMERA_PARAM, &parameter, sizeof(parameter)));
}

int CDevConfigUnify::StartEmailTest() {
    const LONG handle = NET_DVR_StartEmailTest(m_lUserID);
    if (handle < 0) {
        HubRecordSdkError();
        return -1;
    }
    return handle;
}

int CDevConfigUnify::ParaseAllHolidayEnable() {
    if (m_lUserID < 0) {
        return 0;
    }
    std::vector<uint8_t> plan(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
    if (!GetConfig(kHubHolidaysId, plan.data(), 0)) {
        std::fill(plan.begin(), plan.end(), 0);
    }
    for (size_t i = 0; i < kHubHolidayCount; ++i) {
        if (plan[kHubFirstHoliday + i * kHubHolidayBytes] != 0) {
            return 1;
        }
    }
    return 0;
}

int CDevConfigUnify::GetCertInfo(int userId, tagNET_DVR_CERT_PARAM* parameter, tagNET_DVR_CERT_INFO* info,
                                 DWORD* failure) {
    DWORD unasked = 0;
    DWORD& code = failure != nullptr ? *failure : unasked;
    code = 0;
    if (userId < 0 || parameter == nullptr || info == nullptr) {
        return -1;
    }
    parameter->dwSize = sizeof(*parameter);
    DWORD status = 0;
    // Read aside: the caller's record changes only with a certificate read.
    NET_DVR_CERT_INFO read{};
    if (!NET_DVR_GetDeviceConfig(userId, kHubGetCertificate, 0, parameter, sizeof(*parameter), &status, &read,
                                 sizeof(read))) {
        code = NET_DVR_GetLastError();
        RecordHubError(1, static_cast<int>(code));
        return -1;
    }
    // The request went through but the certificate was not read, or only
    // part of it: its item's error, not a certificate of zeros.
    if (const int error = RecordAnswer::TakeItem("NET_DVR_GetDeviceConfig", &status, 0, read)) {
        code = static_cast<DWORD>(error);
        return kCertItemFailed;
    }
    std::memcpy(static_cast<void*>(info), &read, sizeof(read));
    return 0;
}

int CDevConfigUnify::CreateCert(int userId, tagNET_DVR_CERT_INFO* info) {
    if (userId < 0 || info == nullptr) {
        return -1;
    }
    return HubOutcome(NET_DVR_RemoteControl(userId, kHubCreateCertificate, info, sizeof(*info)), 0, -1);
}

int CDevConfigUnify::RemoveCert(int userId, tagNET_DVR_CERT_PARAM* parameter) {
    if (userId < 0 || parameter == nullptr) {
        return -1;
    }
    return HubOutcome(NET_DVR_RemoteControl(userId, kHubRemoveCertificate, parameter, sizeof(*parameter)), 0, -1);
}

int CDevConfigUnify::MatrixPicAdjust(int output, int adjustment, int value) {
    if (m_lUserID < 0) {
        return 0;
    }
    return HubOutcome(NET_DVR_MatrixPicAdjust(m_lUserID, static_cast<DWORD>(output), static_cast<DWORD>(adjustment),
                                              static_cast<DWORD>(value)));
}

int CDevConfigUnify::GetDefaultVideoEffect(int count, tagNET_DVR_DEFAULT_VIDEO_COND* condition,
                                           tagNET_DVR_VIDEO_EFFECT* effect, unsigned int& status) {
    if (count < 0 || m_lUserID < 0) {
        return 0;
    }
    // The buffers below are sized by the count: one past any caller's
    // meaning would not fit in memory, or would wrap the byte size the SDK
    // is told.
    if (static_cast<unsigned int>(count) > kDefaultVideoEffectMost) {
        HubRecordBadParameter();
        return 0;
    }
    // The device answers one status word and one effect per condition: room
    // for all of them; the first is handed on.
    const size_t answers = std::max<size_t>(1, static_cast<size_t>(count));
    std::vector<NET_DVR_VIDEO_EFFECT> effects(answers);
    std::vector<DWORD> states(answers, 0);
    const BOOL done = NET_DVR_GetDeviceConfig(m_lUserID, kHubDefaultVideoEffect, static_cast<DWORD>(count), condition,
                                              sizeof(NET_DVR_DEFAULT_VIDEO_COND), states.data(), effects.data(),
                                              static_cast<DWORD>(answers * sizeof(NET_DVR_VIDEO_EFFECT)));
    status = states.front();
    if (!done) {
        HubRecordSdkError();
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDeviceConfig NET_DVR_GET_DEFAULT_VIDEO_EFFECT failed!");
        return 0;
    }
    // The status is handed on, and the effect of a refused item, or part of
    // one, never is; nor the first when another item of the read failed.
    for (size_t k = 0; k < answers; ++k) {
        if (RecordAnswer::TakeItem("NET_DVR_GetDeviceConfig NET_DVR_GET_DEFAULT_VIDEO_EFFECT", states.data(), k,
                                   effects[k]) != 0) {
            return 0;
        }
    }
    if (effect != nullptr) {
        std::memcpy(effect, &effects.front(), sizeof(NET_DVR_VIDEO_EFFECT));
    }
    return 1;
}

int CDevConfigUnify::SetSingleVideoEffect(int channel, tagNET_DVR_VIDEOPARA_V40* parameter) {
    if (channel < 0 || m_lUserID < 0 || parameter == nullptr) {
        return 0;
    }
    return HubOutcome(NET_DVR_RemoteControl(m_lUserID, kHubSingleVideoEffect, parameter, sizeof(*parameter)));
}

}  // namespace YKConfig
