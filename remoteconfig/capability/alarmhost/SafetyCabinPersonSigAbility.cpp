#include "SafetyCabinPersonSigAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

SafetyCabinPersonSigAbility::SafetyCabinPersonSigAbility(const std::string& xml) { Parse(xml); }

void SafetyCabinPersonSigAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOptionsOf(*this, reader, "sensorType", sensorType);
    ReadNestedChildOf(*this, reader, "sensorSensitivity", sensorSensitivity);
    ReadNestedChildOf(*this, reader, "devUseTimeOut", devUseTimeOut);
    ReadNestedChildOf(*this, reader, "curtainDelayTime", curtainDelayTime);
    ReadNestedChildOf(*this, reader, "curtainResponseTime", curtainResponseTime);
}

}  // namespace YKConfig
