#ifndef YK_CONFIG_PAGES_IMAGE_CCDDAYNIGHTRULES_H
#define YK_CONFIG_PAGES_IMAGE_CCDDAYNIGHTRULES_H

#include <utility>
#include <vector>

#include <QString>
#include <QTime>

#include "CameraParaChannelEntry.h"
#include "Public/CameraImageTables.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The day/night filter, gamma correction and noise reduction sub-pages of
// the camera image page without their widgets. The filter and gamma live in
// the common set only; noise reduction follows the sub-page's day/night
// switch value `w` (-1 while the switch is hidden).
class CCDDayNightRules {
public:
    using Row = KELO_CORE_NS::CameraOptionRow;

    // Filter types.
    enum { kFilterDay = 0, kFilterNight = 1, kFilterAuto = 2, kFilterSchedule = 3, kFilterAlarm = 4 };

    // What the camera offers for the automatic type.
    struct SFilterOffer {
        bool dayToNight = false;  // the day-to-night sensitivity slider
        bool nightToDay = false;  // the night-to-day one, unless one level serves both
        bool timeSlider = false;  // the filter time as a range
        bool timeList = false;    // the filter time as a list with at least one value
        int dayToNightMin = 0, dayToNightMax = 0;
        int nightToDayMin = 0, nightToDayMax = 0;
    };
    static SFilterOffer FilterOffer(const CameraParaChannelEntry& entry);
    static std::vector<Row> FilterTypeRows(const CameraParaChannelEntry& entry);
    // The listed filter times as rows: "5s" for 5, as the camera's numbers.
    static std::vector<std::pair<int, QString>> FilterTimeRows(const CameraParaChannelEntry& entry);

    // What a filter type shows. `gain` is the video sub-page's gain: 1
    // enabled, 0 disabled; `changes` is false for a type the page does not
    // know, which leaves every control as it was.
    struct SFilterView {
        bool changes = true;
        bool dayToNight = false;
        bool nightToDay = false;
        bool timeSlider = false;
        bool timeList = false;
        bool schedule = false;
        bool alarmTrigger = false;
        bool gain = true;
    };
    static SFilterView FilterView(int type, const SFilterOffer& offer, const CameraParaChannelEntry& entry);

    // The filter sub-page at Apply; a hidden control (or a combo without a
    // current row, value -1) writes nothing.
    struct SFilterForm {
        bool typeShown = false;
        int type = -1;
        bool dayToNightShown = false;
        int dayToNight = 0;
        bool nightToDayShown = false;
        int nightToDay = 0;
        bool timeSliderShown = false;
        int timeSlider = 0;
        bool timeListShown = false;
        int timeList = -1;
        bool scheduleShown = false;
        QTime begin;
        QTime end;
        bool alarmTriggerShown = false;
        int alarmTrigger = -1;
    };
    // False when the schedule ends before it begins: the schedule's six time
    // bytes and the alarm-trigger state keep what they held, everything
    // before them is written.
    static bool StoreFilter(NET_DVR_CAMERAPARAMCFG& common, const SFilterForm& form);

    static std::vector<Row> GammaRows(const CameraParaChannelEntry& entry);
    // The level only while the correction (as just written) is on.
    static void StoreGamma(NET_DVR_CAMERAPARAMCFG& common, bool enableShown, int enable, bool levelShown, int level);

    static std::vector<Row> NoiseModeRows(const CameraParaChannelEntry& entry);
    static std::vector<Row> NoiseLevelRows(const CameraParaChannelEntry& entry);
    // The noise controls: 0 mode, 1 level, 2 spectral, 3 temporal.
    enum { kNoiseMode = 0, kNoiseLevel, kNoiseSpectral, kNoiseTemporal, kNoiseCount };
    // The stored byte of a control from the set it uses; -1 when none.
    static int StoredNoise(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                           int control);
    struct SNoiseForm {
        bool shown[kNoiseCount] = {false, false, false, false};
        int value[kNoiseCount] = {-1, -1, -1, -1};
    };
    // The mode, then each level into its own set while that set's mode (as
    // just written) uses it: the general level in the normal mode, the
    // spectral and temporal levels in the expert mode.
    static void StoreNoise(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                           const SNoiseForm& form);
    // For a mode chosen: whether the general level and the expert levels
    // can be changed; `changes` false for a mode the page does not know.
    struct SNoiseEnable {
        bool changes = true;
        bool level = false;
        bool expert = false;
    };
    static SNoiseEnable NoiseEnable(int mode);
};

}  // namespace YKConfig

#endif
