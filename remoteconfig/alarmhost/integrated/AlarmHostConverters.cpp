#include "AlarmHostConverters.h"

#include <cstdint>
#include <cstring>

namespace YKConfig {

int VectorToByteArray(unsigned char* dst, unsigned int capacity, const std::vector<unsigned char>& src) {
    if (src.size() > capacity) {
        return 0;
    }
    if (!src.empty()) {
        std::memcpy(dst, src.data(), src.size());
    }
    return 1;
}

int ByteArrayToVector(std::vector<unsigned char>& dst, unsigned int count, unsigned char* src, unsigned int srcLength) {
    if (src == nullptr || srcLength == 0 || dst.size() != count || count > srcLength) {
        return 0;
    }
    std::memcpy(dst.data(), src, count);
    return 1;
}

int ByteArrToBoolVector(std::vector<bool>& dst, unsigned int count, unsigned char* src, unsigned int srcLength) {
    if (dst.size() != count || uint64_t{srcLength} * 8 < count) {
        return 0;
    }
    for (unsigned int i = 0; i < count; ++i) {
        dst[i] = ((src[i / 8] >> (i % 8)) & 1u) != 0;
    }
    return 1;
}

int BoolVectorToByteArr(unsigned char* dst, unsigned int length, std::vector<bool>& src) {
    if (src.empty() || src.size() > uint64_t{length} * 8) {
        return 0;
    }
    for (size_t i = 0; i < src.size(); ++i) {
        const unsigned char bit = static_cast<unsigned char>(1u << (i % 8));
        dst[i / 8] = static_cast<unsigned char>(src[i] ? dst[i / 8] | bit : dst[i / 8] & ~bit);
    }
    return 1;
}

}  // namespace YKConfig
