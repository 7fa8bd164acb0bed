/*
 * Checks three XML capability documents by building each one from a row's text, turning the result
 * into a single line and comparing that line with the row's expected one. Small helpers write
 * marks, option lists and number lists; the Describe overloads join them from the innermost
 * element up to the whole document, and CheckRows runs a table of rows through them. A row carries
 * a second expected line only where the two builds read differently, and kLibraryBuildRows picks
 * between the two. One further test covers parsing twice, copying and resetting.
 */
#ifndef KELO_TESTS_CAPABILITY_ABILITYDOCUMENTTESTBODY_H
#define KELO_TESTS_CAPABILITY_ABILITYDOCUMENTTESTBODY_H

// The alarm ability, channel input and current compression documents, in
// the build of the includer (capbuild, kLibraryBuildRows as for
// CapabilityTestBody.h). Each row's expectation is a description of what
// was read, so a value that lands in the wrong member shows.

#include "CapabilityBuild.h"
#include "AlarmAbility.h"
#include "ChannelInputAbility.h"
#include "CurrentCompressInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abilitydocs {

// One character per mark lets marks stand side by side and still be told apart: CC is a capable
// element whose first child is capable too, C- one whose first child is not.
inline std::string Flag(bool capable) { return capable ? "C" : "-"; }

// The mark stands before the bracket, so an untouched element reads -[] and opt="true,false" reads
// C[true,false]. Options stored without the mark would still show, as -[true,false].
inline std::string Options(const capbuild::OptElement& options) {
    std::string text = Flag(options.m_bCapable) + "[";
    for (std::size_t i = 0; i < options.m_options.size(); ++i) {
        // An empty option would show as two commas in a row, so the expected C[true,false] for
        // "true,,false" proves that the empty piece was dropped.
        text += (i > 0 ? "," : "") + options.m_options[i];
    }
    return text + "]";
}

// A plain vector has no mark of its own, so an empty list is just [] and the caller writes a mark
// in front where there is one.
inline std::string Ints(const std::vector<int>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Without the parentheses the number would belong to the second branch of the choice
        // alone, and every number after the first would be lost.
        text += (i > 0 ? "," : "") + std::to_string(values[i]);
    }
    return text + "]";
}

// Each alarm writes its own mark first and then its children in a fixed order. In
// pir=CC[true,false]t0-[] the first C is the alarm, the second its enabled options, t0 the alarm
// time and -[] the untouched handling types.
inline std::string Describe(const capbuild::channelEntry& entry) {
    const auto& pir = entry.PIRAlarm;
    const auto& wireless = entry.wirelessAlarm;
    const auto& help = entry.CallHelpAlarm;
    // The wireless part reads the same way: wl=C-[]C1..0-[] is a capable alarm, no enabled
    // options, a capable id element with minimum 1 and maximum 0, and no handling types.
    return Flag(entry.m_bCapable) + " id=" + std::to_string(entry.channelID) + " pir=" + Flag(pir.m_bCapable) +
           Options(pir.enabled) + "t" + std::to_string(pir.alarmTime) + Options(pir.alarmHandleType) +
           " wl=" + Flag(wireless.m_bCapable) + Options(wireless.enabled) + Flag(wireless.wirelessAlarmID.m_bCapable) +
           std::to_string(wireless.wirelessAlarmID.m_nMin) + ".." + std::to_string(wireless.wirelessAlarmID.m_nMax) +
           Options(wireless.alarmHandleType) + " help=" + Flag(help.m_bCapable) + Options(help.enabled) +
           Options(help.alarmHandleType);
}

// The count is written besides the entries, so a document without entries reads "- 0" and one with
// a single empty entry starts with "C 1 {-".
inline std::string Describe(const capbuild::AlarmAbility& document) {
    std::string text = Flag(document.m_bCapable) + " " + std::to_string(document.channelEntryList.size());
    for (const auto& entry : document.channelEntryList) {
        text += " {" + Describe(entry) + "}";
    }
    return text;
}

// The interface's mark and its on or off are written apart because they can disagree: interface
// types alone give if=CoffC[CVBS,SDI], capable with the switch still off.
inline std::string Describe(const capbuild::ChannelInputAbility& document) {
    return Flag(document.m_bCapable) + " no=" + std::to_string(document.channelNO) +
           " if=" + Flag(document.CameraInterface.m_bCapable) +
           (document.CameraInterface.cameraInterfaceEnable ? "on" : "off") +
           Options(document.CameraInterface.cameraInterfaceType) + " wd1=" + (document.WD1Enable ? "1" : "0") +
           " plan=" + Options(document.recordPlanAbility);
}

// The default shows as d10 when it is capable and as d- when not, so a default of 0 that was read
// differs from one that was not. Of the bitrate only the mark is shown, not its limits.
inline std::string Describe(const capbuild::VideoResolutionEntry& entry) {
    return Flag(entry.m_bCapable) + "#" + std::to_string(entry.Index) + " fps" + Flag(entry.VideoFrameRate.m_bCapable) +
           Ints(entry.VideoFrameRate.m_values) + "d" +
           (entry.VideoFrameRate.m_default.m_bCapable ? std::to_string(entry.VideoFrameRate.m_default.m_nValue) : "-") +
           " bps" + Flag(entry.VideoBitrate.m_bCapable);
}

// Of the document's own frame rate and bitrate only the marks are written; their values would not
// show a difference here.
inline std::string Describe(const capbuild::CurrentCompressInfo& document) {
    std::string text = Flag(document.m_bCapable) + " ch=" + std::to_string(document.ChannelNumber) + " enc" +
                       Ints(document.VideoEncodeType) + " res" + Ints(document.VideoResolution) + " fps" +
                       Flag(document.VideoFrameRate.m_bCapable) + " bps" + Flag(document.VideoBitrate.m_bCapable) +
                       " subs=" + std::to_string(document.SubChannelList.size());
    // A sub-channel has no mark in the text, only its index and its resolutions, as in {1 C#2
    // fpsC[1,5,10]d10 bps-}.
    for (const auto& sub : document.SubChannelList) {
        text += " {" + std::to_string(sub.index);
        for (const auto& entry : sub.VideoResolutionList) {
            text += " " + Describe(entry);
        }
        text += "}";
    }
    return text;
}

// The row holds bare pointers. Some texts come from c_str() of a temporary string, which lives
// until the end of the full expression, so such rows have to be written inside the CheckRows call
// and not kept in a variable first.
struct SDocumentRow {
    const char* what;
    const char* xml;
    const char* expected;         // both builds
    const char* programExpected;  // nullptr: as expected
};

// The Describe overloads have to stand above this template: the call depends on Document, so only
// overloads declared before it are found, apart from those in the argument's own namespace, which
// is not this one.
template <typename Document>
void CheckRows(const std::vector<SDocumentRow>& rows) {
    for (const auto& row : rows) {
        // The second text counts only in the program's build and only when the row has one;
        // nullptr means that both builds read the row alike.
        const char* expected =
            !kLibraryBuildRows && row.programExpected != nullptr ? row.programExpected : row.expected;
        // EXPECT lets the remaining rows run after a failure, and the row's name in the message
        // tells which one differed. The std::string on the left makes this a comparison of
        // contents, not of pointers.
        EXPECT_EQ(Describe(Document(row.xml)), expected) << row.what;
    }
}

// clang-format off
TEST(AlarmAbilityDocument, ReadsTheEdgeCasesOfItsElements) {
    // An entry is added for each channelEntry element, even an empty one, and that alone makes the
    // document capable; the entry itself needs a value that counts. Channel 3 does, while 0 and x
    // both leave "- id=0". Children are found in a fixed order going forward, so a wirelessAlarm
    // ahead of PIRAlarm is passed over. The alarm time is the one value here that the builds treat
    // differently: the library counts even 0, the program reads neither 0 nor 7.
    CheckRows<capbuild::AlarmAbility>({
        {"empty text", "", "- 0", nullptr},
        {"root without children", "<AlarmAbility version=\"2.0\"/>", "- 0", nullptr},
        {"one empty entry", "<AlarmAbility><channelEntry/></AlarmAbility>",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"channel 0 alone", "<AlarmAbility><channelEntry><channelID>0</channelID></channelEntry></AlarmAbility>",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"channel 3", "<AlarmAbility><channelEntry><channelID>3</channelID></channelEntry></AlarmAbility>",
         "C 1 {C id=3 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"channel not a number", "<AlarmAbility><channelEntry><channelID>x</channelID></channelEntry></AlarmAbility>",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"alarm time 0 alone",
         "<AlarmAbility><channelEntry><PIRAlarm><alarmTime>0</alarmTime></PIRAlarm></channelEntry></AlarmAbility>",
         "C 1 {C id=0 pir=C-[]t0-[] wl=--[]-0..0-[] help=--[]-[]}",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}"},
        {"alarm time 7 (the program does not read it)",
         "<AlarmAbility><channelEntry><PIRAlarm><alarmTime>7</alarmTime></PIRAlarm></channelEntry></AlarmAbility>",
         "C 1 {C id=0 pir=C-[]t7-[] wl=--[]-0..0-[] help=--[]-[]}",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}"},
        {"enabled with an empty opt",
         "<AlarmAbility><channelEntry><PIRAlarm><enabled opt=\"\"/></PIRAlarm></channelEntry></AlarmAbility>",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"enabled true,,false",
         "<AlarmAbility><channelEntry><PIRAlarm><enabled opt=\"true,,false\"/></PIRAlarm></channelEntry></AlarmAbility>",
         "C 1 {C id=0 pir=CC[true,false]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"wireless ids 0 and 0",
         "<AlarmAbility><channelEntry><wirelessAlarm><wirelessAlarmID min=\"0\" max=\"0\"/></wirelessAlarm>"
         "</channelEntry></AlarmAbility>",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"wireless min 1 only",
         "<AlarmAbility><channelEntry><wirelessAlarm><wirelessAlarmID min=\"1\"/></wirelessAlarm>"
         "</channelEntry></AlarmAbility>",
         "C 1 {C id=0 pir=--[]t0-[] wl=C-[]C1..0-[] help=--[]-[]}", nullptr},
        {"wireless id as text",
         "<AlarmAbility><channelEntry><wirelessAlarm><wirelessAlarmID>8</wirelessAlarmID></wirelessAlarm>"
         "</channelEntry></AlarmAbility>",
         "C 1 {- id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"wireless before PIR: only PIR is read",
         "<AlarmAbility><channelEntry><wirelessAlarm><wirelessAlarmID max=\"4\"/></wirelessAlarm>"
         "<PIRAlarm><enabled opt=\"true\"/></PIRAlarm></channelEntry></AlarmAbility>",
         "C 1 {C id=0 pir=CC[true]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"call help with handling",
         "<AlarmAbility><channelEntry><CallHelpAlarm><alarmHandleType opt=\"audio,center\"/></CallHelpAlarm>"
         "</channelEntry></AlarmAbility>",
         "C 1 {C id=0 pir=--[]t0-[] wl=--[]-0..0-[] help=C-[]C[audio,center]}", nullptr},
        {"a lone entry as root", "<channelEntry><channelID>2</channelID></channelEntry>",
         "C 1 {C id=2 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}", nullptr},
        {"another root", "<Other><channelEntry><channelID>2</channelID></channelEntry></Other>", "- 0", nullptr},
        {"two entries of one channel, in order",
         "<AlarmAbility><channelEntry><channelID>4</channelID></channelEntry><x/>"
         "<channelEntry><channelID>4</channelID></channelEntry></AlarmAbility>",
         "C 2 {C id=4 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]} {C id=4 pir=--[]t0-[] wl=--[]-0..0-[] help=--[]-[]}",
         nullptr},
    });
}
// clang-format on

TEST(AlarmAbilityDocument, ParsesIntoWhatItHoldsAndCopiesDeeply) {
    // The option list matters for the copy check below, since it is the part that a shallow copy
    // would share.
    const std::string answer =
        "<AlarmAbility><channelEntry><channelID>1</channelID><PIRAlarm><alarmHandleType opt=\"monitor\"/>"
        "</PIRAlarm></channelEntry></AlarmAbility>";
    capbuild::AlarmAbility document(answer);
    // The constructor has already read the same text, so this adds a second, equal entry instead
    // of replacing the first.
    document.Parse(answer);
    // This has to stop the test on failure, because front() and back() below need a list that is
    // not empty.
    ASSERT_EQ(document.channelEntryList.size(), 2u);
    capbuild::AlarmAbility copy = document;
    // Only the original's first entry loses its option. If the copy shared that list, its first
    // entry would now read C[] beside C[monitor] in its last, and the comparison below would fail.
    document.channelEntryList.front().PIRAlarm.alarmHandleType.m_options.clear();
    EXPECT_EQ(Describe(copy.channelEntryList.front()), Describe(copy.channelEntryList.back()));
    // What the requests do before they parse: a fresh empty document resets.
    copy = capbuild::AlarmAbility(std::string());
    // Assignment drops both entries and the mark; calling Parse with an empty text would not be
    // the same, as Parse adds to what is there.
    EXPECT_EQ(Describe(copy), "- 0");
}

// clang-format off
TEST(ChannelInputDocument, ReadsTheEdgeCasesOfItsElements) {
    // A channelNO with any text counts, so abc gives a capable document with number 0, while an
    // empty element gives the same number without the mark. WD1Enable is on only for the exact
    // option text true: neither True nor "true,false" turns it on. WD1Enable is looked up before
    // recordPlanAbility, so a plan written ahead of it is not found.
    CheckRows<capbuild::ChannelInputAbility>({
        {"channel 0", "<ChannelInputAbility><channelNO>0</channelNO></ChannelInputAbility>",
         "C no=0 if=-off-[] wd1=0 plan=-[]", nullptr},
        {"empty channel", "<ChannelInputAbility><channelNO></channelNO></ChannelInputAbility>",
         "- no=0 if=-off-[] wd1=0 plan=-[]", nullptr},
        {"channel not a number", "<ChannelInputAbility><channelNO>abc</channelNO></ChannelInputAbility>",
         "C no=0 if=-off-[] wd1=0 plan=-[]", nullptr},
        {"WD1 true", "<ChannelInputAbility><WD1Enable opt=\"true\"/></ChannelInputAbility>",
         "C no=0 if=-off-[] wd1=1 plan=-[]", nullptr},
        {"WD1 True", "<ChannelInputAbility><WD1Enable opt=\"True\"/></ChannelInputAbility>",
         "C no=0 if=-off-[] wd1=0 plan=-[]", nullptr},
        {"WD1 true,false", "<ChannelInputAbility><WD1Enable opt=\"true,false\"/></ChannelInputAbility>",
         "C no=0 if=-off-[] wd1=0 plan=-[]", nullptr},
        {"interface types alone",
         "<ChannelInputAbility><CameraInterface><cameraInterfaceType opt=\"CVBS,SDI\"/></CameraInterface>"
         "</ChannelInputAbility>",
         "C no=0 if=CoffC[CVBS,SDI] wd1=0 plan=-[]", nullptr},
        {"record plan", "<ChannelInputAbility><recordPlanAbility opt=\"substream,passback\"/></ChannelInputAbility>",
         "C no=0 if=-off-[] wd1=0 plan=C[substream,passback]", nullptr},
        {"plan before WD1: only WD1 is read",
         "<ChannelInputAbility><recordPlanAbility opt=\"substream\"/><WD1Enable opt=\"true\"/></ChannelInputAbility>",
         "C no=0 if=-off-[] wd1=1 plan=-[]", nullptr},
    });
}

// The document's mark follows from usable content: ch=1 alone leaves it "-", while an encode list
// of 1,,3 sets it and is stored as 1 and 3.
TEST(CurrentCompressDocument, ReadsTheEdgeCasesOfItsElements) {
    // This is the smallest content that makes a resolution count here; it reads as
    // fpsC[1,5,10]d10. An empty VideoFrameRate does not, and its entry and then its whole
    // sub-channel are left out, giving subs=0.
    const char* usable = "<VideoFrameRate><Range>1,5,10</Range><Default>10</Default></VideoFrameRate>";
    // In the last row VideoBitrate stands ahead of VideoFrameRate and is passed over, hence bps-
    // although its limits 1 and 9 are in the text. With no index elements there, both numbers stay
    // 0 in "{0 C#0".
    CheckRows<capbuild::CurrentCompressInfo>({
        {"channel number alone", "<CurrentCompressInfo><ChannelNumber>1</ChannelNumber></CurrentCompressInfo>",
         "- ch=1 enc[] res[] fps- bps- subs=0", nullptr},
        {"encode types 1,,3", "<CurrentCompressInfo><VideoEncodeType>1,,3</VideoEncodeType></CurrentCompressInfo>",
         "C ch=0 enc[1,3] res[] fps- bps- subs=0", nullptr},
        {"sub-channel without usable resolutions is dropped",
         "<CurrentCompressInfo><SubChannelList><SubChannelEntry><index>1</index><VideoResolutionList>"
         "<VideoResolutionEntry><Index>2</Index><VideoFrameRate/></VideoResolutionEntry></VideoResolutionList>"
         "</SubChannelEntry></SubChannelList></CurrentCompressInfo>",
         "- ch=0 enc[] res[] fps- bps- subs=0", nullptr},
        {"a usable resolution",
         (std::string("<CurrentCompressInfo><SubChannelList><SubChannelEntry><index>1</index><VideoResolutionList>"
                      "<VideoResolutionEntry><Index>2</Index>") + usable +
          "</VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList></CurrentCompressInfo>")
             .c_str(),
         "C ch=0 enc[] res[] fps- bps- subs=1 {1 C#2 fpsC[1,5,10]d10 bps-}", nullptr},
        {"bitrate before frame rate: only the frame rate is read",
         (std::string("<CurrentCompressInfo><SubChannelList><SubChannelEntry><VideoResolutionList>"
                      "<VideoResolutionEntry><VideoBitrate><Min>1</Min><Max>9</Max></VideoBitrate>") + usable +
          "</VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList></CurrentCompressInfo>")
             .c_str(),
         "C ch=0 enc[] res[] fps- bps- subs=1 {0 C#0 fpsC[1,5,10]d10 bps-}", nullptr},
    });
}
// clang-format on

}  // namespace abilitydocs

#endif
