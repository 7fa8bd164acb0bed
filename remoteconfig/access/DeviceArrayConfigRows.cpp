#include "DeviceArrayConfigRows.h"

#include <new>

#include "DeviceArrayConfigClasses.h"

namespace YKConfig {

const std::vector<SDeviceArrayConfigRow>& DeviceArrayConfigRows() {
#define YK_ALARM_CONFIG_ROW(Class, id, Base, Record, bytes, get, set, entries) \
    {#Class, id, bytes, get, set, entries, []() -> DeviceConfigInterface* { return new (std::nothrow) Class; }},
    static const std::vector<SDeviceArrayConfigRow> rows = {YK_ALARM_CONFIG_ROWS(YK_ALARM_CONFIG_ROW){
        "QuotaConfig", 41, sizeof(NET_DVR_DISK_QUOTA_CFG), NET_DVR_GET_DISK_QUOTA, NET_DVR_SET_DISK_QUOTA,
        QuotaConfig::kChannels, []() -> DeviceConfigInterface* { return new (std::nothrow) QuotaConfig; }}};
#undef YK_ALARM_CONFIG_ROW
    return rows;
}

const SDeviceArrayConfigRow* FindDeviceArrayConfigRow(int configId) {
    for (const SDeviceArrayConfigRow& row : DeviceArrayConfigRows()) {
        if (row.configId == configId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace YKConfig
