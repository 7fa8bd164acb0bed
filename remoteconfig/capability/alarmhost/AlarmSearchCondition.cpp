/*
 * Reads the conditions a history search may carry; the start and stop times are flags that hold no
 * actual time.
 */
#include "AlarmSearchCondition.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSearchCondition::AlarmSearchCondition(const std::string& xml) { Parse(xml); }

void AlarmSearchCondition::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOptionsOf(*this, reader, "majorType", majorType);
    ReadChildOptionsOf(*this, reader, "minorType", minorType);
    ReadChildOf(*this, reader, "startTime", startTime);
    ReadChildOf(*this, reader, "stopTime", stopTime);
    ReadChildOptionsOf(*this, reader, "chanType", chanType);
    ReadNestedChildOf(*this, reader, "sensorChan", sensorChan);
    // An RS-485 channel is named by two numbers, channel and sub-channel, so it takes a nested
    // object where sensorChan is a single min-max element.
    ReadNestedChildOf(*this, reader, "RS485Chan", RS485Chan);
    ReadNestedChildOf(*this, reader, "variableNo", variableNo);
    ReadNestedChildOf(*this, reader, "pointNo", pointNo);
}

}  // namespace YKConfig
