#ifndef YK_CONFIG_CAPABILITY_RAIDINFO_H
#define YK_CONFIG_CAPABILITY_RAIDINFO_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// Whether the device lets RAID be switched on and off; capable when its
// Enable element is there, whatever it says.
class RaidInfo : public CBaseCapability {
public:
    explicit RaidInfo(const std::string& xml = std::string());

    // Reads Enable below the top-level element, whatever that is called.
    void Parse(const std::string& xml);

    bool enable = false;
};

}  // namespace KELO_CORE_NS

#endif
