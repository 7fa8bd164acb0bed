#ifndef YK_CONFIG_BASE_DEVICETYPEPREDICATES_H
#define YK_CONFIG_BASE_DEVICETYPEPREDICATES_H

#include <string>

namespace YKConfig {

// What the configuration windows and pages know from the device-type code
// alone, beside what the capability documents say. Each rule is a fixed set
// of codes; none keeps state, so any thread may ask.

bool IsSupportVideoEffectModeSettings(int deviceType);
bool IsSupportGetAccessCameraInfo(int deviceType);
bool IsSupportSetAccessCameraInfo(int deviceType);
bool IsSupportEnableSnapshotCfg(int deviceType);
bool IsIDVSForNetra(int deviceType);
bool IsSupportSnapshotCfg(int deviceType);
bool IsSupportSnapshotSched(int deviceType);
bool IsSupportMASK(int deviceType);
bool IsSupportSetOSDSize(int deviceType);
bool IsSupportSnapshotLinkage(int deviceType);
bool IsMatrixEncDev(int deviceType);
bool IsSupportContinuousCfg(int deviceType);
bool IsSupportSnapResolutionTmp(int deviceType);
bool IsSupportMotion(int deviceType);
bool IsSupportCover(int deviceType);
bool IsSupportSchedule(int deviceType);
bool Is8850(int deviceType);
bool IsDisabledDirectory(int deviceType);
bool IsDeviceTypeQR4712(int deviceType);
bool IsIPDevice(int deviceType);
bool IsDecoderSubSystem(int deviceType);
bool IsDecoderDevice(int deviceType);
bool IsSupportChannelRefresh(int deviceType);
bool IsSupportChannelConfig(int deviceType);
bool IsSupportIPCPassword(int deviceType);
bool IsSupportIPCNetCfg(int deviceType);
bool IsNeedRebootAfterFormat(int deviceType);
bool IsSupportSecondFtpSettings(int deviceType);
bool IsSupportQuotaSettings(int deviceType);
bool IsDeviceX86NVR(int deviceType);
bool IsSupportHolidaySettings(int deviceType);
bool IsSupportSynchronous(int deviceType);
bool IsSupportNetworkStatus(int deviceType);
bool IsSupportDisableEventStream(int deviceType);
bool IsAlarmIOGroupDevice(int deviceType);
bool IsSupportSnapshotBackup(int deviceType);
bool IsSupportLogBackup(int deviceType);
bool IsSupportCustomPro(int deviceType);
bool IsNotSupportActivate(int deviceType);

// Takes a video standard value, not a device type: true for PAL (0).
bool IsPalForamt(int videoStandard);

// Whether the device log page may offer this main log type for the device.
bool IsSupportMainLogType(int deviceType, int mainLogType);

// True when the model text begins with one of the camera models that take
// remote control without saying so in their capability.
bool IsSupportRemoteControl(const std::string& modelText);

}  // namespace YKConfig

#endif
