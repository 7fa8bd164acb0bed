#include "AlarmSubSystemPart1Config.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSubSystemPart1Config::AlarmSubSystemPart1Config(const std::string& xml) { Parse(xml); }

void AlarmSubSystemPart1Config::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "enterDelayTime", enterDelayTime);
    ReadNestedChildOf(*this, reader, "exitDelayTime", exitDelayTime);
    ReadChildOf(*this, reader, "hostageReportEnable", hostageReportEnable);
    ReadChildOf(*this, reader, "keyboardWarmingOfArmDisarmReport", keyboardWarmingOfArmDisarmReport);
    ReadChildOf(*this, reader, "keyboardWarmingOfTestReport", keyboardWarmingOfTestReport);
    ReadNestedChildOf(*this, reader, "sirenDelayTime", sirenDelayTime);
    ReadChildOf(*this, reader, "publicSubSystemNum", publicSubSystemNum);
    ReadChildOf(*this, reader, "keySwitchZoneArm", keySwitchZoneArm);
    ReadChildOf(*this, reader, "keySwitchZoneArmReport", keySwitchZoneArmReport);
    ReadChildOf(*this, reader, "keySwitchZoneDisarm", keySwitchZoneDisarm);
    ReadChildOf(*this, reader, "keySwitchZoneDisarmReport", keySwitchZoneDisarmReport);
}

}  // namespace YKConfig
