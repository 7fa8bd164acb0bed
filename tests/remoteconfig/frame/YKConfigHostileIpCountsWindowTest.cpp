// The device window on the demo recorder whose IP parameter record states a
// group count or a first IP channel no recorder has: every group and every
// channel ability is a blocking request on the GUI thread, so the window
// opens asking no more than a sound device would make it ask.
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace ykremwindow {
namespace {

const uint32_t kIpGroupGet = 1062;

class HostileIpCountsWindowTest : public DeviceConfigWindowFixture {
protected:
    // The calls made more than 16 times, to name a flood's source.
    static std::string Frequent() {
        std::map<std::string, size_t> counts;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            ++counts[call.function + " " + call.detail.substr(0, call.detail.find(' ', 8))];
        }
        std::string out;
        for (const auto& entry : counts) {
            if (entry.second > 16) {
                out += entry.first + " x" + std::to_string(entry.second) + "; ";
            }
        }
        return out;
    }
    static size_t CallsNaming(const std::string& function, uint32_t command) {
        const std::string prefix = "command=" + std::to_string(command) + " ";
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.detail.find(prefix) == 0 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(HostileIpCountsWindowTest, AWindowOpensWithoutAFloodOfRequests) {
    struct SCase {
        const char* what;
        int32_t groups;
        int32_t start;
    };
    const SCase cases[] = {
        {"as the device holds it", 0, 0},
        {"100,000 groups", 100000, 0},
        {"the largest group count", 0x7FFFFFFF, 0},
        {"the lowest start", 0, std::numeric_limits<int32_t>::min()},
        {"the highest start", 0, std::numeric_limits<int32_t>::max()},
        {"both as 'Z' bytes", 0x5A5A5A5A, 0x5A5A5A5A},
    };
    std::vector<uint8_t> sound;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kIpGroupGet, 0, &sound));
    ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), sound.size());
    size_t soundCalls = 0;
    size_t soundGroupReads = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> block = sound;
        if (c.groups != 0) {
            std::memcpy(block.data() + offsetof(NET_DVR_IPPARACFG_V40, lGroupNum), &c.groups, sizeof(c.groups));
        }
        if (c.start != 0) {
            std::memcpy(block.data() + offsetof(NET_DVR_IPPARACFG_V40, lStartDigitalChan), &c.start, sizeof(c.start));
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kIpGroupGet, 0, block));
        simctl::ClearCallLog();
        ASSERT_NE(nullptr, Open());
        const size_t calls = simctl::CallLog().size();
        const size_t groupReads = CallsNaming("NET_DVR_GetDVRConfig", kIpGroupGet);
        if (c.groups == 0 && c.start == 0) {
            soundCalls = calls;
            soundGroupReads = groupReads;
        } else {
            // The recorder's channels fill few groups; a bounded open asks
            // about as much as the sound one, never one request per group
            // or per channel number stated.
            EXPECT_LE(groupReads, soundGroupReads + 8);
            EXPECT_LE(calls, soundCalls + 64) << Frequent();
        }
        // The device's error is said once, naming what it stated; a sound
        // record says nothing.
        size_t told = 0;
        for (const std::string& event : TakeEvents()) {
            if (event.find("IP channel parameters are out of range") != std::string::npos) {
                ++told;
                EXPECT_NE(std::string::npos, event.find(std::to_string(c.groups != 0 ? c.groups : c.start))) << event;
            }
        }
        EXPECT_EQ(c.groups == 0 && c.start == 0 ? 0u : 1u, told);
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
        m_window = nullptr;
        m_main = nullptr;
    }
}

}  // namespace
}  // namespace ykremwindow
