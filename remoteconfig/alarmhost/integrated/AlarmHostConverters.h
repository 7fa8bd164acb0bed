#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_ALARMHOSTCONVERTERS_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_ALARMHOSTCONVERTERS_H

#include <vector>

namespace YKConfig {

// The alarm-host pages keep point selections as vectors and the panel's
// records hold them as byte and bit arrays of fixed size. Each converter
// either moves everything or touches nothing and returns 0, so a selection
// longer than its record is never cut short unseen.

// src into the start of dst (of `capacity` bytes); the rest of dst as it was.
int VectorToByteArray(unsigned char* dst, unsigned int capacity, const std::vector<unsigned char>& src);
// The first `count` bytes of src over dst, which the caller sized to `count`.
int ByteArrayToVector(std::vector<unsigned char>& dst, unsigned int count, unsigned char* src, unsigned int srcLength);
// Element i of dst (sized to `count`) := bit i % 8 of byte i / 8 of src,
// least significant bit first.
int ByteArrToBoolVector(std::vector<bool>& dst, unsigned int count, unsigned char* src, unsigned int srcLength);
// Bit i % 8 of byte i / 8 of dst := element i of src; the bits past src as
// they were.
int BoolVectorToByteArr(unsigned char* dst, unsigned int length, std::vector<bool>& src);

}  // namespace YKConfig

#endif
