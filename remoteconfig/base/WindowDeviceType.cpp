#include "WindowDeviceType.h"

#include "DeviceTypeRanges.h"

namespace YKConfig {

bool IsAlarmDevice(int deviceType) {
    static constexpr SDeviceTypeRange kAlarmHosts[] = {{141, 148}, {601, 700}};
    return IsDeviceTypeIn(kAlarmHosts, deviceType);
}

bool IsDecoderDev(int deviceType) {
    static constexpr SDeviceTypeRange kDecoders[] = {{4, 4},     {20, 20},   {27, 29},  {201, 201},
                                                     {701, 701}, {703, 704}, {706, 750}};
    return IsDeviceTypeIn(kDecoders, deviceType);
}

bool IsZHVServer(int deviceType) { return deviceType == 705; }

bool IsMatrixAlarm(int deviceType) { return deviceType == 121; }

bool IsMatrixDecoder(int deviceType) {
    static constexpr SDeviceTypeRange kDecoders[] = {
        {102, 102}, {131, 133}, {309, 313}, {323, 323}, {328, 329}, {332, 332}, {335, 335},
        {349, 349}, {362, 364}, {371, 372}, {380, 380}, {403, 405}, {410, 411},
    };
    return IsDeviceTypeIn(kDecoders, deviceType);
}

}  // namespace YKConfig
