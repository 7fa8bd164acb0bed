#ifndef KELO_MODULE_PUBLIC_BATCHANSWER_H
#define KELO_MODULE_PUBLIC_BATCHANSWER_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Public/GuiVariant.h"
#include "Public/RecordWhole.h"
#include "XRNetSDK.h"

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

// What a read makes of an item that went through with part of its record:
// wrong data from the device, as a part-record of any other read.
constexpr int kBatchItemPart = NET_DVR_NETWORK_ERRORDATA;

// Item `item` of a batch read as it is taken in: its status word 0, and its
// record (`record`, the item's slot of the answer) whole by its size word,
// which then states the record's own size. The call's buffer holds every
// item by the count, so only the size word can say less. 0, the item's
// error, or kBatchItemPart; a record not taken is left as it came, for the
// caller to drop.
template <class T>
[[nodiscard]] int BatchItemTake(const void* statusList, size_t item, T& record) {
    if (const int error = BatchItemError(statusList, item)) {
        return error;
    }
    return RecordTakeWhole(record, sizeof(T)) ? 0 : kBatchItemPart;
}

}  // namespace KELO_CORE_NS

#endif
