#ifndef YK_CONFIG_ACCESS_RECORDANSWER_H
#define YK_CONFIG_ACCESS_RECORDANSWER_H

#include <cstddef>
#include <type_traits>
#include <utility>

#include "CYKRemErrorCode.h"
#include "XRNetSDK.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

// Whether a device's answer to a record read is the whole record. A device
// that sent fewer bytes than asked, or states in the record's own size word
// (where it has one) a size below the record, sent part of it: showing the
// part would show zeros as settings, and a later save would send them back
// over the rest. A size word of 0 is a device that states none.
class RecordAnswer {
public:
    RecordAnswer() = delete;

    template <class T>
    static bool Whole(const T& record, size_t returned) {
        if (returned < sizeof(T)) {
            return false;
        }
        if constexpr (HasSizeWord<T>::value) {
            const auto stated = static_cast<size_t>(record.dwSize);
            return stated == 0 || stated >= sizeof(T);
        }
        return true;
    }

    // A part-record is the device's error, recorded as wrong data from it.
    static void RecordShort(size_t returned, size_t stated, size_t size) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "record of %zu bytes answered with %zu bytes, size word %zu", size,
                           returned, stated);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, NET_DVR_NETWORK_ERRORDATA);
    }

    template <class T>
    static size_t StatedSize(const T& record) {
        if constexpr (HasSizeWord<T>::value) {
            return static_cast<size_t>(record.dwSize);
        }
        return sizeof(T);
    }

private:
    template <class U, class = void>
    struct HasSizeWord : std::false_type {};
    template <class U>
    struct HasSizeWord<U, std::void_t<decltype(std::declval<const U&>().dwSize)>> : std::true_type {};
};

}  // namespace YKConfig

#endif
