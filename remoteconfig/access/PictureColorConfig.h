#ifndef YK_CONFIG_ACCESS_PICTURECOLORCONFIG_H
#define YK_CONFIG_ACCESS_PICTURECOLORCONFIG_H

#include <cstdint>

#include "AbstractStreamConfig.h"

namespace YKConfig {

#pragma pack(push, 1)
// A channel's four picture values in the order the SDK's video-effect calls
// take them; the two words after them travel with the copies but never to
// the device, and a read leaves them zero.
struct _tagPictureColor {
    uint32_t dwBrightness;
    uint32_t dwContrast;
    uint32_t dwSaturation;
    uint32_t dwHue;
    uint32_t dwRes[2];
};
#pragma pack(pop)
static_assert(sizeof(_tagPictureColor) == 24, "_tagPictureColor is 24 bytes");

class PictureColorConfig : public AbstractStreamConfig<_tagPictureColor> {
public:
    int GetStruFromDev(int channel) override;
    int SaveStruToDev(int channel) override;
};

}  // namespace YKConfig

#endif
