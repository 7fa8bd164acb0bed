#ifndef KELO_MODULE_PUBLIC_BATCHANSWER_H
#define KELO_MODULE_PUBLIC_BATCHANSWER_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// A batch call (NET_DVR_GetDeviceConfig, NET_DVR_SetDeviceConfig,
// NET_DVR_GetDeviceStatus) succeeds when its request is well formed; what
// became of each item is that item's 32-bit status word in the status list,
// 0 when it went through, else the item's error. An item that failed was not
// read (its value is whatever the SDK left, zeros or rubbish) or not
// written: taking the call's success for the item's would show that value as
// the device's settings and send it back over them, or call a refused write
// saved.
//
// The error of item `item` (from 0) of a batch answer: 0 when it went
// through. The list is read as bytes, so it may be any buffer of words.
[[nodiscard]] inline int BatchItemError(const void* statusList, size_t item) {
    uint32_t status = 0;
    std::memcpy(&status, static_cast<const uint8_t*>(statusList) + item * sizeof(status), sizeof(status));
    return static_cast<int>(status);
}

}  // namespace KELO_CORE_NS

#endif
