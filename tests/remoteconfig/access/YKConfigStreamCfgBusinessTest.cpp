#include "CStreamCfgBusiness.h"
#include "CYKRemErrorCode.h"

#include "sim/SimTestFixture.h"
#include "DebugOutputOn.h"
#include "simctl/SimDeviceControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using YKConfig::_tagIPCEncodeParameters;

_tagIPCEncodeParameters InitialRecord() {
    _tagIPCEncodeParameters record;
    record.SetInitial();
    return record;
}

std::vector<int> Slots(const int* values) {
    return std::vector<int>(values, values + _tagIPCEncodeParameters::kEntries);
}

// `head` first, the rest of the 30 slots empty (-1).
std::vector<int> Filled(std::vector<int> head) {
    head.resize(_tagIPCEncodeParameters::kEntries, -1);
    return head;
}

std::string EncodeDocument(const std::string& mainChannel, const std::string& afterEntry = std::string()) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><AudioVideoCompressInfo><VideoCompressInfo><ChannelList>"
           "<ChannelEntry><ChannelNumber>1</ChannelNumber><MainChannel>" +
           mainChannel + "</MainChannel><SubChannel><VideoBitrate><Min>1</Min><Max>2</Max></VideoBitrate>" +
           "</SubChannel></ChannelEntry>" + afterEntry + "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
}

const char kResolutions[] =
    "<VideoResolutionList><VideoResolutionEntry><Index>19</Index><Name>HD720P</Name></VideoResolutionEntry>"
    "<VideoResolutionEntry><Name>no index</Name></VideoResolutionEntry>"
    "<VideoResolutionEntry><Index>27</Index></VideoResolutionEntry></VideoResolutionList>";

TEST(YKConfigStreamCfgBusiness, FrameRateListsStopAtTheFirstCodeOutOfRange) {
    std::string thirtyFive;
    for (int i = 0; i < 35; ++i) {
        thirtyFive += (i ? "," : "") + std::to_string(i % 29);
    }
    std::vector<int> firstThirty;
    for (int i = 0; i < 30; ++i) {
        firstThirty.push_back(i % 29);
    }
    const struct {
        std::string text;
        std::vector<int> stored;
    } rows[] = {
        {"0,1,2,3", Filled({0, 1, 2, 3})}, {"5", Filled({5})}, {"", Filled({0})},       {"1,2,40,3", Filled({1, 2})},
        {"1,2,45", Filled({1, 2})},        {"30", Filled({})}, {"x,7", Filled({0, 7})}, {thirtyFive, firstThirty},
    };
    YKConfig::CStreamCfgBusiness service;
    for (const auto& row : rows) {
        _tagIPCEncodeParameters record = InitialRecord();
        service.PraseStrIndex(QString::fromStdString(row.text), record.mainFrameRates, 30);
        EXPECT_EQ(Slots(record.mainFrameRates), row.stored) << row.text;
    }
}

TEST(YKConfigStreamCfgBusiness, DocumentsAreReadForwardOnly) {
    const struct {
        const char* name;
        std::string document;
        std::vector<int> resolutions;
        std::vector<int> frameRates;
        int bitrateMin;
        int bitrateMax;
    } rows[] = {
        {"in order",
         EncodeDocument(std::string(kResolutions) + "<VideoFrameRate><Range>0,5,25</Range></VideoFrameRate>"
                                                    "<VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate>"),
         Filled({19, 27}), Filled({0, 5, 25}), 32, 8192},
        {"bit rate before frame rate",
         EncodeDocument("<VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate>"
                        "<VideoFrameRate><Range>1,2</Range></VideoFrameRate>"),
         Filled({}), Filled({1, 2}), 0, 0},
        {"Max before Min", EncodeDocument("<VideoBitrate><Max>4096</Max><Min>16</Min></VideoBitrate>"), Filled({}),
         Filled({}), 16, 0},
        {"frame rate before resolutions",
         EncodeDocument("<VideoFrameRate><Range>3</Range></VideoFrameRate>" + std::string(kResolutions)),
         Filled({19, 27}), Filled({}), 0, 0},
        {"numbers with trailing text", EncodeDocument("<VideoBitrate><Min>64kbps</Min><Max>x</Max></VideoBitrate>"),
         Filled({}), Filled({}), 64, 0},
        {"only the first channel entry",
         EncodeDocument("<VideoFrameRate><Range>4</Range></VideoFrameRate>",
                        "<ChannelEntry><MainChannel><VideoBitrate><Min>9</Min><Max>99</Max></VideoBitrate>"
                        "</MainChannel></ChannelEntry>"),
         Filled({}), Filled({4}), 0, 0},
        {"no main channel",
         "<R><VideoCompressInfo><ChannelList><ChannelEntry><SubChannel><VideoFrameRate><Range>1</Range>"
         "</VideoFrameRate></SubChannel></ChannelEntry></ChannelList></VideoCompressInfo></R>",
         Filled({}), Filled({}), 0, 0},
        {"not XML", "<R><VideoCompressInfo>", Filled({}), Filled({}), 0, 0},
        {"empty", "", Filled({}), Filled({}), 0, 0},
    };
    YKConfig::CStreamCfgBusiness service;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        _tagIPCEncodeParameters record = InitialRecord();
        service.ParseIPCEncodeInfo(QString::fromStdString(row.document), record);
        EXPECT_EQ(Slots(record.mainResolutions), row.resolutions);
        EXPECT_EQ(Slots(record.mainFrameRates), row.frameRates);
        EXPECT_EQ(record.mainBitrateMin, row.bitrateMin);
        EXPECT_EQ(record.mainBitrateMax, row.bitrateMax);
        // The sub-stream's parts are never taken.
        EXPECT_EQ(record.subBitrateMax, 0);
        EXPECT_EQ(Slots(record.subFrameRates), Filled({}));
    }
}

TEST(YKConfigStreamCfgBusiness, AtMostThirtyResolutions) {
    std::string list = "<VideoResolutionList>";
    for (int i = 0; i < 34; ++i) {
        list += "<VideoResolutionEntry><Index>" + std::to_string(100 + i) + "</Index></VideoResolutionEntry>";
    }
    list += "</VideoResolutionList><VideoBitrate><Min>1</Min></VideoBitrate>";
    _tagIPCEncodeParameters record = InitialRecord();
    YKConfig::CStreamCfgBusiness().ParseIPCEncodeInfo(QString::fromStdString(EncodeDocument(list)), record);
    EXPECT_EQ(record.mainResolutions[0], 100);
    EXPECT_EQ(record.mainResolutions[29], 129);
    EXPECT_EQ(record.mainBitrateMin, 1) << "the parts after a long list are still found";
}

class StreamCfgBusinessTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }
    static uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }
    static uint64_t Pair(int kind, int code) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(code)) << 32) | static_cast<uint32_t>(kind);
    }

    YKConfig::CStreamCfgBusiness m_service;
};

TEST_F(StreamCfgBusinessTest, EncodeAbilityOfTheWholeDevice) {
    simctl::SetAbilityAnswer(
        "nvr", 3, EncodeDocument(std::string(kResolutions) + "<VideoFrameRate><Range>0,1</Range></VideoFrameRate>"));
    _tagIPCEncodeParameters out;
    std::memset(&out, 0x5A, sizeof(out));
    EXPECT_EQ(m_service.GetIPCEncodeParameters(m_login, 7, &out), 0);
    EXPECT_EQ(Slots(out.mainResolutions), Filled({19, 27}));
    EXPECT_EQ(Slots(out.mainFrameRates), Filled({0, 1}));
    EXPECT_EQ(out.channelNumber, 0) << "the whole record is handed over";
    EXPECT_EQ(out.mainResolutionNames[0][0], 0);
    EXPECT_EQ(LastError(), Pair(0, 77));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDeviceAbility"), 1u);
}

TEST_F(StreamCfgBusinessTest, AFailedRequestHandsBackTheInitialRecord) {
    kelotest::CDebugOutputOn debug;
    simctl::SetAbilityError("nvr", 3, 23);
    _tagIPCEncodeParameters out;
    std::memset(&out, 0x5A, sizeof(out));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(m_service.GetIPCEncodeParameters(m_login, 1, &out), -1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    const _tagIPCEncodeParameters initial = InitialRecord();
    EXPECT_EQ(std::memcmp(&out, &initial, sizeof(out)), 0);
    EXPECT_EQ(out.mainBitrateMax, 0);
    EXPECT_EQ(out.mainEncodeTypes[29], -1);
    EXPECT_NE(log.find("[Error]YK_REM---NET_DVR_GetDeviceAbility failed."), std::string::npos) << log;
    EXPECT_EQ(LastError(), Pair(1, 23));
}

// A device that fills the whole answer buffer sends no terminator: the text
// ends with the buffer.
TEST_F(StreamCfgBusinessTest, AnAnswerFillingTheBufferIsReadToItsEndOnly) {
    std::string answer = EncodeDocument("<VideoFrameRate><Range>2,3</Range></VideoFrameRate>");
    answer.resize(YKConfig::CStreamCfgBusiness::kAbilityAnswerSize, ' ');
    simctl::SetAbilityAnswer("nvr", 3, answer);
    _tagIPCEncodeParameters out;
    EXPECT_EQ(m_service.GetIPCEncodeParameters(m_login, 1, &out), 0);
    EXPECT_EQ(Slots(out.mainFrameRates), Filled({2, 3}));
}

TEST_F(StreamCfgBusinessTest, CompressionOfOneChannel) {
    NET_DVR_COMPRESSIONCFG_V30 record;
    std::memset(&record, 0x5A, sizeof(record));
    const NET_DVR_COMPRESSIONCFG_V30 untouched = record;
    EXPECT_EQ(m_service.GetCompressionParameters(m_login, -1, &record), -1);
    EXPECT_EQ(m_service.GetCompressionParameters(-1, 1, &record), -1);
    EXPECT_EQ(m_service.SetCompressionParameters(m_login, -1, &record), -1);
    EXPECT_EQ(m_service.SetCompressionParameters(m_login, 1, nullptr), -1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig") + simctl::CountCalls("NET_DVR_SetDVRConfig"), 0u);
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof(record)), 0);

    ASSERT_EQ(m_service.GetCompressionParameters(m_login, 1, &record), 0);
    EXPECT_EQ(record.dwSize, sizeof(record));
    EXPECT_EQ(m_service.SetCompressionParameters(m_login, 1, &record), 0);

    // Refusals are neither logged nor recorded here; the caller's record stays.
    simctl::FailCommand("nvr", NET_DVR_GET_COMPRESSCFG_V30, 1, 23);
    NET_DVR_COMPRESSIONCFG_V30 kept = untouched;
    EXPECT_EQ(m_service.GetCompressionParameters(m_login, 1, &kept), -1);
    EXPECT_EQ(std::memcmp(&kept, &untouched, sizeof(kept)), 0);
    EXPECT_EQ(m_service.GetCompressionParameters(m_login, 999, &kept), -1);
    EXPECT_EQ(LastError(), Pair(0, 77));
}

}  // namespace
