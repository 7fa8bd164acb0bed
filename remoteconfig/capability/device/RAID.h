#ifndef YK_CONFIG_CAPABILITY_RAID_H
#define YK_CONFIG_CAPABILITY_RAID_H

// The RAID capability (root RAID): the array types a controller builds, its
// limits, and the codes each array function accepts. The RAID page and its
// dialogs name the array type codes 1 RAID0, 2 RAID1, 3 RAID10, 4 RAID1E,
// 5 RAID5, 6 RAID6, 7 RAID50, 8 JBOD, 9 RAID60.
//
// Every code list is a RangeElement read from the element's Range child
// (with an optional Default after it); the counts are the numbers in their
// Value child and never make the document capable.

#include "CBaseCapability.h"
#include "RaidInfo.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// For each source array type, the types it can be migrated into.
class MigrateArrayType : public CBaseCapability {
public:
    explicit MigrateArrayType(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement raid0;
    RangeElement raid1;
    RangeElement raid10;
    RangeElement raid1E;
    RangeElement raid5;
    RangeElement raid6;
    RangeElement raid50;
    RangeElement jbod;
    RangeElement raid60;
};

class RAID : public CBaseCapability {
public:
    explicit RAID(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement raidType;
    RangeElement raidAutoRebuild;
    RangeElement adapterUpgrade;
    int maxPdCount = 0;
    int maxArrayCount = 0;
    int maxVdCount = 0;
    int maxCreateVdCount = 0;
    RangeElement spareType;
    RangeElement raidMode;
    RangeElement rebuildArray;
    RangeElement migrateArray;
    MigrateArrayType migrateArrayType;
    RangeElement scanArray;
    RangeElement stopArray;
    RangeElement arrayInitType;
    RangeElement vdInitType;
    int minVdSize = 0;
    RangeElement arrayTaskSpeed;
    RaidInfo raidInfo;
};

}  // namespace KELO_CORE_NS

#endif
