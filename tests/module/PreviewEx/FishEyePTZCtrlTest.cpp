#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CallLogDetails.h"
#include "LiveStreamTestHelpers.h"
#include "PreviewEx/CFishEyePTZCtrl.h"
#include "PreviewEx/CFishEyePTZCtrlStream.h"
#include "XRNetSDK.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimFishEyeControl.h"
#include "simctl/SimMediaControl.h"

namespace kelo_fisheye_ptz_test {

using Kelo7310::PreviewLogical::CFishEyePTZCtrl;
using Kelo7310::PreviewLogical::CFishEyePTZCtrlStream;
using Kelo7310::PreviewLogical::FishEyeCruisePathInfo;
using Kelo7310::PreviewLogical::FishEyePresetInfo;
using Kelo7310::PreviewLogical::PTZInfo;

// Little-endian hex of the pieces, then `zeros` zero bytes.
std::string Hex(const std::vector<std::string>& pieces, int zeros) {
    std::string hex;
    for (const std::string& piece : pieces) {
        hex += piece;
    }
    return hex + std::string(static_cast<size_t>(zeros) * 2, '0');
}

class FishEyePTZCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(R"({ "devices": [
            { "id": "fish", "address": "192.0.2.50", "password": "Fish1234", "serial": "SN-FISH-50",
              "deviceType": 31, "analogChannels": 1, "channels": [ { "number": 1, "name": "Hall", "fisheye": true } ] },
            { "id": "plain", "address": "192.0.2.51", "password": "Fish1234", "deviceType": 31, "analogChannels": 1 }
          ] })",
                                             &error))
            << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        m_login = kelotest::LoginLive("192.0.2.50", "admin", "Fish1234");
        ASSERT_GE(m_login, 0);
        m_ctrl.SetStream(m_login, 1);
        simctl::ClearCallLog();
    }
    void TearDown() override {
        NET_DVR_Cleanup();
        simctl::Reset();
    }

    static FishEyePresetInfo PresetAt(uint32_t number, float x, float y, uint16_t zoom) {
        FishEyePresetInfo preset;
        preset.dwPresetNo = number;
        preset.struPos = {x, y};
        preset.wZoom = zoom;
        return preset;
    }

    LONG m_login = -1;
    CFishEyePTZCtrlStream m_ctrl;
};

TEST_F(FishEyePTZCtrlTest, RecordsGoOutInTheDevicesLayout) {
    const FishEyePresetInfo preset = PresetAt(5, 0.25f, 0.75f, 300);
    ASSERT_TRUE(m_ctrl.AddPreset(preset));
    ASSERT_TRUE(m_ctrl.RemovePreset(preset));
    const std::string head56 = "3800000001000000";
    EXPECT_EQ(kelotest::CallDetails("NET_DVR_RemoteControl"),
              (std::vector<std::string>{
                  "command=3214 size=56 in=" + Hex({head56, "08000000", "0000803e0000403f", "05000000", "2c01"}, 30),
                  "command=3214 size=56 in=" + Hex({head56, "09000000", "0000803e0000403f", "05000000", "0000"}, 30)}));

    simctl::ClearCallLog();
    ASSERT_TRUE(m_ctrl.AddPresetToCruise(2, 3, preset));
    ASSERT_TRUE(m_ctrl.SetCruisePtDwell(2, 3, 10));
    ASSERT_TRUE(m_ctrl.SetCruisePtSpeed(2, 3, 4));
    ASSERT_TRUE(m_ctrl.RemovePresetFromCurisePt(2, 3));
    ASSERT_TRUE(m_ctrl.RemoveCurisePath(2));
    const std::string head60 = "3c00000001000000";
    const std::string noPoint = "0000000000000000";
    EXPECT_EQ(
        kelotest::CallDetails("NET_DVR_RemoteControl"),
        (std::vector<std::string>{
            "command=3215 size=60 in=" +
                Hex({head60, "1e000000", "0000803e0000403f", "0200", "0300", "0500", "2c01"}, 32),
            "command=3215 size=60 in=" + Hex({head60, "1f000000", noPoint, "0200", "0300", "0a00", "0000"}, 32),
            "command=3215 size=60 in=" + Hex({head60, "20000000", noPoint, "0200", "0300", "0400", "0000"}, 32),
            "command=3215 size=60 in=" + Hex({head60, "21000000", noPoint, "0200", "0300", "0000", "0000"}, 32),
            "command=3215 size=60 in=" + Hex({head60, "2b000000", noPoint, "0200", "0000", "0000", "0000"}, 32)}));

    LONG handle = -1;
    ASSERT_TRUE(m_ctrl.RegisterFishEyeStatus(handle, m_login, nullptr, nullptr));
    simctl::ClearCallLog();
    ASSERT_TRUE(m_ctrl.Drag(handle, {0.5f, 0.5f}, {0.75f, 0.5f}, -1));
    EXPECT_EQ(kelotest::CallDetails("NET_DVR_SendRemoteConfig"),
              std::vector<std::string>{"handle=" + std::to_string(handle) + " type=51 data=" +
                                       Hex({"01000000", "00000000", "0000003f0000003f", "0000403f0000003f"}, 56)});
    ASSERT_TRUE(m_ctrl.UnregisterFishEyeStatus(handle));

    ASSERT_TRUE(m_ctrl.AddPreset(preset));
    simctl::ClearCallLog();
    std::vector<FishEyePresetInfo> presets;
    ASSERT_TRUE(m_ctrl.GetAllPresets(presets));
    EXPECT_EQ(kelotest::CallDetails("NET_DVR_GetDeviceConfig"),
              (std::vector<std::string>{
                  "command=3226 count=1 in=01000000 size=20",
                  "command=3224 count=1 in=" + Hex({"14000000", "01000000", "01000000"}, 8) + " size=48"}));
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].dwPresetNo, 5u);
    EXPECT_FLOAT_EQ(presets[0].struPos.fY, 0.75f);
}

TEST_F(FishEyePTZCtrlTest, ListsAreReadInTheRequestsTheCameraGives) {
    for (uint32_t n = 1; n <= 10; ++n) {
        ASSERT_TRUE(m_ctrl.AddPreset(PresetAt(n, 0.1f * static_cast<float>(n % 10), 0.5f, static_cast<uint16_t>(n))));
    }
    ASSERT_TRUE(simctl::SetFishEyeBatchRequests("fish", 1, 2, 0));
    int count = 0;
    ASSERT_TRUE(m_ctrl.GetPresertCount(count));
    EXPECT_EQ(count, 10);
    simctl::ClearCallLog();
    std::vector<FishEyePresetInfo> presets;
    ASSERT_TRUE(m_ctrl.GetAllPresets(presets));
    const std::vector<std::string> asked = kelotest::CallDetails("NET_DVR_GetDeviceConfig");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_NE(asked[1].find("command=3224 count=6 in=140000000100000001000000"), std::string::npos) << asked[1];
    EXPECT_NE(asked[2].find("command=3224 count=4 in=140000000100000002000000"), std::string::npos) << asked[2];
    ASSERT_EQ(presets.size(), 10u);
    for (uint32_t n = 1; n <= 10; ++n) {
        EXPECT_EQ(presets[n - 1].dwPresetNo, n);
        EXPECT_EQ(presets[n - 1].wZoom, n);
    }

    // No requests: nothing asked, an empty list, and that is no failure.
    ASSERT_TRUE(simctl::SetFishEyeBatchRequests("fish", 1, 0, 0));
    simctl::ClearCallLog();
    ASSERT_TRUE(m_ctrl.GetAllPresets(presets));
    EXPECT_TRUE(presets.empty());
    EXPECT_EQ(kelotest::CallDetails("NET_DVR_GetDeviceConfig").size(), 1u) << "only the totals";

    simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NOENOUGH_BUF, 1, 3224);
    ASSERT_TRUE(simctl::SetFishEyeBatchRequests("fish", 1, 2, 0));
    EXPECT_FALSE(m_ctrl.GetAllPresets(presets));
}

// The camera answers the call but refuses its one item: no count, list or
// mode, rather than the zeros of the unanswered item ("no presets").
TEST_F(FishEyePTZCtrlTest, ARefusedItemIsNoTotalNorMode) {
    ASSERT_TRUE(m_ctrl.AddPreset(PresetAt(1, 0.5f, 0.5f, 1)));
    ASSERT_TRUE(m_ctrl.AddPresetToCruise(2, 1, PresetAt(1, 0.5f, 0.5f, 1)));
    ASSERT_TRUE(simctl::SetFishEyeBatchRequests("fish", 1, 1, 1));
    struct SCase {
        const char* what;
        std::function<bool(int&)> read;
        int answered;
    };
    const SCase cases[] = {
        {"the preset total", [this](int& value) { return m_ctrl.GetPresertCount(value); }, 1},
        {"the patrol total", [this](int& value) { return m_ctrl.GetCruiseCount(value); }, 1},
        {"the preset list",
         [this](int& value) {
             std::vector<FishEyePresetInfo> presets;
             const bool read = m_ctrl.GetAllPresets(presets);
             value = read ? static_cast<int>(presets.size()) : value;
             return read;
         },
         1},
        {"the stream mode", [this](int& value) { return m_ctrl.GetFishEyeMode(value); }, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        int value = -7;
        simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
        EXPECT_FALSE(c.read(value));
        EXPECT_EQ(-7, value) << "nothing taken of the refused item";
        EXPECT_TRUE(c.read(value));
        EXPECT_EQ(c.answered, value);
    }
}

TEST_F(FishEyePTZCtrlTest, PatrolPathsListOnlyTheSlotsWithASpeed) {
    ASSERT_TRUE(m_ctrl.AddPresetToCruise(1, 1, PresetAt(4, 0.2f, 0.3f, 100)));
    ASSERT_TRUE(m_ctrl.AddPresetToCruise(1, 2, PresetAt(6, 0.4f, 0.3f, 200)));
    std::vector<FishEyeCruisePathInfo> paths;
    ASSERT_TRUE(m_ctrl.GetAllCruisePaths(paths));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].dwPathNo, 1u);
    EXPECT_TRUE(paths[0].vecPoints.empty()) << "every slot has speed 0";

    ASSERT_TRUE(m_ctrl.SetCruisePtDwell(1, 2, 15));
    ASSERT_TRUE(m_ctrl.SetCruisePtSpeed(1, 2, 3));
    ASSERT_TRUE(m_ctrl.GetAllCruisePaths(paths));
    ASSERT_EQ(paths.size(), 1u);
    ASSERT_EQ(paths[0].vecPoints.size(), 1u);
    EXPECT_EQ(paths[0].vecPoints[0].struPreset.dwPresetNo, 6u);
    EXPECT_EQ(paths[0].vecPoints[0].struPreset.wZoom, 200);
    EXPECT_EQ(paths[0].vecPoints[0].byDwell, 15);
    EXPECT_EQ(paths[0].vecPoints[0].bySpeed, 3);
    int count = 0;
    ASSERT_TRUE(m_ctrl.GetCruiseCount(count));
    EXPECT_EQ(count, 1);
}

TEST_F(FishEyePTZCtrlTest, CallsWithoutAnAddressOrHandleAreNotMadeAndSpeedsAreKeptInRange) {
    CFishEyePTZCtrl bare;
    tagNET_VCA_POINT point{};
    int value = 0;
    std::vector<FishEyePresetInfo> presets;
    EXPECT_FALSE(bare.GetPTZPos(point));
    EXPECT_FALSE(bare.Control(TILT_UP, 0, 3));
    EXPECT_FALSE(bare.GetFishEyeMode(value));
    EXPECT_FALSE(bare.AddPreset(PresetAt(1, 0.5f, 0.5f, 0)));
    EXPECT_FALSE(m_ctrl.Drag(-1, {0.1f, 0.1f}, {0.2f, 0.2f}, 0));
    PTZInfo loggedOut;
    bare.SetPTZCtrlImpl(&loggedOut);
    EXPECT_FALSE(bare.Control(TILT_UP, 0, 3));
    EXPECT_FALSE(bare.Preset(GOTO_PRESET, 1));
    EXPECT_FALSE(bare.Cruise(RUN_SEQ, 1, 1, 0));
    EXPECT_FALSE(bare.GetAllPresets(presets));
    EXPECT_TRUE(simctl::CallLog().empty());

    // The fisheye camera has no mechanical PTZ: the calls are refused, but
    // the speeds they carried are in range.
    m_ctrl.Control(TILT_UP, 0, 0);
    m_ctrl.Control(TILT_UP, 0, 9);
    const std::vector<std::string> sent = kelotest::CallDetails("NET_DVR_PTZControlWithSpeed_Other");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("speed=1"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("speed=7"), std::string::npos) << sent[1];
}

TEST_F(FishEyePTZCtrlTest, ThePTZPointIsReadBackAndThePictureFollowsIt) {
    ASSERT_TRUE(m_ctrl.SetPTZPos({0.3f, 0.6f}));
    tagNET_VCA_POINT point{};
    ASSERT_TRUE(m_ctrl.GetPTZPos(point));
    EXPECT_FLOAT_EQ(point.fX, 0.3f);
    EXPECT_FLOAT_EQ(point.fY, 0.6f);
    simctl::WaitIdle();
    float pan = 0.0f, tilt = 0.0f, zoom = 0.0f;
    ASSERT_TRUE(simctl::PtzPosition("fish", 1, &pan, &tilt, &zoom));
    EXPECT_FLOAT_EQ(pan, 0.3f);
    EXPECT_FLOAT_EQ(tilt, 0.6f);

    int mode = -1;
    ASSERT_TRUE(simctl::SetFishEyeMode("fish", 1, 3));
    ASSERT_TRUE(m_ctrl.GetFishEyeMode(mode));
    EXPECT_EQ(mode, 3);

    // A drag moves the point and the camera reports it on the SDK's thread.
    struct SHeard {
        kelotest::CEventWaiter waiter;
        std::vector<float> point;
        std::thread::id thread;
    } heard;
    auto callback = [](DWORD type, void* buffer, DWORD length, void* user) {
        auto* seen = static_cast<SHeard*>(user);
        ASSERT_EQ(length, sizeof(tagNET_VCA_POINT));
        const auto* at = static_cast<const tagNET_VCA_POINT*>(buffer);
        {
            std::lock_guard<std::mutex> lock(seen->waiter.Mutex());
            seen->point = {at->fX, at->fY};
            seen->thread = std::this_thread::get_id();
        }
        seen->waiter.Signal();
    };
    LONG handle = -1;
    ASSERT_TRUE(m_ctrl.RegisterFishEyeStatus(handle, m_login, callback, &heard));
    ASSERT_TRUE(m_ctrl.Drag(handle, {0.5f, 0.5f}, {0.6f, 0.4f}, 7));
    ASSERT_TRUE(heard.waiter.WaitFor([&] { return !heard.point.empty(); }));
    EXPECT_NEAR(heard.point[0], 0.4f, 1e-5);
    EXPECT_NEAR(heard.point[1], 0.5f, 1e-5);
    EXPECT_NE(heard.thread, std::this_thread::get_id());
    ASSERT_TRUE(m_ctrl.UnregisterFishEyeStatus(handle));
    ASSERT_TRUE(m_ctrl.GetPTZPos(point));
    EXPECT_NEAR(point.fX, 0.4f, 1e-5);

    // A camera without a fisheye lens refuses.
    CFishEyePTZCtrlStream plain;
    plain.SetStream(kelotest::LoginLive("192.0.2.51", "admin", "Fish1234"), 1);
    EXPECT_FALSE(plain.SetPTZPos({0.5f, 0.5f}));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
}

}  // namespace kelo_fisheye_ptz_test
