#ifndef KELO_TESTS_SUPPORT_MARKEDRECORD_H
#define KELO_TESTS_SUPPORT_MARKEDRECORD_H

#include <cstddef>
#include <cstdint>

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

}  // namespace kelotest

#endif
