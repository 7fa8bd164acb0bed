#ifndef KELOSIM_CSIMREMOTECONTROLS_H
#define KELOSIM_CSIMREMOTECONTROLS_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kelosim {

// The last block each device took with each remote control command, for a
// test to read back what a client sent. Kept apart from the call log, which
// holds no blocks.
class CSimRemoteControls {
public:
    static CSimRemoteControls& Instance();

    void Keep(const std::string& device, uint32_t command, const void* block, uint32_t size);
    bool Last(const std::string& device, uint32_t command, std::vector<uint8_t>* block);
    void Clear();

private:
    CSimRemoteControls() = default;

    std::mutex m_mutex;
    std::map<std::pair<std::string, uint32_t>, std::vector<uint8_t>> m_blocks;
};

}  // namespace kelosim

#endif
