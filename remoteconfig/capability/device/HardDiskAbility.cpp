#include "HardDiskAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

HDStatus::HDStatus(const std::string& xml) { Parse(xml); }

void HDStatus::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptEquals(*this, reader, "SleepStatus", "1", sleepStatus, CapableRule::OnPresence);
}

HardDiskAbility::HardDiskAbility(const std::string& xml) { Parse(xml); }

void HardDiskAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "HardDiskAbility");
    ReadOptions(*this, reader, "hdAttribute", hdAttribute, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "HDStatus", hdStatus, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
