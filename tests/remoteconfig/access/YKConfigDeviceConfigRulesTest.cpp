#include "DeviceConfigRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace deviceconfigrules {
namespace {

using Edit = std::function<void(uint8_t*)>;

// A rule's answer after `edit` changed a copy of the zeroed device record.
template <class T>
int After(int (*rule)(const T&, const T&, int), const Edit& edit, int which,
          const std::function<void(uint8_t*)>& base = nullptr) {
    // Heap: some records are tens of kilobytes.
    std::unique_ptr<T> device(new T{});
    if (base) {
        base(reinterpret_cast<uint8_t*>(device.get()));
    }
    std::unique_ptr<T> working(new T(*device));
    edit(reinterpret_cast<uint8_t*>(working.get()));
    return rule(*working, *device, which);
}

Edit Byte(size_t offset, uint8_t value = 1) {
    return [=](uint8_t* bytes) { bytes[offset] = value; };
}
Edit Text(size_t offset, const char* text) {
    return [=](uint8_t* bytes) { std::memcpy(bytes + offset, text, std::strlen(text) + 1); };
}
const Edit kNothing = [](uint8_t*) {};

TEST(DeviceConfigRulesTest, SingleFieldRebootRules) {
    using namespace YKConfig;
    EXPECT_EQ(After(DehazeNeedsReboot, Byte(4), 0), 1);
    EXPECT_EQ(After(DehazeNeedsReboot, Byte(4), 7), 1) << "the selector is not used";
    EXPECT_EQ(After(DehazeNeedsReboot, Byte(5), 0), 0);
    EXPECT_EQ(After(DehazeNeedsReboot, Byte(0), 0), 0);

    const struct {
        size_t offset;
        int which;
        int expected;
    } isp[] = {{140, 0, 1}, {140, 1, 0}, {176, 1, 1}, {176, 0, 0}, {140, 2, 0}, {176, 2, 0}, {141, 0, 0}, {176, -1, 0}};
    for (const auto& c : isp) {
        SCOPED_TRACE(testing::Message() << "byte " << c.offset << " selector " << c.which);
        EXPECT_EQ(After(IspNeedsReboot, Byte(c.offset), c.which), c.expected);
    }

    // Eight 12-byte port entries from 4; the work mode is the word at 8 of each.
    EXPECT_EQ(After(Rs232NeedsReboot, Byte(4 + 12 * 7 + 8), 0), 1) << "port 8 work mode";
    EXPECT_EQ(After(Rs232NeedsReboot, Byte(4 + 8 + 3), 0), 1) << "port 1 work mode, high byte";
    EXPECT_EQ(After(Rs232NeedsReboot, Byte(4), 0), 0) << "port 1 baud rate";
    EXPECT_EQ(After(Rs232NeedsReboot, Byte(4 + 12 * 8 + 8), 0), 0) << "past the eight ports";

    EXPECT_EQ(After(NetworkMultiNeedsReboot, Byte(3628), 0), 1);
    EXPECT_EQ(After(NetworkMultiNeedsReboot, Byte(3628 + 195), 0), 1);
    EXPECT_EQ(After(NetworkMultiNeedsReboot, Byte(3627), 0), 0);
    EXPECT_EQ(After(NetworkMultiNeedsReboot, Byte(3628 + 196), 0), 0);

    EXPECT_EQ(After(IpParamNeedsReboot, Byte(20 + 31), 0), 1) << "analog channel 32 on";
    EXPECT_EQ(After(IpParamNeedsReboot, Byte(20 + 32), 0), 0) << "analog channel 33";
    EXPECT_EQ(After(IpParamNeedsReboot, Byte(20, 0), 0, Byte(20)), 1) << "analog channel 1 off";
}

// Which items of the general network record report a change.
TEST(DeviceConfigRulesTest, NetworkItemsReportTheirOwnFieldsOnly) {
    const struct {
        const char* name;
        Edit edit;
        Edit base;
        unsigned items;  // bit n: item n reports a change (item 7 always does)
    } cases[] = {
        {"nothing", kNothing, nullptr, 0x80},
        {"interface type", Byte(292 + 2), nullptr, 0x81},
        {"HTTP port", Byte(1407), nullptr, 0x82},
        {"IPv4 address", Text(4, "10.0.0.2"), nullptr, 0x84},
        {"IPv4 mask", Text(148, "255.0.0.0"), nullptr, 0x84},
        {"gateway", Text(1552, "10.0.0.1"), nullptr, 0x84},
        {"IPv6 address", Text(20, "fe80::1"), nullptr, 0x84},
        {"service port", Byte(297), nullptr, 0x88},
        {"PPPoE", Byte(1696 + 195), nullptr, 0x90},
        {"multicast IPv4", Text(1408, "239.0.0.1"), nullptr, 0xA0},
        {"multicast IPv6", Text(1424, "ff02::1"), nullptr, 0xA0},
        {"DHCP switch", Byte(1050), nullptr, 0xC0},
        {"DNS servers", Text(1560 + 32, "8.8.8.8"), nullptr, 0x80},
        {"bytes after the terminator", Byte(4 + 10, 'x'), Text(4, "10.0.0.1"), 0x80},
        {"multicast rubbish after the text", Byte(1408 + 12, 7), Text(1408, "239.1.1.1"), 0x80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int item = -1; item <= 8; ++item) {
            const int expected = item >= 0 && item <= 7 ? (c.items >> item) & 1 : 0;
            EXPECT_EQ(After(YKConfig::NetworkItemChanged, c.edit, item, c.base), expected) << "item " << item;
        }
    }
}

}  // namespace
}  // namespace deviceconfigrules
