#ifndef YK_CONFIG_PAGES_IMAGE_CCDOTHERRULES_H
#define YK_CONFIG_PAGES_IMAGE_CCDOTHERRULES_H

#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "CameraParaChannelEntry.h"
#include "PTZAbility.h"
#include "XRNetSDK.h"
#include "image/CCDSetRule.h"

namespace YKConfig {

// The rules of the camera image page's dehaze, park action, stabilisation
// and other settings, without widgets: the rows each combo offers, which
// set of the image record a switched field lives in, the park action's
// ranges and checks, and what the read-back writes into the image, park
// action and motion tracking records.
class CCDOtherRules {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CCDParam)

public:
    // A combo row: the value it writes and its text, translated already.
    struct SOption {
        int value;
        QString text;
    };
    using SOptions = std::vector<SOption>;

    // The rows of a capability's value list, in its order; values the
    // option table has not got add no row.
    static SOptions DehazeModes(const std::vector<int>& values);
    static SOptions PowerLineFrequencies(const std::vector<int>& values);
    static SOptions Mirrors(const std::vector<int>& values);
    static SOptions DigitalZooms(const std::vector<int>& values);
    // Dead-pixel detection, EPTZ and line encoding: 1 "Enable", 0 "Disable".
    static SOptions Switches(const std::vector<int>& values);
    static SOptions LocalOutputs(const std::vector<int>& values);
    static SOptions SceneModes(const std::vector<int>& values);
    // The fixed rows: stabilisation 0 "Disable", 1 "Enable"; corridor mode
    // and motion tracking 1 "Enable", 0 "Disable".
    static SOptions StabilisationModes();
    static SOptions EnableDisable();

    // The set byte of a switched field: the set the switch value `w`
    // chooses for the kind; null when it chooses none.
    static BYTE* SwitchedByte(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                              CCDSetRule::CCD_ISP_Support kind, BYTE NET_DVR_ISP_PARAMSET::*field);
    // The byte's value, none when the switch value chooses no set.
    static std::optional<int> SwitchedValue(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                            const CameraParaChannelEntry& entry, int w,
                                            CCDSetRule::CCD_ISP_Support kind, BYTE NET_DVR_ISP_PARAMSET::*field);

    // What the camera offers of dehaze and stabilisation.
    static bool DehazeModeOffered(const CameraParaChannelEntry& entry);
    static bool DehazeLevelOffered(const CameraParaChannelEntry& entry);
    // Stabilisation has a sub-page only with its switch; a level alone
    // belongs to the dome's exposure sub-page.
    static bool StabilisationOffered(const CameraParaChannelEntry& entry);
    static bool StabilisationLevelOffered(const CameraParaChannelEntry& entry);

    // The mains frequency the capture-mode list follows: the selected
    // power-line row's value while that combo offers rows (0 with none
    // selected, `selected` -1), else the record's own.
    static int CaptureFrequency(const NET_DVR_ISP_PARAMSET& common, bool powerLineOffered, int selected);

    // What the other settings' read-back writes into the common set; a
    // field without a value (hidden, off screen or without a selected row)
    // keeps what the device sent. The capture mode goes to the byte of
    // `frequency` and nowhere for a frequency other than 0 and 1.
    struct SOtherForm {
        std::optional<int> powerLine;
        std::optional<int> captureMode;
        int frequency = -1;
        std::optional<int> mirror;
        std::optional<int> digitalZoom;
        std::optional<int> deadPixel;
        std::optional<int> eptz;
        std::optional<int> localOutput;
        std::optional<int> lineEncode;
        std::optional<int> modeTrans;
        std::optional<int> sceneMode;
        std::optional<int> corridor;
    };
    static void StoreOther(NET_DVR_ISP_PARAMSET& common, const SOtherForm& form);
    static void StoreMotionTrack(NET_DVR_MOTION_TRACK_CFG& record, std::optional<int> tracking);

    // ---- park action ----

    struct SRange {
        int min;
        int max;
    };
    // The park action kinds that take a number.
    static constexpr int kParkPatrol = 3;
    static constexpr int kParkPattern = 4;
    static constexpr int kParkPreset = 5;

    // The kind of an actionType word (the capability spells the automatic
    // scan "atuoScan"), -1 for a word the page does not know.
    static int ParkActionTypeOf(const std::string& word);
    static SOptions ParkActionTypes(const std::vector<std::string>& words);
    static bool ParkActionOffered(const PTZAbility& ability);
    // The park time's range, none unless the camera declares it.
    static std::optional<SRange> ParkTimeRange(const PTZAbility& ability);
    // The number's range for a kind: the patrol, pattern or preset range;
    // none for a kind without a number or a range the camera leaves out.
    static std::optional<SRange> ParkNumberRange(const PTZAbility& ability, int type);
    static bool ParkTakesNumber(int type);
    // Whether the camera declares any of the three number ranges.
    static bool ParkNumberOffered(const PTZAbility& ability);
    // The stored number as the field shows it: a number of 0 (never set)
    // shows as 1, the smallest a dome counts from.
    static QString ParkNumberText(const NET_DVR_PTZ_PARKACTION_CFG& record);
    static QString ParkTimeTip(const SRange& range);
    static QString ParkNumberTip(const SRange& range);
    // Decimal text as the device's number; text that is not one (or does
    // not fit an int) reads 0.
    static int FieldNumber(const QString& text);
    static bool InRange(const QString& text, const SRange& range);

    // What the park action's read-back writes; a field without a value
    // (hidden, or disabled while park action is off) keeps the stored one.
    struct SParkForm {
        std::optional<bool> enabled;
        std::optional<QString> parkTime;
        std::optional<int> type;
        std::optional<QString> number;
    };
    static void StoreParkAction(NET_DVR_PTZ_PARKACTION_CFG& record, const SParkForm& form);
};

}  // namespace YKConfig

#endif
