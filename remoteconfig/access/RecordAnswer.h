#ifndef YK_CONFIG_ACCESS_RECORDANSWER_H
#define YK_CONFIG_ACCESS_RECORDANSWER_H

#include <cstddef>

#include "CYKRemErrorCode.h"
#include "Public/BatchAnswer.h"
#include "Public/RecordWhole.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

// The library's side of a record read's answer: whether it is whole (the rule
// every read of the program keeps too), and how a part-record is recorded;
// and of a batch answer, how an item that failed is recorded.
class RecordAnswer {
public:
    RecordAnswer() = delete;

    template <class T>
    [[nodiscard]] static bool Whole(const T& record, size_t returned) {
        return KELO_CORE_NS::RecordIsWhole(record, returned);
    }
    // Whole, and taken in: its size word states the record's own size.
    template <class T>
    [[nodiscard]] static bool Take(T& record, size_t returned) {
        return KELO_CORE_NS::RecordTakeWhole(record, returned);
    }

    // A part-record is the device's error, recorded as wrong data from it.
    static void RecordShort(size_t returned, size_t stated, size_t size) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "record of %zu bytes answered with %zu bytes, size word %zu", size,
                           returned, stated);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, NET_DVR_NETWORK_ERRORDATA);
    }

    // A batch item whose status is not 0 (BatchItemError) is the device's
    // error for that item, recorded as the call's would be; `call` names the
    // batch call in the log.
    static void RecordItemFailed(const char* call, int error) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "%s failed! errorcode is %d", call, error);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, error);
    }

    // One item of a batch answer whose call went through, as it is taken
    // in: its status 0 and its record whole by its size word, as any record
    // read. 0, or the item's error recorded: its status, or wrong data from
    // the device for part of a record. `call` names the batch call in the log.
    template <class T>
    [[nodiscard]] static int TakeItem(const char* call, const void* statusList, size_t item, T& record) {
        const int error = KELO_CORE_NS::BatchItemTake(statusList, item, record);
        if (error == KELO_CORE_NS::kBatchItemPart) {
            RecordShort(sizeof(T), StatedSize(record), sizeof(T));
        } else if (error != 0) {
            RecordItemFailed(call, error);
        }
        return error;
    }

    template <class T>
    static size_t StatedSize(const T& record) {
        if constexpr (KELO_CORE_NS::RecordHasSizeWord<T>::value) {
            return static_cast<size_t>(record.dwSize);
        }
        return sizeof(T);
    }
};

}  // namespace YKConfig

#endif
