#include <QDir>
#include <QFile>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimDeviceControl.h"

namespace streamcfgbusiness {
namespace {

using Kelo7310::_tagIPCEncodeParameters;
using Kelo7310::_tagOSDParameters;
using Kelo7310::_tagPictureColor;
using Kelo7310::_tagPrivacyParameters;
using Kelo7310::CStreamCfgBusiness;

struct SChannelOperation {
    const char* name;
    std::function<int(LONG login, LONG channel)> run;
    const char* function;
    int64_t command;
    bool errorCode = false;
};

template <class T, class Op>
std::function<int(LONG, LONG)> On(Op op) {
    return [op](LONG login, LONG channel) {
        T cfg{};
        // Led by its size, as the callers fill their blocks.
        const DWORD size = sizeof(T);
        std::memcpy(static_cast<void*>(&cfg), &size, sizeof(size));
        CStreamCfgBusiness business;
        return op(business, login, channel, &cfg);
    };
}

#define KELO_OP(T, Method) On<T>([](CStreamCfgBusiness& b, LONG l, LONG c, T* s) { return b.Method(l, c, s); })
#define KELO_PAIR(Get, Set, T, get, set) \
    {#Get, KELO_OP(T, Get), "NET_DVR_GetDVRConfig", get}, { #Set, KELO_OP(T, Set), "NET_DVR_SetDVRConfig", set }
#define KELO_PICTURE(Get, Set, T) \
    {#Get, KELO_OP(T, Get), "NET_DVR_GetDVRConfig", 1002}, { #Set, KELO_OP(T, Set), "NET_DVR_SetDVRConfig", 1003 }

std::vector<SChannelOperation> ChannelOperations() {
    return {
        KELO_PAIR(GetCCDParameters, SetCCDParameters, NET_DVR_CAMERAPARAMCFG, 1067, 1068),
        KELO_PAIR(GetCompressionParameters, SetCompressionParameters, NET_DVR_COMPRESSIONCFG_V30, 1040, 1041),
        KELO_PAIR(GetRecordParameters, SetRecordParameters, NET_DVR_RECORD_V30, 1004, 1005),
        KELO_PAIR(GetRecordHolidayParameters, SetRecordHolidayParameters, NET_DVR_HOLIDAY_RECORD, 1252, 1253),
        KELO_PAIR(GetSnapshotSchedParameters, SetSnapshotSchedParameters, NET_DVR_SCHED_CAPTURECFG, 1282, 1283),
        KELO_PAIR(GetSnapshotCfgParameters, SetSnapshotCfgParameters, NET_DVR_JPEG_CAPTURE_CFG, 1280, 1281),
        KELO_PAIR(GetShowString, SetShowString, NET_DVR_SHOWSTRING_V30, 1030, 1031),
        KELO_PAIR(GetPTZParameters, SetPTZParameters, NET_DVR_DECODERCFG_V30, 1042, 1043),
        KELO_PAIR(GetQuotaSettings, SetQuotaSettings, NET_DVR_DISK_QUOTA_CFG, 1278, 1279),
        KELO_PAIR(GetVideoInputEffect, SetVideoInputEffect, NET_DVR_VIDEO_INPUT_EFFECT, 1286, 1287),
        {"GetAccessCameraInfo", KELO_OP(NET_DVR_ACCESS_CAMERA_INFO, GetAccessCameraInfo), "NET_DVR_GetDVRConfig", 6201},
        KELO_PAIR(GetAudioParameters, SetAudioParameters, NET_DVR_COMPRESSION_AUDIO, 1058, 1059),
        KELO_PAIR(GetAudioInputParameters, SetAudioInputParameters, NET_DVR_AUDIO_INPUT_PARAM, 3201, 3202),
        KELO_PAIR(GetCabacPatameters, SetCabacPatameters, NET_DVR_STREAM_CABAC, 6118, 6119),
        KELO_PAIR(GetPOEAdapterTypeInfo, SetPOEAdapterTypeInfo, NET_DVR_POE_CHANNEL_ADD_MODE, 6124, 6125),
        {"GetMotionHolidayParameters",
         On<NET_DVR_HOLIDAY_HANDLE>([](CStreamCfgBusiness& b, LONG l, LONG c, NET_DVR_HOLIDAY_HANDLE* h) {
             return b.GetMotionHolidayParameters(l, c, 1244, h);
         }),
         "NET_DVR_GetDVRConfig", 1244},
        {"SetMotionHolidayParameters",
         On<NET_DVR_HOLIDAY_HANDLE>([](CStreamCfgBusiness& b, LONG l, LONG c, NET_DVR_HOLIDAY_HANDLE* h) {
             return b.SetMotionHolidayParameters(l, c, 1245, h);
         }),
         "NET_DVR_SetDVRConfig", 1245},
        {"GetOSDParameters", KELO_OP(_tagOSDParameters, GetOSDParameters), "NET_DVR_GetDVRConfig", 1002},
        {"SetOSDParameters",
         [](LONG l, LONG c) {
             _tagOSDParameters osd{};
             return CStreamCfgBusiness().SetOSDParameters(l, c, &osd, false);
         },
         "NET_DVR_SetDVRConfig", 1003},
        KELO_PICTURE(GetMotionParameters, SetMotionParameters, NET_DVR_MOTION_V30),
        KELO_PICTURE(GetVideoLossParameters, SetVideoLossParameters, NET_DVR_VILOST_V30),
        KELO_PICTURE(GetCoverParameters, SetCoverParameters, NET_DVR_HIDEALARM_V30),
        {"GetPrivacyParameters", KELO_OP(_tagPrivacyParameters, GetPrivacyParameters), "NET_DVR_GetDVRConfig", 1002},
        {"SetPrivacyParameters", KELO_OP(_tagPrivacyParameters, SetPrivacyParameters), "NET_DVR_SetDVRConfig", 1003},
        {"GetVideoPictureParameters", KELO_OP(_tagPictureColor, GetVideoPictureParameters), "NET_DVR_GetVideoEffect",
         simctl::kAnyCall},
        {"SetVideoPictureParameters",
         [](LONG l, LONG c) {
             _tagPictureColor colours{10, 20, 30, 40};
             return CStreamCfgBusiness().SetVideoPictureParameters(l, c, &colours);
         },
         "NET_DVR_SetVideoEffect", simctl::kAnyCall, true},
        {"GetCompressionAbility", KELO_OP(NET_DVR_COMPRESSIONCFG_ABILITY, GetCompressionAbility),
         "NET_DVR_GetDeviceAbility", simctl::kAnyCall},
        {"SetSingleVideoEffect", KELO_OP(NET_DVR_VIDEOPARA_V40, SetSingleVideoEffect), "NET_DVR_RemoteControl", 6106},
    };
}

#undef KELO_PICTURE
#undef KELO_PAIR
#undef KELO_OP

using StreamCfgBusinessTest = simtest::NvrTest;

TEST_F(StreamCfgBusinessTest, EveryChannelOperationFollowsTheReturnConvention) {
    for (const SChannelOperation& op : ChannelOperations()) {
        SCOPED_TRACE(op.name);
        simctl::ClearCallLog();
        EXPECT_EQ(op.run(-1, 1), -1);
        EXPECT_EQ(op.run(m_login, -1), -1);
        EXPECT_TRUE(simctl::CallLog().empty());

        EXPECT_EQ(op.run(m_login, 1), 0) << "error " << NET_DVR_GetLastError();
        EXPECT_GE(simctl::CountCalls(op.function), 1u);

        simctl::FailNextCall(op.function, NET_DVR_NETWORK_RECV_TIMEOUT, 1, op.command);
        const int failed = op.run(m_login, 1);
        simctl::ClearFaults();
        EXPECT_EQ(failed, op.errorCode ? NET_DVR_NETWORK_RECV_TIMEOUT : -1);
    }
}

// Each camera keeps its own image record: the read asks the channel that a
// write changes, so one camera's record never lands on another's.
TEST_F(StreamCfgBusinessTest, CameraImageIsReadFromTheChannelItIsWrittenTo) {
    CStreamCfgBusiness business;
    NET_DVR_CAMERAPARAMCFG camera{};
    ASSERT_EQ(business.GetCCDParameters(m_login, 2, &camera), 0);
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].detail, "command=1067 channel=2 size=152");
    EXPECT_EQ(camera.dwSize, 152u);

    camera.byBrightness = 70;
    ASSERT_EQ(business.SetCCDParameters(m_login, 2, &camera), 0);
    NET_DVR_CAMERAPARAMCFG again{};
    ASSERT_EQ(business.GetCCDParameters(m_login, 2, &again), 0);
    EXPECT_EQ(again.byBrightness, 70);
    NET_DVR_CAMERAPARAMCFG other{};
    ASSERT_EQ(business.GetCCDParameters(m_login, 1, &other), 0);
    EXPECT_EQ(other.byBrightness, 50) << "the other camera keeps its own";
    EXPECT_EQ(business.GetCCDParameters(m_login, 5, &other), -1) << "no such channel";
}

// A picture write reads the channel's whole picture first: a failed read
// sends nothing, and the write changes only its own bytes.
TEST_F(StreamCfgBusinessTest, PictureWritesChangeOnlyTheirPart) {
    CStreamCfgBusiness business;
    std::vector<uint8_t> before;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1002, 1, &before));

    NET_DVR_MOTION_V30 motion{};
    simctl::FailCommand("nvr", 1002, 1, NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(business.SetMotionParameters(m_login, 1, &motion), -1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 0u);

    _tagOSDParameters osd{};
    ASSERT_EQ(business.GetOSDParameters(m_login, 1, &osd), 0);
    EXPECT_EQ(std::memcmp(osd.sChanName, before.data() + 4, 32), 0);
    std::memcpy(osd.sChanName, "Renamed", 8);
    osd.wShowNameTopLeftX = 100;
    osd.wOSDTopLeftY = 77;
    osd.byFontSize = 3;
    osd.dwRes = 0xDEADBEEF;
    ASSERT_EQ(business.SetOSDParameters(m_login, 1, &osd, true), 0);
    std::vector<uint8_t> after;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1002, 1, &after));
    EXPECT_EQ(std::memcmp(after.data() + 4, before.data() + 4, 32), 0) << "the device keeps its channel name";
    _tagOSDParameters seen{};
    ASSERT_EQ(business.GetOSDParameters(m_login, 1, &seen), 0);
    EXPECT_EQ(seen.wShowNameTopLeftX, 100);
    EXPECT_EQ(seen.wOSDTopLeftY, 77);
    EXPECT_EQ(seen.byFontSize, 3);
    // Everything outside the name flag and the OSD block is as it was.
    for (size_t i = 36; i < after.size(); ++i) {
        if ((i >= 104 && i < 112) || (i >= 7676 && i < 7689)) {
            continue;
        }
        ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }

    ASSERT_EQ(business.SetOSDParameters(m_login, 1, &osd, false), 0);
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1002, 1, &after));
    EXPECT_STREQ(reinterpret_cast<const char*>(after.data() + 4), "Renamed");

    _tagPrivacyParameters privacy{};
    privacy.byData[0] = 1;
    privacy.byData[35] = 9;
    ASSERT_EQ(business.SetPrivacyParameters(m_login, 1, &privacy), 0);
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1002, 1, &after));
    EXPECT_EQ(after[7640], 1);
    EXPECT_EQ(after[7675], 9);
}

// A picture block whose size word states half of it came in part: none of
// its parts is read from it, and no part is laid over it and written back.
TEST_F(StreamCfgBusinessTest, APictureBlockCutShortIsReadForNoPartAndNeverWrittenBack) {
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1002, 1, &block));
    const uint32_t half = static_cast<uint32_t>(block.size() / 2);
    std::memcpy(block.data(), &half, sizeof(half));
    ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", 1002, 1, block));
    CStreamCfgBusiness business;
    _tagOSDParameters osd{};
    NET_DVR_MOTION_V30 motion{};
    _tagPrivacyParameters privacy{};
    EXPECT_EQ(-1, business.GetOSDParameters(m_login, 1, &osd));
    EXPECT_EQ(-1, business.GetMotionParameters(m_login, 1, &motion));
    EXPECT_EQ(-1, business.GetPrivacyParameters(m_login, 1, &privacy));
    simctl::ClearCallLog();
    EXPECT_EQ(-1, business.SetMotionParameters(m_login, 1, &motion));
    EXPECT_EQ(-1, business.SetOSDParameters(m_login, 1, &osd, true));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
    std::vector<uint8_t> after;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1002, 1, &after));
    EXPECT_EQ(block, after);
}

TEST_F(StreamCfgBusinessTest, HolidaysAreEnabledByAnyOfTheirEntries) {
    CStreamCfgBusiness business;
    EXPECT_FALSE(business.ParaseAllHolidayEnable(m_login));
    NET_DVR_HOLIDAY_PARAM_CFG holidays{};
    holidays.dwSize = sizeof(holidays);
    holidays.struHolidayParam[31].byEnable = 1;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, 1241, -1, &holidays, sizeof(holidays)));
    EXPECT_TRUE(business.ParaseAllHolidayEnable(m_login));
    simctl::FailCommand("nvr", 1240, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_FALSE(business.ParaseAllHolidayEnable(m_login));
}

// The colours of a play handle: -1 when the SDK refuses, not a success with
// whatever the structure held.
TEST_F(StreamCfgBusinessTest, PlayHandleColoursReportTheSdksRefusal) {
    CStreamCfgBusiness business;
    _tagPictureColor colours{1, 2, 3, 4};
    EXPECT_EQ(business.GetPictureColors(-1, &colours), -1);
    EXPECT_EQ(business.SetPictureColors(-1, &colours), -1);
    EXPECT_EQ(business.SetPictureColors(5, nullptr), -1);
    EXPECT_EQ(simctl::CallLog().size(), 0u);
    EXPECT_EQ(business.GetPictureColors(4321, &colours), -1);
    EXPECT_EQ(colours.dwBrightness, 1u);
    EXPECT_EQ(business.SetPictureColors(4321, &colours), -1);
}

TEST_F(StreamCfgBusinessTest, DefaultVideoEffectIsReadForTheCondition) {
    NET_DVR_DEFAULT_VIDEO_COND cond{};
    cond.dwSize = sizeof(cond);
    const uint32_t channel = 2;
    cond.dwChannel = channel;
    NET_DVR_VIDEO_EFFECT effect{};
    DWORD status = 99;
    ASSERT_EQ(CStreamCfgBusiness().GetDefaultVideoEffect(m_login, 1, &cond, &effect, &status), 0);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(effect.dwSize, sizeof(effect));
    EXPECT_EQ(CStreamCfgBusiness().GetDefaultVideoEffect(-1, 1, &cond, &effect, &status), -1);

    // The call goes through with the item refused: its status is handed on
    // and nothing of it is taken as the effect.
    std::memset(&effect, 0x11, sizeof(effect));
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    EXPECT_EQ(CStreamCfgBusiness().GetDefaultVideoEffect(m_login, 1, &cond, &effect, &status), -1);
    EXPECT_EQ(status, static_cast<DWORD>(NET_DVR_DVROPRATEFAILED));
    EXPECT_EQ(effect.dwBrightValue, 0x11111111u);
}

// Several conditions in one read: the device answers a status word and an
// effect for each, so the read has room for every one and hands them all
// on, or none when one of them was refused or came as part of its record.
TEST_F(StreamCfgBusinessTest, DefaultVideoEffectsOfSeveralConditionsComeAllOrNone) {
    NET_DVR_DEFAULT_VIDEO_COND conds[2] = {};
    for (uint32_t k = 0; k < 2; ++k) {
        conds[k].dwSize = sizeof(conds[k]);
        conds[k].dwChannel = k + 1;
    }
    struct SCase {
        const char* what;
        int refusedItem;  // -1: none
        int partItem;     // -1: none
    };
    const SCase cases[] = {
        {"both answered", -1, -1},
        {"the second refused", 1, -1},
        {"the second part of its record", -1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_VIDEO_EFFECT effects[3];
        std::memset(effects, 0x11, sizeof(effects));
        DWORD status[3] = {99, 99, 99};
        if (c.refusedItem >= 0) {
            simctl::FailBatchItem(static_cast<uint32_t>(c.refusedItem), NET_DVR_DVROPRATEFAILED);
        }
        if (c.partItem >= 0) {
            simctl::AnswerBatchItemPart(static_cast<uint32_t>(c.partItem), sizeof(NET_DVR_VIDEO_EFFECT) / 2);
        }
        const int read = CStreamCfgBusiness().GetDefaultVideoEffect(m_login, 2, conds, effects, status);
        EXPECT_EQ(0x11111111u, effects[2].dwSize) << "nothing written past the two effects";
        EXPECT_EQ(99u, status[2]) << "nothing written past the two status words";
        if (c.refusedItem < 0 && c.partItem < 0) {
            ASSERT_EQ(0, read);
            EXPECT_EQ(0u, status[0]);
            EXPECT_EQ(0u, status[1]);
            for (const NET_DVR_VIDEO_EFFECT& effect : {effects[0], effects[1]}) {
                EXPECT_EQ(sizeof(effect), effect.dwSize);
                EXPECT_LE(effect.dwBrightValue, 255u);
            }
        } else {
            EXPECT_EQ(-1, read);
            EXPECT_EQ(c.refusedItem >= 0 ? static_cast<DWORD>(NET_DVR_DVROPRATEFAILED) : 0u, status[1]);
            EXPECT_EQ(0x11111111u, effects[0].dwBrightValue) << "none of them taken";
        }
    }
}

// A count no caller means is refused before any buffer is sized by it: the
// buffers of UINT32_MAX effects do not fit in memory, and a count past about
// 97 million wraps the byte sizes the SDK is told.
TEST_F(StreamCfgBusinessTest, AWildCountOfDefaultEffectsAsksNothing) {
    NET_DVR_DEFAULT_VIDEO_COND cond{};
    cond.dwSize = sizeof(cond);
    cond.dwChannel = 1;
    for (const DWORD count : {DWORD{UINT32_MAX}, DWORD{Kelo7310::kDefaultVideoEffectMost} + 1}) {
        SCOPED_TRACE(count);
        NET_DVR_VIDEO_EFFECT effect;
        std::memset(&effect, 0x11, sizeof(effect));
        DWORD status = 99;
        simctl::ClearCallLog();
        EXPECT_EQ(-1, CStreamCfgBusiness().GetDefaultVideoEffect(m_login, count, &cond, &effect, &status));
        EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), status);
        EXPECT_EQ(0x11111111u, effect.dwBrightValue);
        EXPECT_TRUE(simctl::CallLog().empty());
    }
    DWORD status = 99;
    NET_DVR_VIDEO_EFFECT effect{};
    EXPECT_EQ(0, CStreamCfgBusiness().GetDefaultVideoEffect(m_login, 1, &cond, &effect, &status)) << "one is asked";
    EXPECT_EQ(0u, status);
}

// ---- the encoding ability document ----

std::string StreamXml(const std::string& encodeTypes, int resolutions, const std::string& frameRates, int maxRate) {
    std::string xml = "<VideoEncodeType><Range>" + encodeTypes + "</Range></VideoEncodeType><VideoResolutionList>";
    for (int i = 0; i < resolutions; ++i) {
        xml += "<VideoResolutionEntry><Index>" + std::to_string(100 + i) + "</Index><Name>R" + std::to_string(i) +
               "</Name></VideoResolutionEntry>";
    }
    xml += "<VideoResolutionEntry><Index>7</Index><Name>" + std::string(40, 'N') +
           "</Name></VideoResolutionEntry></VideoResolutionList>";
    xml += "<VideoBitrate><Min>32</Min><Max>" + std::to_string(maxRate) + "</Max></VideoBitrate>";
    xml += "<VideoFrameRate><Range>" + frameRates + "</Range></VideoFrameRate>";
    return xml;
}

// Two channel entries (the later one counts), a main stream with more
// resolutions than slots, two sub streams (the later one counts).
std::string EncodeDocument() {
    return "<?xml version=\"1.0\"?><AudioVideoCompressInfo><VideoCompressInfo><ChannelList>"
           "<ChannelEntry><ChannelNumber>1</ChannelNumber><MainChannel>" +
           StreamXml("5", 2, "9", 1) +
           "</MainChannel></ChannelEntry>"
           "<ChannelEntry><ChannelNumber>2</ChannelNumber><MainChannel>" +
           StreamXml("0,1,2", 31, "1,2,40", 8192) + "</MainChannel><SubChannelList><SubChannelEntry>" +
           StreamXml("3", 1, "5", 512) + "</SubChannelEntry><SubChannelEntry>" + StreamXml("4", 2, "6,7", 1024) +
           "</SubChannelEntry></SubChannelList></ChannelEntry></ChannelList></VideoCompressInfo>"
           "</AudioVideoCompressInfo>";
}

void ExpectParsedDocument(const _tagIPCEncodeParameters& p) {
    EXPECT_EQ(p.dwChannelNumber, 2u);
    EXPECT_EQ(p.iMainEncodeType[0], 0);
    EXPECT_EQ(p.iMainEncodeType[2], 2);
    EXPECT_EQ(p.iMainEncodeType[3], -1);
    EXPECT_EQ(p.dwMainResolutionIndex[29], 129u);
    EXPECT_STREQ(p.szMainResolutionName[29], "R29");
    EXPECT_EQ(p.dwMainBitrateMax, 8192u);
    EXPECT_EQ(p.iMainFrameRate[0], 1);
    EXPECT_EQ(p.iMainFrameRate[1], 2);
    EXPECT_EQ(p.iMainFrameRate[2], -1) << "40 is no slot: the list ends";
    EXPECT_EQ(p.iSubEncodeType[0], 4);
    EXPECT_EQ(p.iSubFrameRate[1], 7);
    EXPECT_EQ(p.dwSubBitrateMax, 1024u);
    EXPECT_EQ(p.dwSubResolutionIndex[2], 7u);
    EXPECT_EQ(std::string(p.szSubResolutionName[2]), std::string(31, 'N')) << "cut to its slot and ended";
    EXPECT_EQ(p.dwSubResolutionIndex[3], 0xFFFFFFFFu);
}

TEST_F(StreamCfgBusinessTest, EncodeAbilityIsAskedByChannelThenWhole) {
    CStreamCfgBusiness business;
    _tagIPCEncodeParameters params{};
    simctl::SetAbilityAnswer("nvr", 8, EncodeDocument(), "AudioVideoCompressInfo");
    ASSERT_EQ(business.GetIPCEncodeParameters(m_login, 2, &params), 0);
    ExpectParsedDocument(params);
    ASSERT_EQ(simctl::CallLog().size(), 1u);
    EXPECT_NE(simctl::CallLog()[0].detail.find("<VideoChannelNumber>2</VideoChannelNumber>"), std::string::npos);

    simctl::FailAbility("nvr", 8, NET_DVR_NOSUPPORT, simctl::kEveryTime);
    simctl::SetAbilityAnswer("nvr", 3, EncodeDocument());
    params = _tagIPCEncodeParameters{};
    simctl::ClearCallLog();
    ASSERT_EQ(business.GetIPCEncodeParameters(m_login, 2, &params), 0);
    ExpectParsedDocument(params);
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].detail.rfind("type=3 request=- length=0", 0), 0u) << calls[1].detail;

    simctl::FailAbility("nvr", 3, NET_DVR_NOSUPPORT, simctl::kEveryTime);
    std::memset(&params, 0x55, sizeof(params));
    EXPECT_EQ(business.GetIPCEncodeParameters(m_login, 2, &params), -1);
    const _tagIPCEncodeParameters defaults = CStreamCfgBusiness::DefaultIPCEncodeParameters();
    EXPECT_EQ(std::memcmp(&params, &defaults, sizeof(params)), 0);
    EXPECT_EQ(defaults.iSubFrameRate[29], -1);
    EXPECT_EQ(defaults.dwMainResolutionIndex[0], 0xFFFFFFFFu);
}

// An answer that fills the whole buffer carries no terminator of its own.
TEST_F(StreamCfgBusinessTest, AnAnswerFillingTheBufferIsReadWithinIt) {
    std::string full = EncodeDocument();
    full.resize(CStreamCfgBusiness::kIPCEncodeAnswerBytes, ' ');
    simctl::SetAbilityAnswer("nvr", 8, full, "AudioVideoCompressInfo");
    _tagIPCEncodeParameters params{};
    ASSERT_EQ(CStreamCfgBusiness().GetIPCEncodeParameters(m_login, 2, &params), 0);
    ExpectParsedDocument(params);
}

TEST(StreamCfgEncodeInfo, OtherTextsChangeNothing) {
    const char* texts[] = {
        "",
        "<AudioVideoCompressInfo><VideoCompressInfo>",
        "<Other><VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>3</ChannelNumber>"
        "</ChannelEntry></ChannelList></VideoCompressInfo></Other>",
        "<AudioVideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>3</ChannelNumber></ChannelEntry>"
        "</ChannelList></AudioVideoCompressInfo>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        _tagIPCEncodeParameters params = CStreamCfgBusiness::DefaultIPCEncodeParameters();
        CStreamCfgBusiness::ParseIPCEncodeInfo(text, &params);
        const _tagIPCEncodeParameters defaults = CStreamCfgBusiness::DefaultIPCEncodeParameters();
        EXPECT_EQ(std::memcmp(&params, &defaults, sizeof(params)), 0);
    }
}

// The fuzz target's committed inputs, through the program's reading.
TEST(StreamCfgEncodeInfo, FuzzCorpusReadsSafely) {
    const QDir corpus(QStringLiteral(KELO_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        _tagIPCEncodeParameters params = CStreamCfgBusiness::DefaultIPCEncodeParameters();
        CStreamCfgBusiness::ParseIPCEncodeInfo(std::string(bytes.constData(), static_cast<size_t>(bytes.size())),
                                               &params);
    }
}

TEST(StreamCfgConversions, FollowTheTables) {
    CStreamCfgBusiness business;
    EXPECT_EQ(business.TransCompresstoNum(23), 2048u);
    EXPECT_EQ(business.TransCompresstoNum(31), 0u);
    EXPECT_EQ(business.TransCompresstoNum(0x80000000u | (100u << 10) | 0x3FFu), 100u);
    EXPECT_EQ(business.TransResolution("hd720p", false), "HD720p(1280*720)");
    EXPECT_EQ(business.TransResolution("cif", true), "CIF(352*288)");
    EXPECT_EQ(business.TransResolution("2448*2048", false), "2448*2048");
    EXPECT_EQ(business.TransResolutionByValue(5), "");
    EXPECT_EQ(business.TransResolutionByValue(0), "DCIF(528*384)");
    const struct {
        const char* text;
        std::vector<int> stored;
    } lists[] = {{"0,1,2", {0, 1, 2}}, {"0,31,2", {0}}, {"1,2,40", {1, 2}}, {"7", {7}}, {"35", {}}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.text);
        int out[30];
        std::fill(std::begin(out), std::end(out), -1);
        const int stored = business.PraseStrIndex(list.text, out, 30);
        EXPECT_EQ(std::vector<int>(out, out + stored), list.stored);
        EXPECT_EQ(out[stored], -1);
    }
}

}  // namespace
}  // namespace streamcfgbusiness
