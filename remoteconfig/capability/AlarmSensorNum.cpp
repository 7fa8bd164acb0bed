#include "AlarmSensorNum.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AlarmSensorNum::AlarmSensorNum(const std::string& xml) { Parse(xml); }

void AlarmSensorNum::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadChild(reader, "totalSensorNum", totalSensorNum)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "localSensorNo", localSensorNo)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "expandSensorNo", expandSensorNo)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
