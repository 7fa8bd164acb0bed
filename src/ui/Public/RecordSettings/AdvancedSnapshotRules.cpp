#include "Public/RecordSettings/AdvancedSnapshotRules.h"

#include "Public/CompressionAbilityNodes.h"
#include "Public/GuiTextCodec.h"

#include <algorithm>
#include <cstring>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr DWORD kSnapshotCfgSize = 1840;

using SnapshotSection = CAdvancedSnapshotRules::Section;

std::vector<CAdvancedSnapshotRules::SizeItem> SnapshotEntrySizes(
    const std::vector<KELO_CORE_NS::ResolutionEntry>& entries) {
    std::vector<CAdvancedSnapshotRules::SizeItem> sizes;
    for (const auto& entry : entries) {
        sizes.push_back({QString::fromLatin1(entry.resolutionName.c_str()), entry.index});
    }
    return sizes;
}

// The interval part of a section; without a document, list mode over the
// fixed list and no switch.
void SnapshotIntervalShape(SnapshotSection& section, const KELO_CORE_NS::MinMaxOrRangeElement* interval,
                           const std::string& unit) {
    section.codes = {1, 2, 3, 4, 5};
    if (interval == nullptr) {
        return;
    }
    const std::vector<int>& options = interval->m_range.m_values;
    section.switchShown = std::find(options.begin(), options.end(), 0) != options.end();
    // The limits are read as the device's 32-bit values.
    const int min = static_cast<int>(interval->m_minMax.m_nMin);
    const int max = static_cast<int>(interval->m_minMax.m_nMax);
    if (min == max) {
        section.entry = CAdvancedSnapshotRules::Entry::List;
        if constexpr (kKeloLibraryBuild) {
            section.codes.clear();
            for (int code : options) {
                if (code >= 1 && code <= 10) {
                    section.codes.push_back(code);
                }
            }
        }
        return;
    }
    section.entry = CAdvancedSnapshotRules::Entry::Free;
    section.interval = {min, max};
    // The program's field lets 0 through while typing; Save still checks
    // the device's range.
    section.typed = section.interval;
    if constexpr (!kKeloLibraryBuild) {
        section.typed.min = 0;
    }
    section.unit = QString::fromLocal8Bit(unit.c_str());
}

}  // namespace

CAdvancedSnapshotRules::Shape CAdvancedSnapshotRules::ShapeFor(const KELO_CORE_NS::JpegCaptureAbility* ability,
                                                               bool continuousSupported, bool resolutionTemplate) {
    Shape shape;
    const bool present = ability != nullptr && ability->m_bCapable;
    const KELO_CORE_NS::TimingCap* timing = present ? &ability->schedCapture.timingCap : nullptr;
    const KELO_CORE_NS::EventCap* event = present ? &ability->schedCapture.eventCap : nullptr;

    if constexpr (kKeloLibraryBuild) {
        shape.continuousEnabled =
            continuousSupported ||
            (timing != nullptr &&
             (timing->recorderDuration.m_bCapable || timing->dayCapture.m_bCapable || timing->timeSlot.m_bCapable ||
              timing->holidayDay.m_bCapable || timing->holidayTimeSlot.m_bCapable));
    } else {
        shape.continuousEnabled = continuousSupported;
    }

    SnapshotIntervalShape(shape.continuous, timing ? &timing->interval : nullptr,
                          timing ? timing->intervalUnit : std::string());
    SnapshotIntervalShape(shape.event, event ? &event->interval : nullptr, event ? event->intervalUnit : std::string());

    if (event != nullptr && (event->capTimes.m_nMin != 0 || event->capTimes.m_nMax != 0)) {
        shape.countShown = true;
        shape.count = {static_cast<int>(event->capTimes.m_nMin), static_cast<int>(event->capTimes.m_nMax)};
    }

    const bool timingPresent = timing != nullptr && timing->m_bCapable;
    if (timingPresent) {
        shape.continuous.sizes = SnapshotEntrySizes(timing->resolutionEntries);
        shape.event.sizes = SnapshotEntrySizes(event->resolutionEntries);
    } else {
        shape.askDevice = true;
    }
    if constexpr (kKeloLibraryBuild) {
        shape.continuous.sizeRowShown = resolutionTemplate || (timing != nullptr && !timing->resolutionEntries.empty());
        shape.event.sizeRowShown = resolutionTemplate || (event != nullptr && !event->resolutionEntries.empty());
    } else {
        shape.continuous.sizeRowShown = resolutionTemplate;
        shape.event.sizeRowShown = resolutionTemplate;
    }
    shape.continuous.sizeSaved = shape.continuous.sizeRowShown;
    shape.event.sizeSaved = shape.event.sizeRowShown;
    return shape;
}

std::vector<CAdvancedSnapshotRules::SizeItem> CAdvancedSnapshotRules::FallbackSizes() {
    return {{QStringLiteral("QCIF"), 1}, {QStringLiteral("CIF"), 0}, {QStringLiteral("4CIF"), 2}};
}

std::vector<CAdvancedSnapshotRules::SizeItem> CAdvancedSnapshotRules::SizesFromAnswer(
    const NET_DVR_COMPRESSIONCFG_ABILITY* answer) {
    if (answer == nullptr) {
        return FallbackSizes();
    }
    std::vector<SizeItem> sizes;
    for (const auto& list : KELO_CORE_NS::CompressionAbilityNodes::ListsOfType(*answer, NET_DVR_ABILITY_PIC_SIZE)) {
        for (const auto& node : list) {
            sizes.push_back({KELO_GUI_NS::ConvertToUnicode(node.description.c_str(), true), node.value});
        }
    }
    return sizes;
}

void CAdvancedSnapshotRules::SetSizes(Shape& shape, const std::vector<SizeItem>& sizes) {
    shape.continuous.sizes = sizes;
    shape.event.sizes = sizes;
}

const char* CAdvancedSnapshotRules::IntervalText(int code) {
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "1s"),  QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "2s"),
        QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "3s"),  QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "4s"),
        QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "5s"),  QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "10m"),
        QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "30m"), QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "1h"),
        QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "12h"), QT_TRANSLATE_NOOP("AdvancedSnapshotCfg", "24h"),
    };
    return code >= 1 && code <= 10 ? texts[code - 1] : nullptr;
}

int CAdvancedSnapshotRules::SdkQualityToRankValue(int code) {
    switch (code) {
        case 2:
            return 1;
        case 1:
            return 2;
        default:
            return 3;
    }
}

int CAdvancedSnapshotRules::RankValueToSdkQuality(int rank) {
    switch (rank) {
        case 1:
            return 2;
        case 2:
            return 1;
        default:
            return 0;
    }
}

int CAdvancedSnapshotRules::ContinuousRank(int code) {
    if constexpr (kKeloLibraryBuild) {
        // The library's continuous slider puts an unknown code in the
        // middle, where the event slider takes it for the best.
        if (code < 0 || code > 2) {
            return 2;
        }
    }
    return SdkQualityToRankValue(code);
}

int CAdvancedSnapshotRules::EventRank(int code) { return SdkQualityToRankValue(code); }

int CAdvancedSnapshotRules::ListSelection(unsigned int stored) {
    // The program's lists stop at five seconds.
    unsigned int longest = 10;
    if constexpr (!kKeloLibraryBuild) {
        longest = 5;
    }
    return stored <= longest ? static_cast<int>(stored) : 2;
}

int CAdvancedSnapshotRules::FieldValue(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

namespace {

// The section's interval as Save reads it; false when the field misses its
// range.
bool SnapshotSavedInterval(const SnapshotSection& section, const CAdvancedSnapshotRules::SectionInput& input,
                           DWORD& interval) {
    if (section.switchShown && !input.ticked) {
        interval = 0;
        return true;
    }
    if (section.entry == CAdvancedSnapshotRules::Entry::List) {
        interval = static_cast<DWORD>(std::max(input.listCode, 0));
        return true;
    }
    const int value = CAdvancedSnapshotRules::FieldValue(input.fieldText);
    if (!section.interval.Holds(value)) {
        return false;
    }
    interval = static_cast<DWORD>(value);
    return true;
}

}  // namespace

CAdvancedSnapshotRules::SaveResult CAdvancedSnapshotRules::Save(const Shape& shape, const SectionInput& continuous,
                                                                const SectionInput& event, const QString& countText,
                                                                NET_DVR_JPEG_CAPTURE_CFG& cfg) {
    SaveResult result;
    const auto code = [](int selected) { return static_cast<WORD>(std::max(selected, 0)); };
    if (shape.continuous.sizeSaved) {
        cfg.wTimingPicSize = code(continuous.sizeCode);
    }
    cfg.wTimingPicQuality = static_cast<WORD>(RankValueToSdkQuality(continuous.rank));
    DWORD interval = 0;
    if (!SnapshotSavedInterval(shape.continuous, continuous, interval)) {
        return {Refusal::ContinuousInterval, shape.continuous.interval};
    }
    cfg.dwTimingInterval = interval;

    if (shape.event.sizeSaved) {
        cfg.wEventPicSize = code(event.sizeCode);
    }
    cfg.wEventPicQuality = static_cast<WORD>(RankValueToSdkQuality(event.rank));
    if (!SnapshotSavedInterval(shape.event, event, interval)) {
        return {Refusal::EventInterval, shape.event.interval};
    }
    cfg.dwEventInterval = interval;
    // The count is only asked while its row shows; a hidden row would check
    // the stored count against a range of 0 to 0 and refuse every Save.
    if (shape.event.switchShown && shape.countShown) {
        const int count = FieldValue(countText);
        if (!shape.count.Holds(count)) {
            return {Refusal::Count, shape.count};
        }
        cfg.byEventCapTimes = static_cast<BYTE>(count);
        cfg.dwSize = kSnapshotCfgSize;
    }
    return result;
}

KELO_WIDGET_NS_END
