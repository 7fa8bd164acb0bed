#include "SimDeviceChannelQuery.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "CSimWorld.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkDeviceChannels.h"

namespace kelosim {

namespace {

bool ChannelQuerySameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The address the device is known by in the world: an IPv6 address may be
// one of a device's own IPv6 addresses besides its main address.
std::string ChannelQueryWorldAddress(CSimWorld& world, const std::string& ipv6, uint16_t port) {
    for (const std::string& id : world.DeviceIds()) {
        SDeviceDesc desc;
        bool online = false;
        int64_t clock = 0;
        if (!world.DescribeDevice(id, &desc, &online, &clock) || desc.port != port) {
            continue;
        }
        for (const SIpv6AddressDesc& own : desc.ipv6Addresses) {
            if (ChannelQuerySameText(own.address, ipv6)) {
                return desc.address;
            }
        }
    }
    return ipv6;
}

}  // namespace

uint32_t SimQueryDeviceChannels(CSimWorld& world, const void* in, uint32_t inSize, void* out, uint32_t outSize) {
    if (in == nullptr || out == nullptr || inSize != sizeof(NET_DVR_DEVICE_CHANNEL_COND) ||
        outSize != sizeof(NET_DVR_DEVICE_CHANNEL_LIST) ||
        GetU32(static_cast<const uint8_t*>(in), 0) != sizeof(NET_DVR_DEVICE_CHANNEL_COND)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    NET_DVR_DEVICE_CHANNEL_COND request;
    std::memcpy(&request, in, sizeof(request));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&request);
    const std::string user = GetText(bytes, offsetof(NET_DVR_DEVICE_CHANNEL_COND, sUserName), NET_DVR_NAME_LEN);
    const std::string password = GetText(bytes, offsetof(NET_DVR_DEVICE_CHANNEL_COND, sPassword), NET_DVR_PASSWD_LEN);
    std::string address;
    if (request.byAddressType == 1) {
        address = GetText(bytes, offsetof(NET_DVR_DEVICE_CHANNEL_COND, sDomain), NET_DVR_DOMAIN_LEN);
    } else {
        const size_t ip = offsetof(NET_DVR_DEVICE_CHANNEL_COND, struIP);
        address = GetText(bytes, ip, NET_DVR_IPV4_ADDR_LEN);
        if (address.empty() || address == "0.0.0.0") {
            address = GetText(bytes, ip + NET_DVR_IPV4_ADDR_LEN, NET_DVR_IPV6_ADDR_LEN);
            if (address == "::") {
                address.clear();
            } else if (!address.empty()) {
                address = ChannelQueryWorldAddress(world, address, request.wPort);
            }
        }
    }
    if (address.empty()) {
        return NET_DVR_NETWORK_FAIL_CONNECT;
    }
    uint32_t channels = 0;
    const uint32_t error =
        world.ChangeDeviceAt(address, request.wPort, NET_DVR_NETWORK_FAIL_CONNECT, [&](CSimDevice& device) {
            if (!device.Desc().activated) {
                return static_cast<uint32_t>(NET_DVR_DEVICE_NOT_ACTIVATED);
            }
            if (!device.AcceptsLogin(user, password)) {
                return static_cast<uint32_t>(NET_DVR_PASSWORD_ERROR);
            }
            const SDeviceDesc& desc = device.Desc();
            channels = desc.offeredChannels >= 0 ? static_cast<uint32_t>(desc.offeredChannels)
                                                 : static_cast<uint32_t>(std::max(0, desc.analogChannels));
            return 0u;
        });
    if (error != 0) {
        return error;
    }
    NET_DVR_DEVICE_CHANNEL_LIST answer;
    std::memset(&answer, 0, sizeof(answer));
    answer.dwSize = sizeof(answer);
    answer.dwChannelCount = channels;
    for (uint32_t i = 0; i < NET_DVR_DEVICE_CHANNEL_PAGE; ++i) {
        const uint32_t channel = request.byPage * static_cast<uint32_t>(NET_DVR_DEVICE_CHANNEL_PAGE) + i;
        answer.byChannelState[i] = channel < channels ? NET_DVR_DEVICE_CHANNEL_LISTED : 1;
    }
    std::memcpy(out, &answer, sizeof(answer));
    return 0;
}

}  // namespace kelosim
