#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_DEVICEPAGESTEPS_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_DEVICEPAGESTEPS_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace ykremwindow {

// What the page tests of the configuration window do to a simulated device
// and to a page, as an operator and an observer would.

// The read of one group of IP channel parameters, by group number.
constexpr uint32_t kIpChannelGroupGet = 1062;

// The block steps are simctl's alone, shared with the program's tests.
using kelotest::DeviceBlock;
using kelotest::Differences;
using kelotest::SetCalls;

// How many times the log holds a call of `function`.
inline size_t CallsOf(const char* function) {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == function ? 1 : 0;
    }
    return count;
}

// The form's widget of that object name.
template <class W = QLineEdit>
W* Field(QWidget* page, const char* name) {
    W* w = page->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, w) << name;
    return w;
}

inline void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::processEvents();
}

// The device's first group of IP channel parameters states `groups` groups
// of `channels` IP channels, and every read of a later group fails with
// `error`, as a device whose counts outrun what it answers.
inline void StateUnreadableIpGroups(const char* device, int32_t groups, uint32_t channels, uint32_t error) {
    std::vector<uint8_t> group0 = DeviceBlock(kIpChannelGroupGet, device, 0);
    ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), group0.size());
    std::memcpy(group0.data() + offsetof(NET_DVR_IPPARACFG_V40, lGroupNum), &groups, sizeof(groups));
    std::memcpy(group0.data() + offsetof(NET_DVR_IPPARACFG_V40, dwDigitalChanNum), &channels, sizeof(channels));
    ASSERT_TRUE(simctl::WriteDeviceConfig(device, kIpChannelGroupGet, 0, group0));
    for (int32_t group = 1; group < groups; ++group) {
        simctl::FailCommand(device, kIpChannelGroupGet, group, error, 1000);
    }
}

// How many reads of each IP channel group the log holds, by group.
inline std::map<int, size_t> IpGroupReads() {
    std::map<int, size_t> reads;
    const std::string prefix = "command=" + std::to_string(kIpChannelGroupGet) + " channel=";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_GetDVRConfig" && call.detail.find(prefix) == 0) {
            ++reads[std::atoi(call.detail.c_str() + prefix.size())];
        }
    }
    return reads;
}

}  // namespace ykremwindow

#endif
