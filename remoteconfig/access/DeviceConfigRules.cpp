#include "DeviceConfigRules.h"

#include <cstdint>
#include <cstring>

namespace YKConfig {

namespace {

const uint8_t* RuleBytes(const void* record) { return static_cast<const uint8_t*>(record); }

int RuleBytesDiffer(const void* working, const void* device, size_t offset, size_t count) {
    return std::memcmp(RuleBytes(working) + offset, RuleBytes(device) + offset, count) != 0 ? 1 : 0;
}

// A zero-terminated text within its field; what follows the terminator is
// whatever the device left there and does not count.
int RuleTextDiffers(const void* working, const void* device, size_t offset, size_t field) {
    const auto* left = reinterpret_cast<const char*>(RuleBytes(working) + offset);
    const auto* right = reinterpret_cast<const char*>(RuleBytes(device) + offset);
    return std::strncmp(left, right, field) != 0 ? 1 : 0;
}

constexpr size_t kRuleIpv4Text = 16;
constexpr size_t kRuleIpv6Text = 128;
constexpr size_t kRulePppoeBlock = 196;

struct SRuleText {
    size_t offset;
    size_t field;
};

template <size_t N>
int RuleAnyTextDiffers(const void* working, const void* device, const SRuleText (&texts)[N]) {
    for (const SRuleText& text : texts) {
        if (RuleTextDiffers(working, device, text.offset, text.field)) {
            return 1;
        }
    }
    return 0;
}

}  // namespace

int DehazeNeedsReboot(const NET_DVR_CAMERA_DEHAZE_CFG& working, const NET_DVR_CAMERA_DEHAZE_CFG& device, int) {
    return working.byDehazeMode != device.byDehazeMode ? 1 : 0;
}

int IspNeedsReboot(const NET_DVR_ISP_CAMERAPARAMCFG& working, const NET_DVR_ISP_CAMERAPARAMCFG& device, int which) {
    switch (which) {
        case 0:
            return working.struCommonParam.struBase.byPowerLineFrequencyMode !=
                           device.struCommonParam.struBase.byPowerLineFrequencyMode
                       ? 1
                       : 0;
        case 1:
            return working.struCommonParam.byDehazeMode != device.struCommonParam.byDehazeMode ? 1 : 0;
        default:
            return 0;
    }
}

int Rs232NeedsReboot(const NET_DVR_RS232CFG_V30& working, const NET_DVR_RS232CFG_V30& device, int) {
    // Eight 12-byte port entries from offset 4; the work mode is the third word.
    for (size_t port = 0; port < 8; ++port) {
        if (RuleBytesDiffer(&working, &device, 4 + 12 * port + 8, 4)) {
            return 1;
        }
    }
    return 0;
}

int NetworkMultiNeedsReboot(const NET_DVR_NETCFG_MULTI& working, const NET_DVR_NETCFG_MULTI& device, int) {
    return RuleBytesDiffer(&working, &device, 3628, kRulePppoeBlock);
}

int IpParamNeedsReboot(const NET_DVR_IPPARACFG_V40& working, const NET_DVR_IPPARACFG_V40& device, int) {
    return RuleBytesDiffer(&working, &device, 20, 32);
}

int NetworkItemChanged(const NET_DVR_NETCFG_V30& working, const NET_DVR_NETCFG_V30& device, int item) {
    switch (item) {
        case kNetItemInterface:
            return RuleBytesDiffer(&working, &device, 292, 4);
        case kNetItemHttpPort:
            return RuleBytesDiffer(&working, &device, 1406, 2);
        case kNetItemAddresses: {
            static const SRuleText addresses[] = {
                {4, kRuleIpv4Text}, {148, kRuleIpv4Text}, {1552, kRuleIpv4Text}, {20, kRuleIpv6Text}};
            return RuleAnyTextDiffers(&working, &device, addresses);
        }
        case kNetItemServicePort:
            return RuleBytesDiffer(&working, &device, 296, 2);
        case kNetItemPppoe:
            return RuleBytesDiffer(&working, &device, 1696, kRulePppoeBlock);
        case kNetItemMulticast: {
            static const SRuleText multicast[] = {{1408, kRuleIpv4Text}, {1424, kRuleIpv6Text}};
            return RuleAnyTextDiffers(&working, &device, multicast);
        }
        case kNetItemDhcp:
            return RuleBytesDiffer(&working, &device, 1050, 1);
        case kNetItemIpv6Mask:
            return 1;
        default:
            return 0;
    }
}

}  // namespace YKConfig
