/*
 * Turns camera capabilities into combo rows and number ranges, and turns the form's values back
 * into fields of the device records. A capability list goes through CameraOptionRows and then
 * CcdOtherRows, which yields pairs of value and text; the park action words take their own path
 * through a table whose index is the stored type. On the way back, optional values reach the
 * records through the Store methods, where a missing value leaves the device's own one in place.
 * Apart from constant tables no state is kept between calls: records, capabilities and texts come
 * in as arguments.
 */
#include "image/CCDOtherRules.h"

#include "Public/CameraImageTables.h"

namespace YKConfig {

namespace {

// The option tables that only this page reads; the ones the program's
// camera dialog shares live in the camera image tables.
const std::vector<CameraOption>& CcdOtherDehazeTable() {
    static const std::vector<CameraOption> table = {
        {0, "Disable", true},
        {1, "Auto", true},
        {2, "Enable", true},
    };
    return table;
}

// The index of an entry is the action type itself, as ParkActionTypeOf returns it and
// StoreParkAction writes it. The order is therefore part of the record format: "patrol", "pattern"
// and "preset" have to stay at 3, 4 and 5 to match kParkPatrol, kParkPattern and kParkPreset. The
// words are compared exactly with the capability's, so their spelling must not be tidied.
const struct {
    const char* word;
    const char* text;
} kCcdOtherParkActions[] = {
    {"atuoScan", "Auto Scan"},         {"frameScan", "Frame Scan"},       {"randomScan", "Random Scan"},
    {"patrol", "Patrol Scan"},         {"pattern", "Pattern Scan"},       {"preset", "Preset"},
    {"panoramaScan", "Panorama Scan"}, {"verticalScan", "Vertical Scan"},
};

// A range the capability declares: min and max as the device wrote them.
std::optional<CCDOtherRules::SRange> CcdOtherRangeOf(const MinMaxElement& element) {
    if (!element.m_bCapable) {
        return std::nullopt;
    }
    return CCDOtherRules::SRange{static_cast<int>(element.m_nMin), static_cast<int>(element.m_nMax)};
}

// Writes the low eight bits of a value, and nothing when there is none; StoreOther and
// StoreMotionTrack rely on this to leave hidden fields as the device sent them.
void CcdOtherStoreByte(BYTE& field, const std::optional<int>& value) {
    if (value) {
        field = static_cast<BYTE>(*value);
    }
}

}  // namespace

namespace {

CCDOtherRules::SOptions CcdOtherRows(const std::vector<CameraOption>& options) {
    CCDOtherRules::SOptions rows;
    for (const CameraOption& option : options) {
        rows.push_back(
            {option.value, option.translated ? CCDOtherRules::tr(option.text) : QString::fromLatin1(option.text)});
    }
    return rows;
}

}  // namespace

CCDOtherRules::SOptions CCDOtherRules::DehazeModes(const std::vector<int>& values) {
    return CcdOtherRows(CameraOptionRows(CcdOtherDehazeTable(), values));
}

CCDOtherRules::SOptions CCDOtherRules::PowerLineFrequencies(const std::vector<int>& values) {
    return CcdOtherRows(CameraOptionRows(CameraPowerLineOptions(), values));
}

CCDOtherRules::SOptions CCDOtherRules::Mirrors(const std::vector<int>& values) {
    return CcdOtherRows(CameraOptionRows(CameraMirrorOptions(), values));
}

CCDOtherRules::SOptions CCDOtherRules::DigitalZooms(const std::vector<int>& values) {
    return CcdOtherRows(CameraOptionRows(CameraDigitalZoomOptions(), values));
}

CCDOtherRules::SOptions CCDOtherRules::Switches(const std::vector<int>& values) {
    return CcdOtherRows(CameraOptionRows(CameraSwitchOptions(), values));
}

CCDOtherRules::SOptions CCDOtherRules::LocalOutputs(const std::vector<int>& values) {
    return CcdOtherRows(CameraOptionRows(CameraLocalOutputOptions(), values));
}

CCDOtherRules::SOptions CCDOtherRules::SceneModes(const std::vector<int>& values) {
    return CcdOtherRows(CameraOptionRows(CameraSceneModeOptions(), values));
}

CCDOtherRules::SOptions CCDOtherRules::StabilisationModes() { return {{0, tr("Disable")}, {1, tr("Enable")}}; }

CCDOtherRules::SOptions CCDOtherRules::EnableDisable() { return CcdOtherRows(CameraSwitchOptions()); }

// The returned pointer aims into `record` itself, so a write through it edits the caller's copy,
// and it must not outlive that record. The member pointer lets one lookup serve different byte
// fields of the set.
BYTE* CCDOtherRules::SwitchedByte(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                                  CCDSetRule::CCD_ISP_Support kind, BYTE NET_DVR_ISP_PARAMSET::*field) {
    NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kind);
    return set != nullptr ? &(set->*field) : nullptr;
}

std::optional<int> CCDOtherRules::SwitchedValue(const NET_DVR_ISP_CAMERAPARAMCFG& record,
                                                const CameraParaChannelEntry& entry, int w,
                                                CCDSetRule::CCD_ISP_Support kind, BYTE NET_DVR_ISP_PARAMSET::*field) {
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(record, entry, w, kind);
    if (set == nullptr) {
        return std::nullopt;
    }
    return static_cast<int>(set->*field);
}

bool CCDOtherRules::DehazeModeOffered(const CameraParaChannelEntry& entry) {
    return entry.Dehaze.m_bCapable && !entry.Dehaze.DehazeEnable.empty();
}

bool CCDOtherRules::DehazeLevelOffered(const CameraParaChannelEntry& entry) {
    return entry.Dehaze.m_bCapable && entry.Dehaze.DehazeLevel.m_bCapable;
}

bool CCDOtherRules::StabilisationOffered(const CameraParaChannelEntry& entry) {
    return entry.ImageStabilize.enable.m_bCapable;
}

bool CCDOtherRules::StabilisationLevelOffered(const CameraParaChannelEntry& entry) {
    return entry.ImageStabilize.ImageStabilizeLevel.m_bCapable;
}

int CCDOtherRules::CaptureFrequency(const NET_DVR_ISP_PARAMSET& common, bool powerLineOffered, int selected) {
    if (!powerLineOffered) {
        return common.struBase.byPowerLineFrequencyMode;
    }
    return selected < 0 ? 0 : selected;
}

void CCDOtherRules::StoreOther(NET_DVR_ISP_PARAMSET& common, const SOtherForm& form) {
    NET_DVR_CAMERAPARAMCFG& base = common.struBase;
    CcdOtherStoreByte(base.byPowerLineFrequencyMode, form.powerLine);
    // The capture mode has no fixed byte: its offset, counted from the start of the set, depends
    // on the frequency. A negative offset means the frequency has none, and a capture mode in the
    // form is then dropped.
    const int offset = CameraCaptureModeOffset(form.frequency);
    if (offset >= 0) {
        CcdOtherStoreByte(reinterpret_cast<BYTE*>(&common)[offset], form.captureMode);
    }
    CcdOtherStoreByte(base.byMirror, form.mirror);
    CcdOtherStoreByte(base.byDigitalZoom, form.digitalZoom);
    CcdOtherStoreByte(base.byDeadPixelDetect, form.deadPixel);
    CcdOtherStoreByte(base.byEPTZ, form.eptz);
    CcdOtherStoreByte(base.byLocalOutPutMode, form.localOutput);
    CcdOtherStoreByte(base.byLineCoding, form.lineEncode);
    CcdOtherStoreByte(base.byModeTrans, form.modeTrans);
    CcdOtherStoreByte(base.bySceneMode, form.sceneMode);
    CcdOtherStoreByte(common.byCorridorMode, form.corridor);
}

void CCDOtherRules::StoreMotionTrack(NET_DVR_MOTION_TRACK_CFG& record, std::optional<int> tracking) {
    CcdOtherStoreByte(record.byEnableTrack, tracking);
}

int CCDOtherRules::ParkActionTypeOf(const std::string& word) {
    for (int type = 0; type < static_cast<int>(sizeof(kCcdOtherParkActions) / sizeof(kCcdOtherParkActions[0]));
         ++type) {
        // The comparison is exact: "patrol" matches at index 3 and gives 3, while "Patrol" runs
        // through the whole table and ends as -1.
        if (word == kCcdOtherParkActions[type].word) {
            return type;
        }
    }
    return -1;
}

CCDOtherRules::SOptions CCDOtherRules::ParkActionTypes(const std::vector<std::string>& words) {
    SOptions rows;
    for (const std::string& word : words) {
        const int type = ParkActionTypeOf(word);
        // A word without a type is skipped, and a row's position can differ from its type: for
        // "patrol" and "preset" the rows are 0 and 1 but their values are 3 and 5.
        if (type >= 0) {
            rows.push_back({type, tr(kCcdOtherParkActions[type].text)});
        }
    }
    return rows;
}

bool CCDOtherRules::ParkActionOffered(const PTZAbility& ability) { return ability.parkAction.m_bCapable; }

std::optional<CCDOtherRules::SRange> CCDOtherRules::ParkTimeRange(const PTZAbility& ability) {
    if (!ParkActionOffered(ability)) {
        return std::nullopt;
    }
    return CcdOtherRangeOf(ability.parkAction.parkTime);
}

bool CCDOtherRules::ParkTakesNumber(int type) {
    return type == kParkPatrol || type == kParkPattern || type == kParkPreset;
}

std::optional<CCDOtherRules::SRange> CCDOtherRules::ParkNumberRange(const PTZAbility& ability, int type) {
    const ParkAction& park = ability.parkAction;
    // Type 5 takes the preset limits, while type 0, a scan, falls to the default and has no range,
    // as does any kind for which ParkTakesNumber is false.
    switch (type) {
        case kParkPatrol:
            return CcdOtherRangeOf(park.patrolID);
        case kParkPattern:
            return CcdOtherRangeOf(park.patternID);
        case kParkPreset:
            return CcdOtherRangeOf(park.presetID);
        default:
            return std::nullopt;
    }
}

bool CCDOtherRules::ParkNumberOffered(const PTZAbility& ability) {
    const ParkAction& park = ability.parkAction;
    return park.m_bCapable && (park.patrolID.m_bCapable || park.patternID.m_bCapable || park.presetID.m_bCapable);
}

QString CCDOtherRules::ParkNumberText(const NET_DVR_PTZ_PARKACTION_CFG& record) {
    return record.wID == 0 ? QStringLiteral("1") : QString::number(record.wID);
}

QString CCDOtherRules::ParkTimeTip(const SRange& range) {
    return tr("Park time ranges from %1 to %2").arg(range.min).arg(range.max);
}

QString CCDOtherRules::ParkNumberTip(const SRange& range) {
    return tr("ID ranges from %1 to %2").arg(range.min).arg(range.max);
}

int CCDOtherRules::FieldNumber(const QString& text) {
    bool ok = false;
    // Surrounding spaces are dropped, so " 12 " reads 12, while "12a", an empty field and
    // 99999999999 all read 0.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Both limits belong to the range. Since unreadable text counts as 0, a range of 1 to 8 refuses an
// empty field just as it refuses 9.
bool CCDOtherRules::InRange(const QString& text, const SRange& range) {
    const int value = FieldNumber(text);
    return value >= range.min && value <= range.max;
}

// The type and the number are cut to 16 bits and no range is checked here; InRange is the check
// for the texts and belongs before this call.
void CCDOtherRules::StoreParkAction(NET_DVR_PTZ_PARKACTION_CFG& record, const SParkForm& form) {
    if (form.enabled) {
        // The outer test asks whether the switch has a value, the inner one what it is: a present
        // false writes 0, an absent one writes nothing.
        record.byEnable = *form.enabled ? 1 : 0;
    }
    if (form.parkTime) {
        record.iParkTime = static_cast<LONG>(FieldNumber(*form.parkTime));
    }
    if (form.type) {
        record.wActionType = static_cast<WORD>(*form.type);
    }
    if (form.number) {
        record.wID = static_cast<WORD>(FieldNumber(*form.number));
    }
}

}  // namespace YKConfig
