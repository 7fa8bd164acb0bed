#ifndef KELO_FUZZ_CAPABILITYFUZZINPUT_H
#define KELO_FUZZ_CAPABILITYFUZZINPUT_H

// One input through the capability reader and every capability document, in
// the build of whoever includes this (GuiVariant.h). The fuzz target runs it
// in both builds; the test executables replay the committed corpus with it.
// Every document that gets built joins RunCapabilityInput.

#include "AlarmAbility.h"
#include "AttrubiteElement.h"
#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "CallHelpAlarm.h"
#include "CameraInterface.h"
#include "CameraPara.h"
#include "CameraParaChannelEntry.h"
#include "channelEntry.h"
#include "ChannelEntryOfAudio.h"
#include "ChannelEntryOfVCI.h"
#include "ChannelInputAbility.h"
#include "CMarkupSTL.h"
#include "CurrentCompressInfo.h"
#include "DynChannelAbility.h"
#include "EventAbility.h"
#include "Exposure.h"
#include "FishEyeAbility.h"
#include "GBTAccessAbility.h"
#include "GetAccessDeviceChannelAbility.h"
#include "HardwareCapability.h"
#include "JpegCaptureAbility.h"
#include "MainChannel.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxAttributeElementF.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "NetAppAbility.h"
#include "NetworkSetting.h"
#include "OptElement.h"
#include "PIRAlarm.h"
#include "PTZAbility.h"
#include "RAID.h"
#include "RangeElement.h"
#include "RecordAbility.h"
#include "ROIAbility.h"
#include "SerialAbility.h"
#include "SoftwareCapability.h"
#include "SubChannelEntryOfCCI.h"
#include "UserAbility.h"
#include "VideoPicAbility.h"
#include "VideoResolutionEntry.h"
#include "VideoSourceActivationAbility.h"
#include "VQDAbility.h"
#include "wirelessAlarm.h"
// The storage and per-channel device-function documents.
#include "CVRAbility.h"
#include "DecoderAbility.h"
#include "HardDiskAbility.h"
#include "IPAccessConfigFileAbility.h"
#include "NPlusOneAbility.h"
#include "RaidInfo.h"
#include "RemoteCtrlAbility.h"

#include <cstddef>
#include <string>

namespace KELO_CORE_NS {

// Visits every element the way documents do (children in order, into and out
// of each), reading its name, text, an attribute and its markup. Returns the
// number of elements seen.
inline std::size_t WalkCapabilityText(const std::string& text) {
    CMarkupSTL reader(text);
    if (!reader.FindElem()) {
        return 0;
    }
    std::size_t seen = 0;
    std::size_t bytes = 0;
    const auto touch = [&]() {
        ++seen;
        bytes += reader.GetTagName().size() + reader.GetData().size() + reader.GetAttrib("opt").size();
        bytes += reader.GetSubDoc().size();
    };
    touch();
    int depth = 0;
    for (;;) {
        if (reader.FindChildElem()) {
            bytes += reader.GetChildData().size() + reader.GetChildAttrib("min").size();
            reader.IntoElem();
            ++depth;
            touch();
            continue;
        }
        if (depth == 0) {
            break;
        }
        reader.OutOfElem();
        --depth;
    }
    static_cast<void>(bytes);
    return seen;
}

// The alarm panel document and its sections, which only the library builds
// (AlarmHostFuzzInput.cpp, a library-only source).
void RunAlarmHostCapabilityInput(const std::string& text);

inline void RunCapabilityInput(const std::string& text) {
    WalkCapabilityText(text);
    MinMaxElement minMax(text);
    MinMaxAttributeElement minMaxAttribute(text);
    MinMaxAttributeElementF minMaxFraction(text);
    RangeElement range(text);
    MinMaxOrRangeElement minMaxOrRange(text);
    OptElement options(text);
    AttrubiteElement attribute(text);
    HardwareCapability hardware(text);
    SoftwareCapability software(text);
    BasicCapability basic(text);
    BasicCapability copy = basic;
    copy.Parse(text);
    AlarmAbility alarm(text);
    alarm.Parse(text);
    AlarmAbility alarmCopy = alarm;
    channelEntry entry(text);
    PIRAlarm pir(text);
    wirelessAlarm wireless(text);
    CallHelpAlarm callHelp(text);
    ChannelInputAbility channelInput(text);
    CameraInterface cameraInterface(text);
    CurrentCompressInfo current(text);
    current.Parse(text);
    CurrentCompressInfo currentCopy = current;
    SubChannelEntryOfCCI subChannel(text);
    VideoResolutionEntry resolution(text);
    AudioVideoCompressInfo compression(text);
    compression.Parse(text);
    AudioVideoCompressInfo compressionCopy = compression;
    ChannelEntryOfVCI videoEntry(text);
    MainChannel stream(text);
    ChannelEntryOfAudio audioEntry(text);
    audioEntry.ParseContent(text);
    // The documents that the requests fill, so far only their roots.
    CameraPara docCameraPara(text);
    DynChannelAbility docDynChannelAbility(text);
    EventAbility docEventAbility(text);
    docEventAbility.Parse(text);
    EventAbility eventCopy = docEventAbility;
    ExceptionAlarm eventException(text);
    AlarmIn eventAlarmIn(text);
    AlarmOut eventAlarmOut(text);
    FaceDetection eventFace(text);
    VoiceDetection eventVoice(text);
    Abnormal eventAbnormal(text);
    DefocusDetection eventDefocus(text);
    SceneChangeDetection eventScene(text);
    Track eventTrack(text);
    TraversingVirtualPlane eventLine(text);
    AlertLine eventAlertLine(text);
    FieldDetection eventField(text);
    Intrusiongion eventRegion(text);
    VCADetection eventVCA(text);
    Exposure docExposure(text);
    FishEyeAbility docFishEyeAbility(text);
    GBTAccessAbility docGBTAccessAbility(text);
    GetAccessDeviceChannelAbility docGetAccessDeviceChannelAbility(text);
    JpegCaptureAbility docJpegCaptureAbility(text);
    NetAppAbility docNetAppAbility(text);
    docNetAppAbility.Parse(text);
    NetAppAbility netAppCopy = docNetAppAbility;
    NTP netNTP(text);
    Net netNet(text);
    NetworkInterface netInterface(text);
    NetworkInterfaceEntry netInterfaceEntry(text);
    IPv6Address netIPv6(text);
    DHCPandPPPoE netDHCP(text);
    Email netEmail(text);
    UPNP netUPNP(text);
    IPAddrFilter netFilter(text);
    FTP netFTP(text);
    Protocol netProtocol(text);
    SOCKS netSOCKS(text);
    QoS netQoS(text);
    HTTPS netHTTPS(text);
    CertificateOfHTTPS netCertificate(text);
    EthernetChannel netEthernet(text);
    CMS netCMS(text);
    CmsParam netCmsParam(text);
    Bonjour netBonjour(text);
    NetworkSetting docNetworkSetting(text);
    PTZAbility docPTZAbility(text);
    RAID docRAID(text);
    ROIAbility docROIAbility(text);
    RecordAbility docRecordAbility(text);
    SerialAbility docSerialAbility(text);
    UserAbility docUserAbility(text);
    VQDAbility docVQDAbility(text);
    docVQDAbility.Parse(text);
    VQDLoopDiagnose vqdLoop(text);
    DiagnoseType vqdTypes(text);
    VQDManualDiagnose vqdManual(text);
    VideoPicAbility docVideoPicAbility(text);
    VideoSourceActivationAbility docVideoSourceActivationAbility(text);
    if constexpr (kKeloLibraryBuild) {
        RunAlarmHostCapabilityInput(text);
    }
    // The camera parameter document and its exposure and image classes.
    docCameraPara.Parse(text);
    CameraPara cameraParaCopy = docCameraPara;
    CameraParaChannelEntry cameraEntry(text);
    Exposure cameraExposure(text);
    ExposureSet cameraExposureSet(text);
    DynamicAbility cameraDynamic(text);
    AutoExposureMode cameraAutoExposure(text);
    IrisSet cameraIrisSet(text);
    GainSet cameraGainSet(text);
    GainLimit cameraGainLimit(text);
    ExposureComp cameraExposureComp(text);
    ShutterSet cameraShutter(text);
    IrisMode cameraIrisMode(text);
    PIris cameraPIris(text);
    PIris1 cameraPIris1(text);
    SnapExposure cameraSnap(text);
    LowLightLimit cameraLowLight(text);
    WhiteBalance cameraWhiteBalance(text);
    GammaCorrection cameraGamma(text);
    WDR cameraWDR(text);
    Backlight cameraBacklight(text);
    DynamicContrast cameraContrast(text);
    DayNightFilter cameraDayNight(text);
    SwitchSchedule cameraSwitch(text);
    CCDTimeSchedule cameraTimes(text);
    DayNightFilterandGain cameraFilterGain(text);
    WhiteBalanceandBacklight cameraBalanceBacklight(text);
    DigitalNoiseReduction cameraNoise(text);
    Dehaze cameraDehaze(text);
    LightInhibit cameraLightInhibit(text);
    ImageStabilize cameraStabilize(text);
    FocusMode cameraFocus(text);
    AutoFocusMode cameraAutoFocus(text);
    ZoomPara cameraZoom(text);
    IrDomeCfg cameraIrDome(text);
    SmartIR cameraSmartIR(text);
    CaptureMode cameraCapture(text);
    CorridorMode cameraCorridor(text);
    ISPAdvanceCfg cameraISP(text);
    TimeScheduleOpt cameraISPTimes(text);
    range.SetValue(range.m_values);
    minMax.SetValue(minMax.m_nMin, minMax.m_nMax);
    // The video picture document and its elements.
    docVideoPicAbility.Parse(text);
    VideoPicAbility videoPicCopy = docVideoPicAbility;
    OSD picOSD(text);
    picOSD.Parse(text);
    ChannelName picChannelName(text);
    Week picWeek(text);
    PrivacyMask picPrivacyMask(text);
    VideoInputEffect picEffect(text);
    LogoOverlay picLogo(text);
    PicAdjust picAdjust(text);
    MotionDetection picMotion(text);
    Grid picGrid(text);
    VideoFormatP picFormatP(text);
    VideoFormatN picFormatN(text);
    Area picArea(text);
    Off picOff(text);
    AutoSwitch picAutoSwitch(text);
    ScheduleSwitch picScheduleSwitch(text);
    Time picTime(text);
    NormalSensitivityLevel picNormal(text);
    VILostDetection picVILost(text);
    HideDetection picHide(text);
    HideArea picHideArea(text);
    PrivacyMaskArea picMaskArea(text);
    PAL picPAL(text);
    NTSC picNTSC(text);
    // The user, serial port and wireless documents and their elements.
    docUserAbility.Parse(text);
    UserAbility userCopy = docUserAbility;
    UserTypeAndPermission userType(text);
    VideoChanPermission userChannels(text);
    LocalPermission userLocal(text);
    RemotePermission userRemote(text);
    UserNet userNet(text);
    AlarmPermission userAlarm(text);
    AlarmhostPermission userPanel(text);
    ViewerDefaultPermission userViewer(text);
    OperatorDefaultPermission userOperator(text);
    docSerialAbility.Parse(text);
    SerialAbility serialCopy = docSerialAbility;
    RS232 serialRS232(text);
    RS485 serialRS485(text);
    RS232Entry serialEntry232(text);
    RS485Entry serialEntry485(text);
    RS485Entry serialEntryCopy(serialEntry485);
    TransparentChan serialChannel(text);
    docNetworkSetting.Parse(text);
    NetworkSetting networkCopy = docNetworkSetting;
    WirelessSetting wifiSetting(text);
    SecurityMode wifiSecurity(text);
    WEP wifiWEP(text);
    WPA_PSK wifiPSK(text);
    WPA_enterprise wifiEnterprise(text);
    EAP_TTLS wifiTTLS(text);
    EAP_PEAP wifiPEAP(text);
    EAP_TLS wifiTLS(text);
    Certificate wifiCertificate(text);
    WPS wifiWPS(text);
    // The storage and per-channel device-function documents, each element
    // class on its own too, and a second parse into a used document.
    docRecordAbility.Parse(text);
    PlayBack recordPlayBack(text);
    RemoteCtrlAbility docRemoteCtrl(text);
    TeleCtrl remoteTele(text);
    HardDiskAbility docHardDisk(text);
    HDStatus diskStatus(text);
    IPAccessConfigFileAbility docIPAccessFile(text);
    ImportConfigFile fileImport(text);
    ExportConfigFile fileExport(text);
    ErrInfo fileErrors(text);
    NPlusOneAbility docNPlusOne(text);
    docNPlusOne.Parse(text);
    NPlusOneAbility nPlusOneCopy = docNPlusOne;
    WorkModeCfg nPlusOneMode(text);
    AddOrDelDevice nPlusOneAdd(text);
    DeviceInfo nPlusOneInfo(text);
    WorkingDeviceInfo nPlusOneWorking(text);
    RedundantDeviceInfo nPlusOneRedundant(text);
    docRAID.Parse(text);
    RAID raidCopy = docRAID;
    MigrateArrayType raidMigrate(text);
    RaidInfo raidInfo(text);
    docDynChannelAbility.Parse(text);
    chanNICConfig dynNIC(text);
    IPCUpgradeAbility dynUpgrade(text);
    ChannelRecordStatus dynRecord(text);
    CVRAbility docCVR(text);
    DecoderAbility docDecoder(text);
    docPTZAbility.Parse(text);
    PTZAbility ptzCopy = docPTZAbility;
    PTZControl ptzControl(text);
    Patrol ptzPatrol(text);
    Preset ptzPreset(text);
    PTZZoomIn ptzZoomIn(text);
    Pattern ptzPattern(text);
    ParkAction ptzPark(text);
    SchduleTask ptzTask(text);
    docROIAbility.Parse(text);
    ROIRectCfg roiRect(text);
    ROIMainStream roiMain(text);
    ROISubStream roiSub(text);
    ROIThirdStream roiThird(text);
    FixROIRectCfg roiFix(text);
    TrackROIRectCfg roiTrack(text);
    docJpegCaptureAbility.Parse(text);
    JpegCaptureAbility jpegCopy = docJpegCaptureAbility;
    ManualCapture jpegManual(text);
    ResolutionEntry jpegResolution(text);
    SchedCapture jpegSched(text);
    TimingCap jpegTiming(text);
    EventCap jpegEvent(text);
    DayCapture jpegDay(text);
    HolidayDay jpegHoliday(text);
    TimeSlot jpegSlot(text);
    HolidayTimeSlot jpegHolidaySlot(text);
    docFishEyeAbility.Parse(text);
    FENeedReboot fishReboot(text);
    MotionDetectTrack fishTrack(text);
    docGBTAccessAbility.Parse(text);
    GBTAccessCfg gbtCfg(text);
    docGetAccessDeviceChannelAbility.Parse(text);
    docVideoSourceActivationAbility.Parse(text);
    ActivateByChannel sourceByChannel(text);
    ActivateByAddress sourceByAddress(text);
}

// The fuzz target's entry into one build (CapabilityFuzzBuild.cpp).
void RunCapabilityFuzzInput(const std::string& text);

}  // namespace KELO_CORE_NS

#endif
