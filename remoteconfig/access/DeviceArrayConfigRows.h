#ifndef YK_CONFIG_ACCESS_DEVICEARRAYCONFIGROWS_H
#define YK_CONFIG_ACCESS_DEVICEARRAYCONFIGROWS_H

#include <cstdint>
#include <vector>

#include "DeviceConfigInterface.h"

namespace YKConfig {

// The whole-device accessors that keep one record per alarm input, alarm
// output or channel, one row each:
//   ROW(class, config id, template, record, its size, get command,
//       set command, entries)
// The alarm classes are made from their rows; the rows the hub's factory
// and the tests walk come from this list too. The large alarm input list's
// entry count is a bound until its first read.
#define YK_ALARM_CONFIG_ROWS(ROW)                                                                        \
    ROW(AlarmInConfig, 14, AbstractAlarmInConfig, NET_DVR_ALARMINCFG_V30, 1020, 1024, 1025, 160)         \
    ROW(HolidayAlarmInConfig, 16, AbstractAlarmInConfig, NET_DVR_HOLIDAY_HANDLE, 276, 1248, 1249, 160)   \
    ROW(AlarmInV40Config, 15, AbstractAlarmInV40Config, NET_DVR_ALARMINCFG_V40, 31920, 6181, 6182, 4128) \
    ROW(AlarmOutConfig, 13, AbstractAlarmOutConfig, NET_DVR_ALARMOUTCFG_V30, 280, 1026, 1027, 96)        \
    ROW(HolidayAlarmOutConfig, 17, AbstractAlarmOutConfig, NET_DVR_HOLIDAY_HANDLE, 276, 1250, 1251, 96)

struct SDeviceArrayConfigRow {
    const char* className;
    int configId;
    uint32_t entrySize;
    int getCommand;  // of one entry
    int setCommand;
    int entries;
    // A fresh accessor with its commands set, not yet bound to a login; null
    // when memory ran out.
    DeviceConfigInterface* (*create)();
};

// The alarm rows, then the per-channel disk quotas.
const std::vector<SDeviceArrayConfigRow>& DeviceArrayConfigRows();
// The row of `configId`; null for none.
const SDeviceArrayConfigRow* FindDeviceArrayConfigRow(int configId);

}  // namespace YKConfig

#endif
