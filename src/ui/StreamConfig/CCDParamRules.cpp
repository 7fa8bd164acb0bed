/*
 * Turns a channel's capability entry and its stored record into page descriptions, and turns what
 * the controls show later back into record bytes. A page function picks the controls, their items
 * and ranges, and keeps the stored bytes beside what is displayed. The matching read function
 * takes that loaded page together with the current readings and writes into the edited record.
 * Where one setting opens or locks others, its byte is read first, because the test looks at the
 * edited record. Nothing is kept here between calls: the caller holds the loaded page, the opening
 * values and the flags, and passes them back in.
 */
#include "StreamConfig/CCDParamRules.h"

#include "Public/CameraImageTables.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

// Record bytes of the three settings behind the refresh and reboot signals.
static_assert(offsetof(NET_DVR_CAMERAPARAMCFG, byPowerLineFrequencyMode) == 116, "power line at 116");
static_assert(offsetof(NET_DVR_CAMERAPARAMCFG, byLocalOutPutMode) == 123, "local output at 123");
static_assert(offsetof(NET_DVR_CAMERAPARAMCFG, byLineCoding) == 125, "line coding at 125");

using Kelo7310::CameraOption;
using Kelo7310::CameraOptionRow;

// The context has to be the same "CCDParam" that the QT_TRANSLATE_NOOP marks in this code use. Qt
// looks a text up by context and source text together, so another context would give back the
// English words.
QString CcdWord(const char* text) { return QCoreApplication::translate("CCDParam", text); }

// An option not marked as translated, such as a plain number or a unit, goes out as it stands in
// the table and reads the same in every language.
QString CcdOptionText(const CameraOption& option) {
    return option.translated ? CcdWord(option.text) : QString::fromLatin1(option.text);
}

// A list of the items a table has for the camera's values, in the camera's
// order, at the item of the stored byte; shown once it holds an item.
CCDParamRules::SList CcdListOf(const std::vector<CameraOption>& table, const std::vector<int>& values, int stored) {
    // The index keeps its starting value when the stored byte matches no item, so the page can
    // tell "not in the list" from a real position. CcdReadList relies on that: a list still at the
    // index it was loaded with gives back the stored byte.
    CCDParamRules::SList list;
    for (const CameraOption& option : Kelo7310::CameraOptionRows(table, values)) {
        // The size before the push is the position this item is about to take. With items 0, 2, 5
        // and a stored 2, one item is already in when 2 comes up, so the index is 1. The test for
        // a negative index lets the first of two equal values win.
        if (option.value == stored && list.index < 0) {
            list.index = static_cast<int>(list.items.size());
        }
        list.items.push_back({option.value, CcdOptionText(option)});
    }
    list.shown = !list.items.empty();
    return list;
}

// The same for rows whose words are all translated.
CCDParamRules::SList CcdListOf(const std::vector<CameraOptionRow>& rows, int stored) {
    CCDParamRules::SList list;
    for (const CameraOptionRow& row : rows) {
        if (row.first == stored && list.index < 0) {
            list.index = static_cast<int>(list.items.size());
        }
        list.items.push_back({row.first, CcdWord(row.second)});
    }
    list.shown = !list.items.empty();
    return list;
}

// The low, middle and high words of the levels a camera lists.
std::vector<CameraOptionRow> CcdLevelRows(const std::vector<int>& values) {
    return Kelo7310::CameraOptionRows(values, &Kelo7310::CameraNoiseReductionLevelText);
}

// A level that comes as a slider or as a list, from a capability that gives
// limits or values; the slider first, as the cameras document it.
void CcdLevelOf(const Kelo7310::MinMaxOrRangeElement& element, unsigned char stored, CCDParamRules::SSlider& slider,
                CCDParamRules::SList& list) {
    // A capability with neither limits nor values leaves both outputs as the caller passed them,
    // so the setting gets no control from here. When both are given, the values are ignored.
    if (element.m_minMax.m_bCapable) {
        slider = CCDParamRules::SliderOf(element.m_minMax, stored);
    } else if (element.m_range.m_bCapable) {
        list = CcdListOf(CcdLevelRows(element.m_range.m_values), stored);
    }
}

// A day/night switch level: a list of up to three words, a slider from the
// first to the last of four or more values (the cameras' order, unsorted),
// or nothing.
void CcdSwitchLevelOf(const Kelo7310::RangeElement& element, unsigned char stored, CCDParamRules::SSlider& slider,
                      CCDParamRules::SList& list) {
    // The number of values alone decides the form: none gives no control, one to three give the
    // word list, four or more give the slider. Three values still make a list, as there is one
    // word each for low, middle and high.
    const std::vector<int>& values = element.m_values;
    if (values.empty()) {
        return;
    }
    if (values.size() <= 3) {
        list = CcdListOf(CcdLevelRows(values), stored);
        return;
    }
    // As the toolkit takes the minimum and then the maximum.
    slider.shown = true;
    // The minimum is held at or below the maximum because std::clamp needs its bounds in order.
    // Values 0 to 7 with a stored 9 give the range 0 to 7 and the value 7. Values 7, 5, 3, 1 give
    // a maximum of 1, and the minimum is pulled down to 1 as well.
    slider.maximum = values.back();
    slider.minimum = std::min(values.front(), slider.maximum);
    slider.value = std::clamp(static_cast<int>(stored), slider.minimum, slider.maximum);
}

// What a shown control reads back into its byte: its own value once the
// operator changed it, else the byte the page was loaded from.
void CcdReadList(const CCDParamRules::SList& loaded, const CCDParamRules::SNow& now, BYTE& byte, BYTE from) {
    // What counts is whether the control is shown now, not whether it was when the page was
    // loaded. A hidden control leaves the byte alone, which lets a slider and a list for the same
    // byte be read one after the other: the hidden one does not overwrite what the shown one
    // wrote.
    if (!now.shown) {
        return;
    }
    // The comparison is by position, so a stored byte that no item carries survives a save as long
    // as the operator leaves the list where it was. Going to another item and back to the loaded
    // one also gives the loaded byte again.
    byte = now.index == loaded.index ? from : static_cast<BYTE>(now.value & 0xFF);
}

void CcdReadSlider(const CCDParamRules::SSlider& loaded, const CCDParamRules::SNow& now, BYTE& byte, BYTE from) {
    if (!now.shown) {
        return;
    }
    // The loaded value may have been clamped, so it can differ from the stored byte. A stored 120
    // on a slider from 0 to 100 is displayed as 100. Left there, the byte goes back as 120; moved
    // to 80, it becomes 80. Writing the displayed value regardless would change settings the
    // operator did not touch.
    byte = now.value == loaded.value ? from : static_cast<BYTE>(now.value & 0xFF);
}

// The two success texts differ in their last character alone and are separate keys for the
// translation. The macro merely marks them for extraction, so what SavedToast and Close hand out
// is still the English source text.
const char kCcdSavedSameFrequency[] = QT_TRANSLATE_NOOP("CCDParam", "Save successful!");
const char kCcdSavedNewFrequency[] = QT_TRANSLATE_NOOP("CCDParam", "Save successful.");
const char kCcdSaveFailed[] = QT_TRANSLATE_NOOP("CCDParam", "Save failed!");

}  // namespace

// The result is a position in ChannelList, not a channel number. If a channel is listed twice the
// first entry is used, and -1 means the capability has nothing for it, so test for that before
// indexing.
int CCDParamRules::EntryIndex(const Kelo7310::CameraPara& capability, unsigned int channel) {
    for (size_t i = 0; i < capability.ChannelList.size(); ++i) {
        if (capability.ChannelList[i].ChannelNumber == channel) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// This compares raw memory, reserved fields and any padding included. Two records count as the
// same only if those bytes agree too, so a record to be compared should start as a whole copy of
// the other and not be filled field by field.
bool CCDParamRules::SameRecord(const Record& a, const Record& b) { return std::memcmp(&a, &b, sizeof(Record)) == 0; }

// Text that is no decimal int, empty text included, counts as 0 and so fits only where the limits
// take in 0. Both ends belong to the range: with limits 100 to 40000, "100" and "40000" pass while
// "99" and "" fail. ReadExposurePage parses the text the same way, so the number checked here is
// the number written there.
bool CCDParamRules::CustomExposureTimeFits(const QString& text, const Kelo7310::MinMaxElement& limits) {
    bool ok = false;
    int value = text.toInt(&ok, 10);
    if (!ok) {
        value = 0;
    }
    return static_cast<int>(limits.m_nMin) <= value && value <= static_cast<int>(limits.m_nMax);
}

// Only the mains frequency byte decides the wording; other differences between the two records
// play no part. Call it before the saved copy takes over the written one, or the two will agree
// and the first text will come out.
const char* CCDParamRules::SavedToast(const Record& saved, const Record& written) {
    return saved.byPowerLineFrequencyMode == written.byPowerLineFrequencyMode ? kCcdSavedSameFrequency
                                                                              : kCcdSavedNewFrequency;
}

// The result is a reference into the record passed in, so callers read and write through it, and
// the record must outlive its use. kDefaultLevels is the bound of the loop in VideoPage and no
// level of its own; passing it would reach the gain byte.
unsigned char& CCDParamRules::LevelByte(Record& record, EDefaultLevel level) {
    switch (level) {
        case kBrightness:
            return record.byBrightness;
        case kContrast:
            return record.byContrast;
        case kSaturation:
            return record.bySaturation;
        case kHue:
            return record.byHue;
        case kSharpness:
            return record.bySharpness;
        case kGain:
        case kDefaultLevels:
            break;
    }
    return record.byGain;
}

// Works on a copy of the saved record, so edits on the controls that were not saved do not enter
// the result. The touched marks tell the caller which levels to treat as moved, and changed tells
// whether the press altered anything.
CCDParamRules::SDefaults CCDParamRules::WithDefaults(const Entry& entry, const SVideoShown& shown,
                                                     const Record& saved) {
    SDefaults out;
    out.record = saved;
    const auto level = [&](EDefaultLevel which, const Kelo7310::MinMaxElement& element) {
        // A level without a shown control keeps its stored byte, so a press on the default button
        // does not alter a setting the operator cannot see.
        if (!shown.level[which]) {
            return;
        }
        const int target =
            Kelo7310::CameraDefaultLevel(element.m_default.m_bCapable, static_cast<int>(element.m_default.m_nValue));
        unsigned char& byte = LevelByte(out.record, which);
        // A byte already at its default is not marked. With a stored brightness of 50 and a
        // default of 50, touched and changed both stay as they were; with a stored 60 the byte
        // becomes 50 and both are set.
        if (static_cast<int>(byte) != target) {
            byte = static_cast<unsigned char>(target);
            out.touched[which] = true;
            out.changed = true;
        }
    };
    level(kBrightness, entry.BrightnessLevel);
    level(kContrast, entry.ContrastLevel);
    level(kSaturation, entry.SaturationLevel);
    level(kHue, entry.HueLevel);
    if (shown.level[kSharpness]) {
        // The slider form is marked as touched even when its byte already was the default, but
        // changed is then left alone. That differs from the list form below, which sets both.
        level(kSharpness, entry.SharpnessLevel.m_minMax);
        out.touched[kSharpness] = true;
    } else if (shown.sharpnessList) {
        // The list's default only; without one the stored item stays. Either
        // way the list counts as changed, so a press always writes it.
        const Kelo7310::DefaultElement& listDefault = entry.SharpnessLevel.m_range.m_default;
        if (listDefault.m_bCapable) {
            out.record.bySharpness = static_cast<unsigned char>(listDefault.m_nValue);
        }
        out.touched[kSharpness] = true;
        out.changed = true;
    }
    level(kGain, entry.GainLevel);
    return out;
}

// An element the camera does not support gives the slider as constructed, with no range set.
// Otherwise the maximum is raised to at least the minimum, since std::clamp needs ordered bounds:
// limits 10 and 5 become 10 and 10. The value is clamped for display, so callers that write back
// must keep the raw stored byte as well.
CCDParamRules::SSlider CCDParamRules::SliderOf(const Kelo7310::MinMaxElement& element, unsigned char stored) {
    SSlider slider;
    if (!element.m_bCapable) {
        return slider;
    }
    slider.shown = true;
    slider.minimum = static_cast<int>(element.m_nMin);
    slider.maximum = std::max(slider.minimum, static_cast<int>(element.m_nMax));
    slider.value = std::clamp(static_cast<int>(stored), slider.minimum, slider.maximum);
    return slider;
}

bool CCDParamRules::SVideoPage::Shown() const {
    for (const SSlider& slider : level) {
        if (slider.shown) {
            return true;
        }
    }
    // A sharpness list counts as something to show even if none of the camera's values has a row,
    // because the flag follows the capability and not the number of items.
    return sharpnessList;
}

CCDParamRules::SVideoPage CCDParamRules::VideoPage(const Entry& entry, const Record& saved) {
    SVideoPage page;
    // LevelByte hands out a reference that can be written through and so does not take the const
    // record; the copy is there for that. The raw bytes go into stored, because the slider values
    // below may be clamped and ReadVideoPage needs the originals.
    Record bytes = saved;
    for (int which = 0; which < kDefaultLevels; ++which) {
        page.stored[which] = LevelByte(bytes, static_cast<EDefaultLevel>(which));
    }
    page.level[kBrightness] = SliderOf(entry.BrightnessLevel, saved.byBrightness);
    page.level[kContrast] = SliderOf(entry.ContrastLevel, saved.byContrast);
    page.level[kSaturation] = SliderOf(entry.SaturationLevel, saved.bySaturation);
    page.level[kHue] = SliderOf(entry.HueLevel, saved.byHue);
    // Limits win over a list of values, so at most one of the two sharpness forms is on the page.
    // ReadVideoPage depends on that when it reads the list only if the slider is not shown.
    if (entry.SharpnessLevel.m_minMax.m_bCapable) {
        page.level[kSharpness] = SliderOf(entry.SharpnessLevel.m_minMax, saved.bySharpness);
    } else if (entry.SharpnessLevel.m_range.m_bCapable) {
        page.sharpnessList = true;
        for (const Kelo7310::CameraOption& option :
             Kelo7310::CameraOptionRows(Kelo7310::CameraSharpnessOptions(), entry.SharpnessLevel.m_range.m_values)) {
            if (option.value == saved.bySharpness && page.sharpnessIndex < 0) {
                page.sharpnessIndex = static_cast<int>(page.sharpnessItems.size());
            }
            page.sharpnessItems.push_back({option.value, QString::fromLatin1(option.text)});
        }
        // A stored value the list does not carry leaves its first item on.
        if (page.sharpnessIndex < 0 && !page.sharpnessItems.empty()) {
            // This moves the display and not the setting. With items 0, 3, 6 and a stored 9 the
            // list stands at item 0, yet page.stored still has 9, and ReadVideoPage writes 9 back
            // while the index stays at 0.
            page.sharpnessIndex = 0;
        }
    }
    page.level[kGain] = SliderOf(entry.GainLevel, saved.byGain);
    // The automatic day/night switch sets the gain itself.
    page.gainEnabled = saved.byDayNightFilterType != 2;
    return page;
}

void CCDParamRules::ReadVideoPage(const SVideoPage& loaded, const SVideoValues& now, Record& edit) {
    const auto store = [&](EDefaultLevel which, int value, bool untouched) {
        // An untouched level takes the byte it was loaded from, not the displayed number, which
        // may have been clamped. A level whose control is not shown does not get here, so its byte
        // in the edited record stays.
        LevelByte(edit, which) = untouched ? loaded.stored[which] : static_cast<unsigned char>(value & 0xFF);
    };
    for (const EDefaultLevel which : {kBrightness, kContrast, kSaturation, kHue}) {
        if (now.shown[which]) {
            store(which, now.value[which], now.value[which] == loaded.level[which].value);
        }
    }
    if (now.shown[kSharpness]) {
        store(kSharpness, now.value[kSharpness], now.value[kSharpness] == loaded.level[kSharpness].value);
    } else if (now.sharpnessList) {
        // An empty list loads at index -1 and still stands at -1 here, so it counts as untouched
        // and the stored byte is kept. The 0 is written only if a list that had a current item has
        // none now.
        store(kSharpness, now.sharpnessIndex < 0 ? 0 : now.sharpnessValue, now.sharpnessIndex == loaded.sharpnessIndex);
    }
    // The mode tested is the one handed in with the readings, not the one in the edited record,
    // which the day/night page may not have written yet. In mode 2 the gain byte stays as the
    // edited record has it, whatever the slider shows.
    if (now.shown[kGain] && now.dayNightMode != 2) {
        store(kGain, now.value[kGain], now.value[kGain] == loaded.level[kGain].value);
    }
}

CCDParamRules::SOpening CCDParamRules::OpeningOf(const Record& record) {
    // The values are matched to the fields of SOpening by position. All three are plain bytes, so
    // a changed order would compile and then compare the wrong settings in HoldsOpeningValues.
    return {record.byPowerLineFrequencyMode, record.byLocalOutPutMode, record.byLineCoding};
}

bool CCDParamRules::HoldsOpeningValues(const Record& saved, const SOpening& opening) {
    return saved.byPowerLineFrequencyMode == opening.powerLine && saved.byLocalOutPutMode == opening.localOutput &&
           saved.byLineCoding == opening.lineCoding;
}

// The order of the list is the order the signals are due in: the particular ones come first and
// the general reboot signal closes the list. With a stream refresh and a changed line coding the
// result is kRefreshStreamConfig, kLCChangeReboot and then kIsNedReboot, provided Any() holds.
std::vector<CCDParamRules::ESignal> CCDParamRules::SignalsOf(const SFlags& flags) {
    std::vector<ESignal> signalList;
    if (flags.refreshStream) {
        signalList.push_back(kRefreshStreamConfig);
    }
    if (flags.localOutputChanged) {
        signalList.push_back(kLOPChangeReboot);
    }
    if (flags.lineCodingChanged) {
        signalList.push_back(kLCChangeReboot);
    }
    if (flags.Any()) {
        signalList.push_back(kIsNedReboot);
    }
    return signalList;
}

CCDParamRules::SCloseOutcome CCDParamRules::Close(const Record& saved, const SOpening& opening, const SFlags& flags,
                                                  bool confirmed, bool written) {
    SCloseOutcome out;
    out.flags = flags;
    // After a confirmed and successful write the device has the edited record, so the flags stay
    // as they came and savedTakesEdit tells the caller to bring its saved copy in line. The
    // comparison with the opening values must not run on this path, because saved still holds the
    // record from before the write.
    if (confirmed && written) {
        out.toast = kCcdSavedNewFrequency;
        out.savedTakesEdit = true;
        return out;
    }
    if (confirmed) {
        out.toast = kCcdSaveFailed;
    }
    // The device keeps what the saved copy holds; when that is what it had
    // at the opening, no refresh and no reboot is due.
    if (HoldsOpeningValues(saved, opening)) {
        // Reached when the operator declined or the write failed. If the line coding was 0 at the
        // opening, an earlier save made it 1, and a later edit is now dropped, saved holds 1 and
        // the flags stay, so the reboot is still announced. Without such a save the three bytes
        // agree and the flags from the dropped edits are cleared.
        out.flags = SFlags();
    }
    return out;
}

// ---- white balance ----

bool CCDParamRules::SWhiteBalancePage::Shown() const {
    return listA.shown || listB.shown || redGain.shown || blueGain.shown;
}

CCDParamRules::SWhiteBalancePage CCDParamRules::WhiteBalancePage(const Entry& entry, const Record& saved) {
    SWhiteBalancePage page;
    // The whole record is kept with the page so that an untouched control can give back its
    // original byte. The other page functions below do the same, and their read functions use it
    // as the source.
    page.from = saved;
    const std::vector<int>& modes = entry.WhiteBalance.WhiteBalanceMode.m_values;
    page.listA = CcdListOf(Kelo7310::CameraWhiteBalanceListA(), modes, saved.byWhiteBalanceMode);
    page.listB = CcdListOf(Kelo7310::CameraWhiteBalanceListB(), modes, saved.byWhiteBalanceMode);
    // Four modes or more, whether the lists know them or not, call for the
    // second list; the one not shown keeps its items, its first current.
    const bool listB = modes.size() >= 4;
    // The count replaces the shown flag that CcdListOf derived from the items. Three modes show
    // list A and a fourth switches to list B. A list chosen this way is shown even if its table
    // knows none of the modes, and then it is empty.
    page.listA.shown = !modes.empty() && !listB;
    page.listB.shown = !modes.empty() && listB;
    for (SList* list : {&page.listA, &page.listB}) {
        list->itemToolTips = list->shown;
        if (!list->shown) {
            list->index = list->items.empty() ? -1 : 0;
        }
    }
    page.redGain = SliderOf(entry.WhiteBalance.WhiteBalanceModeRGain, saved.byWhiteBalanceRGain);
    page.blueGain = SliderOf(entry.WhiteBalance.WhiteBalanceModeBGain, saved.byWhiteBalanceBGain);
    return page;
}

void CCDParamRules::ReadWhiteBalancePage(const SWhiteBalancePage& loaded, const SWhiteBalanceValues& now,
                                         Record& edit) {
    const Record& from = loaded.from;
    // Both lists write the same byte. As the page shows one of them at most, the other returns
    // early and the order of the two calls does not matter.
    CcdReadList(loaded.listA, now.listA, edit.byWhiteBalanceMode, from.byWhiteBalanceMode);
    CcdReadList(loaded.listB, now.listB, edit.byWhiteBalanceMode, from.byWhiteBalanceMode);
    CcdReadSlider(loaded.redGain, now.redGain, edit.byWhiteBalanceRGain, from.byWhiteBalanceRGain);
    CcdReadSlider(loaded.blueGain, now.blueGain, edit.byWhiteBalanceBGain, from.byWhiteBalanceBGain);
}

// ---- exposure and iris ----

CCDParamRules::SExposurePage CCDParamRules::ExposurePage(const Entry& entry, const Record& saved) {
    // The program's rows are the codes 0 to 14; the 60 Hz words only at
    // exactly 1, as the camera stores the mains frequency.
    constexpr int kLastExposureRow = 14;
    SExposurePage page;
    page.from = saved;
    const bool ntsc = saved.byPowerLineFrequencyMode == 1;
    const unsigned int stored = saved.dwExposureUserSet;
    int carried = -1;
    // The camera lists codes, but the record stores microseconds. So each code is turned into its
    // time first, and the time is what is matched against the stored value and kept as the item's
    // value. Codes outside the table, or without a time at this mains frequency, get no row.
    for (int code : entry.Exposure.ExposureSet.m_values) {
        Kelo7310::SCameraExposureTime time;
        if (code < 0 || code > kLastExposureRow || !Kelo7310::CameraExposureTime(code, ntsc, &time)) {
            continue;
        }
        if (time.microseconds == stored && carried < 0) {
            carried = static_cast<int>(page.times.items.size());
        }
        page.times.items.push_back(
            {static_cast<int>(time.microseconds), time.word ? CcdWord(time.text) : QString::fromLatin1(time.text)});
    }
    const Kelo7310::MinMaxElement& limits = entry.Exposure.exposureUSERSET;
    if (limits.m_bCapable) {
        page.custom = true;
        page.customMinimum = static_cast<int>(limits.m_nMin);
        page.customMaximum = static_cast<int>(limits.m_nMax);
        page.customToolTip = QString::asprintf("%d - %d", page.customMinimum, page.customMaximum);
        // This item must stay last, since the fallback below picks the last item for a time no row
        // carries. Its value is the marker kCustomExposure and not a time, so every reader has to
        // test for it before using the value as microseconds.
        page.times.items.push_back({kCustomExposure, CcdWord("Customize")});
    }
    page.times.shown = !page.times.items.empty();
    if (page.times.shown) {
        // A time no row carries: the last item, "Customize" when offered.
        page.times.index = carried >= 0 ? carried : static_cast<int>(page.times.items.size()) - 1;
        // The text field goes with the "Customize" row. A stored 12345 that matches no row selects
        // it and shows the field; on a camera without custom times the last fixed time is
        // displayed instead, and the stored 12345 is still kept if nothing is changed.
        page.editShown = page.times.items[static_cast<size_t>(page.times.index)].value == kCustomExposure;
    }
    const unsigned int maximum = limits.m_bCapable ? limits.m_nMax : 0u;
    // Only the upper end is limited: a stored 50000 with a maximum of 40000 reads "40000". The
    // comparison in ReadExposurePage is with this text, so leaving it alone writes the original
    // 50000 back. Without custom limits the maximum is 0 and so is the text.
    page.editText = QString::number(static_cast<int>(stored > maximum ? maximum : stored));

    std::vector<CameraOptionRow> iris;
    // Only the values 0 and 1 have words here; other values from the camera are dropped, and if
    // nothing remains the list stays hidden.
    for (int value : entry.IrisMode.m_values) {
        if (value == 0) {
            iris.emplace_back(0, QT_TRANSLATE_NOOP("CCDParam", "Auto Iris"));
        } else if (value == 1) {
            iris.emplace_back(1, QT_TRANSLATE_NOOP("CCDParam", "Manual Iris"));
        }
    }
    page.iris = CcdListOf(iris, saved.byIrisMode);

    const Kelo7310::MinMaxElement& aperture = entry.AutoApertureLevel;
    // SliderOf is not used here because the aperture slider is governed by being enabled, not by
    // being shown. Without the capability it gets the range 0 to 0 and stays disabled. The maximum
    // is again kept from falling below the minimum for std::clamp.
    page.aperture.minimum = aperture.m_bCapable ? static_cast<int>(aperture.m_nMin) : 0;
    page.aperture.maximum =
        std::max(page.aperture.minimum, aperture.m_bCapable ? static_cast<int>(aperture.m_nMax) : 0);
    page.aperture.value =
        std::clamp(static_cast<int>(saved.byAutoApertureLevel), page.aperture.minimum, page.aperture.maximum);
    page.apertureEnabled = saved.byIrisMode == 0 && aperture.m_bCapable;
    return page;
}

// The result tells the caller whether the aperture slider should be enabled now, judged by the
// iris mode just read.
bool CCDParamRules::ReadExposurePage(const SExposurePage& loaded, const SExposureValues& now, const Entry& entry,
                                     Record& edit) {
    if (now.times.shown) {
        // On the "Customize" row the index alone is not enough, as the operator can type a new
        // number without changing the row. On any other row the text is ignored.
        const bool untouched = now.times.index == loaded.times.index &&
                               (now.times.value != kCustomExposure || now.editText == loaded.editText);
        if (untouched) {
            edit.dwExposureUserSet = loaded.from.dwExposureUserSet;
        } else if (now.times.value != kCustomExposure) {
            edit.dwExposureUserSet = static_cast<DWORD>(now.times.value);
        } else {
            // Whether the number fits is the check before saving.
            bool ok = false;
            // The same decimal parse as in CustomExposureTimeFits, with the same 0 for text that
            // is no number. No limits are applied here, so run that check first if the record is
            // to be sent.
            const int typed = now.editText.toInt(&ok, 10);
            edit.dwExposureUserSet = ok ? static_cast<DWORD>(typed) : 0u;
        }
    }
    bool apertureEnabled = now.apertureEnabled;
    if (now.iris.shown) {
        CcdReadList(loaded.iris, now.iris, edit.byIrisMode, loaded.from.byIrisMode);
        // With the iris list shown, the byte written a line above decides and the caller's state
        // is overruled, so a switch from manual to automatic iris makes the aperture readable in
        // the same pass. With the list hidden, the caller's state stands.
        apertureEnabled = edit.byIrisMode == 0 && entry.AutoApertureLevel.m_bCapable;
    }
    if (apertureEnabled) {
        // The reading has just a number for the aperture, so it is wrapped as a shown control to
        // get the usual treatment of untouched values from CcdReadSlider.
        SNow aperture;
        aperture.shown = true;
        aperture.value = now.aperture;
        CcdReadSlider(loaded.aperture, aperture, edit.byAutoApertureLevel, loaded.from.byAutoApertureLevel);
    }
    return apertureEnabled;
}

// ---- WDR ----

bool CCDParamRules::SWdrPage::Shown() const {
    return mode.shown || level1.shown || level1List.shown || level2.shown || contrast.shown;
}

CCDParamRules::SWdrPage CCDParamRules::WdrPage(const Entry& entry, const Record& saved) {
    SWdrPage page;
    page.from = saved;
    page.mode = CcdListOf(Kelo7310::CameraOptionRows(entry.WDR.WDREnabled.m_values, &Kelo7310::CameraWdrModeText),
                          saved.byWDREnabled);
    const Kelo7310::MinMaxOrRangeElement& level1 = entry.WDR.WDRLevel1;
    // Here the list of values wins over the limits, the reverse of CcdLevelOf. A capability with
    // values but no known words gives an empty, hidden list and does not fall back to the slider.
    if (level1.m_range.m_bCapable) {
        page.level1List = CcdListOf(CcdLevelRows(level1.m_range.m_values), saved.byWDRLevel1);
    } else {
        page.level1 = SliderOf(level1.m_minMax, saved.byWDRLevel1);
    }
    // The page enables its levels for any stored mode other than 0. On reading back, the decision
    // is CameraWdrLevelsWritable on the edited record, which by then has the new mode.
    page.levelsEnabled = saved.byWDREnabled != 0;
    page.level2 = SliderOf(entry.WDR.WDRLevel2, saved.byWDRLevel2);
    page.contrast = SliderOf(entry.WDR.WDRContrastLevel, saved.byWDRContrastLevel);
    return page;
}

void CCDParamRules::ReadWdrPage(const SWdrPage& loaded, const SWdrValues& now, Record& edit) {
    const Record& from = loaded.from;
    // The mode has to be written before the test below, which looks at the edited record. Tested
    // first, levels set right after switching WDR on would be judged by the old mode. When the
    // levels are not writable, their bytes stay as they were.
    CcdReadList(loaded.mode, now.mode, edit.byWDREnabled, from.byWDREnabled);
    if (!Kelo7310::CameraWdrLevelsWritable(edit)) {
        return;
    }
    CcdReadSlider(loaded.level1, now.level1, edit.byWDRLevel1, from.byWDRLevel1);
    CcdReadList(loaded.level1List, now.level1List, edit.byWDRLevel1, from.byWDRLevel1);
    CcdReadSlider(loaded.level2, now.level2, edit.byWDRLevel2, from.byWDRLevel2);
    CcdReadSlider(loaded.contrast, now.contrast, edit.byWDRContrastLevel, from.byWDRContrastLevel);
}

// ---- day/night filter ----

bool CCDParamRules::SDayNightPage::Shown() const {
    return type.shown || dayToNight.shown || dayToNightList.shown || nightToDay.shown || nightToDayList.shown ||
           filterTime.shown || filterTimeList.shown;
}

CCDParamRules::SDayNightPage CCDParamRules::DayNightPage(const Entry& entry, const Record& saved) {
    SDayNightPage page;
    page.from = saved;
    const auto& filter = entry.DayNightFilter;
    page.type = CcdListOf(
        Kelo7310::CameraOptionRows(filter.DayNightFilterType.m_values, &Kelo7310::CameraDayNightFilterTypeText),
        saved.byDayNightFilterType);
    const auto& schedule = filter.SwitchSchedule;
    // The two switch levels are independent of each other: one can be a list while the other is a
    // slider, depending on how many values the camera gives for each.
    CcdSwitchLevelOf(schedule.DayToNightFilterLevel, saved.byDayToNightFilterLevel, page.dayToNight,
                     page.dayToNightList);
    CcdSwitchLevelOf(schedule.NightToDayFilterLevel, saved.byNightToDayFilterLevel, page.nightToDay,
                     page.nightToDayList);
    const Kelo7310::MinMaxOrRangeElement& time = schedule.DayNightFilterTime;
    // Limits win over values as in CcdLevelOf, but the words come from the filter time table
    // instead of the low, middle and high levels, so that helper does not fit here.
    if (time.m_minMax.m_bCapable) {
        page.filterTime = SliderOf(time.m_minMax, saved.byDayNightFilterTime);
    } else if (time.m_range.m_bCapable) {
        page.filterTimeList =
            CcdListOf(Kelo7310::CameraFilterTimeOptions(), time.m_range.m_values, saved.byDayNightFilterTime);
    }
    return page;
}

void CCDParamRules::ReadDayNightPage(const SDayNightPage& loaded, const SDayNightValues& now, Record& edit) {
    const Record& from = loaded.from;
    // The type does not gate the rest here, unlike the mode on the WDR page. What decides is which
    // controls are shown at the moment of reading, so levels hidden for the chosen type keep their
    // bytes.
    CcdReadList(loaded.type, now.type, edit.byDayNightFilterType, from.byDayNightFilterType);
    CcdReadSlider(loaded.dayToNight, now.dayToNight, edit.byDayToNightFilterLevel, from.byDayToNightFilterLevel);
    CcdReadList(loaded.dayToNightList, now.dayToNightList, edit.byDayToNightFilterLevel, from.byDayToNightFilterLevel);
    CcdReadSlider(loaded.nightToDay, now.nightToDay, edit.byNightToDayFilterLevel, from.byNightToDayFilterLevel);
    CcdReadList(loaded.nightToDayList, now.nightToDayList, edit.byNightToDayFilterLevel, from.byNightToDayFilterLevel);
    CcdReadSlider(loaded.filterTime, now.filterTime, edit.byDayNightFilterTime, from.byDayNightFilterTime);
    CcdReadList(loaded.filterTimeList, now.filterTimeList, edit.byDayNightFilterTime, from.byDayNightFilterTime);
}

// ---- gamma correction ----

CCDParamRules::SGammaPage CCDParamRules::GammaPage(const Entry& entry, const Record& saved) {
    SGammaPage page;
    page.from = saved;
    const auto& gamma = entry.GammaCorrection;
    page.sw = CcdListOf(
        Kelo7310::CameraOptionRows(gamma.GammaCorrectionEnabled.m_values, &Kelo7310::CameraGammaCorrectionText),
        saved.byGammaCorrectionEnabled);
    page.level = SliderOf(gamma.GammaCorrectionLevel, saved.byGammaCorrectionLevel);
    // The same test decides here on the saved record and in ReadGammaPage on the edited one. Keep
    // the two on one function, or a level could be enabled on the page and then not be written.
    page.levelEnabled = Kelo7310::CameraGammaLevelWritable(saved);
    return page;
}

void CCDParamRules::ReadGammaPage(const SGammaPage& loaded, const SGammaValues& now, Record& edit) {
    const Record& from = loaded.from;
    // The switch comes first because the level is written only if the new switch state in the
    // edited record allows it. With a state that does not, the level byte stays even if the slider
    // is still shown.
    CcdReadList(loaded.sw, now.sw, edit.byGammaCorrectionEnabled, from.byGammaCorrectionEnabled);
    if (Kelo7310::CameraGammaLevelWritable(edit)) {
        CcdReadSlider(loaded.level, now.level, edit.byGammaCorrectionLevel, from.byGammaCorrectionLevel);
    }
}

// ---- digital noise reduction ----

bool CCDParamRules::SNoiseReductionPage::Shown() const {
    return mode.shown || level.shown || levelList.shown || spectral.shown || temporal.shown;
}

CCDParamRules::SNoiseReductionPage CCDParamRules::NoiseReductionPage(const Entry& entry, const Record& saved) {
    SNoiseReductionPage page;
    page.from = saved;
    const auto& noise = entry.DigitalNoiseReduction;
    page.mode = CcdListOf(Kelo7310::CameraNoiseReductionModeRows(noise.DigitalNoiseReductionEnable.m_values),
                          saved.byDigitalNoiseReductionEnable);
    CcdLevelOf(noise.DigitalNoiseReductionLevel, saved.byDigitalNoiseReductionLevel, page.level, page.levelList);
    // Two separate tests cover this page: one for the plain level, and one for the spectral and
    // temporal pair. They look at the same stored record, so the page opens in line with the mode
    // the camera has.
    page.levelEnabled = Kelo7310::CameraNoiseLevelWritable(saved);
    page.spectral = SliderOf(noise.DigitalNoiseSpectralLevel, saved.bySpectralLevel);
    page.temporal = SliderOf(noise.DigitalNoiseTemporalLevel, saved.byTemporalLevel);
    page.expertEnabled = Kelo7310::CameraNoiseExpertLevelsWritable(saved);
    return page;
}

void CCDParamRules::ReadNoiseReductionPage(const SNoiseReductionPage& loaded, const SNoiseReductionValues& now,
                                           Record& edit) {
    const Record& from = loaded.from;
    CcdReadList(loaded.mode, now.mode, edit.byDigitalNoiseReductionEnable, from.byDigitalNoiseReductionEnable);
    // Both tests run on the mode written just above and do not exclude each other in the code. A
    // level the new mode does not open keeps its byte in the edited record.
    if (Kelo7310::CameraNoiseLevelWritable(edit)) {
        CcdReadSlider(loaded.level, now.level, edit.byDigitalNoiseReductionLevel, from.byDigitalNoiseReductionLevel);
        CcdReadList(loaded.levelList, now.levelList, edit.byDigitalNoiseReductionLevel,
                    from.byDigitalNoiseReductionLevel);
    }
    if (Kelo7310::CameraNoiseExpertLevelsWritable(edit)) {
        CcdReadSlider(loaded.spectral, now.spectral, edit.bySpectralLevel, from.bySpectralLevel);
        CcdReadSlider(loaded.temporal, now.temporal, edit.byTemporalLevel, from.byTemporalLevel);
    }
}

// ---- backlight ----

int CCDParamRules::BackLightListOf(const Entry& entry) {
    // Counts of 2, 3 and 6 settle the list without a look at the values. For other counts the
    // values decide: 0, 1, 2, 4, 5 holds a position mode and gives kBackLightPositions, a single 2
    // gives kBackLightOnOffAuto and a single 0 gives kBackLightOnOff. With no modes the result is
    // -1, which is no valid index.
    const std::vector<int>& modes = entry.Backlight.BacklightMode.m_values;
    switch (modes.size()) {
        case 0:
            return -1;
        case 2:
            return kBackLightOnOff;
        case 3:
            return kBackLightOnOffAuto;
        case 6:
            return kBackLightPositions;
        default:
            break;
    }
    const auto has = [&](int low, int high) {
        return std::any_of(modes.begin(), modes.end(), [&](int mode) { return mode >= low && mode <= high; });
    };
    // Positions are tested before the automatic mode, because a camera may list 2 alongside 3 to
    // 6, and the on/off/auto list has no place for the positions.
    if (has(3, 6)) {
        return kBackLightPositions;
    }
    return has(2, 2) ? kBackLightOnOffAuto : kBackLightOnOff;
}

bool CCDParamRules::SBackLightPage::Shown() const { return shownList >= 0 || level.shown || levelList.shown; }

CCDParamRules::SBackLightPage CCDParamRules::BackLightPage(const Entry& entry, const Record& saved) {
    SBackLightPage page;
    page.from = saved;
    const std::vector<int>& modes = entry.Backlight.BacklightMode.m_values;
    const int stored = saved.struBackLight.byBacklightMode;
    // All three lists are filled from the same modes, each with the rows its own table knows. The
    // loop below then leaves at most one shown, whatever CcdListOf set.
    page.mode[kBackLightPositions] =
        CcdListOf(Kelo7310::CameraOptionRows(modes, &Kelo7310::CameraBacklightModeText), stored);
    page.mode[kBackLightOnOffAuto] = CcdListOf(Kelo7310::CameraBacklightOnOffAutoOptions(), modes, stored);
    page.mode[kBackLightOnOff] = CcdListOf(Kelo7310::CameraBacklightOnOffOptions(), modes, stored);
    page.shownList = BackLightListOf(entry);
    for (int list = 0; list < kBackLightLists; ++list) {
        SList& mode = page.mode[list];
        // A list shown empty still stands for the camera's modes.
        mode.shown = list == page.shownList;
        // A hidden list rests on its first item instead of the stored mode. That does no harm on
        // reading back, since CcdReadList skips hidden lists. If shownList is -1, no list matches
        // and all of them are hidden.
        if (!mode.shown) {
            mode.index = mode.items.empty() ? -1 : 0;
        }
    }
    CcdLevelOf(entry.Backlight.BacklightLevel, saved.struBackLight.byBacklightLevel, page.level, page.levelList);
    page.labelShown = page.level.shown || page.levelList.shown;
    return page;
}

void CCDParamRules::ReadBackLightPage(const SBackLightPage& loaded, const SBackLightValues& now, Record& edit) {
    const NET_DVR_BACKLIGHT& from = loaded.from.struBackLight;
    NET_DVR_BACKLIGHT& to = edit.struBackLight;
    // The three lists share one byte, so this works only while at most one is shown; with two
    // shown, the later one would win.
    for (int list = 0; list < kBackLightLists; ++list) {
        CcdReadList(loaded.mode[list], now.mode[list], to.byBacklightMode, from.byBacklightMode);
    }
    CcdReadSlider(loaded.level, now.level, to.byBacklightLevel, from.byBacklightLevel);
    CcdReadList(loaded.levelList, now.levelList, to.byBacklightLevel, from.byBacklightLevel);
}

// ---- the other settings ----

namespace {

// One row ties a list of the page to its option table, its capability element and its record byte,
// so that loading and reading go through the same mapping. Rows are picked by EOtherList, so their
// order must follow that enum. A row missing at the end would still compile and leave null
// pointers, which OtherPage would then call and follow.
struct SCcdOtherRow {
    const std::vector<CameraOption>& (*table)();
    Kelo7310::RangeElement Kelo7310::CameraParaChannelEntry::*element;
    BYTE NET_DVR_CAMERAPARAMCFG::*byte;
};

// clang-format off
const SCcdOtherRow kCcdOtherRows[CCDParamRules::kOtherLists] = {
    {&Kelo7310::CameraPowerLineOptions,   &Kelo7310::CameraParaChannelEntry::PowerLineFrequencyMode, &NET_DVR_CAMERAPARAMCFG::byPowerLineFrequencyMode},
    {&Kelo7310::CameraMirrorOptions,      &Kelo7310::CameraParaChannelEntry::Mirror,                 &NET_DVR_CAMERAPARAMCFG::byMirror},
    {&Kelo7310::CameraDigitalZoomOptions, &Kelo7310::CameraParaChannelEntry::DigitalZoom,            &NET_DVR_CAMERAPARAMCFG::byDigitalZoom},
    {&Kelo7310::CameraSwitchOptions,      &Kelo7310::CameraParaChannelEntry::DeadPixelDetect,        &NET_DVR_CAMERAPARAMCFG::byDeadPixelDetect},
    {&Kelo7310::CameraSwitchOptions,      &Kelo7310::CameraParaChannelEntry::EPTZ,                   &NET_DVR_CAMERAPARAMCFG::byEPTZ},
    {&Kelo7310::CameraLocalOutputOptions, &Kelo7310::CameraParaChannelEntry::LOCALOUTPUT,            &NET_DVR_CAMERAPARAMCFG::byLocalOutPutMode},
    {&Kelo7310::CameraSwitchOptions,      &Kelo7310::CameraParaChannelEntry::LINEENCODE,             &NET_DVR_CAMERAPARAMCFG::byLineCoding},
    {&Kelo7310::CameraSceneModeOptions,   &Kelo7310::CameraParaChannelEntry::SceneMode,              &NET_DVR_CAMERAPARAMCFG::bySceneMode},
};
// clang-format on

}  // namespace

bool CCDParamRules::SOtherPage::Shown() const {
    return std::any_of(std::begin(list), std::end(list), [](const SList& one) { return one.shown; });
}

CCDParamRules::SOtherPage CCDParamRules::OtherPage(const Entry& entry, const Record& saved) {
    SOtherPage page;
    page.from = saved;
    for (int which = 0; which < kOtherLists; ++which) {
        const SCcdOtherRow& row = kCcdOtherRows[which];
        // The table is fetched by a call when the page is built, not while static objects are
        // being set up. A setting whose values are empty or unknown to its table gets a hidden
        // list, and ReadOtherPage leaves its byte alone.
        page.list[which] = CcdListOf(row.table(), (entry.*row.element).m_values, saved.*row.byte);
    }
    return page;
}

CCDParamRules::SOtherInit CCDParamRules::OtherInit(const SOtherPage& loaded, const SOtherInit& before) {
    // Starts from the earlier values so that a setting whose list is not shown keeps what it had.
    // For shown lists the raw stored byte is taken, not the item on display, so a stored value
    // outside the list does not look like a change in ReadOtherPage.
    SOtherInit init = before;
    if (loaded.list[kPowerLine].shown) {
        init.powerLine = loaded.from.byPowerLineFrequencyMode;
    }
    if (loaded.list[kLocalOutput].shown) {
        init.localOutput = loaded.from.byLocalOutPutMode;
    }
    if (loaded.list[kLineCoding].shown) {
        init.lineCoding = loaded.from.byLineCoding;
    }
    return init;
}

void CCDParamRules::ReadOtherPage(const SOtherPage& loaded, const SOtherValues& now, const SOtherInit& init,
                                  SFlags& flags, Record& edit) {
    const auto read = [&](EOtherList which) {
        const SCcdOtherRow& row = kCcdOtherRows[which];
        CcdReadList(loaded.list[which], now.list[which], edit.*row.byte, loaded.from.*row.byte);
        // The byte is written before the result is returned, so the caller can compare the new
        // value straight away. The result says only whether the list was shown, not whether the
        // value changed.
        return now.list[which].shown;
    };
    // The read must stay on the left: it writes the byte that the right side compares, and a
    // hidden list skips the comparison. With a starting value of 0 and item value 1 chosen, the
    // flag is set. Flags are only raised here, so choosing 0 again in a later pass does not lower
    // one; Close can clear them.
    if (read(kPowerLine) && edit.byPowerLineFrequencyMode != init.powerLine) {
        flags.refreshStream = true;
    }
    for (const EOtherList which : {kMirror, kDigitalZoom, kDeadPixel, kEptz}) {
        read(which);
    }
    if (read(kLocalOutput) && edit.byLocalOutPutMode != init.localOutput) {
        flags.localOutputChanged = true;
    }
    if (read(kLineCoding) && edit.byLineCoding != init.lineCoding) {
        flags.lineCodingChanged = true;
    }
    // This control has no loaded counterpart to compare with, so whenever it is shown its current
    // value is written, touched or not.
    if (now.modeTrans.shown) {
        edit.byModeTrans = static_cast<BYTE>(now.modeTrans.value & 0xFF);
    }
    read(kSceneMode);
}
