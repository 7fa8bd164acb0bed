#include "OutputSchedule.h"

#include "CapabilityRead.h"

namespace YKConfig {

OutputSchedule::OutputSchedule(const std::string& xml) { Parse(xml); }

void OutputSchedule::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // Under a top element of another name the rows are looked up among the
    // top-level elements, where none of them stands.
    EnterRootNamed(reader, "OutputSchedule");
    ReadTrueText(*this, reader, "scheduleTime", scheduleTime, TrueText::SetsOnly);
    ReadOptions(*this, reader, "state", state);
}

}  // namespace YKConfig
