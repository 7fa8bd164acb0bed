/*
 * Turns parsed event and video quality diagnosis documents into one line of text and compares it
 * with the line a table row expects. The rows feed in short XML snippets, built by the wrapper
 * functions, and whole fixtures of the simulated devices. Further tests parse a second text into
 * an object already filled, where lists are replaced but most earlier state stays. A member that
 * Describe does not name is invisible to the tables, so a new member of a document class has to be
 * added there as well as to the rows.
 */
#ifndef KELO_TESTS_CAPABILITY_EVENTABILITYTESTBODY_H
#define KELO_TESTS_CAPABILITY_EVENTABILITYTESTBODY_H

// The event and the video quality diagnosis capability documents, in the
// build of the includer (capbuild). Nothing of them differs by build.

#include "CapabilityBuild.h"
#include "DocumentDescribe.h"
#include "EventAbility.h"
#include "VQDAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eventdoc {

using namespace docdescribe;
using docdescribe::Describe;

// The expected texts depend on the order of the parts here, not on the order in the XML; moving a
// part breaks the rows that hold it. The calls with a name and an element go to the docdescribe
// overloads, which the using-declaration above keeps visible beside this one.
inline std::string Describe(const capbuild::EventAbility& d) {
    // The two face flags follow different rules in the rows: detectFaceEnable is set even by the
    // text false, while triggerRecord needs exactly true, and True or 1 leave the whole part
    // unwritten.
    const auto& face = d.faceDetection;
    const auto& voice = d.voiceDetection;
    // An Abnormal whose sensitivityLevel has no attributes still counts as capable. Its limits
    // stay at 0 and 0 and are left out, so only the bare name "abnormal" remains.
    const auto& ab = voice.abnormal;
    // Capability and record flag are separate: a record text of false makes this part capable with
    // the flag off, so the row reads "C sceneChangeDetection" with no braces.
    const auto& scene = d.sceneChangeDetection;
    // Unlike triggerRecord, supportLogNotCfg accepts 1 and TRUE. The text no leaves the flag off,
    // yet the part is still capable and appears by name.
    const auto& line = d.traversingVirtualPlane;
    const auto& field = d.fieldDetection;
    // The member spelling follows the element names that are read. With intrusionRegionNum 4 and
    // intrusiongionNum 2 in one text, the row expects 2, as the first name is not recognised.
    const auto& region = field.intrusiongion;
    const auto& vca = d.vcaDetection;
    // Number leaves out a value equal to its fresh one. channelNO and the alarm times of alarmIn
    // and alarmOut start at -1, so a text that reads as 0 still shows, as in
    // "alarmIn{alarmTime=0}". The other numbers are compared with 0, so for them a 0 looks the
    // same as an absent element.
    const std::string text = Join(
        {Number("channelNO", d.channelNO, -1),
         Group("exceptionAlarm", d.exceptionAlarm.m_bCapable,
               {Describe("exceptionType", d.exceptionAlarm.exceptionType),
                Describe("alarmHandleType", d.exceptionAlarm.alarmHandleType)}),
         Group("alarmIn", d.alarmIn.m_bCapable,
               {Number("alarmTime", d.alarmIn.alarmTime, -1), Describe("alarmHandleType", d.alarmIn.alarmHandleType)}),
         Group("alarmOut", d.alarmOut.m_bCapable,
               {Number("alarmTime", d.alarmOut.alarmTime, -1), Describe("pulseDuration", d.alarmOut.pulseDuration)}),
         Group("faceDetection", face.m_bCapable,
               {Flag("detectFaceEnable", face.detectFaceEnable),
                Describe("detectFaceSensitive", face.detectFaceSensitive),
                Describe("alarmHandleType", face.alarmHandleType), Number("alarmTime", face.alarmTime),
                Flag("triggerRecord", face.triggerRecord)}),
         Group(
             "traversingVirtualPlane", line.m_bCapable,
             {Describe("enable", line.enable), Number("alertlineNum", line.alertlineNum),
              Group("alertLine", line.alertLine.m_bCapable,
                    {Number("id", line.alertLine.id), Describe("crossDirection", line.alertLine.crossDirection),
                     Describe("sensitivityLevel", line.alertLine.sensitivityLevel)}),
              Number("alarmTime", line.alarmTime), Describe("alarmHandleType", line.alarmHandleType),
              Number("holidayTimeSlotNum", line.holidayTimeSlotNum), Flag("supportLogNotCfg", line.supportLogNotCfg)}),
         Group("fieldDetection", field.m_bCapable,
               {Describe("enable", field.enable), Number("intrusiongionNum", field.intrusiongionNum),
                Group("intrusiongion", region.m_bCapable,
                      {Number("id", region.id), Describe("regionNum", region.regionNum),
                       Describe("duration", region.duration), Describe("sensitivityLevel", region.sensitivityLevel),
                       Describe("rate", region.rate)}),
                Number("alarmTime", field.alarmTime), Describe("alarmHandleType", field.alarmHandleType),
                Number("holidayTimeSlotNum", field.holidayTimeSlotNum)}),
         Group("voiceDetection", voice.m_bCapable,
               {Describe("enable", voice.enable),
                Group("abnormal", ab.m_bCapable,
                      {Describe("sensitivityLevel", ab.sensitivityLevel), Describe("audioMode", ab.audioMode),
                       Describe("enable", ab.enable), Describe("threshold", ab.threshold)}),
                Number("alarmTime", voice.alarmTime), Describe("alarmHandleType", voice.alarmHandleType)}),
         Group("defocusDetection", d.defocusDetection.m_bCapable,
               {Describe("enable", d.defocusDetection.enable),
                Describe("alarmHandleType", d.defocusDetection.alarmHandleType)}),
         Group("sceneChangeDetection", scene.m_bCapable,
               {Describe("enable", scene.enable), Describe("sensitiveLevel", scene.sensitiveLevel),
                Number("alarmTime", scene.alarmTime), Describe("alarmHandleType", scene.alarmHandleType),
                Flag("sceneChangeDetectionRecord", scene.sceneChangeDetectionRecord)}),
         Group("track", d.track.m_bCapable,
               {Describe("trackEnable", d.track.trackEnable), Flag("manualTrace", d.track.manualTrace)}),
         Group("vcaDetection", vca.m_bCapable,
               {Describe("enable", vca.enable), Number("alarmTime", vca.alarmTime),
                Describe("alarmHandleType", vca.alarmHandleType), Flag("preset", vca.preset),
                Flag("cruise", vca.cruise), Flag("ptzTrack", vca.ptzTrack)})});
    // Join has already dropped empty parts, so an untouched document reads as "-" with no trailing
    // space.
    return (d.m_bCapable ? "C" : "-") + (text.empty() ? "" : " " + text);
}

// Parts that are not capable still appear when a value inside them changed. A BlurLevel with only
// Max 5 gives "-blurLevel(0..5)"; that makes the enclosing groups non-empty, so each is written
// with its own minus and the whole reads "- -loopDiagnose{-diagnoseType{-blurLevel(0..5)}}".
inline std::string Describe(const capbuild::VQDAbility& d) {
    const auto& loop = d.loopDiagnose;
    const auto& types = loop.diagnoseType;
    const std::string text =
        Join({Group("loopDiagnose", loop.m_bCapable,
                    {Group("diagnoseType", types.m_bCapable,
                           {Describe("blurLevel", types.blurLevel), Describe("lumaLevel", types.lumaLevel),
                            Describe("chromaLevel", types.chromaLevel), Describe("snowLevel", types.snowLevel),
                            Describe("streakLevel", types.streakLevel), Describe("freezeLevel", types.freezeLevel),
                            Describe("signalLoseLevel", types.signalLoseLevel), Describe("ptzLevel", types.ptzLevel)}),
                     Describe("alarmHandleType", loop.alarmHandleType), Describe("sensitivity", loop.sensitivity)}),
              Group("manualDiagnose", d.manualDiagnose.m_bCapable, {Flag("enabled", d.manualDiagnose.enabled)})});
    return (d.m_bCapable ? "C" : "-") + (text.empty() ? "" : " " + text);
}

// The root name matters: the same children under another root are expected to read as "-".
inline std::string Event(const std::string& inner) {
    return "<EventAbility version=\"2.0\">" + inner + "</EventAbility>";
}
inline std::string Vqd(const std::string& inner) { return "<VQDAbility version=\"2.0\">" + inner + "</VQDAbility>"; }
// Builds on Vqd, as Types builds on Loop, so a row states only the innermost elements it is about.
inline std::string Loop(const std::string& inner) { return Vqd("<VQDLoopDiagnose>" + inner + "</VQDLoopDiagnose>"); }
inline std::string Types(const std::string& inner) { return Loop("<DiagnoseType>" + inner + "</DiagnoseType>"); }

// Written just as Describe joins an option list, with commas and no spaces, so it can be set
// between brackets. It stands for the full list only; the one of traversingVirtualPlane lacks
// wirelesslight and is spelt out in its row.
const char* const kLinkage = "center,audio,picture,monitor,uploadftp,wirelesslight,alarmout";

// clang-format off
TEST(EventAbilityDocument, ReadsTheRowsOfItsTables) {
    // A std::string is needed because the recorder row joins it to string literals with +, which
    // two character pointers do not allow.
    const std::string linkage = kLinkage;
    // Several rows pin down that children are found only in the expected order. Track before
    // VoiceDetection is lost, and so is ManualTrace before trackEnable, though the later element
    // is still read. Unknown names in between are passed over, as the region row shows. Numbers
    // that are words become 0, not the fresh -1. Empty pieces of an option list are dropped, so
    // ",a,,b," gives [a,b], and a list with no pieces leaves its element not capable.
    const std::vector<SDocumentRow> rows = {
        {"empty text", "", "-"},
        {"not XML", "<EventAbility><channelNO>1</channelNO>", "-"},
        {"another root with the right children", "<Other><channelNO>1</channelNO><AlarmIn><alarmTime>8</alarmTime></AlarmIn></Other>", "-"},
        {"channel a word", Event("<channelNO>all</channelNO>"), "C channelNO=0"},
        {"Track before VoiceDetection", Event("<Track><trackEnable opt=\"true\"/></Track><VoiceDetection><enable opt=\"true\"/></VoiceDetection>"),
         "C voiceDetection{enable[true]}"},
        {"DefocusDetection spelt correctly", Event("<DefocusDetection><enable opt=\"true\"/></DefocusDetection>"), "-"},
        {"DefousDetection", Event("<DefousDetection><enable opt=\"true\"/></DefousDetection>"), "C defocusDetection{enable[true]}"},
        {"detectFaceEnable false", Event("<FaceDetection><detectFaceEnable>false</detectFaceEnable></FaceDetection>"),
         "C faceDetection{detectFaceEnable=1}"},
        {"detectFaceSensitive 0/0", Event("<FaceDetection><detectFaceSensitive min=\"0\" max=\"0\"/></FaceDetection>"), "-"},
        {"sensitivity levels without attributes", Event("<VoiceDetection><Abnormal><sensitivityLevel/></Abnormal></VoiceDetection><SceneChangeDetection><sensitiveLevel/></SceneChangeDetection>"),
         "C voiceDetection{abnormal} sceneChangeDetection"},
        {"triggerRecord True", Event("<FaceDetection><triggerRecord>True</triggerRecord></FaceDetection>"), "-"},
        {"triggerRecord 1", Event("<FaceDetection><triggerRecord>1</triggerRecord></FaceDetection>"), "-"},
        {"triggerRecord true", Event("<FaceDetection><triggerRecord>true</triggerRecord></FaceDetection>"), "C faceDetection{triggerRecord=1}"},
        {"scene change record false", Event("<SceneChangeDetection><sceneChangeDetectionRecord>false</sceneChangeDetectionRecord></SceneChangeDetection>"),
         "C sceneChangeDetection"},
        {"opt with empty pieces", Event("<ExceptionAlarm><exceptionType opt=\",a,,b,\"/></ExceptionAlarm>"), "C exceptionAlarm{exceptionType[a,b]}"},
        {"opt empty", Event("<ExceptionAlarm><exceptionType opt=\"\"/><alarmHandleType/></ExceptionAlarm>"), "-"},
        {"alarm times absent", Event("<AlarmIn><alarmHandleType opt=\"center\"/></AlarmIn><AlarmOut><pulseDuration opt=\"5\"/></AlarmOut><VoiceDetection><enable opt=\"true\"/></VoiceDetection>"),
         "C alarmIn{alarmHandleType[center]} alarmOut{pulseDuration[5]} voiceDetection{enable[true]}"},
        {"alarm time 0 and a word", Event("<AlarmIn><alarmTime>0</alarmTime></AlarmIn><AlarmOut><alarmTime>x</alarmTime></AlarmOut>"),
         "C alarmIn{alarmTime=0} alarmOut{alarmTime=0}"},
        {"ManualTrace enabled false", Event("<Track><ManualTrace><enabled>false</enabled></ManualTrace></Track>"), "C track"},
        {"ManualTrace without enabled", Event("<Track><ManualTrace/></Track>"), "-"},
        {"ManualTrace before trackEnable", Event("<Track><ManualTrace><enabled>true</enabled></ManualTrace><trackEnable opt=\"true\"/></Track>"),
         "C track{trackEnable[true]}"},
        {"supportLogNotCfg 1", Event("<TraversingVirtualPlane><supportLogNotCfg>1</supportLogNotCfg></TraversingVirtualPlane>"),
         "C traversingVirtualPlane{supportLogNotCfg=1}"},
        {"supportLogNotCfg TRUE", Event("<TraversingVirtualPlane><supportLogNotCfg>TRUE</supportLogNotCfg></TraversingVirtualPlane>"),
         "C traversingVirtualPlane{supportLogNotCfg=1}"},
        {"supportLogNotCfg no", Event("<TraversingVirtualPlane><supportLogNotCfg>no</supportLogNotCfg></TraversingVirtualPlane>"),
         "C traversingVirtualPlane"},
        {"AlertLine sensitivity without attributes", Event("<TraversingVirtualPlane><AlertLine><sensitivityLevel/></AlertLine></TraversingVirtualPlane>"),
         "C traversingVirtualPlane{alertLine}"},
        {"region names letter for letter", Event("<FieldDetection><intrusionRegionNum>4</intrusionRegionNum><IntrusionRegion><id>1</id></IntrusionRegion><intrusiongionNum>2</intrusiongionNum></FieldDetection>"),
         "C fieldDetection{intrusiongionNum=2}"},
        {"VCA booleans", Event("<VCADetection><preset>TRUE</preset><cruise>0</cruise><ptzTrack>yes</ptzTrack></VCADetection>"),
         "C vcaDetection{preset=1}"},
        {"the recorder", SimFixture("event-recorder.xml"),
         "C channelNO=1 exceptionAlarm{exceptionType[diskFull,diskError,nicBroken,ipConflict,illAccess,videoMismatch,"
         "badVideo,recordingFailure,raid,resolutionMismatch,spareException,POEPoweException] alarmHandleType[" + linkage + "]} "
         "alarmIn{alarmTime=8 alarmHandleType[" + linkage + "]} alarmOut{alarmTime=8 pulseDuration[5,10,30,60,120,300,600,manual]} "
         "traversingVirtualPlane{enable[true,false] alertlineNum=4 alertLine{id=1 crossDirection[bothway,leftToRight,rightToLeft] "
         "sensitivityLevel(1..100)} alarmTime=8 alarmHandleType[center,audio,picture,monitor,uploadftp,alarmout] holidayTimeSlotNum=8} "
         "fieldDetection{enable[true,false] intrusiongionNum=4 intrusiongion{id=1 regionNum(3..10) duration(0..10) "
         "sensitivityLevel(1..100) rate(0..100)} alarmTime=8 alarmHandleType[center,audio,picture,monitor,uploadftp,alarmout] "
         "holidayTimeSlotNum=8} vcaDetection{enable[true,false] alarmTime=8 alarmHandleType[center,audio,monitor,alarmout] "
         "preset=1 cruise=1 ptzTrack=1}"},
        {"a camera", SimFixture("event-camera.xml"),
         "C channelNO=1 exceptionAlarm{exceptionType[nicBroken,ipConflict,illAccess] alarmHandleType[center,alarmout]} "
         "alarmIn{alarmTime=4 alarmHandleType[center,audio,uploadftp,alarmout]} alarmOut{alarmTime=4 pulseDuration[5,10,30,60]} "
         "faceDetection{detectFaceEnable=1 detectFaceSensitive(1..5) alarmHandleType[center,uploadftp,alarmout] alarmTime=4 "
         "triggerRecord=1} voiceDetection{enable[true,false] abnormal{sensitivityLevel(1..100) "
         "audioMode[audioInputException,audioSteepRise,audioSteepDrop] enable[true,false] threshold(0..100)} alarmTime=4 "
         "alarmHandleType[center,audio,uploadftp,alarmout]} defocusDetection{enable[true,false] alarmHandleType[monitor,center,audio,alarmout,focus]} "
         "sceneChangeDetection{enable[true,false] sensitiveLevel(1..100) alarmTime=4 alarmHandleType[center,audio,uploadftp,alarmout] "
         "sceneChangeDetectionRecord=1} track{trackEnable[true,false] manualTrace=1}"},
    };
    for (const auto& row : rows) {
        // Each row gets a new document, so nothing carries over from the row before, and a
        // mismatch is reported under the row's name while the rest still run.
        EXPECT_EQ(Describe(capbuild::EventAbility(row.xml)), row.expected) << row.what;
    }
}
// clang-format on

TEST(EventAbilityDocument, SceneChangeRecordIsSetClearedOrKept) {
    const auto record = [](const char* text) {
        return Event(std::string("<SceneChangeDetection><sceneChangeDetectionRecord>") + text +
                     "</sceneChangeDetectionRecord></SceneChangeDetection>");
    };
    // Starts from true because a fresh document already has the flag off; only from the set state
    // can keeping and clearing be told apart.
    capbuild::EventAbility document(record("true"));
    EXPECT_TRUE(document.sceneChangeDetection.sceneChangeDetectionRecord);
    document.Parse(record("yes"));
    EXPECT_TRUE(document.sceneChangeDetection.sceneChangeDetectionRecord) << "another text keeps it";
    // The exact text false is what clears this flag, unlike the limits and the diagnosis flag in
    // the later tests, which a second text does not clear.
    document.Parse(record("false"));
    EXPECT_FALSE(document.sceneChangeDetection.sceneChangeDetectionRecord);
    // Clearing the flag leaves the capability alone: the device still states that the setting
    // exists.
    EXPECT_TRUE(document.sceneChangeDetection.m_bCapable);
}

TEST(EventAbilityDocument, ASecondParseAddsAndClearsNoFlag) {
    capbuild::EventAbility document(SimFixture("event-camera.xml"));
    // Kept as text, since the next Parse changes the same object.
    const std::string camera = Describe(document);
    // Touches only three places of the camera's document, so all that the checks find elsewhere
    // must come from the first text.
    document.Parse(
        Event("<channelNO>3</channelNO><ExceptionAlarm><exceptionType opt=\"raid\"/></ExceptionAlarm>"
              "<FaceDetection><detectFaceSensitive min=\"0\" max=\"0\"/></FaceDetection>"));
    EXPECT_EQ(document.channelNO, 3);
    // The camera's three exception types are gone: a list that is present in the second text
    // replaces the old one instead of growing it.
    EXPECT_EQ(document.exceptionAlarm.exceptionType.m_options, std::vector<std::string>{"raid"});
    EXPECT_TRUE(document.faceDetection.detectFaceSensitive.m_bCapable) << "limits of 0 and 0 clear no flag";
    // The second text has no Track at all, so the flag is the camera's.
    EXPECT_TRUE(document.track.manualTrace);
    // Taken before the original is overwritten, to show that the copy holds its own values.
    const capbuild::EventAbility copy = document;
    // Assigning a newly built document, unlike another Parse, does drop the earlier state.
    document = capbuild::EventAbility(std::string());
    EXPECT_EQ(Describe(document), "-");
    // These two entries, center and alarmout, come from the first text; the second ExceptionAlarm
    // names no alarmHandleType, so the list was kept.
    EXPECT_EQ(copy.exceptionAlarm.alarmHandleType.m_options.size(), 2u);
    // The copy carries the second parse too, channelNO 3 in place of 1 and raid as the only
    // exception type, so it cannot read like the camera alone.
    EXPECT_NE(Describe(copy), camera);
}

// clang-format off
TEST(VQDAbilityDocument, ReadsTheRowsOfItsTables) {
    // In the order Describe writes the levels, which the fixture row relies on.
    const std::string levels = "blurLevel(1..5) lumaLevel(1..5) chromaLevel(1..5) snowLevel(1..5) streakLevel(1..5) "
                               "freezeLevel(1..5) signalLoseLevel(1..5) ptzLevel(1..5)";
    // Order counts here as well: SnowLevel placed before LumaLevel is lost, while blur, luma and
    // chroma are read. The enabled text must be exactly true, since TRUE leaves the document at
    // "-". Limits of 0 and 0 do not make sensitivity capable, but 1 and 10 do. A level needs Min
    // and Max as child elements; a bare number inside it is ignored.
    const std::vector<SDocumentRow> rows = {
        {"empty text", "", "-"},
        {"another root", "<Other><VQDManualDiagnose><enabled>true</enabled></VQDManualDiagnose></Other>", "-"},
        {"manual diagnosis false", Vqd("<VQDManualDiagnose><enabled>false</enabled></VQDManualDiagnose>"), "-"},
        {"manual diagnosis TRUE", Vqd("<VQDManualDiagnose><enabled>TRUE</enabled></VQDManualDiagnose>"), "-"},
        {"manual diagnosis true", Vqd("<VQDManualDiagnose><enabled>true</enabled></VQDManualDiagnose>"), "C manualDiagnose{enabled=1}"},
        {"sensitivity 0/0", Loop("<sensitivity min=\"0\" max=\"0\"/>"), "-"},
        {"sensitivity 1/10", Loop("<sensitivity min=\"1\" max=\"10\"/>"), "C loopDiagnose{sensitivity(1..10)}"},
        {"blur 1-5", Types("<BlurLevel><Min>1</Min><Max>5</Max></BlurLevel>"), "C loopDiagnose{diagnoseType{blurLevel(1..5)}}"},
        {"levels out of order", Types("<BlurLevel><Min>1</Min><Max>5</Max></BlurLevel><SnowLevel><Min>1</Min><Max>5</Max></SnowLevel>"
                                      "<LumaLevel><Min>1</Min><Max>5</Max></LumaLevel><ChromaLevel><Min>1</Min><Max>5</Max></ChromaLevel>"),
         "C loopDiagnose{diagnoseType{blurLevel(1..5) lumaLevel(1..5) chromaLevel(1..5)}}"},
        {"a level as a bare number", Types("<BlurLevel>5</BlurLevel>"), "-"},
        {"a level with Max only", Types("<BlurLevel><Max>5</Max></BlurLevel>"), "- -loopDiagnose{-diagnoseType{-blurLevel(0..5)}}"},
        {"linkage", Loop("<alarmHandleType opt=\"center,,audio\"/>"), "C loopDiagnose{alarmHandleType[center,audio]}"},
        {"the demo cameras", SimFixture("vqd.xml"),
         "C loopDiagnose{diagnoseType{" + levels + "} alarmHandleType[center,audio,picture,monitor,uploadftp] "
         "sensitivity(1..10)} manualDiagnose{enabled=1}"},
        {"the camera without manual diagnosis", SimFixture("vqd-nomanual.xml"),
         "C loopDiagnose{diagnoseType{blurLevel(1..5) lumaLevel(1..5) signalLoseLevel(1..5)} alarmHandleType[center,audio] "
         "sensitivity(1..10)}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Describe(capbuild::VQDAbility(row.xml)), row.expected) << row.what;
    }
}
// clang-format on

TEST(VQDAbilityDocument, ASecondParseAddsAndClearsNoFlag) {
    capbuild::VQDAbility document(SimFixture("vqd.xml"));
    // Goes into the same object on purpose: this fixture alone gives three levels and no manual
    // diagnosis, as its table row shows, so whatever else is found below was left by the first.
    document.Parse(SimFixture("vqd-nomanual.xml"));
    EXPECT_TRUE(document.manualDiagnose.enabled) << "a later false clears nothing";
    EXPECT_TRUE(document.manualDiagnose.m_bCapable);
    EXPECT_TRUE(document.loopDiagnose.diagnoseType.ptzLevel.m_bCapable) << "levels the second text lacks stay";
    // Five entries shrink to two, so the list is not merged. The parentheses around the vector
    // keep the macro from taking the comma between its entries as an argument separator.
    EXPECT_EQ(document.loopDiagnose.alarmHandleType.m_options, (std::vector<std::string>{"center", "audio"}))
        << "what the second text holds replaces the list";
}

}  // namespace eventdoc

#endif
