/*
 * Runs the capability getters against simulated devices and checks the requests they send, how
 * they react to refusals and what they leave in the documents. Most tests use a fixture that logs
 * in to a recorder and clears the call log; they script answers or failures by device and ability
 * type, call a getter and then read the requests back from the log. The two demo document tests at
 * the end work without the fixture and reset the simulator themselves. Where the builds differ,
 * kLibraryBuildRows picks the expected result. Answers and failures have to be set before the call
 * they are meant for.
 */
#ifndef KELO_TESTS_CAPABILITY_CAPABILITYREQUESTTESTBODY_H
#define KELO_TESTS_CAPABILITY_CAPABILITYREQUESTTESTBODY_H

// The capability requests against the simulated devices, in the build of
// the includer (capbuild, kLibraryBuildRows). What a request sent is read
// back from the simulator's call log: "type=.. request=.. length=..
// size=..".

#include "CapabilityBuild.h"
#include "AlarmAbility.h"
#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "CameraPara.h"
#include "ChannelInputAbility.h"
#include "CurrentCompressInfo.h"
#include "DynChannelAbility.h"
#include "EventAbility.h"
#include "Exposure.h"
#include "FishEyeAbility.h"
#include "GBTAccessAbility.h"
#include "GetAccessDeviceChannelAbility.h"
#include "JpegCaptureAbility.h"
#include "NetAppAbility.h"
#include "NetworkSetting.h"
#include "PTZAbility.h"
#include "RAID.h"
#include "ROIAbility.h"
#include "RecordAbility.h"
#include "SerialAbility.h"
#include "UserAbility.h"
#include "VQDAbility.h"
#include "EventAbilityTestBody.h"
#include "VideoPicAbility.h"
#include "VideoPicAbilityTestBody.h"
#include "VideoSourceActivationAbility.h"
#include "request/CCapabilityApp.h"
#include "request/CCapabilityLogProvider.h"
#include "request/GetSerialAbility.h"

#include "sim/SimTestFixture.h"
#include "DebugOutputOn.h"
#include "simctl/SimDeviceControl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace capabilityrequests {

using App = capbuild::CCapabilityApp;

// Gives each test its own login and turns the simulator's call log into short lines to compare.
// The helpers are static and keep nothing between calls; the log they read belongs to the
// simulator, so a test that makes several rounds has to clear it between them.
class CapabilityRequestTest : public simtest::SimTest {
protected:
    void SetUp() override {
        simtest::SimTest::SetUp();
        m_login = LoginNvr();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // invalid login.
        ASSERT_GE(m_login, 0);
        // Cleared last, so that nothing done during the set-up and the login is counted as a
        // request.
        simctl::ClearCallLog();
    }
    void TearDown() override { simtest::SimTest::TearDown(); }

    // The details of the ability requests made since the log was cleared.
    static std::vector<std::string> Requests() {
        std::vector<std::string> details;
        for (const auto& record : simctl::CallLog()) {
            // Both ways of asking are collected in the order of the log, so front() is the first
            // request and back() the latest. Other logged calls, such as logins, are left out.
            if (record.function == "NET_DVR_GetDeviceAbility" || record.function == "NET_DVR_GetSTDAbility") {
                details.push_back(record.detail);
            }
        }
        return details;
    }
    // The call log's detail of a request with that text ("" for none).
    static std::string Detail(int type, const std::string& request, const std::string& size) {
        // The length counts the characters of the text without a terminator. An empty text is
        // written as "-" but still has length 0, as in "type=1 request=- length=0 size=8192".
        return "type=" + std::to_string(type) + " request=" + (request.empty() ? "-" : request) +
               " length=" + std::to_string(request.size()) + " size=" + size;
    }
    // Searches from the end because the request text stands before the size and could contain the
    // same word; the 5 skips "size=" itself.
    static std::string SizeOf(const std::string& detail) { return detail.substr(detail.rfind("size=") + 5); }

    template <typename Call>
    static std::string DebugOf(Call call) {
        ::testing::internal::CaptureStderr();
        call();
        return ::testing::internal::GetCapturedStderr();
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        // The search moves on by one character, so overlapping hits count too: "aa" is found twice
        // in "aaa".
        for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }

    LONG m_login = -1;

private:
    // As a member it exists from before SetUp until after TearDown, so it spans the whole test,
    // login included.
    kelotest::CDebugOutputOn m_debugOutput;
};

// The device offers nothing (23), so every getter makes one request, and
// that request is the one the table names.
TEST_F(CapabilityRequestTest, EachGetterSendsItsRequestText) {
    // The two picture getters start with a different buffer size in each build; the other rows
    // hold for both.
    const std::string picture = kLibraryBuildRows ? "16384" : "1024";
    struct SRow {
        const char* what;
        std::function<void(LONG)> call;
        std::string detail;
    };
    // The calls in the table all write to this one variable by reference; its value is not checked
    // in this test.
    unsigned int error = 0;
    const std::vector<SRow> rows = {
        {"alarm, all channels",
         [&](LONG id) {
             capbuild::AlarmAbility d;
             // An empty channel list goes out as 0xff, while {1, 2, 3} in the next row is joined
             // to "1,2,3".
             App::GetAlarmAbility(d, error, id, {});
         },
         Detail(10, "<AlarmAbility version=\"2.0\"><channelID>0xff</channelID></AlarmAbility>", "1024")},
        {"alarm, 1,2,3",
         [&](LONG id) {
             capbuild::AlarmAbility d;
             App::GetAlarmAbility(d, error, id, {1, 2, 3});
         },
         Detail(10, "<AlarmAbility version=\"2.0\"><channelID>1,2,3</channelID></AlarmAbility>", "1024")},
        {"camera, all channels",
         [&](LONG id) {
             capbuild::CameraPara d;
             App::GetCameraParam(d, error, id, {});
         },
         Detail(9, "<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>", "16384")},
        {"event, -1",
         [&](LONG id) {
             capbuild::EventAbility d;
             // Here -1 stands for all channels and is sent as 0xff. Channel 0 in the next row is
             // sent as it is, so 0 must not be treated as "none given".
             App::GetEventAbility(d, error, id, -1);
         },
         Detail(17, "<EventAbility version=\"2.0\"><channelNO>0xff</channelNO></EventAbility>", "1024")},
        {"PTZ, 0",
         [&](LONG id) {
             capbuild::PTZAbility d;
             App::GetPTZAbility(d, error, id, 0);
         },
         Detail(17, "<PTZAbility version=\"2.0\"><channelNO>0</channelNO></PTZAbility>", "1024")},
        {"GB/T access, -1",
         [&](LONG id) {
             capbuild::GBTAccessAbility d;
             App::GetGBTAccessAbility(d, error, id, -1);
         },
         Detail(17, "<GBT28181AccessAbility version=\"2.0\"><channelNO>0xff</channelNO></GBT28181AccessAbility>",
                "16384")},
        {"dynamic channel, -1 as it is",
         [&](LONG id) {
             capbuild::DynChannelAbility d;
             // Unlike the event and GB/T getters, this one does not translate -1.
             App::GetDynChannelAbility(d, error, id, -1);
         },
         Detail(11, "<DynChannelAbility version=\"2.0\"><channelNO>-1</channelNO></DynChannelAbility>", "1024")},
        {"fisheye, unsigned",
         [&](LONG id) {
             capbuild::FishEyeAbility d;
             // The largest 32-bit value is printed in full and not as -1 or 0xff, and the text "x"
             // becomes an empty element behind the channel.
             App::GetFishEyeAbility(d, error, id, 4294967295u, "x");
         },
         Detail(1792, "<FishEyeIPCAbility version=\"2.0\"><channelNO>4294967295</channelNO><x/></FishEyeIPCAbility>",
                "16384")},
        {"access channels, fixed",
         [&](LONG id) {
             capbuild::GetAccessDeviceChannelAbility d;
             // The 7 does not show in the request, which names 0xff all the same.
             App::GetGetAccessDeviceChannelAbility(d, 0, id, 7);
         },
         Detail(17,
                "<GetAccessDeviceChannelAbility "
                "version=\"2.0\"><channelNO>0xff</channelNO></GetAccessDeviceChannelAbility>",
                "16384")},
        {"user, empty sub",
         [&](LONG id) {
             capbuild::UserAbility d;
             // An empty sub text adds nothing between the tags; the "NTP" of the next row becomes
             // the element <NTP/>.
             App::GetUserAbility(d, error, id, "");
         },
         Detail(12, "<UserAbility version=\"2.0\"></UserAbility>", "16384")},
        {"net app, sub",
         [&](LONG id) {
             capbuild::NetAppAbility d;
             App::GetNetAppAbility(d, error, id, "NTP");
         },
         Detail(13, "<NetAppAbility version=\"2.0\"><NTP/></NetAppAbility>", "16384")},
        {"serial, empty sub",
         [&](LONG id) {
             capbuild::SerialAbility d;
             capbuild::GetSerialAbility(d, error, id, "");
         },
         Detail(16, "<SerialAbility version=\"2.0\"></SerialAbility>", "16384")},
        {"jpeg, 2, empty sub",
         [&](LONG id) {
             capbuild::JpegCaptureAbility d;
             App::GetJpegCaptureAbility(d, error, id, 2, "");
         },
         Detail(15, "<JpegCaptureAbility version=\"2.0\"><channelNO>2</channelNO></JpegCaptureAbility>", picture)},
        {"video picture, sub",
         [&](LONG id) {
             capbuild::VideoPicAbility d;
             App::GetVideoPicAbility(d, error, id, 1, "OSD");
         },
         Detail(14, "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO><OSD/></VideoPicAbility>", picture)},
        {"compression, three empty lists",
         [&](LONG id) {
             capbuild::AudioVideoCompressInfo d;
             // An empty list drops its whole element, where the alarm and camera getters write
             // 0xff for one.
             App::GetAudioVideoCompressInfo(d, {}, {}, {}, error, id);
         },
         Detail(8, "<AudioVideoCompressInfo></AudioVideoCompressInfo>", "3145728")},
        {"compression, video 1,2",
         [&](LONG id) {
             capbuild::AudioVideoCompressInfo d;
             App::GetAudioVideoCompressInfo(d, {}, {}, {1, 2}, error, id);
         },
         Detail(8, "<AudioVideoCompressInfo><VideoChannelNumber>1,2</VideoChannelNumber></AudioVideoCompressInfo>",
                "3145728")},
        {"compression, all three lists",
         [&](LONG id) {
             capbuild::AudioVideoCompressInfo d;
             // Three different numbers tie each argument to its element: the first list is audio,
             // the second voice talk, the third video. With equal numbers a swap would go
             // unnoticed.
             App::GetAudioVideoCompressInfo(d, {1}, {2}, {3}, error, id);
         },
         Detail(8,
                "<AudioVideoCompressInfo><AudioChannelNumber>1</AudioChannelNumber><VoiceTalkChannelNumber>2</"
                "VoiceTalkChannelNumber><VideoChannelNumber>3</VideoChannelNumber></AudioVideoCompressInfo>",
                "3145728")},
        {"dynamic camera parameters with conditions",
         [&](LONG id) {
             capbuild::Exposure d;
             // The conditions are XML already and are put in unchanged after the channel.
             App::GetDynamicAbility(d, "<ExposureSetDynamicLinkTo><IrisType>1</IrisType></ExposureSetDynamicLinkTo>",
                                    error, id, 1);
         },
         Detail(17,
                "<CameraParaDynamicAbility "
                "version=\"2.0\"><channelNO>1</channelNO><ExposureSetDynamicLinkTo><IrisType>1</IrisType></"
                "ExposureSetDynamicLinkTo></CameraParaDynamicAbility>",
                "1024")},
        {"record, fixed",
         [&](LONG id) {
             capbuild::RecordAbility d;
             App::GetRecordAbility(d, error, id);
         },
         Detail(17, "<RecordAbility version=\"2.0\"></RecordAbility>", "8192")},
        {"channel input, text unused",
         [&](LONG id) {
             capbuild::ChannelInputAbility d;
             // The last argument must leave no trace in the request, unlike the sub text of the
             // picture getters.
             App::GetChannelInputAbility(d, error, id, 3, "ignored");
         },
         Detail(17, "<ChannelInputAbility version=\"2.0\"><channelNO>3</channelNO></ChannelInputAbility>", "16384")},
        {"ROI",
         [&](LONG id) {
             capbuild::ROIAbility d;
             App::GetROIAbility(d, error, id, 5, "ignored");
         },
         Detail(17, "<ROIAbility version=\"2.0\"><channelNO>5</channelNO></ROIAbility>", "16384")},
        {"VQD",
         [&](LONG id) {
             capbuild::VQDAbility d;
             App::GetVQDAbility(d, error, id, 1);
         },
         Detail(17, "<VQDAbility version=\"2.0\"><channelNO>1</channelNO></VQDAbility>", "16384")},
        {"basic, no request",
         [&](LONG id) {
             capbuild::BasicCapability d;
             App::GetBasicCapability(d, error, id);
         },
         Detail(1, "", "8192")},
        {"RAID, no request",
         [&](LONG id) {
             capbuild::RAID d;
             App::GetDeviceRAIDParam(d, error, id);
         },
         Detail(7, "", "8192")},
        {"video source activation, standard query",
         [&](LONG id) {
             capbuild::VideoSourceActivationAbility d;
             App::GetVideoSourceActivationAbility(d, 0, id, 2);
         },
         "type=13003 request=02000000 length=4 size=16384"},
        {"network setting",
         [&](LONG id) {
             capbuild::NetworkSetting d;
             App::GetNetworkSetting(d, error, id);
         },
         Detail(2, "", "8192")},
        {"current compression",
         [&](LONG id) {
             capbuild::CurrentCompressInfo d;
             // The three numbers are channel, encode type and resolution, in the order of the
             // elements in the request.
             App::GetCurrentCompressInfo(d, 1, 2, 19, error, id);
         },
         Detail(4,
                "<CurrentCompressInfo><ChannelNumber>1</ChannelNumber><VideoEncodeType>2</"
                "VideoEncodeType><VideoResolution>19</VideoResolution></CurrentCompressInfo>",
                "3145728")},
    };
    for (const SRow& row : rows) {
        // Without this, front() would still be the request of the first row.
        simctl::ClearCallLog();
        DebugOf([&] { row.call(m_login); });
        const std::vector<std::string> requests = Requests();
        ASSERT_FALSE(requests.empty()) << row.what;
        // Only the first request is compared, so a second form that a getter tries after the
        // refusal does not disturb its row.
        EXPECT_EQ(requests.front(), row.detail) << row.what;
    }
}

TEST_F(CapabilityRequestTest, BufferGrowsByItsFirstSizeUntilTheAnswerFits) {
    const std::string manual = "<VQDManualDiagnose><enabled>true</enabled></VQDManualDiagnose>";
    // The two VQDAbility tags take 12 and 13 characters, hence the 25. The spaces fill the text to
    // exactly 40000, and the part that makes the document capable stands at the end, where a cut
    // answer would lose it.
    const std::string answer = "<VQDAbility>" + std::string(40000 - 25 - manual.size(), ' ') + manual + "</VQDAbility>";
    ASSERT_EQ(answer.size(), 40000u);
    // Several abilities are requested under type 17, so the answer is tied to the root name of the
    // one meant.
    simctl::SetAbilityAnswer("nvr", 17, answer, "VQDAbility");
    capbuild::VQDAbility document;
    // A value other than 0 shows that success writes the code as well.
    unsigned int error = 99;
    EXPECT_TRUE(App::GetVQDAbility(document, error, m_login, 1));
    EXPECT_EQ(error, 0u);
    EXPECT_TRUE(document.m_bCapable);
    const std::vector<std::string> requests = Requests();
    // The sizes are one, two and three times 16384. 32768 is still below 40000 and 49152 is
    // enough; doubling would have ended at 65536.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(SizeOf(requests[0]), "16384");
    EXPECT_EQ(SizeOf(requests[1]), "32768");
    EXPECT_EQ(SizeOf(requests[2]), "49152");
}

TEST_F(CapabilityRequestTest, AnswerThatNeverFitsEndsAfterTheAttempts) {
    // 43 is the code on which a getter asks again with a larger buffer. Given every time, it lets
    // the loop run to its limit.
    simctl::FailAbility("nvr", 17, 43, simctl::kEveryTime);
    capbuild::PTZAbility ptz;
    unsigned int error = 0;
    const std::string lines = DebugOf([&] { EXPECT_FALSE(App::GetPTZAbility(ptz, error, m_login, 1)); });
    EXPECT_EQ(error, 43u);
    std::vector<std::string> requests = Requests();
    // The attempts are bounded: 1000 steps of 1024 end at 1024000 bytes.
    ASSERT_EQ(requests.size(), 1000u);
    EXPECT_EQ(SizeOf(requests.front()), "1024");
    EXPECT_EQ(SizeOf(requests.back()), "1024000");
    // A thousand refused attempts produce one failure line, and the next check pins down its full
    // text.
    EXPECT_EQ(Count(lines, "failure to CCapabilityApp::"), 1) << lines;
    EXPECT_EQ(Count(lines, "[tq]failure to CCapabilityApp::GetPTZAbility, userID = [" + std::to_string(m_login) +
                               "], error code = [43]"),
              1)
        << lines;

    // The thousand requests above would otherwise be counted again below.
    simctl::ClearCallLog();
    simctl::FailAbility("nvr", 8, 43, simctl::kEveryTime);
    capbuild::AudioVideoCompressInfo compression;
    DebugOf([&] { EXPECT_FALSE(App::GetAudioVideoCompressInfo(compression, {}, {}, {1}, error, m_login)); });
    EXPECT_EQ(error, 43u);
    requests = Requests();
    // This getter starts at 3145728 bytes and stops after 10 attempts, at 31457280. The limit
    // belongs to the getter, so a new one needs its own check.
    ASSERT_EQ(requests.size(), 10u);
    EXPECT_EQ(SizeOf(requests.back()), "31457280");
}

TEST_F(CapabilityRequestTest, CutAnswersAreRetriedByThePictureGettersOfTheLibraryOnly) {
    unsigned int error = 0;
    struct SRow {
        const char* what;
        uint32_t type;
        const char* root;
        std::function<bool()> call;
        bool retried;
    };
    const std::vector<SRow> rows = {
        {"jpeg", 15, "",
         [&] {
             capbuild::JpegCaptureAbility d;
             return App::GetJpegCaptureAbility(d, error, m_login, 1, "");
         },
         kLibraryBuildRows},
        {"video picture", 14, "",
         [&] {
             capbuild::VideoPicAbility d;
             return App::GetVideoPicAbility(d, error, m_login, 1, "");
         },
         kLibraryBuildRows},
        {"alarm", 10, "",
         [&] {
             capbuild::AlarmAbility d;
             return App::GetAlarmAbility(d, error, m_login, {});
         },
         false},
        {"VQD", 17, "VQDAbility",
         [&] {
             capbuild::VQDAbility d;
             return App::GetVQDAbility(d, error, m_login, 1);
         },
         false},
        {"basic", 1, "",
         [&] {
             capbuild::BasicCapability d;
             return App::GetBasicCapability(d, error, m_login);
         },
         false},
    };
    for (const SRow& row : rows) {
        simctl::ClearCallLog();
        // The root Answer belongs to none of the documents. The retried rows still expect success,
        // because the result tells whether an answer came and not what was in it.
        simctl::SetAbilityAnswer("nvr", row.type, "<Answer/>", row.root);
        // Two refusals stand in front of the answer. A getter that retries needs three requests
        // and ends with 0; one that does not stops after the first with 1001. The refusal it
        // leaves unused does no harm, since every row has a type of its own.
        simctl::FailAbility("nvr", row.type, 1001, 2);
        // The rows share this variable, so a code left by the row before must not pass for this
        // one's.
        error = 0;
        bool result = false;
        DebugOf([&] { result = row.call(); });
        EXPECT_EQ(result, row.retried) << row.what;
        EXPECT_EQ(error, row.retried ? 0u : 1001u) << row.what;
        EXPECT_EQ(Requests().size(), row.retried ? 3u : 1u) << row.what;
    }
}

TEST_F(CapabilityRequestTest, UnsupportedResetsOnlyTheResettingGetters) {
    const std::string vqdDocument =
        "<VQDAbility><VQDManualDiagnose><enabled>true</enabled></VQDManualDiagnose></VQDAbility>";
    // Filled from a text first, since an empty document could not show a reset.
    capbuild::VQDAbility vqd(vqdDocument);
    ASSERT_TRUE(vqd.m_bCapable);
    unsigned int error = 0;
    const std::string lines = DebugOf([&] { EXPECT_FALSE(App::GetVQDAbility(vqd, error, m_login, 1)); });
    EXPECT_EQ(error, 23u);
    // No answer was set, so the device refuses with 23 and the getter empties the document it was
    // given.
    EXPECT_FALSE(vqd.m_bCapable);
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Count(lines, "[wbn]failure to CCapabilityApp::GetVQDAbility, userID = [" + std::to_string(m_login) +
                               "], error code = [23]"),
              1)
        << lines;

    capbuild::EventAbility event("<EventAbility><channelNO>1</channelNO></EventAbility>");
    ASSERT_TRUE(event.m_bCapable);
    // 5 is neither 0 nor the expected 23, so the code found afterwards was written by this call.
    error = 5;
    DebugOf([&] { EXPECT_FALSE(App::GetEventAbility(event, error, m_login, 1)); });
    EXPECT_EQ(error, 23u);
    // The event getter keeps the old content after the same refusal. A caller has to go by the
    // return value; a capable document may stem from an earlier call.
    EXPECT_TRUE(event.m_bCapable);
}

TEST_F(CapabilityRequestTest, AnswerFillingTheBufferIsTakenWhole) {
    const std::string head = "<AlarmAbility><channelEntry><channelID>2</channelID></channelEntry>";
    const std::string tail = "</AlarmAbility>";
    // Pads the answer to exactly the 1024 bytes of the alarm getter's first buffer, which leaves
    // no room for a terminating zero. The closing tag fills the last bytes, so losing even one
    // would make the document unreadable.
    const std::string answer = head + std::string(1024 - head.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(answer.size(), 1024u);
    simctl::SetAbilityAnswer("nvr", 10, answer);
    capbuild::AlarmAbility document;
    unsigned int error = 0;
    EXPECT_TRUE(App::GetAlarmAbility(document, error, m_login, {2}));
    // A full buffer does not count as too small: there is no second request.
    EXPECT_EQ(Requests().size(), 1u);
    ASSERT_EQ(document.channelEntryList.size(), 1u);
    EXPECT_EQ(document.channelEntryList.front().channelID, 2u);
}

TEST_F(CapabilityRequestTest, UnreadableAnswerStillSucceedsWithOneLine) {
    simctl::SetAbilityAnswer("nvr", 17, "<VQDAbility><unclosed></VQDAbility>", "VQDAbility");
    std::vector<std::string> logged;
    // Collects the texts that the getters hand to the installed log provider, through a pointer to
    // the test's own list.
    struct SCollect : capbuild::CCapabilityLogProvider {
        std::vector<std::string>* lines;
        void Write(int, const char*, int, const std::string& text) override { lines->push_back(text); }
    } collect;
    // Set before Install, because Write uses the pointer without checking it.
    collect.lines = &logged;
    capbuild::CCapabilityLogProvider::Install(&collect);
    capbuild::VQDAbility document;
    unsigned int error = 7;
    bool result = false;
    const std::string lines = DebugOf([&] { result = App::GetVQDAbility(document, error, m_login, 1); });
    // The provider is shared state and collect is a local, so it is taken out again before the
    // test ends. No fatal assertion stands between the two Install calls, since it would return
    // with collect still installed.
    capbuild::CCapabilityLogProvider::Install(nullptr);
    // True and 0 mean that the answer was fetched. That it could not be parsed shows only in the
    // log line, which names the line of the text.
    EXPECT_TRUE(result);
    EXPECT_EQ(error, 0u);
    EXPECT_EQ(Count(lines, "CCapabilityApp::GetVQDAbility, userID = [" + std::to_string(m_login) +
                               "]: answer not read, line 1"),
              1)
        << lines;
    // The library build writes an additional [Error] line to the debug output and leaves the
    // provider alone; the program build hands exactly one line to the provider.
    if (kLibraryBuildRows) {
        EXPECT_EQ(Count(lines, "[Error]YK_REM---CCapabilityApp::GetVQDAbility"), 1) << lines;
        EXPECT_TRUE(logged.empty());
    } else {
        ASSERT_EQ(logged.size(), 1u);
    }
}

TEST_F(CapabilityRequestTest, BinaryGettersAskOnceOrNotAtAll) {
    // The record is 160232 bytes long, which is better kept on the heap than on the stack.
    auto limits = std::make_unique<tagNET_DVR_COMPRESSIONCFG_ABILITY>();
    tagNET_DVR_CODESVR_ABILITY codeCard{};
    unsigned int error = 77;
    // A null target, channel -1 and login -1 are turned down before anything is sent. The error
    // code is not written in these cases and stays 77, so after a false it may still be that of an
    // earlier call.
    EXPECT_FALSE(App::GetCompressInfoAbility(nullptr, error, m_login, 1));
    EXPECT_FALSE(App::GetCompressInfoAbility(limits.get(), error, m_login, -1));
    EXPECT_FALSE(App::GetCodeCardAbility(codeCard, error, -1));
    EXPECT_EQ(error, 77u);
    EXPECT_TRUE(Requests().empty());

    // Only a device with encoder cards has a code-card record.
    simctl::SetAbilityBytes("nvr", 625, 5352, 4, {1});
    EXPECT_TRUE(App::GetCompressInfoAbility(limits.get(), error, m_login, 3));
    EXPECT_TRUE(App::GetCodeCardAbility(codeCard, error, m_login));
    // The getters leave the size of the record in dwSize; the same numbers appear as buffer sizes
    // in the requests below.
    EXPECT_EQ(limits->dwSize, 160232u);
    EXPECT_EQ(codeCard.dwSize, 5352u);
    ASSERT_EQ(Requests().size(), 2u);
    // Channel 3 is sent as four bytes, lowest first. The code-card request has no input at all,
    // hence "-" and length 0.
    EXPECT_EQ(Requests()[0], "type=1024 request=03000000 length=4 size=160232");
    EXPECT_EQ(Requests()[1], "type=625 request=- length=0 size=5352");

    simctl::FailAbility("nvr", 625, 23);
    EXPECT_FALSE(App::GetCodeCardAbility(codeCard, error, m_login));
    // The refusal from the device does reach the error code, unlike the arguments turned down
    // above.
    EXPECT_EQ(error, 23u);
}

TEST_F(CapabilityRequestTest, ProgramAsksForTheFrontParametersWhenTheCameraTypeIsRefused) {
    // Type 9 is the usual camera request. Refusing it every time forces the getter to give up or
    // to try type 5.
    simctl::FailAbility("nvr", 9, 23, simctl::kEveryTime);
    simctl::SetAbilityAnswer("nvr", 5, "<CAMERAPARA><GainLevel><Min>0</Min><Max>100</Max></GainLevel></CAMERAPARA>");
    // One refusal for lack of room comes before the type 5 answer, to show that the second form
    // grows its buffer too.
    simctl::FailAbility("nvr", 5, 43, 1);
    capbuild::CameraPara document;
    unsigned int error = 0;
    const bool result = App::GetCameraParam(document, error, m_login, {1});
    const std::vector<std::string> requests = Requests();
    if (kLibraryBuildRows) {
        EXPECT_FALSE(result);
        EXPECT_EQ(error, 23u);
        EXPECT_EQ(requests.size(), 1u);
        // What follows holds for the program build only; the library build ends with the one
        // refused request.
        return;
    }
    EXPECT_TRUE(result);
    EXPECT_TRUE(document.m_bCapable);
    // The answer has no channel list, yet the document ends up with one entry for the one channel
    // asked, so callers can read both forms in the same way.
    ASSERT_EQ(document.ChannelList.size(), 1u);
    EXPECT_TRUE(document.ChannelList[0].GainLevel.m_bCapable);
    // The first request is the refused type 9, the second type 5 with 16384 bytes, the third type
    // 5 again with twice that.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1], "type=5 request=- length=0 size=16384");
    EXPECT_EQ(requests[2], "type=5 request=- length=0 size=32768");
}

// The demo recorder's compression document describes the channels a request
// lists, per kind; its channels are its IP channels 33 to 40 and one
// voice-talk channel.
TEST_F(CapabilityRequestTest, DemoRecorderDescribesTheCompressionOfTheChannelsAsked) {
    // A second login, separate from the fixture's; the requests here go to this device, which the
    // simulator calls "recorder".
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    unsigned int error = 0;
    capbuild::AudioVideoCompressInfo document;
    // The lists are audio, voice talk and video. Voice talk has its own numbering, so its channel
    // is 1 while the other two ask for 35.
    ASSERT_TRUE(App::GetAudioVideoCompressInfo(document, {35}, {1}, {35}, error, login));
    EXPECT_TRUE(document.m_bCapable);
    const auto& video = document.VideoCompressInfo.ChannelList;
    ASSERT_EQ(video.size(), 1u);
    EXPECT_EQ(video[0].ChannelNumber, 35u);
    EXPECT_TRUE(video[0].m_bCapable);
    // Stops here if the list is empty, since the next line reads its first entry.
    ASSERT_FALSE(video[0].MainChannel.VideoResolutionList.empty());
    EXPECT_EQ(video[0].MainChannel.VideoResolutionList[0].Resolution, "1920*1080");
    EXPECT_EQ(video[0].MainChannel.VideoBitrate.m_minMax.m_nMax, 8192u);
    ASSERT_EQ(video[0].SubChannelList.size(), 1u);
    EXPECT_EQ(video[0].SubChannelList[0].index, 1u);
    const auto& audio = document.AudioCompressInfo;
    ASSERT_EQ(audio.Audio.ChannelList.size(), 1u);
    EXPECT_EQ(audio.Audio.ChannelList[0].ChannelNumber, 35u);
    EXPECT_EQ(audio.Audio.ChannelList[0].AudioInVolume.m_nMax, 100u);
    ASSERT_EQ(audio.VoiceTalk.ChannelList.size(), 1u);
    EXPECT_EQ(audio.VoiceTalk.ChannelList[0].ChannelNumber, 1u);

    // Channel 5 is none of the recorder's; the lists not asked give all.
    ASSERT_TRUE(App::GetAudioVideoCompressInfo(document, {}, {}, {5}, error, login));
    EXPECT_TRUE(document.VideoCompressInfo.ChannelList.empty());
    EXPECT_FALSE(document.VideoCompressInfo.m_bCapable);
    // Channels 33 to 40 make 8 entries; the first and last number fix the range.
    ASSERT_EQ(document.AudioCompressInfo.Audio.ChannelList.size(), 8u);
    EXPECT_EQ(document.AudioCompressInfo.Audio.ChannelList.front().ChannelNumber, 33u);
    EXPECT_EQ(document.AudioCompressInfo.Audio.ChannelList.back().ChannelNumber, 40u);

    // The program falls back to the form without lists, which fails too.
    simctl::FailAbility("recorder", 8, 23, simctl::kEveryTime);
    // The fallback form has a type of its own, 3. With only type 8 refused, the program build
    // could still succeed.
    simctl::FailAbility("recorder", 3, 23, simctl::kEveryTime);
    DebugOf([&] { EXPECT_FALSE(App::GetAudioVideoCompressInfo(document, {}, {}, {35}, error, login)); });
    EXPECT_EQ(error, 23u);
    // A failed call empties this document, lists included, so nothing of the answer before it
    // remains.
    EXPECT_FALSE(document.m_bCapable);
    EXPECT_TRUE(document.VideoCompressInfo.ChannelList.empty());
    EXPECT_TRUE(document.AudioCompressInfo.Audio.ChannelList.empty());
}

// The demo recorder's camera parameter document holds one entry per channel
// asked, numbered as asked; its channels are its IP channels 33 to 40.
TEST_F(CapabilityRequestTest, DemoRecorderDescribesTheCamerasOfTheChannelsAsked) {
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    unsigned int error = 7;
    capbuild::CameraPara document;
    ASSERT_TRUE(App::GetCameraParam(document, error, login, {35}));
    EXPECT_EQ(error, 0u);
    EXPECT_TRUE(document.m_bCapable);
    ASSERT_EQ(document.ChannelList.size(), 1u);
    const auto& entry = document.ChannelList[0];
    EXPECT_EQ(entry.ChannelNumber, 35u);
    EXPECT_TRUE(entry.BrightnessLevel.m_bCapable);
    EXPECT_EQ(entry.BrightnessLevel.m_nMax, 100u);
    EXPECT_EQ(entry.BrightnessLevel.m_default.m_nValue, 50u);
    // The vector stands in parentheses because the preprocessor would take the comma inside the
    // braces for one between macro arguments.
    EXPECT_EQ(entry.PowerLineFrequencyMode.m_values, (std::vector<int>{0, 1}));

    // All channels for none asked; a channel the recorder lacks gives none,
    // and the document asked again starts empty.
    ASSERT_TRUE(App::GetCameraParam(document, error, login, {}));
    ASSERT_EQ(document.ChannelList.size(), 8u);
    for (std::size_t i = 0; i < document.ChannelList.size(); ++i) {
        // The entries come in ascending order without gaps: index 0 is channel 33 and index 7 is
        // channel 40.
        EXPECT_EQ(document.ChannelList[i].ChannelNumber, 33u + i);
        EXPECT_TRUE(document.ChannelList[i].m_bCapable);
    }
    // The call succeeds although the recorder has no channel 3. The caller sees it by the empty
    // list and the missing mark, not by the result or the error code.
    ASSERT_TRUE(App::GetCameraParam(document, error, login, {3}));
    EXPECT_TRUE(document.ChannelList.empty());
    EXPECT_FALSE(document.m_bCapable);
}

// The demo box camera's dynamic exposure answer: the exposure times for the
// settings sent, with what they depend on.
TEST_F(CapabilityRequestTest, DemoCameraAnswersTheDynamicExposure) {
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG camera = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(camera, 0);
    unsigned int error = 7;
    // Starts with a maximum of 9 for the target, so the 255 read later can only come from the
    // answer.
    capbuild::Exposure exposure("<Exposure><ExposureTarget><Min>0</Min><Max>9</Max></ExposureTarget></Exposure>");
    ASSERT_TRUE(App::GetDynamicAbility(exposure, "<WDR><enabled>true</enabled></WDR>", error, camera, 1));
    EXPECT_EQ(error, 0u);
    EXPECT_TRUE(exposure.m_bCapable);
    EXPECT_EQ(exposure.ExposureMode.m_values, (std::vector<int>{0, 1}));
    EXPECT_EQ(exposure.exposureUSERSET.m_nMax, 40000u);
    EXPECT_EQ(exposure.ExposureTarget.m_nMax, 255u);
    // The program's older documents read the exposure times as a plain list.
    const auto times = [](const auto& set) -> const capbuild::RangeElement& {
        if constexpr (std::is_same_v<std::decay_t<decltype(set)>, capbuild::RangeElement>) {
            return set;
        } else {
            // Checked only where the exposure times come with the list of settings they depend on.
            EXPECT_EQ(set.DynamicAbility.dynamicAbilityLinkTo.m_options,
                      (std::vector<std::string>{"wdrEnable", "irisType"}));
            return set.Range;
        }
    };
    const capbuild::RangeElement& exposureTimes = times(exposure.ExposureSet);
    EXPECT_EQ(exposureTimes.m_values, (std::vector<int>{4, 5, 6, 7, 10, 12}));
    EXPECT_TRUE(exposureTimes.m_default.m_bCapable);
    // The default 3 is not among the values 4 to 12, so code must not expect to find the default
    // in the list.
    EXPECT_EQ(exposureTimes.m_default.m_nValue, 3u);
    const std::vector<std::string> requests = Requests();
    ASSERT_FALSE(requests.empty());
    // Looks only at the inner part: the conditions have to follow the channel directly and
    // unchanged.
    EXPECT_NE(requests.back().find("<channelNO>1</channelNO><WDR><enabled>true</enabled></WDR>"), std::string::npos)
        << requests.back();

    // Refused: false, and the object is empty again.
    simctl::FailAbility("cam-lobby", 17, 23, simctl::kEveryTime);
    EXPECT_FALSE(App::GetDynamicAbility(exposure, "<WDR><enabled>false</enabled></WDR>", error, camera, 1));
    EXPECT_EQ(error, 23u);
    // The reset goes down into the members: marks, value lists and limits are all back to empty,
    // not just the mark of the object itself.
    EXPECT_FALSE(exposure.m_bCapable);
    EXPECT_FALSE(exposure.ExposureMode.m_bCapable);
    EXPECT_TRUE(exposure.ExposureMode.m_values.empty());
    EXPECT_FALSE(exposure.ExposureTarget.m_bCapable);
    EXPECT_EQ(exposure.ExposureTarget.m_nMax, 0u);
}

TEST_F(CapabilityRequestTest, ProgramWritesEveryFailureToItsFileLog) {
    std::vector<std::string> logged;
    struct SCollect : capbuild::CCapabilityLogProvider {
        std::vector<std::string>* lines;
        void Write(int level, const char*, int, const std::string& text) override {
            // The level is put in front of the text so that one comparison covers both, as in "1
            // [wbn]failure ...".
            lines->push_back(std::to_string(level) + " " + text);
        }
    } collect;
    collect.lines = &logged;
    capbuild::CCapabilityLogProvider::Install(&collect);
    capbuild::RAID raid;
    unsigned int error = 0;
    // No answer is set for the RAID request, so it is refused with 23, which gives the one line
    // expected below.
    DebugOf([&] { App::GetDeviceRAIDParam(raid, error, m_login); });
    // The compression request with lists falls back to the form without.
    capbuild::AudioVideoCompressInfo compression;
    // Only the form without lists, type 3, gets an answer. The form with lists, type 8, is
    // refused, so success depends on the fallback.
    simctl::SetAbilityAnswer(
        "nvr", 3,
        "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>1"
        "</ChannelNumber></ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>");
    const bool fellBack = App::GetAudioVideoCompressInfo(compression, {}, {}, {1}, error, m_login);
    // Taken out before the checks, as collect and the list it writes to are locals of this test.
    capbuild::CCapabilityLogProvider::Install(nullptr);
    const std::string line =
        "1 [wbn]failure to CCapabilityApp::GetRAIDParam, userID = [" + std::to_string(m_login) + "], error code = [23]";
    if (kLibraryBuildRows) {
        EXPECT_TRUE(logged.empty());
        EXPECT_FALSE(fellBack);
    } else {
        // Exactly one line in total: a refusal that the fallback makes good leaves no line of its
        // own.
        EXPECT_EQ(logged, std::vector<std::string>{line});
        EXPECT_TRUE(fellBack);
        EXPECT_TRUE(compression.m_bCapable);
    }
}

// What the demo installation's devices answer, read as their fixtures
// state: the cameras' diagnosis documents with and without the manual
// diagnosis, whose page the device window then hides.
TEST(CapabilityDemoDocuments, DiagnosisOfTheTwoDemoCameras) {
    // There is no fixture here, so the login to the demo recorder comes first and the simulator is
    // reset at the end of the test.
    ASSERT_GE(simtest::LoginDemoRecorder(), 0);
    struct SRow {
        const char* address;
        const char* fixture;
        bool manual;
    };
    const SRow rows[] = {{"192.0.2.21", "vqd.xml", true}, {"192.0.2.23", "vqd-nomanual.xml", false}};
    for (const SRow& row : rows) {
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(row.address, 8000, "admin", "Demo12345", &info);
        ASSERT_GE(login, 0) << row.address;
        capbuild::VQDAbility document;
        unsigned int error = 0;
        ASSERT_TRUE(App::GetVQDAbility(document, error, login, 1)) << row.address << " error " << error;
        // Both sides are parsed by the same class, so this compares what was fetched with the
        // fixture, not the parser with the truth. The checks below look at single values for that.
        EXPECT_EQ(eventdoc::Describe(document),
                  eventdoc::Describe(capbuild::VQDAbility(docdescribe::SimFixture(row.fixture))))
            << row.address;
        EXPECT_EQ(document.manualDiagnose.m_bCapable, row.manual) << row.address;
        // The loop diagnosis is there for both cameras, so the camera without the manual part has
        // not simply given an empty document.
        EXPECT_TRUE(document.loopDiagnose.diagnoseType.blurLevel.m_bCapable) << row.address;
    }
    simctl::Reset();
}

// A demo camera's and the recorder's video picture documents, fetched as
// the OSD and picture pages and the program's camera settings view fetch
// them, read as their fixtures state in the build asking.
TEST(CapabilityDemoDocuments, VideoPictureOfADemoCameraAndTheRecorder) {
    ASSERT_GE(simtest::LoginDemoRecorder(), 0);
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(login, 0);
    // Filled with channel 9 beforehand; a member the answer does not mention would keep its old
    // value if the getter did not empty the document first.
    capbuild::VideoPicAbility document("<VideoPicAbility><channelNO>9</channelNO></VideoPicAbility>");
    unsigned int error = 0;
    ASSERT_TRUE(App::GetVideoPicAbility(document, error, login, 1, "")) << "error " << error;
    EXPECT_EQ(videopicdoc::Describe(document),
              videopicdoc::Describe(capbuild::VideoPicAbility(docdescribe::SimFixture("videopic-camera.xml"))))
        << "emptied before the answer is parsed";
    EXPECT_EQ(document.channelNO, 1u);
    EXPECT_EQ(document.osd.osdType.m_options, (std::vector<std::string>{"0", "1", "2", "4", "6"}));
    EXPECT_TRUE(document.videoInputEffect.sharpness.m_bCapable);
    EXPECT_EQ(document.videoInputEffect.denoising.m_nMax, 100u);
    EXPECT_EQ(document.motionDetection.area.m_bCapable, kLibraryBuildRows) << "expert areas in the library only";
    // In the program build the area is not read at all, so its maximum stays 0 and not 8.
    EXPECT_EQ(document.motionDetection.area.areaNo.m_nMax, kLibraryBuildRows ? 8u : 0u);

    // The recorder answers the older form as well: its trigger lists reach
    // the program only.
    const LONG recorder = simtest::LoginDemoRecorder();
    // The camera's document is passed in again without clearing it, so that the getter has to do
    // so.
    ASSERT_TRUE(App::GetVideoPicAbility(document, error, recorder, 1, "")) << "error " << error;
    EXPECT_EQ(videopicdoc::Describe(document),
              videopicdoc::Describe(capbuild::VideoPicAbility(docdescribe::SimFixture("videopic-recorder.xml"))));
    // The recorder's answer is the same for both builds; the library build just leaves these lists
    // unread, which shows as 0 options against 8.
    EXPECT_EQ(document.motionDetection.trigRecordChan.m_options.size(), kLibraryBuildRows ? 0u : 8u);
    EXPECT_EQ(document.hideDetection.trigAlarmOut.m_bCapable, !kLibraryBuildRows);
    EXPECT_FALSE(document.logoOverlay.m_bCapable) << "nothing of the camera's document is left";
    // Gives the next test a fresh simulator, a step these tests have to take themselves.
    simctl::Reset();
}

}  // namespace capabilityrequests

#endif
