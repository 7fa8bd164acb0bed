#ifndef KELO_MODULE_PUBLIC_RECORDWHOLE_H
#define KELO_MODULE_PUBLIC_RECORDWHOLE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

template <class U, class = void>
struct RecordHasSizeWord : std::false_type {};
template <class U>
struct RecordHasSizeWord<U, std::void_t<decltype(std::declval<const U&>().dwSize)>> : std::true_type {};

// Whether a device's answer to a record read is the whole record, for a
// record known by its bytes: `size` of them, the first word its size word
// when `sizeWord`. A device that sent fewer bytes than asked, or states in
// the size word a size below the record, sent part of it: showing the part
// would show zeros as settings, and a later save would send them back over
// the rest. A size word of 0 is a device that states none; one above the
// record states more than was asked for, and the record is still whole.
[[nodiscard]] inline bool RecordBytesWhole(const void* record, size_t size, bool sizeWord, size_t returned) {
    if (returned < size) {
        return false;
    }
    if (!sizeWord || size < sizeof(uint32_t)) {
        return true;
    }
    uint32_t stated = 0;
    std::memcpy(&stated, record, sizeof(stated));
    return stated == 0 || stated >= size;
}

// A whole record as it is taken in: its size word, whatever the device put
// there, states the record's own size, so that what goes back to the device
// describes what is sent.
[[nodiscard]] inline bool RecordBytesTakeWhole(void* record, size_t size, bool sizeWord, size_t returned) {
    if (!RecordBytesWhole(record, size, sizeWord, returned)) {
        return false;
    }
    if (sizeWord && size >= sizeof(uint32_t)) {
        const auto own = static_cast<uint32_t>(size);
        std::memcpy(record, &own, sizeof(own));
    }
    return true;
}

// Whether the record's size word leads it, as the byte rule reads it.
template <class T>
constexpr bool RecordSizeWordFirst() {
    if constexpr (RecordHasSizeWord<T>::value) {
        static_assert(offsetof(T, dwSize) == 0, "a record's size word leads it");
        static_assert(sizeof(std::declval<const T&>().dwSize) == sizeof(uint32_t), "a size word is 32 bits");
        return true;
    }
    return false;
}

template <class T>
[[nodiscard]] bool RecordIsWhole(const T& record, size_t returned) {
    return RecordBytesWhole(&record, sizeof(T), RecordSizeWordFirst<T>(), returned);
}

template <class T>
[[nodiscard]] bool RecordTakeWhole(T& record, size_t returned) {
    return RecordBytesTakeWhole(static_cast<void*>(&record), sizeof(T), RecordSizeWordFirst<T>(), returned);
}

}  // namespace KELO_CORE_NS

#endif
