/*
 * Reads the channel and sub-channel numbers as min-max elements; AlarmSearchCondition holds one
 * such object for its RS485Chan child.
 */
#include "AlarmRs485Chan.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmRs485Chan::AlarmRs485Chan(const std::string& xml) { Parse(xml); }

void AlarmRs485Chan::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "chanNo", chanNo);
    ReadNestedChildOf(*this, reader, "subChanNo", subChanNo);
}

}  // namespace YKConfig
