#include "AlarmZoneConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmZoneConfig::AlarmZoneConfig(const std::string& xml) { Parse(xml); }

void AlarmZoneConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadChildOf(*this, reader, "delayInParam", delayInParam);
    ReadChildOptionsOf(*this, reader, "detectorType", detectorType);
    ReadChildOptionsOf(*this, reader, "zoneType", zoneType);
    ReadChildOf(*this, reader, "uploadAlarmRecoveryReport", uploadAlarmRecoveryReport);
    ReadChildOptionsOf(*this, reader, "zoneDelayTime", zoneDelayTime);
    ReadChildOptionsOf(*this, reader, "sensitivity", sensitivity);
    ReadChildOf(*this, reader, "arrayBypass", arrayBypass);
    ReadChildAttributeOptionsOf(*this, reader, "moduleStatus", moduleStatusAttri, moduleStatusOpt);
    ReadNestedChildOf(*this, reader, "moduleAddress", moduleAddress);
    ReadChildOptionsOf(*this, reader, "moduleType", moduleType);
    ReadChildAttributeOptionsOf(*this, reader, "zoneNo", zoneNoAttri, zoneNoOpt);
    ReadChildAttributeOf(*this, reader, "subsystemNo", subsystemNo);
}

}  // namespace YKConfig
