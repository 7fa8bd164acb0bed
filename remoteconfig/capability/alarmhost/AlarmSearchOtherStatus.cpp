#include "AlarmSearchOtherStatus.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSearchOtherStatus::AlarmSearchOtherStatus(const std::string& xml) { Parse(xml); }

void AlarmSearchOtherStatus::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadChildOptionsOf(*this, reader, "otherStatusType", otherStatusType);
}

}  // namespace YKConfig
