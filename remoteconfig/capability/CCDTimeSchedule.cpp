/*
 * Reads two elements as yes/no flags; CapableRule::OnPresence is what lets an element whose flag
 * stays false still make the schedule capable.
 */
#include "CCDTimeSchedule.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CCDTimeSchedule::CCDTimeSchedule(const std::string& xml) { Parse(xml); }

void CCDTimeSchedule::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadNumberFlag(*this, reader, "BeginTime", BeginTime, CapableRule::OnPresence);
    ReadNumberFlag(*this, reader, "EndTime", EndTime, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS
