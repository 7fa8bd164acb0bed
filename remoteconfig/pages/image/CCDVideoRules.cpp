/*
 * Turns capability lists into combo rows and writes the values of the video and white-balance
 * forms into the image record. The store functions go through two helpers that leave a setting
 * alone when its control is hidden, so the record keeps what the user could not see. Most bytes go
 * to the set that SelectSet names for their kind and the switch value w; the Smart IR,
 * illumination and sharpness type settings go straight to the common set.
 */
#include "image/CCDVideoRules.h"

#include "Public/CameraImageTables.h"
#include "image/CCDSetRule.h"

namespace YKConfig {

namespace {

// Writes nothing for a hidden control, a negative value (a combo without a row) or a kind without
// a set. The value has to fit a byte: the cast keeps the low eight bits, so 300 would be stored as
// 44.
void CcdVideoByte(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w, int kind,
                  const CCDVideoRules::SControl& control, BYTE NET_DVR_CAMERAPARAMCFG::*field) {
    if (!control.shown || control.value < 0) {
        return;
    }
    if (NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kind)) {
        set->struBase.*field = static_cast<BYTE>(control.value);
    }
}

// A hidden control leaves the bits untouched, which is not the same as off: a shown control with
// value 0 switches its bit off.
void CcdVideoBit(BYTE& bits, ECameraFunctionBit bit, const CCDVideoRules::SControl& control) {
    if (control.shown) {
        bits = CameraWithFunctionBit(bits, bit, control.value > 0);
    }
}

}  // namespace

// Keeps the order of the capability list and drops other values. The order matters, as the form
// selects these rows by position.
CCDVideoRules::Rows CCDVideoRules::SharpnessTypeRows(const std::vector<int>& values) {
    Rows rows;
    for (int value : values) {
        if (value == 0) {
            rows.push_back({tr("Auto"), 0});
        } else if (value == 1) {
            rows.push_back({tr("Manual"), 1});
        }
    }
    return rows;
}

CCDVideoRules::Rows CCDVideoRules::GrayLevelRows(const std::vector<int>& values) {
    Rows rows;
    for (int value : values) {
        if (value == 1) {
            rows.push_back({tr("16-235"), 1});
        } else if (value == 0) {
            rows.push_back({tr("0-255"), 0});
        }
    }
    return rows;
}

// The words are compared exactly, case included, and others are skipped. The row values are the
// numbers stored as bySmartIRMode: the list "automatic", "manual" gives rows with 0 and 1.
CCDVideoRules::Rows CCDVideoRules::SmartIrModeRows(const std::vector<std::string>& words) {
    Rows rows;
    for (const std::string& word : words) {
        if (word == "manual") {
            rows.push_back({tr("Manual"), 1});
        } else if (word == "automatic") {
            rows.push_back({tr("Auto"), 0});
        }
    }
    return rows;
}

CCDVideoRules::Rows CCDVideoRules::WhiteBalanceModeRows(const std::vector<int>& values) {
    Rows rows;
    for (int value : values) {
        // A mode without a text gets no row. If the record holds such a mode, the form selects
        // nothing and the stored byte stays.
        if (const char* text = CameraWhiteBalanceModeText(value)) {
            rows.push_back({QCoreApplication::translate("CameraImage", text), value});
        }
    }
    return rows;
}

bool CCDVideoRules::VideoPresent(const CameraParaChannelEntry& entry) {
    return entry.BrightnessLevel.m_bCapable || entry.ContrastLevel.m_bCapable || entry.SaturationLevel.m_bCapable ||
           entry.HueLevel.m_bCapable || entry.SharpnessLevel.m_bCapable || entry.GainLevel.m_bCapable ||
           entry.GrayLevel.m_bCapable || entry.SmartIR.Range.m_bCapable || entry.Illumination.m_bCapable ||
           entry.LightInhibit.m_bCapable;
}

bool CCDVideoRules::WhiteBalancePresent(const CameraParaChannelEntry& entry) {
    const WhiteBalance& balance = entry.WhiteBalance;
    return !balance.WhiteBalanceMode.m_values.empty() || balance.WhiteBalanceModeRGain.m_bCapable ||
           balance.WhiteBalanceModeBGain.m_bCapable;
}

// The gain is locked in one case: the filter switches automatically and the camera does not
// declare gain together with the day/night filter.
bool CCDVideoRules::GainAdjustable(const CameraParaChannelEntry& entry, int filterType) {
    return filterType != kAutomaticDayNight || entry.DayNightFilterandGain.m_bCapable;
}

void CCDVideoRules::StoreVideo(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                               const SVideoForm& form) {
    using Base = NET_DVR_CAMERAPARAMCFG;
    NET_DVR_CAMERAPARAMCFG& common = record.struCommonParam.struBase;
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_BRIGHTNESS_LEVEL, form.brightness, &Base::byBrightness);
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_CONTRAST_LEVEL, form.contrast, &Base::byContrast);
    // Passes -1 for both switch value and kind to address the common set, where the form loads
    // saturation and hue from.
    CcdVideoByte(record, entry, -1, -1, form.saturation, &Base::bySaturation);
    CcdVideoByte(record, entry, -1, -1, form.hue, &Base::byHue);
    // The slider may be hidden by the sharpness type while still holding a loaded level, so it is
    // marked as shown to get past the check in CcdVideoByte.
    if (form.sharpnessLoaded) {
        SControl sharpness = form.sharpness;
        sharpness.shown = true;
        CcdVideoByte(record, entry, w, CCDSetRule::ISP_SHARPNESS_LEVEL, sharpness, &Base::bySharpness);
    }
    if (GainAdjustable(entry, form.filterType)) {
        CcdVideoByte(record, entry, w, CCDSetRule::ISP_GAIN_LEVEL, form.gain, &Base::byGain);
    }
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_GRAY_LEVEL, form.grey, &Base::byGrayLevel);
    CcdVideoBit(common.byFunctionBits, kCameraSmartIrBit, form.smartIr);
    // Mode and level are fields of the parameter set itself, not of its struBase, so CcdVideoByte
    // cannot reach them and its checks are repeated here.
    if (form.smartIrMode.shown && form.smartIrMode.value >= 0) {
        record.struCommonParam.bySmartIRMode = static_cast<BYTE>(form.smartIrMode.value);
    }
    if (form.smartIrLevel.shown && form.smartIrLevel.value >= 0) {
        record.struCommonParam.bySmartIRLevel = static_cast<BYTE>(form.smartIrLevel.value);
    }
    CcdVideoBit(common.byFunctionBits, kCameraIlluminationBit, form.illumination);
    if (form.lightInhibit.shown) {
        // The highlight compensation bit may belong to a separate day or night set, so it cannot
        // simply go into common like the bits above.
        if (NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_LIGHT_INHIBIT_ENABLE)) {
            CcdVideoBit(set->struBase.byFunctionBits, kCameraLightInhibitBit, form.lightInhibit);
        }
    }
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_LIGHT_INHIBIT_LEVEL, form.lightInhibitLevel,
                 &Base::byLightInhibitLevel);
    if (form.sharpnessType.shown) {
        common.byFunctionBits =
            CameraWithFunctionBit(common.byFunctionBits, kCameraSharpnessTypeBit, form.sharpnessType.value != 0);
    }
}

void CCDVideoRules::StoreWhiteBalance(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                      const SWhiteBalanceForm& form) {
    using Base = NET_DVR_CAMERAPARAMCFG;
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_WHITE_BALANCE_MODE, form.mode, &Base::byWhiteBalanceMode);
    // Writes the same byte as the line before, so the second mode would win if both combos were
    // shown.
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_WHITE_BALANCE_MODE, form.modeB, &Base::byWhiteBalanceMode);
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_WHITE_BALANCE_RGAIN, form.redGain, &Base::byWhiteBalanceRGain);
    CcdVideoByte(record, entry, w, CCDSetRule::ISP_WHITE_BALANCE_BGAIN, form.blueGain, &Base::byWhiteBalanceBGain);
}

}  // namespace YKConfig
