#include "HardwareCapability.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

HardwareCapability::HardwareCapability(const std::string& xml) { Parse(xml); }

void HardwareCapability::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    const auto leaf = [this, &reader](const char* name, auto& member) { ReadChildOf(*this, reader, name, member); };
    leaf("HardwareVersion", HardwareVersion);
    leaf("AlarmInPortNum", AlarmInPortNum);
    leaf("AlarmOutPortNum", AlarmOutPortNum);
    leaf("RS232Num", RS232Num);
    leaf("RS485Num", RS485Num);
    leaf("NetworkPortNum", NetworkPortNum);
    leaf("USBNum", USBNum);
    leaf("FlashSize", FlashSize);
    leaf("RamSize", RamSize);
    leaf("USBVersion", USBVersion);
    leaf("SDNum", SDNum);
    leaf("HardDiskNum", HardDiskNum);
    leaf("SATANum", SATANum);
    leaf("eSATANum", eSATANum);
    leaf("miniSASNum", miniSASNum);
    leaf("VideoInNum", VideoInNum);
    leaf("AudioInNum", AudioInNum);
    leaf("VideoOutNum", VideoOutNum);
    leaf("AudioOutNum", AudioOutNum);
    leaf("AudioTalkNum", AudioTalkNum);
    leaf("SDSupport", SDSupport);
    leaf("WiFiSupport", WiFiSupport);
    leaf("POESupport", POESupport);
    leaf("IRSupport", IRSupport);
    leaf("VideoOutSupport", VideoOutSupport);
    leaf("ResetSupport", ResetSupport);
    leaf("AnalogChannelNum", AnalogChannelNum);
    leaf("IPChannelNum", IPChannelNum);
    leaf("MultiNetworkCard", MultiNetworkCard);
    leaf("NetworkCardNumber", NetworkCardNumber);
    leaf("BondingSupport", BondingSupport);
    leaf("VGANumber", VGANumber);
    leaf("HDMINumber", HDMINumber);
    leaf("CVBSNumber", CVBSNumber);
    leaf("AuxoutNumber", AuxoutNumber);
    leaf("RAIDType", RAIDType);
    if constexpr (kKeloLibraryBuild) {
        const auto nested = [this, &reader](const char* name, auto& member) {
            ReadNestedChildOf(*this, reader, name, member);
        };
        nested("RS485", RS485);
        nested("ZoneNum", ZoneNum);
        nested("sirenNo", sirenNo);
        nested("electroLockNo", electroLockNo);
        nested("mobileGateNo", mobileGateNo);
        nested("TriggerNum", TriggerNum);
        nested("Sensor", Sensor);
    }
}

}  // namespace KELO_CORE_NS
