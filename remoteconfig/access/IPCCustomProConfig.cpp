#include "IPCCustomProConfig.h"

namespace YKConfig {

namespace {
constexpr DWORD kGetProtocol = 6116;
constexpr DWORD kSetProtocol = 6117;
constexpr int kCustomProtocolEntries = 16;
}  // namespace

int IPCCustomProConfig::GetStruFromDev() {
    return ReadRecord([this](IPCCustomProtocols& scratch) {
        for (int entry = 0; entry < kCustomProtocolEntries; ++entry) {
            DWORD returned = 0;
            NET_DVR_CUSTOM_PROTOCAL& read = scratch.entries[entry];
            if (!NET_DVR_GetDVRConfig(m_lUserID, kGetProtocol, entry + 1, &read, sizeof(NET_DVR_CUSTOM_PROTOCAL),
                                      &returned)) {
                RecordSdkError();
                return false;
            }
            // Part of one entry is a failed read of the list: an edit of it
            // would send its missing bytes back as zeros.
            if (!RecordAnswer::Take(read, returned)) {
                RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(read), sizeof(read));
                return false;
            }
        }
        return true;
    });
}

int IPCCustomProConfig::SaveStruToDev() {
    ZUL_AutoLock lock(m_mutex);
    for (int entry = 0; entry < kCustomProtocolEntries; ++entry) {
        NET_DVR_CUSTOM_PROTOCAL& working = m_struWorking.entries[entry];
        NET_DVR_CUSTOM_PROTOCAL& device = m_struDevice.entries[entry];
        if (std::memcmp(&working, &device, sizeof(working)) == 0) {
            continue;
        }
        if (!NET_DVR_SetDVRConfig(m_lUserID, kSetProtocol, entry + 1, &working, sizeof(working))) {
            RecordSdkError();
            return 0;
        }
        // The device holds this entry now, whatever happens to the next.
        std::memcpy(&device, &working, sizeof(working));
    }
    return 1;
}

}  // namespace YKConfig
