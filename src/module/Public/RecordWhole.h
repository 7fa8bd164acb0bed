#ifndef KELO_MODULE_PUBLIC_RECORDWHOLE_H
#define KELO_MODULE_PUBLIC_RECORDWHOLE_H

#include <cstddef>
#include <type_traits>
#include <utility>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

template <class U, class = void>
struct RecordHasSizeWord : std::false_type {};
template <class U>
struct RecordHasSizeWord<U, std::void_t<decltype(std::declval<const U&>().dwSize)>> : std::true_type {};

// Whether a device's answer to a record read is the whole record. A device
// that sent fewer bytes than asked, or states in the record's own size word
// (where it has one) a size below the record, sent part of it: showing the
// part would show zeros as settings, and a later save would send them back
// over the rest. A size word of 0 is a device that states none.
template <class T>
bool RecordIsWhole(const T& record, size_t returned = sizeof(T)) {
    if (returned < sizeof(T)) {
        return false;
    }
    if constexpr (RecordHasSizeWord<T>::value) {
        const auto stated = static_cast<size_t>(record.dwSize);
        return stated == 0 || stated >= sizeof(T);
    }
    return true;
}

}  // namespace KELO_CORE_NS

#endif
