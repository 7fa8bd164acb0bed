#ifndef YK_CONFIG_ACCESS_STREAMCONFIGCLASSES_H
#define YK_CONFIG_ACCESS_STREAMCONFIGCLASSES_H

#include "AbsStreamConfigWithSameGet.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "StreamConfigRows.h"

namespace YKConfig {

// One class per row: the structure and the commands are all that differ, so
// accessors over one structure (the holiday ones) share the template but
// keep separate caches.
#define YK_STREAM_CONFIG_CLASS(Class, id, Record, bytes, get, set, meaning)   \
    static_assert(sizeof(Record) == (bytes), #Record " is " #bytes " bytes"); \
    class Class : public AbsStreamConfigWithSameGet<Record> {                 \
    public:                                                                   \
        Class() : AbsStreamConfigWithSameGet<Record>(get, set) {}             \
    };
YK_STREAM_CONFIG_SAME_GET_ROWS(YK_STREAM_CONFIG_CLASS)
#undef YK_STREAM_CONFIG_CLASS

}  // namespace YKConfig

#endif
