#include "OutputScheduleRuleCfg.h"

#include "CapabilityRead.h"

namespace YKConfig {

OutputScheduleRuleCfg::OutputScheduleRuleCfg(const std::string& xml) { Parse(xml); }

void OutputScheduleRuleCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // Under a top element of another name the rows are looked up among the
    // top-level elements, where none of them stands.
    EnterRootNamed(reader, "OutputScheduleRuleCfg");
    ReadSubDocument(*this, reader, "OutputScheduleRuleList", OutputScheduleRuleList);
}

}  // namespace YKConfig
