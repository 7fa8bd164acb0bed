#include "decoder/FisheyeDisplayRules.h"

#include <algorithm>
#include <string>

#include <QCoreApplication>

namespace YKConfig {

namespace FisheyeDisplayRules {

namespace {

struct SFisheyeToken {
    const char* token;
    const char* text;
    int value;
};

const SFisheyeToken kFisheyeMounts[] = {
    {"ceiling", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Ceiling"), 0},
    {"table", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Table"), 1},
    {"wall", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Wall"), 2},
};

const SFisheyeToken kFisheyeModes[] = {
    {"mode1", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Mode 1: Fisheye + Panorama + 3 PTZ"), 0},
    {"mode2", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Mode 2: Fisheye / 4 PTZ"), 1},
    {"mode3",
     QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget",
                       "Mode 3: Fisheye (Main Stream) + Fisheye (Sub Stream) + 3 PTZ"),
     2},
    {"mode4",
     QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget",
                       "Mode 4: Panorama (Main Stream) + Panorama (Sub Stream)"),
     3},
    {"mode5", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Mode 5"), 4},
    {"mode6", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Mode 6"), 5},
};

const SFisheyeToken kFisheyeRealTime[] = {
    {"false", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Disable"), 0},
    {"true", QT_TRANSLATE_NOOP("YKConfig::CFisheyeDisplayConfigWidget", "Enable"), 1},
};

SChoice FisheyeChoice(const SFisheyeToken& row) {
    return {row.value, QCoreApplication::translate("YKConfig::CFisheyeDisplayConfigWidget", row.text)};
}

bool FisheyeListed(const OptElement& list, const char* token) {
    return std::find(list.m_options.begin(), list.m_options.end(), std::string(token)) != list.m_options.end();
}

// Rows in the table's order, each when the list has its token.
template <size_t N>
std::vector<SChoice> FisheyeInTableOrder(const OptElement& list, const SFisheyeToken (&table)[N]) {
    std::vector<SChoice> choices;
    if (!list.m_bCapable) {
        return choices;
    }
    for (const SFisheyeToken& row : table) {
        if (FisheyeListed(list, row.token)) {
            choices.push_back(FisheyeChoice(row));
        }
    }
    return choices;
}

}  // namespace

std::vector<SChoice> MountChoices(const FishEyeAbility& ability) {
    return FisheyeInTableOrder(ability.mountType, kFisheyeMounts);
}

std::vector<SChoice> StreamModeChoices(const FishEyeAbility& ability) {
    std::vector<SChoice> choices;
    if (ability.previewMode.m_bCapable) {
        for (const std::string& token : ability.previewMode.m_options) {
            for (const SFisheyeToken& row : kFisheyeModes) {
                if (token == row.token) {
                    choices.push_back(FisheyeChoice(row));
                }
            }
        }
    } else if (ability.realTimeOutput.m_bCapable) {
        choices.push_back(FisheyeChoice(kFisheyeModes[0]));
        choices.push_back(FisheyeChoice(kFisheyeModes[1]));
    }
    return choices;
}

std::vector<SChoice> RealTimeChoices(const FishEyeAbility& ability) {
    return FisheyeInTableOrder(ability.realTimeOutput, kFisheyeRealTime);
}

void Apply(const FishEyeAbility& ability, const SForm& form, NET_DVR_PREVIEW_DISPLAYCFG& working) {
    if (!ability.m_bCapable) {
        return;
    }
    if (ability.mountType.m_bCapable && form.mount) {
        working.byMountType = static_cast<BYTE>(*form.mount);
    }
    if (ability.realTimeOutput.m_bCapable) {
        const bool fromStream = ability.previewMode.m_bCapable && form.lastChanged == ELastChanged::StreamMode &&
                                form.streamShown && form.streamMode;
        if (fromStream) {
            working.byDisplayMode = static_cast<BYTE>(*form.streamMode);
        } else if (form.realTimeOutput) {
            working.byDisplayMode = static_cast<BYTE>(*form.realTimeOutput);
        }
    } else if (form.streamShown && form.streamMode) {
        working.byDisplayMode = static_cast<BYTE>(*form.streamMode);
    }
}

}  // namespace FisheyeDisplayRules

}  // namespace YKConfig
