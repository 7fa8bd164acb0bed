#include "AlarmDialConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmDialConfig::AlarmDialConfig(const std::string& xml) { Parse(xml); }

void AlarmDialConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "PhoneCenterParameter", PhoneCenterParameter);
    ReadNestedChildOf(*this, reader, "reportPeried", reportPeried);
    ReadNestedChildOf(*this, reader, "firstReportTime", firstReportTime);
    ReadChildOf(*this, reader, "reportEnable", reportEnable);
}

}  // namespace YKConfig
