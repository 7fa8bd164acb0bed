/*
 * Writes the fisheye settings of one channel straight into the caller's block, which must hold a
 * whole NET_DVR_PREVIEW_DISPLAYCFG.
 */
#include "SimFishEyeMount.h"

#include "CSimDevice.h"
#include "xrnetsdk/NetSdkCameraSettings.h"

namespace kelosim {

void SimFillFishEyeMount(const SConfigContext& ctx, int32_t channel, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_DVR_PREVIEW_DISPLAYCFG*>(block);
    cfg->byCorrectMode = 1;
    cfg->byDisplayMode = 1;
    for (size_t i = 0; i < sizeof(cfg->byRes); ++i) {
        cfg->byRes[i] = static_cast<BYTE>(0xa0 + i % 32);
    }
    const SChannelDesc* ch = ctx.device == nullptr ? nullptr : ctx.device->Desc().FindChannel(channel);
    // Ceiling is set first, so a null device, an unknown channel or a mount text other than "wall"
    // and "floor" ends there.
    cfg->byMountType = NET_DVR_FISHEYE_MOUNT_CEILING;
    if (ch != nullptr && ch->fisheyeMount == "wall") {
        cfg->byMountType = NET_DVR_FISHEYE_MOUNT_WALL;
    } else if (ch != nullptr && ch->fisheyeMount == "floor") {
        cfg->byMountType = NET_DVR_FISHEYE_MOUNT_FLOOR;
    }
}

}  // namespace kelosim
