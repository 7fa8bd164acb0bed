#ifndef YK_CONFIG_PAGES_IMAGE_IMAGEDISPLAYRULES_H
#define YK_CONFIG_PAGES_IMAGE_IMAGEDISPLAYRULES_H

#include <string>
#include <vector>

#include <QLocale>
#include <QString>

#include "Public/ShowStringOverlays.h"
#include "RecordSlot.h"
#include "VideoPicAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What the OSD and privacy page makes of its three records and of the
// channel's video-picture capability, without widgets: the choices of its
// lists, which entry a stored code selects, and what a store writes.
class ImageDisplayRules {
public:
    static constexpr int kDrawPrivacy = 3;
    static constexpr int kDrawOsd = 4;
    static constexpr unsigned kZones =
        sizeof(NET_DVR_PICCFG_V40::struShelter) / sizeof(NET_DVR_PICCFG_V40::struShelter[0]);

    struct SEntry {
        QString text;
        int code = 0;
        bool operator==(const SEntry& other) const { return text == other.text && code == other.code; }
    };
    using Entries = std::vector<SEntry>;

    // The date formats before the capability speaks: English 0, 1, 4;
    // Chinese 0 to 5; any other language all nine.
    static Entries DefaultDateFormats(QLocale::Language language);
    static Entries DefaultHourFormats();
    static Entries DefaultFontSizes();
    static Entries DefaultAttributes();
    static QString DateFormatText(int code);
    static QString AttributeText(int code);

    // A capability list as entries, in its order; strings it does not know
    // are skipped (an unknown font size with an error line).
    static Entries DateFormatsFrom(const OptElement& list);
    static Entries AttributesFrom(const OptElement& list);
    static Entries HourFormatsFrom(const OptElement& list);
    static Entries FontSizesFrom(const OptElement& list);

    // The lists the capability leaves: it replaces the date formats, and
    // with them the attributes and hour types it lists; without date formats
    // all three stay as they are.
    struct SLists {
        Entries dateFormats;
        Entries attributes;
        Entries hourFormats;
        bool attributesShown = true;
    };
    static SLists ListsFor(const OSD& osd, const SLists& current);

    // The index a stored code selects; -1 when none carries it, or the first
    // entry when `firstWhenNone` and there is one.
    static int IndexOf(const Entries& entries, int code, bool firstWhenNone = false);

    // The channel name field: its text up to the first zero, never past 32
    // bytes; a store cuts the text to the field and touches nothing after it.
    static QString NameOf(const NET_DVR_PICCFG_V40& picture);
    static void StoreName(NET_DVR_PICCFG_V40& picture, const QString& name);

    // The display settings a store writes over the working copy.
    struct SDisplay {
        bool showName = false;
        bool showDate = false;
        bool showWeek = false;
        bool privacy = false;
        int dateFormat = 0;
        int hourFormat = 0;
        int attribute = 0;
        int fontSize = 0;
        // Only a capability that lists font sizes lets the page write one.
        bool fontListed = false;
    };
    static SDisplay DisplayOf(const NET_DVR_PICCFG_V40& picture);
    static void StoreDisplay(NET_DVR_PICCFG_V40& picture, const SDisplay& display);

    // The zones a store writes: the preview's while privacy is on; while it
    // is off the preview shows none, and the working copy's stay, so
    // switching privacy off never erases the device's rectangles.
    // `stored` are the working copy's zones from before the preview wrote
    // its own into `picture`.
    static void StoreZones(NET_DVR_PICCFG_V40& picture, const NET_DVR_SHELTER (&stored)[kZones], bool privacy);

    // The text overlays the device offers, at most the record's eight.
    static unsigned OverlayRows(unsigned offered);
};

}  // namespace YKConfig

#endif
