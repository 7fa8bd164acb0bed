#include "StreamConfigRows.h"

#include <new>

#include "StreamConfigClasses.h"

namespace YKConfig {

const std::vector<SStreamConfigRow>& StreamConfigRows() {
#define YK_STREAM_CONFIG_ROW(Class, id, Record, bytes, get, set, meaning)                   \
    {#Class, id, bytes, get, set, EStreamChannel::meaning, []() -> StreamConfigInterface* { \
         return new (std::nothrow) Class;                                                   \
     }},
    static const std::vector<SStreamConfigRow> rows = {YK_STREAM_CONFIG_SAME_GET_ROWS(YK_STREAM_CONFIG_ROW)};
#undef YK_STREAM_CONFIG_ROW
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
