#ifndef YK_CONFIG_CAPABILITY_NEEDREBOOT_H
#define YK_CONFIG_CAPABILITY_NEEDREBOOT_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// For each kind of change, whether the device must reboot after it. The int
// members hold the device's code as sent; SmartCodec is -1 when not given.
// The program's older documents carry three other changes at the end.
class NeedReboot : public CBaseCapability {
public:
    explicit NeedReboot(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    int ImportConfigurationFileReboot = 0;
    bool EsataUseageChange = false;
    int AlarmInTypeChange = 0;
    int AnalogChanEnableChange = 0;
    int RestoreConfig = 0;
    bool RS232workModeChange = false;
    bool NetPortChange = false;
    bool RtspPortChange = false;
    bool DhcpEnableChange = false;
    bool HttpPortChange = false;
    bool PPPoEChange = false;
    bool NetMultiCastIPChange = false;
    bool HardDiskParamChange = false;
    bool RecordTimeChange = false;
    bool VideoEncodeTypeChange = false;
    bool AudioEncodeTypeChange = false;
    bool StandardTypeChange = false;
    bool DehazeEnableChange = false;
    bool NASIdentificationChange = false;
    int DevWorkModeChange = 0;
    int SmartCodec = -1;
    bool LineCodingEnableChange = false;
    bool LocalOutputEnableChange = false;
    bool LocalMainVoutTypeChange = false;
};

}  // namespace KELO_CORE_NS

#endif
