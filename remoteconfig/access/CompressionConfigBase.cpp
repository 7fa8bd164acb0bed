#include "CompressionConfigBase.h"

#include <memory>

namespace YKConfig {

int CompressionConfigBase::GetAbility(tagNET_DVR_COMPRESSIONCFG_ABILITY* ability, int channel) {
    if (ability == nullptr || channel < 0) {
        return 0;
    }
    // 160 KB: too large for the stack of the threads that ask.
    std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> scratch(new (std::nothrow) NET_DVR_COMPRESSIONCFG_ABILITY);
    if (!scratch) {
        RecordNoMemory();
        return 0;
    }
    std::memset(static_cast<void*>(scratch.get()), 0, sizeof(*scratch));
    int32_t input = channel;
    if (!NET_DVR_GetDeviceAbility(m_lUserID, NET_DVR_COMPRESSION_LIMIT_ABILITY, reinterpret_cast<char*>(&input),
                                  sizeof(input), reinterpret_cast<char*>(scratch.get()), sizeof(*scratch))) {
        return 0;
    }
    std::memcpy(static_cast<void*>(ability), scratch.get(), sizeof(*scratch));
    return 1;
}

}  // namespace YKConfig
