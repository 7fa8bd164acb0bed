#ifndef YK_CONFIG_CAPABILITY_RAID_H
#define YK_CONFIG_CAPABILITY_RAID_H

#include "CBaseCapability.h"
#include "RaidInfo.h"

#include <string>

namespace KELO_CORE_NS {

// The RAID capability. For now it tells only whether the device answered
// with such a document; its elements join when the pages that read them are
// built.
class RAID : public CBaseCapability {
public:
    explicit RAID(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RaidInfo raidInfo;
};

}  // namespace KELO_CORE_NS

#endif
