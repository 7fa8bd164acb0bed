#ifndef KELO_TESTS_CAPABILITY_VIDEOPICABILITYTESTBODY_H
#define KELO_TESTS_CAPABILITY_VIDEOPICABILITYTESTBODY_H

// The video picture capability document, in the build of the includer
// (capbuild, kLibraryBuildRows). The program reads the older form of the
// detections: its rows carry their own expectation where the builds differ.

#include "CapabilityBuild.h"
#include "DocumentDescribe.h"
#include "VideoPicAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace videopicdoc {

using namespace docdescribe;
using docdescribe::Describe;

template <typename Limits>
std::string DescribeArea(const char* name, const Limits& area) {
    return Group(name, area.m_bCapable, {Describe("areaX", area.areaX), Describe("areaY", area.areaY)});
}

template <typename PictureArea>
std::string DescribePictureArea(const char* name, const PictureArea& area) {
    return Group(name, area.m_bCapable,
                 {Number("id", area.id), DescribeArea("pal", area.pal), DescribeArea("ntsc", area.ntsc)});
}

template <typename Switch>
std::string DayNight(const Switch& s) {
    return Join({Describe("supportType", s.supportType), Describe("dayObjectAreaProportion", s.dayObjectAreaProportion),
                 Describe("daySensitivityLevel", s.daySensitivityLevel),
                 Describe("nightObjectAreaProportion", s.nightObjectAreaProportion),
                 Describe("nightSensitivityLevel", s.nightSensitivityLevel)});
}

inline std::string Describe(const capbuild::MotionDetection& m) {
    const auto& area = m.area;
    const auto& schedule = area.scheduleSwitch;
    const auto& normal = m.normalSensitivity;
    return Group(
        "motionDetection", m.m_bCapable,
        {Describe("regionType", m.regionType),
         Group("grid", m.grid.m_bCapable,
               {Group("videoFormatP", m.grid.videoFormatP.m_bCapable,
                      {Number("rowGranularity", m.grid.videoFormatP.rowGranularity),
                       Number("columnGranularity", m.grid.videoFormatP.columnGranularity)}),
                Group("videoFormatN", m.grid.videoFormatN.m_bCapable,
                      {Number("rowGranularity", m.grid.videoFormatN.rowGranularity),
                       Number("columnGranularity", m.grid.videoFormatN.columnGranularity)})}),
         Group("area", area.m_bCapable,
               {Describe("areaNo", area.areaNo), Describe("switchDayNightSet", area.switchDayNightSet),
                Group("off", area.off.m_bCapable,
                      {Describe("objectAreaProportion", area.off.objectAreaProportion),
                       Describe("sensitivityLevel", area.off.sensitivityLevel)}),
                Group("autoSwitch", area.autoSwitch.m_bCapable, {DayNight(area.autoSwitch)}),
                Group("scheduleSwitch", schedule.m_bCapable,
                      {DayNight(schedule), Group("timeSchedule", schedule.timeSchedule.m_bCapable,
                                                 {Describe("beginTime", schedule.timeSchedule.beginTime),
                                                  Describe("endTime", schedule.timeSchedule.endTime)})})}),
         Describe("sensitivityLevel", m.sensitivityLevel),
         Group("normalSensitivity", normal.m_bCapable,
               {Describe("level", normal.level), Number("step", normal.step), Flag("offStatus", normal.offStatus)}),
         Number("alarmTime", m.alarmTime), Describe("alarmHandleType", m.alarmHandleType),
         Describe("displayMotion", m.displayMotion), Describe("trigAlarmOut", m.trigAlarmOut),
         Describe("trigRecordChan", m.trigRecordChan)});
}

inline std::string Describe(const capbuild::VideoPicAbility& d) {
    const auto& osd = d.osd;
    const auto& vi = d.viLostDetection;
    const auto& hide = d.hideDetection;
    const auto& effect = d.videoInputEffect;
    const auto& logo = d.logoOverlay;
    const auto& adjust = d.picAdjust;
    const std::string text = Join(
        {Number("channelNO", d.channelNO),
         Group("osd", osd.m_bCapable,
               {Group("channelName", osd.channelName.m_bCapable, {Flag("enabled", osd.channelName.enabled)}),
                Group("week", osd.week.m_bCapable, {Flag("enabled", osd.week.enabled)}),
                Describe("osdType", osd.osdType), Describe("osdAttrib", osd.osdAttrib),
                Describe("osdHourType", osd.osdHourType), Describe("fontSize", osd.fontSize)}),
         Describe(d.motionDetection),
         Group("viLostDetection", vi.m_bCapable,
               {Number("alarmTime", vi.alarmTime), Describe("alarmHandleType", vi.alarmHandleType),
                Describe("trigAlarmOut", vi.trigAlarmOut)}),
         Group("hideDetection", hide.m_bCapable,
               {Number("hideAreaNum", hide.hideAreaNum), DescribePictureArea("hideArea", hide.hideArea),
                Describe("sensitivity", hide.sensitivity), Number("alarmTime", hide.alarmTime),
                Describe("alarmHandleType", hide.alarmHandleType), Describe("trigAlarmOut", hide.trigAlarmOut)}),
         Group("privacyMask", d.privacyMask.m_bCapable,
               {Number("privacyMaskAreaNum", d.privacyMask.privacyMaskAreaNum),
                DescribePictureArea("privacyMaskArea", d.privacyMask.privacyMaskArea)}),
         Group("videoInputEffect", effect.m_bCapable,
               {Describe("mode", effect.mode), Describe("bright", effect.bright), Describe("contrast", effect.contrast),
                Describe("saturation", effect.saturation), Describe("hue", effect.hue),
                Describe("sharpness", effect.sharpness), Describe("denoising", effect.denoising),
                Flag("notSupport", effect.notSupport)}),
         Group("logoOverlay", logo.m_bCapable,
               {Describe("logoFormat", logo.logoFormat), Describe("logoWidth", logo.logoWidth),
                Describe("logoHeight", logo.logoHeight)}),
         Group("picAdjust", adjust.m_bCapable,
               {Describe("leftAdjustParam", adjust.leftAdjustParam),
                Describe("rightAdjustParam", adjust.rightAdjustParam), Describe("upAdjustParam", adjust.upAdjustParam),
                Describe("downAdjustParam", adjust.downAdjustParam)})});
    return (d.m_bCapable ? "C" : "-") + (text.empty() ? "" : " " + text);
}

inline std::string Pic(const std::string& inner) {
    return "<VideoPicAbility version=\"2.0\">" + inner + "</VideoPicAbility>";
}
inline std::string Osd(const std::string& inner) { return Pic("<OSD>" + inner + "</OSD>"); }
inline std::string Motion(const std::string& inner) { return Pic("<MotionDetection>" + inner + "</MotionDetection>"); }
inline std::string Effect(const std::string& inner) {
    return Pic("<VideoInputEffect>" + inner + "</VideoInputEffect>");
}
inline std::string Hide(const std::string& inner) { return Pic("<HideDetection>" + inner + "</HideDetection>"); }

// A row whose program build reads otherwise names its own expectation.
struct SPicRow {
    const char* what;
    std::string xml;
    std::string expected;
    const char* programExpected = nullptr;
};

const char* const kPatternCode8 = "xx/xx/xxxxD/M/Y";
const char* const kPatternCode0 = "xxxx-xx-xxYMD";

// clang-format off
TEST(VideoPicAbilityDocument, ReadsTheRowsOfItsTables) {
    const std::string code8 = kPatternCode8;
    const std::string code0 = kPatternCode0;
    const std::string area = "<Area><areaNo min=\"1\" max=\"8\"/></Area>";
    const std::string pal = "<PAL><AreaX min=\"0\" max=\"704\"/><AreaY min=\"0\" max=\"576\"/></PAL>";
    const std::string ntsc = "<NTSC><AreaX min=\"0\" max=\"704\"/><AreaY min=\"0\" max=\"480\"/></NTSC>";
    const std::string palRead = "pal{areaX(0..704) areaY(0..576)}";
    const std::string ntscRead = "ntsc{areaX(0..704) areaY(0..480)}";
    const std::vector<SPicRow> rows = {
        {"empty text", "", "-"},
        {"not XML", "<VideoPicAbility><channelNO>1</channelNO>", "-"},
        {"another root holding channelNO and OSD",
         "<Other><channelNO>1</channelNO><OSD><ChannelName><enabled>true</enabled></ChannelName></OSD></Other>", "-"},
        {"root alone", Pic(""), "-"},
        {"channel a word", Pic("<channelNO>one</channelNO>"), "C"},
        {"channel 3", Pic("<channelNO>3</channelNO>"), "C channelNO=3"},
        {"OSD one level further down",
         Pic("<Display><OSD><ChannelName><enabled>true</enabled></ChannelName></OSD></Display>"), "-"},
        {"Week before ChannelName",
         Osd("<Week><enabled>true</enabled></Week><ChannelName><enabled>true</enabled></ChannelName>"),
         "C osd{channelName{enabled=1}}"},
        {"date formats: code 8, a word, code 0",
         Osd("<OSDType opt=\"" + code8 + ",foo," + code0 + "\"/>"), "C osd{osdType[8,0]}"},
        {"date formats: every code and a repeat",
         Osd("<OSDType opt=\"xxxx-xx-xxYMD,xx-xx-xxxxMDY,xxxxYxxMxxD,xxMxxDxxxxY,xx-xx-xxxxDMY,xxDxxMxxxxY,"
             "xx/xx/xxxxM/D/Y,xxxx/xx/xxY/M/D,xx/xx/xxxxD/M/Y,xxxx-xx-xxYMD\"/>"),
         "C osd{osdType[0,1,2,3,4,5,6,7,8,0]}"},
        {"date formats: only unknown words, then the attributes",
         Osd("<OSDType opt=\"foo,YYYY-MM-DD\"/><OSDAttrib opt=\"1,2\"/>"), "C osd{osdAttrib[1,2]}"},
        {"date formats: empty opt", Osd("<OSDType opt=\"\"/>"), "-"},
        {"date formats: a pattern in other case or with another separator",
         Osd("<OSDType opt=\"XXXX-XX-XXYMD,xxxx.xx.xxYMD, xxxx-xx-xxYMD\"/>"), "-"},
        {"OSD lists as written", Osd("<OSDHourType opt=\"24Hour,,12Hour\"/><FontSize opt=\"16*16,adaptive\"/>"),
         "C osd{osdHourType[24Hour,12Hour] fontSize[16*16,adaptive]}"},
        {"OSD lists out of order", Osd("<FontSize opt=\"small\"/><OSDAttrib opt=\"1\"/>"), "C osd{osdAttrib[1]}"},
        {"ChannelName enabled false", Osd("<ChannelName><enabled>false</enabled></ChannelName>"), "C osd{channelName}"},
        {"ChannelName enabled TRUE", Osd("<ChannelName><enabled>TRUE</enabled></ChannelName>"), "C osd{channelName}"},
        {"ChannelName enabled 1", Osd("<ChannelName><enabled>1</enabled></ChannelName>"), "C osd{channelName}"},
        {"ChannelName without enabled", Osd("<ChannelName/>"), "-"},
        {"Week enabled true", Osd("<Week><enabled>true</enabled></Week>"), "C osd{week{enabled=1}}"},
        {"VideoInputEffect with only contrast", Effect("<contrast min=\"0\" max=\"100\"/>"),
         "- -videoInputEffect{contrast(0..100)}"},
        {"contrast 0/0 alone", Effect("<contrast min=\"0\" max=\"0\"/>"), "-"},
        {"NotSupport opt true", Effect("<NotSupport opt=\"true\"/>"), "C videoInputEffect{notSupport=1}"},
        {"NotSupport as text", Effect("<NotSupport>true</NotSupport>"), "C videoInputEffect"},
        {"NotSupport opt True", Effect("<NotSupport opt=\"True\"/>"), "C videoInputEffect"},
        {"a limit without attributes or 0/0", Effect("<bright/><hue min=\"0\" max=\"0\"/>"), "C videoInputEffect"},
        {"a limit with max only, a number that is not one",
         Effect("<saturation max=\"64\"/><sharpness min=\"x\" max=\"9\"/>"),
         "C videoInputEffect{saturation(0..64) sharpness(0..9)}"},
        {"effect modes", Effect("<mode opt=\"standard,mode1,selfDefine\"/>"),
         "C videoInputEffect{mode[standard,mode1,selfDefine]}"},
        {"PrivacyMaskArea without PrivacyMaskAreaNum",
         Pic("<PrivacyMask><PrivacyMaskArea><id>2</id>" + pal + "</PrivacyMaskArea></PrivacyMask>"),
         "C privacyMask{privacyMaskArea{id=2 " + palRead + "}}"},
        {"PrivacyMaskAreaNum a word", Pic("<PrivacyMask><PrivacyMaskAreaNum>four</PrivacyMaskAreaNum></PrivacyMask>"),
         "C privacyMask"},
        {"an empty PrivacyMaskArea", Pic("<PrivacyMask><PrivacyMaskArea/></PrivacyMask>"), "-"},
        {"Area before Grid",
         Motion(area + "<Grid><VideoFormatP><rowGranularity>18</rowGranularity></VideoFormatP></Grid>"),
         "C motionDetection{grid{videoFormatP{rowGranularity=18}}}"},
        {"Area after Grid", Motion("<Grid/>" + area),
         "C motionDetection{area{areaNo(1..8)}}", "-"},
        {"Grid with only VideoFormatN",
         Motion("<Grid><VideoFormatN><rowGranularity>15</rowGranularity></VideoFormatN></Grid>"),
         "C motionDetection{grid{videoFormatN{rowGranularity=15}}}"},
        {"grid formats out of order",
         Motion("<Grid><VideoFormatN><rowGranularity>15</rowGranularity></VideoFormatN>"
                "<VideoFormatP><rowGranularity>18</rowGranularity></VideoFormatP></Grid>"),
         "C motionDetection{grid{videoFormatP{rowGranularity=18}}}"},
        {"sensitivityLevel 0/0", Motion("<sensitivityLevel min=\"0\" max=\"0\"/>"), "C motionDetection"},
        {"offStatus true and step 5",
         Motion("<NormalSensitivity><level min=\"1\" max=\"6\"/><step>5</step><offStatus>true</offStatus></NormalSensitivity>"),
         "C motionDetection{normalSensitivity{level(1..6) step=5 offStatus=1}}", "-"},
        {"offStatus True", Motion("<NormalSensitivity><offStatus>True</offStatus></NormalSensitivity>"),
         "C motionDetection{normalSensitivity}", "-"},
        {"offStatus false", Motion("<NormalSensitivity><offStatus>false</offStatus></NormalSensitivity>"),
         "C motionDetection{normalSensitivity}", "-"},
        {"day/night set with empty opt",
         Motion("<Area><switchDayNightSet opt=\"\"/><AutoSwitch><supportType opt=\"\"/></AutoSwitch></Area>"), "-"},
        {"TimeSchedule renamed",
         Motion("<Area><ScheduleSwitch><supportType opt=\"day\"/><Schedule><beginTime opt=\"08:00\"/></Schedule>"
                "</ScheduleSwitch></Area>"),
         "C motionDetection{area{scheduleSwitch{supportType[day]}}}", "-"},
        {"TimeSchedule read",
         Motion("<Area><ScheduleSwitch><TimeSchedule><beginTime opt=\"08:00\"/><endTime opt=\"20:00\"/>"
                "</TimeSchedule></ScheduleSwitch></Area>"),
         "C motionDetection{area{scheduleSwitch{timeSchedule{beginTime[08:00] endTime[20:00]}}}}", "-"},
        {"alarmTime absent",
         Motion("<alarmHandleType opt=\"center\"/>"), "C motionDetection{alarmHandleType[center]}"},
        {"displayMotion", Motion("<displayMotion opt=\"true,false\"/>"),
         "C motionDetection{displayMotion[true,false]}", "-"},
        {"trigAlarmOut after alarmHandleType",
         Motion("<alarmHandleType opt=\"center\"/><trigAlarmOut opt=\"1,2\"/><trigRecordChan opt=\"3\"/>"),
         "C motionDetection{alarmHandleType[center]}",
         "C motionDetection{alarmHandleType[center] trigAlarmOut[1,2] trigRecordChan[3]}"},
        {"trigAlarmOut alone", Motion("<trigAlarmOut opt=\"1\"/>"), "-", "C motionDetection{trigAlarmOut[1]}"},
        {"video loss and tamper trigAlarmOut",
         Pic("<VILostDetection><trigAlarmOut opt=\"1\"/></VILostDetection>"
             "<HideDetection><alarmHandleType opt=\"audio\"/><trigAlarmOut opt=\"2\"/></HideDetection>"),
         "C hideDetection{alarmHandleType[audio]}",
         "C viLostDetection{trigAlarmOut[1]} hideDetection{alarmHandleType[audio] trigAlarmOut[2]}"},
        {"NTSC before PAL", Hide("<HideArea>" + ntsc + pal + "</HideArea>"),
         "C hideDetection{hideArea{" + palRead + "}}"},
        {"tamper area read whole", Hide("<HideAreaNum>4</HideAreaNum><HideArea><id>1</id>" + pal + ntsc +
                                        "</HideArea><sensitivity opt=\"low,high\"/>"),
         "C hideDetection{hideAreaNum=4 hideArea{id=1 " + palRead + " " + ntscRead + "} sensitivity[low,high]}"},
        {"logo and picture position",
         Pic("<LogoOverlay><logoFormat opt=\"bmp\"/><logoHeight/></LogoOverlay>"
             "<PicAdjust><upAdjustParam min=\"0\" max=\"16\"/><leftAdjustParam max=\"8\"/></PicAdjust>"),
         "C logoOverlay{logoFormat[bmp]} picAdjust{leftAdjustParam(0..8)}"},
        {"elements out of document order",
         Pic("<LogoOverlay><logoFormat opt=\"bmp\"/></LogoOverlay><OSD><OSDAttrib opt=\"1\"/></OSD>"),
         "C osd{osdAttrib[1]}"},
    };
    for (const auto& row : rows) {
        const std::string expected =
            !kLibraryBuildRows && row.programExpected != nullptr ? row.programExpected : row.expected;
        EXPECT_EQ(Describe(capbuild::VideoPicAbility(row.xml)), expected) << row.what;
    }
}

TEST(VideoPicAbilityDocument, ReadsTheDemoFixtures) {
    const std::string areas = "hideAreaNum=4 hideArea{id=1 pal{areaX(0..704) areaY(0..576)} ntsc{areaX(0..704) areaY(0..480)}}";
    const std::string mask = "privacyMask{privacyMaskAreaNum=4 privacyMaskArea{id=1 pal{areaX(0..704) areaY(0..576)} "
                             "ntsc{areaX(0..704) areaY(0..480)}}}";
    const std::string grid = "regionType[grid,area] grid{videoFormatP{rowGranularity=18 columnGranularity=22} "
                             "videoFormatN{rowGranularity=15 columnGranularity=22}}";
    const std::string day = "supportType[day,night] dayObjectAreaProportion(0..100) daySensitivityLevel(0..100) "
                            "nightObjectAreaProportion(0..100) nightSensitivityLevel(0..100)";
    const std::string expert = " area{areaNo(1..8) switchDayNightSet[off,autoSwitch,scheduleSwitch] "
                               "off{objectAreaProportion(0..100) sensitivityLevel(0..100)} autoSwitch{" + day + "} "
                               "scheduleSwitch{" + day + " timeSchedule{beginTime[00:00,06:00,08:00] endTime[18:00,20:00,23:59]}}}";
    const std::string camera =
        "C channelNO=1 osd{channelName{enabled=1} week{enabled=1} osdType[0,1,2,4,6] osdAttrib[1,2,3,4] "
        "osdHourType[24Hour,12Hour] fontSize[16*16,32*32,48*48,64*64,adaptive]} motionDetection{" + grid +
        (kLibraryBuildRows ? expert : "") + " sensitivityLevel(0..5)" +
        (kLibraryBuildRows ? " normalSensitivity{level(1..6) step=1 offStatus=1}" : "") +
        " alarmTime=8 alarmHandleType[center,audio,picture,monitor,uploadftp,wirelesslight]" +
        (kLibraryBuildRows ? " displayMotion[true,false]" : "") +
        "} viLostDetection{alarmTime=8 alarmHandleType[center,audio,picture,monitor,wirelesslight]} "
        "hideDetection{" + areas + " sensitivity[low,normal,high] alarmTime=8 "
        "alarmHandleType[center,audio,picture,monitor,wirelesslight]} " + mask + " "
        "videoInputEffect{mode[standard,selfDefine] bright(0..100) contrast(0..100) saturation(0..100) hue(0..100) "
        "sharpness(0..100) denoising(0..100)} logoOverlay{logoFormat[bmp] logoWidth(32..128) logoHeight(32..128)} "
        "picAdjust{leftAdjustParam(0..16) rightAdjustParam(0..16) upAdjustParam(0..16) downAdjustParam(0..16)}";
    EXPECT_EQ(Describe(capbuild::VideoPicAbility(SimFixture("videopic-camera.xml"))), camera);

    const std::string outputs = kLibraryBuildRows ? "" : " trigAlarmOut[1,2,3,4]";
    const std::string recorder =
        "C channelNO=1 osd{channelName{enabled=1} week osdType[0,1,3,5,8] osdAttrib[1,2,3,4] osdHourType[24Hour]} "
        "motionDetection{regionType[grid] grid{videoFormatP{rowGranularity=18 columnGranularity=22} "
        "videoFormatN{rowGranularity=15 columnGranularity=22}} sensitivityLevel(0..5) alarmTime=8 "
        "alarmHandleType[center,audio,picture,monitor,uploadftp]" + outputs +
        (kLibraryBuildRows ? "" : " trigRecordChan[33,34,35,36,37,38,39,40]") +
        "} viLostDetection{alarmTime=8 alarmHandleType[center,audio,picture,monitor]" + outputs + "} "
        "hideDetection{hideAreaNum=1 hideArea{id=1 pal{areaX(0..704) areaY(0..576)} ntsc{areaX(0..704) areaY(0..480)}} "
        "sensitivity[low,normal,high] alarmTime=8 alarmHandleType[center,audio,picture,monitor]" + outputs + "} " +
        mask + " videoInputEffect{mode[standard,mode1,mode2,mode3] bright(1..255) contrast(1..255) saturation(1..255) hue(1..255)}";
    EXPECT_EQ(Describe(capbuild::VideoPicAbility(SimFixture("videopic-recorder.xml"))), recorder);
}
// clang-format on

// The element classes on texts of their own: the required root of OSD and
// the root entry of the families, whose lookups run among the top-level
// elements when the root has another name.
TEST(VideoPicAbilityDocument, ElementClassesEnterOnlyTheirOwnRoot) {
    const std::string channel = "<ChannelName><enabled>true</enabled></ChannelName>";
    EXPECT_FALSE(capbuild::OSD(channel).channelName.m_bCapable) << "no OSD root, nothing read";
    EXPECT_FALSE(capbuild::OSD("<Other>" + channel + "</Other>").m_bCapable);
    EXPECT_TRUE(capbuild::OSD("<OSD>" + channel + "</OSD>").channelName.enabled);
    EXPECT_TRUE(capbuild::PrivacyMask("<PrivacyMaskAreaNum>4</PrivacyMaskAreaNum>").m_bCapable)
        << "without its root the rows run among the top-level elements";

    const std::string formatN = "<VideoFormatN><rowGranularity>15</rowGranularity></VideoFormatN>";
    const capbuild::VideoFormatP asP(formatN);
    EXPECT_FALSE(asP.m_bCapable);
    EXPECT_EQ(asP.rowGranularity, 0u);
    EXPECT_EQ(capbuild::VideoFormatN(formatN).rowGranularity, 15u);

    const std::string pal = "<PAL><AreaX min=\"0\" max=\"704\"/></PAL>";
    EXPECT_FALSE(capbuild::NTSC(pal).m_bCapable);
    EXPECT_EQ(capbuild::PAL(pal).areaX.m_nMax, 704u);
    const capbuild::HideArea hide("<HideArea><id>3</id>" + pal + "</HideArea>");
    EXPECT_EQ(hide.id, 3u);
    EXPECT_TRUE(hide.pal.m_bCapable);
    EXPECT_FALSE(capbuild::PrivacyMaskArea("<HideArea><id>3</id></HideArea>").m_bCapable);

    const capbuild::ScheduleSwitch schedule(
        "<ScheduleSwitch><TimeSchedule><endTime opt=\"20:00\"/></TimeSchedule></ScheduleSwitch>");
    EXPECT_TRUE(schedule.m_bCapable);
    EXPECT_EQ(schedule.timeSchedule.endTime.m_options, std::vector<std::string>{"20:00"});
    EXPECT_FALSE(capbuild::AutoSwitch("<AutoSwitch><TimeSchedule><endTime opt=\"20:00\"/></TimeSchedule></AutoSwitch>")
                     .m_bCapable)
        << "automatic switching has no time schedule";
}

TEST(VideoPicAbilityDocument, ASecondParseAppendsDateCodesAndClearsNoFlag) {
    capbuild::VideoPicAbility document(
        Osd(std::string("<ChannelName><enabled>true</enabled></ChannelName><OSDType opt=\"") + kPatternCode8 + "\"/>"));
    document.Parse(Osd(std::string("<ChannelName><enabled>false</enabled></ChannelName><OSDType opt=\"foo,") +
                       kPatternCode0 + "\"/>"));
    EXPECT_EQ(document.osd.osdType.m_options, (std::vector<std::string>{"8", "0"})) << "codes append";
    EXPECT_TRUE(document.osd.channelName.enabled) << "a later false clears nothing";
    document.Parse(Osd("<OSDType opt=\"foo\"/>"));
    EXPECT_EQ(document.osd.osdType.m_options, (std::vector<std::string>{"8", "0"})) << "no code keeps the list";
    EXPECT_TRUE(document.osd.osdType.m_bCapable);

    // What the request does: empty first, then parse.
    const capbuild::VideoPicAbility copy = document;
    document = capbuild::VideoPicAbility(std::string());
    EXPECT_EQ(Describe(document), "-");
    EXPECT_EQ(copy.osd.osdType.m_options.size(), 2u) << "copies keep their lists";
    EXPECT_TRUE(copy.osd.m_bCapable);
}

}  // namespace videopicdoc

#endif
