#include "InfoMgr/DeviceMgr/Device/CChannel.h"

#include <QByteArray>
#include <QString>
#include <QTextCodec>
#include <algorithm>
#include <cstring>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"
#include "Public/NetSdkConvention.h"
#include "Public/RecordWhole.h"

namespace Kelo7310 {

namespace {

bool ChannelSameText(const char* field, std::size_t width, const std::string& text) {
    return std::strncmp(field, text.c_str(), width) == 0;
}

// A name the device sent, GB2312 there, as UTF-8; false when the codec is
// missing.
bool ChannelNameFromDevice(const BYTE* bytes, std::size_t width, std::string& name) {
    QTextCodec* codec = QTextCodec::codecForName("GB2312");
    if (codec == nullptr) {
        return false;
    }
    const void* end = std::memchr(bytes, 0, width);
    const int length =
        end != nullptr ? static_cast<int>(static_cast<const BYTE*>(end) - bytes) : static_cast<int>(width);
    const QByteArray utf8 = codec->toUnicode(reinterpret_cast<const char*>(bytes), length).toUtf8();
    name.assign(utf8.constData(), static_cast<std::size_t>(std::min(utf8.size(), 1023)));
    return true;
}

}  // namespace

CChannel::CChannel(const tagChannelData& data, CDevice* host, bool enabled)
    : CChannel(data, host, enabled, std::vector<tagPresetData>()) {
    CPresetDataProcess::SeletByChannelLSH(m_vecPresets, static_cast<unsigned int>(data.LSH));
}

CChannel::CChannel(const tagChannelData& data, CDevice* host, bool enabled, std::vector<tagPresetData> presets)
    : m_pHost(host), m_bEnable(enabled), m_data(data), m_vecPresets(std::move(presets)) {
    if (data.NVRLSH != -1) {
        m_nvr = CSingleton<CNVRMgr>::Instance()->FindNVR(static_cast<unsigned int>(data.NVRLSH));
        if (m_nvr.Empty()) {
            throw CError(4, "Datebase exception, channel's NVR is not existed.");
        }
        RegisterWith(m_nvr.GetObservable());
        m_bObservingNVR = true;
    }
}

CChannel::~CChannel() {
    bool observing = false;
    CHandle<CNVR> nvr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_nvrMutex);
        observing = m_bObservingNVR;
        m_bObservingNVR = false;
        nvr = m_nvr;
    }
    if (observing) {
        UnregisterWith(nvr.GetObservable());
    }
    Disable();
    m_pHost.store(nullptr, std::memory_order_release);
}

void CChannel::NotifyObservers(StateType state) { CObservableChannel::NotifyObservers(state); }

void CChannel::Enable() {
    if (!m_bEnable.exchange(true, std::memory_order_acq_rel)) {
        NotifyObservers(StateEnable);
    }
}

void CChannel::Disable() {
    if (m_bEnable.exchange(false, std::memory_order_acq_rel)) {
        NotifyObservers(StateDisable);
    }
}

void CChannel::Save() { CChannelDataProcess::Update(GetChannelData()); }

void CChannel::SetChannelNo(unsigned int channelNo) {
    {
        std::unique_lock<std::shared_mutex> lock(m_dataMutex);
        if (m_data.ChannelNo == static_cast<int>(channelNo)) {
            return;
        }
        m_data.ChannelNo = static_cast<int>(channelNo);
    }
    Save();
}

void CChannel::SetChannelType(ChannelType type) {
    {
        std::unique_lock<std::shared_mutex> lock(m_dataMutex);
        if (m_data.ChannelType == type) {
            return;
        }
        m_data.ChannelType = type;
    }
    Save();
}

bool CChannel::SetChannelName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    {
        std::unique_lock<std::shared_mutex> lock(m_dataMutex);
        if (ChannelSameText(m_data.Name, 64, name)) {
            return true;
        }
        CopyFieldText(m_data.Name, name);
    }
    Save();
    return true;
}

void CChannel::SetPicturePath(const std::string& path) {
    {
        std::unique_lock<std::shared_mutex> lock(m_dataMutex);
        if (ChannelSameText(m_data.PicturePath, 256, path)) {
            return;
        }
        CopyFieldText(m_data.PicturePath, path);
    }
    Save();
}

bool CChannel::RefreshChannelName() {
    if (!IsEnabled()) {
        return false;
    }
    const LONG userId = GetHostDeviceUserID();
    const tagChannelData data = GetChannelData();
    const std::string failure =
        "[tq][CChannel]Read the channel name failed, channel name: '" + FieldText(data.Name) + "'";
    DWORD returned = 0;
    if (data.ChannelType == Zero) {
        NET_DVR_ZEROCHANCFG zero{};
        if (!NET_DVR_GetDVRConfig(userId, NET_DVR_GET_ZEROCHANCFG, data.ChannelNo, &zero, sizeof(zero), &returned) ||
            !RecordTakeWhole(zero, returned)) {
            KeepNetSdkError(*this, CErrorMgr::EMM_INFOMGR, failure);
            return false;
        }
        return true;
    }
    std::vector<BYTE> picture(7752, 0);
    if (!NET_DVR_GetDVRConfig(userId, NET_DVR_GET_PICCFG_V30, data.ChannelNo, picture.data(),
                              static_cast<DWORD>(picture.size()), &returned) ||
        !RecordBytesTakeWhole(picture.data(), picture.size(), true, returned)) {
        KeepNetSdkError(*this, CErrorMgr::EMM_INFOMGR, failure);
        return false;
    }
    std::string name;
    if (!ChannelNameFromDevice(picture.data() + 4, 32, name)) {
        return false;
    }
    if (!name.empty()) {
        SetChannelName(name);
    }
    return true;
}

CHandle<CNVR> CChannel::GetNVR() const {
    std::lock_guard<std::recursive_mutex> lock(m_nvrMutex);
    return m_nvr;
}

void CChannel::SetNVR(const CHandle<CNVR>& nvr) {
    // Registering takes the link's lock, and the link holds it while it
    // calls Update(), which takes the storage server mutex: the mutex is
    // therefore never held while registering. The assignment mutex keeps two
    // assignments apart; Update() never takes it.
    std::lock_guard<std::mutex> assignment(m_nvrAssignMutex);
    CHandle<CNVR> old;
    bool observedOld = false;
    bool live = false;
    int key = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(m_nvrMutex);
        if (nvr == m_nvr) {
            return;
        }
        old = m_nvr;
        observedOld = m_bObservingNVR;
        m_nvr = nvr;
        try {
            key = static_cast<int>(m_nvr->GetLSH());
            live = true;
        } catch (const CHandleException&) {
            // Empty: no server.
        }
        m_bObservingNVR = live;
    }
    if (observedOld) {
        UnregisterWith(old.GetObservable());
    }
    if (live) {
        RegisterWith(nvr.GetObservable());
    }
    {
        std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
        m_data.NVRLSH = key;
    }
    Save();
    if (!old.Empty()) {
        NotifyObservers(StateNVRRemoved);
    }
    if (live) {
        NotifyObservers(StateNVRAssigned);
    }
}

void CChannel::Update() {
    std::lock_guard<std::recursive_mutex> lock(m_nvrMutex);
    CNVR* server = nullptr;
    try {
        server = m_nvr.CurrentLink();
    } catch (const CHandleException&) {
        server = nullptr;
    }
    if (server == nullptr) {
        {
            std::unique_lock<std::shared_mutex> dataLock(m_dataMutex);
            if (m_data.NVRLSH == -1) {
                return;
            }
            m_data.NVRLSH = -1;
        }
        Save();
        NotifyObservers(StateNVRRemoved);
        return;
    }
    if (server->GetState() == CObservableNVR::StateLogout) {
        NotifyObservers(StateNVRLogout);
    }
}

bool CChannel::SetPTZSpeed(int speed) {
    if (speed < 1 || speed > 7) {
        return false;
    }
    m_nPTZSpeed.store(speed, std::memory_order_release);
    return true;
}

std::string CChannel::GetPresetName(int presetNo) const {
    std::lock_guard<std::mutex> lock(m_presetMutex);
    if (presetNo < 1 || presetNo > static_cast<int>(m_vecPresets.size())) {
        return std::string();
    }
    return FieldText(m_vecPresets[static_cast<std::size_t>(presetNo - 1)].Name);
}

bool CChannel::SetPresetName(const std::string& name, int presetNo) {
    if (presetNo < 1 || presetNo > kPresetCount) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_presetMutex);
    if (m_vecPresets.empty()) {
        std::vector<tagPresetData> created(kPresetCount);
        const int channelKey = static_cast<int>(GetLSH());
        CDBTransaction transaction;
        for (int i = 0; i < kPresetCount; ++i) {
            created[static_cast<std::size_t>(i)].ChannelLSH = channelKey;
            created[static_cast<std::size_t>(i)].PresetNo = i + 1;
            CPresetDataProcess::InsertInto(created[static_cast<std::size_t>(i)]);
        }
        if (!transaction.Commit()) {
            return false;
        }
        m_vecPresets.swap(created);
    }
    if (presetNo > static_cast<int>(m_vecPresets.size())) {
        return false;
    }
    tagPresetData& preset = m_vecPresets[static_cast<std::size_t>(presetNo - 1)];
    CopyFieldText(preset.Name, name);
    CPresetDataProcess::Update(preset);
    return true;
}

void CChannel::GetPresetName(std::vector<std::string>& names) const {
    names.assign(kPresetCount, std::string());
    std::lock_guard<std::mutex> lock(m_presetMutex);
    for (std::size_t k = 0; k < m_vecPresets.size() && k < names.size(); ++k) {
        names[k] = FieldText(m_vecPresets[k].Name);
    }
}

bool CChannel::IsZeroOnline() const { return IsEnabled() && GetChannelType() == Zero; }

bool CChannel::SetZeroState(float x, float y, bool fullScreen) {
    if (!IsZeroOnline()) {
        return false;
    }
    const LONG userId = GetHostDeviceUserID();
    std::unique_lock<std::shared_mutex> lock(m_dataMutex);
    NET_DVR_ZERO_ZOOMCFG zoom{};
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(userId, NET_DVR_GET_ZERO_ZOOM, m_data.ChannelNo, &zoom, sizeof(zoom), &returned) ||
        !RecordTakeWhole(zoom, returned)) {
        return false;
    }
    zoom.fX = x;
    zoom.fY = y;
    zoom.byState = fullScreen ? 1 : 0;
    return NET_DVR_SetDVRConfig(userId, NET_DVR_SET_ZERO_ZOOM, m_data.ChannelNo, &zoom, sizeof(zoom)) != FALSE;
}

bool CChannel::GetZeroState(float& x, float& y, bool& fullScreen) const {
    if (!IsZeroOnline()) {
        return false;
    }
    const LONG userId = GetHostDeviceUserID();
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    NET_DVR_ZERO_ZOOMCFG zoom{};
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(userId, NET_DVR_GET_ZERO_ZOOM, m_data.ChannelNo, &zoom, sizeof(zoom), &returned) ||
        !RecordTakeWhole(zoom, returned)) {
        return false;
    }
    x = zoom.fX;
    y = zoom.fY;
    fullScreen = zoom.byState == 1 || zoom.byPreviewNumber == 0;
    return true;
}

LONG CChannel::GetHostDeviceUserID() const {
    const CDevice* host = GetHostDevice();
    return host != nullptr ? host->GetUserID() : -1;
}

tagDeviceData CChannel::GetHostDeviceData() const {
    const CDevice* host = GetHostDevice();
    return host != nullptr ? host->GetDeviceData() : tagDeviceData();
}

std::map<int, NET_DVR_SINGLE_NET_DISK_INFO> CChannel::GetHostDeviceNetDiskInfo() const {
    const CDevice* host = GetHostDevice();
    return host != nullptr ? host->GetNetDiskInfo() : std::map<int, NET_DVR_SINGLE_NET_DISK_INFO>();
}

BYTE CChannel::GetHostDeviceSupport() const {
    const CDevice* host = GetHostDevice();
    return host != nullptr ? host->GetSupport() : 0;
}

std::string CChannel::GetHostDeviceIPAddr() const {
    const CDevice* host = GetHostDevice();
    return host != nullptr ? host->GetLoginAddress() : std::string();
}

tagChannelData CChannel::GetChannelData() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data;
}

unsigned int CChannel::GetLSH() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return static_cast<unsigned int>(m_data.LSH);
}

std::string CChannel::GetName() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return FieldText(m_data.Name);
}

int CChannel::GetChannelType() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data.ChannelType;
}

int CChannel::GetChannelNo() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data.ChannelNo;
}

int CChannel::GetNVRLSH() const {
    std::shared_lock<std::shared_mutex> lock(m_dataMutex);
    return m_data.NVRLSH;
}

void CChannel::AddStream(CStream* stream) {
    std::lock_guard<std::mutex> lock(m_streamMutex);
    m_vecStreams.push_back(stream);
}

void CChannel::RemoveStream(CStream* stream) {
    std::lock_guard<std::mutex> lock(m_streamMutex);
    const auto found = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
    if (found != m_vecStreams.end()) {
        m_vecStreams.erase(found);
    }
}

bool CChannel::HasStreams() const {
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return !m_vecStreams.empty();
}

}  // namespace Kelo7310
