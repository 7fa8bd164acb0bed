#include "module/DeviceFixture.h"
#include "PreviewEx/CBroadcastCtrl.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "simctl/SimDeviceControl.h"

namespace {

using Kelo7310::CBroadcastCtrl;
using Kelo7310::CDevice;
using Kelo7310::CErrorMgr;
using Kelo7310::CHandle;
using Kelo7310::CObservableVoiceIntercom;
using Kelo7310::CSingleton;
using Kelo7310::CVoiceIntercom;

class VoiceStates : public Kelo7310::CObserver {
public:
    VoiceStates() { RegisterWith(Intercom()); }
    ~VoiceStates() override { UnregisterWith(Intercom()); }
    void Update() override { states.push_back(Intercom()->GetState()); }
    static CVoiceIntercom* Intercom() { return CSingleton<CVoiceIntercom>::Instance(); }
    std::vector<int> states;
};

class VoiceTalkTest : public kelotest::DeviceFixture {
protected:
    void TearDown() override {
        CSingleton<CBroadcastCtrl>::Instance()->StopBroadcast();
        DeviceFixture::TearDown();
    }
};

TEST_F(VoiceTalkTest, TalkWithADevice) {
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    CHandle<CDevice> mute = AddByIP("mute", "192.0.2.32");
    VoiceStates voice;
    EXPECT_FALSE(VoiceStates::Intercom()->StartVoice(-1));
    EXPECT_FALSE(dvr->StartVoice()) << "logged out";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StartVoiceCom_V30"), 0u);

    ASSERT_TRUE(mute->Login());
    EXPECT_FALSE(mute->StartVoice());
    EXPECT_EQ(mute->GetLastErrorCode(),
              CErrorMgr::CreateErrorCode(CErrorMgr::EMM_VOICETALK, CErrorMgr::EMS_NETSDK, NET_DVR_NOSUPPORT));

    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(dvr->StartVoice());
    EXPECT_TRUE(dvr->IsVoice());
    EXPECT_TRUE(dvr->StartVoice()) << "the same talk";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StartVoiceCom_V30"), 2u);
    EXPECT_TRUE(simctl::IsTalking("dvr"));

    dvr->Logout();
    EXPECT_EQ(voice.states,
              (std::vector<int>{CObservableVoiceIntercom::StateStart, CObservableVoiceIntercom::StateStop}))
        << "a logout ends the talk normally";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopVoiceCom"), 1u);
    EXPECT_FALSE(simctl::IsTalking("dvr"));
    EXPECT_FALSE(dvr->IsVoice());
}

TEST_F(VoiceTalkTest, AbnormalStopAndAnotherDevice) {
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    CHandle<CDevice> cam = AddByIP("cam", "192.0.2.21");
    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(cam->Login());
    VoiceStates voice;
    ASSERT_TRUE(dvr->StartVoice());
    ASSERT_TRUE(cam->StartVoice()) << "the talk moves to the other device";
    EXPECT_FALSE(simctl::IsTalking("dvr"));
    VoiceStates::Intercom()->StopVoice(dvr->GetUserID(), true);
    EXPECT_EQ(voice.states.size(), 3u) << "not talking with that login: nothing";
    VoiceStates::Intercom()->StopVoice(cam->GetUserID(), true);
    EXPECT_EQ(voice.states,
              (std::vector<int>{CObservableVoiceIntercom::StateStart, CObservableVoiceIntercom::StateStop,
                                CObservableVoiceIntercom::StateStart, CObservableVoiceIntercom::StateException,
                                CObservableVoiceIntercom::StateStop}));
}

TEST_F(VoiceTalkTest, Broadcast) {
    CBroadcastCtrl* broadcast = CSingleton<CBroadcastCtrl>::Instance();
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    CHandle<CDevice> locked = AddByIP("locked", "192.0.2.21", 8000, "nope");
    EXPECT_EQ(broadcast->BroadcastAddDevice(CHandle<CDevice>(), 1), -1);
    broadcast->StopBroadcast();
    EXPECT_EQ(simctl::CountCalls("NET_DVR_ClientAudioStop"), 0u);
    ASSERT_TRUE(broadcast->StartBroadcast());
    EXPECT_TRUE(broadcast->StartBroadcast());
    EXPECT_EQ(simctl::CountCalls("NET_DVR_ClientAudioStart_V30"), 1u);

    const LONG member = broadcast->BroadcastAddDevice(dvr, 1);
    EXPECT_GE(member, 0) << "logged in on the way";
    EXPECT_TRUE(dvr->IsLogin());
    EXPECT_EQ(broadcast->BroadcastAddDevice(locked, 1), -1);
    EXPECT_EQ(broadcast->GetLastErrorCode(), kelotest::DeviceSdkError(NET_DVR_PASSWORD_ERROR));
    EXPECT_EQ(simctl::BroadcastMemberCount(), 1);

    EXPECT_TRUE(broadcast->BroadcastDelDevice(member));
    EXPECT_FALSE(broadcast->BroadcastDelDevice(member)) << "a failure is not reported as success";
    EXPECT_EQ(broadcast->GetLastErrorCode(),
              CErrorMgr::CreateErrorCode(CErrorMgr::EMM_BROADCAST, CErrorMgr::EMS_NETSDK, NET_DVR_PARAMETER_ERROR));
    broadcast->StopBroadcast();
    EXPECT_FALSE(simctl::IsBroadcasting());
}

}  // namespace
