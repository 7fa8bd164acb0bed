/*
 * Reads how a panel can report to its centres, from XML into flags and option elements.
 */
#include "AlarmReportModeConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmReportModeConfig::AlarmReportModeConfig(const std::string& xml) { Parse(xml); }

void AlarmReportModeConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    // Stored beside enabled; neither flag is tested before the remaining children are read.
    ReadChildOf(*this, reader, "valid", valid);
    ReadChildOptionsOf(*this, reader, "dataType", dataType);
    ReadChildOf(*this, reader, "alarmChannelMode", alarmChannelMode);
    ReadChildOf(*this, reader, "dealFailCenter", dealFailCenter);
    // Zone and non-zone reports fill separate option elements, so their choices can differ.
    ReadChildOptionsOf(*this, reader, "uploadZoneReport", uploadZoneReport);
    ReadChildOptionsOf(*this, reader, "uploadNonZoneReport", uploadNonZoneReport);
}

}  // namespace YKConfig
