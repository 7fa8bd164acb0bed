#ifndef YK_CONFIG_BASE_DEVICETYPERANGES_H
#define YK_CONFIG_BASE_DEVICETYPERANGES_H

#include <cstddef>

namespace YKConfig {

// One run of device-type codes, both ends included; a single code is a run
// of one. Each device-type rule is one table of these.
struct SDeviceTypeRange {
    int first;
    int last;
};

template <std::size_t N>
constexpr bool IsDeviceTypeIn(const SDeviceTypeRange (&ranges)[N], int deviceType) {
    for (const SDeviceTypeRange& range : ranges) {
        if (deviceType >= range.first && deviceType <= range.last) {
            return true;
        }
    }
    return false;
}

}  // namespace YKConfig

#endif
