#ifndef KELOSIM_SIMBYTES_H
#define KELOSIM_SIMBYTES_H

#include <cstddef>
#include <cstdint>
#include <string>

// Little-endian field access on SDK blocks by byte offset, so that blocks
// whose full layout nobody states can still be filled and read.
namespace kelosim {

void PutU8(uint8_t* block, size_t offset, uint32_t value);
void PutU16(uint8_t* block, size_t offset, uint32_t value);
void PutU32(uint8_t* block, size_t offset, uint32_t value);
// Copies at most `width` bytes and zero-fills the rest; no terminator when
// the text fills the field.
void PutText(uint8_t* block, size_t offset, size_t width, const std::string& text);

uint32_t GetU16(const uint8_t* block, size_t offset);
uint32_t GetU32(const uint8_t* block, size_t offset);
// The text up to the first zero byte or `width` bytes.
std::string GetText(const uint8_t* block, size_t offset, size_t width);

}  // namespace kelosim

#endif
