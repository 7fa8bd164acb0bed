#include "AlarmSubSystem.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSubSystem::AlarmSubSystem(const std::string& xml) { Parse(xml); }

void AlarmSubSystem::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOptionsOf(*this, reader, "subSystemNo", subSystemNo);
    ReadNestedChildOf(*this, reader, "SubSystemConfig", SubSystemConfig);
    ReadChildOptionsOf(*this, reader, "subSystemArmType", subSystemArmType);
    ReadNestedChildOf(*this, reader, "SubSystemDisarm", SubSystemDisarm);
    ReadNestedChildOf(*this, reader, "SubSystemClearAlarm", SubSystemClearAlarm);
    ReadNestedChildOf(*this, reader, "SubSystemCloseWarning", SubSystemCloseWarning);
    ReadNestedChildOf(*this, reader, "SubSystemGroupBypass", SubSystemGroupBypass);
}

}  // namespace YKConfig
