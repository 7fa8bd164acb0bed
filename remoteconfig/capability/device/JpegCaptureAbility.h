#ifndef YK_CONFIG_CAPABILITY_JPEGCAPTUREABILITY_H
#define YK_CONFIG_CAPABILITY_JPEGCAPTUREABILITY_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The picture-capture capability of one channel (any root). For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class JpegCaptureAbility : public CBaseCapability {
public:
    explicit JpegCaptureAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
