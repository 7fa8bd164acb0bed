/*
 * Reads a network centre's capability from XML into a flag, two option elements and a min-max
 * length.
 */
#include "AlarmNetParameter.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmNetParameter::AlarmNetParameter(const std::string& xml) { Parse(xml); }

void AlarmNetParameter::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "domainName", domainName);
    ReadChildOptionsOf(*this, reader, "reportProtocol", reportProtocol);
    // The identity's length and its options are separate children, read one after the other.
    ReadNestedChildOf(*this, reader, "deviceIDLength", deviceIDLength);
    ReadChildOptionsOf(*this, reader, "deviceID", deviceID);
}

}  // namespace YKConfig
