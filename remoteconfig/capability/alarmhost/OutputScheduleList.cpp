#include "OutputScheduleList.h"

#include "CapabilityRead.h"

namespace YKConfig {

OutputScheduleList::OutputScheduleList(const std::string& xml) { Parse(xml); }

void OutputScheduleList::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // Under a top element of another name the rows are looked up among the
    // top-level elements, where none of them stands.
    EnterRootNamed(reader, "OutputScheduleList");
    ReadNumber(*this, reader, "scheduleNum", scheduleNum);
    ReadSubDocument(*this, reader, "OutputSchedule", OutputSchedule);
}

}  // namespace YKConfig
