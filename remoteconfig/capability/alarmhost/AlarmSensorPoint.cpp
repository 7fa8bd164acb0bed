#include "AlarmSensorPoint.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSensorPoint::AlarmSensorPoint(const std::string& xml) { Parse(xml); }

void AlarmSensorPoint::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "measureHigh", measureHigh);
    ReadNestedChildOf(*this, reader, "measureLow", measureLow);
    ReadChildOptionsOf(*this, reader, "alarmMode", alarmMode);
    ReadNestedChildOf(*this, reader, "alarmLimitValue1", alarmLimitValue1);
    ReadNestedChildOf(*this, reader, "alarmLimitValue2", alarmLimitValue2);
    ReadNestedChildOf(*this, reader, "alarmLimitValue3", alarmLimitValue3);
    ReadNestedChildOf(*this, reader, "alarmLimitValue4", alarmLimitValue4);
    ReadChildOf(*this, reader, "osd", osd);
    ReadNestedChildOf(*this, reader, "sensitive", sensitive);
}

}  // namespace YKConfig
