#include "zonepages/TriggerRecordRules.h"

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "common/CAlarmDeviceNameResource.h"

namespace YKConfig {

namespace {

// The cells' texts are the trigger page's.
QString TriggerPageText(const char* text) { return QCoreApplication::translate("YKConfig::CTriggerConfig", text); }

constexpr unsigned kTriggerModuleOnline = 1;
constexpr unsigned kTriggerModuleOffline = 2;
constexpr unsigned kTriggerNoModuleAddress = 0xFFFF;
constexpr unsigned kTriggerNoModuleChannel = 255;

}  // namespace

int TriggerRecordRules::Index(const NET_DVR_ALARMOUT_PARAM& record, int position, bool moduleInfo) {
    return moduleInfo ? static_cast<int>(record.wTriggerIndex) : position;
}

STriggerRow TriggerRecordRules::Row(const NET_DVR_ALARMOUT_PARAM& record, int position, bool moduleInfo,
                                    const CAlarmDeviceNameResource* names) {
    STriggerRow row;
    row.index = Index(record, position, moduleInfo);
    row.number = QString::number(row.index + 1);
    row.name = Name(record);
    row.delay = DelayText(record);
    if (!moduleInfo) {
        return row;
    }
    if (record.byModuleStatus == kTriggerModuleOffline) {
        row.status = TriggerPageText(QT_TRANSLATE_NOOP("YKConfig::CTriggerConfig", "Offline"));
    } else if (record.byModuleStatus == kTriggerModuleOnline) {
        row.status = TriggerPageText(QT_TRANSLATE_NOOP("YKConfig::CTriggerConfig", "Online"));
    }
    const QString invalid = TriggerPageText(QT_TRANSLATE_NOOP("YKConfig::CTriggerConfig", "invalid"));
    const unsigned address = record.wModuleAddress;
    row.address = address == kTriggerNoModuleAddress ? invalid : QString::number(address);
    row.channel = record.byModuleChan == kTriggerNoModuleChannel ? invalid : QString::number(record.byModuleChan);
    if (names != nullptr) {
        row.type = names->NameOf(static_cast<EnumTriggerModuleType>(record.byModuleType));
    }
    return row;
}

QString TriggerRecordRules::Name(const NET_DVR_ALARMOUT_PARAM& record) { return DeviceFieldText(record.byName, true); }

QString TriggerRecordRules::DelayText(const NET_DVR_ALARMOUT_PARAM& record) {
    return QString::number(static_cast<unsigned>(record.wDelay));
}

void TriggerRecordRules::Store(NET_DVR_ALARMOUT_PARAM& record, const QString& name, const QString& delay) {
    StoreDeviceField(record.byName, name.trimmed(), true);
    record.wDelay = static_cast<WORD>(delay.trimmed().toUInt(nullptr, 10));
}

}  // namespace YKConfig
