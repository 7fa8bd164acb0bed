#ifndef KELO_UI_STREAMCONFIG_STREAMDISPLAYRULES_H
#define KELO_UI_STREAMCONFIG_STREAMDISPLAYRULES_H

#include <array>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>

#include "DeviceConfig/CStreamCfgBusiness.h"
#include "Public/ShowStringOverlays.h"
#include "XRNetSDK.h"

namespace Kelo7310 {
class OptElement;
}

// The camera settings view's Display page without widgets: the lists of its
// combos, the OSD parameters as form values and back, the eight text
// overlays as table rows, the overlays and privacy zones as the preview
// places them (device positions are twice the preview's), and the texts of
// its saves.
class StreamDisplayRules {
    Q_DECLARE_TR_FUNCTIONS(StreamDisplayRules)

public:
    static constexpr int kOverlays = static_cast<int>(qKelo7310::kShowStringEntries);
    static constexpr int kZones = 4;
    // The preview's overlay slots: the text overlays, then the camera name
    // and the date.
    static constexpr int kSlots = kOverlays + 2;
    static constexpr int kNameSlot = kOverlays;
    static constexpr int kDateSlot = kOverlays + 1;
    static constexpr int kNameBytes = static_cast<int>(sizeof(Kelo7310::_tagOSDParameters::sChanName));
    static constexpr int kTextBytes = static_cast<int>(sizeof(NET_DVR_SHOWSTRINGINFO::sString));

    struct SItem {
        QString text;
        int value = 0;
    };
    using Items = std::vector<SItem>;

    // Language 0 offers the date formats 0, 1 and 4, every other 0 to 5.
    static Items DateFormatItems(int language);
    // The capability's date formats in its order (its codes 0 to 5, others
    // skipped); `current` when it lists none.
    static Items DateFormatItemsOf(const Kelo7310::OptElement& osdType, const Items& current);
    static Items TimeFormatItems();
    static Items FontSizeItems();
    static Items AttributeItems();
    // The index of the item carrying the value, -1 for none.
    static int IndexOf(const Items& items, int value);

    // The OSD parameters as the form shows them; a combo value the combo
    // does not hold leaves it without a current item.
    struct SForm {
        bool showName = false;
        QString name;
        bool showDate = false;
        bool showWeek = false;
        std::optional<int> dateFormat;
        std::optional<int> hourFormat;
        std::optional<int> attribute;
        std::optional<int> fontSize;
    };
    static SForm FormOf(const Kelo7310::_tagOSDParameters& osd);
    // The date format entry the stored format selects. A format the list
    // lacks shows the first entry, and the device copy takes that entry's
    // code so that showing it counts as no change.
    static int ShownDateFormat(const Items& offered, const Kelo7310::_tagOSDParameters& working,
                               Kelo7310::_tagOSDParameters& device);
    // The form into the working copy. The name is cut to its field at a
    // whole character; a combo without a current item, and the font size
    // where the device sets none, leave the field as it was.
    static void Take(const SForm& form, bool fontSizeSettable, Kelo7310::_tagOSDParameters& working);

    // The working copy as written with `keepName`: the device keeps its
    // name, so the device copy does too.
    static Kelo7310::_tagOSDParameters Written(const Kelo7310::_tagOSDParameters& working,
                                               const Kelo7310::_tagOSDParameters& device, bool keepName);

    // The overlays as the table's rows, all eight.
    static std::vector<qKelo7310::SShowStringRow> Rows(const NET_DVR_SHOWSTRING_V30& record);

    // What the preview shows of the overlays: the ten slots' top-left
    // corners, their texts and whether each is shown. A slot not shown is
    // at 0, 0 with no text.
    struct SSlots {
        std::array<QPoint, kSlots> topLeft{};
        std::array<std::array<char, kTextBytes>, kSlots> text{};
        std::array<bool, kSlots> shown{};
    };
    static SSlots SlotsOf(const NET_DVR_SHOWSTRING_V30& overlays, const Kelo7310::_tagOSDParameters& osd);

    // The rows and the preview's corners into the working overlays. A row
    // with text takes its slot's corner doubled when the preview showed that
    // slot (`placed`), else keeps its position. An emptied row moves its
    // entry to 0, 0 only when the device copy's entry had text, and its slot
    // is emptied (`cleared`); an entry empty in both keeps its position.
    static void TakeRows(const std::vector<qKelo7310::SShowStringRow>& rows, const std::array<QPoint, kSlots>& corners,
                         const std::array<bool, kSlots>& placed, const NET_DVR_SHOWSTRING_V30& device,
                         NET_DVR_SHOWSTRING_V30& working, std::array<bool, kOverlays>& cleared);
    // The name's and the date's positions from their slots, doubled, when
    // they are shown and the preview placed them.
    static void TakePositions(const std::array<QPoint, kSlots>& corners, const std::array<bool, kSlots>& placed,
                              Kelo7310::_tagOSDParameters& working);

    // The privacy parameters: the switch and four zones in device
    // coordinates.
    struct SZone {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    static bool PrivacyOn(const Kelo7310::_tagPrivacyParameters& privacy);
    static void SetPrivacyOn(Kelo7310::_tagPrivacyParameters& privacy, bool on);
    static SZone ZoneOf(const Kelo7310::_tagPrivacyParameters& privacy, int zone);
    static void SetZone(Kelo7310::_tagPrivacyParameters& privacy, int zone, const SZone& area);
    // A zone as the preview's rectangle (corners halved) and back (doubled).
    static QRect PreviewZone(const SZone& zone);
    static SZone DeviceZone(const QRect& corners);

    static QString ReadFailedText();
    static QString SavedText();
    static QString FailedText(const QString& names);
    static QString OsdLogText();
    static QString OverlaysLogText();
    static QString PrivacyLogText();
};

#endif
