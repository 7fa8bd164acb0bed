#include "AlarmSearchMainStatus.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSearchMainStatus::AlarmSearchMainStatus(const std::string& xml) { Parse(xml); }

void AlarmSearchMainStatus::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadChildOptionsOf(*this, reader, "mainStatusType", mainStatusType);
}

}  // namespace YKConfig
