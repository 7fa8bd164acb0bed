#include "ResourceUsage.h"

#include <cstring>

#include "RecordAnswer.h"

namespace YKConfig {

bool ResourceUsage::GetResourceUsage(tagNET_DEVICE_NET_USING_INFO& info) {
    if (m_lUserID < 0) {
        return false;
    }
    // Read aside: part of the record would show zeros as the usage.
    tagNET_DEVICE_NET_USING_INFO read;
    std::memset(&read, 0, sizeof(read));
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_NET_USING_INFO, -1, &read, sizeof(read), &returned)) {
        RecordSdkError();
        return false;
    }
    if (!RecordAnswer::Take(read, returned)) {
        RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(read), sizeof(read));
        return false;
    }
    info = read;
    return true;
}

bool ResourceUsage::IsSupportResourceUsage(int deviceType) {
    switch (deviceType) {
        case 188:
        case 189:
        case 194:
        case 195:
        case 196:
        case 197:
        case 198:
            return true;
        default:
            return false;
    }
}

}  // namespace YKConfig
