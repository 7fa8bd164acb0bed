/*
 * Works on records and error maps that the caller passes in. The copy methods overwrite chosen
 * fields of a target record, so the caller must have read that record first. SensorFailures turns
 * numbers from 1 into indexes from 0, and FailureLines adds the 1 back, so the maps given to it
 * must count from 0.
 */
#include "common/CCopyToRules.h"

#include <QCoreApplication>

#include <cstring>

#include "Message/CErrorInfoMgr.h"

namespace YKConfig {

namespace {

// The SDK's error table, the source CErrorInfoMgr names 1.
constexpr int kCopyErrorFromSdk = 1;

}  // namespace

void CCopyToRules::CopyZone(const NET_DVR_ALARMIN_PARAM& source, NET_DVR_ALARMIN_PARAM& target) {
    target.wDetectorType = source.wDetectorType;
    target.byType = source.byType;
    target.byUploadAlarmRecoveryReport = source.byUploadAlarmRecoveryReport;
    target.dwParam = source.dwParam;
    std::memcpy(target.byAssociateAlarmOut, source.byAssociateAlarmOut, sizeof(target.byAssociateAlarmOut));
    std::memcpy(target.byAssociateSirenOut, source.byAssociateSirenOut, sizeof(target.byAssociateSirenOut));
    target.bySensitivityParam = source.bySensitivityParam;
    target.byArrayBypass = source.byArrayBypass;
}

void CCopyToRules::CopyTrigger(const NET_DVR_ALARMOUT_PARAM& source, NET_DVR_ALARMOUT_PARAM& target) {
    target.wDelay = source.wDelay;
    std::memcpy(target.byRes1, source.byRes1, sizeof(target.byRes1));
}

std::map<int, int> CCopyToRules::SensorFailures(const std::map<int, int>& infoErrors,
                                                const std::map<int, int>& jointErrors) {
    std::map<int, int> failures;
    for (const std::map<int, int>* errors : {&infoErrors, &jointErrors}) {
        for (const auto& failed : *errors) {
            // emplace leaves an existing key alone, and infoErrors is walked first: {3: 7} with
            // {3: 9, 5: 2} gives {2: 7, 4: 2}.
            failures.emplace(failed.first - 1, failed.second);
        }
    }
    return failures;
}

QStringList CCopyToRules::FailureLines(const QString& typeText, const std::map<int, int>& errors) {
    QStringList lines;
    for (const auto& failed : errors) {
        // The text is looked up in the context of CCopyToUI, so a translation must be filed there.
        // Key 2 with the kind "Analog" reads "Error: Analog 3: " and then the SDK's text.
        lines << QCoreApplication::translate("YKConfig::CCopyToUI", "Error: ") + typeText + QLatin1Char(' ') +
                     QString::number(failed.first + 1) + QStringLiteral(": ") +
                     CErrorInfoMgr::GetErrorInfoByCode(kCopyErrorFromSdk, failed.second);
    }
    return lines;
}

}  // namespace YKConfig
