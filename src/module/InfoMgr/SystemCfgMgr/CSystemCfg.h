#ifndef KELO_MODULE_INFOMGR_SYSTEMCFGMGR_CSYSTEMCFG_H
#define KELO_MODULE_INFOMGR_SYSTEMCFGMGR_CSYSTEMCFG_H

#include <shared_mutex>
#include <string>

#include "InfoMgr/DataProcess/CSystemParamDataProcess.h"

namespace Kelo7310 {

// The client's options in force: the customised row of TCfg_SystemParam, or
// the default row when there is none. Only the options dialog changes them
// (GUI thread); worker threads read single fields. Setters take the lock
// exclusively, getters shared, and text getters return copies.
class CSystemCfg {
public:
    // With isDefault the three folders become the folders beside the
    // executable.
    CSystemCfg(const tagSystemParamData& data, bool isDefault);
    // Saves pending changes.
    ~CSystemCfg();
    CSystemCfg(const CSystemCfg&) = delete;
    CSystemCfg& operator=(const CSystemCfg&) = delete;

    void SetTVWallCycleTime(unsigned int seconds);
    void SetLogRetentionTime(unsigned int days);
    void SetPicQuality(tagSystemParamData::PicQualityType quality);
    void SetPlaybackPriority(tagSystemParamData::PlaybackPriority priority);
    void SetDisplayScale(tagSystemParamData::DisplayScale scale);
    void SetIsEnableToolBar(bool on);
    void SetIsAutoStart(bool on);
    void SetIsAutoLogin(bool on);
    void SetIsAutoSyncTime(bool on);
    void SetIsResumePreview(bool on);
    void SetInstantPlaybackTime(unsigned int seconds);
    void SetCOMJoystick(tagSystemParamData::COMJoystick port);
    void SetEnableVCARule(bool on);
    // These three also set their change mark.
    void SetNetworkPerformance(tagSystemParamData::PicQualityType performance);
    void SetPlayPerformance(tagSystemParamData::PicQualityType performance);
    void SetEnableHighlight(bool on);

    // False for an empty text; texts are kept to 256 bytes.
    bool SetVideoFile(const std::string& path);
    bool SetCaptureFile(const std::string& path);
    bool SetDeviceConfigFile(const std::string& path);
    bool SetMotionSoundFile(const std::string& path);
    bool SetVideoAbnormalSoundFile(const std::string& path);
    bool SetAlarmInputSoundFile(const std::string& path);
    bool SetDeviceAbnormalSoundFile(const std::string& path);
    // False unless a valid time of day; kept as "hh:mm:ss", the form the
    // daily synchronisation compares with the clock.
    bool SetSyncTime(const std::string& time);

    // Writes the customised row when anything changed; clears every flag.
    void Save();
    // Back to the default row: the customised row goes, nothing is pending.
    void ResetDefault();

    tagSystemParamData GetSystemParamData() const;
    unsigned int GetTVWallCycleTime() const;
    unsigned int GetLogRetentionTime() const;
    tagSystemParamData::PicQualityType GetPicQuality() const;
    tagSystemParamData::PlaybackPriority GetPlaybackPriority() const;
    tagSystemParamData::DisplayScale GetDisplayScale() const;
    bool GetIsEnableToolBar() const;
    bool GetIsAutoStart() const;
    bool GetIsAutoLogin() const;
    bool GetIsAutoSyncTime() const;
    bool GetIsResumePreview() const;
    unsigned int GetInstantPlaybackTime() const;
    tagSystemParamData::COMJoystick GetCOMJoystick() const;
    bool GetEnableVCARule() const;
    tagSystemParamData::PicQualityType GetNetworkPerformance() const;
    tagSystemParamData::PicQualityType GetPlayPerformance() const;
    bool GetEnableHighlight() const;
    std::string GetVideoFile() const;
    std::string GetCaptureFile() const;
    std::string GetDeviceConfigFile() const;
    std::string GetMotionSoundFile() const;
    std::string GetVideoAbnormalSoundFile() const;
    std::string GetAlarmInputSoundFile() const;
    std::string GetDeviceAbnormalSoundFile() const;
    std::string GetSyncTime() const;

    bool IsChanged() const;
    bool IsDefault() const;
    bool IsVideoFileChanged() const;
    bool IsPlayPerformanceChanged() const;
    bool IsNetworkPerformanceChanged() const;
    bool IsHighlightChanged() const;

private:
    template <class T>
    void SetField(T tagSystemParamData::*field, T value, bool* mark = nullptr);
    bool SetPath(char (tagSystemParamData::*field)[257], const std::string& path, bool* mark = nullptr);
    template <class T>
    T GetField(T tagSystemParamData::*field) const;
    std::string GetText(const char (tagSystemParamData::*field)[257]) const;
    // The record's folders become "File/video/", "File/capture/" and
    // "File/config/" beside the executable (kept when its folder is unknown).
    void UseDefaultFolders();
    bool GetFlag(const bool& flag) const;
    void SaveLocked();

    mutable std::shared_mutex m_lock;
    tagSystemParamData m_data;
    bool m_bChanged = false;
    bool m_bDefault = false;
    bool m_bVideoFileChanged = false;
    bool m_bPlayPerformanceChanged = false;
    bool m_bNetworkPerformanceChanged = false;
    bool m_bHighlightChanged = false;
};

}  // namespace Kelo7310

#endif
