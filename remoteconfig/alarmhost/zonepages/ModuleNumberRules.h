#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_MODULENUMBERRULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_MODULENUMBERRULES_H

#include <vector>

#include <QString>

#include "MinMaxAttributeElement.h"
#include "XRNetSDK.h"

namespace YKConfig {

class CAlarmDeviceNameResource;

// The points a module number dialog lists.
enum ModuleNoType { MODULE_NO_ZONE = 0, MODULE_NO_TRIGGER = 1 };

// A point's place on the panel's expansion modules, from either record.
struct tagModuleParam {
    WORD wPointNo = 0;
    BYTE byModuleType = 0;
    BYTE byModuleStatus = 0;
    WORD wModuleAddress = 0;
    BYTE byModuleChan = 0;
};

struct SModuleEntry {
    QString text;
    int value = 0;
};

// The module number dialog without widgets.
class ModuleNumberRules {
public:
    static constexpr int kNoAddress = 0xFFFF;
    static constexpr int kNoChannel = 255;
    static constexpr int kUnknownType = 255;

    static tagModuleParam AlarmInParam2ModuleParam(const NET_DVR_ALARMIN_PARAM& record);
    static tagModuleParam AlarmOutParam2ModuleParam(const NET_DVR_ALARMOUT_PARAM& record);
    // The channels a module of the type has; 0 for a type outside 1 to 5.
    static int GetMaxChanNo(ModuleNoType kind, int type);
    static int ModuleTypeOf(ModuleNoType kind, const NET_DVR_ALARMHOST_MODULE_CFG& module);
    // Empty without `names`.
    static QString ModuleTypeName(ModuleNoType kind, int type, const CAlarmDeviceNameResource* names);

    // `first` to `last` and then "invalid"; only "invalid" when first > last.
    static std::vector<SModuleEntry> Entries(int first, int last, int invalidValue);
    static std::vector<SModuleEntry> AddressEntries(const MinMaxAttributeElement& moduleNo);
    static std::vector<SModuleEntry> ChannelEntries(int channels);

    // What Apply puts into the record read for the row.
    static void StoreModule(NET_DVR_ALARMIN_PARAM& record, int address, int channel, int type);
    static void StoreModule(NET_DVR_ALARMOUT_PARAM& record, int address, int channel, int type);
};

}  // namespace YKConfig

#endif
