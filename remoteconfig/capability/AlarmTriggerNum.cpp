#include "AlarmTriggerNum.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AlarmTriggerNum::AlarmTriggerNum(const std::string& xml) { Parse(xml); }

void AlarmTriggerNum::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadNestedChild(reader, "localTriggerNo", localTriggerNo)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "extendTriggerNo", extendTriggerNo)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
