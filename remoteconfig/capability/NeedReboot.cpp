#include "NeedReboot.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

NeedReboot::NeedReboot(const std::string& xml) { Parse(xml); }

void NeedReboot::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    const auto read = [this, &reader](const char* name, auto& member) { ReadChildOf(*this, reader, name, member); };
    read("ImportConfigurationFileReboot", ImportConfigurationFileReboot);
    read("EsataUseageChange", EsataUseageChange);
    read("AlarmInTypeChange", AlarmInTypeChange);
    read("AnalogChanEnableChange", AnalogChanEnableChange);
    read("RestoreConfig", RestoreConfig);
    read("RS232workModeChange", RS232workModeChange);
    read("NetPortChange", NetPortChange);
    read("RtspPortChange", RtspPortChange);
    read("DhcpEnableChange", DhcpEnableChange);
    read("HttpPortChange", HttpPortChange);
    read("PPPoEChange", PPPoEChange);
    read("NetMultiCastIPChange", NetMultiCastIPChange);
    read("HardDiskParamChange", HardDiskParamChange);
    read("RecordTimeChange", RecordTimeChange);
    read("VideoEncodeTypeChange", VideoEncodeTypeChange);
    read("AudioEncodeTypeChange", AudioEncodeTypeChange);
    read("StandardTypeChange", StandardTypeChange);
    read("DehazeEnableChange", DehazeEnableChange);
    if constexpr (kKeloLibraryBuild) {
        read("NASIdentificationChange", NASIdentificationChange);
        read("DevWorkModeChange", DevWorkModeChange);
        read("SmartCodec", SmartCodec);
    } else {
        read("LineCodingEnableChange", LineCodingEnableChange);
        read("LocalOutputEnableChange", LocalOutputEnableChange);
        read("LocalMainVoutTypeChange", LocalMainVoutTypeChange);
    }
}

}  // namespace KELO_CORE_NS
