/*
 * Builds the capability classes from one input text, so that a text which breaks a parser, a copy
 * or a destructor shows up as a crash or a sanitizer report; no parsed value is compared with an
 * expected one. The work sits in one table of steps, kCapabilitySteps, whose entries take the text
 * and drop whatever they build. RunCapabilityInput goes through the whole table, while
 * RunCapabilityStep runs a single entry by its index, which is how the fuzz target spreads its
 * inputs. The code lands in the namespace that KELO_CORE_NS names, so both builds can be linked
 * into one fuzz executable.
 */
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
#include <iterator>
#include <string>

namespace KELO_CORE_NS {

// Visits every element the way documents do (children in order, into and out
// of each), reading its name, text, an attribute and its markup. Returns the
// number of elements seen.
inline std::size_t WalkCapabilityText(const std::string& text) {
    CMarkupSTL reader(text);
    // Text without a first element, the empty text among them, ends here with 0, so a result of 1
    // or more means that at least the root was read.
    if (!reader.FindElem()) {
        return 0;
    }
    std::size_t seen = 0;
    std::size_t bytes = 0;
    // Reads the element the reader stands on and counts it. It has to be called once per arrival,
    // after FindElem for the root and after IntoElem for a child; a call on the way out would
    // count the parent again.
    const auto touch = [&]() {
        ++seen;
        bytes += reader.GetTagName().size() + reader.GetData().size() + reader.GetAttrib("opt").size();
        // The markup of an element contains that of its descendants, so nested input is fetched
        // again at each level and the walk costs more than the text's length: in a chain of 100
        // nested elements the innermost one is part of 100 results.
        bytes += reader.GetSubDoc().size();
    };
    touch();
    // Number of IntoElem calls not yet undone by OutOfElem; 0 means the reader is at the root.
    // Nesting is kept in this counter instead of in recursion, so deeply nested input uses no
    // extra call stack in this function.
    int depth = 0;
    for (;;) {
        // Goes on after the child last visited, because OutOfElem leaves that child as the current
        // child of its parent. For a root a holding b and c: a is counted, b is entered (depth 1,
        // seen 2) and left, c is entered (seen 3) and left, then no child remains at depth 0 and
        // the walk returns 3.
        if (reader.FindChildElem()) {
            // These two read the child while the reader still stands on the parent, so they must
            // come before IntoElem, after which the same element is read through the main
            // position.
            bytes += reader.GetChildData().size() + reader.GetChildAttrib("min").size();
            reader.IntoElem();
            ++depth;
            touch();
            continue;
        }
        // No child is left at the root, so the walk is over. Further elements beside the root are
        // not visited, since FindElem is called only once.
        if (depth == 0) {
            break;
        }
        // Back to the parent without touching it, with the depth lowered to match; if the two got
        // out of step, the loop would end too early or try to leave the root.
        reader.OutOfElem();
        --depth;
    }
    // The sum is not part of the result; the cast marks it as used, so compilers do not warn about
    // a variable that is only written.
    static_cast<void>(bytes);
    return seen;
}

// The alarm panel document and its sections, which only the library builds
// (AlarmHostFuzzInput.cpp, a library-only source).
void RunAlarmHostCapabilityInput(const std::string& text);

// One step per document class (with the parses and copies that use it), so
// the fuzz target can spend an input on a few classes and the replays run
// them all. Every document that gets built joins a step here.
using CapabilityStep = void (*)(const std::string& text);
// A step is known by its position here, and the fuzz target cuts the positions into 32 runs per
// build, so an entry added in the middle moves all later ones and may change which classes an
// existing fuzz input reaches. With 100 entries, family 1 would run positions 3 to 5 (from 100 /
// 32 up to, but without, 200 / 32). The lambdas capture nothing, which lets them convert to plain
// function pointers.
inline const CapabilityStep kCapabilitySteps[] = {
    [](const std::string& text) { WalkCapabilityText(text); },
    [](const std::string& text) {
        MinMaxElement minMax(text);
        // The bounds passed are the ones the parse has just left in the members, so the setter
        // meets whatever pair the input led to, not a chosen one.
        minMax.SetValue(minMax.m_nMin, minMax.m_nMax);
    },
    [](const std::string& text) { MinMaxAttributeElement minMaxAttribute(text); },
    [](const std::string& text) { MinMaxAttributeElementF minMaxFraction(text); },
    [](const std::string& text) {
        RangeElement range(text);
        // Passes the object its own list, so a setter that takes it by reference reads from the
        // member it may be writing.
        range.SetValue(range.m_values);
    },
    [](const std::string& text) { MinMaxOrRangeElement minMaxOrRange(text); },
    [](const std::string& text) { OptElement options(text); },
    [](const std::string& text) { AttrubiteElement attribute(text); },
    [](const std::string& text) { HardwareCapability hardware(text); },
    [](const std::string& text) { SoftwareCapability software(text); },
    [](const std::string& text) {
        BasicCapability basic(text);
        // Both objects live to the end of the step, and the copy is destroyed first. If it shared
        // owned memory with its source, the parse into the copy or the second destructor would
        // touch memory already released, which the address sanitizer reports.
        BasicCapability copy = basic;
        copy.Parse(text);
    },
    [](const std::string& text) {
        AlarmAbility alarm(text);
        // The object was already built from this text, so the second read meets the lists and
        // values left by the first, and the copy after it is taken from a document in that reused
        // state.
        alarm.Parse(text);
        AlarmAbility alarmCopy = alarm;
    },
    [](const std::string& text) { channelEntry entry(text); },
    [](const std::string& text) { PIRAlarm pir(text); },
    [](const std::string& text) { wirelessAlarm wireless(text); },
    [](const std::string& text) { CallHelpAlarm callHelp(text); },
    [](const std::string& text) { ChannelInputAbility channelInput(text); },
    [](const std::string& text) { CameraInterface cameraInterface(text); },
    [](const std::string& text) {
        // The object needs its name: CurrentCompressInfo(text); alone would be taken as the
        // declaration of a variable called text, not as a parse of it. The same holds for the
        // one-line steps of the table.
        CurrentCompressInfo current(text);
        current.Parse(text);
        CurrentCompressInfo currentCopy = current;
    },
    [](const std::string& text) { SubChannelEntryOfCCI subChannel(text); },
    [](const std::string& text) { VideoResolutionEntry resolution(text); },
    [](const std::string& text) {
        AudioVideoCompressInfo compression(text);
        compression.Parse(text);
        AudioVideoCompressInfo compressionCopy = compression;
    },
    [](const std::string& text) { ChannelEntryOfVCI videoEntry(text); },
    [](const std::string& text) { MainChannel stream(text); },
    [](const std::string& text) {
        ChannelEntryOfAudio audioEntry(text);
        audioEntry.ParseContent(text);
    },
    // The documents that the requests fill, so far only their roots.
    [](const std::string& text) {
        CameraPara docCameraPara(text);
        docCameraPara.Parse(text);
        CameraPara cameraParaCopy = docCameraPara;
    },
    [](const std::string& text) {
        DynChannelAbility docDynChannelAbility(text);
        docDynChannelAbility.Parse(text);
    },
    [](const std::string& text) {
        // The event classes in the entries below get the whole text as well, each as if it were
        // its own, so an input that is only a fragment reaches them without an enclosing document.
        EventAbility docEventAbility(text);
        docEventAbility.Parse(text);
        EventAbility eventCopy = docEventAbility;
    },
    [](const std::string& text) { ExceptionAlarm eventException(text); },
    [](const std::string& text) { AlarmIn eventAlarmIn(text); },
    [](const std::string& text) { AlarmOut eventAlarmOut(text); },
    [](const std::string& text) { FaceDetection eventFace(text); },
    [](const std::string& text) { VoiceDetection eventVoice(text); },
    [](const std::string& text) { Abnormal eventAbnormal(text); },
    [](const std::string& text) { DefocusDetection eventDefocus(text); },
    [](const std::string& text) { SceneChangeDetection eventScene(text); },
    [](const std::string& text) { Track eventTrack(text); },
    [](const std::string& text) { TraversingVirtualPlane eventLine(text); },
    [](const std::string& text) { AlertLine eventAlertLine(text); },
    [](const std::string& text) { FieldDetection eventField(text); },
    [](const std::string& text) { Intrusiongion eventRegion(text); },
    [](const std::string& text) { VCADetection eventVCA(text); },
    [](const std::string& text) { Exposure docExposure(text); },
    [](const std::string& text) {
        FishEyeAbility docFishEyeAbility(text);
        docFishEyeAbility.Parse(text);
    },
    [](const std::string& text) {
        GBTAccessAbility docGBTAccessAbility(text);
        docGBTAccessAbility.Parse(text);
    },
    [](const std::string& text) {
        GetAccessDeviceChannelAbility docGetAccessDeviceChannelAbility(text);
        docGetAccessDeviceChannelAbility.Parse(text);
    },
    [](const std::string& text) {
        JpegCaptureAbility docJpegCaptureAbility(text);
        docJpegCaptureAbility.Parse(text);
        JpegCaptureAbility jpegCopy = docJpegCaptureAbility;
    },
    [](const std::string& text) {
        NetAppAbility docNetAppAbility(text);
        docNetAppAbility.Parse(text);
        NetAppAbility netAppCopy = docNetAppAbility;
    },
    [](const std::string& text) { NTP netNTP(text); },
    [](const std::string& text) { Net netNet(text); },
    [](const std::string& text) { NetworkInterface netInterface(text); },
    [](const std::string& text) { NetworkInterfaceEntry netInterfaceEntry(text); },
    [](const std::string& text) { IPv6Address netIPv6(text); },
    [](const std::string& text) { DHCPandPPPoE netDHCP(text); },
    [](const std::string& text) { Email netEmail(text); },
    [](const std::string& text) { UPNP netUPNP(text); },
    [](const std::string& text) { IPAddrFilter netFilter(text); },
    [](const std::string& text) { FTP netFTP(text); },
    [](const std::string& text) { Protocol netProtocol(text); },
    [](const std::string& text) { SOCKS netSOCKS(text); },
    [](const std::string& text) { QoS netQoS(text); },
    [](const std::string& text) { HTTPS netHTTPS(text); },
    [](const std::string& text) { CertificateOfHTTPS netCertificate(text); },
    [](const std::string& text) { EthernetChannel netEthernet(text); },
    [](const std::string& text) { CMS netCMS(text); },
    [](const std::string& text) { CmsParam netCmsParam(text); },
    [](const std::string& text) { Bonjour netBonjour(text); },
    [](const std::string& text) {
        // The network classes in the entries above have read the same text by the time a full run
        // gets here. If one of them crashes on it, the run stops there, and the report points at
        // that class directly instead of at a call deep inside this document.
        NetworkSetting docNetworkSetting(text);
        docNetworkSetting.Parse(text);
        NetworkSetting networkCopy = docNetworkSetting;
    },
    [](const std::string& text) {
        PTZAbility docPTZAbility(text);
        docPTZAbility.Parse(text);
        PTZAbility ptzCopy = docPTZAbility;
    },
    [](const std::string& text) {
        RAID docRAID(text);
        docRAID.Parse(text);
        RAID raidCopy = docRAID;
    },
    [](const std::string& text) {
        ROIAbility docROIAbility(text);
        docROIAbility.Parse(text);
    },
    [](const std::string& text) {
        RecordAbility docRecordAbility(text);
        docRecordAbility.Parse(text);
    },
    [](const std::string& text) {
        SerialAbility docSerialAbility(text);
        docSerialAbility.Parse(text);
        SerialAbility serialCopy = docSerialAbility;
    },
    [](const std::string& text) {
        UserAbility docUserAbility(text);
        docUserAbility.Parse(text);
        UserAbility userCopy = docUserAbility;
    },
    [](const std::string& text) {
        VQDAbility docVQDAbility(text);
        docVQDAbility.Parse(text);
    },
    [](const std::string& text) { VQDLoopDiagnose vqdLoop(text); },
    [](const std::string& text) { DiagnoseType vqdTypes(text); },
    [](const std::string& text) { VQDManualDiagnose vqdManual(text); },
    [](const std::string& text) {
        // The picture elements have entries of their own much further down, more than a family's
        // run away, so a fuzz input that picks this document does not run them separately; a full
        // replay does both.
        VideoPicAbility docVideoPicAbility(text);
        docVideoPicAbility.Parse(text);
        VideoPicAbility videoPicCopy = docVideoPicAbility;
    },
    [](const std::string& text) {
        VideoSourceActivationAbility docVideoSourceActivationAbility(text);
        docVideoSourceActivationAbility.Parse(text);
    },
    [](const std::string& text) {
        // The lambda is not a template, so the branch not taken is still checked by the compiler
        // and needs the declaration of RunAlarmHostCapabilityInput above in both builds. It makes
        // no call there, though, so the program's build links without a definition. The entry
        // stays in the program's table as a step that does nothing, which keeps the positions
        // after it the same in both builds.
        if constexpr (kKeloLibraryBuild) {
            RunAlarmHostCapabilityInput(text);
        }
    },
    // The camera parameter document and its exposure and image classes.
    [](const std::string& text) { CameraParaChannelEntry cameraEntry(text); },
    [](const std::string& text) { Exposure cameraExposure(text); },
    [](const std::string& text) { ExposureSet cameraExposureSet(text); },
    [](const std::string& text) { DynamicAbility cameraDynamic(text); },
    [](const std::string& text) { AutoExposureMode cameraAutoExposure(text); },
    [](const std::string& text) { IrisSet cameraIrisSet(text); },
    [](const std::string& text) { GainSet cameraGainSet(text); },
    [](const std::string& text) { GainLimit cameraGainLimit(text); },
    [](const std::string& text) { ExposureComp cameraExposureComp(text); },
    [](const std::string& text) { ShutterSet cameraShutter(text); },
    [](const std::string& text) { IrisMode cameraIrisMode(text); },
    [](const std::string& text) { PIris cameraPIris(text); },
    [](const std::string& text) { PIris1 cameraPIris1(text); },
    [](const std::string& text) { SnapExposure cameraSnap(text); },
    [](const std::string& text) { LowLightLimit cameraLowLight(text); },
    [](const std::string& text) { WhiteBalance cameraWhiteBalance(text); },
    [](const std::string& text) { GammaCorrection cameraGamma(text); },
    [](const std::string& text) { WDR cameraWDR(text); },
    [](const std::string& text) { Backlight cameraBacklight(text); },
    [](const std::string& text) { DynamicContrast cameraContrast(text); },
    [](const std::string& text) { DayNightFilter cameraDayNight(text); },
    [](const std::string& text) { SwitchSchedule cameraSwitch(text); },
    [](const std::string& text) { CCDTimeSchedule cameraTimes(text); },
    [](const std::string& text) { DayNightFilterandGain cameraFilterGain(text); },
    [](const std::string& text) { WhiteBalanceandBacklight cameraBalanceBacklight(text); },
    [](const std::string& text) { DigitalNoiseReduction cameraNoise(text); },
    [](const std::string& text) { Dehaze cameraDehaze(text); },
    [](const std::string& text) { LightInhibit cameraLightInhibit(text); },
    [](const std::string& text) { ImageStabilize cameraStabilize(text); },
    [](const std::string& text) { FocusMode cameraFocus(text); },
    [](const std::string& text) { AutoFocusMode cameraAutoFocus(text); },
    [](const std::string& text) { ZoomPara cameraZoom(text); },
    [](const std::string& text) { IrDomeCfg cameraIrDome(text); },
    [](const std::string& text) { SmartIR cameraSmartIR(text); },
    [](const std::string& text) { CaptureMode cameraCapture(text); },
    [](const std::string& text) { CorridorMode cameraCorridor(text); },
    [](const std::string& text) { ISPAdvanceCfg cameraISP(text); },
    [](const std::string& text) { TimeScheduleOpt cameraISPTimes(text); },
    // The video picture document and its elements.
    [](const std::string& text) {
        OSD picOSD(text);
        picOSD.Parse(text);
    },
    [](const std::string& text) { ChannelName picChannelName(text); },
    [](const std::string& text) { Week picWeek(text); },
    [](const std::string& text) { PrivacyMask picPrivacyMask(text); },
    [](const std::string& text) { VideoInputEffect picEffect(text); },
    [](const std::string& text) { LogoOverlay picLogo(text); },
    [](const std::string& text) { PicAdjust picAdjust(text); },
    [](const std::string& text) { MotionDetection picMotion(text); },
    [](const std::string& text) { Grid picGrid(text); },
    [](const std::string& text) { VideoFormatP picFormatP(text); },
    [](const std::string& text) { VideoFormatN picFormatN(text); },
    [](const std::string& text) { Area picArea(text); },
    [](const std::string& text) { Off picOff(text); },
    [](const std::string& text) { AutoSwitch picAutoSwitch(text); },
    [](const std::string& text) { ScheduleSwitch picScheduleSwitch(text); },
    [](const std::string& text) { Time picTime(text); },
    [](const std::string& text) { NormalSensitivityLevel picNormal(text); },
    [](const std::string& text) { VILostDetection picVILost(text); },
    [](const std::string& text) { HideDetection picHide(text); },
    [](const std::string& text) { HideArea picHideArea(text); },
    [](const std::string& text) { PrivacyMaskArea picMaskArea(text); },
    [](const std::string& text) { PAL picPAL(text); },
    [](const std::string& text) { NTSC picNTSC(text); },
    // The user, serial port and wireless documents and their elements.
    [](const std::string& text) { UserTypeAndPermission userType(text); },
    [](const std::string& text) { VideoChanPermission userChannels(text); },
    [](const std::string& text) { LocalPermission userLocal(text); },
    [](const std::string& text) { RemotePermission userRemote(text); },
    [](const std::string& text) { UserNet userNet(text); },
    [](const std::string& text) { AlarmPermission userAlarm(text); },
    [](const std::string& text) { AlarmhostPermission userPanel(text); },
    [](const std::string& text) { ViewerDefaultPermission userViewer(text); },
    [](const std::string& text) { OperatorDefaultPermission userOperator(text); },
    [](const std::string& text) { RS232 serialRS232(text); },
    [](const std::string& text) { RS485 serialRS485(text); },
    [](const std::string& text) { RS232Entry serialEntry232(text); },
    [](const std::string& text) {
        RS485Entry serialEntry485(text);
        // This form and the = form used in the other entries both call the copy constructor, so no
        // step of the table runs a copy assignment.
        RS485Entry serialEntryCopy(serialEntry485);
    },
    [](const std::string& text) { TransparentChan serialChannel(text); },
    [](const std::string& text) { WirelessSetting wifiSetting(text); },
    [](const std::string& text) { SecurityMode wifiSecurity(text); },
    [](const std::string& text) { WEP wifiWEP(text); },
    [](const std::string& text) { WPA_PSK wifiPSK(text); },
    [](const std::string& text) { WPA_enterprise wifiEnterprise(text); },
    [](const std::string& text) { EAP_TTLS wifiTTLS(text); },
    [](const std::string& text) { EAP_PEAP wifiPEAP(text); },
    [](const std::string& text) { EAP_TLS wifiTLS(text); },
    [](const std::string& text) { Certificate wifiCertificate(text); },
    [](const std::string& text) { WPS wifiWPS(text); },
    // The storage and per-channel device-function documents, each element
    // class on its own too, and a second parse into a used document.
    [](const std::string& text) { PlayBack recordPlayBack(text); },
    [](const std::string& text) { RemoteCtrlAbility docRemoteCtrl(text); },
    [](const std::string& text) { TeleCtrl remoteTele(text); },
    [](const std::string& text) { HardDiskAbility docHardDisk(text); },
    [](const std::string& text) { HDStatus diskStatus(text); },
    [](const std::string& text) { IPAccessConfigFileAbility docIPAccessFile(text); },
    [](const std::string& text) { ImportConfigFile fileImport(text); },
    [](const std::string& text) { ExportConfigFile fileExport(text); },
    [](const std::string& text) { ErrInfo fileErrors(text); },
    [](const std::string& text) {
        NPlusOneAbility docNPlusOne(text);
        docNPlusOne.Parse(text);
        NPlusOneAbility nPlusOneCopy = docNPlusOne;
    },
    [](const std::string& text) { WorkModeCfg nPlusOneMode(text); },
    [](const std::string& text) { AddOrDelDevice nPlusOneAdd(text); },
    [](const std::string& text) { DeviceInfo nPlusOneInfo(text); },
    [](const std::string& text) { WorkingDeviceInfo nPlusOneWorking(text); },
    [](const std::string& text) { RedundantDeviceInfo nPlusOneRedundant(text); },
    [](const std::string& text) { MigrateArrayType raidMigrate(text); },
    [](const std::string& text) { RaidInfo raidInfo(text); },
    [](const std::string& text) { chanNICConfig dynNIC(text); },
    [](const std::string& text) { IPCUpgradeAbility dynUpgrade(text); },
    [](const std::string& text) { ChannelRecordStatus dynRecord(text); },
    [](const std::string& text) { CVRAbility docCVR(text); },
    [](const std::string& text) { DecoderAbility docDecoder(text); },
    [](const std::string& text) { PTZControl ptzControl(text); },
    [](const std::string& text) { Patrol ptzPatrol(text); },
    [](const std::string& text) { Preset ptzPreset(text); },
    [](const std::string& text) { PTZZoomIn ptzZoomIn(text); },
    [](const std::string& text) { Pattern ptzPattern(text); },
    [](const std::string& text) { ParkAction ptzPark(text); },
    [](const std::string& text) { SchduleTask ptzTask(text); },
    [](const std::string& text) { ROIRectCfg roiRect(text); },
    [](const std::string& text) { ROIMainStream roiMain(text); },
    [](const std::string& text) { ROISubStream roiSub(text); },
    [](const std::string& text) { ROIThirdStream roiThird(text); },
    [](const std::string& text) { FixROIRectCfg roiFix(text); },
    [](const std::string& text) { TrackROIRectCfg roiTrack(text); },
    [](const std::string& text) { ManualCapture jpegManual(text); },
    [](const std::string& text) { ResolutionEntry jpegResolution(text); },
    [](const std::string& text) { SchedCapture jpegSched(text); },
    [](const std::string& text) { TimingCap jpegTiming(text); },
    [](const std::string& text) { EventCap jpegEvent(text); },
    [](const std::string& text) { DayCapture jpegDay(text); },
    [](const std::string& text) { HolidayDay jpegHoliday(text); },
    [](const std::string& text) { TimeSlot jpegSlot(text); },
    [](const std::string& text) { HolidayTimeSlot jpegHolidaySlot(text); },
    [](const std::string& text) { FENeedReboot fishReboot(text); },
    [](const std::string& text) { MotionDetectTrack fishTrack(text); },
    [](const std::string& text) { GBTAccessCfg gbtCfg(text); },
    [](const std::string& text) { ActivateByChannel sourceByChannel(text); },
    [](const std::string& text) { ActivateByAddress sourceByAddress(text); },
};

// std::size needs only the array's type, so the count is fixed at compile time and follows the
// table by itself when an entry is added or removed.
inline constexpr std::size_t kCapabilityStepCount = std::size(kCapabilitySteps);

// Any index is accepted: it wraps at the end of the table, so the count itself runs entry 0 and
// the count plus 1 runs entry 1. The table has entries, so the remainder is defined. Indexes from
// StepsOf are already below the count and pass unchanged.
inline void RunCapabilityStep(std::size_t step, const std::string& text) {
    kCapabilitySteps[step % kCapabilityStepCount](text);
}

// Runs the entries in table order on the same unchanged text, each with objects of its own, so no
// entry needs one before it. An exception that leaves an entry ends the loop, and the later
// entries do not run.
inline void RunCapabilityInput(const std::string& text) {
    for (CapabilityStep step : kCapabilitySteps) {
        step(text);
    }
}

// The fuzz target's entries into one build (CapabilityFuzzBuild.cpp): every
// step, their number, and one step.
void RunCapabilityFuzzInput(const std::string& text);
// The fuzz entry learns the size of each build's table from this call and hands it to StepsOf, so
// the families adjust when entries are added. It repeats these declarations by hand for both
// namespaces instead of including this header, so a changed signature has to be changed there as
// well.
std::size_t CapabilityFuzzSteps();
// The index counts within the table of the build whose namespace the function is in, and wraps as
// in RunCapabilityStep.
void RunCapabilityFuzzStep(std::size_t step, const std::string& text);

}  // namespace KELO_CORE_NS

#endif
