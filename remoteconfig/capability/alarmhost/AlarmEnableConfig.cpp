/*
 * Fills a panel's enable capability from XML text: one flag and two option elements, looked up by
 * child name.
 */
#include "AlarmEnableConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

// Without an argument the text is empty, so Parse returns at once and enabled stays false.
AlarmEnableConfig::AlarmEnableConfig(const std::string& xml) { Parse(xml); }

void AlarmEnableConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadChildOptionsOf(*this, reader, "enableType", enableType);
    ReadChildOptionsOf(*this, reader, "serialPurpose", serialPurpose);
}

}  // namespace YKConfig
