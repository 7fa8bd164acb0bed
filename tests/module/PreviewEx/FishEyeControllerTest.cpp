#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CallLogDetails.h"
#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "PreviewEx/CFishEyeControllerSoft.h"
#include "PreviewEx/CFishEyeCtrl.h"
#include "PreviewEx/CWindowUpdatesSwitch.h"
#include "simctl/SimControl.h"

namespace kelo_fisheye_controller_test {

using Kelo7310::CFishEyeControllerSoft;
using Kelo7310::CFishEyeCtrl;
using Kelo7310::CWindowUpdatesSwitch;

// What the user interface would have been told about its windows.
class CUpdatesDouble : public CWindowUpdatesSwitch {
public:
    void SetUpdatesEnabled(MOVRA_HWND window, bool enabled) override { calls.emplace_back(window, enabled); }
    std::vector<std::pair<MOVRA_HWND, bool>> calls;
};

constexpr MOVRA_HWND kViewWindow = 0x4711;

// A decoder port with a fisheye stream open: the main port of the views.
class FishEyeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        const kelotest::SMediaTestStream stream =
            kelotest::MakeMediaTestStream("SN-FISH", 1, 320, 320, 25, 10, kelotest::kMediaTestWallMs, 10, 0, true);
        ASSERT_TRUE(Movra4_GetPort(&m_port));
        ASSERT_TRUE(Movra4_SetStreamOpenMode(m_port, MOVRA4_STREAM_REALTIME));
        ASSERT_TRUE(Movra4_OpenStream(m_port, stream.header.data(), 40, 0x200000));
        ASSERT_TRUE(Movra4_FEC_Enable(m_port));
        CWindowUpdatesSwitch::Install(&m_updates);
        simctl::ClearCallLog();
    }
    void TearDown() override {
        CWindowUpdatesSwitch::Install(nullptr);
        Movra4_FreePort(m_port);
        simctl::Reset();
    }

    int m_port = -1;
    CUpdatesDouble m_updates;
};

TEST_F(FishEyeControllerTest, SettersOfTheOtherViewTypeAndOfAViewNotStartedCallNothing) {
    CFishEyeControllerSoft panorama;
    float value = 0.0f;
    EXPECT_FALSE(panorama.SetWideScanOffset(1.0f)) << "not started";
    panorama.SetParam(MOVRA4_FEC_PANORAMA_OFFSET, 3, kViewWindow, m_port);
    ASSERT_TRUE(panorama.StartPlay());
    CFishEyeControllerSoft ptz;
    ptz.SetParam(MOVRA4_FEC_PTZ, 3, kViewWindow + 1, m_port);
    ASSERT_TRUE(ptz.StartPlay());
    simctl::ClearCallLog();

    EXPECT_FALSE(panorama.SetPTZPosition(0.2f, 0.2f));
    EXPECT_FALSE(panorama.SetPTZZoom(0.5f));
    EXPECT_FALSE(panorama.GetPTZZoom(value));
    EXPECT_FALSE(ptz.SetWideScanOffset(1.0f));
    EXPECT_FALSE(ptz.GetWideScanOffset(value));
    EXPECT_TRUE(simctl::CallLog().empty());

    ASSERT_TRUE(panorama.SetWideScanOffset(1.5f));
    ASSERT_TRUE(panorama.GetWideScanOffset(value));
    EXPECT_FLOAT_EQ(value, 1.5f);
    ASSERT_TRUE(ptz.SetPTZPosition(0.3f, 0.6f));
    float x = 0.0f, y = 0.0f;
    ASSERT_TRUE(ptz.GetPTZPosition(x, y));
    EXPECT_FLOAT_EQ(x, 0.3f);
    EXPECT_FLOAT_EQ(y, 0.6f);
    ASSERT_TRUE(ptz.SetPTZZoom(0.25f));
    ASSERT_TRUE(ptz.GetPTZZoom(value));
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(FishEyeControllerTest, PortChecksKeepBadPortsFromTheLibrary) {
    CFishEyeCtrl ctrl;
    unsigned sub = 0;
    tagFECParam param{};
    float x = 0.0f, y = 0.0f;
    EXPECT_FALSE(ctrl.FishEyeGetSubPort(sub, 0, 3, MOVRA4_FEC_PTZ));
    EXPECT_FALSE(ctrl.FishEyeSetParam(m_port, 0, param));
    EXPECT_FALSE(ctrl.FishEyeGetParam(-1, 1, param));
    EXPECT_FALSE(ctrl.FishEyeSetWnd(0, 1, kViewWindow));
    EXPECT_FALSE(ctrl.FishEyeScan(x, y, m_port, 0, 1, 3));
    EXPECT_FALSE(ctrl.FishEyeDeleteSubPort(m_port, 0));
    EXPECT_FALSE(ctrl.FishEyeSetPTZOutLineShowMode(0, 2));
    EXPECT_FALSE(ctrl.FishEyePTZ2WindowEx(0, 1, 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, x, y));
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(ctrl.GetLastErrorCode(), 0u);

    // A library failure keeps the port's error as the decoder's.
    simctl::FailNextCall("Movra4_FEC_GetPort", 11);
    EXPECT_FALSE(ctrl.FishEyeGetSubPort(sub, m_port, 3, MOVRA4_FEC_PTZ));
    EXPECT_EQ(ctrl.GetLastErrorCode(), Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK,
                                                                            Kelo7310::CErrorMgr::EMS_PLAYER, 11));
}

TEST_F(FishEyeControllerTest, DragPointsAreBroughtIntoTheOpenRangeBeforeTheLibrarySeesThem) {
    CFishEyeControllerSoft ptz;
    ptz.SetParam(MOVRA4_FEC_PTZ, 3, kViewWindow, m_port);
    ASSERT_TRUE(ptz.StartPlay());
    const unsigned sub = static_cast<unsigned>(ptz.GetSubPort());
    simctl::ClearCallLog();
    float x = 0.0f, y = 0.0f;
    // 0 -> 1e-6, 1.5 -> 1.0, 0.5 kept; the plain conversion passes them as given.
    ASSERT_TRUE(
        ptz.getFishEyeCtrl()->FishEyePTZ2WindowEx(m_port, sub, sub, {0.0f, 1.5f}, {0.5f, 0.0f}, {1.5f, 0.5f}, x, y));
    ptz.PTZPos2WindowPos({0.0f, 1.5f}, {0.5f, 0.0f}, {1.5f, 0.5f}, x, y);
    const std::string s = std::to_string(sub);
    EXPECT_EQ(kelotest::CallDetails("Movra4_FEC_PTZ2WindowEx"),
              (std::vector<std::string>{
                  "sub=" + s + " origin=0.000001,1.000000 start=0.500000,0.000001 current=1.000000,0.500000",
                  "sub=" + s + " origin=0.000000,1.500000 start=0.500000,0.000000 current=1.500000,0.500000"}));
}

TEST_F(FishEyeControllerTest, APointOutsideEveryPTZViewSelectsNone) {
    CFishEyeControllerSoft ptz;
    ptz.SetParam(MOVRA4_FEC_PTZ, 3, kViewWindow, m_port);
    ASSERT_TRUE(ptz.StartPlay());
    ASSERT_TRUE(ptz.SetPTZPosition(0.25f, 0.3f));
    EXPECT_EQ(ptz.setUnSubPortFromScreen(0.95f, 0.95f), CFishEyeControllerSoft::kNoSubPort);
    EXPECT_EQ(ptz.setUnSubPortFromScreen(0.25f, 0.3f), static_cast<unsigned>(ptz.GetSubPort()));
    EXPECT_TRUE(ptz.commitPTZControlPort());
}

TEST_F(FishEyeControllerTest, ASubPortLivesWithTheWindowsPaintingOffAndRestartsWithANewMounting) {
    CFishEyeControllerSoft view;
    view.SetParam(MOVRA4_FEC_PTZ, 3, 0, m_port);
    EXPECT_FALSE(view.StartPlay()) << "no window: not set up";
    view.SetParam(MOVRA4_FEC_PTZ, 3, kViewWindow, -1);
    EXPECT_FALSE(view.StartPlay()) << "no port: not set up";
    EXPECT_FALSE(view.StopPlay());

    view.SetParam(MOVRA4_FEC_PTZ, 3, kViewWindow, m_port);
    ASSERT_TRUE(view.StartPlay());
    ASSERT_TRUE(view.IsValid());
    const int first = view.GetSubPort();
    EXPECT_EQ(m_updates.calls, (std::vector<std::pair<MOVRA_HWND, bool>>{{kViewWindow, false}}));
    EXPECT_EQ(kelotest::CallDetails("Movra4_FEC_SetPTZOutLineShowMode"), std::vector<std::string>{"mode=2"});
    EXPECT_EQ(kelotest::CallDetails("Movra4_FEC_SetWnd"),
              std::vector<std::string>{"sub=" + std::to_string(first) + " window=" + std::to_string(kViewWindow)});
    EXPECT_EQ(kelotest::CallDetails("Movra4_FEC_SetParam"), std::vector<std::string>{"sub=" + std::to_string(first)});

    simctl::ClearCallLog();
    view.SetPlaceType(2, true);
    ASSERT_TRUE(view.IsValid());
    EXPECT_NE(view.GetSubPort(), first);
    EXPECT_EQ(kelotest::CallDetails("Movra4_FEC_DelPort"), std::vector<std::string>{"sub=" + std::to_string(first)});
    EXPECT_EQ(kelotest::CallDetails("Movra4_FEC_GetPort"), std::vector<std::string>{"place=2 correct=256"});
    EXPECT_EQ(m_updates.calls, (std::vector<std::pair<MOVRA_HWND, bool>>{
                                   {kViewWindow, false}, {kViewWindow, true}, {kViewWindow, false}}));

    ASSERT_TRUE(view.StopPlay());
    EXPECT_FALSE(view.IsValid());
    EXPECT_EQ(m_updates.calls.back(), std::make_pair(kViewWindow, true));
    EXPECT_FALSE(view.StopPlay()) << "nothing left to delete";
    EXPECT_FALSE(view.SetPTZPosition(0.5f, 0.5f));
}

}  // namespace kelo_fisheye_controller_test
