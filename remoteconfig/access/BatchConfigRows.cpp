#include "BatchConfigRows.h"

#include <new>

#include "BatchConfigClasses.h"

namespace YKConfig {

const std::vector<SBatchConfigRow>& BatchConfigRows() {
#define YK_BATCH_CONFIG_ENTRY(Class, Record, recordBytes, Cond, condBytes, id, get, set) \
    {#Class, id, recordBytes, condBytes, get, set, []() -> BatchConfigInterface* { return new (std::nothrow) Class; }},
    static const std::vector<SBatchConfigRow> rows = {YK_BATCH_CONFIG_ROWS(YK_BATCH_CONFIG_ENTRY)};
#undef YK_BATCH_CONFIG_ENTRY
    return rows;
}

const SBatchConfigRow* FindBatchConfigRow(int configId) {
    for (const SBatchConfigRow& row : BatchConfigRows()) {
        if (row.configId == configId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace YKConfig
