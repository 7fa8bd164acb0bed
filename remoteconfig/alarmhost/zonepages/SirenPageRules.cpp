#include "zonepages/SirenPageRules.h"

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

bool SirenPageRules::HasEnableFlag(int siren) {
    return siren >= 0 && static_cast<size_t>(siren) < sizeof(NET_DVR_ALARMHOST_ENABLECFG::bySirenEnable);
}

bool SirenPageRules::Enabled(const NET_DVR_ALARMHOST_ENABLECFG& record, int siren) {
    return HasEnableFlag(siren) && record.bySirenEnable[siren] == 1;
}

void SirenPageRules::SetEnabled(NET_DVR_ALARMHOST_ENABLECFG& record, int siren, bool enabled) {
    if (HasEnableFlag(siren)) {
        record.bySirenEnable[siren] = enabled ? 1 : 0;
    }
}

QString SirenPageRules::Name(const NET_DVR_SIREN_PARAM& record) { return DeviceFieldText(record.byName, true); }

QString SirenPageRules::DelayText(const NET_DVR_SIREN_PARAM& record) {
    return QString::number(static_cast<unsigned>(record.wDelay));
}

void SirenPageRules::Store(NET_DVR_SIREN_PARAM& record, const QString& name, const QString& delay, bool delayShown) {
    record.dwSize = sizeof(record);
    StoreDeviceField(record.byName, name.trimmed(), true);
    if (delayShown) {
        record.wDelay = static_cast<WORD>(delay.trimmed().toUInt(nullptr, 10));
    }
}

bool SirenPageRules::DelayInRange(const QString& delay, uint32_t minimum, uint32_t maximum) {
    // A text that is no number reads as 0, as the panel's own field would.
    const qulonglong value = delay.toULongLong(nullptr, 10);
    return value >= minimum && value <= maximum;
}

QString SirenPageRules::NameRefusal(const QString& name) {
    if (CanEncodeText(name.trimmed(), true)) {
        return QString();
    }
    return QCoreApplication::translate("YKConfig::CSirenConfig",
                                       "The siren name contains characters the device cannot store.");
}

QString SirenPageRules::DelayRangeText(uint32_t minimum, uint32_t maximum) {
    return QCoreApplication::translate("YKConfig::CSirenConfig", "Siren delay time ranges from %1s to %2s.")
        .arg(minimum)
        .arg(maximum);
}

}  // namespace YKConfig
