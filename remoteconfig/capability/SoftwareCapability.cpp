#include "SoftwareCapability.h"

#include "CapabilityRead.h"

#include <algorithm>

namespace KELO_CORE_NS {

SoftwareCapability::SoftwareCapability(const std::string& xml) { Parse(xml); }

void SoftwareCapability::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    const auto read = [this, &reader](const char* name, auto& member) { ReadChildOf(*this, reader, name, member); };
    const auto nested = [this, &reader](const char* name, auto& member) {
        ReadNestedChildOf(*this, reader, name, member);
    };

    read("NewHdNo", NewHdNo);
    read("MaxNetworkHDNum", MaxNetworkHDNum);
    read("NasSupport", NasSupport);
    read("NasNumber", NasNumber);
    if constexpr (kKeloLibraryBuild) {
        nested("NetDiskIdentification", NetDiskIdentification);
    }
    read("ShowStringNumber", ShowStringNumber);
    read("MotionDetectAlarmSupport", MotionDetectAlarmSupport);
    read("VILostAlarmSupport", VILostAlarmSupport);
    read("HideAlarmSupport", HideAlarmSupport);
    read("ShelterSupport", ShelterSupport);
    read("RtspSupport", RtspSupport);
    read("RtpoverRtspSupport", RtpoverRtspSupport);
    read("RtspoverHttpSupport", RtspoverHttpSupport);
    read("NtpSupport", NtpSupport);
    read("EptzSupport", EptzSupport);
    read("PtzSupport", PtzSupport);
    read("DDNSSupport", DDNSSupport);
    if (reader.FindChildElem("DDNSHostType")) {
        StringToArray<int>(DDNSHostType, reader.GetChildData(), ',');
        if (!DDNSHostType.empty()) {
            if constexpr (kKeloLibraryBuild) {
                std::sort(DDNSHostType.begin(), DDNSHostType.end());
            }
            SetCapable();
        }
    }
    read("SNMPSupport", SNMPSupport);
    read("SNMPVersion", SNMPVersion);
    read("UPNPSupport", UPNPSupport);
    read("iSCSISupport", iSCSISupport);
    read("iSCSINum", iSCSINum);
    read("Ipv6Support", Ipv6Support);
    read("VCASupport", VCASupport);
    read("MultipleStreamSupport", MultipleStreamSupport);
    read("SubStreamSupport", SubStreamSupport);
    if constexpr (kKeloLibraryBuild) {
        read("StreamFromIPDevTransPro", StreamFromIPDevTransPro);
    }
    read("EmailSupport", EmailSupport);
    read("ORBISVersion", ORBISVersion);
    read("ZeroChanNumber", ZeroChanNumber);
    read("BackupSupport", BackupSupport);
    read("FindFileByEventSupport", FindFileByEventSupport);
    read("SmartSearchSupport", SmartSearchSupport);
    read("ATMSupport", ATMSupport);
    read("FileLockSupport", FileLockSupport);
    read("BitrateLimitSupport", BitrateLimitSupport);
    read("MaxLoginNum", MaxLoginNum);
    read("MaxPreviewNum", MaxPreviewNum);
    read("MaxPlayBackNum", MaxPlayBackNum);
    read("MaxChanLinkNum", MaxChanLinkNum);
    read("ShutDownSupport", ShutDownSupport);
    read("FrameFreezeSupport", FrameFreezeSupport);
    read("HDgroupConfig", HDgroupConfig);
    read("RS232Config", RS232Config);
    read("PPPoEConfig", PPPoEConfig);
    read("RedundancyRecord", RedundancyRecord);
    read("VideoOutScaleConfig", VideoOutScaleConfig);
    read("GuestUser", GuestUser);
    read("UploadFTP", UploadFTP);

    if constexpr (!kKeloLibraryBuild) {
        // The program's older documents end here, in their own order.
        read("IPCPlug", IPCPlug);
        read("NotSupportDiskQuota", NotSupportDiskQuota);
        nested("LocalVout", LocalVout);
        read("DrawFrameRecord", DrawFrameRecord);
        read("DelInvalidDisk", DelInvalidDisk);
        nested("NeedReboot", NeedReboot);
        return;
    }
    read("NotSupportDiskQuota", NotSupportDiskQuota);
    nested("LocalVout", LocalVout);
    read("DrawFrameRecord", DrawFrameRecord);
    read("IPCPlug", IPCPlug);
    read("DelInvalidDisk", DelInvalidDisk);
    read("MountOrUnmountDisk", MountOrUnmountDisk);
    read("MultiNetworkCardMode", MultiNetworkCardMode);
    read("DeviceWorkMode", DeviceWorkMode);
    read("NotSupportInputOutputConfigFile", NotSupportInputOutputConfigFile);
    read("NotSupportLogSearch", NotSupportLogSearch);
    read("NotSupportRemoteUpgrade", NotSupportRemoteUpgrade);
    read("QuotaRatio", QuotaRatio);
    read("LongLinkConfigurationFile", LongLinkConfigurationFile);
    nested("DevModuleServerCfg", DevModuleServerCfg);
    nested("NeedReboot", NeedReboot);
    nested("AllBackupLog", AllBackupLog);
    nested("VoiceTalkAsAudioIn", VoiceTalkAsAudioIn);
    if (ReadChildOptions(reader, "CoaxitronPTZControl", CoaxitronPTZControl)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
