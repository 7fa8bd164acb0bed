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

    // ---- the other eight pages ----
    //
    // Each page comes as loading leaves it (what is shown, the items, the
    // ranges, the current items, the enabled states, and the record it was
    // loaded from) and reads back from its controls as the operator left
    // them. A control that still stands as loading left it keeps the byte
    // it was loaded from: a list that carries no item of its byte, a slider
    // that clamped it, an exposure time no row carries. Only a control the
    // operator changed writes its own value.

    // An option list as loading leaves it; one that is not shown is hidden.
    struct SList {
        bool shown = false;
        std::vector<SItem> items;
        int index = -1;
        // Each item gets its text as its tool tip.
        bool itemToolTips = false;
    };
    // A list or a slider as the operator left it: not explicitly hidden,
    // the current item (lists) and the value (the current item's, 0 when
    // there is none, or the slider's).
    struct SNow {
        bool shown = false;
        int index = -1;
        int value = 0;
    };

    struct SWhiteBalancePage {
        SList listA;
        SList listB;
        SSlider redGain;
        SSlider blueGain;
        Record from{};
        bool Shown() const;
    };
    static SWhiteBalancePage WhiteBalancePage(const Entry& entry, const Record& saved);
    struct SWhiteBalanceValues {
        SNow listA, listB, redGain, blueGain;
    };
    static void ReadWhiteBalancePage(const SWhiteBalancePage& loaded, const SWhiteBalanceValues& now, Record& edit);

    // The value of the "Customize" row: the time is the typed one.
    static constexpr int kCustomExposure = 0;
    struct SExposurePage {
        SList times;
        // "Customize" offered, with the limits of the typed time.
        bool custom = false;
        int customMinimum = 0;
        int customMaximum = 0;
        QString customToolTip;
        // The custom edit and its unit, shown while "Customize" is current.
        bool editShown = false;
        QString editText;
        SList iris;
        // The aperture slider is never shown or hidden, only enabled.
        SSlider aperture;
        bool apertureEnabled = false;
        Record from{};
        bool Shown() const { return times.shown || iris.shown || apertureEnabled; }
    };
    static SExposurePage ExposurePage(const Entry& entry, const Record& saved);
    struct SExposureValues {
        SNow times;
        QString editText;
        SNow iris;
        int aperture = 0;
        bool apertureEnabled = false;
    };
    // Gives whether the aperture controls are enabled afterwards: in the
    // automatic iris mode of a camera that offers the level.
    static bool ReadExposurePage(const SExposurePage& loaded, const SExposureValues& now, const Entry& entry,
                                 Record& edit);

    struct SWdrPage {
        SList mode;
        SSlider level1;
        SList level1List;
        // All four level-1 controls, and the other two sliders, while WDR
        // is on.
        bool levelsEnabled = false;
        SSlider level2;
        SSlider contrast;
        Record from{};
        bool Shown() const;
    };
    static SWdrPage WdrPage(const Entry& entry, const Record& saved);
    struct SWdrValues {
        SNow mode, level1, level1List, level2, contrast;
    };
    static void ReadWdrPage(const SWdrPage& loaded, const SWdrValues& now, Record& edit);

    struct SDayNightPage {
        SList type;
        SSlider dayToNight;
        SList dayToNightList;
        SSlider nightToDay;
        SList nightToDayList;
        SSlider filterTime;
        SList filterTimeList;
        Record from{};
        bool Shown() const;
    };
    static SDayNightPage DayNightPage(const Entry& entry, const Record& saved);
    struct SDayNightValues {
        SNow type, dayToNight, dayToNightList, nightToDay, nightToDayList, filterTime, filterTimeList;
    };
    static void ReadDayNightPage(const SDayNightPage& loaded, const SDayNightValues& now, Record& edit);

    struct SGammaPage {
        SList sw;
        SSlider level;
        bool levelEnabled = false;
        Record from{};
        bool Shown() const { return sw.shown || level.shown; }
    };
    static SGammaPage GammaPage(const Entry& entry, const Record& saved);
    struct SGammaValues {
        SNow sw, level;
    };
    static void ReadGammaPage(const SGammaPage& loaded, const SGammaValues& now, Record& edit);

    struct SNoiseReductionPage {
        SList mode;
        SSlider level;
        SList levelList;
        bool levelEnabled = false;
        SSlider spectral;
        SSlider temporal;
        bool expertEnabled = false;
        Record from{};
        bool Shown() const;
    };
    static SNoiseReductionPage NoiseReductionPage(const Entry& entry, const Record& saved);
    struct SNoiseReductionValues {
        SNow mode, level, levelList, spectral, temporal;
    };
    static void ReadNoiseReductionPage(const SNoiseReductionPage& loaded, const SNoiseReductionValues& now,
                                       Record& edit);

    // The three backlight mode lists, of which a camera gets one.
    enum EBackLightList { kBackLightPositions, kBackLightOnOffAuto, kBackLightOnOff, kBackLightLists };
    // The list a camera gets by the modes it lists, -1 for none; a camera
    // whose count names no list gets the one its values call for.
    static int BackLightListOf(const Entry& entry);
    struct SBackLightPage {
        SList mode[kBackLightLists];
        int shownList = -1;
        SSlider level;
        SList levelList;
        bool labelShown = false;
        Record from{};
        bool Shown() const;
    };
    static SBackLightPage BackLightPage(const Entry& entry, const Record& saved);
    struct SBackLightValues {
        SNow mode[kBackLightLists];
        SNow level, levelList;
    };
    static void ReadBackLightPage(const SBackLightPage& loaded, const SBackLightValues& now, Record& edit);

    // The lists of the "Other" page, in its order.
    enum EOtherList {
        kPowerLine,
        kMirror,
        kDigitalZoom,
        kDeadPixel,
        kEptz,
        kLocalOutput,
        kLineCoding,
        kSceneMode,
        kOtherLists
    };
    struct SOtherPage {
        SList list[kOtherLists];
        Record from{};
        bool Shown() const;
    };
    static SOtherPage OtherPage(const Entry& entry, const Record& saved);
    // The values the three settings behind a refresh or a reboot showed when
    // the page was last loaded; a hidden one keeps what it had.
    struct SOtherInit {
        int powerLine = 0;
        int localOutput = 0;
        int lineCoding = 0;
    };
    static SOtherInit OtherInit(const SOtherPage& loaded, const SOtherInit& before);
    struct SOtherValues {
        SNow list[kOtherLists];
        // The "Mode Trans:" list, hidden by every loading.
        SNow modeTrans;
    };
    // Raises a flag whose setting now reads otherwise than it showed; a
    // flag is never lowered here.
    static void ReadOtherPage(const SOtherPage& loaded, const SOtherValues& now, const SOtherInit& init, SFlags& flags,
                              Record& edit);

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
