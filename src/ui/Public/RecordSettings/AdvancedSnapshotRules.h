#ifndef KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDSNAPSHOTRULES_H
#define KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDSNAPSHOTRULES_H

#include "Public/GuiVariant.h"

#include "JpegCaptureAbility.h"
#include "xrnetsdk/NetSdkCapture.h"
#include "xrnetsdk/NetSdkChannelSettings.h"

#include <QString>

#include <cstddef>
#include <vector>

KELO_WIDGET_NS_BEGIN

// What the advanced snapshot dialog shows and writes back, without widgets:
// each section's shape from the channel's capture capability (a switch or
// not, an interval list or a free value within a range, the picture sizes),
// the values shown for the stored capture record and what Save writes.
// Every byte the dialog does not edit passes through untouched.
class CAdvancedSnapshotRules {
public:
    enum class Entry { List, Free };

    struct SizeItem {
        QString text;
        int code;
    };

    struct Range {
        int min = 0;
        int max = 0;
        bool Holds(int value) const { return value >= min && value <= max; }
    };

    struct Section {
        bool switchShown = false;
        Entry entry = Entry::List;
        Range interval;          // what the tooltip and Save check
        Range typed;             // what the field's validator lets through
        std::vector<int> codes;  // interval list, in order
        QString unit;
        bool sizeRowShown = true;
        bool sizeSaved = true;
        std::vector<SizeItem> sizes;
    };

    struct Shape {
        Section continuous;
        Section event;
        bool continuousEnabled = true;  // before the stored interval has its say
        bool countShown = false;
        Range count;
        bool askDevice = false;  // no continuous capture in the document: sizes from the device
    };

    // ability may be null. The sizes are left empty when askDevice is set.
    static Shape ShapeFor(const KELO_CORE_NS::JpegCaptureAbility* ability, bool continuousSupported,
                          bool resolutionTemplate);

    // The picture sizes of the device's capture ability answer (answer
    // bytes as received), or the three fixed sizes when the query failed.
    static std::vector<SizeItem> SizesFromAnswer(const NET_DVR_COMPRESSIONCFG_ABILITY* answer);
    static std::vector<SizeItem> FallbackSizes();
    static void SetSizes(Shape& shape, const std::vector<SizeItem>& sizes);

    // The text of an interval code, null outside 1 to 10.
    static const char* IntervalText(int code);

    // Quality: rank 1 to 3 against the record's codes.
    static int SdkQualityToRankValue(int code);
    static int RankValueToSdkQuality(int rank);
    static int ContinuousRank(int code);
    static int EventRank(int code);

    // The interval code the list selects for a stored interval.
    static int ListSelection(unsigned int stored);
    // Whether the section's switch is ticked and its controls enabled.
    static bool Ticked(unsigned int stored) { return stored != 0; }

    // The field's text as Save reads it: 0 when empty or not a number.
    static int FieldValue(const QString& text);

    // One section's controls at Save.
    struct SectionInput {
        bool ticked = false;
        int listCode = -1;  // -1: no selection
        QString fieldText;
        int sizeCode = -1;
        int rank = 2;
    };

    enum class Refusal { None, ContinuousInterval, EventInterval, Count };

    struct SaveResult {
        Refusal refusal = Refusal::None;
        Range range;  // the range the refused field missed
    };

    // Writes into cfg in the order the dialog reads its controls; a refusal
    // stops there, with what was written before it kept in cfg.
    static SaveResult Save(const Shape& shape, const SectionInput& continuous, const SectionInput& event,
                           const QString& countText, NET_DVR_JPEG_CAPTURE_CFG& cfg);
};

KELO_WIDGET_NS_END

#endif
