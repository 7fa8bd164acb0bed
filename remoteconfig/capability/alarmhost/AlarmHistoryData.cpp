/*
 * Reads the fields a history record can carry, with the channel type as options and the numbers as
 * min-max elements.
 */
#include "AlarmHistoryData.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmHistoryData::AlarmHistoryData(const std::string& xml) { Parse(xml); }

void AlarmHistoryData::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // time and data are bools, so neither one holds a timestamp or a sample.
    ReadChildOf(*this, reader, "time", time);
    ReadChildOptionsOf(*this, reader, "chanType", chanType);
    ReadNestedChildOf(*this, reader, "chanNo", chanNo);
    ReadNestedChildOf(*this, reader, "subChanNo", subChanNo);
    ReadNestedChildOf(*this, reader, "variableNo", variableNo);
    ReadNestedChildOf(*this, reader, "pointNo", pointNo);
    ReadChildOf(*this, reader, "data", data);
}

}  // namespace YKConfig
