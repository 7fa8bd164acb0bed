#include "PtzPanelFixture.h"

#include "BusinessRelated/CameraLookup.h"
#include "PTZ/CPTZControl.h"

#include <functional>

namespace {

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using kelotest::PtzPanelFixture;

class PTZControlTest : public PtzPanelFixture {
protected:
    void SetUp() override {
        PtzPanelFixture::SetUp();
        m_control = std::make_unique<CPTZControl>(nullptr, PTZTYPE_STREAM);
        ASSERT_TRUE(m_control->SetControlHandle(m_streams[kMain]));
    }
    std::unique_ptr<CPTZControl> m_control;
};

// The direction memory: a repeated start at the same speed is answered at
// once; anything between makes the next start go out again.
TEST_F(PTZControlTest, ARunningDirectionIsNotSentAgain) {
    struct Case {
        const char* name;
        std::function<void(CPTZControl&)> between;
        size_t calls;
    } cases[] = {
        {"nothing", [](CPTZControl&) {}, 1},
        {"another speed", [](CPTZControl& c) { EXPECT_TRUE(c.PTZControl(PAN_LEFT, 0, 5)); }, 3},
        {"a stop", [](CPTZControl& c) { EXPECT_TRUE(c.PTZControl(PAN_LEFT, 1, 4)); }, 3},
        {"auto pan", [](CPTZControl& c) { EXPECT_TRUE(c.PTZControl(PAN_AUTO, 0, 4)); }, 3},
        {"a lens command", [](CPTZControl& c) { EXPECT_TRUE(c.PTZControl(ZOOM_IN, 0, 4)); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_control->PTZControl(PAN_LEFT, 1, 4);  // a clean start
        simctl::ClearCallLog();
        EXPECT_TRUE(m_control->PTZControl(PAN_LEFT, 0, 4));
        c.between(*m_control);
        EXPECT_TRUE(m_control->PTZControl(PAN_LEFT, 0, 4));
        EXPECT_EQ(c.calls, Calls().size());
    }

    // A stop always goes out, started or not; so does a start after another
    // stream was bound.
    simctl::ClearCallLog();
    EXPECT_TRUE(m_control->PTZControl(TILT_UP, 1, 4));
    EXPECT_TRUE(m_control->PTZControl(TILT_UP, 1, 4));
    EXPECT_TRUE(m_control->PTZControl(TILT_UP, 0, 4));
    ASSERT_TRUE(m_control->SetControlHandle(m_streams[kMain]));  // the same: memory kept
    EXPECT_TRUE(m_control->PTZControl(TILT_UP, 0, 4));
    ASSERT_TRUE(m_control->SetControlHandle(m_streams[kSub]));
    EXPECT_TRUE(m_control->PTZControl(TILT_UP, 0, 4));
    EXPECT_EQ(4u, Calls().size());
}

TEST_F(PTZControlTest, SpeedsOutsideTheRangeReachTheDeviceWithinIt) {
    for (const auto& c : {std::make_pair(0, "speed=1"), std::make_pair(-3, "speed=1"), std::make_pair(9, "speed=7")}) {
        simctl::ClearCallLog();
        EXPECT_TRUE(m_control->PTZControl(ZOOM_OUT, 0, c.first));
        const std::vector<std::string> calls = Calls();
        ASSERT_EQ(1u, calls.size());
        EXPECT_NE(std::string::npos, calls[0].find(c.second)) << calls[0];
    }
}

TEST_F(PTZControlTest, AcceptedCommandsAreLoggedWithTheirTexts) {
    EXPECT_TRUE(m_control->PTZControl(LIGHT_PWRON, 0, 4));
    EXPECT_TRUE(m_control->PTZControl(LIGHT_PWRON, 1, 4));
    EXPECT_TRUE(m_control->PTZControl(PAN_AUTO, 0, 4));
    EXPECT_TRUE(m_control->PTZControl(PAN_AUTO, 1, 4));
    EXPECT_TRUE(m_control->PTZPreset(SET_PRESET, 3));
    EXPECT_TRUE(m_control->PTZTrack(RUN_CRU));
    EXPECT_TRUE(m_control->PTZCruise(FILL_PRE_SEQ, 1, 1, 3));
    EXPECT_EQ((std::vector<std::string>{"PTZ Control", "Start auto turn", "Stop auto turn", "PTZ Preset Operation",
                                        "PTZ Track Operation", "PTZ Cruise Operation"}),
              Contents());
    for (const kelotest::OperationRow& row : OperationRows()) {
        EXPECT_EQ(m_streams[kMain]->GetLSH(), row.camera);
        EXPECT_EQ(300, row.type);
    }
    EXPECT_TRUE(Reported().empty());
}

TEST_F(PTZControlTest, ARefusalIsReportedOnceWithTheCameraAndTheDevicesReason) {
    simctl::FailNextCall("NET_DVR_PTZPreset_Other", NET_DVR_PARAMETER_ERROR, 1);
    EXPECT_FALSE(m_control->PTZPreset(GOTO_PRESET, 4));
    const std::vector<QString> rows = Reported();
    ASSERT_EQ(1u, rows.size());
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Dome controls PTZ failed. "))) << rows[0].toStdString();
    EXPECT_GT(rows[0].size(), QStringLiteral("Dome controls PTZ failed. ").size()) << "the SDK's text follows";
    EXPECT_TRUE(OperationRows().empty());

    // A refused patrol read is reported too, and never logged.
    simctl::FailNextCall("NET_DVR_GetPTZCruise", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    NET_DVR_CRUISE_RET route{};
    EXPECT_FALSE(m_control->GetPTZCruise(1, route));
    EXPECT_EQ(1u, Reported().size());
    EXPECT_TRUE(OperationRows().empty());
}

// Logged out, the sender asks nobody and reports the error it had before.
TEST_F(PTZControlTest, ALoggedOutDeviceIsNotAskedAndThePreviousErrorIsShown) {
    simctl::FailNextCall("NET_DVR_PTZControlWithSpeed_Other", NET_DVR_PARAMETER_ERROR, 1);
    EXPECT_FALSE(m_control->PTZControl(PAN_RIGHT, 0, 4));
    const std::vector<QString> first = Reported();
    ASSERT_EQ(1u, first.size());
    m_dome->Logout();
    simctl::ClearCallLog();
    EXPECT_FALSE(m_control->PTZControl(PAN_RIGHT, 1, 4));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(first, Reported());
}

TEST_F(PTZControlTest, AZeroChannelOrNoStreamIsNeverSteered) {
    CHandle<Kelo7310::CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(dvr->Login());
    const auto channels = Channels(dvr);
    ASSERT_EQ(CChannel::Zero, channels[6]->GetChannelType());
    const CHandle<CStream> zero = m_domes->CreateStream(channels[6], 9);
    ASSERT_TRUE(StreamIsZeroChannel(zero));
    simctl::ClearCallLog();

    for (const CHandle<CStream>& stream : {zero, CHandle<CStream>()}) {
        ASSERT_TRUE(m_control->SetControlHandle(stream));
        EXPECT_FALSE(m_control->IsValid());
        EXPECT_FALSE(m_control->PTZControl(PAN_LEFT, 0, 4));
        EXPECT_FALSE(m_control->PTZPreset(GOTO_PRESET, 1));
        EXPECT_FALSE(m_control->PTZTrack(RUN_CRU));
        EXPECT_FALSE(m_control->PTZCruise(RUN_SEQ, 1, 0, 0));
        EXPECT_TRUE(m_control->SetLight(true));
        EXPECT_FALSE(m_control->IsLight());
    }
    EXPECT_EQ(0u, PtzCallCount());
    EXPECT_TRUE(OperationRows().empty());
    EXPECT_TRUE(Reported().empty());
}

// The modes live on the channel: a wrapper on the sub stream reads what
// one on the main stream set.
TEST_F(PTZControlTest, TheModesAreTheChannels) {
    CPTZControl sub(nullptr, PTZTYPE_STREAM);
    ASSERT_TRUE(sub.SetControlHandle(m_streams[kSub]));
    CPTZControl other(nullptr, PTZTYPE_STREAM);
    ASSERT_TRUE(other.SetControlHandle(m_streams[kOther]));
    m_control->SetLight(true);
    m_control->SetWiper(true);
    m_control->SetAutoTurn(true);
    m_control->Set3DPosition(true);
    m_control->SetRecordPattern(true);
    m_control->SetRunPattern(true);
    EXPECT_TRUE(sub.IsLight() && sub.IsWiper() && sub.IsAutoTurn() && sub.Is3DPosition() && sub.IsRecordPattern() &&
                sub.IsRunPattern());
    EXPECT_FALSE(other.IsLight() || other.IsWiper() || other.IsAutoTurn() || other.Is3DPosition() ||
                 other.IsRecordPattern() || other.IsRunPattern());
    EXPECT_TRUE(sub.GetHChannel() == m_control->GetHChannel());
}

// --- the registry --------------------------------------------------------------

TEST_F(PTZControlTest, AChangeReachesEveryPanelOfTheChannelAndNoOther) {
    CPTZControlWnd* first = Panel(kMain);
    CPTZControlWnd* sub = Panel(kSub);
    CPTZControlWnd* again = Panel(kAgain);
    CPTZControlWnd* other = Panel(kOther);
    CPTZMgr* registry = Kelo7310::CSingleton<CPTZMgr>::Instance();
    for (CPTZControlWnd* panel : {first, sub, again, other}) {
        EXPECT_TRUE(registry->ContainWnd(panel));
    }

    ASSERT_TRUE(first->ChangeLightState());
    EXPECT_EQ(1u, Calls().size());
    for (CPTZControlWnd* panel : {first, sub, again}) {
        EXPECT_TRUE(IconIs(Ui(panel).m_pBtnLight, kLightOn));
    }
    EXPECT_TRUE(IconIs(Ui(other).m_pBtnLight, kLightOff));

    // Registering twice keeps one entry; unbinding removes it.
    EXPECT_TRUE(registry->AddList(first));
    EXPECT_TRUE(registry->AddList(first));
    EXPECT_TRUE(registry->RemoveList(first));
    EXPECT_FALSE(registry->ContainWnd(first));
    EXPECT_TRUE(registry->AddList(first));
    other->SetControlHandle(nullptr);
    EXPECT_FALSE(registry->ContainWnd(other));
    EXPECT_FALSE(registry->AddList(other)) << "no channel, no entry";
    EXPECT_FALSE(registry->AddList(nullptr));
}

// A destroyed panel leaves the registry: a later change never calls it
// (the address checker would catch the call).
TEST_F(PTZControlTest, ADestroyedPanelIsNeverCalled) {
    CPTZControlWnd* first = Panel(kMain);
    auto doomed = std::make_unique<CPTZControlWnd>(nullptr, PTZTYPE_STREAM);
    doomed->SetControlHandle(Preview(kSub));
    CPTZControlWnd* address = doomed.get();
    doomed.reset();
    EXPECT_FALSE(Kelo7310::CSingleton<CPTZMgr>::Instance()->ContainWnd(address));
    EXPECT_TRUE(first->ChangeLightState());
    EXPECT_TRUE(first->ChangeLightState());
}

}  // namespace
