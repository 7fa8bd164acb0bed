/*
 * Drives the PTZ command senders against a simulated dome and judges them by three results: the
 * SDK calls in the simulator's log, the position the camera reaches, and the error code the sender
 * holds afterwards. PtzOperations supplies one table of calls that the refusal and logged-out
 * tests loop over, so both cover the same operations. kPtzCalls is its counterpart on the SDK
 * side, and PtzCalls adds up those functions to prove that nothing was sent. The log and the
 * simulated camera are shared by the whole process, so a test must clear the log at the point from
 * which it wants to count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "module/GroupFixture.h"
#include "PreviewEx/CPTZCtrl.h"
#include "PreviewEx/CPTZCtrlImplStream.h"
#include "PreviewEx/CPTZCtrlStream.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"

namespace kelo_ptz_ctrl_test {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CErrorMgr;
using Kelo7310::CHandle;
using Kelo7310::CPTZCtrl;
using Kelo7310::CPTZCtrlImplStream;
using Kelo7310::CPTZCtrlStream;
using Kelo7310::CStream;

// The SDK number is wrapped with module and submodule, so a sender that stored the bare SDK code
// would fail the comparison.
uint64_t PtzSdkError(unsigned int code) {
    return CErrorMgr::CreateErrorCode(CErrorMgr::EMM_PREVIEW, CErrorMgr::EMS_NETSDK, code);
}

// The zero-call checks see only the functions named here; an operation sent through another
// function would pass them unnoticed.
const char* const kPtzCalls[] = {"NET_DVR_PTZControlWithSpeed_Other",
                                 "NET_DVR_PTZPreset_Other",
                                 "NET_DVR_PTZCruise_Other",
                                 "NET_DVR_PTZTrack_Other",
                                 "NET_DVR_GetPTZCruise",
                                 "NET_DVR_PTZSelZoomIn_EX"};

// The six operations, each as the PTZ panel would send it.
struct SPtzOperation {
    const char* name;
    std::function<bool(CPTZCtrlStream&)> call;
};

std::vector<SPtzOperation> PtzOperations() {
    return {
        {"Control", [](CPTZCtrlStream& p) { return p.Control(PAN_RIGHT, 0, 4); }},
        {"Preset", [](CPTZCtrlStream& p) { return p.Preset(SET_PRESET, 1); }},
        {"Cruise", [](CPTZCtrlStream& p) { return p.Cruise(FILL_PRE_SEQ, 1, 1, 1); }},
        {"Track", [](CPTZCtrlStream& p) { return p.Track(RUN_CRU); }},
        {"GetCruise",
         [](CPTZCtrlStream& p) {
             NET_DVR_CRUISE_RET route{};
             return p.GetCruise(route, 1);
         }},
        {"SelZoomIn",
         [](CPTZCtrlStream& p) {
             NET_DVR_POINT_FRAME frame{64, 64, 192, 192, 0};
             return p.SelZoomIn(&frame);
         }},
    };
}

// A logged-in dome camera (channel 1 PTZ, channel 2 fixed) in a group.
class PTZCtrlTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        std::string error;
        // Both channels exist on the device but only number 1 is marked as PTZ, which makes
        // channels[1] the camera that has to refuse.
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "dome", "address": "192.0.2.40", "password": "Pass1234",
            "deviceType": 31, "analogChannels": 2, "channels": [ { "number": 1, "ptz": true } ] })",
                                      &error))
            << error;
        m_device = AddByIP("Dome", "192.0.2.40");
        ASSERT_TRUE(m_device->Login());
        const auto channels = Channels(m_device);
        ASSERT_EQ(channels.size(), 2u);
        auto group = Groups()->CreateGroup("Domes");
        m_ptzStream = group->CreateStream(channels[0], 0);
        m_fixedStream = group->CreateStream(channels[1], 1);
        m_ptz.SetStream(m_ptzStream);
        // Cleared last, so that the calls made by adding the device and logging in are not in the
        // log a test starts with.
        simctl::ClearCallLog();
    }

    static size_t PtzCalls() {
        size_t count = 0;
        for (const char* name : kPtzCalls) {
            count += simctl::CountCalls(name);
        }
        return count;
    }
    // Later matches overwrite earlier ones, so the newest call wins; a function that was never
    // called gives an empty string.
    std::string LastDetail(const std::string& function) {
        std::string detail;
        for (const auto& record : simctl::CallLog()) {
            if (record.function == function) {
                detail = record.detail;
            }
        }
        return detail;
    }
    void Position(float* pan, float* tilt, float* zoom) {
        // A failed ASSERT leaves only this helper. The calling test runs on with the values of its
        // previous reading.
        ASSERT_TRUE(simctl::PtzPosition("dome", 1, pan, tilt, zoom));
    }

    CHandle<CDevice> m_device;
    CHandle<CStream> m_ptzStream;
    CHandle<CStream> m_fixedStream;
    CPTZCtrlStream m_ptz;
};

// Speeds are clamped at both ends and not refused: -3 goes out as 1, 4 stays 4 and 99 goes out as
// 7, and the call succeeds each time.
TEST_F(PTZCtrlTest, SpeedsAreBroughtIntoOneToSeven) {
    const struct {
        int given;
        int sent;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {7, 7}, {8, 7}, {99, 7}};
    for (const auto& c : cases) {
        EXPECT_TRUE(m_ptz.Control(PAN_RIGHT, 0, c.given)) << c.given;
        // Read before the stop below is sent, because the stop uses the same SDK function and
        // would become the last record.
        EXPECT_EQ(LastDetail("NET_DVR_PTZControlWithSpeed_Other"),
                  "channel=1 command=24 stop=0 speed=" + std::to_string(c.sent))
            << c.given;
        EXPECT_TRUE(m_ptz.Control(PAN_RIGHT, 1, c.given));
    }
}

TEST_F(PTZCtrlTest, TheCameraFollowsMovesPresetsPatrolsAndZoomRectangles) {
    float pan = 0, tilt = 0, zoom = 0;
    ASSERT_TRUE(m_ptz.Control(PAN_RIGHT, 0, 2));
    ASSERT_TRUE(m_ptz.Control(PAN_RIGHT, 1, 2));
    ASSERT_TRUE(m_ptz.Control(TILT_UP, 0, 1));
    Position(&pan, &tilt, &zoom);
    EXPECT_GT(pan, 0.0f);
    EXPECT_GT(tilt, 0.0f);
    const float savedPan = pan;
    const float savedTilt = tilt;

    // A preset keeps the position; going there returns to it.
    ASSERT_TRUE(m_ptz.Preset(SET_PRESET, 3));
    // Zoom and pan are moved away first; otherwise going to the preset would pass without any
    // movement.
    ASSERT_TRUE(m_ptz.Control(ZOOM_IN, 0, 7));
    ASSERT_TRUE(m_ptz.Control(PAN_LEFT, 0, 7));
    Position(&pan, &tilt, &zoom);
    EXPECT_GT(zoom, 1.0f);
    ASSERT_TRUE(m_ptz.Preset(GOTO_PRESET, 3));
    Position(&pan, &tilt, &zoom);
    EXPECT_FLOAT_EQ(pan, savedPan);
    EXPECT_FLOAT_EQ(tilt, savedTilt);
    EXPECT_FLOAT_EQ(zoom, 1.0f);

    // A patrol point as the panel adds it, read back.
    ASSERT_TRUE(m_ptz.Cruise(SEQ_EDIT_BEGIN, 2, 1, 0));
    // The arguments are route, point and value: point 1 of route 2 gets preset 3, then dwell 10
    // and speed 5, all between the begin and end of the edit.
    ASSERT_TRUE(m_ptz.Cruise(FILL_PRE_SEQ, 2, 1, 3));
    ASSERT_TRUE(m_ptz.Cruise(SET_SEQ_DWELL, 2, 1, 10));
    ASSERT_TRUE(m_ptz.Cruise(SET_SEQ_SPEED, 2, 1, 5));
    ASSERT_TRUE(m_ptz.Cruise(SEQ_EDIT_END, 2, 1, 0));
    NET_DVR_CRUISE_RET route{};
    ASSERT_TRUE(m_ptz.GetCruise(route, 2));
    EXPECT_EQ(route.struCruisePoint[0].PresetNum, 3);
    EXPECT_EQ(route.struCruisePoint[0].Dwell, 10);
    EXPECT_EQ(route.struCruisePoint[0].Speed, 5);
    // Points are numbered from 1 but stored from index 0, so point 1 was read from entry 0. A zero
    // preset in entry 1 shows that the route has no second point.
    EXPECT_EQ(route.struCruisePoint[1].PresetNum, 0);

    // A rectangle over the right half zooms in to the right.
    NET_DVR_POINT_FRAME frame{128, 64, 255, 192, 0};
    ASSERT_TRUE(m_ptz.SelZoomIn(&frame));
    Position(&pan, &tilt, &zoom);
    EXPECT_GT(pan, savedPan);
    // On the 0 to 255 grid the rectangle is 127 wide and 128 high. 255/127 is 2.008 and 255/128 is
    // 1.992, so the tolerance admits either side as the basis, starting from the zoom of 1 that
    // the preset restored.
    EXPECT_NEAR(zoom, 2.0f, 0.05f);
    EXPECT_TRUE(m_ptz.Track(STA_MEM_CRUISE));
    EXPECT_EQ(m_ptz.GetLastErrorCode(), 0u);
}

TEST_F(PTZCtrlTest, RefusalsKeepTheSdkError) {
    // Going to a preset that was never set.
    EXPECT_FALSE(m_ptz.Preset(GOTO_PRESET, 9));
    EXPECT_EQ(m_ptz.GetLastErrorCode(), PtzSdkError(NET_DVR_PARAMETER_ERROR));

    // A fixed camera refuses every operation.
    CPTZCtrlStream fixed;
    fixed.SetStream(m_fixedStream);
    for (const auto& op : PtzOperations()) {
        // Every operation expects the same code, so without this reset an error left by the
        // previous one could satisfy the check.
        fixed.SetLastErrorCode(0);
        EXPECT_FALSE(op.call(fixed)) << op.name;
        EXPECT_EQ(fixed.GetLastErrorCode(), PtzSdkError(NET_DVR_NOSUPPORT)) << op.name;
    }
}

TEST_F(PTZCtrlTest, WithoutALoginNothingIsSentAndTheErrorStays) {
    // An earlier failure is what the sender keeps.
    ASSERT_FALSE(m_ptz.Preset(GOTO_PRESET, 9));
    // Kept for comparison: the refusals after the logout must report this code again, not one of
    // their own.
    const uint64_t earlier = m_ptz.GetLastErrorCode();
    m_device->Logout();
    simctl::ClearCallLog();
    for (const auto& op : PtzOperations()) {
        EXPECT_FALSE(op.call(m_ptz)) << op.name;
        EXPECT_EQ(m_ptz.GetLastErrorCode(), earlier) << op.name;
    }

    // A fresh one reports the sender's "no error"; so does an empty handle.
    CPTZCtrlStream fresh;
    fresh.SetStream(m_ptzStream);
    CPTZCtrlStream unbound;
    for (CPTZCtrlStream* ptz : {&fresh, &unbound}) {
        // The planted 77 means that the expected 0 has to be written by the refused call and
        // cannot be a leftover.
        ptz->SetLastErrorCode(77);
        for (const auto& op : PtzOperations()) {
            EXPECT_FALSE(op.call(*ptz)) << op.name;
            EXPECT_EQ(ptz->GetLastErrorCode(), 0u) << op.name;
        }
    }
    // Covers all three senders, since the log was last cleared right after the logout.
    EXPECT_EQ(PtzCalls(), 0u);

    // Logged in again, the same object reaches the camera.
    ASSERT_TRUE(m_device->Login());
    // No new SetStream is needed after the login, so the sender must pick up the new user ID
    // through the stream it already has.
    EXPECT_TRUE(m_ptz.Control(PAN_LEFT, 0, 3));
}

// User ID and channel are looked up through the stream at the time of each call, so a rebinding, a
// logout or a removal takes effect without telling the sender.
TEST_F(PTZCtrlTest, TheAddressIsReadForEveryCommand) {
    CPTZCtrlImplStream impl;
    EXPECT_EQ(impl.GetUserID(), -1);
    EXPECT_EQ(impl.GetChannelNo(), -1);
    impl.SetStream(m_fixedStream);
    EXPECT_EQ(impl.GetUserID(), m_device->GetUserID());
    EXPECT_EQ(impl.GetChannelNo(), 2);

    // A sender bound to another implementation (as a live-view object is).
    CPTZCtrl ctrl;
    EXPECT_FALSE(ctrl.Control(PAN_LEFT, 0, 1)) << "no implementation yet";
    impl.SetStream(m_ptzStream);
    // ctrl is handed a plain pointer. impl is declared first and therefore destroyed last, so the
    // pointer stays valid for as long as ctrl lives.
    ctrl.SetPTZCtrlImpl(&impl);
    EXPECT_TRUE(ctrl.Control(PAN_LEFT, 0, 1));

    // The camera's removal empties the handle: nothing is sent.
    Mgr()->Delete(CHandle<CDevice>(m_device));
    simctl::ClearCallLog();
    // The test never rebinds impl after the removal; it falls back to -1, the same answer as
    // before any stream was set.
    EXPECT_EQ(impl.GetUserID(), -1);
    EXPECT_FALSE(ctrl.Control(PAN_LEFT, 0, 1));
    EXPECT_EQ(PtzCalls(), 0u);
}

}  // namespace kelo_ptz_ctrl_test
