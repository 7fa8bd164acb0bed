#ifndef YK_CONFIG_PAGES_IMAGE_CCDVIDEORULES_H
#define YK_CONFIG_PAGES_IMAGE_CCDVIDEORULES_H

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "CameraParaChannelEntry.h"
#include "XRNetSDK.h"
#include "image/CCDExposureRules.h"

namespace YKConfig {

// The video parameter and white-balance rules of the camera image page
// without widgets: which rows the capability gives, whether each sub-page
// has anything to show, and what Apply writes into which parameter set.
class CCDVideoRules {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CCDParam)

public:
    using Rows = CCDExposureRules::Rows;

    // The day/night filter type that leaves the gain to the camera.
    static constexpr int kAutomaticDayNight = 2;

    static Rows SharpnessTypeRows(const std::vector<int>& values);
    static Rows GrayLevelRows(const std::vector<int>& values);
    static Rows SmartIrModeRows(const std::vector<std::string>& words);
    // One row per listed mode 0-16; other values give none.
    static Rows WhiteBalanceModeRows(const std::vector<int>& values);

    static bool VideoPresent(const CameraParaChannelEntry& entry);
    static bool WhiteBalancePresent(const CameraParaChannelEntry& entry);
    // Whether the gain may be set under a day/night filter type.
    static bool GainAdjustable(const CameraParaChannelEntry& entry, int filterType);

    // A control as Apply finds it: whether it is shown and its value (a
    // combo's current row data, -1 without a row).
    struct SControl {
        bool shown = false;
        int value = -1;
    };
    struct SVideoForm {
        SControl brightness, contrast, saturation, hue, gain, grey;
        // The sharpness slider: its value goes back only when the record
        // loaded it, so a slider the camera never filled cannot overwrite
        // the camera's sharpness.
        SControl sharpness;
        bool sharpnessLoaded = false;
        SControl sharpnessType;  // value: the current row index
        SControl smartIr, smartIrMode, smartIrLevel, illumination, lightInhibit, lightInhibitLevel;
        // The day/night filter type the gain depends on.
        int filterType = 0;
    };
    // Writes the video sub-page into the record for the switch value `w`.
    static void StoreVideo(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                           const SVideoForm& form);

    struct SWhiteBalanceForm {
        SControl mode, modeB, redGain, blueGain;
    };
    static void StoreWhiteBalance(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                  const SWhiteBalanceForm& form);
};

}  // namespace YKConfig

#endif
