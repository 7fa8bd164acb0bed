#include "network/UploadModeRules.h"

#include <algorithm>

#include <QCoreApplication>

namespace YKConfig {

namespace {

#define YK_UPLOAD_CONTEXT "YKConfig::CUploadModeCfg"

QString UploadModeText(const char* text) { return QCoreApplication::translate(YK_UPLOAD_CONTEXT, text); }

struct SUploadToken {
    const char* token;
    const char* text;
    int value;
};

// clang-format off
const SUploadToken kDataTypeTokens[] = {
    {"allAlarmData",     QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "All Alarm Data"),         1},
    {"allNonAlarmData",  QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "All None Alarm Data"),    2},
    {"allData",          QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "All Data"),               3},
    {"zoonAlarmData",    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Zone Alarm Report"),      4},
    {"zoonNonAlarmData", QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "None Zone Alarm Report"), 5},
};

const SUploadToken kNonZoneTokens[] = {
    {"softZoneReport",      QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Soft Zone Report"),      0},
    {"systemStatusReport",  QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "System Status Report"),  1},
    {"cancelReport",        QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Cancel Report"),         2},
    {"testReport",          QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Test Report"),           3},
    {"armReport",           QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Arming Report"),         4},
    {"disarmReport",        QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Disarming Report"),      5},
    {"duressReport",        QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Duress Report"),         6},
    {"alarmRestoreReport",  QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Alarm Restore Report"),  7},
    {"bypassReport",        QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Bypass Report"),         8},
    {"bypassRestoreReport", QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Bypass Restore Report"), 9},
};

const char* const kUploadChannelNames[UploadModeRules::kChannelValues] = {
    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "close"),
    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "T1"),
    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "T2"),
    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "N1"),
    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "N2"),
    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "G1"),
    QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "G2"),
};
// clang-format on

const SUploadToken* FindUploadToken(const SUploadToken* begin, const SUploadToken* end, const std::string& token) {
    const SUploadToken* found =
        std::find_if(begin, end, [&token](const SUploadToken& entry) { return token == entry.token; });
    return found != end ? found : nullptr;
}

}  // namespace

int UploadModeRules::GroupCount(int capabilityCount) { return std::clamp(capabilityCount, 0, kMaxGroups); }

int UploadModeRules::ZoneCount(int capabilityCount) { return std::clamp(capabilityCount, 0, kMaxZones); }

std::vector<SUploadOption> UploadModeRules::DataTypes(const std::vector<std::string>& tokens) {
    std::vector<SUploadOption> options;
    for (const std::string& token : tokens) {
        if (const SUploadToken* found =
                FindUploadToken(std::begin(kDataTypeTokens), std::end(kDataTypeTokens), token)) {
            options.push_back({UploadModeText(found->text), found->value});
        }
    }
    return options;
}

std::vector<SNonZoneRow> UploadModeRules::NonZoneRows(const std::vector<std::string>& tokens) {
    std::vector<SNonZoneRow> rows;
    for (const std::string& token : tokens) {
        const SUploadToken* found = FindUploadToken(std::begin(kNonZoneTokens), std::end(kNonZoneTokens), token);
        rows.push_back(found != nullptr ? SNonZoneRow{UploadModeText(found->text), found->value} : SNonZoneRow{});
    }
    return rows;
}

SUploadModeForm UploadModeRules::Show(const ReportCentreRecord& record, int sendRows, int zoneRows,
                                      const std::vector<int>& nonZoneValues) {
    SUploadModeForm form;
    form.enable = record.byValid != 0;
    form.dataType = record.byDataType;
    for (int c = 0; c < kChannelColumns; ++c) {
        form.channels[static_cast<size_t>(c)] = record.byChanAlarmMode[c];
    }
    sendRows = std::clamp(sendRows, 0, kMaxGroups);
    for (int k = 0; k < sendRows; ++k) {
        form.send.push_back(record.byDealFailCenter[k] == 1);
    }
    zoneRows = std::clamp(zoneRows, 0, kMaxZones);
    for (int i = 0; i < zoneRows; ++i) {
        form.zones.push_back(record.byZoneReport[i] == 1);
    }
    for (const int value : nonZoneValues) {
        const bool known = value >= 0 && value < kNonZoneKinds;
        form.nonZone.emplace_back(value, known && record.byNonZoneReport[value] == 1);
    }
    return form;
}

void UploadModeRules::Store(ReportCentreRecord& record, int group, const SUploadModeForm& form) {
    record.dwSize = sizeof(ReportCentreRecord);
    record.byValid = form.enable ? 1 : 0;
    record.byDataType = static_cast<BYTE>(std::clamp(form.dataType, 0, 255));
    for (size_t k = 0; k < form.send.size() && k < static_cast<size_t>(kMaxGroups); ++k) {
        if (static_cast<int>(k) != group) {
            record.byDealFailCenter[k] = form.send[k] ? 1 : 0;
        }
    }
    for (int c = 0; c < kChannelColumns; ++c) {
        const int value = form.channels[static_cast<size_t>(c)];
        if (value >= 0 && value < kChannelValues) {
            record.byChanAlarmMode[c] = static_cast<BYTE>(value);
        }
    }
    for (size_t i = 0; i < form.zones.size() && i < static_cast<size_t>(kMaxZones); ++i) {
        record.byZoneReport[i] = form.zones[i] ? 1 : 0;
    }
    for (const auto& row : form.nonZone) {
        if (row.first >= 0 && row.first < kNonZoneKinds) {
            record.byNonZoneReport[row.first] = row.second ? 1 : 0;
        }
    }
}

QString UploadModeRules::ChannelName(int value) {
    return value >= 0 && value < kChannelValues ? UploadModeText(kUploadChannelNames[value]) : QString();
}

int UploadModeRules::ChannelValue(const QString& text) {
    for (int value = 0; value < kChannelValues; ++value) {
        if (text == ChannelName(value)) {
            return value;
        }
    }
    return kNoName;
}

void UploadModeRules::SetChannel(ReportCentreRecord& record, int column, int value) {
    if (column < 0 || column >= kChannelColumns) {
        return;
    }
    record.dwSize = sizeof(ReportCentreRecord);
    record.byChanAlarmMode[column] = static_cast<BYTE>(std::clamp(value, 0, 255));
    CloseAfterGap(record);
}

void UploadModeRules::CloseAfterGap(ReportCentreRecord& record) {
    bool closed = false;
    for (BYTE& channel : record.byChanAlarmMode) {
        if (closed) {
            channel = 0;
        } else if (channel == 0) {
            closed = true;
        }
    }
}

std::set<int> UploadModeRules::UsedChannels(const ReportCentreRecord* records, int count) {
    std::set<int> used;
    count = std::clamp(count, 0, kMaxGroups);
    for (int g = 0; g < count; ++g) {
        for (const BYTE channel : records[g].byChanAlarmMode) {
            if (channel != 0) {
                used.insert(channel);
            }
        }
    }
    return used;
}

std::array<SChannelBox, 4> UploadModeRules::ChannelBoxes(const ReportCentreRecord& record, const std::set<int>& used,
                                                         int changed) {
    std::array<SChannelBox, 4> boxes;
    bool firstFreeOpen = true;
    for (int c = 0; c < kChannelColumns; ++c) {
        SChannelBox& box = boxes[static_cast<size_t>(c)];
        const int value = record.byChanAlarmMode[c];
        box.values.push_back(0);
        if (c == changed && value != 0) {
            box.keep = true;
            box.enabled = true;
            box.selected = value;
            continue;
        }
        if (value == 0 && !firstFreeOpen) {
            box.enabled = false;
            box.selected = 0;
            continue;
        }
        if (value == 0) {
            firstFreeOpen = false;
        }
        for (int v = 1; v < kChannelValues; ++v) {
            if (used.count(v) == 0 || v == value) {
                box.values.push_back(v);
            }
        }
        if (box.values.size() == 1) {
            // A value the page has no name for stays stored until the
            // operator picks another.
            box.enabled = false;
            box.selected = value == 0 ? 0 : -1;
        } else {
            box.enabled = true;
            box.selected = value < kChannelValues ? value : -1;
        }
    }
    return boxes;
}

QString UploadModeRules::SettingName() {
    return UploadModeText(QT_TRANSLATE_NOOP(YK_UPLOAD_CONTEXT, "Uploading Method Configuration"));
}

}  // namespace YKConfig
#undef YK_UPLOAD_CONTEXT
