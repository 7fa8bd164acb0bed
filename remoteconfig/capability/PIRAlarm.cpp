#include "PIRAlarm.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

PIRAlarm::PIRAlarm(const std::string& xml) { Parse(xml); }

void PIRAlarm::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadChildOptions(reader, "enabled", enabled)) {
        SetCapable();
    }
    if constexpr (kKeloLibraryBuild) {
        // Present counts, also with the value 0.
        ReadChildOf(*this, reader, "alarmTime", alarmTime);
    }
    if (ReadChildOptions(reader, "alarmHandleType", alarmHandleType)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
