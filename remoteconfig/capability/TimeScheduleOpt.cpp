#include "TimeScheduleOpt.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

TimeScheduleOpt::TimeScheduleOpt(const std::string& xml) { Parse(xml); }

void TimeScheduleOpt::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "beginTime", beginTime);
    ReadOptions(*this, reader, "endTime", endTime);
}

}  // namespace KELO_CORE_NS
