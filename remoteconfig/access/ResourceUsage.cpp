#include "ResourceUsage.h"

namespace YKConfig {

bool ResourceUsage::GetResourceUsage(tagNET_DEVICE_NET_USING_INFO& info) {
    if (m_lUserID < 0) {
        return false;
    }
    DWORD returned = 0;
    if (NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_NET_USING_INFO, -1, &info, sizeof(info), &returned)) {
        return true;
    }
    RecordSdkError();
    return false;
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
