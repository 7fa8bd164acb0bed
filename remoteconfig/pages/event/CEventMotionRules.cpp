#include "event/CEventMotionRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace YKConfig {

namespace {

// The page's own texts: the combos are filled in its translation context.
QString MotionRuleText(const char* text) { return QCoreApplication::translate("YKConfig::CEventMotionConfig", text); }

CEventMotionRules::SRange MotionRangeOf(const MinMaxElement& element) {
    return CEventMotionRules::SRange{static_cast<int>(element.m_nMin), static_cast<int>(element.m_nMax)};
}

BYTE MotionByte(int value) { return static_cast<BYTE>(std::clamp(value, 0, 0xFF)); }

}  // namespace

// ---- grid sensitivity ----

CEventMotionRules::SScale CEventMotionRules::ScaleOf(const MotionDetection& element) {
    SScale scale;
    if (element.regionType.m_options.size() == 2) {
        scale.level = true;
        scale.minimum = static_cast<int>(element.normalSensitivity.level.m_nMin) * kLevelStep;
        scale.maximum = static_cast<int>(element.normalSensitivity.level.m_nMax) * kLevelStep;
    }
    return scale;
}

int CEventMotionRules::SliderValue(const SScale& scale, BYTE stored) {
    if (scale.level) {
        return stored * kLevelStep;
    }
    return stored == kSensitivityOff ? 0 : stored + 1;
}

BYTE CEventMotionRules::StoredSensitivity(const SScale& scale, int value) {
    if (scale.level) {
        return MotionByte(value / kLevelStep);
    }
    return value <= 0 ? kSensitivityOff : MotionByte(value - 1);
}

// ---- grid rows ----

int CEventMotionRules::GridRows(bool formatRead, unsigned format, int previousRows) {
    if (!formatRead) {
        return previousRows;
    }
    return format == kPalFormat ? kPalRows : kNtscRows;
}

// ---- combo items ----

std::vector<CEventMotionRules::SItem> CEventMotionRules::ConfigurationItems() {
    return {{MotionRuleText("Normal"), kGrid}};
}

std::vector<CEventMotionRules::SItem> CEventMotionRules::SwitchModeItems(const OptElement& switchDayNightSet) {
    std::vector<SItem> items;
    for (const std::string& option : switchDayNightSet.m_options) {
        if (option == "off") {
            items.push_back({MotionRuleText("off"), kSwitchOff});
        } else if (option == "autoSwitch") {
            items.push_back({MotionRuleText("autoSwitch"), kSwitchAuto});
        } else if (option == "scheduleSwitch") {
            items.push_back({MotionRuleText("scheduleSwitch"), kSwitchScheduled});
        }
    }
    return items;
}

std::vector<CEventMotionRules::SItem> CEventMotionRules::DayNightItems(const OptElement& supportType) {
    std::vector<SItem> items;
    for (const std::string& option : supportType.m_options) {
        if (option == "day") {
            items.push_back({MotionRuleText("day"), kDay});
        } else if (option == "night") {
            items.push_back({MotionRuleText("night"), kNight});
        }
    }
    return items;
}

int CEventMotionRules::AreaCount(const Area& area) {
    return static_cast<int>(std::min<unsigned>(area.areaNo.m_nMax, kMaxAreas));
}

std::vector<CEventMotionRules::SItem> CEventMotionRules::AreaItems(const Area& area) {
    std::vector<SItem> items;
    const int count = AreaCount(area);
    for (int i = 0; i < count; ++i) {
        items.push_back({MotionRuleText("Area%1").arg(i + 1), i});
    }
    return items;
}

// ---- expert values ----

bool CEventMotionRules::RangesOf(const Area& area, int switchMode, SRanges& ranges) {
    switch (switchMode) {
        case kSwitchOff:
            ranges.sensitivity = MotionRangeOf(area.off.sensitivityLevel);
            ranges.proportion = MotionRangeOf(area.off.objectAreaProportion);
            return true;
        case kSwitchAuto:
            ranges.sensitivity = MotionRangeOf(area.autoSwitch.daySensitivityLevel);
            ranges.proportion = MotionRangeOf(area.autoSwitch.dayObjectAreaProportion);
            return true;
        case kSwitchScheduled:
            ranges.sensitivity = MotionRangeOf(area.scheduleSwitch.daySensitivityLevel);
            ranges.proportion = MotionRangeOf(area.scheduleSwitch.dayObjectAreaProportion);
            return true;
        default:
            return false;
    }
}

namespace {

// The two bytes of an area record a switch mode and day/night choice edit;
// null where there are none.
BYTE* MotionPairBytes(NET_DVR_MOTION_AREA_V40& area, int switchMode, int dayNight, BYTE*& sensitivity) {
    if (switchMode == CEventMotionRules::kSwitchOff) {
        sensitivity = &area.bySensitivity;
        return &area.byObjectSize;
    }
    if (switchMode != CEventMotionRules::kSwitchAuto && switchMode != CEventMotionRules::kSwitchScheduled) {
        return nullptr;
    }
    if (dayNight == CEventMotionRules::kDay) {
        sensitivity = &area.byDaySensitivity;
        return &area.byDayObjectSize;
    }
    if (dayNight == CEventMotionRules::kNight) {
        sensitivity = &area.byNightSensitivity;
        return &area.byNightObjectSize;
    }
    return nullptr;
}

}  // namespace

bool CEventMotionRules::PairOf(const NET_DVR_MOTION_AREA_V40& area, int switchMode, int dayNight, SPair& pair) {
    NET_DVR_MOTION_AREA_V40 copy = area;
    BYTE* sensitivity = nullptr;
    const BYTE* proportion = MotionPairBytes(copy, switchMode, dayNight, sensitivity);
    if (proportion == nullptr) {
        return false;
    }
    pair.proportion = *proportion;
    pair.sensitivity = *sensitivity;
    return true;
}

bool CEventMotionRules::WriteValue(NET_DVR_MOTION_AREA_V40& area, int switchMode, int dayNight, bool sensitivity,
                                   int value) {
    BYTE* sensitivityByte = nullptr;
    BYTE* proportion = MotionPairBytes(area, switchMode, dayNight, sensitivityByte);
    if (proportion == nullptr) {
        return false;
    }
    *(sensitivity ? sensitivityByte : proportion) = MotionByte(value);
    return true;
}

// ---- saving ----

bool CEventMotionRules::TimesRefused(const SForm& form) { return form.timesShown && !(form.start < form.end); }

void CEventMotionRules::StoreForm(const SForm& form, const NET_DVR_MOTION_V40& member, NET_DVR_MOTION_V40& motion) {
    motion.byConfigurationMode = MotionByte(form.configuration);
    motion.byEnableHandleMotion = form.enabled ? 1 : 0;
    if (form.dynamicShown) {
        motion.byEnableDisplay = form.dynamic ? 1 : 0;
    }
    if (form.gridSensitivityShown) {
        motion.byMotionSensitive = StoredSensitivity(form.scale, form.gridSensitivity);
    }
    if (!form.expertShown) {
        return;
    }
    std::memcpy(motion.struMotionArea, member.struMotionArea, sizeof(motion.struMotionArea));
    motion.byDayNightCtrl = MotionByte(form.switchMode);
    if (form.timesShown) {
        motion.byBeginHour = MotionByte(form.start.hour());
        motion.byBeginMin = MotionByte(form.start.minute());
        motion.byEndHour = MotionByte(form.end.hour());
        motion.byEndMin = MotionByte(form.end.minute());
    }
}

DWORD CEventMotionRules::HandleWord(const CEventLinkageRules::BoxStates& boxes, int deviceType, bool ftpUpload) {
    std::set<CEventLinkageRules::EBox> zeroed;
    if (deviceType == CEventLinkageRules::kStorageServerType) {
        zeroed.insert(CEventLinkageRules::EBox::Monitor);
    }
    if (!ftpUpload) {
        zeroed.insert(CEventLinkageRules::EBox::Ftp);
    }
    return CEventLinkageRules::WordOf(boxes, CEventLinkageRules::MotionBits(), zeroed);
}

}  // namespace YKConfig
