#ifndef YK_CONFIG_CAPABILITY_ABILITYTYPE_H
#define YK_CONFIG_CAPABILITY_ABILITYTYPE_H

#include "Public/GuiVariant.h"

static_assert(kKeloLibraryBuild, "the capability cache is the library's own");

namespace YKConfig {

// The numbers under which the cache keeps a device's documents, each with
// its fixed file name (GetFileNameByType). The ability getters store types
// 1, 2, 5 and 19 to 31.
enum AbilityType : int {
    DEVICE_ALL = 0,
    DEVICE_SOFTHARDWARE = 1,
    DEVICE_NETWORK = 2,
    DEVICE_ENCODE_ALL = 3,
    DEVICE_ENCODE_CURRENT = 4,
    IPC_FRONT_PARAMETER = 5,
    IPC_UPGRADE_DESCRIPTION = 6,
    DEVICE_RAID = 7,
    DEVICE_ENCODE_ALL_V20 = 8,
    DEVICE_ALARM = 9,
    DEVICE_DYNCHAN = 10,
    VCA_DEV = 11,
    VCA_CHAN = 12,
    MATRIX_DECODER = 13,
    SNAP_CAMERA = 14,
    ITC_TRIGGER = 15,
    COMPRESSION_CONFIG = 16,
    COMPRESSION_LIMIT = 17,
    PICTURE_CAPTURE = 18,
    SERIAL_ABILITY = 19,
    NETAPP_ABILITY = 20,
    ALARMHOST_ABILITY = 21,
    RECORD_ABILITY = 22,
    EVENT_ABILITY = 23,
    NPLUSONE_ABILITY = 24,
    IPACCESS_FILE_ABILITY = 25,
    HARDDISK_ABILITY = 26,
    USER_ABILITY = 27,
    CVR_ABILITY = 28,
    RAID_ABILITY = 29,
    REMOTE_CONTROL_ABILITY = 30,
    DECODER_ABILITY = 31,
};

}  // namespace YKConfig

#endif
