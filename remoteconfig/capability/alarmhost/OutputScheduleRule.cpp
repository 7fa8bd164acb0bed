#include "OutputScheduleRule.h"

#include "CapabilityRead.h"

namespace YKConfig {

OutputScheduleRule::OutputScheduleRule(const std::string& xml) { Parse(xml); }

void OutputScheduleRule::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // Under a top element of another name the rows are looked up among the
    // top-level elements, where none of them stands.
    EnterRootNamed(reader, "OutputScheduleRule");
    ReadTrueText(*this, reader, "enabled", enabled, TrueText::SetsOnly);
    ReadTrueText(*this, reader, "scheduleDate", scheduleDate, TrueText::SetsOnly);
    ReadSubDocument(*this, reader, "OutputScheduleList", OutputScheduleList);
}

}  // namespace YKConfig
