#ifndef KELOSIM_CSIMBINARYABILITIES_H
#define KELOSIM_CSIMBINARYABILITIES_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kelosim {

// Capability answers that are fixed-size records rather than texts: zero
// bytes but the size word and the bytes a test sets at given offsets (type
// 608, the decoder's record, says at byte 1064 whether an automatic reboot
// time can be set). Per device and ability type.
class CSimBinaryAbilities {
public:
    static CSimBinaryAbilities& Instance();

    // The record of that type is `size` bytes; `bytes` go in at `offset`
    // (beyond the record: cut). Later calls add to the same record.
    void Set(const std::string& device, uint32_t type, uint32_t size, uint32_t offset,
             const std::vector<uint8_t>& bytes);
    void Clear();

    // False when no record of that type was set for the device. Otherwise
    // `*error` is 0 with the record written to `out`, or the SDK error of a
    // buffer too small.
    bool Answer(const std::string& device, uint32_t type, char* out, uint32_t size, uint32_t* error);

private:
    std::mutex m_mutex;
    std::map<std::pair<std::string, uint32_t>, std::vector<uint8_t>> m_records;
};

}  // namespace kelosim

#endif
