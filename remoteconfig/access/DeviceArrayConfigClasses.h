#ifndef YK_CONFIG_ACCESS_DEVICEARRAYCONFIGCLASSES_H
#define YK_CONFIG_ACCESS_DEVICEARRAYCONFIGCLASSES_H

#include "AbstractAlarmInConfig.h"
#include "AbstractAlarmInV40Config.h"
#include "AbstractAlarmOutConfig.h"
#include "DeviceArrayConfigRows.h"
#include "QuotaConfig.h"

namespace YKConfig {

// One class per alarm row: the record, the commands and the entry count are
// all that differ.
#define YK_ALARM_CONFIG_CLASS(Class, id, Base, Record, bytes, get, set, entries) \
    static_assert(sizeof(Record) == (bytes), #Record " is " #bytes " bytes");    \
    class Class : public Base<Record> {                                          \
    public:                                                                      \
        Class() : Base<Record>(entries, get, set) {}                             \
    };
YK_ALARM_CONFIG_ROWS(YK_ALARM_CONFIG_CLASS)
#undef YK_ALARM_CONFIG_CLASS

}  // namespace YKConfig

#endif
