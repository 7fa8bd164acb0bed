#ifndef YK_CONFIG_CAPABILITY_EXPOSURE_H
#define YK_CONFIG_CAPABILITY_EXPOSURE_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// The exposure capability of one camera channel. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class Exposure : public CBaseCapability {
public:
    explicit Exposure(const std::string& xml = std::string());

    void Parse(const std::string& xml);
};

}  // namespace KELO_CORE_NS

#endif
