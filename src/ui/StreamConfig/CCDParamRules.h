#ifndef KELO_UI_STREAMCONFIG_CCDPARAMRULES_H
#define KELO_UI_STREAMCONFIG_CCDPARAMRULES_H

#include "CameraPara.h"
#include "XRNetSDK.h"

#include <QString>

#include <vector>

// What the camera image dialog decides without its widgets: whether Save or
// closing writes the record, the toast that follows, which defaults the
// Default button puts into the record, and which of the refresh and reboot
// signals a closing sends. The record's option tables and byte rules are the
// shared camera image tables'; this holds only the dialog's own decisions.
class CCDParamRules {
public:
    // The page rows, in the page list's order.
    enum EPageRow {
        kVideoRow = 0,
        kWhiteBalanceRow,
        kExposureRow,
        kWdrRow,
        kDayNightRow,
        kGammaRow,
        kNoiseReductionRow,
        kBackLightRow,
        kOtherRow,
        kPageRows,
    };

    using Record = NET_DVR_CAMERAPARAMCFG;
    using Entry = Kelo7310::CameraParaChannelEntry;

    // The entry of the channel in the capability, -1 when it has none.
    static int EntryIndex(const Kelo7310::CameraPara& capability, unsigned int channel);
    // All 152 bytes alike.
    static bool SameRecord(const Record& a, const Record& b);

    // A custom exposure time typed in as decimal text (anything else counts
    // as 0) fits when it lies within the capability's limits, both ends
    // included, compared as signed numbers.
    static bool CustomExposureTimeFits(const QString& text, const Kelo7310::MinMaxElement& limits);

    // Save: the toast after a successful write, which tells the operator
    // whether the mains frequency changed (and with it the exposure times).
    static const char* SavedToast(const Record& saved, const Record& written);

    // The video levels the Default button resets, in its order.
    enum EDefaultLevel { kBrightness, kContrast, kSaturation, kHue, kSharpness, kGain, kDefaultLevels };
    // Which of the video controls are shown: the level sliders and the
    // sharpness list.
    struct SVideoShown {
        bool level[kDefaultLevels] = {};
        bool sharpnessList = false;
    };
    // The defaults laid over a record: `record` becomes the saved copy the
    // device holds once the write succeeded; `touched` are the levels the
    // edited copy takes from it (a shown sharpness always); `changed` tells
    // whether there is anything to write. A sharpness list always counts as
    // changed.
    struct SDefaults {
        Record record;
        bool touched[kDefaultLevels] = {};
        bool changed = false;
    };
    static SDefaults WithDefaults(const Entry& entry, const SVideoShown& shown, const Record& saved);
    // The record's byte of a level.
    static unsigned char& LevelByte(Record& record, EDefaultLevel level);

    // A slider bound to a capability's limits: shown only when the camera
    // gives both, then at the stored byte, kept within the limits.
    struct SSlider {
        bool shown = false;
        int minimum = 0;
        int maximum = 0;
        int value = 0;
    };
    static SSlider SliderOf(const Kelo7310::MinMaxElement& element, unsigned char stored);
    struct SItem {
        int value;
        QString text;
    };
    // The picture levels page as loaded from the saved copy: the level
    // sliders (sharpness as a slider in its place, or as a list), the gain
    // locked while the day/night filter switches by itself, and the bytes
    // they were loaded from.
    struct SVideoPage {
        SSlider level[kDefaultLevels];
        bool sharpnessList = false;
        std::vector<SItem> sharpnessItems;
        int sharpnessIndex = -1;
        bool gainEnabled = true;
        unsigned char stored[kDefaultLevels] = {};
        bool Shown() const;
    };
    static SVideoPage VideoPage(const Entry& entry, const Record& saved);
    // The controls of that page as the operator left them.
    struct SVideoValues {
        bool shown[kDefaultLevels] = {};
        int value[kDefaultLevels] = {};
        bool sharpnessList = false;
        int sharpnessIndex = -1;
        int sharpnessValue = 0;
        int dayNightMode = 0;
    };
    // Reads the page back into the edited copy. A control that still shows
    // what loading put on it (a slider that clamped its byte, a list that
    // does not carry the stored value) leaves its byte as read, so that an
    // untouched page changes nothing.
    static void ReadVideoPage(const SVideoPage& loaded, const SVideoValues& now, Record& edit);

    // The settings whose change the camera settings view must hear about.
    struct SFlags {
        bool refreshStream = false;
        bool localOutputChanged = false;
        bool lineCodingChanged = false;
        bool Any() const { return refreshStream || localOutputChanged || lineCodingChanged; }
    };
    // Bytes 116, 123 and 125 as the dialog opened.
    struct SOpening {
        unsigned char powerLine = 0;
        unsigned char localOutput = 0;
        unsigned char lineCoding = 0;
    };
    static SOpening OpeningOf(const Record& record);
    // Whether the device still holds the three settings it had when the
    // dialog opened; then nothing the operator tried needs a refresh or a
    // reboot.
    static bool HoldsOpeningValues(const Record& saved, const SOpening& opening);

    // The signals a closing sends, in the order the view relies on.
    enum ESignal { kRefreshStreamConfig, kLOPChangeReboot, kLCChangeReboot, kIsNedReboot };
    static std::vector<ESignal> SignalsOf(const SFlags& flags);

    // Closing, once the copies differed and the question was answered.
    struct SCloseOutcome {
        // After the write (or after none): the flags to send by.
        SFlags flags;
        // The toast, null when there is none.
        const char* toast = nullptr;
        // Whether the saved copy now holds the edited one.
        bool savedTakesEdit = false;
    };
    // `confirmed`: the operator chose to save; `written`: the write of the
    // edited copy succeeded (only read when confirmed). A refused write
    // leaves the saved copy as the device holds it, and the flags follow
    // that, as when the question is declined.
    static SCloseOutcome Close(const Record& saved, const SOpening& opening, const SFlags& flags, bool confirmed,
                               bool written);
};

#endif
