#include <functional>

#include "module/GroupFixture.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "simctl/SimDeviceControl.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::CStreamVoiceIntercom;
using Kelo7310::CVoiceIntercom;

// The states of both talk objects, in order.
class TalkStates : public Kelo7310::CObserver {
public:
    explicit TalkStates(bool stream) : m_stream(stream) { RegisterWith(Subject()); }
    ~TalkStates() override { UnregisterWith(Subject()); }
    void Update() override {
        states.push_back(m_stream ? static_cast<int>(CStreamVoiceIntercom::Instance()->GetState())
                                  : static_cast<int>(CVoiceIntercom::Instance()->GetState()));
    }
    std::vector<int> states;

private:
    Kelo7310::CObservable* Subject() const {
        return m_stream ? static_cast<Kelo7310::CObservable*>(CStreamVoiceIntercom::Instance())
                        : static_cast<Kelo7310::CObservable*>(CVoiceIntercom::Instance());
    }
    bool m_stream;
};

class StreamVoiceTalkTest : public kelotest::GroupFixture {};

TEST_F(StreamVoiceTalkTest, StateTable) {
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    CHandle<CDevice> cam = AddByIP("cam", "192.0.2.21");
    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(cam->Login());
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    const CHandle<CStream> s1 = hall->CreateStream(Channels(dvr)[0], 9);
    const CHandle<CStream> s2 = hall->CreateStream(Channels(dvr)[1], 9);
    const CHandle<CStream> other = hall->CreateStream(Channels(cam)[0], 9);
    CStreamVoiceIntercom* talk = CStreamVoiceIntercom::Instance();

    struct Step {
        const char* what;
        std::function<bool()> act;
        bool result;
        std::vector<int> device;  // CVoiceIntercom's states
        std::vector<int> stream;  // CStreamVoiceIntercom's states
        unsigned int sdkStarts;
        CHandle<CStream> talking;  // IsVoice afterwards, or none
    };
    const Step steps[] = {
        {"start", [&] { return talk->StartVoice(s1); }, true, {1}, {1}, 1, s1},
        {"second stream of the same device", [&] { return talk->StartVoice(s2); }, true, {}, {2, 1}, 0, s2},
        {"the same stream again", [&] { return talk->StartVoice(s2); }, true, {}, {2, 1}, 0, s2},
        {"stream of another device", [&] { return talk->StartVoice(other); }, true, {2, 1}, {2, 1}, 1, other},
        {"stop of a stream that does not talk",
         [&] {
             talk->StopVoice(s1, false);
             return true;
         },
         true,
         {},
         {},
         0,
         other},
        {"stop",
         [&] {
             talk->StopVoice(other, false);
             return true;
         },
         true,
         {2},
         {2},
         0,
         CHandle<CStream>()},
        {"start again", [&] { return talk->StartVoice(s1); }, true, {1}, {1}, 1, s1},
        {"voice exception",
         [&] {
             CVoiceIntercom::Instance()->StopVoice(dvr->GetUserID(), true);
             return true;
         },
         true,
         {3, 2},
         {3, 2, 2},
         0,
         CHandle<CStream>()},
        {"empty stream handle",
         [&] { return talk->StartVoice(CHandle<CStream>()); },
         false,
         {},
         {},
         0,
         CHandle<CStream>()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        TalkStates device(false);
        TalkStates stream(true);
        simctl::ClearCallLog();
        EXPECT_EQ(step.act(), step.result);
        EXPECT_EQ(device.states, step.device);
        EXPECT_EQ(stream.states, step.stream);
        EXPECT_EQ(simctl::CountCalls("NET_DVR_StartVoiceCom_V30"), step.sdkStarts);
        for (const CHandle<CStream>& s : {s1, s2, other}) {
            EXPECT_EQ(talk->IsVoice(s), s == step.talking);
        }
    }
}

}  // namespace
