#ifndef YK_CONFIG_CAPABILITY_SOFTWARECAPABILITY_H
#define YK_CONFIG_CAPABILITY_SOFTWARECAPABILITY_H

#include "AllBackupLog.h"
#include "CBaseCapability.h"
#include "DevModuleServerCfg.h"
#include "LocalVout.h"
#include "NeedReboot.h"
#include "NetDiskIdentificationSupport.h"
#include "OptElement.h"
#include "VoiceTalkAsAudioIn.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The software part of a device's basic capability document: which
// functions, services and limits the device offers. Members carry the names
// of their elements and are read in this order. A number or flag found makes
// the part capable whatever its value, a list only when it is not empty, a
// nested element when it is capable itself. The program's older build reads
// fewer elements, in an order of its own (see Parse).
class SoftwareCapability : public CBaseCapability {
public:
    explicit SoftwareCapability(const std::string& xml = std::string());

    // xml: the markup of a SoftwareCapability element; its name is not
    // checked.
    void Parse(const std::string& xml);

    bool NewHdNo = false;
    unsigned int MaxNetworkHDNum = 0;
    bool NasSupport = false;
    unsigned int NasNumber = 0;
    KELO_CORE_NS::NetDiskIdentificationSupport NetDiskIdentification;
    unsigned int ShowStringNumber = 0;
    bool MotionDetectAlarmSupport = false;
    bool VILostAlarmSupport = false;
    bool HideAlarmSupport = false;
    bool ShelterSupport = false;
    bool RtspSupport = false;
    bool RtpoverRtspSupport = false;
    bool RtspoverHttpSupport = false;
    bool NtpSupport = false;
    bool EptzSupport = false;
    bool PtzSupport = false;
    bool DDNSSupport = false;
    std::vector<int> DDNSHostType;
    bool SNMPSupport = false;
    std::vector<int> SNMPVersion;
    bool UPNPSupport = false;
    bool iSCSISupport = false;
    unsigned int iSCSINum = 0;
    bool Ipv6Support = false;
    bool VCASupport = false;
    bool MultipleStreamSupport = false;
    bool SubStreamSupport = false;
    std::vector<int> StreamFromIPDevTransPro;
    bool EmailSupport = false;
    std::vector<int> ORBISVersion;
    unsigned int ZeroChanNumber = 0;
    bool BackupSupport = false;
    bool FindFileByEventSupport = false;
    bool SmartSearchSupport = false;
    bool ATMSupport = false;
    bool FileLockSupport = false;
    bool BitrateLimitSupport = false;
    unsigned int MaxLoginNum = 0;
    unsigned int MaxPreviewNum = 0;
    unsigned int MaxPlayBackNum = 0;
    unsigned int MaxChanLinkNum = 0;
    bool ShutDownSupport = false;
    bool FrameFreezeSupport = false;
    bool HDgroupConfig = false;
    bool RS232Config = false;
    bool PPPoEConfig = false;
    bool RedundancyRecord = false;
    bool VideoOutScaleConfig = false;
    bool GuestUser = false;
    bool UploadFTP = false;
    int NotSupportDiskQuota = 0;
    KELO_CORE_NS::LocalVout LocalVout;
    bool DrawFrameRecord = false;
    bool IPCPlug = false;
    bool DelInvalidDisk = false;
    bool MountOrUnmountDisk = false;
    std::vector<int> MultiNetworkCardMode;
    std::vector<int> DeviceWorkMode;
    bool NotSupportInputOutputConfigFile = false;
    int NotSupportLogSearch = 0;
    int NotSupportRemoteUpgrade = 0;
    bool QuotaRatio = false;
    bool LongLinkConfigurationFile = false;
    KELO_CORE_NS::DevModuleServerCfg DevModuleServerCfg;
    KELO_CORE_NS::NeedReboot NeedReboot;
    KELO_CORE_NS::AllBackupLog AllBackupLog;
    KELO_CORE_NS::VoiceTalkAsAudioIn VoiceTalkAsAudioIn;
    KELO_CORE_NS::OptElement CoaxitronPTZControl;
};

}  // namespace KELO_CORE_NS

#endif
