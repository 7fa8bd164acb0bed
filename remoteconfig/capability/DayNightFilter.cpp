#include "DayNightFilter.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

DayNightFilter::DayNightFilter(const std::string& xml) { Parse(xml); }

void DayNightFilter::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "DayNightFilterType", DayNightFilterType);
    ReadSubDocument(*this, reader, "SwitchSchedule", SwitchSchedule);
    if constexpr (kKeloLibraryBuild) {
        ReadSubDocument(*this, reader, "AlarmInTrigType", AlarmInTrigType);
    }
}

}  // namespace KELO_CORE_NS
