#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_HDGROUPRECORDBYTES_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_HDGROUPRECORDBYTES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "XRNetSDK.h"

namespace kelotest {

// The bytes of a disk group record as a device sends them, written by
// offset so that a fixture does not lean on the stand-in's field names: the
// size word at 0, the group count at 8, slot s's number at 12 + 2,116 s and
// its 512 channel entries of 32 bits from 16 + 2,116 s, free entries -1.
inline std::vector<uint8_t> HDGroupRecordBytes(uint32_t count, const std::vector<uint32_t>& numbers,
                                               const std::vector<std::vector<int32_t>>& lists) {
    std::vector<uint8_t> bytes(sizeof(NET_DVR_HDGROUP_CFG_V40), 0);
    const uint32_t size = sizeof(NET_DVR_HDGROUP_CFG_V40);
    std::memcpy(&bytes[0], &size, 4);
    std::memcpy(&bytes[8], &count, 4);
    for (size_t slot = 0; slot < 16; ++slot) {
        const size_t at = 12 + 2116 * slot;
        const uint32_t number = slot < numbers.size() ? numbers[slot] : 0;
        std::memcpy(&bytes[at], &number, 4);
        for (size_t entry = 0; entry < 512; ++entry) {
            const int32_t channel = slot < lists.size() && entry < lists[slot].size() ? lists[slot][entry] : -1;
            std::memcpy(&bytes[at + 4 + 4 * entry], &channel, 4);
        }
    }
    return bytes;
}

}  // namespace kelotest

#endif
