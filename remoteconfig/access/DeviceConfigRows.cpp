#include "DeviceConfigRows.h"

#include <new>

#include "DeviceConfigClasses.h"

namespace YKConfig {

const std::vector<SDeviceConfigRow>& DeviceConfigRows() {
#define YK_DEVICE_CONFIG_ENTRY(Class, id, id2, bytes, get, set, channel, readCall, writeCall, own) \
    {#Class,   id,        id2,     bytes,                                                          \
     get,      set,       channel, []() -> DeviceConfigInterface* { return new (std::nothrow) Class; },                             \
     readCall, writeCall, own},
#define YK_DEVICE_CONFIG_ROW(Class, id, id2, Record, bytes, get, set, channel, reboot)                                 \
    YK_DEVICE_CONFIG_ENTRY(Class, id, id2, bytes, get, set, channel, (get) == -999 ? nullptr : "NET_DVR_GetDVRConfig", \
                           (set) == -999 ? nullptr : "NET_DVR_SetDVRConfig", false)
#define YK_DEVICE_CONFIG_OWN_ROW(Class, id, id2, Record, bytes, readCall, writeCall) \
    YK_DEVICE_CONFIG_ENTRY(Class, id, id2, bytes, -999, -999, -1, readCall, writeCall, true)
    static const std::vector<SDeviceConfigRow> rows = {YK_DEVICE_CONFIG_SAME_GET_ROWS(YK_DEVICE_CONFIG_ROW)
                                                           YK_DEVICE_CONFIG_OWN_ROWS(YK_DEVICE_CONFIG_OWN_ROW)};
#undef YK_DEVICE_CONFIG_OWN_ROW
#undef YK_DEVICE_CONFIG_ROW
#undef YK_DEVICE_CONFIG_ENTRY
    return rows;
}

const SDeviceConfigRow* FindDeviceConfigRow(int configId) {
    if (configId == 0) {
        return nullptr;
    }
    for (const SDeviceConfigRow& row : DeviceConfigRows()) {
        if (row.configId == configId || row.secondConfigId == configId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace YKConfig
