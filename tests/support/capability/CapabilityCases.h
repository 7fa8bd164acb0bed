#ifndef KELO_TESTS_CAPABILITY_CAPABILITYCASES_H
#define KELO_TESTS_CAPABILITY_CAPABILITYCASES_H

// The capability model is built twice, into the program (Kelo7310) and into
// the library (YKConfig). One table serves both test executables: each row
// gives a text, what is built from it, and the state that results in each
// build (nullptr where that build has nothing to show). The state is written
// as the capable flag followed by every member that differs from a freshly
// built object, so a value read into the wrong member shows too.

#include <sstream>
#include <string>
#include <vector>

namespace kelotest {

enum class CapabilityKind {
    MinMax,
    MinMaxAttribute,
    MinMaxAttributeF,
    Range,
    MinMaxOrRange,
    Opt,
    OptThenEmpty,  // Parse of the text, then Parse("")
    Attrubite,
    Hardware,
    Software,
    Basic,
};

struct SCapabilityCase {
    const char* what;
    CapabilityKind kind;
    const char* xml;
    const char* program;
    const char* library;
};

// clang-format off
inline const SCapabilityCase kCapabilityCases[] = {
    {"min, max and default", CapabilityKind::MinMax, "<X><Min>1</Min><Max>9</Max><Default>5</Default></X>", "capable 1..9 default 5", "capable 1..9 default 5"},
    {"Max before Min is not seen", CapabilityKind::MinMax, "<X><Max>10</Max><Min>1</Min></X>", "not 1..0", "not 1..0"},
    {"Default before Max is not seen", CapabilityKind::MinMax, "<X><Default>5</Default><Min>1</Min><Max>9</Max></X>", "capable 1..9", "capable 1..9"},
    {"0/0 limits read", CapabilityKind::MinMax, "<X><Min>0</Min><Max>0</Max></X>", "capable 0..0", "capable 0..0"},
    {"a lone Max", CapabilityKind::MinMax, "<X><Max>7</Max></X>", "not 0..7", "not 0..7"},
    {"negative and too big limits", CapabilityKind::MinMax, "<X><Min>-1</Min><Max>4294967296</Max></X>", "capable 0..0", "capable 0..0"},
    {"children of a child are not the element's", CapabilityKind::MinMax, "<X><Y><Min>1</Min><Max>2</Max></Y></X>", "not 0..0", "not 0..0"},
    {"entities decoded, CDATA as is", CapabilityKind::MinMax, "<X><Min>&#51;</Min><Max><![CDATA[12]]></Max></X>", "capable 3..12", "capable 3..12"},
    {"range with default", CapabilityKind::Range, "<X><Range>3,1,,3</Range><Default>1</Default></X>", "capable [3,1,3] default 1", "capable [3,1,3] default 1"},
    {"range of commas only", CapabilityKind::Range, "<X><Range>,,</Range><Default>1</Default></X>", "not []", "not []"},
    {"default before range", CapabilityKind::Range, "<X><Default>2</Default><Range>1,2</Range></X>", "capable [1,2]", "capable [1,2]"},
    {"min/max tried first", CapabilityKind::MinMaxOrRange, "<X><Min>1</Min><Max>4</Max><Range>7</Range></X>", "capable minmax(capable 1..4) range(not [])", "capable minmax(capable 1..4) range(not [])"},
    {"range when no min/max", CapabilityKind::MinMaxOrRange, "<X><Range>4,8</Range></X>", "capable minmax(not 0..0) range(capable [4,8])", "capable minmax(not 0..0) range(capable [4,8])"},
    {"attributes", CapabilityKind::MinMaxAttribute, "<X min=\"3\" max=\"8\"/>", "capable 3..8", "capable 3..8"},
    {"min alone", CapabilityKind::MinMaxAttribute, "<X min=\"3\"/>", "capable 3..0", "capable 3..0"},
    {"no attributes", CapabilityKind::MinMaxAttribute, "<X></X>", "capable 0..0", "capable 0..0"},
    {"3GModuleNo", CapabilityKind::MinMaxAttribute, "<3GModuleNo min=\"1\" max=\"4\"/>", "capable 1..4", "capable 1..4"},
    {"3GModuleNo with an end tag", CapabilityKind::MinMaxAttribute, "<3GModuleNo min=\"2\" max=\"5\" ></3GModuleNo >", "capable 2..5", "capable 2..5"},
    {"another invalid name", CapabilityKind::MinMaxAttribute, "<3Other min=\"1\" max=\"4\"/>", "not 0..0", "not 0..0"},
    {"not well-formed", CapabilityKind::MinMaxAttribute, "<X min=\"1\" max=\"4\">", "not 0..0", "not 0..0"},
    {"fractions", CapabilityKind::MinMaxAttributeF, "<X min=\"-0.25\" max=\"1e3\"/>", nullptr, "capable -0.25..1000"},
    {"fraction out of range", CapabilityKind::MinMaxAttributeF, "<X min=\"2.5\" max=\"1e39\"/>", nullptr, "capable 2.5..0"},
    {"options", CapabilityKind::Opt, "1,2,,3", "capable [1|2|3]", "capable [1|2|3]"},
    {"options kept verbatim", CapabilityKind::Opt, " a, b", "capable [ a| b]", "capable [ a| b]"},
    {"separators only", CapabilityKind::Opt, ",,,", "not []", "not []"},
    {"opt=\"\" after options", CapabilityKind::OptThenEmpty, "a,b", "capable []", "capable [a|b]"},
    {"raw attribute", CapabilityKind::Attrubite, "x,y", nullptr, "capable x,y"},
    {"empty attribute", CapabilityKind::Attrubite, "", nullptr, "not "},

    {"empty text", CapabilityKind::Hardware, "", "not", "not"},
    {"counts in order", CapabilityKind::Hardware, "<HardwareCapability><AlarmOutPortNum>2</AlarmOutPortNum><AlarmInPortNum>4</AlarmInPortNum></HardwareCapability>", "capable AlarmInPortNum=4", "capable AlarmInPortNum=4"},
    {"flags", CapabilityKind::Hardware, "<HardwareCapability><SDSupport>true</SDSupport><WiFiSupport>2</WiFiSupport><POESupport>1</POESupport></HardwareCapability>", "capable POESupport=1", "capable SDSupport=1 POESupport=1"},
    {"a value that is no number", CapabilityKind::Hardware, "<HardwareCapability><RAIDType>abc</RAIDType></HardwareCapability>", "capable", "capable"},
    {"zone ranges", CapabilityKind::Hardware, "<HardwareCapability><ZoneNum><extendZoneNo min=\"9\" max=\"72\"/></ZoneNum></HardwareCapability>", "not", "capable ZoneNum{capable extendZoneNo{capable 9..72}}"},
    {"empty sensor element", CapabilityKind::Hardware, "<HardwareCapability><Sensor/></HardwareCapability>", "not", "not"},
    {"nested alarm elements", CapabilityKind::Hardware, "<HardwareCapability><VideoInNum>8</VideoInNum><RS485><localRs485No min=\"1\" max=\"2\"/><RS485SlotNo min=\"1\" max=\"4\"/></RS485><sirenNo min=\"1\" max=\"8\"/><TriggerNum><localTriggerNo/></TriggerNum><Sensor><totalSensorNum>16</totalSensorNum><expandSensorNo min=\"9\" max=\"16\"/></Sensor></HardwareCapability>",
        "capable VideoInNum=8",
        "capable VideoInNum=8 RS485{capable localRs485No{capable 1..2} RS485SlotNo{capable 1..4}} sirenNo{capable 1..8} TriggerNum{capable localTriggerNo{capable 0..0}} Sensor{capable totalSensorNum=16 expandSensorNo{capable 9..16}}"},

    {"DDNS types sorted, SNMP versions kept", CapabilityKind::Software, "<SoftwareCapability><DDNSHostType>3,1,,2</DDNSHostType><SNMPVersion>3,1</SNMPVersion></SoftwareCapability>", "capable DDNSHostType=[3,1,2] SNMPVersion=[3,1]", "capable DDNSHostType=[1,2,3] SNMPVersion=[3,1]"},
    {"an empty list alone", CapabilityKind::Software, "<SoftwareCapability><DDNSHostType></DDNSHostType></SoftwareCapability>", "not", "not"},
    {"reboot flag", CapabilityKind::Software, "<SoftwareCapability><NeedReboot><NetPortChange>true</NetPortChange></NeedReboot></SoftwareCapability>", "capable NeedReboot{capable}", "capable NeedReboot{capable NetPortChange=1}"},
    {"SmartCodec -1 unless given", CapabilityKind::Software, "<SoftwareCapability><NeedReboot><EsataUseageChange>1</EsataUseageChange><SmartCodec>3</SmartCodec></NeedReboot></SoftwareCapability>", "capable NeedReboot{capable EsataUseageChange=1}", "capable NeedReboot{capable EsataUseageChange=1 SmartCodec=3}"},
    {"the program's reboot tail", CapabilityKind::Software, "<SoftwareCapability><NeedReboot><DehazeEnableChange>1</DehazeEnableChange><LineCodingEnableChange>1</LineCodingEnableChange></NeedReboot></SoftwareCapability>", "capable NeedReboot{capable DehazeEnableChange=1 LineCodingEnableChange=1}", "capable NeedReboot{capable DehazeEnableChange=1}"},
    {"back up all logs", CapabilityKind::Software, "<SoftwareCapability><AllBackupLog><enabled>true</enabled></AllBackupLog></SoftwareCapability>", "not", "capable AllBackupLog{capable enabled=1}"},
    {"supportVoiceChan before enabled", CapabilityKind::Software, "<SoftwareCapability><VoiceTalkAsAudioIn><supportVoiceChan opt=\"1,2\"/><enabled>1</enabled></VoiceTalkAsAudioIn></SoftwareCapability>", "not", "capable VoiceTalkAsAudioIn{capable enabled=1}"},
    {"CIFS lengths keep their own flags false", CapabilityKind::Software, "<SoftwareCapability><NetDiskIdentification><NASIdentification><CIFSMountType><usernameLen min=\"1\" max=\"32\"/></CIFSMountType></NASIdentification></NetDiskIdentification></SoftwareCapability>", "not", "capable NetDiskIdentification{capable NASIdentification{capable CIFSMountType{capable usernameLen{not 1..32}}}}"},
    {"opt=\"\"", CapabilityKind::Software, "<SoftwareCapability><CoaxitronPTZControl opt=\"\"/></SoftwareCapability>", "not", "not"},
    {"coaxial PTZ options", CapabilityKind::Software, "<SoftwareCapability><CoaxitronPTZControl opt=\"up,,down\"/></SoftwareCapability>", "not", "capable CoaxitronPTZControl{capable [up|down]}"},
    {"output and module services, telnet before abf", CapabilityKind::Software, "<SoftwareCapability><LocalVout><mainVoutType opt=\"VGA,HDMI\"/></LocalVout><DevModuleServerCfg><abfServer opt=\"on\"/><telnetServer opt=\"x\"/></DevModuleServerCfg></SoftwareCapability>", "capable LocalVout{capable mainVoutType{capable [VGA|HDMI]}}", "capable LocalVout{capable mainVoutType{capable [VGA|HDMI]}} DevModuleServerCfg{capable telnetServer{capable [x]}}"},
    {"each build's order", CapabilityKind::Software, "<SoftwareCapability><UploadFTP>0</UploadFTP><IPCPlug>1</IPCPlug><NotSupportDiskQuota>2</NotSupportDiskQuota></SoftwareCapability>", "capable NotSupportDiskQuota=2 IPCPlug=1", "capable NotSupportDiskQuota=2"},
    {"lists the program does not read", CapabilityKind::Software, "<SoftwareCapability><SubStreamSupport>1</SubStreamSupport><StreamFromIPDevTransPro>1,2</StreamFromIPDevTransPro><EmailSupport>1</EmailSupport></SoftwareCapability>", "capable SubStreamSupport=1 EmailSupport=1", "capable SubStreamSupport=1 StreamFromIPDevTransPro=[1,2] EmailSupport=1"},

    {"both parts", CapabilityKind::Basic, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BasicCapability version=\"2.0\">\r\n  <HardwareCapability><AlarmInPortNum>4</AlarmInPortNum></HardwareCapability>\r\n  <!-- software -->\r\n  <SoftwareCapability><NtpSupport>1</NtpSupport></SoftwareCapability>\r\n</BasicCapability>\r\n", "capable hardware{capable AlarmInPortNum=4} software{capable NtpSupport=1}", "capable hardware{capable AlarmInPortNum=4} software{capable NtpSupport=1}"},
    {"root SoftwareCapability alone", CapabilityKind::Basic, "<SoftwareCapability><NtpSupport>1</NtpSupport></SoftwareCapability>", "capable software{capable NtpSupport=1}", "capable software{capable NtpSupport=1}"},
    {"Software before Hardware", CapabilityKind::Basic, "<BasicCapability><SoftwareCapability><NtpSupport>1</NtpSupport></SoftwareCapability><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum></HardwareCapability></BasicCapability>", "capable hardware{capable AlarmInPortNum=4}", "capable hardware{capable AlarmInPortNum=4}"},
    {"another root", CapabilityKind::Basic, "<Other><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum></HardwareCapability></Other>", "not", "not"},
    {"content after the root", CapabilityKind::Basic, "<HardwareCapability><AlarmInPortNum>4</AlarmInPortNum></HardwareCapability>junk<", "capable hardware{capable AlarmInPortNum=4}", "capable hardware{capable AlarmInPortNum=4}"},
    {"text around the parts", CapabilityKind::Basic, "\xEF\xBB\xBF<BasicCapability><Name>Caf\xC3\xA9 \xF0\x9F\x93\xB7</Name><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum></HardwareCapability></BasicCapability>", "capable hardware{capable AlarmInPortNum=4}", "capable hardware{capable AlarmInPortNum=4}"},
};
// clang-format on

// Texts the reader refuses whole; each would give AlarmInPortNum 4 if it were
// half-read. line and column: where the reader stops.
struct SMalformedCase {
    const char* what;
    std::string xml;
    int line;
    int column;
};

inline std::string Nested(int depth) {
    std::string text = "<HardwareCapability><AlarmInPortNum>4</AlarmInPortNum>";
    for (int i = 0; i < depth; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text + "</HardwareCapability>";
}

inline std::vector<SMalformedCase> MalformedCases() {
    const std::string head = "<HardwareCapability>\n<AlarmInPortNum>4</AlarmInPortNum>\n";
    const std::string laughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n"
        " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
        " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
        " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
        " <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
        " <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
        " <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
        " <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
        " <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
        "]>\n<HardwareCapability><AlarmInPortNum>4</AlarmInPortNum><a>&lol9;</a></HardwareCapability>";
    return {
        {"truncated text", head + "<VideoInNum>8</Video", 3, 20},
        {"a wrong end tag", head + "<VideoInNum>8</VideoOutNum>\n</HardwareCapability>", 3, 27},
        {"an undefined entity", head + "<VideoInNum>&eight;</VideoInNum>\n</HardwareCapability>", 3, 19},
        {"billion laughs", laughs, 13, 2},
        {"100,000 nested elements", Nested(100000), 1, 246},
        {"a NUL byte", head + std::string("<VideoInNum>8\0</VideoInNum>\n</HardwareCapability>", 47), 3, 14},
        {"invalid UTF-8", head + "<VideoInNum>\xC3\x28</VideoInNum>\n</HardwareCapability>", 3, 13},
        {"an overlong UTF-8 form", head + "<VideoInNum>\xC0\xAF</VideoInNum>\n</HardwareCapability>", 3, 13},
        {"an unquoted attribute", head + "<VideoInNum a=1>8</VideoInNum>\n</HardwareCapability>", 3, 15},
        {"an invalid name", head + "<3Other/>\n</HardwareCapability>", 3, 2},
        {"3GModuleNo closed by another name", head + "<3GModuleNo></_GModuleNo>\n</HardwareCapability>", 3, 25},
        {"junk before the root", "junk" + head + "</HardwareCapability>", 1, 1},
    };
}

struct SNumberCase {
    const char* text;
    unsigned int asUnsigned;
    int asInt;
    bool asBool;
    double asDouble;
};

// A signed or floating-point number past its type's range reads as the
// nearest limit (a device's "no limit" in an int member is the largest int);
// the unsigned conversion keeps 0 for every text that does not fit.
constexpr int kIntMin = -2147483647 - 1;
constexpr double kDoubleMax = 1.7976931348623157e308;

// clang-format off
inline const SNumberCase kNumberCases[] = {
    {" 42 ",        42,          42,         false, 42},
    {"+7",          7,           7,          false, 7},
    {"0x10",        0,           0,          false, 0},
    {"4294967296",  0,           2147483647, false, 4294967296.0},
    {"4294967295",  4294967295u, 2147483647, false, 4294967295.0},
    {"2147483648",  2147483648u, 2147483647, false, 2147483648.0},
    {"-2147483649", 0,           kIntMin,    false, -2147483649.0},
    {"1e999",       1,           1,          true,  kDoubleMax},
    {"-1e999",      0,           -1,         false, -kDoubleMax},
    {"12abc",       12,          12,         false, 12},
    {"-5",          0,           -5,         false, -5},
    {"2.5",         2,           2,          false, 2.5},
    {"1e3",         1,           1,          true,  1000},
    {"TRUE",        0,           0,          true,  0},
    {"true",        0,           0,          true,  0},
    {" true",       0,           0,          false, 0},
    {"2",           2,           2,          false, 2},
    {"01",          1,           1,          true,  1},
    {"",            0,           0,          false, 0},
};
// clang-format on

// The state of the objects, as the rows above write it.
class CStateText {
public:
    explicit CStateText(bool capable) { m_text = capable ? "capable" : "not"; }

    template <typename T>
    void Value(const char* name, const T& value, const T& initial) {
        if (value != initial) {
            std::ostringstream out;
            out << ' ' << name << '=' << value;
            m_text += out.str();
        }
    }
    void Value(const char* name, bool value, bool initial) {
        if (value != initial) {
            m_text += std::string(" ") + name + "=" + (value ? "1" : "0");
        }
    }
    void Value(const char* name, const std::vector<int>& value, const std::vector<int>& initial) {
        if (value != initial) {
            m_text += std::string(" ") + name + "=" + List(value, ',');
        }
    }
    void Part(const char* name, const std::string& state, const std::string& initial) {
        if (state != initial) {
            m_text += std::string(" ") + name + "{" + state + "}";
        }
    }
    const std::string& Text() const { return m_text; }

    template <typename T>
    static std::string List(const std::vector<T>& values, char separator) {
        std::ostringstream out;
        out << '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            out << (i == 0 ? "" : std::string(1, separator)) << values[i];
        }
        out << ']';
        return out.str();
    }

private:
    std::string m_text;
};

inline const char* Capable(bool capable) { return capable ? "capable" : "not"; }

template <typename E>
std::string DescribeMinMax(const E& e) {
    std::ostringstream out;
    out << Capable(e.m_bCapable) << ' ' << e.m_nMin << ".." << e.m_nMax;
    if (e.m_default.m_bCapable) {
        out << " default " << e.m_default.m_nValue;
    }
    return out.str();
}

template <typename E>
std::string DescribeLimits(const E& e) {
    std::ostringstream out;
    out << Capable(e.m_bCapable) << ' ' << e.m_nMin << ".." << e.m_nMax;
    return out.str();
}

template <typename E>
std::string DescribeFractions(const E& e) {
    std::ostringstream out;
    out << Capable(e.m_bCapable) << ' ' << e.m_fMin << ".." << e.m_fMax;
    return out.str();
}

template <typename E>
std::string DescribeRange(const E& e) {
    std::string text = std::string(Capable(e.m_bCapable)) + " " + CStateText::List(e.m_values, ',');
    if (e.m_default.m_bCapable) {
        text += " default " + std::to_string(e.m_default.m_nValue);
    }
    return text;
}

template <typename E>
std::string DescribeOptions(const E& e) {
    return std::string(Capable(e.m_bCapable)) + " " + CStateText::List(e.m_options, '|');
}

template <typename E>
std::string DescribeEither(const E& e) {
    return std::string(Capable(e.m_bCapable)) + " minmax(" + DescribeMinMax(e.m_minMax) + ") range(" +
           DescribeRange(e.m_range) + ")";
}

#define KELO_STATE_VALUE(member) state.Value(#member, value.member, initial.member)
#define KELO_STATE_PART(member, describe) state.Part(#member, describe(value.member), describe(initial.member))

template <typename T>
std::string DescribeAlarmRanges(const T& value);

template <typename H>
std::string DescribeHardware(const H& value) {
    const H initial;
    CStateText state(value.m_bCapable);
    KELO_STATE_VALUE(HardwareVersion);
    KELO_STATE_VALUE(AlarmInPortNum);
    KELO_STATE_VALUE(AlarmOutPortNum);
    KELO_STATE_VALUE(RS232Num);
    KELO_STATE_VALUE(RS485Num);
    KELO_STATE_VALUE(NetworkPortNum);
    KELO_STATE_VALUE(USBNum);
    KELO_STATE_VALUE(FlashSize);
    KELO_STATE_VALUE(RamSize);
    KELO_STATE_VALUE(USBVersion);
    KELO_STATE_VALUE(SDNum);
    KELO_STATE_VALUE(HardDiskNum);
    KELO_STATE_VALUE(SATANum);
    KELO_STATE_VALUE(eSATANum);
    KELO_STATE_VALUE(miniSASNum);
    KELO_STATE_VALUE(VideoInNum);
    KELO_STATE_VALUE(AudioInNum);
    KELO_STATE_VALUE(VideoOutNum);
    KELO_STATE_VALUE(AudioOutNum);
    KELO_STATE_VALUE(AudioTalkNum);
    KELO_STATE_VALUE(SDSupport);
    KELO_STATE_VALUE(WiFiSupport);
    KELO_STATE_VALUE(POESupport);
    KELO_STATE_VALUE(IRSupport);
    KELO_STATE_VALUE(VideoOutSupport);
    KELO_STATE_VALUE(ResetSupport);
    KELO_STATE_VALUE(AnalogChannelNum);
    KELO_STATE_VALUE(IPChannelNum);
    KELO_STATE_VALUE(MultiNetworkCard);
    KELO_STATE_VALUE(NetworkCardNumber);
    KELO_STATE_VALUE(BondingSupport);
    KELO_STATE_VALUE(VGANumber);
    KELO_STATE_VALUE(HDMINumber);
    KELO_STATE_VALUE(CVBSNumber);
    KELO_STATE_VALUE(AuxoutNumber);
    KELO_STATE_VALUE(RAIDType);
    {
        const auto& rs = value.RS485;
        CStateText part(rs.m_bCapable);
        part.Part("localRs485No", DescribeLimits(rs.localRs485No), DescribeLimits(initial.RS485.localRs485No));
        part.Part("expandRS485No", DescribeLimits(rs.expandRS485No), DescribeLimits(initial.RS485.expandRS485No));
        part.Part("fullDuplexRS485No", DescribeLimits(rs.fullDuplexRS485No),
                  DescribeLimits(initial.RS485.fullDuplexRS485No));
        part.Part("semiDuplexRS485No", DescribeLimits(rs.semiDuplexRS485No),
                  DescribeLimits(initial.RS485.semiDuplexRS485No));
        part.Part("RS485SlotNo", DescribeLimits(rs.RS485SlotNo), DescribeLimits(initial.RS485.RS485SlotNo));
        state.Part("RS485", part.Text(), "not");
    }
    {
        CStateText part(value.ZoneNum.m_bCapable);
        part.Part("localZoneNo", DescribeLimits(value.ZoneNum.localZoneNo), "not 0..0");
        part.Part("extendZoneNo", DescribeLimits(value.ZoneNum.extendZoneNo), "not 0..0");
        state.Part("ZoneNum", part.Text(), "not");
    }
    KELO_STATE_PART(sirenNo, DescribeLimits);
    KELO_STATE_PART(electroLockNo, DescribeLimits);
    KELO_STATE_PART(mobileGateNo, DescribeLimits);
    {
        CStateText part(value.TriggerNum.m_bCapable);
        part.Part("localTriggerNo", DescribeLimits(value.TriggerNum.localTriggerNo), "not 0..0");
        part.Part("extendTriggerNo", DescribeLimits(value.TriggerNum.extendTriggerNo), "not 0..0");
        state.Part("TriggerNum", part.Text(), "not");
    }
    {
        CStateText part(value.Sensor.m_bCapable);
        part.Value("totalSensorNum", value.Sensor.totalSensorNum, 0u);
        part.Part("localSensorNo", DescribeLimits(value.Sensor.localSensorNo), "not 0..0");
        part.Part("expandSensorNo", DescribeLimits(value.Sensor.expandSensorNo), "not 0..0");
        state.Part("Sensor", part.Text(), "not");
    }
    return state.Text();
}

template <typename R>
std::string DescribeNeedReboot(const R& value) {
    const R initial;
    CStateText state(value.m_bCapable);
    KELO_STATE_VALUE(ImportConfigurationFileReboot);
    KELO_STATE_VALUE(EsataUseageChange);
    KELO_STATE_VALUE(AlarmInTypeChange);
    KELO_STATE_VALUE(AnalogChanEnableChange);
    KELO_STATE_VALUE(RestoreConfig);
    KELO_STATE_VALUE(RS232workModeChange);
    KELO_STATE_VALUE(NetPortChange);
    KELO_STATE_VALUE(RtspPortChange);
    KELO_STATE_VALUE(DhcpEnableChange);
    KELO_STATE_VALUE(HttpPortChange);
    KELO_STATE_VALUE(PPPoEChange);
    KELO_STATE_VALUE(NetMultiCastIPChange);
    KELO_STATE_VALUE(HardDiskParamChange);
    KELO_STATE_VALUE(RecordTimeChange);
    KELO_STATE_VALUE(VideoEncodeTypeChange);
    KELO_STATE_VALUE(AudioEncodeTypeChange);
    KELO_STATE_VALUE(StandardTypeChange);
    KELO_STATE_VALUE(DehazeEnableChange);
    KELO_STATE_VALUE(NASIdentificationChange);
    KELO_STATE_VALUE(DevWorkModeChange);
    KELO_STATE_VALUE(SmartCodec);
    KELO_STATE_VALUE(LineCodingEnableChange);
    KELO_STATE_VALUE(LocalOutputEnableChange);
    KELO_STATE_VALUE(LocalMainVoutTypeChange);
    return state.Text();
}

template <typename S>
std::string DescribeSoftware(const S& value) {
    const S initial;
    CStateText state(value.m_bCapable);
    KELO_STATE_VALUE(NewHdNo);
    KELO_STATE_VALUE(MaxNetworkHDNum);
    KELO_STATE_VALUE(NasSupport);
    KELO_STATE_VALUE(NasNumber);
    {
        const auto& nas = value.NetDiskIdentification.NASIdentification;
        CStateText cifs(nas.CIFSMountType.m_bCapable);
        cifs.Part("usernameLen", DescribeLimits(nas.CIFSMountType.usernameLen), "not 0..0");
        cifs.Part("passwordLen", DescribeLimits(nas.CIFSMountType.passwordLen), "not 0..0");
        CStateText nasState(nas.m_bCapable);
        nasState.Value("NFSMountType", nas.NFSMountType, false);
        nasState.Part("CIFSMountType", cifs.Text(), "not");
        CStateText disk(value.NetDiskIdentification.m_bCapable);
        disk.Part("NASIdentification", nasState.Text(), "not");
        state.Part("NetDiskIdentification", disk.Text(), "not");
    }
    KELO_STATE_VALUE(ShowStringNumber);
    KELO_STATE_VALUE(MotionDetectAlarmSupport);
    KELO_STATE_VALUE(VILostAlarmSupport);
    KELO_STATE_VALUE(HideAlarmSupport);
    KELO_STATE_VALUE(ShelterSupport);
    KELO_STATE_VALUE(RtspSupport);
    KELO_STATE_VALUE(RtpoverRtspSupport);
    KELO_STATE_VALUE(RtspoverHttpSupport);
    KELO_STATE_VALUE(NtpSupport);
    KELO_STATE_VALUE(EptzSupport);
    KELO_STATE_VALUE(PtzSupport);
    KELO_STATE_VALUE(DDNSSupport);
    KELO_STATE_VALUE(DDNSHostType);
    KELO_STATE_VALUE(SNMPSupport);
    KELO_STATE_VALUE(SNMPVersion);
    KELO_STATE_VALUE(UPNPSupport);
    KELO_STATE_VALUE(iSCSISupport);
    KELO_STATE_VALUE(iSCSINum);
    KELO_STATE_VALUE(Ipv6Support);
    KELO_STATE_VALUE(VCASupport);
    KELO_STATE_VALUE(MultipleStreamSupport);
    KELO_STATE_VALUE(SubStreamSupport);
    KELO_STATE_VALUE(StreamFromIPDevTransPro);
    KELO_STATE_VALUE(EmailSupport);
    KELO_STATE_VALUE(ORBISVersion);
    KELO_STATE_VALUE(ZeroChanNumber);
    KELO_STATE_VALUE(BackupSupport);
    KELO_STATE_VALUE(FindFileByEventSupport);
    KELO_STATE_VALUE(SmartSearchSupport);
    KELO_STATE_VALUE(ATMSupport);
    KELO_STATE_VALUE(FileLockSupport);
    KELO_STATE_VALUE(BitrateLimitSupport);
    KELO_STATE_VALUE(MaxLoginNum);
    KELO_STATE_VALUE(MaxPreviewNum);
    KELO_STATE_VALUE(MaxPlayBackNum);
    KELO_STATE_VALUE(MaxChanLinkNum);
    KELO_STATE_VALUE(ShutDownSupport);
    KELO_STATE_VALUE(FrameFreezeSupport);
    KELO_STATE_VALUE(HDgroupConfig);
    KELO_STATE_VALUE(RS232Config);
    KELO_STATE_VALUE(PPPoEConfig);
    KELO_STATE_VALUE(RedundancyRecord);
    KELO_STATE_VALUE(VideoOutScaleConfig);
    KELO_STATE_VALUE(GuestUser);
    KELO_STATE_VALUE(UploadFTP);
    KELO_STATE_VALUE(NotSupportDiskQuota);
    {
        CStateText part(value.LocalVout.m_bCapable);
        part.Part("mainVoutType", DescribeOptions(value.LocalVout.mainVoutType), "not []");
        state.Part("LocalVout", part.Text(), "not");
    }
    KELO_STATE_VALUE(DrawFrameRecord);
    KELO_STATE_VALUE(IPCPlug);
    KELO_STATE_VALUE(DelInvalidDisk);
    KELO_STATE_VALUE(MountOrUnmountDisk);
    KELO_STATE_VALUE(MultiNetworkCardMode);
    KELO_STATE_VALUE(DeviceWorkMode);
    KELO_STATE_VALUE(NotSupportInputOutputConfigFile);
    KELO_STATE_VALUE(NotSupportLogSearch);
    KELO_STATE_VALUE(NotSupportRemoteUpgrade);
    KELO_STATE_VALUE(QuotaRatio);
    KELO_STATE_VALUE(LongLinkConfigurationFile);
    {
        const auto& services = value.DevModuleServerCfg;
        CStateText part(services.m_bCapable);
        part.Part("telnetServer", DescribeOptions(services.telnetServer), "not []");
        part.Part("irLampServer", DescribeOptions(services.irLampServer), "not []");
        part.Part("abfServer", DescribeOptions(services.abfServer), "not []");
        state.Part("DevModuleServerCfg", part.Text(), "not");
    }
    state.Part("NeedReboot", DescribeNeedReboot(value.NeedReboot), "not");
    {
        CStateText part(value.AllBackupLog.m_bCapable);
        part.Value("enabled", value.AllBackupLog.enabled, false);
        state.Part("AllBackupLog", part.Text(), "not");
    }
    {
        const auto& voice = value.VoiceTalkAsAudioIn;
        CStateText part(voice.m_bCapable);
        part.Value("enabled", voice.enabled, false);
        part.Part("supportVoiceChan", DescribeOptions(voice.supportVoiceChan), "not []");
        state.Part("VoiceTalkAsAudioIn", part.Text(), "not");
    }
    state.Part("CoaxitronPTZControl", DescribeOptions(value.CoaxitronPTZControl), "not []");
    return state.Text();
}

#undef KELO_STATE_VALUE
#undef KELO_STATE_PART

template <typename B>
std::string DescribeBasic(const B& value) {
    CStateText state(value.m_bCapable);
    state.Part("hardware", DescribeHardware(value.m_hardware), "not");
    state.Part("software", DescribeSoftware(value.m_software), "not");
    return state.Text();
}

// Builds what the row names in the build of the type set K and describes it.
template <typename K>
std::string BuildAndDescribe(const SCapabilityCase& row) {
    const std::string xml = row.xml;
    switch (row.kind) {
        case CapabilityKind::MinMax:
            return DescribeMinMax(typename K::MinMaxElement(xml));
        case CapabilityKind::MinMaxAttribute:
            return DescribeLimits(typename K::MinMaxAttributeElement(xml));
        case CapabilityKind::MinMaxAttributeF:
            return DescribeFractions(typename K::MinMaxAttributeElementF(xml));
        case CapabilityKind::Range:
            return DescribeRange(typename K::RangeElement(xml));
        case CapabilityKind::MinMaxOrRange:
            return DescribeEither(typename K::MinMaxOrRangeElement(xml));
        case CapabilityKind::Opt:
            return DescribeOptions(typename K::OptElement(xml));
        case CapabilityKind::OptThenEmpty: {
            typename K::OptElement options(xml);
            options.Parse("");
            return DescribeOptions(options);
        }
        case CapabilityKind::Attrubite: {
            typename K::AttrubiteElement attribute(xml);
            return std::string(Capable(attribute.m_bCapable)) + " " + attribute.m_strValue;
        }
        case CapabilityKind::Hardware:
            return DescribeHardware(typename K::HardwareCapability(xml));
        case CapabilityKind::Software:
            return DescribeSoftware(typename K::SoftwareCapability(xml));
        case CapabilityKind::Basic:
            return DescribeBasic(typename K::BasicCapability(xml));
    }
    return "?";
}

}  // namespace kelotest

#endif
