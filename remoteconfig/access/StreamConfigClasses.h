#ifndef YK_CONFIG_ACCESS_STREAMCONFIGCLASSES_H
#define YK_CONFIG_ACCESS_STREAMCONFIGCLASSES_H

#include <type_traits>

#include "AbsStreamConfigWithSameGet.h"
#include "CompressionConfigBase.h"
#include "PictureDisplayCopy.h"
#include "SensorInfoCopy.h"
#include "StreamConfigWithRebootRule.h"
#include "UserRightV40.h"
#include "VideoInputConfigBase.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "StreamConfigRows.h"
#include "AnalogRealDataConfig.h"
#include "ArraySpaceAllocConfig.h"
#include "NetUserConfig.h"
#include "OperateUserConfig.h"
#include "PTZProtolConfig.h"
#include "PTZProtolExConfig.h"
#include "PictureColorConfig.h"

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

// The hooks of these rows come from their bases; the row fixes the
// structure and the commands as for the plain rows.
#define YK_STREAM_CONFIG_HOOKED_CLASS(Class, id, Record, bytes, get, set, meaning, Base)                      \
    static_assert(sizeof(Record) == (bytes), #Record " is " #bytes " bytes");                                 \
    static_assert(std::is_base_of<AbsStreamConfigWithSameGet<Record>, Base>::value, #Base " moves " #Record); \
    class Class : public Base {                                                                               \
    public:                                                                                                   \
        Class() : Base(get, set) {}                                                                           \
    };
YK_STREAM_CONFIG_HOOKED_ROWS(YK_STREAM_CONFIG_HOOKED_CLASS)
#undef YK_STREAM_CONFIG_HOOKED_CLASS

// The classes with transfers of their own are declared in their own files;
// here their rows are held to the structures they name.
#define YK_STREAM_CONFIG_OWN_CHECK(Class, id, Record, bytes, get, set, meaning, readCall, writeCall) \
    static_assert(sizeof(Record) == (bytes), #Record " is " #bytes " bytes");                        \
    static_assert(std::is_base_of<AbstractStreamConfig<Record>, Class>::value, #Class " keeps " #Record);
YK_STREAM_CONFIG_OWN_ROWS(YK_STREAM_CONFIG_OWN_CHECK)
#undef YK_STREAM_CONFIG_OWN_CHECK

}  // namespace YKConfig

#endif
