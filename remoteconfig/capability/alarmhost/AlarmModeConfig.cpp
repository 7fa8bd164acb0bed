/*
 * Reads a panel's data upload capability from XML: one flag and the mode options.
 */
#include "AlarmModeConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmModeConfig::AlarmModeConfig(const std::string& xml) { Parse(xml); }

void AlarmModeConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // The child is named enable here, where AlarmEnableConfig reads enabled.
    ReadChildOf(*this, reader, "enable", enable);
    ReadChildOptionsOf(*this, reader, "dataUploadMode", dataUploadMode);
}

}  // namespace YKConfig
