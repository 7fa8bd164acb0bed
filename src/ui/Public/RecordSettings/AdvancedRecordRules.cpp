#include "Public/RecordSettings/AdvancedRecordRules.h"

#include <QtGlobal>

KELO_WIDGET_NS_BEGIN

std::vector<CAdvancedRecordRules::Item> CAdvancedRecordRules::PreRecordItems(bool withNoLimit) {
    std::vector<Item> items = {
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "No PreRecord"), 0}, {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5s"), 1},
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10s"), 2},          {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "15s"), 3},
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "20s"), 4},          {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "25s"), 5},
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "30s"), 6},
    };
    if (withNoLimit) {
        items.push_back({QT_TRANSLATE_NOOP("AdvancedRecordCfg", "No Limit"), 7});
    }
    return items;
}

std::vector<CAdvancedRecordRules::Item> CAdvancedRecordRules::PostRecordItems() {
    return {
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5s"), 0},  {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10s"), 1},
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "30s"), 2}, {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "1m"), 3},
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "2m"), 4},  {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "5m"), 5},
        {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "10m"), 6},
    };
}

std::vector<CAdvancedRecordRules::Item> CAdvancedRecordRules::NoYesItems() {
    return {{QT_TRANSLATE_NOOP("AdvancedRecordCfg", "No"), 0}, {QT_TRANSLATE_NOOP("AdvancedRecordCfg", "Yes"), 1}};
}

CAdvancedRecordRules::Controls CAdvancedRecordRules::ControlsFor(int deviceType, bool showRedundant, bool qr4712Type) {
    Controls controls;
    if constexpr (kKeloLibraryBuild) {
        // The PC storage server takes only the post-record time.
        if (deviceType == 203) {
            controls.preRecordEnabled = false;
            controls.durationEnabled = false;
            controls.redundantEnabled = false;
            controls.audioEnabled = false;
        }
    } else {
        controls.durationEnabled = qr4712Type;
        controls.redundantEnabled = qr4712Type;
        controls.audioEnabled = qr4712Type;
    }
    if (deviceType == 2301) {
        controls.durationEnabled = true;
        controls.audioRowShown = false;
    }
    if (!showRedundant) {
        controls.redundantRowShown = false;
    }
    return controls;
}

int CAdvancedRecordRules::Selected(const std::vector<Item>& items, long long stored) {
    for (const Item& item : items) {
        if (item.code == stored) {
            return item.code;
        }
    }
    return -1;
}

CAdvancedRecordRules::Shown CAdvancedRecordRules::Show(NET_DVR_RECORD_V30& record, const NET_DVR_STREAM_CABAC& cabac,
                                                       bool withNoLimit) {
    Shown shown;
    shown.preRecord = Selected(PreRecordItems(withNoLimit), record.dwPreRecordTime);
    shown.postRecord = Selected(PostRecordItems(), record.dwRecordTime);
    if (record.dwRecorderDuration > kMaxDuration) {
        record.dwRecorderDuration = kMaxDuration;
    }
    shown.duration = record.dwRecorderDuration;
    shown.redundant = Selected(NoYesItems(), record.byRedundancyRec);
    shown.audio = Selected(NoYesItems(), record.byAudioRec);
    shown.cabac = Selected(NoYesItems(), CabacFlag(cabac));
    return shown;
}

unsigned int CAdvancedRecordRules::DurationFromText(const QString& text) {
    bool ok = false;
    const unsigned short value = text.trimmed().toUShort(&ok, 10);
    return ok ? value : 0;
}

void CAdvancedRecordRules::Save(const Saved& values, NET_DVR_RECORD_V30& record, NET_DVR_STREAM_CABAC& cabac) {
    const auto code = [](int selected) { return selected < 0 ? 0 : selected; };
    record.dwPreRecordTime = static_cast<DWORD>(code(values.preRecord));
    record.dwRecordTime = static_cast<DWORD>(code(values.postRecord));
    record.dwRecorderDuration = values.duration;
    record.byRedundancyRec = static_cast<BYTE>(code(values.redundant));
    record.byAudioRec = static_cast<BYTE>(code(values.audio));
    cabac.byRes[0] = static_cast<BYTE>(code(values.cabac));
}

KELO_WIDGET_NS_END
