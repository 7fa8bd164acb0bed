/*
 * Reads a single switch: an Enable that says "false" makes the object capable but leaves enable
 * false, so check both.
 */
#include "RaidInfo.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

RaidInfo::RaidInfo(const std::string& xml) { Parse(xml); }

void RaidInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "Enable", enable, TrueText::SetsOnly, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS
