/*
 * Works out what a recorder reports of its IP channels at the moment of the read and writes it
 * over the block the caller passes in. The link and security overlays both walk the bound channels
 * that BoundIpChannels takes from the kept group blocks, then look up the camera at each address
 * in the world. The record overlay goes by the channels of the device description instead, and
 * asks the world whether their source answers. Nothing is cached, so a changed group or a camera
 * that goes offline shows at the next read.
 */
#include "SimIpChannelStates.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "CSimDevice.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "SimMediaCamera.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace kelosim {

namespace {

constexpr uint8_t kLinkConnected = 1;
constexpr uint8_t kLinkLoginRefused = 6;
constexpr uint8_t kLinkUnreachable = 11;
constexpr uint8_t kSecurityInactive = 1;
constexpr int kGroupSize = 64;
// Of these indexes the first 64 go to byDigitalChanState and the other 192 to
// byDigitalChanStateEx.
constexpr int kStateIndexes = 256;

// One bound IP channel of the recorder's groups as they are kept now.
struct SBoundIpChannel {
    int index = 0;  // over all groups: group * 64 + entry
    std::string address;
    uint16_t port = 0;
    std::string user;
    std::string password;
};

std::vector<SBoundIpChannel> BoundIpChannels(const SConfigContext& ctx) {
    std::vector<SBoundIpChannel> bound;
    const SConfigRow* row = CSimConfigRegistry::FindRead(NET_DVR_GET_IPPARACFG_V40);
    SConfigContext own = ctx;
    for (int group = 0; group < ctx.device->IpGroupCount(); ++group) {
        const std::vector<uint8_t>& block = ctx.device->Block(*row, group, own);
        const auto* cfg = reinterpret_cast<const NET_DVR_IPPARACFG_V40*>(block.data());
        for (int entry = 0; entry < kGroupSize; ++entry) {
            const NET_DVR_STREAM_MODE& mode = cfg->struStreamMode[entry];
            const NET_DVR_IPCHANINFO& chan = mode.uGetStream.struChanInfo;
            // The id is 1-based and split over two bytes, and 0 means no camera. With byIPID 3 and
            // byIPIDHigh 0 the id is 3 and the camera is struIPDevInfo[2]. The range test below
            // keeps id - 1 inside that table.
            const int id = chan.byIPID | (chan.byIPIDHigh << 8);
            if (mode.byGetStreamType != NET_DVR_STREAM_FROM_DEVICE || id == 0 || id > NET_DVR_MAX_IP_DEVICE_V40) {
                continue;
            }
            const NET_DVR_IPDEVINFO& dev = cfg->struIPDevInfo[id - 1];
            SBoundIpChannel channel;
            channel.index = group * kGroupSize + entry;
            channel.address = GetText(reinterpret_cast<const uint8_t*>(dev.struIP.sIpV4), 0, sizeof(dev.struIP.sIpV4));
            // An all-zero IPv4 text counts as unset, so a camera entered by name is found through
            // its domain.
            if (channel.address.empty() || channel.address == "0.0.0.0") {
                channel.address = GetText(reinterpret_cast<const uint8_t*>(dev.sDomain), 0, sizeof(dev.sDomain));
            }
            channel.port = dev.wPort;
            channel.user = GetText(reinterpret_cast<const uint8_t*>(dev.sUserName), 0, sizeof(dev.sUserName));
            channel.password = GetText(reinterpret_cast<const uint8_t*>(dev.sPassword), 0, sizeof(dev.sPassword));
            bound.push_back(channel);
        }
    }
    return bound;
}

// The camera at the channel's address; null when none is there.
CSimDevice* CameraOf(const SConfigContext& ctx, const SBoundIpChannel& channel) {
    return ctx.world == nullptr ? nullptr : ctx.world->DeviceAtLocked(channel.address, channel.port);
}

}  // namespace

uint8_t SimPasswordStrength(const std::string& user, const std::string& password) {
    bool digit = false;
    bool lower = false;
    bool upper = false;
    bool other = false;
    for (const char c : password) {
        // The character tests of cctype are undefined for negative values, which a plain char
        // above 0x7F can have.
        const auto u = static_cast<unsigned char>(c);
        digit = digit || std::isdigit(u) != 0;
        lower = lower || std::islower(u) != 0;
        upper = upper || std::isupper(u) != 0;
        other = other || std::isalnum(u) == 0;
    }
    // The result is kinds + 1 once the risky cases are out. "abc12345" has 8 characters of two
    // kinds and gives 3, "Abc12345" gives 4 and "Abc-1234" gives 5, while "Abc-123" is too short
    // and gives 2.
    const int kinds = (digit ? 1 : 0) + (lower ? 1 : 0) + (upper ? 1 : 0) + (other ? 1 : 0);
    if (password.size() < 8 || kinds <= 1 || password == user) {
        return 2;
    }
    return static_cast<uint8_t>(kinds + 1);
}

void SimOverlayIpChannelStates(const SConfigContext& ctx, int32_t, uint8_t* out) {
    auto* state = reinterpret_cast<NET_DVR_DIGITAL_CHANNEL_STATE*>(out);
    // Only the device's IP channels are derived; the rest stays as kept.
    for (int index = 0; index < std::min(ctx.device->Desc().ipChannels, kStateIndexes); ++index) {
        (index < kGroupSize ? state->byDigitalChanState[index] : state->byDigitalChanStateEx[index - kGroupSize]) = 0;
    }
    // The loop above has set the IP channels to 0, so a channel that is no longer bound loses its
    // old state and only bound ones get a code here.
    for (const SBoundIpChannel& channel : BoundIpChannels(ctx)) {
        if (channel.index >= kStateIndexes) {
            continue;
        }
        CSimDevice* camera = CameraOf(ctx, channel);
        uint8_t code = kLinkUnreachable;
        // An offline camera is treated like a missing one and stays at 11. A camera that is not
        // activated refuses without its login being tried.
        if (camera != nullptr && camera->Online()) {
            code = camera->Desc().activated && camera->AcceptsLogin(channel.user, channel.password) ? kLinkConnected
                                                                                                    : kLinkLoginRefused;
        }
        // Index 70, which is entry 6 of group 1, lands in byDigitalChanStateEx[6].
        if (channel.index < kGroupSize) {
            state->byDigitalChanState[channel.index] = code;
        } else {
            state->byDigitalChanStateEx[channel.index - kGroupSize] = code;
        }
    }
}

void SimOverlayIpChannelSecurity(const SConfigContext& ctx, int32_t, uint8_t* out) {
    auto* security = reinterpret_cast<NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_*>(out);
    const int levels = static_cast<int>(sizeof(security->byDigitalChanSecurityLevel));
    // The count is held between 0 and the array's size, because a negative one would turn into a
    // huge size_t. Levels past the device's IP channels stay as kept.
    std::memset(security->byDigitalChanSecurityLevel, 0,
                static_cast<size_t>(std::max(0, std::min(ctx.device->Desc().ipChannels, levels))));
    for (const SBoundIpChannel& channel : BoundIpChannels(ctx)) {
        if (channel.index >= static_cast<int>(sizeof(security->byDigitalChanSecurityLevel))) {
            continue;
        }
        CSimDevice* camera = CameraOf(ctx, channel);
        // Only a camera that is found and not activated gives 1. With no camera at the address the
        // password is still rated, since the recorder knows it without a connection.
        security->byDigitalChanSecurityLevel[channel.index] = camera != nullptr && !camera->Desc().activated
                                                                  ? kSecurityInactive
                                                                  : SimPasswordStrength(channel.user, channel.password);
    }
}

void SimOverlayGroupRecordStatus(const SConfigContext& ctx, int32_t group, uint8_t* out) {
    auto* status = reinterpret_cast<NET_DVR_CHAN_GROUP_RECORD_STATUS*>(out);
    const SDeviceDesc& desc = ctx.device->Desc();
    // Both terms are in milliseconds, while the timeline is asked in seconds of the device's own
    // clock.
    const time_t now = static_cast<time_t>((ctx.now + ctx.device->ClockOffsetMs()) / 1000);
    for (int entry = 0; entry < kGroupSize; ++entry) {
        // What the device derives; the related disk, the offline flag and
        // the reserved bytes stay as kept, so what a client sets reads back.
        // Every entry names its channel, bound or not.
        NET_DVR_CHAN_RECORD_STATUS& record = status->struChanStatus[entry];
        // Channel numbers start at 1 and run on over the groups: entry 5 of group 1 is 64 + 5 + 1
        // = 70.
        const int number = group * kGroupSize + entry + 1;
        record.byValid = 0;
        record.byRecord = 0;
        record.wChannelNO = static_cast<WORD>(number);
        const SChannelDesc* channel = desc.FindChannel(number);
        if (channel == nullptr || channel->kind != EChannelKind::Ip || channel->sourceId.empty()) {
            continue;
        }
        record.byValid = 1;
        const bool reachable =
            ctx.world != nullptr && ctx.world->IsReachableLocked(channel->sourceAddress, channel->sourcePort,
                                                                 channel->sourceUser, channel->sourcePassword);
        // Reachability comes first, so a channel whose recordings cover this second still shows 3
        // while its camera is away. The timeline is asked for the one second from now to now + 1,
        // and an empty answer leaves the 0 set above.
        if (!reachable) {
            record.byRecord = 3;
        } else if (SimRecords(desc, number) &&
                   !SimTimeline(desc, number, SimDefaultFormat(0)).Segments(now, now + 1, now + 1).empty()) {
            record.byRecord = 1;
        }
    }
}

void SimFillIpcProtoList(const SConfigContext&, int32_t, uint8_t* block) {
    struct SProto {
        DWORD type;
        const char* name;
    };
    static const SProto kProtos[] = {{0, "Kelo"}, {1, "ONVIF"}, {2, "RTSP"}};
    auto* list = reinterpret_cast<NET_DVR_IPC_PROTO_LIST*>(block);
    // The count follows the table, so a protocol added there is reported without another change.
    list->dwProtoNum = sizeof(kProtos) / sizeof(kProtos[0]);
    for (DWORD i = 0; i < list->dwProtoNum; ++i) {
        list->struProto[i].dwType = kProtos[i].type;
        // strncpy fills the field with zeros after a shorter name, so no earlier text is left
        // behind it.
        std::strncpy(reinterpret_cast<char*>(list->struProto[i].byDescribe), kProtos[i].name,
                     sizeof(list->struProto[i].byDescribe));
    }
}

}  // namespace kelosim
