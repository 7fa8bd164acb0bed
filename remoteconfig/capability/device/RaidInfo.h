#ifndef YK_CONFIG_CAPABILITY_RAIDINFO_H
#define YK_CONFIG_CAPABILITY_RAIDINFO_H

// Whether the device lets RAID be switched on and off: capable whenever its
// Enable element is there, whatever the element says; only "true", exactly,
// sets enable.

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

class RaidInfo : public CBaseCapability {
public:
    explicit RaidInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool enable = false;
};

}  // namespace KELO_CORE_NS

#endif
