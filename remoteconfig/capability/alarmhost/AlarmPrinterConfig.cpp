/*
 * Reads what a panel's printer supports: three flags, then three option elements for the kinds of
 * information.
 */
#include "AlarmPrinterConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmPrinterConfig::AlarmPrinterConfig(const std::string& xml) { Parse(xml); }

void AlarmPrinterConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // A false answer here does not stop the reads below, so the other fields can be filled while
    // this one is false.
    ReadChildOf(*this, reader, "enablePrinter", enablePrinter);
    ReadChildOf(*this, reader, "printTime", printTime);
    ReadChildOf(*this, reader, "faultDetect", faultDetect);
    ReadChildOptionsOf(*this, reader, "alarmInfo", alarmInfo);
    ReadChildOptionsOf(*this, reader, "deviceInfo", deviceInfo);
    ReadChildOptionsOf(*this, reader, "operateInfo", operateInfo);
}

}  // namespace YKConfig
