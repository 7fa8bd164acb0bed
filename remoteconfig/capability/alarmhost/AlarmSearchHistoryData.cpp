/*
 * Joins the two halves of a history search, the conditions and the record fields, each in its own
 * nested object.
 */
#include "AlarmSearchHistoryData.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSearchHistoryData::AlarmSearchHistoryData(const std::string& xml) { Parse(xml); }

void AlarmSearchHistoryData::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    // Both reads share this reader, so it is built from the text once.
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "SearchCondition", SearchCondition);
    ReadNestedChildOf(*this, reader, "HistoryData", HistoryData);
}

}  // namespace YKConfig
