#include "network/CQosCfgRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace {

QString QosText(const char* text) { return QCoreApplication::translate("YKConfig::CQosCfg", text); }

BYTE Dscp(const QString& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    return ok && value <= static_cast<uint>(CQosCfgRules::kMaxDscp) ? static_cast<BYTE>(value) : 0;
}

}  // namespace

int CQosCfgRules::EnabledState(const tagNET_DVR_QOS_CFG& record) { return record.byEnable <= 1 ? record.byEnable : -1; }

int CQosCfgRules::SplitState(const tagNET_DVR_QOS_CFG& record) { return record.byFlag <= 1 ? record.byFlag : -1; }

SQosForm CQosCfgRules::Form(const tagNET_DVR_QOS_CFG& record) {
    SQosForm form;
    form.enabled = record.byEnable == 1;
    form.manage = QString::number(record.byManageDscp);
    form.alarm = QString::number(record.byAlarmDscp);
    form.video = QString::number(record.byVideoDscp);
    form.audio = QString::number(record.byAudioDscp);
    return form;
}

QString CQosCfgRules::VideoLabel(bool split) {
    return split ? QosText(QT_TRANSLATE_NOOP("YKConfig::CQosCfg", "Video DSCP:"))
                 : QosText(QT_TRANSLATE_NOOP("YKConfig::CQosCfg", "Video&Audio DSCP:"));
}

void CQosCfgRules::Store(const SQosForm& form, tagNET_DVR_QOS_CFG& record) {
    record.byEnable = form.enabled ? 1 : 0;
    record.byManageDscp = Dscp(form.manage);
    record.byAlarmDscp = Dscp(form.alarm);
    record.byVideoDscp = Dscp(form.video);
    record.byAudioDscp = Dscp(form.audio);
}

void CQosCfgRules::Store(const SQosForm& form, const SQosForm& shown, tagNET_DVR_QOS_CFG& record) {
    tagNET_DVR_QOS_CFG edited = record;
    Store(form, edited);
    if (form.enabled != shown.enabled) {
        record.byEnable = edited.byEnable;
    }
    if (form.manage != shown.manage) {
        record.byManageDscp = edited.byManageDscp;
    }
    if (form.alarm != shown.alarm) {
        record.byAlarmDscp = edited.byAlarmDscp;
    }
    if (form.video != shown.video) {
        record.byVideoDscp = edited.byVideoDscp;
    }
    if (form.audio != shown.audio) {
        record.byAudioDscp = edited.byAudioDscp;
    }
}

QString CQosCfgRules::RangeText() {
    return QosText(QT_TRANSLATE_NOOP("YKConfig::CQosCfg", "DSCP ranges from 0 to 63."));
}

}  // namespace YKConfig
