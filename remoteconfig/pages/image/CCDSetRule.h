#ifndef YK_CONFIG_PAGES_IMAGE_CCDSETRULE_H
#define YK_CONFIG_PAGES_IMAGE_CCDSETRULE_H

#include <string>
#include <utility>

#include <QString>
#include <QTime>

#include "CameraParaChannelEntry.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The rules every sub-page of the camera image page shares, without
// widgets: which of the image record's three parameter sets (common, day,
// night) a parameter lives in, the dynamic exposure request, the capture-mode
// names, the video defaults and the day window. The sub-pages' own rules
// build on it; the record is the page's one working copy.
class CCDSetRule {
public:
    // The parameters a camera may keep apart for day and night, by the
    // names of its ISPCfgSupport list.
    enum CCD_ISP_Support {
        ISP_WHITE_BALANCE_MODE = 0,
        ISP_WHITE_BALANCE_RGAIN,
        ISP_WHITE_BALANCE_BGAIN,
        ISP_EXPOSURE_SET,
        ISP_GAIN_LEVEL,
        ISP_BRIGHTNESS_LEVEL,
        ISP_CONTRAST_LEVEL,
        ISP_SHARPNESS_LEVEL,
        ISP_WDR_ENABLED,
        ISP_WDR_LEVEL1,
        ISP_WDR_LEVEL2,
        ISP_WDR_CONTRAST_LEVEL,
        ISP_BACKLIGHT_MODE,
        ISP_BACKLIGHT_LEVEL,
        ISP_IMAGE_STABILIZE_ENABLE,
        ISP_IMAGE_STABILIZE_LEVEL,
        ISP_DNR_ENABLE,
        ISP_DNR_LEVEL,
        ISP_DNR_SPECTRAL_LEVEL,
        ISP_DNR_TEMPORAL_LEVEL,
        ISP_DEHAZE_ENABLE,
        ISP_DEHAZE_LEVEL,
        ISP_LIGHT_INHIBIT_ENABLE,
        ISP_LIGHT_INHIBIT_LEVEL,
        ISP_GRAY_LEVEL,
        ISP_KIND_COUNT
    };
    // What the camera's exposure times depend on; -1 for nothing.
    enum CCD_Dynamic_Ability { DYNAMIC_NONE = -1, DYNAMIC_WDR_ENABLE = 0, DYNAMIC_IRIS_TYPE = 1 };

    // Record offsets of the three sets; kNoSet where a switch value picks none.
    static constexpr int kCommonSet = 24;
    static constexpr int kDaySet = 516;
    static constexpr int kNightSet = 1008;
    static constexpr int kNoSet = -1;

    // The ISPCfgSupport name of a kind, null outside 0-24.
    static const char* IspKindName(int kind);
    // True when the camera keeps the kind apart for day and night: its
    // ISPCfgSupport list names the kind exactly.
    static bool AnalyzeISP(const CameraParaChannelEntry& entry, int kind);
    // The record offset of the set a parameter of `kind` uses under the
    // switch value `w` (-1 while the switch is hidden, else the item data of
    // its current row). A kind of -1 is a parameter without day and night
    // values: always the common set.
    static int SetOffset(const CameraParaChannelEntry& entry, int w, int kind);
    // The set itself, null when the switch value picks none.
    static NET_DVR_ISP_PARAMSET* SelectSet(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                           int w, int kind);
    static const NET_DVR_ISP_PARAMSET* SelectSet(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                                 const CameraParaChannelEntry& entry, int w, int kind);

    // True when the exposure times follow the kind's setting.
    static bool AnalyzeDynamicAbility(const CameraParaChannelEntry& entry, int kind);
    // The request fragment of the dynamic exposure ability for the kind with
    // the controlling setting's value.
    static std::string DynamicAbilityXml(int kind, int value);

    // Capture-mode names to numbers: -1 for a name the devices do not use.
    static int CaptureModeAbility2Int(const std::string& name);
    // An entry "number-text": (number, text); an entry without a dash
    // (-1, empty). A number that does not read as one counts as 0.
    static std::pair<int, QString> CaptureModeNewAbility2Int(const std::string& entry);

    // Which video sliders the sub-page shows; Default touches only those.
    struct SVideoShown {
        bool brightness = false;
        bool contrast = false;
        bool saturation = false;
        bool hue = false;
        bool sharpnessSlider = false;
        bool sharpnessCombo = false;
        bool gain = false;
    };
    // Writes the video defaults into the record for the switch value `w`:
    // brightness, contrast, sharpness and gain into the set their kind
    // picks, saturation and hue into the common set; each the capability's
    // default, else 50 (a sharpness list without a default writes nothing).
    static void ApplyVideoDefaults(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                   const SVideoShown& shown);

    // Stores the day window when the start lies strictly before the end;
    // false, the record untouched, otherwise.
    static bool StoreDayWindow(NET_DVR_ISP_CAMERAPARAMCFG& record, const QTime& start, const QTime& end);
    static QTime DayStart(const NET_DVR_ISP_CAMERAPARAMCFG& record);
    static QTime DayEnd(const NET_DVR_ISP_CAMERAPARAMCFG& record);

    // WDR and backlight compensation exclude one another unless the camera
    // says it can do both. For the switch value `d` (0 day, 1 night, -1 the
    // common set while no switch is shown): whether the WDR mode row may be
    // changed (the set's backlight is off), and whether the backlight mode row
    // may (the set's WDR is off). Any other value allows neither.
    static bool WdrRowEnabled(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int d);
    static bool BacklightRowEnabled(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                    int d);
};

}  // namespace YKConfig

#endif
