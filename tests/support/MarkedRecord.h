#ifndef KELO_TESTS_SUPPORT_MARKEDRECORD_H
#define KELO_TESTS_SUPPORT_MARKEDRECORD_H

#include <cstddef>
#include <cstdint>
#include <set>

namespace kelotest {

// Byte i of a marked record is (i * 7 + 3) & 0xFF, so every field a
// conversion or an edit touches shows where it was taken from or written.
template <class Record>
Record Marked() {
    Record record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return record;
}

// The offsets at which two byte runs of `size` differ: what a store wrote.
inline std::set<size_t> ChangedBytes(const void* a, const void* b, size_t size) {
    std::set<size_t> changed;
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (size_t i = 0; i < size; ++i) {
        if (x[i] != y[i]) {
            changed.insert(i);
        }
    }
    return changed;
}

template <class Record>
std::set<size_t> ChangedBytes(const Record& a, const Record& b) {
    return ChangedBytes(&a, &b, sizeof(Record));
}

}  // namespace kelotest

#endif
