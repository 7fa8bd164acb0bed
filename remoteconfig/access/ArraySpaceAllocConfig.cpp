#include "ArraySpaceAllocConfig.h"

namespace YKConfig {

int ArraySpaceAllocConfig::GetStruFromDev(int channel) {
    return ReadOwn(channel, "NET_DVR_GetArraySpaceAlloc failed!",
                   [this, channel](NET_DVR_ARRAY_SPACE_ALLOC_INFO& block) {
                       return NET_DVR_GetArraySpaceAlloc(m_lUserID, static_cast<DWORD>(channel), &block);
                   });
}

int ArraySpaceAllocConfig::SaveStruToDev(int) { return 0; }

}  // namespace YKConfig
