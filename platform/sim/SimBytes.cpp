/*
 * Stores and loads little-endian integers and fixed-width text one byte at a time, so block
 * alignment and host byte order do not matter. No length is checked: the caller must keep offset
 * plus field width inside the block.
 */
#include "SimBytes.h"

#include <cstring>

namespace kelosim {

void PutU8(uint8_t* block, size_t offset, uint32_t value) { block[offset] = static_cast<uint8_t>(value); }

void PutU16(uint8_t* block, size_t offset, uint32_t value) {
    // Bits above 16 are dropped: 0x12345 is stored as 45 23.
    block[offset] = static_cast<uint8_t>(value);
    block[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(uint8_t* block, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) {
        block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void PutText(uint8_t* block, size_t offset, size_t width, const std::string& text) {
    // Clearing the full width first removes the tail of a longer earlier text.
    std::memset(block + offset, 0, width);
    std::memcpy(block + offset, text.data(), text.size() < width ? text.size() : width);
}

uint32_t GetU16(const uint8_t* block, size_t offset) {
    return static_cast<uint32_t>(block[offset]) | (static_cast<uint32_t>(block[offset + 1]) << 8);
}

uint32_t GetU32(const uint8_t* block, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Widening before the shift keeps a top byte of 0x80 or more out of the sign bit of an
        // int.
        value |= static_cast<uint32_t>(block[offset + i]) << (8 * i);
    }
    return value;
}

std::string GetText(const uint8_t* block, size_t offset, size_t width) {
    const char* begin = reinterpret_cast<const char*>(block + offset);
    size_t length = 0;
    // The width is tested first, so a full field without a terminator is not read past its end.
    while (length < width && begin[length] != '\0') {
        ++length;
    }
    return std::string(begin, length);
}

}  // namespace kelosim
