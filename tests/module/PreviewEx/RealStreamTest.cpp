#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "LiveStreamTestHelpers.h"
#include "PreviewEx/Private/RealStream/CRealStream.h"
#include "PreviewEx/Private/RealStream/CRealStreamMgr.h"
#include "Public/CSingleton.h"
#include "StreamClient.h"
#include "simctl/SimMediaControl.h"
#include "sim/AdvanceClock.h"

namespace kelo_real_stream_test {

using Kelo7310::CErrorMgr;
using Kelo7310::CRealStream;
using Kelo7310::CRealStreamMgr;
using Kelo7310::RealStreamParam;
using kelotest::CRecordingTaker;
using kelotest::CStateLog;

constexpr int64_t kLiveStartMs = 1700000000000LL;

RealStreamParam SdkParam(int login, int channel) {
    RealStreamParam p;
    p.iConnectType = RealStreamParam::ConnectSDK;
    p.iUserID = login;
    p.strDevIP = "192.0.2.21";
    p.wDevPort = 8000;
    p.iChannel = channel;
    return p;
}

RealStreamParam PushParam(int login) {
    RealStreamParam p = SdkParam(login, 1);
    p.iConnectType = RealStreamParam::ConnectPush;
    return p;
}

RealStreamParam SmsParam(const std::string& device, const std::string& user, const std::string& password) {
    RealStreamParam p = SdkParam(-1, 1);
    p.iConnectType = RealStreamParam::ConnectSMS;
    p.strDevIP = device;
    p.struSMS.LSH = 4;
    std::strcpy(p.struSMS.Name, "media");
    std::strcpy(p.struSMS.Address, "192.0.2.60");
    p.struSMS.Port = 554;
    p.strUserName = user;
    p.strPassword = password;
    return p;
}

std::vector<int> StreamValues(CRealStream& s) {
    return {s.GetState(), s.GetNotifySubModule(), static_cast<int>(s.GetNotifyErrorCode()),
            s.GetNotifyThreadId() == s.GetThreadId() ? 1 : 0};
}

TEST(RealStreamParamTest, EqualityDecidesWhatIsShared) {
    const RealStreamParam sms = SmsParam("192.0.2.21", "admin", "one");
    struct Case {
        const char* what;
        RealStreamParam a;
        RealStreamParam b;
        bool equal;
    };
    std::vector<Case> cases;
    auto with = [](RealStreamParam p, auto change) {
        change(p);
        return p;
    };
    cases.push_back({"same SDK request", SdkParam(3, 1), SdkParam(3, 1), true});
    cases.push_back(
        {"SDK: other link mode", SdkParam(3, 1), with(SdkParam(3, 1), [](auto& p) { p.iLinkMode = 1; }), false});
    cases.push_back(
        {"SDK: sub stream", SdkParam(3, 1), with(SdkParam(3, 1), [](auto& p) { p.iStreamType = 1; }), false});
    cases.push_back(
        {"SDK: zero channel", SdkParam(3, 1), with(SdkParam(3, 1), [](auto& p) { p.bZeroChannel = true; }), false});
    cases.push_back(
        {"SDK: server ignored", SdkParam(3, 1), with(SdkParam(3, 1), [](auto& p) { p.struSMS.LSH = 9; }), true});
    cases.push_back({"SMS: password ignored", sms, with(sms, [](auto& p) { p.strPassword = "two"; }), true});
    cases.push_back({"SMS: other server port", sms, with(sms, [](auto& p) { p.struSMS.Port = 8554; }), false});
    cases.push_back({"SMS: other user", sms, with(sms, [](auto& p) { p.strUserName = "op"; }), false});
    cases.push_back({"SMS: server name past 64 characters",
                     with(sms, [](auto& p) { std::memset(p.struSMS.Name, 'n', 64); }),
                     with(sms,
                          [](auto& p) {
                              std::memset(p.struSMS.Name, 'n', 64);
                              p.struSMS.Name[64] = 'x';
                          }),
                     true});
    cases.push_back({"push: address ignored", with(SdkParam(3, 1), [](auto& p) { p.iConnectType = 2; }),
                     with(SdkParam(3, 1),
                          [](auto& p) {
                              p.iConnectType = 2;
                              p.strDevIP = "other";
                          }),
                     true});
    cases.push_back({"types differ", SdkParam(3, 1), with(SdkParam(3, 1), [](auto& p) { p.iConnectType = 2; }), false});
    cases.push_back({"unknown type never shares", with(SdkParam(3, 1), [](auto& p) { p.iConnectType = 3; }),
                     with(SdkParam(3, 1), [](auto& p) { p.iConnectType = 3; }), false});
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    }
}

TEST(RealStreamUrlTest, TheUrlNamesServerDeviceChannelAndAnEncodedAccount) {
    struct Case {
        const char* what;
        RealStreamParam param;
        const char* url;
    };
    RealStreamParam zero = SmsParam("192.0.2.21", "admin", "Pass1234");
    zero.bZeroChannel = true;
    RealStreamParam sub = SmsParam("192.0.2.21", "admin", "Pass1234");
    sub.iChannel = 3;
    sub.iStreamType = 1;
    const Case cases[] = {
        {"ordinary account, as ever", SmsParam("192.0.2.21", "admin", "Pass1234"),
         "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:admin:Pass1234/av_stream"},
        {"address without a dot", SmsParam("2001:db8::21", "admin", "Pass1234"),
         "rtsp://192.0.2.60:554/[2001:db8::21]:8000:TAV-QM7100RX:0:0:admin:Pass1234/av_stream"},
        {"zero channel", zero, "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:1000:0:admin:Pass1234/av_stream"},
        {"channel 3, sub stream", sub,
         "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:2:1:admin:Pass1234/av_stream"},
        {"every character that changes a URL", SmsParam("192.0.2.21", "op@site", "p:a/s@s[1]%?# x\t"),
         "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:op%40site:p%3Aa%2Fs%40s%5B1%5D%25%3F%23%20x%09/"
         "av_stream"},
        {"other characters stay", SmsParam("192.0.2.21", "a-b_c.d", "x!$&'()*+,;=~y"),
         "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:a-b_c.d:x!$&'()*+,;=~y/av_stream"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CRealStream::MakeRtspURL(c.param), c.url) << c.what;
    }
}

class LiveStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(kelotest::LiveScenario(), &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        ASSERT_EQ(InitStreamClientLib(), 0);
        simctl::SetTime(kLiveStartMs);
    }
    void TearDown() override {
        FiniStreamClientLib();
        simctl::Reset();
    }

    // One frame period of the main stream, and everything it brings.
    static void NextFrame() {
        simctl::AdvanceTime(40);
        simctl::WaitIdle();
    }

    // Joins the takers to a stream that connects, and lets the header and
    // one frame reach them.
    static void JoinAndReceive(CRealStream& stream, CStateLog<CRealStream>& log,
                               std::initializer_list<CRecordingTaker*> takers) {
        bool started = false;
        for (CRecordingTaker* taker : takers) {
            ASSERT_TRUE(stream.StartTakeStream(started, taker));
        }
        ASSERT_TRUE(log.WaitForEvents(1));
        EXPECT_EQ(log.Events()[0], (std::vector<int>{1, 0, 0, 1}));
        simctl::WaitIdle();
        NextFrame();
        for (CRecordingTaker* taker : takers) {
            ASSERT_TRUE(taker->WaitForBlocks(2));
            EXPECT_EQ(taker->Blocks()[0].type, 1);
            EXPECT_EQ(taker->Blocks()[0].length, 40u);
        }
    }
};

TEST_F(LiveStreamTest, TheManagerSharesEqualRequestsAndCountsTheirUsers) {
    CRealStreamMgr* mgr = Kelo7310::CSingleton<CRealStreamMgr>::Instance();
    const int before = mgr->GetStreamCount();
    CRealStream* a = mgr->CreateRealStream(SmsParam("192.0.2.21", "admin", "one"));
    CRealStream* b = mgr->CreateRealStream(SmsParam("192.0.2.21", "admin", "two"));
    CRealStream* c = mgr->CreateRealStream(SdkParam(3, 1));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(mgr->GetStreamCount(), before + 2);
    EXPECT_TRUE(mgr->IsSMSWork(4));
    EXPECT_FALSE(mgr->IsSMSWork(5));

    CRealStream* first = a;
    EXPECT_TRUE(mgr->DestroyRealStream(a));
    EXPECT_EQ(a, first) << "still used once";
    EXPECT_TRUE(mgr->DestroyRealStream(b));
    EXPECT_EQ(b, nullptr);
    EXPECT_FALSE(mgr->IsSMSWork(4));
    CRealStream* gone = first;
    EXPECT_FALSE(mgr->DestroyRealStream(gone)) << "no longer listed";
    EXPECT_TRUE(mgr->DestroyRealStream(c));
    EXPECT_EQ(mgr->GetStreamCount(), before);
}

TEST_F(LiveStreamTest, The65thJoinerIsTakenTheNextRefusedAndARepeatCountsOnce) {
    // Not logged in: every connect fails, joining works all the same.
    CRealStream stream(SdkParam(-1, 1));
    std::vector<CRecordingTaker> takers(66);
    bool started = false;
    for (int i = 0; i < 65; ++i) {
        ASSERT_TRUE(stream.StartTakeStream(started, &takers[static_cast<size_t>(i)])) << i;
        EXPECT_TRUE(started);
        if (i == 3) {
            EXPECT_TRUE(stream.StartTakeStream(started, &takers[3])) << "a repeat is no error";
            EXPECT_FALSE(started);
            EXPECT_EQ(stream.GetTakeCount(), 4);
        }
    }
    EXPECT_EQ(stream.GetTakeCount(), 65);
    EXPECT_FALSE(stream.StartTakeStream(started, &takers[65]));
    EXPECT_FALSE(started);
    Kelo7310::CErrorMgr::ErrorMgrSubModule sub;
    unsigned code = 0;
    stream.GetLastErrorCode(sub, code);
    EXPECT_EQ(sub, CErrorMgr::EMS_CLIENT);
    EXPECT_EQ(code, 1u);
    EXPECT_FALSE(stream.IsTackStream(&takers[65]));
    stream.StopTakeStream(&takers[0]);
    EXPECT_TRUE(stream.StartTakeStream(started, &takers[65]));
    EXPECT_TRUE(started);
    for (auto& taker : takers) {
        stream.StopTakeStream(&taker);
    }
    EXPECT_EQ(stream.GetTakeCount(), 0);
    EXPECT_EQ(stream.GetThreadId(), 0u) << "the watchdog ends with the last joiner";
}

TEST_F(LiveStreamTest, ALateJoinerGetsTheKeptHeaderFirstAndAKeyFrameIsAskedFor) {
    const LONG login = kelotest::LoginLive("192.0.2.21");
    ASSERT_GE(login, 0);
    CRealStream stream(SdkParam(login, 1));
    CStateLog<CRealStream> log(stream, StreamValues);
    CRecordingTaker first, late;
    ASSERT_NO_FATAL_FAILURE(JoinAndReceive(stream, log, {&first}));

    simctl::ClearCallLog();
    bool started = false;
    ASSERT_TRUE(stream.StartTakeStream(started, &late));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_MakeKeyFrame"), 1u);
    EXPECT_TRUE(late.Blocks().empty());
    NextFrame();
    ASSERT_TRUE(late.WaitForBlocks(2));
    const auto blocks = late.Blocks();
    EXPECT_EQ(blocks[0].type, 1);
    EXPECT_EQ(blocks[0].length, 40u);
    EXPECT_EQ(blocks[1].type, 2);
    EXPECT_EQ(stream.GetTakeCount(), 2);
    stream.StopTakeStream(&first);
    stream.StopTakeStream(&late);
    EXPECT_EQ(stream.GetStreamHandle(), -1);
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
}

TEST_F(LiveStreamTest, AStreamWithoutDataFor20SecondsReconnectsAndEveryJoinerGetsTheNewHeaderFirst) {
    const LONG login = kelotest::LoginLive("192.0.2.21");
    ASSERT_GE(login, 0);
    CRealStream stream(SdkParam(login, 1));
    CStateLog<CRealStream> log(stream, StreamValues);
    CRecordingTaker a, b;
    ASSERT_NO_FATAL_FAILURE(JoinAndReceive(stream, log, {&a, &b}));

    ASSERT_TRUE(simctl::StallLiveStream("cam", 1, true));
    simctl::AdvanceTime(19000);
    simctl::WaitIdle();
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopRealPlay"), 0u) << "19 s is not yet a stall";
    a.Clear();
    b.Clear();
    // The watchdog looks once a period: the stall is seen at its first look
    // past 20 s.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return log.Events().size() >= 2; }, CRealStream::kWatchdogPeriodMs,
                                            1000 + 2 * CRealStream::kWatchdogPeriodMs));
    EXPECT_EQ(log.Events()[1], (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopRealPlay"), 1u);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_RealPlay_V30"), 2u);
    ASSERT_TRUE(simctl::StallLiveStream("cam", 1, false));
    simctl::WaitIdle();
    NextFrame();
    for (CRecordingTaker* taker : {&a, &b}) {
        ASSERT_TRUE(taker->WaitForBlocks(2));
        const auto blocks = taker->Blocks();
        EXPECT_EQ(blocks[0].type, 1) << "the new header before the new data";
        EXPECT_EQ(blocks[1].type, 2);
    }
    stream.StopTakeStream(&a);
    stream.StopTakeStream(&b);
}

TEST_F(LiveStreamTest, RefusedConnectsAreRetriedEvery20SecondsAndEachOutcomeIsTold) {
    const LONG login = kelotest::LoginLive("192.0.2.21");
    ASSERT_GE(login, 0);
    simctl::FailNextCall("NET_DVR_RealPlay_V30", NET_DVR_NETWORK_FAIL_CONNECT, 2);
    CRealStream stream(SdkParam(login, 1));
    CStateLog<CRealStream> log(stream, StreamValues);
    CRecordingTaker taker;
    bool started = false;
    ASSERT_TRUE(stream.StartTakeStream(started, &taker));
    ASSERT_TRUE(log.WaitForEvents(1));
    for (size_t attempts = 2; attempts <= 3; ++attempts) {
        ASSERT_TRUE(
            kelotest::AdvanceClockUntil([&] { return log.Events().size() >= attempts; }, CRealStream::kWatchdogPeriodMs,
                                        CRealStream::kReconnectSeconds * 1000 + 2 * CRealStream::kWatchdogPeriodMs))
            << "attempt " << attempts;
    }
    const std::vector<std::vector<int>> expected = {
        {2, 1, NET_DVR_NETWORK_FAIL_CONNECT, 1}, {2, 1, NET_DVR_NETWORK_FAIL_CONNECT, 1}, {1, 0, 0, 1}};
    EXPECT_EQ(log.Events(), expected);
    EXPECT_TRUE(stream.IsTackStream(&taker)) << "failures leave the joiner joined";
    simctl::WaitIdle();
    ASSERT_TRUE(taker.WaitForBlocks(1));
    stream.StopTakeStream(&taker);
    EXPECT_EQ(stream.GetState(), 0) << "published only while telling";
}

TEST_F(LiveStreamTest, AnEncodedAccountReachesTheDeviceAndStaysOutOfTheCallLog) {
    const std::string password = "p:a/s@s[1]%?# x";
    CRealStream stream(SmsParam("192.0.2.23", "op@site", password));
    CStateLog<CRealStream> log(stream, StreamValues);
    CRecordingTaker taker;
    bool started = false;
    ASSERT_TRUE(stream.StartTakeStream(started, &taker));
    ASSERT_TRUE(log.WaitForEvents(1));
    EXPECT_EQ(log.Events()[0], (std::vector<int>{1, 0, 0, 1}));
    simctl::WaitIdle();
    ASSERT_TRUE(taker.WaitForBlocks(1));
    EXPECT_EQ(taker.Blocks()[0].type, 1);
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(call.detail.find("p:a"), std::string::npos) << call.function;
        EXPECT_EQ(call.detail.find("p%3Aa"), std::string::npos) << call.function;
    }
    stream.StopTakeStream(&taker);

    // A wrong password is refused by the server: sub module 3, code 50.
    CRealStream wrong(SmsParam("192.0.2.23", "op@site", "nope"));
    CStateLog<CRealStream> wrongLog(wrong, StreamValues);
    ASSERT_TRUE(wrong.StartTakeStream(started, &taker));
    ASSERT_TRUE(wrongLog.WaitForEvents(1));
    EXPECT_EQ(wrongLog.Events()[0], (std::vector<int>{2, 3, 50, 1}));
    wrong.StopTakeStream(&taker);
}

TEST_F(LiveStreamTest, APushedStreamFlowsOnceTheDeviceAnswers) {
    const LONG login = kelotest::LoginLive("192.0.2.21");
    ASSERT_GE(login, 0);
    CRealStream stream(PushParam(login));
    CStateLog<CRealStream> log(stream, StreamValues);
    CRecordingTaker taker;
    ASSERT_NO_FATAL_FAILURE(JoinAndReceive(stream, log, {&taker}));
    EXPECT_GE(stream.GetStreamHandle(), 0) << "the pushed handle";
    EXPECT_EQ(taker.Blocks()[1].type, 2);
    EXPECT_EQ(simctl::AnswerPreview(login, 99), -1) << "the stream has its handle already";
    EXPECT_EQ(simctl::AnswerPreview(login + 7, 99), -1) << "a login that asked nothing";
    stream.StopTakeStream(&taker);
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
}

TEST_F(LiveStreamTest, AStreamGoneBeforeTheAnswerIsNoLongerFound) {
    const LONG login = kelotest::LoginLive("192.0.2.21");
    ASSERT_GE(login, 0);
    simctl::WithholdPreviewResponses(true);
    {
        CRealStream stream(PushParam(login));
        CStateLog<CRealStream> log(stream, StreamValues);
        CRecordingTaker taker;
        bool started = false;
        ASSERT_TRUE(stream.StartTakeStream(started, &taker));
        ASSERT_TRUE(log.WaitForEvents(1));
        EXPECT_EQ(stream.GetStreamHandle(), -1);
        stream.StopTakeStream(&taker);
    }
    EXPECT_EQ(simctl::AnswerPreview(login, 5), -1);
}

}  // namespace kelo_real_stream_test
