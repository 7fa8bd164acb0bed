#include "MatrixDeviceType.h"

#include "DeviceTypeRanges.h"

namespace YKConfig {

bool IsMatrixEncoder(int deviceType) {
    static constexpr SDeviceTypeRange kEncoders[] = {
        {101, 101}, {104, 104}, {125, 125}, {130, 130}, {134, 134}, {303, 308}, {314, 322}, {324, 324},
        {326, 327}, {338, 338}, {345, 348}, {351, 351}, {355, 356}, {358, 358}, {361, 361}, {365, 370},
        {373, 373}, {375, 379}, {401, 402}, {407, 407}, {412, 414}, {416, 417},
    };
    return IsDeviceTypeIn(kEncoders, deviceType);
}

bool IsMatrixMainPanel(int deviceType) {
    static constexpr SDeviceTypeRange kMainPanels[] = {{100, 100}, {301, 302}, {353, 353}, {400, 400}, {408, 408}};
    return IsDeviceTypeIn(kMainPanels, deviceType);
}

}  // namespace YKConfig
