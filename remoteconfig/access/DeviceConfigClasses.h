#ifndef YK_CONFIG_ACCESS_DEVICECONFIGCLASSES_H
#define YK_CONFIG_ACCESS_DEVICECONFIGCLASSES_H

#include <type_traits>

#include "AbsDevConfigWithSameGet.h"
#include "ATMConfig.h"
#include "ATMProtocol.h"
#include "ArrayListConfig.h"
#include "CertInfoConfig.h"
#include "DevWorkStatus.h"
#include "DeviceConfigRows.h"
#include "DeviceConfigRules.h"
#include "FTPV40Config.h"
#include "HDConfig.h"
#include "IPAlarmInConfig.h"
#include "IPAlarmInV40Config.h"
#include "IPCCustomProConfig.h"
#include "IPProtolConfig.h"
#include "NetWorkConfig.h"
#include "PhyDiskListConfig.h"
#include "PinConfig.h"
#include "RTSPConfig.h"
#include "ScaleConfig.h"
#include "SecondFTPV40Config.h"
#include "UPnPStatusConfig.h"
#include "VirtualDiskConfig.h"
#include "UserRight.h"
#include "WPSConnectConfig.h"

namespace YKConfig {

// One class per row: the structure, the commands and the reboot rule are
// all that differ, so accessors over one structure (the two FTP servers)
// share the template but keep separate copies.
#define YK_DEVICE_CONFIG_CLASS(Class, id, id2, Record, bytes, get, set, channel, reboot) \
    static_assert(sizeof(Record) == (bytes), #Record " is " #bytes " bytes");            \
    class Class : public AbsDevConfigWithSameGet<Record> {                               \
    public:                                                                              \
        Class() : AbsDevConfigWithSameGet<Record>(get, set, channel) {}                  \
        int IsNeedReboot(int which) override { return RebootBy(reboot, which); }         \
    };
YK_DEVICE_CONFIG_SAME_GET_ROWS(YK_DEVICE_CONFIG_CLASS)
#undef YK_DEVICE_CONFIG_CLASS

// The classes with device steps of their own are declared in their own
// files; here their rows are held to the structures they name.
#define YK_DEVICE_CONFIG_OWN_CHECK(Class, id, id2, Record, bytes, readCall, writeCall) \
    static_assert(sizeof(Record) == (bytes), #Record " is " #bytes " bytes");          \
    static_assert(std::is_base_of<AbstractDeviceConfig<Record>, Class>::value, #Class " keeps " #Record);
YK_DEVICE_CONFIG_OWN_ROWS(YK_DEVICE_CONFIG_OWN_CHECK)
#undef YK_DEVICE_CONFIG_OWN_CHECK

}  // namespace YKConfig

#endif
