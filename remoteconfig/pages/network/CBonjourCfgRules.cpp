#include "network/CBonjourCfgRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "TouchedFields.h"

namespace YKConfig {

bool PraseFriendlyName(const QString& name) {
    // \w of Unicode properties takes letters, digits and marks of any script
    // and "_", as the name rule always did.
    static const QRegularExpression rule(QStringLiteral("\\A[\\-\\w]+\\z"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return rule.match(name).hasMatch();
}

int CBonjourCfgRules::EnabledState(const tagNET_DVR_BONJOUR_CFG& record) {
    return record.bonjourEnabled <= 1 ? record.bonjourEnabled : -1;
}

QString CBonjourCfgRules::FriendlyName(const tagNET_DVR_BONJOUR_CFG& record) {
    return DeviceFieldText(record.sFriendlyName, true);
}

bool CBonjourCfgRules::Store(bool enabled, const QString& name, tagNET_DVR_BONJOUR_CFG& record) {
    const QString trimmed = name.trimmed();
    if (!Refusal(trimmed).isEmpty()) {
        return false;
    }
    record.bonjourEnabled = enabled ? 1 : 0;
    StoreDeviceField(record.sFriendlyName, trimmed, true);
    return true;
}

bool CBonjourCfgRules::Store(bool enabled, const QString& name, bool shownEnabled, const QString& shownName,
                             tagNET_DVR_BONJOUR_CFG& record) {
    tagNET_DVR_BONJOUR_CFG edited = record;
    if (!Store(enabled, name, edited)) {
        return false;
    }
    using R = tagNET_DVR_BONJOUR_CFG;
    TakeTouched(enabled != shownEnabled, edited, &R::bonjourEnabled, record);
    TakeTouched(name != shownName, edited, &R::sFriendlyName, record);
    return true;
}

QString CBonjourCfgRules::Refusal(const QString& name) {
    const QString trimmed = name.trimmed();
    // A letter of a script the device's code page lacks would reach every
    // browser of the network as "?".
    if (!CanEncodeText(trimmed, true)) {
        return QCoreApplication::translate("YKConfig::CBonjourCfg",
                                           "The friendly name contains characters the device cannot store.");
    }
    return PraseFriendlyName(trimmed) ? QString() : RefusalText();
}

QString CBonjourCfgRules::RefusalText() {
    return QCoreApplication::translate("YKConfig::CBonjourCfg",
                                       "Only numbers,English captials,'_' and '-' are accepted.");
}

}  // namespace YKConfig
