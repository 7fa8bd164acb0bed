#include "zonepages/ModuleNumberRules.h"

#include <QObject>

#include "common/AlarmDeviceEnums.h"
#include "common/CAlarmDeviceNameResource.h"

namespace YKConfig {

tagModuleParam ModuleNumberRules::AlarmInParam2ModuleParam(const NET_DVR_ALARMIN_PARAM& record) {
    tagModuleParam module;
    module.wPointNo = record.wZoneIndex;
    module.byModuleType = record.byModuleType;
    module.byModuleStatus = record.byModuleStatus;
    module.wModuleAddress = record.wModuleAddress;
    module.byModuleChan = record.byModuleChan;
    return module;
}

tagModuleParam ModuleNumberRules::AlarmOutParam2ModuleParam(const NET_DVR_ALARMOUT_PARAM& record) {
    tagModuleParam module;
    module.wPointNo = record.wTriggerIndex;
    module.byModuleType = record.byModuleType;
    module.byModuleStatus = record.byModuleStatus;
    module.wModuleAddress = record.wModuleAddress;
    module.byModuleChan = record.byModuleChan;
    return module;
}

int ModuleNumberRules::GetMaxChanNo(ModuleNoType kind, int type) {
    // clang-format off
    //                                 type:   1  2  3  4  5
    static const int kZoneChannels[] =       {0, 1, 2, 8, 8};
    // A single-zone trigger module drives two outputs.
    static const int kTriggerChannels[] =    {0, 4, 8, 2, 32};
    // clang-format on
    if (type < 1 || type > 5) {
        return 0;
    }
    return kind == MODULE_NO_TRIGGER ? kTriggerChannels[type - 1] : kZoneChannels[type - 1];
}

int ModuleNumberRules::ModuleTypeOf(ModuleNoType kind, const NET_DVR_ALARMHOST_MODULE_CFG& module) {
    return kind == MODULE_NO_TRIGGER ? module.byTriggerType : module.byZoneType;
}

QString ModuleNumberRules::ModuleTypeName(ModuleNoType kind, int type, const CAlarmDeviceNameResource* names) {
    if (names == nullptr) {
        return QString();
    }
    return kind == MODULE_NO_TRIGGER ? names->NameOf(static_cast<EnumTriggerModuleType>(type))
                                     : names->NameOf(static_cast<EnumDefenceModuleType>(type));
}

std::vector<SModuleEntry> ModuleNumberRules::Entries(int first, int last, int invalidValue) {
    std::vector<SModuleEntry> entries;
    for (int value = first; value <= last; ++value) {
        entries.push_back({QString::number(value), value});
    }
    entries.push_back({QObject::tr("invalid"), invalidValue});
    return entries;
}

std::vector<SModuleEntry> ModuleNumberRules::AddressEntries(const MinMaxAttributeElement& moduleNo) {
    // A range whose maximum is below its minimum offers no module at all.
    return Entries(static_cast<int>(moduleNo.m_nMin), static_cast<int>(moduleNo.m_nMax), kNoAddress);
}

std::vector<SModuleEntry> ModuleNumberRules::ChannelEntries(int channels) { return Entries(1, channels, kNoChannel); }

void ModuleNumberRules::StoreModule(NET_DVR_ALARMIN_PARAM& record, int address, int channel, int type) {
    record.wModuleAddress = static_cast<WORD>(address);
    record.byModuleChan = static_cast<BYTE>(channel);
    record.byModuleType = static_cast<BYTE>(type);
}

void ModuleNumberRules::StoreModule(NET_DVR_ALARMOUT_PARAM& record, int address, int channel, int type) {
    record.wModuleAddress = static_cast<WORD>(address);
    record.byModuleChan = static_cast<BYTE>(channel);
    record.byModuleType = static_cast<BYTE>(type);
}

}  // namespace YKConfig
