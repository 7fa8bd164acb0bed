#ifndef YK_CONFIG_CAPABILITY_HARDWARECAPABILITY_H
#define YK_CONFIG_CAPABILITY_HARDWARECAPABILITY_H

#include "AlarmRS485.h"
#include "AlarmSensorNum.h"
#include "AlarmTriggerNum.h"
#include "AlarmZoneNum.h"
#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The hardware part of a device's basic capability document: ports, disks,
// channels, outputs and hardware features, and for alarm panels the
// numbering ranges of their RS-485 ports, zones, sirens, locks, gates,
// triggers and sensors. Members carry the names of their elements and are
// read in this order; each one found makes the part capable, whatever its
// value. The program's older build reads the leaf elements only.
class HardwareCapability : public CBaseCapability {
public:
    explicit HardwareCapability(const std::string& xml = std::string());

    // xml: the markup of a HardwareCapability element; its name is not
    // checked.
    void Parse(const std::string& xml);

    unsigned int HardwareVersion = 0;
    unsigned int AlarmInPortNum = 0;
    unsigned int AlarmOutPortNum = 0;
    unsigned int RS232Num = 0;
    unsigned int RS485Num = 0;
    unsigned int NetworkPortNum = 0;
    unsigned int USBNum = 0;
    unsigned int FlashSize = 0;
    unsigned int RamSize = 0;
    int USBVersion = 0;
    unsigned int SDNum = 0;
    unsigned int HardDiskNum = 0;
    unsigned int SATANum = 0;
    unsigned int eSATANum = 0;
    unsigned int miniSASNum = 0;
    unsigned int VideoInNum = 0;
    unsigned int AudioInNum = 0;
    unsigned int VideoOutNum = 0;
    unsigned int AudioOutNum = 0;
    unsigned int AudioTalkNum = 0;
    bool SDSupport = false;
    bool WiFiSupport = false;
    bool POESupport = false;
    bool IRSupport = false;
    bool VideoOutSupport = false;
    bool ResetSupport = false;
    unsigned int AnalogChannelNum = 0;
    unsigned int IPChannelNum = 0;
    bool MultiNetworkCard = false;
    unsigned int NetworkCardNumber = 0;
    bool BondingSupport = false;
    unsigned int VGANumber = 0;
    unsigned int HDMINumber = 0;
    unsigned int CVBSNumber = 0;
    unsigned int AuxoutNumber = 0;
    int RAIDType = 0;
    AlarmRS485 RS485;
    AlarmZoneNum ZoneNum;
    MinMaxAttributeElement sirenNo;
    MinMaxAttributeElement electroLockNo;
    MinMaxAttributeElement mobileGateNo;
    AlarmTriggerNum TriggerNum;
    AlarmSensorNum Sensor;
};

}  // namespace KELO_CORE_NS

#endif
