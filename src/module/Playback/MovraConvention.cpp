#include "Playback/MovraConvention.h"

#include "Movra.h"

namespace Kelo7310 {

unsigned KeepMovraError(CBaseErrorCode& holder, ErrorMgrMainModule mainModule, int port) {
    const unsigned error = Movra4_GetLastError(port);
    holder.SetLastErrorCode(mainModule, CErrorMgr::EMS_PLAYER, error);
    return error;
}

std::time_t MovraOsdToLocal(unsigned packed) {
    if (packed == MOVRA4_OSD_UNKNOWN) {
        return -1;
    }
    struct tm local {};
    local.tm_sec = static_cast<int>(packed & 0x3F);
    local.tm_min = static_cast<int>((packed >> 6) & 0x3F);
    local.tm_hour = static_cast<int>((packed >> 12) & 0x1F);
    local.tm_mday = static_cast<int>((packed >> 17) & 0x1F);
    local.tm_mon = static_cast<int>((packed >> 22) & 0xF) - 1;
    local.tm_year = 2000 + static_cast<int>(packed >> 26) - 1900;
    local.tm_isdst = -1;
    return mktime(&local);
}

bool MovraSetDisplayRegion(int port, float left, float top, float right, float bottom) {
    if (left >= right || top >= bottom) {
        return Movra4_SetDisplayRegion(port, 0, nullptr, 0, 1) != 0;
    }
    int width = 0;
    int height = 0;
    if (!Movra4_GetPictureSize(port, &width, &height)) {
        return false;
    }
    MOVRA4_RECT rect;
    rect.left = static_cast<int32_t>(left * width + 0.5);
    rect.top = static_cast<int32_t>(top * height + 0.5);
    rect.right = static_cast<int32_t>(right * width + 0.5);
    rect.bottom = static_cast<int32_t>(bottom * height + 0.5);
    return Movra4_SetDisplayRegion(port, 0, &rect, 0, 1) != 0;
}

}  // namespace Kelo7310
