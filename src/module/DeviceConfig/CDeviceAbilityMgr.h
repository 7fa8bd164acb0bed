#ifndef KELO_MODULE_DEVICECONFIG_CDEVICEABILITYMGR_H
#define KELO_MODULE_DEVICECONFIG_CDEVICEABILITYMGR_H

#include <set>

namespace Kelo7310 {

// What a device of a given type code supports, decided without asking the
// device: from the type code that the network device SDK reports at login,
// and for a few questions from the software version word, a support bit field
// or a right or log type index.
// Reached through CSingleton<CDeviceAbilityMgr>::Instance(); the type sets
// are filled once by the constructor and only read afterwards, so the
// predicates are safe from any thread.
//
// The library's window dispatch has its own, different type families (130
// is a matrix encoder there, 4, 20 and 705 decoders or servers): these sets
// are the program's and are not meant to agree with it.
class CDeviceAbilityMgr {
public:
    CDeviceAbilityMgr();
    CDeviceAbilityMgr(const CDeviceAbilityMgr&) = delete;
    CDeviceAbilityMgr& operator=(const CDeviceAbilityMgr&) = delete;

    // ---- the four type sets (the type read as an unsigned 16-bit code) ----
    bool IsDecoderDevice(unsigned short type) const;
    bool IsAlarmDevice(unsigned short type) const;
    bool IsMatrixDev(unsigned short type) const;
    bool IsMatrixEncDev(unsigned short type) const;
    // Neither a decoder, an alarm host nor a matrix, and not a PC storage
    // server (202, 203); matrix encoders count as encoders, but 130 is a
    // decoder first.
    bool IsEncodeDevice(unsigned short type) const;
    bool IsPCNVR(int type) const;
    // Decoders keep no log, except 201.
    bool IsSupportLogQuery(unsigned short type) const;

    // ---- fixed lists of type codes ----
    bool IsDeviceTypeQR4712(int type) const;
    bool IsSupportDVRRemoteUserRightToChannel(int type) const;
    bool IsNeedRebootAfterModifyDDNS(int type) const;
    bool IsSupportChannelConfig(int type) const;
    bool IsIPDevice(int type) const;
    bool IsSupportWIFISettings(int type) const;
    bool IsSupportSmartConfig(int type) const;
    bool IsSupportTrackRate(int type) const;
    bool IsSupportSnapResolutionTmp(int type) const;
    bool IsATMDevice(int type) const;
    bool IsSupportATMConfig(int type) const;
    bool IsDeviceX86NVR(int type) const;
    bool IsNeedRebootAfterFormat(int type) const;
    bool IsDisabledDirectory(int type) const;
    bool IsSupportFtpSettings(int type) const;
    bool IsSupportSecondFtpSettings(int type) const;
    bool IsSupportDrawFrame(int type) const;
    bool IsSupportSNMPSettings(int type) const;
    bool IsSupportQuotaSettings(int type) const;
    bool IsSupportHolidaySettings(int type) const;
    bool IsSupportNetworkStatus(int type) const;
    bool IsSupportIPV6Settings(int type) const;
    bool IsSupportMulitNetworkSettings(int type) const;
    bool IsSupportResourceUsage(int type) const;
    bool IsSupportSynchronous(int type) const;
    bool IsSupportIPCPassword(int type) const;
    bool IsSupportIPCNetCfg(int type) const;
    bool IsSupportChannelRefresh(int type) const;
    bool IsSupportCustomPro(int type) const;
    bool IsSupportEnableSnapshotCfg(int type) const;
    bool IsSupportSnapshotCfg(int type) const;
    bool IsSupportContinuousCfg(int type) const;
    bool IsSupportSnapshotSched(int type) const;
    bool IsSupportSnapshotLinkage(int type) const;
    bool IsSupportSnapshotBackup(int type) const;
    bool IsSupportVideoEffectModeSettings(int type) const;
    bool IsNeedRebootAfterImportCfg(int type) const;
    bool IsSupportGetAccessCameraInfo(int type) const;
    bool IsSupportSetAccessCameraInfo(int type) const;
    bool IsSupportSetOSDSize(int type) const;

    // ---- true for every device ----
    bool IsSupportDownloadTag(int type) const;
    bool IsSupportMotion(int type) const;
    bool IsSupportCover(int type) const;
    bool IsSupportSchedule(int type) const;
    bool IsSupportMASK(int type) const;
    bool IsSupportPPPOE(int type) const;
    bool IsSupportAlarmSubLogType(int type, int subType) const;

    // ---- one bit of the device's support bit field ----
    bool IsSupportSNMPV30(unsigned int support) const;
    bool IsSupportRemoteBackup(unsigned int support) const;
    bool IsSupportRHConfig(unsigned int support) const;
    bool IsSupportRtpOverRtsp(unsigned int support) const;

    // ---- software version word ----
    // These look at bits 16-23 of the word (the minor number of a three-part
    // version, the major's low byte of a two-part one).
    bool IsSupportIPSAN(int version, int type) const;
    bool IsSupportEventCompressionConfig(int version, int type, int flags) const;
    // Parts of the version text: 3 from 0x1000000 on, else 2.
    int GetVersionNum(unsigned int version) const;

    // ---- rights (an index into the device's local or remote right list)
    // and log types ----
    bool IsSupportLocalRight(int type, int right) const;
    bool IsSupportRemoteRigth(int type, int right) const;
    bool IsSupportLocalRightToChannel(int type, int right) const;
    bool IsSupportRemoteRightToChannel(int type, int right) const;
    bool IsSupportMainLogType(int type, int mainType) const;

private:
    std::set<unsigned short> m_setDecoderTypes;
    std::set<unsigned short> m_setAlarmTypes;
    std::set<unsigned short> m_setMatrixTypes;
    std::set<unsigned short> m_setMatrixEncTypes;
};

}  // namespace Kelo7310

#endif
