#ifndef YK_CONFIG_PAGES_EVENT_CEVENTMOTIONRULES_H
#define YK_CONFIG_PAGES_EVENT_CEVENTMOTIONRULES_H

#include <QString>
#include <QTime>

#include <vector>

#include "VideoPicAbility.h"
#include "XRNetSDK.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

// What only the motion page decides, without widgets: the sensitivity
// scales, the grid rows of a video standard, the items of its combos from
// the capability, the expert areas' day and night values and the motion
// fields of the form as they go into the picture record. The alarm
// handling it shares with the other event pages is CEventLinkageRules'.
class CEventMotionRules {
public:
    CEventMotionRules() = delete;

    static constexpr int kPalRows = 18;
    static constexpr int kNtscRows = 15;
    static constexpr unsigned kPalFormat = 2;
    // The record holds this many expert areas, whatever the device offers.
    static constexpr int kMaxAreas = NET_DVR_MAX_MOTION_AREA;
    static constexpr BYTE kSensitivityOff = 0xFF;
    static constexpr int kLevelStep = 20;

    // The configuration setting and the day/night switch modes as stored.
    enum EConfiguration { kGrid = 0, kExpert = 1 };
    enum ESwitchMode { kSwitchOff = 0, kSwitchAuto = 1, kSwitchScheduled = 2 };
    enum EDayNight { kDay = 0, kNight = 1 };

    // ---- grid sensitivity ----

    // The level scale (a capability that offers both settings) runs from
    // level min x 20 to level max x 20; the classic one 0-6, where 0 is off.
    struct SScale {
        bool level = false;
        int minimum = 0;
        int maximum = 6;
    };
    static SScale ScaleOf(const MotionDetection& element);
    static int SliderValue(const SScale& scale, BYTE stored);
    static BYTE StoredSensitivity(const SScale& scale, int value);

    // ---- grid rows ----

    // 18 rows for PAL, 15 for any other standard the channel reports; a
    // standard that could not be read keeps what the last channel had.
    static int GridRows(bool formatRead, unsigned format, int previousRows);

    // ---- combo items ----

    struct SItem {
        QString text;
        int data;
    };
    // What the configuration combo ends with: "Normal" alone, so the page
    // always shows, and saves, the grid setting.
    static std::vector<SItem> ConfigurationItems();
    static std::vector<SItem> SwitchModeItems(const OptElement& switchDayNightSet);
    static std::vector<SItem> DayNightItems(const OptElement& supportType);
    // "Area1" .. "AreaN", data 0 .. N - 1.
    static std::vector<SItem> AreaItems(const Area& area);
    // The capability's areaNo max, never more areas than the record holds.
    static int AreaCount(const Area& area);

    // ---- expert values ----

    struct SRange {
        int minimum = 0;
        int maximum = 0;
    };
    struct SRanges {
        SRange sensitivity;
        SRange proportion;
    };
    // The expert sliders' ranges in a switch mode (the day limits for the
    // switching modes); false for a mode the page does not know.
    static bool RangesOf(const Area& area, int switchMode, SRanges& ranges);

    struct SPair {
        int proportion = 0;
        int sensitivity = 0;
    };
    // The pair the sliders show: switch off uses the off pair; the
    // switching modes the day or night pair. False for an unknown mode or
    // day/night value.
    static bool PairOf(const NET_DVR_MOTION_AREA_V40& area, int switchMode, int dayNight, SPair& pair);
    // A released expert slider into the same pair; false, nothing written,
    // where PairOf has none.
    static bool WriteValue(NET_DVR_MOTION_AREA_V40& area, int switchMode, int dayNight, bool sensitivity, int value);

    // ---- saving ----

    // The motion controls as the page shows them. A control the page hides
    // is not read: its field keeps the value the record holds.
    struct SForm {
        int configuration = kGrid;
        bool enabled = false;
        bool dynamicShown = false;
        bool dynamic = false;
        bool gridSensitivityShown = true;
        SScale scale;
        int gridSensitivity = 0;
        bool expertShown = false;
        int switchMode = kSwitchOff;
        bool timesShown = false;
        QTime start;
        QTime end;
    };
    // The scheduled switch must start before it ends.
    static bool TimesRefused(const SForm& form);
    // The form's motion fields into `motion`; with the expert controls
    // shown the areas' values come from `member`, the page's copy.
    static void StoreForm(const SForm& form, const NET_DVR_MOTION_V40& member, NET_DVR_MOTION_V40& motion);
    // The linkage word: the FTP upload only where the device can take it,
    // the monitor warning never on a storage server.
    static DWORD HandleWord(const CEventLinkageRules::BoxStates& boxes, int deviceType, bool ftpUpload);
};

}  // namespace YKConfig

#endif
