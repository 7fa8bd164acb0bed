/*
 * Decides, without touching a widget, which of the record's common, day and night sets a parameter
 * is read from and written to. SetOffset combines the switch value with the camera's capability
 * list, and SelectSet turns the result into a pointer that callers must check for null. The
 * defaults are built on that choice, while the WDR and backlight exclusion picks its set from the
 * switch value alone. The remaining functions convert capability words, mode entries and day
 * times. All state belongs to the caller.
 */
#include "image/CCDSetRule.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

#include "Public/CameraImageTables.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

// Indexed by CCD_ISP_Support, so the order must match the enum entry for entry; a name moved or
// inserted on one side alone would make AnalyzeISP test the wrong parameter.
const char* const kCcdIspKindNames[CCDSetRule::ISP_KIND_COUNT] = {
    "whiteBalanceMode",
    "whiteBalanceModeRGain",
    "whiteBalanceModeBGain",
    "exposureSet",
    "gainLevel",
    "brightnessLevel",
    "contrastLevel",
    "sharpnessLevel",
    "WDREnabled",
    "WDRLevel1",
    "WDRLevel2",
    "WDRContrastLevel",
    "backlightMode",
    "backlightLevel",
    "imageStabilizeEnable",
    "imageStabilizeLevel",
    "digitalNoiseReductionEnable",
    "digitalNoiseReductionLevel",
    "digitalNoiseSpectralLevel",
    "digitalNoiseTemporalLevel",
    "dehazeEnable",
    "dehazeLevel",
    "lightInhibitEnable",
    "lightInhibitLevel",
    "grayLevel",
};

// The offset serves as a selector here and is never added to an address, so the pointer stays
// right whatever the struct layout.
NET_DVR_ISP_PARAMSET* CcdSetAt(NET_DVR_ISP_CAMERAPARAMCFG& record, int offset) {
    switch (offset) {
        case CCDSetRule::kCommonSet:
            return &record.struCommonParam;
        case CCDSetRule::kDaySet:
            return &record.struDayParam;
        case CCDSetRule::kNightSet:
            return &record.struNightParam;
        default:
            return nullptr;
    }
}

// A level byte set to its default; one already holding it stays as it is.
void CcdStoreLevel(BYTE& field, const MinMaxElement& element) {
    const int value = CameraDefaultLevel(element.m_default.m_bCapable, static_cast<int>(element.m_default.m_nValue));
    if (field != static_cast<BYTE>(value)) {
        field = static_cast<BYTE>(value);
    }
}

// A field out of range, such as hour 24, yields an invalid QTime, which callers can detect with
// isValid.
QTime CcdTimeOf(const NET_DVR_ISP_TIME& time) {
    return QTime(time.byHour, time.byMinute, time.bySecond, time.wMilliSec);
}

void CcdStoreTime(NET_DVR_ISP_TIME& target, const QTime& time) {
    target.byHour = static_cast<BYTE>(time.hour());
    target.byMinute = static_cast<BYTE>(time.minute());
    target.bySecond = static_cast<BYTE>(time.second());
    target.wMilliSec = static_cast<WORD>(time.msec());
}

}  // namespace

const char* CCDSetRule::IspKindName(int kind) {
    return kind >= 0 && kind < ISP_KIND_COUNT ? kCcdIspKindNames[kind] : nullptr;
}

// An unknown kind, an absent list or an empty list all answer false, which places the parameter in
// the common set.
bool CCDSetRule::AnalyzeISP(const CameraParaChannelEntry& entry, int kind) {
    const char* name = IspKindName(kind);
    const OptElement& list = entry.ISPAdvanceCfg.ISPCfgSupport;
    if (name == nullptr || !list.m_bCapable || list.m_options.empty()) {
        return false;
    }
    return std::find(list.m_options.begin(), list.m_options.end(), name) != list.m_options.end();
}

int CCDSetRule::SetOffset(const CameraParaChannelEntry& entry, int w, int kind) {
    // The capability is asked before the day or night value counts. With the switch on night (1),
    // a listed kind gives 1008, while an unlisted one gives 24 because the camera holds a single
    // value for it.
    if (w == -1 || !AnalyzeISP(entry, kind)) {
        return kCommonSet;
    }
    if (w == 0) {
        return kDaySet;
    }
    // Reached with a listed kind and a value other than -1, 0 or 1, for example the -2 that
    // SwitchValue returns for a shown combo without data.
    return w == 1 ? kNightSet : kNoSet;
}

NET_DVR_ISP_PARAMSET* CCDSetRule::SelectSet(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                            int w, int kind) {
    return CcdSetAt(record, SetOffset(entry, w, kind));
}

const NET_DVR_ISP_PARAMSET* CCDSetRule::SelectSet(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                                  const CameraParaChannelEntry& entry, int w, int kind) {
    // The cast just lets both overloads share CcdSetAt, which takes an address and writes nothing;
    // the result is const again.
    return CcdSetAt(const_cast<NET_DVR_ISP_CAMERAPARAMCFG&>(record), SetOffset(entry, w, kind));
}

bool CCDSetRule::AnalyzeDynamicAbility(const CameraParaChannelEntry& entry, int kind) {
    // A kind without a word, DYNAMIC_NONE included, depends on nothing and ends in false.
    const char* word = kind == DYNAMIC_WDR_ENABLE ? "wdrEnable" : kind == DYNAMIC_IRIS_TYPE ? "irisType" : nullptr;
    if (word == nullptr) {
        return false;
    }
    const std::vector<std::string>& links = entry.Exposure.ExposureSet.DynamicAbility.dynamicAbilityLinkTo.m_options;
    return std::find(links.begin(), links.end(), word) != links.end();
}

std::string CCDSetRule::DynamicAbilityXml(int kind, int value) {
    std::string xml = "<ExposureSetDynamicLinkTo>";
    if (kind == DYNAMIC_IRIS_TYPE) {
        xml += "<IrisMode><IrisType>" + std::to_string(value) + "</IrisType></IrisMode></ExposureSetDynamicLinkTo>";
    } else if (kind == DYNAMIC_WDR_ENABLE) {
        xml += "<WDR><WDREnable>" + std::to_string(value) + "</WDREnable></WDR></ExposureSetDynamicLinkTo>";
    }
    return xml;
}

int CCDSetRule::CaptureModeAbility2Int(const std::string& name) { return CameraCaptureModeNumber(name); }

std::pair<int, QString> CCDSetRule::CaptureModeNewAbility2Int(const std::string& entry) {
    // Empty parts are kept so that the text stays at index 1: "-abc" gives (0, "abc"). Text after
    // a second dash is dropped, so "3-a-b" gives (3, "a").
    const QStringList parts = ConvertToUnicode(entry.c_str(), false).split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (parts.size() <= 1) {
        return {-1, QString()};
    }
    bool ok = false;
    const int number = parts.at(0).toInt(&ok, 10);
    return {ok ? number : 0, parts.at(1)};
}

// Each parameter resolves its own set, because a camera may split some and not others: at night,
// with only brightness listed, brightness goes to the night set and contrast to the common one. A
// null set skips that parameter.
void CCDSetRule::ApplyVideoDefaults(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                    const SVideoShown& shown) {
    NET_DVR_CAMERAPARAMCFG& common = record.struCommonParam.struBase;
    if (shown.brightness) {
        if (NET_DVR_ISP_PARAMSET* set = SelectSet(record, entry, w, ISP_BRIGHTNESS_LEVEL)) {
            CcdStoreLevel(set->struBase.byBrightness, entry.BrightnessLevel);
        }
    }
    if (shown.contrast) {
        if (NET_DVR_ISP_PARAMSET* set = SelectSet(record, entry, w, ISP_CONTRAST_LEVEL)) {
            CcdStoreLevel(set->struBase.byContrast, entry.ContrastLevel);
        }
    }
    if (shown.saturation) {
        // Saturation and hue have no kind in CCD_ISP_Support, so they bypass SelectSet and change
        // the common set even while a day or night row is shown.
        CcdStoreLevel(common.bySaturation, entry.SaturationLevel);
    }
    if (shown.hue) {
        CcdStoreLevel(common.byHue, entry.HueLevel);
    }
    if (NET_DVR_ISP_PARAMSET* set = SelectSet(record, entry, w, ISP_SHARPNESS_LEVEL)) {
        if (shown.sharpnessSlider) {
            // The slider takes precedence when both sharpness controls are flagged as shown.
            CcdStoreLevel(set->struBase.bySharpness, entry.SharpnessLevel.m_minMax);
        } else if (shown.sharpnessCombo && entry.SharpnessLevel.m_range.m_default.m_bCapable) {
            set->struBase.bySharpness = static_cast<BYTE>(entry.SharpnessLevel.m_range.m_default.m_nValue);
        }
    }
    if (shown.gain) {
        if (NET_DVR_ISP_PARAMSET* set = SelectSet(record, entry, w, ISP_GAIN_LEVEL)) {
            CcdStoreLevel(set->struBase.byGain, entry.GainLevel);
        }
    }
}

bool CCDSetRule::StoreDayWindow(NET_DVR_ISP_CAMERAPARAMCFG& record, const QTime& start, const QTime& end) {
    // Equal times are refused too, and so is a window over midnight: 22:00 to 06:00 returns false.
    // Both checks precede the first write, so the record never holds half a window.
    if (!start.isValid() || !end.isValid() || !(start < end)) {
        return false;
    }
    CcdStoreTime(record.struDayStartTime, start);
    CcdStoreTime(record.struDayEndTime, end);
    return true;
}

QTime CCDSetRule::DayStart(const NET_DVR_ISP_CAMERAPARAMCFG& record) { return CcdTimeOf(record.struDayStartTime); }

QTime CCDSetRule::DayEnd(const NET_DVR_ISP_CAMERAPARAMCFG& record) { return CcdTimeOf(record.struDayEndTime); }

namespace {

// Maps the switch value straight to a set without asking the capability list, unlike SelectSet: 0
// always means the day set here.
const NET_DVR_ISP_PARAMSET* CcdExclusionSet(const NET_DVR_ISP_CAMERAPARAMCFG& record, int d) {
    switch (d) {
        case -1:
            return &record.struCommonParam;
        case 0:
            return &record.struDayParam;
        case 1:
            return &record.struNightParam;
        default:
            return nullptr;
    }
}

// Both the element's presence and its flag are needed; a camera that does not declare it is held
// to the exclusion.
bool CcdBothAllowed(const CameraParaChannelEntry& entry) {
    return entry.WhiteBalanceandBacklight.m_bCapable && entry.WhiteBalanceandBacklight.enabled;
}

}  // namespace

bool CCDSetRule::WdrRowEnabled(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int d) {
    if (CcdBothAllowed(entry)) {
        return true;
    }
    const NET_DVR_ISP_PARAMSET* set = CcdExclusionSet(record, d);
    // The test looks at the opposite feature: a backlight mode of 0 in the chosen set leaves WDR
    // free to change. A null set, from a value such as -2, locks the row.
    return set != nullptr && set->struBase.struBackLight.byBacklightMode == 0;
}

bool CCDSetRule::BacklightRowEnabled(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                     int d) {
    if (CcdBothAllowed(entry)) {
        return true;
    }
    const NET_DVR_ISP_PARAMSET* set = CcdExclusionSet(record, d);
    // Mirror of WdrRowEnabled: with WDR on in the night set alone, the backlight row is locked for
    // 1 and free for 0.
    return set != nullptr && set->struBase.byWDREnabled == 0;
}

}  // namespace YKConfig
