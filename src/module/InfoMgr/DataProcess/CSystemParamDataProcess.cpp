#include "InfoMgr/DataProcess/CSystemParamDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

namespace {

// The 24 written columns (0 to 13 and 17 to 26), in table order.
CSQLite3Params SystemParamColumnValues(const tagSystemParamData& param) {
    return {param.TVWallCycleTime,
            param.LogRetentionTime,
            static_cast<int>(param.PictureQuality),
            static_cast<int>(param.enumPlaybackPriority),
            param.IsEnableToolBar,
            param.IsAutoStart,
            param.IsAutoLogin,
            FieldText(param.VideoFile),
            FieldText(param.CaptureFile),
            FieldText(param.DeviceConfigFile),
            FieldText(param.MotionSoundFile),
            FieldText(param.VideoAbnormalSoundFile),
            FieldText(param.AlarmInputSoundFile),
            FieldText(param.DeviceAbnormalSoundFile),
            static_cast<int>(param.NetworkPerformance),
            static_cast<int>(param.PlayPerformance),
            static_cast<int>(param.enumDisplayScale),
            param.IsAutoSyncTime,
            FieldText(param.SyncTime),
            param.IsResumePreview,
            param.InstantPlaybackTime,
            static_cast<int>(param.enumCOMJoystick),
            param.EnableHighlight,
            param.EnableRuleShow};
}

}  // namespace

bool CSystemParamDataProcess::Select(tagSystemParamData& param, tagSystemParamData::ConfigType type) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TCfg_SystemParam WHERE (ConfigType = ?);", {static_cast<int>(type)}, rs);
    ZeroRecord(param);
    if (rs.m_bEOF) {
        return false;
    }
    param.TVWallCycleTime = static_cast<unsigned int>(rs.GetInt(0));
    param.LogRetentionTime = static_cast<unsigned int>(rs.GetInt(1));
    param.PictureQuality = static_cast<tagSystemParamData::PicQualityType>(rs.GetInt(2));
    param.enumPlaybackPriority = static_cast<tagSystemParamData::PlaybackPriority>(rs.GetInt(3));
    param.IsEnableToolBar = rs.GetInt(4) != 0;
    param.IsAutoStart = rs.GetInt(5) != 0;
    param.IsAutoLogin = rs.GetInt(6) != 0;
    CopyFieldText(param.VideoFile, rs.GetString(7));
    CopyFieldText(param.CaptureFile, rs.GetString(8));
    CopyFieldText(param.DeviceConfigFile, rs.GetString(9));
    CopyFieldText(param.MotionSoundFile, rs.GetString(10));
    CopyFieldText(param.VideoAbnormalSoundFile, rs.GetString(11));
    CopyFieldText(param.AlarmInputSoundFile, rs.GetString(12));
    CopyFieldText(param.DeviceAbnormalSoundFile, rs.GetString(13));
    param.enumConfigType = type;
    param.DatabaseVersion = rs.GetInt(15);
    param.NetworkPerformance = static_cast<tagSystemParamData::PicQualityType>(rs.GetInt(17));
    param.PlayPerformance = static_cast<tagSystemParamData::PicQualityType>(rs.GetInt(18));
    param.enumDisplayScale = static_cast<tagSystemParamData::DisplayScale>(rs.GetInt(19));
    param.IsAutoSyncTime = rs.GetInt(20) != 0;
    CopyFieldText(param.SyncTime, rs.GetString(21));
    param.IsResumePreview = rs.GetInt(22) != 0;
    param.InstantPlaybackTime = static_cast<unsigned int>(rs.GetInt(23));
    param.enumCOMJoystick = static_cast<tagSystemParamData::COMJoystick>(rs.GetInt(24));
    param.EnableHighlight = rs.GetInt(25) != 0;
    param.EnableRuleShow = rs.GetInt(26) != 0;
    return true;
}

void CSystemParamDataProcess::UpdateCustomize(const tagSystemParamData& param) {
    tagSystemParamData existing;
    CSQLite3Params params = SystemParamColumnValues(param);
    params.emplace_back(static_cast<int>(tagSystemParamData::CustomizeConfig));
    if (Select(existing, tagSystemParamData::CustomizeConfig)) {
        CBaseProcess::Execute(
            "UPDATE TCfg_SystemParam SET TVWallCycleTime = ?, LogRetentionTime = ?, PictureQuality = ?, "
            "PlaybackPriority = ?, IsEnableToolBar = ?, IsAutoStart = ?, IsAutoLogin = ?, VideoFile = ?, "
            "CaptureFile = ?, DeviceConfigFile = ?, MotionSoundFile = ?, VideoAbnormalSoundFile = ?, "
            "AlarmInputSoundFile = ?, DeviceAbnormalSoundFile = ?, NetworkPerformance = ?, PlayPerformance = ?, "
            "DisplayScale = ?, IsAutoSyncTime = ?, SyncTime = ?, IsResumePreview = ?, InstantPlaybackTime = ?, "
            "COMJoystick = ?, EnableHighlight = ?, EnableRuleShow = ? WHERE (ConfigType = ?);",
            params);
        return;
    }
    // ConfigType goes last in the value list but keeps its place in the
    // column list, between the texts and the performance levels.
    CSQLite3Params ordered(params.begin(), params.begin() + 14);
    ordered.push_back(params.back());
    ordered.insert(ordered.end(), params.begin() + 14, params.end() - 1);
    CBaseProcess::Execute(
        "INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime, PictureQuality, PlaybackPriority, "
        "IsEnableToolBar, IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, DeviceConfigFile, MotionSoundFile, "
        "VideoAbnormalSoundFile, AlarmInputSoundFile, DeviceAbnormalSoundFile, ConfigType, NetworkPerformance, "
        "PlayPerformance, DisplayScale, IsAutoSyncTime, SyncTime, IsResumePreview, InstantPlaybackTime, "
        "COMJoystick, EnableHighlight, EnableRuleShow) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        ordered);
}

void CSystemParamDataProcess::DeleteCustomize() {
    CBaseProcess::Execute("DELETE FROM TCfg_SystemParam WHERE (ConfigType = ?);",
                          {static_cast<int>(tagSystemParamData::CustomizeConfig)});
}

}  // namespace Kelo7310
