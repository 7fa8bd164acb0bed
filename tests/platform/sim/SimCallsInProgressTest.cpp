#include <thread>
#include <vector>

#include "sim/SimTestFixture.h"

namespace {

using SimCallsInProgressTest = simtest::SimTest;

// Logins held by a latency are under way side by side until the clock
// passes it; the peak keeps the most at once until the log is cleared.
TEST_F(SimCallsInProgressTest, HeldCallsCountUntilTheyReturnAndThePeakStaysUntilCleared) {
    simctl::SetTime(1709632800000LL);
    simctl::SetCallLatency("NET_DVR_Login_V30", 1000);
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_Login_V30"));
    std::vector<std::thread> callers;
    for (int i = 0; i < 3; ++i) {
        callers.push_back(simctl::StartThread([]() { LoginNvr(); }));
    }
    simctl::WaitIdle();
    EXPECT_EQ(3, simctl::CallsInProgress("NET_DVR_Login_V30"));
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_Logout_V30")) << "counted per function";
    simctl::AdvanceTime(1000);
    for (std::thread& caller : callers) {
        caller.join();
    }
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_Login_V30"));
    EXPECT_EQ(3, simctl::PeakCallsInProgress("NET_DVR_Login_V30"));

    std::thread held = simctl::StartThread([]() { LoginNvr(); });
    simctl::WaitIdle();
    simctl::ClearCallLog();
    EXPECT_EQ(1, simctl::CallsInProgress("NET_DVR_Login_V30")) << "a call under way stays under way";
    EXPECT_EQ(1, simctl::PeakCallsInProgress("NET_DVR_Login_V30"));
    simctl::AdvanceTime(1000);
    held.join();
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_Login_V30"));
}

}  // namespace
