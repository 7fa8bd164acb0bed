/*
 * Holds the widget-free rules behind the day/night, gamma and noise controls: which choices the
 * camera's ability entry allows, what each type or mode opens, and how form values reach the
 * record. The row and offer functions feed the filling of the widgets, the view and enable
 * functions answer a changed choice, and the Store functions write back. Stores skip controls that
 * are not shown and combo values below zero, so a stored value the camera does not list survives.
 * Noise values pass through CCDSetRule::SelectSet, which picks the parameter set for the switch
 * value.
 */
#include "image/CCDDayNightRules.h"

#include "image/CCDSetRule.h"

namespace YKConfig {

namespace {

// Indexed by the kNoise control constants, so the entries must stay in the order of those
// constants. A mismatch would look up the set of one setting and write the byte of another.
const CCDSetRule::CCD_ISP_Support kNoiseKinds[CCDDayNightRules::kNoiseCount] = {
    CCDSetRule::ISP_DNR_ENABLE, CCDSetRule::ISP_DNR_LEVEL, CCDSetRule::ISP_DNR_SPECTRAL_LEVEL,
    CCDSetRule::ISP_DNR_TEMPORAL_LEVEL};

// Gives reading and writing one shared mapping from control to field. Any control without a case
// of its own ends at the enable byte, so callers check the range first or loop within it.
BYTE& NoiseByte(NET_DVR_CAMERAPARAMCFG& block, int control) {
    switch (control) {
        case CCDDayNightRules::kNoiseLevel:
            return block.byDigitalNoiseReductionLevel;
        case CCDDayNightRules::kNoiseSpectral:
            return block.bySpectralLevel;
        case CCDDayNightRules::kNoiseTemporal:
            return block.byTemporalLevel;
        default:
            return block.byDigitalNoiseReductionEnable;
    }
}

}  // namespace

// Turns the ability entry into flags and slider limits. A level counts as offered when its value
// list is not empty.
CCDDayNightRules::SFilterOffer CCDDayNightRules::FilterOffer(const CameraParaChannelEntry& entry) {
    const SwitchSchedule& schedule = entry.DayNightFilter.SwitchSchedule;
    SFilterOffer offer;
    const std::vector<int>& dayToNight = schedule.DayToNightFilterLevel.m_values;
    const std::vector<int>& nightToDay = schedule.NightToDayFilterLevel.m_values;
    offer.dayToNight = !dayToNight.empty();
    if (offer.dayToNight) {
        // Takes the first and last value as the limits, which relies on the list being in
        // ascending order: 0, 1, 2, 3 gives a slider from 0 to 3.
        offer.dayToNightMin = dayToNight.front();
        offer.dayToNightMax = dayToNight.back();
    }
    // One level for both directions leaves no night-to-day level of its own.
    offer.nightToDay = !nightToDay.empty() && schedule.DayNightFilterLevel.m_values.empty();
    if (offer.nightToDay) {
        offer.nightToDayMin = nightToDay.front();
        offer.nightToDayMax = nightToDay.back();
    }
    const MinMaxOrRangeElement& time = schedule.DayNightFilterTime;
    // The range form is preferred, so at most one of the two time flags is set. An announced but
    // empty list sets neither.
    if (time.m_minMax.m_bCapable) {
        offer.timeSlider = true;
    } else if (time.m_range.m_bCapable) {
        offer.timeList = !time.m_range.m_values.empty();
    }
    return offer;
}

// The row texts are source strings that the page puts through tr. The number beside each is the
// value stored in the record.
std::vector<CCDDayNightRules::Row> CCDDayNightRules::FilterTypeRows(const CameraParaChannelEntry& entry) {
    return KELO_CORE_NS::CameraOptionRows(entry.DayNightFilter.DayNightFilterType.m_values,
                                          &KELO_CORE_NS::CameraDayNightFilterTypeText);
}

// Gives rows only when the time is a list and not a range, the same preference as in FilterOffer.
// A value of 30 becomes the row 30 with the text "30s", which is complete as it stands and is not
// translated.
std::vector<std::pair<int, QString>> CCDDayNightRules::FilterTimeRows(const CameraParaChannelEntry& entry) {
    std::vector<std::pair<int, QString>> rows;
    const MinMaxOrRangeElement& time = entry.DayNightFilter.SwitchSchedule.DayNightFilterTime;
    if (time.m_minMax.m_bCapable || !time.m_range.m_bCapable) {
        return rows;
    }
    for (int seconds : time.m_range.m_values) {
        rows.emplace_back(seconds, QString::number(seconds) + QLatin1Char('s'));
    }
    return rows;
}

// Decides which extra controls a filter type needs. An offered sensitivity or time appears for the
// automatic type alone. The default case clears the changes flag, which tells the page to leave
// its widgets alone.
CCDDayNightRules::SFilterView CCDDayNightRules::FilterView(int type, const SFilterOffer& offer,
                                                           const CameraParaChannelEntry& entry) {
    SFilterView view;
    switch (type) {
        case kFilterDay:
        case kFilterNight:
            break;
        case kFilterAlarm:
            view.alarmTrigger = true;
            break;
        case kFilterSchedule:
            view.schedule = true;
            break;
        case kFilterAuto:
            // The camera drives the gain itself in the automatic type, unless
            // it says the gain stays the operator's.
            view.gain = entry.DayNightFilterandGain.m_bCapable;
            view.dayToNight = offer.dayToNight;
            view.nightToDay = offer.nightToDay;
            view.timeSlider = offer.timeSlider;
            // Repeats the slider's priority, because the page fills the offer by hand and both
            // flags could arrive set.
            view.timeList = !offer.timeSlider && offer.timeList;
            break;
        default:
            view.changes = false;
            break;
    }
    return view;
}

// Writes the shown controls field by field and returns false as soon as the schedule is refused.
// The type, levels and time are stored before that point, the alarm trigger after it.
bool CCDDayNightRules::StoreFilter(NET_DVR_CAMERAPARAMCFG& common, const SFilterForm& form) {
    // A combo box without a selected row arrives as a negative value. Casting it would store 255
    // for -1, so the old type is kept instead. Sliders always have a value and need no such test.
    if (form.typeShown && form.type >= 0) {
        common.byDayNightFilterType = static_cast<BYTE>(form.type);
    }
    if (form.dayToNightShown) {
        common.byDayToNightFilterLevel = static_cast<BYTE>(form.dayToNight);
    }
    if (form.nightToDayShown) {
        common.byNightToDayFilterLevel = static_cast<BYTE>(form.nightToDay);
    }
    if (form.timeSliderShown) {
        common.byDayNightFilterTime = static_cast<BYTE>(form.timeSlider);
    }
    if (form.timeListShown && form.timeList >= 0) {
        common.byDayNightFilterTime = static_cast<BYTE>(form.timeList);
    }
    // The schedule is tried only when its fields are shown, so times left over from a hidden
    // schedule cannot block the store of another type.
    if (form.scheduleShown && !KELO_CORE_NS::CameraStoreFilterSchedule(common, form.begin, form.end)) {
        return false;
    }
    if (form.alarmTriggerShown && form.alarmTrigger >= 0) {
        common.byAlarmTrigState = static_cast<BYTE>(form.alarmTrigger);
    }
    return true;
}

std::vector<CCDDayNightRules::Row> CCDDayNightRules::GammaRows(const CameraParaChannelEntry& entry) {
    return KELO_CORE_NS::CameraOptionRows(entry.GammaCorrection.GammaCorrectionEnabled.m_values,
                                          &KELO_CORE_NS::CameraGammaCorrectionText);
}

void CCDDayNightRules::StoreGamma(NET_DVR_CAMERAPARAMCFG& common, bool enableShown, int enable, bool levelShown,
                                  int level) {
    // Stored before the level, so that the check below is made on the record with the new mode and
    // not the old one.
    if (enableShown && enable >= 0) {
        common.byGammaCorrectionEnabled = static_cast<BYTE>(enable);
    }
    if (levelShown && KELO_CORE_NS::CameraGammaLevelWritable(common)) {
        common.byGammaCorrectionLevel = static_cast<BYTE>(level);
    }
}

std::vector<CCDDayNightRules::Row> CCDDayNightRules::NoiseModeRows(const CameraParaChannelEntry& entry) {
    return KELO_CORE_NS::CameraNoiseReductionModeRows(entry.DigitalNoiseReduction.DigitalNoiseReductionEnable.m_values);
}

// Empty when the level is a range, since the page then uses the slider.
std::vector<CCDDayNightRules::Row> CCDDayNightRules::NoiseLevelRows(const CameraParaChannelEntry& entry) {
    const MinMaxOrRangeElement& level = entry.DigitalNoiseReduction.DigitalNoiseReductionLevel;
    if (level.m_minMax.m_bCapable || !level.m_range.m_bCapable) {
        return {};
    }
    return KELO_CORE_NS::CameraOptionRows(level.m_range.m_values, &KELO_CORE_NS::CameraNoiseReductionLevelText);
}

// Returns the stored byte, 0 to 255, or -1 when the control is out of range or no set applies.
// Callers can thus tell a missing value from a stored 0.
int CCDDayNightRules::StoredNoise(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                  int control) {
    if (control < 0 || control >= kNoiseCount) {
        return -1;
    }
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kNoiseKinds[control]);
    if (set == nullptr) {
        return -1;
    }
    // NoiseByte needs a block it may change and the record is const here, so it works on a local
    // copy. The byte is returned by value before that copy goes away.
    NET_DVR_CAMERAPARAMCFG block = set->struBase;
    return NoiseByte(block, control);
}

// Stores each shown control into the set that SelectSet names for it. Settings are looked up one
// by one, as they need not all live in the same set.
void CCDDayNightRules::StoreNoise(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                  const SNoiseForm& form) {
    // The mode goes first. When the levels share its set, their writable checks then see the mode
    // just stored.
    for (int control = kNoiseMode; control < kNoiseCount; ++control) {
        if (!form.shown[control] || form.value[control] < 0) {
            continue;
        }
        NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kNoiseKinds[control]);
        if (set == nullptr) {
            continue;
        }
        // The mode can be written at any time, while the general level and the two expert levels
        // each depend on what their target set holds. A level locked there keeps its old value
        // even if its slider was shown.
        const bool writable = control == kNoiseMode    ? true
                              : control == kNoiseLevel ? KELO_CORE_NS::CameraNoiseLevelWritable(set->struBase)
                                                       : KELO_CORE_NS::CameraNoiseExpertLevelsWritable(set->struBase);
        if (writable) {
            NoiseByte(set->struBase, control) = static_cast<BYTE>(form.value[control]);
        }
    }
}

// Mode 0 opens nothing, 1 the general level, 2 the spectral and temporal levels. Any other value
// asks the page to change nothing.
CCDDayNightRules::SNoiseEnable CCDDayNightRules::NoiseEnable(int mode) {
    SNoiseEnable enable;
    switch (mode) {
        case 0:
            break;
        case 1:
            enable.level = true;
            break;
        case 2:
            enable.expert = true;
            break;
        default:
            enable.changes = false;
            break;
    }
    return enable;
}

}  // namespace YKConfig
