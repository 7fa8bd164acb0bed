#include "image/CCDExposureLightRules.h"

#include "image/CCDSetRule.h"

namespace YKConfig {

namespace {

const CCDSetRule::CCD_ISP_Support kWdrLevelKinds[CCDExposureLightRules::kWdrLevelCount] = {
    CCDSetRule::ISP_WDR_LEVEL1, CCDSetRule::ISP_WDR_LEVEL2, CCDSetRule::ISP_WDR_CONTRAST_LEVEL};

BYTE* WdrLevelByte(NET_DVR_CAMERAPARAMCFG& block, int level) {
    switch (level) {
        case 0:
            return &block.byWDRLevel1;
        case 1:
            return &block.byWDRLevel2;
        case 2:
            return &block.byWDRContrastLevel;
        default:
            return nullptr;
    }
}

}  // namespace

std::vector<CCDExposureLightRules::Row> CCDExposureLightRules::WdrModeRows(const CameraParaChannelEntry& entry) {
    return KELO_CORE_NS::CameraOptionRows(entry.WDR.WDREnabled.m_values, &KELO_CORE_NS::CameraWdrModeText);
}

std::vector<CCDExposureLightRules::Row> CCDExposureLightRules::BacklightModeRows(const CameraParaChannelEntry& entry) {
    return KELO_CORE_NS::CameraOptionRows(entry.Backlight.BacklightMode.m_values,
                                          &KELO_CORE_NS::CameraBacklightModeText);
}

bool CCDExposureLightRules::WdrBesideBacklight(const CameraParaChannelEntry& entry) {
    return entry.WhiteBalanceandBacklight.m_bCapable && entry.WhiteBalanceandBacklight.enabled;
}

int CCDExposureLightRules::StoredWdrMode(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                         int w) {
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_WDR_ENABLED);
    return set != nullptr ? set->struBase.byWDREnabled : -1;
}

int CCDExposureLightRules::StoredWdrLevel(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                          int w, int level) {
    if (level < 0 || level >= kWdrLevelCount) {
        return -1;
    }
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kWdrLevelKinds[level]);
    if (set == nullptr) {
        return -1;
    }
    NET_DVR_CAMERAPARAMCFG block = set->struBase;
    return *WdrLevelByte(block, level);
}

bool CCDExposureLightRules::WdrLevelActive(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                           const CameraParaChannelEntry& entry, int w, int level) {
    if (level < 0 || level >= kWdrLevelCount) {
        return false;
    }
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kWdrLevelKinds[level]);
    return set != nullptr && KELO_CORE_NS::CameraWdrLevelsWritable(set->struBase);
}

void CCDExposureLightRules::StoreWdr(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                     const SWdrForm& form) {
    if (form.modeShown && form.mode >= 0) {
        if (NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_WDR_ENABLED)) {
            set->struBase.byWDREnabled = static_cast<BYTE>(form.mode);
        }
    }
    for (int level = 0; level < kWdrLevelCount; ++level) {
        if (!form.levelShown[level]) {
            continue;
        }
        NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kWdrLevelKinds[level]);
        if (set != nullptr && KELO_CORE_NS::CameraWdrLevelsWritable(set->struBase)) {
            *WdrLevelByte(set->struBase, level) = static_cast<BYTE>(form.level[level]);
        }
    }
}

int CCDExposureLightRules::StoredBacklightMode(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                               const CameraParaChannelEntry& entry, int w) {
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_BACKLIGHT_MODE);
    return set != nullptr ? set->struBase.struBackLight.byBacklightMode : -1;
}

int CCDExposureLightRules::StoredBacklightLevel(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                                const CameraParaChannelEntry& entry, int w) {
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_BACKLIGHT_LEVEL);
    return set != nullptr ? set->struBase.struBackLight.byBacklightLevel : -1;
}

void CCDExposureLightRules::StoreBacklight(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                           int w, const SBacklightForm& form) {
    if (form.modeShown && form.mode >= 0) {
        if (NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_BACKLIGHT_MODE)) {
            set->struBase.struBackLight.byBacklightMode = static_cast<BYTE>(form.mode);
        }
    }
    if (form.levelShown) {
        if (NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_BACKLIGHT_LEVEL)) {
            set->struBase.struBackLight.byBacklightLevel = static_cast<BYTE>(form.level);
        }
    }
}

NET_DVR_BACKLIGHT* CCDExposureLightRules::BacklightArea(NET_DVR_ISP_CAMERAPARAMCFG& record,
                                                        const CameraParaChannelEntry& entry, int w) {
    NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_BACKLIGHT_MODE);
    return set != nullptr ? &set->struBase.struBackLight : nullptr;
}

QRect CCDExposureLightRules::BacklightPreviewArea(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                                  const CameraParaChannelEntry& entry, int w) {
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, CCDSetRule::ISP_BACKLIGHT_MODE);
    return set != nullptr ? KELO_CORE_NS::CameraBacklightPreviewArea(set->struBase.struBackLight) : QRect();
}

}  // namespace YKConfig
