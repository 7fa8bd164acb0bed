#ifndef YK_CONFIG_CAPABILITY_PIRIS1_H
#define YK_CONFIG_CAPABILITY_PIRIS1_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The P-iris modes and aperture limits. An aperture element without limits
// still reports the P-iris as present.
class PIris1 : public CBaseCapability {
public:
    explicit PIris1(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement modeType;
    MinMaxElement PIrisAperture;  // from the attributes min and max
};

}  // namespace KELO_CORE_NS

#endif
