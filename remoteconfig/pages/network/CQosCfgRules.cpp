#include "network/CQosCfgRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace {

QString PageText(const char* text) { return QCoreApplication::translate("YKConfig::CQosCfg", text); }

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
    return split ? PageText(QT_TRANSLATE_NOOP("YKConfig::CQosCfg", "Video DSCP:"))
                 : PageText(QT_TRANSLATE_NOOP("YKConfig::CQosCfg", "Video&Audio DSCP:"));
}

void CQosCfgRules::Store(const SQosForm& form, tagNET_DVR_QOS_CFG& record) {
    record.byEnable = form.enabled ? 1 : 0;
    record.byManageDscp = Dscp(form.manage);
    record.byAlarmDscp = Dscp(form.alarm);
    record.byVideoDscp = Dscp(form.video);
    record.byAudioDscp = Dscp(form.audio);
}

QString CQosCfgRules::RangeText() {
    return PageText(QT_TRANSLATE_NOOP("YKConfig::CQosCfg", "DSCP ranges from 0 to 63."));
}

}  // namespace YKConfig
