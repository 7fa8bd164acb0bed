/*
 * Remembers, per device and command, the bytes of the latest block and gives out copies of them. A
 * later Keep replaces the earlier block.
 */
#include "CSimRemoteControls.h"

namespace kelosim {

// Allocated once and not destroyed, so it stays usable while the process ends.
CSimRemoteControls& CSimRemoteControls::Instance() {
    static CSimRemoteControls* controls = new CSimRemoteControls();
    return *controls;
}

void CSimRemoteControls::Keep(const std::string& device, uint32_t command, const void* block, uint32_t size) {
    const auto* bytes = static_cast<const uint8_t*>(block);
    std::vector<uint8_t> kept;
    // A null block is kept as an empty one whatever its size, so Last still reports the command.
    if (bytes != nullptr) {
        kept.assign(bytes, bytes + size);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks[{device, command}] = std::move(kept);
}

bool CSimRemoteControls::Last(const std::string& device, uint32_t command, std::vector<uint8_t>* block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_blocks.find({device, command});
    if (found == m_blocks.end()) {
        return false;
    }
    // A caller may pass null to ask only whether the command came.
    if (block != nullptr) {
        *block = found->second;
    }
    return true;
}

void CSimRemoteControls::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks.clear();
}

}  // namespace kelosim
