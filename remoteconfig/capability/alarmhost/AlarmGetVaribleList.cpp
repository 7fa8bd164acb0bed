/*
 * Reads the variable list capability, with one nested capability object for each channel kind and
 * one for the variables.
 */
#include "AlarmGetVaribleList.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmGetVaribleList::AlarmGetVaribleList(const std::string& xml) { Parse(xml); }

void AlarmGetVaribleList::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadNestedChildOf(*this, reader, "LocalSensorChannel", LocalSensorChannel);
    ReadNestedChildOf(*this, reader, "LocalSwitchChannel", LocalSwitchChannel);
    ReadNestedChildOf(*this, reader, "RS485Channel", RS485Channel);
    // Inside this class the bare name means the member, which hides the type of the same name.
    ReadNestedChildOf(*this, reader, "AlarmVariableConfig", AlarmVariableConfig);
}

}  // namespace YKConfig
