#include "StreamConfigRows.h"

#include <new>

#include "StreamConfigClasses.h"

namespace YKConfig {

namespace {

constexpr const char* GenericCall(int command, const char* call) { return command == -999 ? nullptr : call; }

}  // namespace

const std::vector<SStreamConfigRow>& StreamConfigRows() {
#define YK_STREAM_CONFIG_ENTRY(Class, id, bytes, get, set, meaning, readCall, writeCall, own) \
    {#Class,                                                                                  \
     id,                                                                                      \
     bytes,                                                                                   \
     get,                                                                                     \
     set,                                                                                     \
     EStreamChannel::meaning,                                                                 \
     []() -> StreamConfigInterface* { return new (std::nothrow) Class; },                     \
     readCall,                                                                                \
     writeCall,                                                                               \
     own},
#define YK_STREAM_CONFIG_ROW(Class, id, Record, bytes, get, set, meaning)                                 \
    YK_STREAM_CONFIG_ENTRY(Class, id, bytes, get, set, meaning, GenericCall(get, "NET_DVR_GetDVRConfig"), \
                           GenericCall(set, "NET_DVR_SetDVRConfig"), false)
#define YK_STREAM_CONFIG_HOOKED_ROW(Class, id, Record, bytes, get, set, meaning, Base) \
    YK_STREAM_CONFIG_ROW(Class, id, Record, bytes, get, set, meaning)
#define YK_STREAM_CONFIG_OWN_ROW(Class, id, Record, bytes, get, set, meaning, readCall, writeCall) \
    YK_STREAM_CONFIG_ENTRY(Class, id, bytes, get, set, meaning, readCall, writeCall, true)
    static const std::vector<SStreamConfigRow> rows = {YK_STREAM_CONFIG_SAME_GET_ROWS(YK_STREAM_CONFIG_ROW)
                                                           YK_STREAM_CONFIG_HOOKED_ROWS(YK_STREAM_CONFIG_HOOKED_ROW)
                                                               YK_STREAM_CONFIG_OWN_ROWS(YK_STREAM_CONFIG_OWN_ROW)};
#undef YK_STREAM_CONFIG_OWN_ROW
#undef YK_STREAM_CONFIG_HOOKED_ROW
#undef YK_STREAM_CONFIG_ROW
#undef YK_STREAM_CONFIG_ENTRY
    return rows;
}

const SStreamConfigRow* FindStreamConfigRow(int configId) {
    for (const SStreamConfigRow& row : StreamConfigRows()) {
        if (row.configId == configId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace YKConfig
