/*
 * Parses channel documents and checks them by turning each parsed object into one line of text. A
 * table row's XML goes through the document's constructor and the matching Describe overload, and
 * ExpectRows compares the string with the expected one. In that notation C or - opens the line for
 * the document's own flag, a - before a name marks a part whose flag is off, and braces,
 * parentheses and square brackets hold groups, limits and lists. Parts with neither flag nor
 * content are left out. Two further tests parse into one object twice, to fix what survives a
 * second answer.
 */
#ifndef KELO_TESTS_CAPABILITY_CHANNELABILITYTESTBODY_H
#define KELO_TESTS_CAPABILITY_CHANNELABILITYTESTBODY_H

// The per-channel PTZ, region-of-interest, picture capture, fisheye,
// GB/T 28181 access, IP-camera access and video-source activation
// documents, in the build of the includer (capbuild, kLibraryBuildRows):
// only the capture document's root differs by build.

#include "CapabilityBuild.h"
#include "DocumentDescribe.h"
#include "DocumentRows.h"
#include "FishEyeAbility.h"
#include "GBTAccessAbility.h"
#include "GetAccessDeviceChannelAbility.h"
#include "JpegCaptureAbility.h"
#include "MinMaxOrRangeElement.h"
#include "PTZAbility.h"
#include "ROIAbility.h"
#include "VideoSourceActivationAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace channeldoc {

using namespace docdescribe;
using docdescribe::Describe;
using docrows::Root;
using docrows::Wrap;

// Declaring any Describe in this namespace hides those reached through the using-directive alone.
// The using-declaration above puts the shared ones into the same overload set, which is why the
// nested call for the limits still resolves.
inline std::string Describe(const char* name, const capbuild::MinMaxOrRangeElement& interval) {
    std::string codes;
    // Commas go between values only, so the values 1 and 2 give "1,2".
    for (std::size_t i = 0; i < interval.m_range.m_values.size(); ++i) {
        codes += (i > 0 ? "," : "") + std::to_string(interval.m_range.m_values[i]);
    }
    // The value list is shown when it holds something or when its flag is set. A flagged empty
    // list would print as range[] and a filled one without the flag as -range[...], so a
    // disagreement between flag and content shows up in a failing row. Only an empty, unflagged
    // list disappears.
    const std::string parts = Join(
        {Describe("minMax", interval.m_minMax), interval.m_range.m_values.empty() && !interval.m_range.m_bCapable
                                                    ? std::string()
                                                    : Name("range", interval.m_range.m_bCapable) + "[" + codes + "]"});
    // The group shows the interval's own flag, which is separate from the flags of the limits and
    // the list inside it. With opt="1,,2" the result is interval{range[1,2]}, with min 1 and max
    // 60 it is interval{minMax(1..60)}.
    return Group(name, interval.m_bCapable, {parts});
}

// The order of the groups here is the order the expected texts must use, whatever the order in the
// XML. A member that is not listed here is not covered by any row, so a new one has to be added to
// this function and to the demo row together.
inline std::string Describe(const capbuild::PTZAbility& d) {
    const auto& patrol = d.patrol;
    const auto& park = d.parkAction;
    const auto& task = d.scheduleTask;
    // Flags and content are reported independently, so values stored under a flag that stayed off
    // remain visible. A task block with only maxTimeNum 10 gives "- -scheduleTask{maxTimeNum=10}":
    // the number was read, but neither the block nor the document counts as capable.
    return Root(
        d.m_bCapable,
        Join({Group("ptzControl", d.ptzControl.m_bCapable, {Describe("controlType", d.ptzControl.controlType)}),
              Group("patrol", patrol.m_bCapable,
                    {Describe("patrolNum", patrol.patrolNum), Describe("presetNum", patrol.presetNum),
                     Describe("dwellTime", patrol.dwellTime), Describe("speed", patrol.speed)}),
              Group("preset", d.preset.m_bCapable, {Describe("presetNum", d.preset.presetNum)}),
              Group("ptzZoomIn", d.ptzZoomIn.m_bCapable, {Flag("enabled", d.ptzZoomIn.enabled)}),
              Group("pattern", d.pattern.m_bCapable,
                    {Describe("operateType", d.pattern.operateType), Describe("patternID", d.pattern.patternID)}),
              Group("parkAction", park.m_bCapable,
                    {Describe("parkTime", park.parkTime), Describe("actionType", park.actionType),
                     Describe("patrolID", park.patrolID), Describe("presetID", park.presetID),
                     Describe("patternID", park.patternID)}),
              Group("scheduleTask", task.m_bCapable,
                    {Describe("enable", task.enable), Number("maxTimeNum", task.maxTimeNum),
                     Describe("parkTime", task.parkTime), Describe("actionType", task.actionType),
                     Describe("patrolID", task.patrolID), Describe("presetID", task.presetID),
                     Describe("patternID", task.patternID), Describe("auxoutput", task.auxoutput)})}));
}

// A total of 0 and a false flag print as nothing. A block that holds only such values therefore
// appears as its bare name when its flag is on, and a row cannot tell a total of 0 from an absent
// one except through that flag.
inline std::string Describe(const char* name, const capbuild::FixROIRectCfg& f) {
    return Group(
        name, f.m_bCapable,
        {Describe("roiSupportEncodeType", f.roiSupportEncodeType),
         Number("singleScreenFixROITotalNum", f.singleScreenFixROITotalNum),
         Describe("singleScreenFixROIID", f.singleScreenFixROIID),
         Number("multiScreenFixROITotalNum", f.multiScreenFixROITotalNum),
         Describe("multiScreenFixROIID", f.multiScreenFixROIID), Describe("fixROINameLength", f.fixROINameLength),
         Flag("fixROIDetectEnable", f.fixROIDetectEnable), Describe("roiImageQualityLevel", f.roiImageQualityLevel)});
}

// Tracking regions are a type of their own, with mode types and without a name length. A member
// added to one of the two blocks has to be added to its own overload; the other one does not pick
// it up.
inline std::string Describe(const char* name, const capbuild::TrackROIRectCfg& t) {
    return Group(
        name, t.m_bCapable,
        {Describe("roiSupportEncodeType", t.roiSupportEncodeType),
         Number("singleScreenTrackROITotalNum", t.singleScreenTrackROITotalNum),
         Describe("singleScreenTrackROIID", t.singleScreenTrackROIID),
         Number("multiScreenTrackROITotalNum", t.multiScreenTrackROITotalNum),
         Describe("multiScreenTrackROIID", t.multiScreenTrackROIID),
         Flag("trackROIDetectEnable", t.trackROIDetectEnable), Describe("roiImageQualityLevel", t.roiImageQualityLevel),
         Describe("trackROIModeType", t.trackROIModeType)});
}

// The stream number is a template parameter, so one function serves the main, sub and third
// stream. The two region overloads have to stay above it: the calls depend on the parameter, and
// at instantiation argument-dependent look-up searches the namespaces of the arguments, not this
// one, so overloads declared later would not be found.
template <int Stream>
std::string Describe(const char* name, const capbuild::ROIStream<Stream>& s) {
    return Group(name, s.m_bCapable,
                 {Describe("fixROIRectCfg", s.fixROIRectCfg), Describe("trackROIRectCfg", s.trackROIRectCfg)});
}

// A channel number of 0 is not printed here, unlike in the capture document, so a row with channel
// 0 would look like one without a channel.
inline std::string Describe(const capbuild::ROIAbility& d) {
    const auto& rect = d.roiRectCfg;
    return Root(d.m_bCapable, Join({Number("channelNO", d.channelNO), Group("roiRectCfg", rect.m_bCapable,
                                                                            {Describe("mainStream", rect.mainStream),
                                                                             Describe("subStream", rect.subStream),
                                                                             Describe("stream3", rect.stream3)})}));
}

// Entries keep the order of the document and are separated by spaces, as in [1920*1080#19
// 1280*720#3].
inline std::string Resolutions(const std::vector<capbuild::ResolutionEntry>& entries) {
    return List("resolutionEntries", entries, [](const capbuild::ResolutionEntry& e) {
        // The empty name leaves just the flag mark, so an entry that is not capable starts with a
        // dash. An empty element gives "-#0", a lone index 3 gives "#3", and a lone name gives
        // "QCIF#0", since an index that was not read shows as 0.
        return Name("", e.m_bCapable) + e.resolutionName + "#" + std::to_string(e.index);
    });
}

// Accepts any type that has these members, which covers the ordinary and the holiday time slots.
// It has a name of its own because a template this open, called Describe, would be a candidate for
// every two-argument call and could win over overloads that need a conversion.
template <typename Slots>
std::string DescribeSlots(const char* name, const Slots& s) {
    return Group(name, s.m_bCapable, {Number("slotNum", s.slotNum), Describe("captureType", s.captureType)});
}

// Follows the nesting of the document: manual pictures beside scheduled ones, and the latter split
// into timed and event-driven. Resolution lists occur in three of these places and go through
// Resolutions each time, so their notation is the same everywhere.
inline std::string Describe(const capbuild::JpegCaptureAbility& d) {
    const auto& timing = d.schedCapture.timingCap;
    const auto& event = d.schedCapture.eventCap;
    // The third argument of Number is the value to leave out. Here that is -1, the number an
    // object holds before a channel was read, so that channel 0 is still printed as channelNO=0.
    // With the usual default it would vanish.
    return Root(
        d.m_bCapable,
        Join(
            {Number("channelNO", d.channelNO, -1),
             Group("manualCapture", d.manualCapture.m_bCapable, {Resolutions(d.manualCapture.resolutionEntries)}),
             Group("schedCapture", d.schedCapture.m_bCapable,
                   {Group("timingCap", timing.m_bCapable,
                          {Resolutions(timing.resolutionEntries), Text("intervalUnit", timing.intervalUnit),
                           Describe("interval", timing.interval), Describe("recorderDuration", timing.recorderDuration),
                           Group("dayCapture", timing.dayCapture.m_bCapable,
                                 {Describe("captureType", timing.dayCapture.captureType)}),
                           DescribeSlots("timeSlot", timing.timeSlot),
                           Group("holidayDay", timing.holidayDay.m_bCapable,
                                 {Describe("captureType", timing.holidayDay.captureType)}),
                           DescribeSlots("holidayTimeSlot", timing.holidayTimeSlot)}),
                    Group("eventCap", event.m_bCapable,
                          {Describe("eventType", event.eventType), Resolutions(event.resolutionEntries),
                           Text("intervalUnit", event.intervalUnit), Describe("interval", event.interval),
                           Describe("capTimes", event.capTimes), Describe("eventCapChan", event.eventCapChan),
                           Describe("alarmInCapChan", event.alarmInCapChan)})})}));
}

// The reboot group prints its flag value only when it is true. A device that answers "false" is
// seen as a bare needReboot, which differs from a device that says nothing about rebooting, where
// the group is missing.
inline std::string Describe(const capbuild::FishEyeAbility& d) {
    return Root(d.m_bCapable,
                Join({Number("channelNO", d.channelNO), Describe("correctMode", d.correctMode),
                      Describe("mountType", d.mountType), Describe("streamOutputMode", d.streamOutputMode),
                      Describe("realTimeOutput", d.realTimeOutput), Describe("previewMode", d.previewMode),
                      Group("needReboot", d.needReboot.m_bCapable,
                            {Flag("realTimeOutputChange", d.needReboot.realTimeOutputChange)}),
                      Group("motionDetectTrack", d.motionDetectTrack.m_bCapable,
                            {Describe("trackMode", d.motionDetectTrack.trackMode)})}));
}

// Nearly everything lies in one group, so the group's flag tells whether any counting element was
// found, while the ranges inside show what was stored. The rows rely on seeing both, because some
// ranges are stored without setting the flag.
inline std::string Describe(const capbuild::GBTAccessAbility& d) {
    const auto& c = d.gbtAccessCfg;
    return Root(
        d.m_bCapable,
        Group("gbtAccessCfg", c.m_bCapable,
              {Describe("enable", c.enable), Describe("localSipPort", c.localSipPort),
               Describe("serverIDLen", c.serverIDLen), Describe("serverDomainLen", c.serverDomainLen),
               Describe("addressType", c.addressType), Describe("serverSipPort", c.serverSipPort),
               Describe("sipUserNameLen", c.sipUserNameLen), Describe("sipAuthenticateIDLen", c.sipAuthenticateIDLen),
               Describe("sipAuthenticatePasswdLen", c.sipAuthenticatePasswdLen),
               Describe("registerValid", c.registerValid), Describe("heartbeatInterval", c.heartbeatInterval),
               Describe("maxHeartbeatTimeOut", c.maxHeartbeatTimeOut), Describe("streamType", c.streamType),
               Describe("cameraNoCompressionIDLen", c.cameraNoCompressionIDLen),
               Describe("alarmInputCompressionIDLen", c.alarmInputCompressionIDLen)}));
}

// Three plain yes/no values without groups. A false value and an absent element both print as
// nothing; the C at the start is what shows that an element was present.
inline std::string Describe(const capbuild::GetAccessDeviceChannelAbility& d) {
    return Root(d.m_bCapable, Join({Flag("enable", d.enable), Flag("supportActivateIPC", d.supportActivateIPC),
                                    Flag("supportCheckIPCRiskPwd", d.supportCheckIPCRiskPwd)}));
}

// Both ways of activation have the same shape, and each carries its own flag, so protocols offered
// by address alone leave the channel group out.
inline std::string Describe(const capbuild::VideoSourceActivationAbility& d) {
    return Root(d.m_bCapable, Join({Group("activateByChannel", d.activateByChannel.m_bCapable,
                                          {Describe("proxyProtocol", d.activateByChannel.proxyProtocol)}),
                                    Group("activateByAddress", d.activateByAddress.m_bCapable,
                                          {Describe("proxyProtocol", d.activateByAddress.proxyProtocol)})}));
}

// This template must stay below the Describe overloads it is used with. The document type is a
// parameter, and overloads of this namespace declared further down would not be considered when a
// test instantiates it.
template <typename Document>
void ExpectRows(const std::vector<SDocumentRow>& rows) {
    for (const auto& row : rows) {
        // Every row builds a new document, so nothing read for one row can reach the next; the
        // rows can be reordered freely. A mismatch is reported with the row's label and the loop
        // goes on, so one run shows all the rows that differ.
        EXPECT_EQ(Describe(Document(row.xml)), row.expected) << row.what;
    }
}

// This and the helpers after it supply the surrounding elements, so a row states only the fragment
// it is about. Rows about the root itself or about broken markup write their whole text instead.
inline std::string Ptz(const std::string& inner) { return Wrap("PTZAbility", inner); }
// The fragment lands inside ROIRectCfg, so a row about channelNO, which stands beside that
// element, has to use Wrap directly.
inline std::string Roi(const std::string& inner) {
    return Wrap("ROIAbility", "<ROIRectCfg>" + inner + "</ROIRectCfg>");
}
// Places the fragment in the main stream's fixed regions, so expected texts for it begin with
// roiRectCfg{mainStream{fixROIRectCfg when the fragment counts.
inline std::string Fix(const std::string& inner) {
    return Roi("<MainStream><FixROIRectCfg>" + inner + "</FixROIRectCfg></MainStream>");
}
inline std::string Jpeg(const std::string& inner) { return Wrap("JpegCaptureAbility", inner); }
// Reaches the timed part of the schedule only. Rows about manual or event pictures start from Jpeg
// and write the inner levels themselves.
inline std::string Timing(const std::string& inner) {
    return Jpeg("<SchedCapture><TimingCap>" + inner + "</TimingCap></SchedCapture>");
}
inline std::string Fisheye(const std::string& inner) { return Wrap("FishEyeAbility", inner); }
// Adds the root and the one configuration element beneath it, so the fragment consists of direct
// children of the configuration.
inline std::string Gbt(const std::string& inner) {
    return Wrap("GBT28181AccessAbility", "<GBT28181AccessCfg>" + inner + "</GBT28181AccessCfg>");
}
// The root name does not matter to this document, as the row with the root Other shows; the usual
// one is written here for readability of the rows.
inline std::string Access(const std::string& inner) { return Wrap("GetAccessDeviceChannelAbility", inner); }
inline std::string Source(const std::string& inner) { return Wrap("VideoSourceActivationAbility", inner); }

// clang-format off
TEST(PTZAbilityDocument, ReadsTheRowsOfItsTables) {
    // Look-ups only move forward: finding Patrol passes a Preset written before it, so only the
    // patrol remains. Limits of 0/0 do not count, and words such as "a" and "b" give the same
    // result, while max 4 without a min reads as 0..4. Zoom-in is enabled by exactly "true";
    // "True" and "true,false" leave the group flagged but the value off. The task block is matched
    // under the spelling SchduleTask, so keep that spelling in rows and fixtures. Empty pieces of
    // an option list are dropped.
    ExpectRows<capbuild::PTZAbility>({
        {"empty text", "", "-"},
        {"not XML", "<PTZAbility><Preset>", "-"},
        {"Preset before Patrol", Ptz("<Preset><presetNum min=\"1\" max=\"255\"/></Preset><Patrol><patrolNum min=\"1\" max=\"8\"/></Patrol>"),
         "C patrol{patrolNum(1..8)}"},
        {"Patrol with four 0/0 ranges", Ptz("<Patrol><patrolNum min=\"0\" max=\"0\"/><presetNum min=\"0\" max=\"0\"/>"
                                            "<dwellTime min=\"0\" max=\"0\"/><speed/></Patrol>"), "-"},
        {"top-level ParkAction without the root", "<ParkAction><parkTime min=\"5\" max=\"720\"/></ParkAction>",
         "C parkAction{parkTime(5..720)}"},
        {"zoom-in true,false", Ptz("<PTZZoomIn><enabled opt=\"true,false\"/></PTZZoomIn>"), "C ptzZoomIn"},
        {"zoom-in true", Ptz("<PTZZoomIn><enabled opt=\"true\"/></PTZZoomIn>"), "C ptzZoomIn{enabled=1}"},
        {"zoom-in True", Ptz("<PTZZoomIn><enabled opt=\"True\"/></PTZZoomIn>"), "C ptzZoomIn"},
        {"timed tasks with only the period count", Ptz("<SchduleTask><maxTimeNum>10</maxTimeNum></SchduleTask>"),
         "- -scheduleTask{maxTimeNum=10}"},
        {"ScheduleTask spelt correctly", Ptz("<ScheduleTask><enable opt=\"true\"/></ScheduleTask>"), "-"},
        {"control kinds with empty pieces", Ptz("<PTZControl><controlType opt=\",pan,,tilt\"/></PTZControl>"),
         "C ptzControl{controlType[pan,tilt]}"},
        {"pattern with a max only", Ptz("<Pattern><patternID max=\"4\"/></Pattern>"), "C pattern{patternID(0..4)}"},
        {"a range of words", Ptz("<Preset><presetNum min=\"a\" max=\"b\"/></Preset>"), "-"},
        {"the demo recorder and PTZ cameras", SimFixture("ptz.xml"),
         "C ptzControl{controlType[pan,tilt,zoom,focus,iris,light,wiper,auxiliary]} patrol{patrolNum(1..8) presetNum(1..32) "
         "dwellTime(1..30) speed(1..40)} preset{presetNum(1..255)} ptzZoomIn{enabled=1} "
         "pattern{operateType[start,stop,run,delete] patternID(1..4)} parkAction{parkTime(5..720) "
         "actionType[atuoScan,frameScan,randomScan,patrol,pattern,preset,panoramaScan,verticalScan] patrolID(1..8) "
         "presetID(1..255) patternID(1..4)} scheduleTask{enable[true,false] maxTimeNum=10 parkTime(5..720) "
         "actionType[close,autoscan,framescan,randomscan,patrol,pattern,preset,panoramascan,tiltscan,periodreboot,"
         "periodadjust,auxoutput] patrolID(1..8) presetID(1..255) patternID(1..4) auxoutput(1..2)}"},
    });
}
// clang-format on

TEST(PTZAbilityDocument, ASecondAnswerKeepsWhatItIsSilentOn) {
    // Starts from the complete demo answer, so each value checked below has a known earlier state:
    // parkTime 5..720, eight park actions, patrol speed up to 40 and ten task periods.
    capbuild::PTZAbility document(SimFixture("ptz.xml"));
    // The second answer mentions zoom-in and parking and is silent on all else, which separates
    // values that are overwritten from those that are kept.
    document.Parse(
        Ptz("<PTZZoomIn><enabled opt=\"false\"/></PTZZoomIn><ParkAction><parkTime min=\"0\" max=\"0\"/>"
            "<actionType opt=\"preset\"/></ParkAction>"));
    EXPECT_TRUE(document.ptzZoomIn.enabled) << "zoom-in is never cleared";
    // Limits and flags follow different rules on a second parse. The range 5..720 becomes 0..0,
    // yet its flag stays on, so after a repeated parse a set flag does not prove that the limits
    // are usable.
    EXPECT_EQ(document.parkAction.parkTime.m_nMin, 0u) << "the second answer's limits are stored";
    EXPECT_TRUE(document.parkAction.parkTime.m_bCapable) << "but clear no flag";
    // An option list is replaced as a whole: the eight earlier actions give way to the single new
    // one.
    EXPECT_EQ(document.parkAction.actionType.m_options, std::vector<std::string>{"preset"});
    EXPECT_EQ(document.patrol.speed.m_nMax, 40u) << "the first answer's ranges stay";
    EXPECT_EQ(document.scheduleTask.maxTimeNum, 10u);
    // Assigning a newly built object is what clears everything. Parse with an empty text would not
    // do, because it leaves in place whatever it does not read.
    document = capbuild::PTZAbility(std::string());
    EXPECT_EQ(Describe(document), "-");
}

// clang-format off
TEST(ROIAbilityDocument, ReadsTheRowsOfItsTables) {
    // A total of 0 still flags its block, because the presence of the element counts, whereas
    // quality limits of 0/0 flag nothing. Detection is on for any non-empty opt, even "false";
    // with a missing or empty opt the block is flagged and detection stays off. Tracking written
    // before the fixed regions is passed over by the forward look-up. The third stream is matched
    // as Stream3 and not as ThirdStream.
    ExpectRows<capbuild::ROIAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><channelNO>1</channelNO></Other>", "-"},
        {"channel alone", Wrap("ROIAbility", "<channelNO>2</channelNO>"), "C channelNO=2"},
        {"only Stream3", Roi("<Stream3><FixROIRectCfg><singleScreenFixROITotalNum>2</singleScreenFixROITotalNum></FixROIRectCfg></Stream3>"),
         "C roiRectCfg{stream3{fixROIRectCfg{singleScreenFixROITotalNum=2}}}"},
        {"ThirdStream", Roi("<ThirdStream><FixROIRectCfg><singleScreenFixROITotalNum>2</singleScreenFixROITotalNum></FixROIRectCfg></ThirdStream>"),
         "-"},
        {"tracking before fixed", Roi("<MainStream><TrackROIRectCfg><singleScreenTrackROITotalNum>1</singleScreenTrackROITotalNum></TrackROIRectCfg>"
                                      "<FixROIRectCfg><singleScreenFixROITotalNum>4</singleScreenFixROITotalNum></FixROIRectCfg></MainStream>"),
         "C roiRectCfg{mainStream{fixROIRectCfg{singleScreenFixROITotalNum=4}}}"},
        {"total 0", Fix("<singleScreenFixROITotalNum>0</singleScreenFixROITotalNum>"), "C roiRectCfg{mainStream{fixROIRectCfg}}"},
        {"detect without opt", Fix("<fixROIDetectEnable/>"), "C roiRectCfg{mainStream{fixROIRectCfg}}"},
        {"detect with an empty opt", Fix("<fixROIDetectEnable opt=\"\"/>"), "C roiRectCfg{mainStream{fixROIRectCfg}}"},
        {"detect false", Fix("<fixROIDetectEnable opt=\"false\"/>"), "C roiRectCfg{mainStream{fixROIRectCfg{fixROIDetectEnable=1}}}"},
        {"quality max 100 only", Fix("<ROIImageQualityLevel max=\"100\"/>"),
         "C roiRectCfg{mainStream{fixROIRectCfg{roiImageQualityLevel(0..100)}}}"},
        {"quality 0/0", Fix("<ROIImageQualityLevel min=\"0\" max=\"0\"/>"), "-"},
        {"tracking modes", Roi("<SubStream><TrackROIRectCfg><trackROIModeType opt=\"all,faceDetect\"/></TrackROIRectCfg></SubStream>"),
         "C roiRectCfg{subStream{trackROIRectCfg{trackROIModeType[all,faceDetect]}}}"},
        {"the demo cameras", SimFixture("roi.xml"),
         "C channelNO=1 roiRectCfg{mainStream{fixROIRectCfg{roiSupportEncodeType[H.264,H.265] singleScreenFixROITotalNum=4 "
         "singleScreenFixROIID(1..4) multiScreenFixROITotalNum=8 multiScreenFixROIID(1..8) fixROINameLength(1..32) "
         "fixROIDetectEnable=1 roiImageQualityLevel(1..6)} trackROIRectCfg{roiSupportEncodeType[H.264,H.265] "
         "singleScreenTrackROITotalNum=1 singleScreenTrackROIID(1..1) multiScreenTrackROITotalNum=1 multiScreenTrackROIID(1..1) "
         "trackROIDetectEnable=1 roiImageQualityLevel(1..6) trackROIModeType[all,faceDetect,moveTrack]}} "
         "subStream{fixROIRectCfg{roiSupportEncodeType[H.264] singleScreenFixROITotalNum=2 singleScreenFixROIID(1..2) "
         "fixROINameLength(1..32) fixROIDetectEnable=1 roiImageQualityLevel(1..6)}}}"},
    });
}

// The two rows on the root depend on the build. The library build takes whatever root it finds, so
// Other works, but a bare channelNO becomes the root itself and has no child to read. The other
// build gives the opposite result for both, so a change to root handling has to be checked in
// each.
TEST(JpegCaptureAbilityDocument, ReadsTheRowsOfItsTables) {
    // An interval or a recording duration alone is stored but flags neither the timed part nor its
    // parents, hence the dashes in front of schedCapture and timingCap. A slot count of 0 does
    // flag them all. In the row with entry, unit, entry, collecting the second entry moves past
    // the unit, so the unit is missing from the result. An opt of "1,,2" fills the list form of
    // the interval, min and max its limit form.
    ExpectRows<capbuild::JpegCaptureAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><channelNO>2</channelNO></Other>", kLibraryBuildRows ? "C channelNO=2" : "-"},
        {"top-level children without a root", "<channelNO>2</channelNO>", kLibraryBuildRows ? "-" : "C channelNO=2"},
        {"channel 0", Jpeg("<channelNO>0</channelNO>"), "C channelNO=0"},
        {"entry, unit, entry", Timing("<ResolutionEntry><index>1</index></ResolutionEntry><intervalUnit>s</intervalUnit>"
                                      "<ResolutionEntry><index>2</index></ResolutionEntry>"),
         "C schedCapture{timingCap{resolutionEntries[#1 #2]}}"},
        {"interval with only opt", Timing("<interval opt=\"1,,2\"/>"), "- -schedCapture{-timingCap{interval{range[1,2]}}}"},
        {"interval 0/0 without opt", Timing("<interval min=\"0\" max=\"0\"/>"), "-"},
        {"interval free", Timing("<interval min=\"1\" max=\"60\"/>"), "- -schedCapture{-timingCap{interval{minMax(1..60)}}}"},
        {"slot count 0", Timing("<TimeSlot><slotNum>0</slotNum></TimeSlot>"), "C schedCapture{timingCap{timeSlot}}"},
        {"only holiday slot types", Timing("<HolidayTimeSlot><captureType opt=\"timing\"/></HolidayTimeSlot>"),
         "C schedCapture{timingCap{holidayTimeSlot{captureType[timing]}}}"},
        {"entry with only index", Jpeg("<ManualCapture><ResolutionEntry><index>3</index></ResolutionEntry></ManualCapture>"),
         "C manualCapture{resolutionEntries[#3]}"},
        {"entry with a name only", Jpeg("<ManualCapture><ResolutionEntry><resolutionName>QCIF</resolutionName></ResolutionEntry></ManualCapture>"),
         "C manualCapture{resolutionEntries[QCIF#0]}"},
        {"empty entry", Jpeg("<ManualCapture><ResolutionEntry/></ManualCapture>"), "C manualCapture{resolutionEntries[-#0]}"},
        {"only the recording duration", Timing("<RecorderDuration min=\"1\" max=\"60\"/>"),
         "- -schedCapture{-timingCap{recorderDuration(1..60)}}"},
        {"event pictures and unit", Jpeg("<SchedCapture><EventCap><intervalUnit>ms</intervalUnit><capTimes min=\"1\" max=\"8\"/></EventCap></SchedCapture>"),
         "C schedCapture{eventCap{intervalUnit=\"ms\" capTimes(1..8)}}"},
        {"the demo devices", SimFixture("jpegcapture.xml"),
         "C channelNO=1 manualCapture{resolutionEntries[1920*1080#19 1280*720#3 704*576#2]} "
         "schedCapture{timingCap{resolutionEntries[1920*1080#19 1280*720#3] intervalUnit=\"ms\" "
         "interval{minMax(1..1) range[1,2,3,4,5,6,7,8,9,10]} recorderDuration(1..3600) dayCapture{captureType[timing,motion,alarm]} "
         "timeSlot{slotNum=8 captureType[timing,motion,alarm]} holidayDay{captureType[timing,motion]} "
         "holidayTimeSlot{slotNum=8 captureType[timing,motion]}} eventCap{eventType[motion,alarmIn,videoLoss,lineDetection,fieldDetection] "
         "resolutionEntries[1920*1080#19] intervalUnit=\"ms\" interval{minMax(1000..65535)} capTimes(1..8) eventCapChan[1] "
         "alarmInCapChan[1,2]}}"},
    });
}
// clang-format on

TEST(JpegCaptureAbilityDocument, ResolutionListsAppendOnAParseOfTheSameObject) {
    // The demo answer lists three manual and two timed resolutions, so the second parse makes six
    // and four. This differs from option lists, which a new answer replaces; an object that is
    // parsed again collects duplicates.
    capbuild::JpegCaptureAbility document(SimFixture("jpegcapture.xml"));
    document.Parse(SimFixture("jpegcapture.xml"));
    EXPECT_EQ(document.manualCapture.resolutionEntries.size(), 6u);
    EXPECT_EQ(document.schedCapture.timingCap.resolutionEntries.size(), 4u);
    // Replacing the object is the way to start over: it empties the lists and puts the channel
    // back to its unread value.
    document = capbuild::JpegCaptureAbility(std::string());
    // Unread is -1 and not 0, because 0 is a channel number that a document can contain.
    EXPECT_EQ(document.channelNO, -1);
    EXPECT_TRUE(document.manualCapture.resolutionEntries.empty());
}

// clang-format off
TEST(FishEyeAbilityDocument, ReadsTheRowsOfItsTables) {
    // The value of RealTimeOutputChange is read as a flag that accepts 1 and TRUE, unlike the
    // zoom-in option of the PTZ document, which needs lower case. "false" still flags the group. A
    // preview mode written before the mounting type is lost, as the look-up for mountType has
    // already passed it. A missing channel does not stop the rest from being read, and an empty
    // option list flags nothing.
    ExpectRows<capbuild::FishEyeAbility>({
        {"empty text", "", "-"},
        {"another root", "<FishEyeIPCAbility><channelNO>1</channelNO></FishEyeIPCAbility>", "-"},
        {"channel alone", Fisheye("<channelNO>1</channelNO>"), "C channelNO=1"},
        {"no channel", Fisheye("<mountType opt=\"ceiling\"/>"), "C mountType[ceiling]"},
        {"preview before mounting", Fisheye("<previewMode opt=\"mode1\"/><mountType opt=\"wall\"/>"), "C mountType[wall]"},
        {"output change false", Fisheye("<NeedReboot><RealTimeOutputChange>false</RealTimeOutputChange></NeedReboot>"), "C needReboot"},
        {"output change 1", Fisheye("<NeedReboot><RealTimeOutputChange>1</RealTimeOutputChange></NeedReboot>"),
         "C needReboot{realTimeOutputChange=1}"},
        {"output change TRUE", Fisheye("<NeedReboot><RealTimeOutputChange>TRUE</RealTimeOutputChange></NeedReboot>"),
         "C needReboot{realTimeOutputChange=1}"},
        {"empty track modes", Fisheye("<MotionDetectTrack><trackMode opt=\"\"/></MotionDetectTrack>"), "-"},
        {"the demo fisheye camera", SimFixture("fisheye.xml"),
         "C channelNO=1 correctMode[ptz,panorama,semisphere] mountType[ceiling,table,wall] streamOutputMode[fisheye,panorama,ptz] "
         "realTimeOutput[false,true] previewMode[mode1,mode2,mode3,mode4,mode5,mode6] needReboot{realTimeOutputChange=1} "
         "motionDetectTrack{trackMode[auto,manual]}"},
    });
}

TEST(GBTAccessAbilityDocument, ReadsTheRowsOfItsTables) {
    // Presence and content count differently here. A localSipPort without attributes flags the
    // group although no range is stored. The three ranges in the fourth row are stored, as 0..64,
    // 0..64 and 0..20, but flag nothing by themselves. A heartbeat written before registerValid is
    // passed over. In the password row neither flag nor range appears, so the element is not
    // matched under that spelling.
    ExpectRows<capbuild::GBTAccessAbility>({
        {"empty text", "", "-"},
        {"another root", "<Other><GBT28181AccessCfg><localSipPort min=\"1\" max=\"2\"/></GBT28181AccessCfg></Other>", "-"},
        {"only a local port without attributes", Gbt("<localSipPort/>"), "C gbtAccessCfg"},
        {"only the three never-counting ranges", Gbt("<serverIDLen min=\"0\" max=\"64\"/><sipUserNameLen max=\"64\"/>"
                                                     "<alarmInputCompressionIDLen max=\"20\"/>"),
         "- -gbtAccessCfg{serverIDLen(0..64) sipUserNameLen(0..64) alarmInputCompressionIDLen(0..20)}"},
        {"heartbeat before registration", Gbt("<heartbeatInterval min=\"5\" max=\"255\"/><registerValid min=\"60\" max=\"65535\"/>"),
         "C gbtAccessCfg{registerValid(60..65535)}"},
        {"main and third stream", Gbt("<streamType opt=\"mainstream,stream3\"/>"), "C gbtAccessCfg{streamType[mainstream,stream3]}"},
        {"password length spelt with a capital", Gbt("<sipAuthenticatePasswdLen max=\"32\"/>"), "-"},
        {"the demo recorder", SimFixture("gbt.xml"),
         "C gbtAccessCfg{enable[true,false] localSipPort(1024..65535) serverIDLen(0..64) serverDomainLen(0..128) "
         "addressType[IP,domain] serverSipPort(1024..65535) sipUserNameLen(0..64) sipAuthenticateIDLen(0..64) "
         "sipAuthenticatePasswdLen(0..32) registerValid(60..65535) heartbeatInterval(5..255) maxHeartbeatTimeOut(3..255) "
         "streamType[mainstream,substream,stream3] cameraNoCompressionIDLen(0..20) alarmInputCompressionIDLen(0..20)}"},
    });
}

TEST(GetAccessDeviceChannelAbilityDocument, ReadsTheRowsOfItsTables) {
    // Presence alone makes the document capable: a risk check of 0 gives a bare C. Letter case
    // does not matter for the value, so tRuE counts as true. Activation is looked up before the
    // risk check, so a risk check written first is lost. A missing end tag refuses the whole text,
    // including the Enable that precedes it.
    ExpectRows<capbuild::GetAccessDeviceChannelAbility>({
        {"empty text", "", "-"},
        {"not XML", "<GetAccessDeviceChannelAbility><Enable>1</Enable>", "-"},
        {"risk check 0", Access("<SupportCheckIPCRiskPwd>0</SupportCheckIPCRiskPwd>"), "C"},
        {"risk check 1", Access("<SupportCheckIPCRiskPwd>1</SupportCheckIPCRiskPwd>"), "C supportCheckIPCRiskPwd=1"},
        {"risk check tRuE", Access("<SupportCheckIPCRiskPwd>tRuE</SupportCheckIPCRiskPwd>"), "C supportCheckIPCRiskPwd=1"},
        {"risk check before activation", Access("<SupportCheckIPCRiskPwd>1</SupportCheckIPCRiskPwd><SupportActivateIPC>1</SupportActivateIPC>"),
         "C supportActivateIPC=1"},
        {"any root", "<Other><Enable>true</Enable></Other>", "C enable=1"},
        {"the demo recorder", SimFixture("access-channel.xml"), "C enable=1 supportActivateIPC=1 supportCheckIPCRiskPwd=1"},
    });
}

TEST(VideoSourceActivationAbilityDocument, ReadsTheRowsOfItsTables) {
    // An empty opt and a missing one give the same result, no capability at all, and "a,,b" keeps
    // just a and b. The channel block is looked up first, so an address block standing before it
    // is passed over, while an address block on its own is found: a failed look-up for the channel
    // does not move the position.
    ExpectRows<capbuild::VideoSourceActivationAbility>({
        {"empty text", "", "-"},
        {"protocols with two commas", Source("<ActivateByChannel><proxyProtocol opt=\"a,,b\"/></ActivateByChannel>"),
         "C activateByChannel{proxyProtocol[a,b]}"},
        {"empty protocols", Source("<ActivateByChannel><proxyProtocol opt=\"\"/></ActivateByChannel>"), "-"},
        {"protocols without opt", Source("<ActivateByChannel><proxyProtocol/></ActivateByChannel>"), "-"},
        {"only by address", Source("<ActivateByAddress><proxyProtocol opt=\"private\"/></ActivateByAddress>"),
         "C activateByAddress{proxyProtocol[private]}"},
        {"address before channel", Source("<ActivateByAddress><proxyProtocol opt=\"x\"/></ActivateByAddress>"
                                          "<ActivateByChannel><proxyProtocol opt=\"y\"/></ActivateByChannel>"),
         "C activateByChannel{proxyProtocol[y]}"},
        {"the demo recorder", SimFixture("video-source.xml"),
         "C activateByChannel{proxyProtocol[private,ONVIF]} activateByAddress{proxyProtocol[private]}"},
    });
}
// clang-format on

}  // namespace channeldoc

#endif
