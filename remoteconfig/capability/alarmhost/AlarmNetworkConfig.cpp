/*
 * Reads the wired network element, whose NetParameter child fills the nested object that holds the
 * centre's fields.
 */
#include "AlarmNetworkConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmNetworkConfig::AlarmNetworkConfig(const std::string& xml) { Parse(xml); }

void AlarmNetworkConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "NetParameter", NetParameter);
}

}  // namespace YKConfig
