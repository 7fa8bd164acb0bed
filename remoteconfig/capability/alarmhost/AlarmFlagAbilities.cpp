#include "AlarmFlagAbilities.h"

#include "CapabilityRead.h"

namespace YKConfig {

namespace {

// The first direct child of that name, converted; the owner is capable once
// the child is there, whatever it says.
void ReadFlagAbility(CBaseCapability& owner, const std::string& xml, const char* child, bool& flag) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(owner, reader, child, flag);
}

}  // namespace

AlarmEnabledAbility::AlarmEnabledAbility(const std::string& xml) { Parse(xml); }

void AlarmEnabledAbility::Parse(const std::string& xml) { ReadFlagAbility(*this, xml, "enabled", enabled); }

AlarmHostDataUpload::AlarmHostDataUpload(const std::string& xml) { Parse(xml); }

void AlarmHostDataUpload::Parse(const std::string& xml) { ReadFlagAbility(*this, xml, "enable", enable); }

AlarmSwitchPoint::AlarmSwitchPoint(const std::string& xml) { Parse(xml); }

void AlarmSwitchPoint::Parse(const std::string& xml) { ReadFlagAbility(*this, xml, "osd", osd); }

}  // namespace YKConfig
