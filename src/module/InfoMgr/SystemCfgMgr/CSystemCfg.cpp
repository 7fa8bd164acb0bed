#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/KeloUtility.h"

namespace Kelo7310 {

CSystemCfg::CSystemCfg(const tagSystemParamData& data, bool isDefault) : m_data(data), m_bDefault(isDefault) {
    if (isDefault) {
        UseDefaultFolders();
    }
}

CSystemCfg::~CSystemCfg() {
    // A destructor must not throw; a failed save is only logged.
    try {
        Save();
    } catch (const CError& error) {
        KELO_LOG(ERR, "[tq][CSystemCfg]Saving the options failed: '%s'", error.GetMessage().c_str());
    }
}

void CSystemCfg::UseDefaultFolders() {
    const std::string exeDir = GetCurExeDir();
    if (exeDir.empty()) {
        return;
    }
    const std::string base = exeDir + "File/";
    CopyFieldText(m_data.VideoFile, base + "video/");
    CopyFieldText(m_data.CaptureFile, base + "capture/");
    CopyFieldText(m_data.DeviceConfigFile, base + "config/");
}

template <class T>
void CSystemCfg::SetField(T tagSystemParamData::*field, T value, bool* mark) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_data.*field == value) {
        return;
    }
    m_data.*field = value;
    m_bChanged = true;
    if (mark != nullptr) {
        *mark = true;
    }
}

bool CSystemCfg::SetPath(char (tagSystemParamData::*field)[257], const std::string& path, bool* mark) {
    if (path.empty()) {
        return false;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (std::strncmp(m_data.*field, path.c_str(), 256) != 0) {
        CopyFieldText(m_data.*field, path);
        m_bChanged = true;
        if (mark != nullptr) {
            *mark = true;
        }
    }
    return true;
}

template <class T>
T CSystemCfg::GetField(T tagSystemParamData::*field) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data.*field;
}

std::string CSystemCfg::GetText(const char (tagSystemParamData::*field)[257]) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_data.*field);
}

bool CSystemCfg::GetFlag(const bool& flag) const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return flag;
}

void CSystemCfg::SetTVWallCycleTime(unsigned int seconds) { SetField(&tagSystemParamData::TVWallCycleTime, seconds); }
void CSystemCfg::SetLogRetentionTime(unsigned int days) { SetField(&tagSystemParamData::LogRetentionTime, days); }
void CSystemCfg::SetPicQuality(tagSystemParamData::PicQualityType quality) {
    SetField(&tagSystemParamData::PictureQuality, quality);
}
void CSystemCfg::SetPlaybackPriority(tagSystemParamData::PlaybackPriority priority) {
    SetField(&tagSystemParamData::enumPlaybackPriority, priority);
}
void CSystemCfg::SetDisplayScale(tagSystemParamData::DisplayScale scale) {
    SetField(&tagSystemParamData::enumDisplayScale, scale);
}
void CSystemCfg::SetIsEnableToolBar(bool on) { SetField(&tagSystemParamData::IsEnableToolBar, on); }
void CSystemCfg::SetIsAutoStart(bool on) { SetField(&tagSystemParamData::IsAutoStart, on); }
void CSystemCfg::SetIsAutoLogin(bool on) { SetField(&tagSystemParamData::IsAutoLogin, on); }
void CSystemCfg::SetIsAutoSyncTime(bool on) { SetField(&tagSystemParamData::IsAutoSyncTime, on); }
void CSystemCfg::SetIsResumePreview(bool on) { SetField(&tagSystemParamData::IsResumePreview, on); }
void CSystemCfg::SetInstantPlaybackTime(unsigned int seconds) {
    SetField(&tagSystemParamData::InstantPlaybackTime, seconds);
}
void CSystemCfg::SetCOMJoystick(tagSystemParamData::COMJoystick port) {
    SetField(&tagSystemParamData::enumCOMJoystick, port);
}
void CSystemCfg::SetEnableVCARule(bool on) { SetField(&tagSystemParamData::EnableRuleShow, on); }
void CSystemCfg::SetNetworkPerformance(tagSystemParamData::PicQualityType performance) {
    SetField(&tagSystemParamData::NetworkPerformance, performance, &m_bNetworkPerformanceChanged);
}
void CSystemCfg::SetPlayPerformance(tagSystemParamData::PicQualityType performance) {
    SetField(&tagSystemParamData::PlayPerformance, performance, &m_bPlayPerformanceChanged);
}
void CSystemCfg::SetEnableHighlight(bool on) {
    SetField(&tagSystemParamData::EnableHighlight, on, &m_bHighlightChanged);
}

bool CSystemCfg::SetVideoFile(const std::string& path) {
    return SetPath(&tagSystemParamData::VideoFile, path, &m_bVideoFileChanged);
}
bool CSystemCfg::SetCaptureFile(const std::string& path) { return SetPath(&tagSystemParamData::CaptureFile, path); }
bool CSystemCfg::SetDeviceConfigFile(const std::string& path) {
    return SetPath(&tagSystemParamData::DeviceConfigFile, path);
}
bool CSystemCfg::SetMotionSoundFile(const std::string& path) {
    return SetPath(&tagSystemParamData::MotionSoundFile, path);
}
bool CSystemCfg::SetVideoAbnormalSoundFile(const std::string& path) {
    return SetPath(&tagSystemParamData::VideoAbnormalSoundFile, path);
}
bool CSystemCfg::SetAlarmInputSoundFile(const std::string& path) {
    return SetPath(&tagSystemParamData::AlarmInputSoundFile, path);
}
bool CSystemCfg::SetDeviceAbnormalSoundFile(const std::string& path) {
    return SetPath(&tagSystemParamData::DeviceAbnormalSoundFile, path);
}

bool CSystemCfg::SetSyncTime(const std::string& time) {
    if (!IsStrTimeValid(time.c_str())) {
        return false;
    }
    // "1:2:3" would never equal the clock's "01:02:03": keep two digits each.
    const int hour = std::atoi(time.c_str());
    const size_t first = time.find(':');
    const size_t second = time.find(':', first + 1);
    const int minute = std::atoi(time.c_str() + first + 1);
    const int secondValue = std::atoi(time.c_str() + second + 1);
    char text[9] = {0};
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", hour, minute, secondValue);
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (std::strncmp(m_data.SyncTime, text, 8) != 0) {
        CopyFieldText(m_data.SyncTime, text);
        m_bChanged = true;
    }
    return true;
}

void CSystemCfg::SaveLocked() {
    if (!m_bChanged) {
        return;
    }
    CSystemParamDataProcess::UpdateCustomize(m_data);
    m_bChanged = false;
    m_bDefault = false;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    m_bHighlightChanged = false;
}

void CSystemCfg::Save() {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    SaveLocked();
}

void CSystemCfg::ResetDefault() {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    CSystemParamDataProcess::DeleteCustomize();
    tagSystemParamData defaults;
    if (CSystemParamDataProcess::Select(defaults, tagSystemParamData::DefaultConfig)) {
        m_data = defaults;
    }
    UseDefaultFolders();
    m_bDefault = true;
    m_bChanged = false;
    m_bVideoFileChanged = false;
    m_bPlayPerformanceChanged = false;
    m_bNetworkPerformanceChanged = false;
    m_bHighlightChanged = false;
}

tagSystemParamData CSystemCfg::GetSystemParamData() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data;
}

unsigned int CSystemCfg::GetTVWallCycleTime() const { return GetField(&tagSystemParamData::TVWallCycleTime); }
unsigned int CSystemCfg::GetLogRetentionTime() const { return GetField(&tagSystemParamData::LogRetentionTime); }
tagSystemParamData::PicQualityType CSystemCfg::GetPicQuality() const {
    return GetField(&tagSystemParamData::PictureQuality);
}
tagSystemParamData::PlaybackPriority CSystemCfg::GetPlaybackPriority() const {
    return GetField(&tagSystemParamData::enumPlaybackPriority);
}
tagSystemParamData::DisplayScale CSystemCfg::GetDisplayScale() const {
    return GetField(&tagSystemParamData::enumDisplayScale);
}
bool CSystemCfg::GetIsEnableToolBar() const { return GetField(&tagSystemParamData::IsEnableToolBar); }
bool CSystemCfg::GetIsAutoStart() const { return GetField(&tagSystemParamData::IsAutoStart); }
bool CSystemCfg::GetIsAutoLogin() const { return GetField(&tagSystemParamData::IsAutoLogin); }
bool CSystemCfg::GetIsAutoSyncTime() const { return GetField(&tagSystemParamData::IsAutoSyncTime); }
bool CSystemCfg::GetIsResumePreview() const { return GetField(&tagSystemParamData::IsResumePreview); }
unsigned int CSystemCfg::GetInstantPlaybackTime() const { return GetField(&tagSystemParamData::InstantPlaybackTime); }
tagSystemParamData::COMJoystick CSystemCfg::GetCOMJoystick() const {
    return GetField(&tagSystemParamData::enumCOMJoystick);
}
bool CSystemCfg::GetEnableVCARule() const { return GetField(&tagSystemParamData::EnableRuleShow); }
tagSystemParamData::PicQualityType CSystemCfg::GetNetworkPerformance() const {
    return GetField(&tagSystemParamData::NetworkPerformance);
}
tagSystemParamData::PicQualityType CSystemCfg::GetPlayPerformance() const {
    return GetField(&tagSystemParamData::PlayPerformance);
}
bool CSystemCfg::GetEnableHighlight() const { return GetField(&tagSystemParamData::EnableHighlight); }
std::string CSystemCfg::GetVideoFile() const { return GetText(&tagSystemParamData::VideoFile); }
std::string CSystemCfg::GetCaptureFile() const { return GetText(&tagSystemParamData::CaptureFile); }
std::string CSystemCfg::GetDeviceConfigFile() const { return GetText(&tagSystemParamData::DeviceConfigFile); }
std::string CSystemCfg::GetMotionSoundFile() const { return GetText(&tagSystemParamData::MotionSoundFile); }
std::string CSystemCfg::GetVideoAbnormalSoundFile() const {
    return GetText(&tagSystemParamData::VideoAbnormalSoundFile);
}
std::string CSystemCfg::GetAlarmInputSoundFile() const { return GetText(&tagSystemParamData::AlarmInputSoundFile); }
std::string CSystemCfg::GetDeviceAbnormalSoundFile() const {
    return GetText(&tagSystemParamData::DeviceAbnormalSoundFile);
}
std::string CSystemCfg::GetSyncTime() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_data.SyncTime);
}

bool CSystemCfg::IsChanged() const { return GetFlag(m_bChanged); }
bool CSystemCfg::IsDefault() const { return GetFlag(m_bDefault); }
bool CSystemCfg::IsVideoFileChanged() const { return GetFlag(m_bVideoFileChanged); }
bool CSystemCfg::IsPlayPerformanceChanged() const { return GetFlag(m_bPlayPerformanceChanged); }
bool CSystemCfg::IsNetworkPerformanceChanged() const { return GetFlag(m_bNetworkPerformanceChanged); }
bool CSystemCfg::IsHighlightChanged() const { return GetFlag(m_bHighlightChanged); }

}  // namespace Kelo7310
