#include "OutputScheduleRuleList.h"

#include "CapabilityRead.h"

namespace YKConfig {

OutputScheduleRuleList::OutputScheduleRuleList(const std::string& xml) { Parse(xml); }

void OutputScheduleRuleList::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // Under a top element of another name the rows are looked up among the
    // top-level elements, where none of them stands.
    EnterRootNamed(reader, "OutputScheduleRuleList");
    ReadNumber(*this, reader, "ruleNum", ruleNum);
    ReadSubDocument(*this, reader, "OutputScheduleRule", OutputScheduleRule);
}

}  // namespace YKConfig
