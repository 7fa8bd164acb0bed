#ifndef YK_CONFIG_ACCESS_STDDEVICECONFIGROWS_H
#define YK_CONFIG_ACCESS_STDDEVICECONFIGROWS_H

#include <cstddef>
#include <vector>

#include "STDDeviceConfigInterface.h"
#include "xrnetsdk/NetSdkStdConfig.h"

namespace YKConfig {

// The standard-protocol accessors, one row each:
//   ROW(class, config id, record of the request's input, its size, get
//       command, set command)
#define YK_STD_DEVICE_CONFIG_ROWS(ROW) ROW(ActivatedIPCConfig, 13000, NET_DVR_ACTIVATE_IPC_PARAM, 644, -999, 13000)

// The record a row's request carries, by its accessor class, so a caller
// names the row rather than the structure.
template <class Accessor>
struct STDRecordOf;

#define YK_STD_DEVICE_CONFIG_RECORD(Class, id, Stru, size, get, set)                 \
    class Class;                                                                     \
    template <>                                                                      \
    struct STDRecordOf<Class> {                                                      \
        using Record = Stru;                                                         \
        static constexpr int kConfigId = id;                                         \
        static_assert(sizeof(Stru) == (size), "the row's record size is the SDK's"); \
    };
YK_STD_DEVICE_CONFIG_ROWS(YK_STD_DEVICE_CONFIG_RECORD)
#undef YK_STD_DEVICE_CONFIG_RECORD

struct SSTDDeviceConfigRow {
    const char* className;
    int configId;
    const char* recordName;
    size_t recordSize;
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
