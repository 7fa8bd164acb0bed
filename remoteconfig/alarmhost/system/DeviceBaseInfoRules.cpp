#include "system/DeviceBaseInfoRules.h"

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/DeviceVersionText.h"
#include "common/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

SDeviceBaseInfoView DeviceBaseInfoRules::View(const NET_DVR_DEVICECFG_V40& record) {
    SDeviceBaseInfoView view;
    view.type = DeviceFieldText(record.byDevTypeName, true);
    view.serial = DeviceFieldText(record.sSerialNumber, true);
    view.name = DeviceFieldText(record.sDVRName, true);
    view.deviceId = QString::number(record.dwDVRID);
    view.version =
        QString::fromStdString(ConvertDeviceSoftwareVersionToStr(record.dwSoftwareVersion, record.dwSoftwareBuildDate));
    view.hardware = HardwareText(record.dwHardwareVersion);
    view.overwrite = static_cast<int>(record.dwRecycleRecord);
    return view;
}

std::vector<int> DeviceBaseInfoRules::Counts(const CAlarmDeviceAbilityHelper& counts) {
    return {counts.GetLocalDefenceAreaNum(),
            counts.GetExtendDefenceAreaNum(),
            counts.GetLocalTriggerNum(),
            counts.GetExtendTriggerNum(),
            counts.GetLocalSensorNum(),
            counts.GetExtendSensorNum(),
            counts.GetSirenNum(),
            counts.GetSubsysyemNum(),
            counts.GetPublicSubsystem(),
            counts.GetLocalRS485Num(),
            counts.GetExtendRS485Num(),
            counts.GetKeyboardNum(),
            counts.GetOverallKeyboardNum(),
            counts.GetAnalogChannelNum()};
}

void DeviceBaseInfoRules::Store(const SDeviceBaseInfoEdit& edit, NET_DVR_DEVICECFG_V40& record) {
    record.dwRecycleRecord = static_cast<DWORD>(edit.overwrite);
    StoreDeviceField(record.sDVRName, edit.name.trimmed(), true);
    bool ok = false;
    const uint id = edit.deviceId.trimmed().toUInt(&ok);
    record.dwDVRID = ok ? id : 0;
}

QString DeviceBaseInfoRules::HardwareText(DWORD version) { return QStringLiteral("0x") + QString::number(version, 16); }

QString DeviceBaseInfoRules::SettingName() {
    return QCoreApplication::translate("YKConfig::CDeviceBaseInfo", "Base Information");
}

}  // namespace YKConfig
