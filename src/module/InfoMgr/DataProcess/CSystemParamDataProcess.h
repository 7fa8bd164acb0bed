#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSYSTEMPARAMDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSYSTEMPARAMDATAPROCESS_H

namespace Kelo7310 {

// One row of TCfg_SystemParam: the client's options. The default row
// (ConfigType 0) comes with the database file and also carries its schema
// version; the customised row (ConfigType 1) takes precedence while it
// exists.
struct tagSystemParamData {
    // Three steps, 0 the highest.
    enum PicQualityType : int {
        HighQuality = 0,
        MiddleQuality = 1,
        LowQuality = 2,
    };
    enum PlaybackPriority : int {
        PlaybackFromDevice = 0,
        PlaybackFromNVR = 1,
    };
    enum DisplayScale : int {
        ScaleFullWindow = 0,
        Scale4To3 = 1,
        Scale16To9 = 2,
    };
    // The serial port of the control keyboard.
    enum COMJoystick : int {
        JoystickNone = 0,
        JoystickCOM1 = 1,
        JoystickCOM2 = 2,
        JoystickCOM3 = 3,
        JoystickCOM4 = 4,
    };
    enum ConfigType : int {
        DefaultConfig = 0,
        CustomizeConfig = 1,
    };

    // The enumeration fields carry an "enum" prefix where the column's name is
    // the enumeration's own.
    unsigned int TVWallCycleTime{};   // seconds
    unsigned int LogRetentionTime{};  // days
    PicQualityType PictureQuality{};
    PlaybackPriority enumPlaybackPriority{};  // column PlaybackPriority
    bool IsEnableToolBar{};
    bool IsAutoStart{};
    bool IsAutoLogin{};
    char VideoFile[257]{};
    char CaptureFile[257]{};
    char DeviceConfigFile[257]{};
    char MotionSoundFile[257]{};
    char VideoAbnormalSoundFile[257]{};
    char AlarmInputSoundFile[257]{};
    char DeviceAbnormalSoundFile[257]{};
    ConfigType enumConfigType{};  // column ConfigType
    int DatabaseVersion{};        // meaningful in the default row; never written
    PicQualityType NetworkPerformance{};
    PicQualityType PlayPerformance{};
    DisplayScale enumDisplayScale{};  // column DisplayScale
    bool IsAutoSyncTime{};
    char SyncTime[9]{};  // "%H:%M:%S"
    bool IsResumePreview{};
    unsigned int InstantPlaybackTime{};  // seconds
    COMJoystick enumCOMJoystick{};       // column COMJoystick
    bool EnableHighlight{};
    bool EnableRuleShow{};
};

// The client's options (table TCfg_SystemParam).
class CSystemParamDataProcess {
public:
    CSystemParamDataProcess() = delete;

    // The row of the type; false, and the record all zero bytes, without one.
    static bool Select(tagSystemParamData& param, tagSystemParamData::ConfigType type);
    // Writes the record as the customised row (whatever its own ConfigType
    // says), inserting the row when there is none. The database version is
    // never written.
    static void UpdateCustomize(const tagSystemParamData& param);
    // Drops the customised row, so the defaults are in force again.
    static void DeleteCustomize();
};

}  // namespace Kelo7310

#endif
