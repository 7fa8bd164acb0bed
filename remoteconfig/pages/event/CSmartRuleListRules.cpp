#include "event/CSmartRuleListRules.h"

#include <algorithm>

#include <QCoreApplication>

namespace YKConfig {

namespace {

constexpr const char* kContext = "YKConfig::CSmartRuleList";

QString Text(const char* source) { return QCoreApplication::translate(kContext, source); }

}  // namespace

QStringList CSmartRuleListRules::Columns(EKind kind) {
    if (kind == EKind::Traverse) {
        return {Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Line")),
                Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Direction")),
                Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Sensitivity"))};
    }
    return {Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Region")),
            Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Corners")),
            Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Duration (s)")),
            Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Sensitivity")),
            Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Percentage"))};
}

QString CSmartRuleListRules::DirectionText(int direction) {
    switch (direction) {
        case 0:
            return Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Both Ways"));
        case 1:
            return Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Left to Right"));
        case 2:
            return Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Right to Left"));
        default:
            return Text(QT_TRANSLATE_NOOP("YKConfig::CSmartRuleList", "Unknown"));
    }
}

std::vector<QStringList> CSmartRuleListRules::Rows(const NET_VCA_TRAVERSE_PLANEPARAM& record) {
    std::vector<QStringList> rows;
    for (int i = 0; i < NET_VCA_MAX_ALERT_LINES; ++i) {
        const NET_VCA_ALERT_LINE& line = record.struAlertLine[i];
        if (line.byEnable == 0) {
            continue;
        }
        rows.push_back(
            {QString::number(i + 1), DirectionText(line.byCrossDirection), QString::number(line.bySensitivity)});
    }
    return rows;
}

std::vector<QStringList> CSmartRuleListRules::Rows(const NET_VCA_FIELDDETECION& record) {
    std::vector<QStringList> rows;
    for (int i = 0; i < NET_VCA_MAX_INTRUSION_REGIONS; ++i) {
        const NET_VCA_INTRUSION_REGION& region = record.struRegion[i];
        if (region.byEnable == 0) {
            continue;
        }
        const int corners = std::min<int>(region.byPointNum, NET_VCA_MAX_REGION_POINTS);
        rows.push_back({QString::number(i + 1), QString::number(corners), QString::number(region.byDuration),
                        QString::number(region.bySensitivity), QString::number(region.byRate)});
    }
    return rows;
}

}  // namespace YKConfig
