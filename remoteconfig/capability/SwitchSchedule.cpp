#include "SwitchSchedule.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

SwitchSchedule::SwitchSchedule(const std::string& xml) { Parse(xml); }

void SwitchSchedule::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "SwitchScheduleEnabled", SwitchScheduleEnabled);
    ReadSubDocument(*this, reader, "DayToNightFilterLevel", DayToNightFilterLevel);
    ReadSubDocument(*this, reader, "NightToDayFilterLevel", NightToDayFilterLevel);
    if constexpr (kKeloLibraryBuild) {
        ReadSubDocument(*this, reader, "DayNightFilterLevel", DayNightFilterLevel);
    }
    ReadSubDocument(*this, reader, "DayNightFilterTime", DayNightFilterTime);
    ReadSubDocument(*this, reader, "NightDayFilterTime", NightDayFilterTime);
    if constexpr (kKeloLibraryBuild) {
        ReadSubDocument(*this, reader, "TimeSchedule", TimeSchedule);
    }
}

}  // namespace KELO_CORE_NS
