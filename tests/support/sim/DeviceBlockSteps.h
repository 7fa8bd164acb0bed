#ifndef KELO_TESTS_SUPPORT_SIM_DEVICEBLOCKSTEPS_H
#define KELO_TESTS_SUPPORT_SIM_DEVICEBLOCKSTEPS_H

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace kelotest {

// What a test sees of a simulated device's configuration blocks, whichever
// binary's pages changed them.

// The device's block of a configuration read command, as it holds it now.
inline std::vector<uint8_t> DeviceBlock(uint32_t command, const char* device = "recorder", int32_t channel = -1) {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block));
    return block;
}

// The offsets at which two blocks differ.
inline std::set<size_t> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::set<size_t> changed;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            changed.insert(i);
        }
    }
    return changed;
}

// How many set calls of this configuration command the log holds.
inline size_t SetCalls(uint32_t command) {
    size_t count = 0;
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace kelotest

#endif
