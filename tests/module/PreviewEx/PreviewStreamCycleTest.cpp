/*
 * Runs the camera cycle over four windows on a clock that the tests move by hand, and judges it by
 * the order in which windows start. The cycle's thread starts a CLoggedWindow, whose BeforPreview
 * writes window and camera to the shared CStartLog; the test waits on that log, and LastPage turns
 * the newest entries back into camera indexes. StepUntilStarts alternates a short real wait with a
 * step of simulated time, because the thread needs both to get on. The cycle works on raw window
 * pointers, so it has to be gone before the windows are.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "module/GroupFixture.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "LiveStreamTestHelpers.h"
#include "sim/MediaTestStreams.h"
#include "PreviewEx/CRecordInit.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "PreviewEx/PreviewStreamCycle/CPreviewStreamCycle.h"
#include "TestDir.h"
#include "simctl/SimControl.h"

namespace kelo_preview_cycle_test {

using Kelo7310::CBasePreview;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CPreviewStreamCycle;
using Kelo7310::CSingleton;
using Kelo7310::CStream;
using Kelo7310::CSystemCfgMgr;

// Every start of a window, in order: which window and which camera. The
// cycle is seen through what it does to the windows.
struct SStart {
    int window;
    CHandle<CStream> camera;
};

// Written by the cycle's thread and read by the test, so m_starts is touched only under the
// waiter's mutex.
class CStartLog {
public:
    void Add(int window, const CHandle<CStream>& camera) {
        {
            // The inner block releases the mutex before Signal, so a woken waiter does not find it
            // still held.
            std::lock_guard<std::mutex> lock(m_waiter.Mutex());
            m_starts.push_back({window, camera});
        }
        m_waiter.Signal();
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_starts.size();
    }
    // Hands out a copy, which the caller can walk through while the thread goes on adding.
    std::vector<SStart> Starts() {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_starts;
    }
    bool WaitFor(size_t count, int guardMs) {
        // The predicate reads m_starts without a lock of its own and so depends on the waiter
        // running it with the mutex held. Calling Count() here would lock the same mutex twice.
        return m_waiter.WaitFor([&] { return m_starts.size() >= count; }, guardMs);
    }

private:
    kelotest::CEventWaiter m_waiter;
    std::vector<SStart> m_starts;
};

class CLoggedWindow : public CPreviewStream {
public:
    CLoggedWindow(int index, CStartLog& log) : m_index(index), m_log(log) {}
    // The preview has to end while this class is still whole: once this destructor is through, a
    // virtual call would reach the base's BeforPreview and the logging would be lost.
    ~CLoggedWindow() override { StopPreview(); }
    bool BeforPreview() override {
        // Logged before the base class decides, so an attempt counts as a start even if the base
        // refuses it.
        m_log.Add(m_index, m_hStream);
        return CPreviewStream::BeforPreview();
    }

private:
    int m_index;
    CStartLog& m_log;
};

class PreviewStreamCycleTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        Kelo7310::CRecordInit::Instance().Recreate();
        m_dvr = AddByIP("dvr", "192.0.2.10");
        ASSERT_TRUE(m_dvr->Login());
        std::vector<CHandle<CChannel>> channels = Channels(m_dvr);
        ASSERT_GE(channels.size(), 4u);
        // Five cameras: the four analog channels, and the first again in
        // a second group.
        CHandle<CGroup> hall = Groups()->CreateGroup("Hall");
        CHandle<CGroup> gate = Groups()->CreateGroup("Gate");
        for (size_t i = 0; i < 4; ++i) {
            m_cameras.push_back(hall->CreateStream(channels[i], 0));
        }
        // Index 4 shares its channel with index 0 but is a stream of its own, and LastPage
        // compares streams, so the two stay distinguishable.
        m_cameras.push_back(gate->CreateStream(channels[0], 0));
        for (int i = 0; i < 4; ++i) {
            m_windows.push_back(std::make_unique<CLoggedWindow>(i, m_log));
            // Made-up handles 0x100 to 0x103 that only identify the windows; TemporaryPreview
            // picks its window by them.
            m_handles.push_back(reinterpret_cast<void*>(static_cast<uintptr_t>(0x100 + i)));
            m_previews.push_back(m_windows.back().get());
        }
    }
    void TearDown() override {
        // Cycle first, because it uses the windows; then the windows, while the system
        // configuration is still up.
        m_cycle.reset();
        m_windows.clear();
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        GroupFixture::TearDown();
    }

    std::vector<CHandle<CStream>> FirstCameras(size_t count) {
        return std::vector<CHandle<CStream>>(m_cameras.begin(), m_cameras.begin() + static_cast<long>(count));
    }

    // Steps the clock until `count` starts happened: a poll at a time, or
    // by `stepMs` where an interval must pass (the step after the one that
    // passed it may be needed when the thread was still finishing a move).
    bool StepUntilStarts(size_t count, int64_t stepMs = CPreviewStreamCycle::kPollMs) {
        for (int i = 0; i < 400; ++i) {
            // Waits before stepping, so that starts already due do not use up simulated time that
            // a later interval check counts on. One round costs at most 20 ms of real time, about
            // 8 seconds for all 400.
            if (m_log.WaitFor(count, 20)) {
                return true;
            }
            simctl::AdvanceTime(stepMs);
        }
        // The last step in the loop is followed by no wait, so this looks once more.
        return m_log.WaitFor(count, 0);
    }

    // The cameras (indexes into m_cameras) the last `windows` starts put
    // into windows 0, 1, ... in that order.
    std::vector<int> LastPage(size_t windows) {
        const std::vector<SStart> starts = m_log.Starts();
        std::vector<int> page;
        // At least `windows` starts must be logged, or the unsigned subtraction wraps around. With
        // 8 starts and 4 windows it reads entries 4 to 7.
        for (size_t i = starts.size() - windows; i < starts.size(); ++i) {
            // The page size doubles as the expected window number. A camera that is not in
            // m_cameras adds nothing, so the next window check fails too.
            EXPECT_EQ(starts[i].window, static_cast<int>(page.size()));
            for (size_t c = 0; c < m_cameras.size(); ++c) {
                if (m_cameras[c] == starts[i].camera) {
                    page.push_back(static_cast<int>(c));
                }
            }
        }
        return page;
    }

    // The default of 20 seconds is the shortest interval that SetParams accepts. Refused
    // parameters end it before StartCycle.
    bool Start(size_t cameras, unsigned interval = 20) {
        m_cycle = std::make_unique<CPreviewStreamCycle>();
        return m_cycle->SetParams(m_handles, m_previews, FirstCameras(cameras), interval) && m_cycle->StartCycle();
    }

    CHandle<CDevice> m_dvr;
    std::vector<CHandle<CStream>> m_cameras;
    // Declared before m_windows because the windows hold a reference to it and must be destroyed
    // first.
    CStartLog m_log;
    std::vector<std::unique_ptr<CLoggedWindow>> m_windows;
    std::vector<void*> m_handles;
    std::vector<CPreviewStream*> m_previews;
    std::unique_ptr<CPreviewStreamCycle> m_cycle;
};

TEST_F(PreviewStreamCycleTest, ParametersAreRefusedUnlessCompleteAndTheIntervalAtLeastTwentySeconds) {
    CPreviewStreamCycle cycle;
    EXPECT_FALSE(cycle.StartCycle()) << "not ready before parameters";
    EXPECT_FALSE(cycle.SetParams(m_handles, m_previews, FirstCameras(5), 19));
    EXPECT_FALSE(cycle.StartCycle()) << "a refused set leaves the cycle not ready";
    // Four handles against three previews: the two lists belong together pairwise and must be
    // equally long.
    EXPECT_FALSE(cycle.SetParams(m_handles, {m_previews[0], m_previews[1], m_previews[2]}, FirstCameras(5), 20));
    EXPECT_FALSE(cycle.SetParams({}, {}, FirstCameras(5), 20));
    EXPECT_FALSE(cycle.SetParams(m_handles, m_previews, {}, 20));
    EXPECT_TRUE(cycle.SetParams(m_handles, m_previews, FirstCameras(5), 20));
    EXPECT_FALSE(cycle.NextCycle()) << "steps need the running thread";
    EXPECT_FALSE(cycle.PrevCycle());
    EXPECT_FALSE(cycle.TemporaryPreview(m_cameras[0], m_handles[0]));
    // The list can be read without a running thread; only stepping and temporary previews need
    // one.
    EXPECT_EQ(cycle.GetAllStreams(), FirstCameras(5));
    EXPECT_TRUE(cycle.IsStreamInCycle(m_cameras[4]));
}

TEST_F(PreviewStreamCycleTest, FiveCamerasInFourWindowsMoveOnAPageEveryInterval) {
    ASSERT_TRUE(Start(5));
    ASSERT_TRUE(StepUntilStarts(4));
    EXPECT_EQ(LastPage(4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(m_cycle->SetParams(m_handles, m_previews, FirstCameras(3), 20)) << "not while running";

    // Twenty seconds are not more than the interval: nothing moves yet.
    simctl::AdvanceTime(20000);
    // The interval must be exceeded, not just reached, so no fifth start may come at exactly 20
    // seconds.
    EXPECT_FALSE(m_log.WaitFor(5, 200));
    ASSERT_TRUE(StepUntilStarts(8, 1000));
    // A page advances by the number of windows and wraps: the first camera moves from 0 to 4, and
    // the following windows continue with 0, 1 and 2.
    EXPECT_EQ(LastPage(4), (std::vector<int>{4, 0, 1, 2}));
    // One elapsed interval gives one move, however many small steps it took to pass it.
    EXPECT_EQ(m_log.Count(), 8u);
}

TEST_F(PreviewStreamCycleTest, OperatorStepsMovePagesAtTheNextPoll) {
    ASSERT_TRUE(Start(5));
    ASSERT_TRUE(StepUntilStarts(4));

    ASSERT_TRUE(m_cycle->PrevCycle());
    ASSERT_TRUE(StepUntilStarts(8));
    // One page back from camera 0 is -4, which wraps to 1 among five cameras.
    EXPECT_EQ(LastPage(4), (std::vector<int>{1, 2, 3, 4}));

    // Two steps before the poll: one move of two pages (two moves of one
    // would show 0-3 first).
    ASSERT_TRUE(m_cycle->NextCycle());
    ASSERT_TRUE(m_cycle->NextCycle());
    ASSERT_TRUE(StepUntilStarts(12));
    // Two pages forward from camera 1 is 1 + 8 = 9, which wraps to 4. A single page would have
    // started at 5, that is camera 0.
    EXPECT_EQ(LastPage(4), (std::vector<int>{4, 0, 1, 2}));
}

TEST_F(PreviewStreamCycleTest, FewerCamerasThanWindowsFillThemOnceAndLeaveTheRestStopped) {
    // Attached before the start, so that even a brief start of window 3 would leave an event.
    kelotest::CStateLog<CBasePreview> lastWindow(
        *m_windows[3], [](CBasePreview& p) { return std::vector<int>{static_cast<int>(p.GetState())}; });
    ASSERT_TRUE(Start(3));
    ASSERT_TRUE(StepUntilStarts(3));
    EXPECT_EQ(LastPage(3), (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 5; ++i) {
        // Each step alone exceeds the 20 second interval, so five moves would fall due if a cycle
        // with spare windows paged by time.
        simctl::AdvanceTime(21000);
        simctl::WaitIdle();
    }
    // A step after several intervals is the only move there is.
    ASSERT_TRUE(m_cycle->NextCycle());
    ASSERT_TRUE(StepUntilStarts(6));
    // Three first starts and three from the step make six. A seventh would mean that one of the
    // intervals had moved the page after all.
    EXPECT_FALSE(m_log.WaitFor(7, 200));
    EXPECT_FALSE(m_windows[3]->IsPreviewing());
    EXPECT_TRUE(lastWindow.Events().empty()) << "window 3 never started";
}

TEST_F(PreviewStreamCycleTest, ATemporaryCameraGoesOnlyIntoOneOfTheCyclesWindows) {
    ASSERT_TRUE(Start(5));
    ASSERT_TRUE(StepUntilStarts(4));
    // 0x999 is none of the handles given to the cycle, so there is no window to put the camera in.
    EXPECT_FALSE(m_cycle->TemporaryPreview(m_cameras[4], reinterpret_cast<void*>(0x999)));
    EXPECT_FALSE(m_cycle->TemporaryPreview(CHandle<CStream>(), m_handles[1]));
    ASSERT_TRUE(m_cycle->TemporaryPreview(m_cameras[4], m_handles[1]));
    // Checked without waiting: the window must already hold the camera when TemporaryPreview
    // returns.
    EXPECT_EQ(m_windows[1]->m_hStream, m_cameras[4]);
    EXPECT_TRUE(m_windows[1]->IsPreviewing());
    EXPECT_EQ(m_cycle->GetAllStreams(), FirstCameras(5)) << "the list stays";
}

TEST_F(PreviewStreamCycleTest, StoppingEndsTheThreadAndStopsEveryWindow) {
    std::vector<std::unique_ptr<kelotest::CStateLog<CBasePreview>>> logs;
    for (auto& window : m_windows) {
        logs.push_back(std::make_unique<kelotest::CStateLog<CBasePreview>>(
            *window, [](CBasePreview& p) { return std::vector<int>{static_cast<int>(p.GetState())}; }));
    }
    ASSERT_TRUE(Start(5));
    ASSERT_TRUE(StepUntilStarts(4));
    m_cycle->StopCycle();
    EXPECT_FALSE(m_cycle->IsRunning());
    EXPECT_FALSE(m_cycle->NextCycle());
    for (size_t i = 0; i < m_windows.size(); ++i) {
        EXPECT_FALSE(m_windows[i]->IsPreviewing()) << i;
        const auto events = logs[i]->Events();
        // A fatal check, because back() on an empty list is undefined.
        ASSERT_FALSE(events.empty()) << i;
        EXPECT_EQ(events.back(), std::vector<int>{2}) << i;
    }
    logs.clear();
    // Parameters may change again once stopped.
    EXPECT_TRUE(m_cycle->SetParams(m_handles, m_previews, FirstCameras(3), 30));
}

}  // namespace kelo_preview_cycle_test
