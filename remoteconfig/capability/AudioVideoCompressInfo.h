#ifndef YK_CONFIG_CAPABILITY_AUDIOVIDEOCOMPRESSINFO_H
#define YK_CONFIG_CAPABILITY_AUDIOVIDEOCOMPRESSINFO_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The audio and video compression capability of a device's channels. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class AudioVideoCompressInfo : public CBaseCapability {
public:
    explicit AudioVideoCompressInfo(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
