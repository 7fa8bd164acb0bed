#ifndef YK_CONFIG_CAPABILITY_LOCALVOUT_H
#define YK_CONFIG_CAPABILITY_LOCALVOUT_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The types of the main local video output.
class LocalVout : public CBaseCapability {
public:
    explicit LocalVout(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    OptElement mainVoutType;
};

}  // namespace KELO_CORE_NS

#endif
