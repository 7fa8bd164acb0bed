#include "RAID.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

MigrateArrayType::MigrateArrayType(const std::string& xml) { Parse(xml); }

void MigrateArrayType::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "MigrateArrayType");
    ReadSubDocument(*this, reader, "RAID0", raid0, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RAID1", raid1, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RAID10", raid10, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RAID1E", raid1E, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RAID5", raid5, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RAID6", raid6, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RAID50", raid50, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "JBOD", jbod, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RAID60", raid60, CapableRule::IfCapable);
}

RAID::RAID(const std::string& xml) { Parse(xml); }

void RAID::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "RAID");
    ReadSubDocument(*this, reader, "RaidType", raidType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RaidAutoRebuild", raidAutoRebuild, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AdapterUpgrade", adapterUpgrade, CapableRule::IfCapable);
    ReadValueCount(*this, reader, "MaxPdCount", maxPdCount, CapableRule::Never);
    ReadValueCount(*this, reader, "MaxArrayCount", maxArrayCount, CapableRule::Never);
    ReadValueCount(*this, reader, "MaxVdCount", maxVdCount, CapableRule::Never);
    ReadValueCount(*this, reader, "MaxCreateVdCount", maxCreateVdCount, CapableRule::Never);
    ReadSubDocument(*this, reader, "SpareType", spareType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RaidMode", raidMode, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RebuildArray", rebuildArray, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "MigrateArray", migrateArray, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "MigrateArrayType", migrateArrayType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ScanArray", scanArray, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "StopArray", stopArray, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ArrayInitType", arrayInitType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "VdInitType", vdInitType, CapableRule::IfCapable);
    ReadValueCount(*this, reader, "MinVdSize", minVdSize, CapableRule::Never);
    ReadSubDocument(*this, reader, "ArrayTaskSpeed", arrayTaskSpeed, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RaidInfo", raidInfo, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
