#include "CallHelpAlarm.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CallHelpAlarm::CallHelpAlarm(const std::string& xml) { Parse(xml); }

void CallHelpAlarm::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "CallHelpAlarm");
    if (ReadElemOptions(reader, "enabled", enabled)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "alarmHandleType", alarmHandleType)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
