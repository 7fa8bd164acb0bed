#ifndef YK_CONFIG_ACCESS_STDDEVICECONFIGROWS_H
#define YK_CONFIG_ACCESS_STDDEVICECONFIGROWS_H

#include <vector>

#include "STDDeviceConfigInterface.h"

namespace YKConfig {

// The standard-protocol accessors, one row each:
//   ROW(class, config id, get command, set command)
#define YK_STD_DEVICE_CONFIG_ROWS(ROW) ROW(ActivatedIPCConfig, 13000, -999, 13000)

struct SSTDDeviceConfigRow {
    const char* className;
    int configId;
    int getCommand;
    int setCommand;
    // A fresh accessor, not yet bound to a login; null when memory ran out.
    STDDeviceConfigInterface* (*create)();
};

const std::vector<SSTDDeviceConfigRow>& STDDeviceConfigRows();
// Null for an id no row has.
const SSTDDeviceConfigRow* FindSTDDeviceConfigRow(int configId);

}  // namespace YKConfig

#endif
