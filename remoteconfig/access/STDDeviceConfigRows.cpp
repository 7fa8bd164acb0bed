#include "STDDeviceConfigRows.h"

#include <new>

#include "ActivatedIPCConfig.h"

namespace YKConfig {

const std::vector<SSTDDeviceConfigRow>& STDDeviceConfigRows() {
#define YK_STD_DEVICE_CONFIG_ENTRY(Class, id, Stru, size, get, set) \
    {#Class, id, #Stru, size, get, set, []() -> STDDeviceConfigInterface* { return new (std::nothrow) Class; }},
    static const std::vector<SSTDDeviceConfigRow> rows = {YK_STD_DEVICE_CONFIG_ROWS(YK_STD_DEVICE_CONFIG_ENTRY)};
#undef YK_STD_DEVICE_CONFIG_ENTRY
    return rows;
}

const SSTDDeviceConfigRow* FindSTDDeviceConfigRow(int configId) {
    for (const SSTDDeviceConfigRow& row : STDDeviceConfigRows()) {
        if (row.configId == configId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace YKConfig
