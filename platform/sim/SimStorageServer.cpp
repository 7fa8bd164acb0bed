#include "SimStorageServer.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "CSimConfigRegistry.h"
#include "CSimDevice.h"
#include "CSimMedia.h"
#include "CSimScenario.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "SimMediaCamera.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkIpParam.h"
#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

namespace {

// The camera a channel shows, as the key the pictures are kept under; empty
// for a channel that shows none.
std::string SimCameraKey(const SDeviceDesc& device, int channel) {
    SSimCamera camera;
    // The format does not change which camera it is.
    if (SimCameraOf(device, device.id, channel, false, SSimVideoFormat{640, 360, 25}, false, &camera) != 0) {
        return std::string();
    }
    return camera.pictureKey;
}

// The device answering at address:port, matched on its serial number too:
// another device at that address since is not the one recorded.
bool SimRecordedDevice(const std::string& address, uint16_t port, const std::string& serial, SDeviceDesc* out) {
    CSimWorld& world = CSimWorld::Instance();
    const std::string endpoint = CSimScenario::EndpointKey(address, port);
    for (const std::string& id : world.DeviceIds()) {
        SDeviceDesc desc;
        bool online = false;
        int64_t clock = 0;
        if (world.DescribeDevice(id, &desc, &online, &clock) &&
            CSimScenario::EndpointKey(desc.address, desc.port) == endpoint && desc.serial == serial) {
            *out = desc;
            return true;
        }
    }
    return false;
}

template <size_t N>
std::string SimSlotText(const char (&field)[N]) {
    return GetText(reinterpret_cast<const uint8_t*>(field), 0, N);
}

// The first address text that is set, in the order given.
std::string SimSlotAddress(std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) {
        if (!text.empty() && text != "0.0.0.0") {
            return text;
        }
    }
    return std::string();
}

// An entry reached through an IP server or a DDNS server names its device
// by serial number, with the login and channel alike in both records.
template <class Source>
bool SimSerialSource(CSimWorld& world, const Source& source, SChannelDesc* out, CSimDevice** device, int* channel) {
    if (source.byEnable == 0) {
        return false;
    }
    out->sourceUser = SimSlotText(source.sUserName);
    out->sourcePassword = SimSlotText(source.sPassword);
    *device = world.DeviceWithSerialLocked(SimSlotText(source.sSerialNumber));
    *channel = source.byChannel;
    return true;
}

// The camera a stream-mode entry names, as the scenario binds cameras: the
// device with the channel whose picture it is (an IP channel of that device
// passes on its own camera). False for a free entry or one that names no
// device of the world.
bool SimSlotCamera(CSimWorld& world, const NET_DVR_IPPARACFG_V40& cfg, const NET_DVR_STREAM_MODE& mode,
                   SChannelDesc* out) {
    CSimDevice* device = nullptr;
    int channel = 0;
    switch (mode.byGetStreamType) {
        case NET_DVR_STREAM_FROM_DEVICE: {
            const NET_DVR_IPCHANINFO& chan = mode.uGetStream.struChanInfo;
            const int id = chan.byIPID | (chan.byIPIDHigh << 8);
            if (id < 1 || id > NET_DVR_MAX_IP_DEVICE_V40 || cfg.struIPDevInfo[id - 1].byEnable == 0) {
                return false;
            }
            const NET_DVR_IPDEVINFO& dev = cfg.struIPDevInfo[id - 1];
            out->sourceAddress = SimSlotAddress(
                {SimSlotText(dev.struIP.sIpV4), SimSlotText(dev.struIP.sIpV6), SimSlotText(dev.sDomain)});
            out->sourcePort = dev.wPort;
            out->sourceUser = SimSlotText(dev.sUserName);
            out->sourcePassword = SimSlotText(dev.sPassword);
            device = world.DeviceAtLocked(out->sourceAddress, dev.wPort);
            channel = chan.byChannel;
            break;
        }
        case NET_DVR_STREAM_FROM_MEDIA_SERVER: {
            const NET_DVR_STREAM_SERVER_SOURCE& source = mode.uGetStream.struServerSource;
            if (source.byServerValid == 0) {
                return false;
            }
            out->sourceAddress = SimSlotAddress({SimSlotText(source.struDevIP.sIpV4),
                                                 SimSlotText(source.struDevIP.sIpV6), SimSlotText(source.sDomain)});
            out->sourcePort = source.wDevPort;
            out->sourceUser = SimSlotText(source.sUserName);
            out->sourcePassword = SimSlotText(source.sPassword);
            device = world.DeviceAtLocked(out->sourceAddress, source.wDevPort);
            channel = source.byChannel;
            break;
        }
        case NET_DVR_STREAM_FROM_IP_SERVER:
            if (!SimSerialSource(world, mode.uGetStream.struIPServerSource, out, &device, &channel)) {
                return false;
            }
            break;
        case NET_DVR_STREAM_FROM_DDNS:
            if (!SimSerialSource(world, mode.uGetStream.struDDNSSource, out, &device, &channel)) {
                return false;
            }
            break;
        default:
            return false;
    }
    const SChannelDesc* shown = device != nullptr ? device->Desc().FindChannel(channel) : nullptr;
    if (shown == nullptr) {
        return false;
    }
    if (shown->kind == EChannelKind::Ip) {
        if (shown->sourceId.empty()) {
            return false;
        }
        out->sourceId = shown->sourceId;
        out->sourceChannel = shown->sourceChannel;
    } else {
        out->sourceId = device->Id();
        out->sourceChannel = channel;
    }
    if (out->sourceAddress.empty()) {
        out->sourceAddress = device->Desc().address;
        out->sourcePort = device->Desc().port;
    }
    return true;
}

}  // namespace

uint32_t SimWriteIpChannels(SConfigContext& ctx, int32_t group, const uint8_t* in) {
    const SConfigRow& row = *CSimConfigRegistry::FindRead(NET_DVR_GET_IPPARACFG_V40);
    std::vector<uint8_t>& kept = ctx.device->Block(row, group, ctx);
    std::memcpy(kept.data(), in, kept.size());
    if (ctx.world == nullptr || ctx.device->Desc().deviceType != kSimStorageServerType) {
        return 0;
    }
    const auto* cfg = reinterpret_cast<const NET_DVR_IPPARACFG_V40*>(kept.data());
    SDeviceDesc& desc = ctx.device->MutableDesc();
    for (int slot = 0; slot < NET_DVR_MAX_CHANNUM_V30; ++slot) {
        const int number = desc.firstIpChannel + group * NET_DVR_MAX_CHANNUM_V30 + slot;
        SChannelDesc camera;
        const bool used = SimSlotCamera(*ctx.world, *cfg, cfg->struStreamMode[slot], &camera);
        SChannelDesc* channel = nullptr;
        for (SChannelDesc& existing : desc.channels) {
            if (existing.number == number && existing.kind == EChannelKind::Ip) {
                channel = &existing;
            }
        }
        if (channel == nullptr) {
            if (!used) {
                continue;
            }
            char name[32];
            std::snprintf(name, sizeof(name), "IPCamera %02d", number - desc.firstIpChannel + 1);
            desc.channels.push_back(SChannelDesc());
            channel = &desc.channels.back();
            channel->number = number;
            channel->kind = EChannelKind::Ip;
            channel->name = name;
        }
        channel->sourceId = camera.sourceId;
        channel->sourceAddress = camera.sourceAddress;
        channel->sourcePort = camera.sourcePort;
        channel->sourceUser = camera.sourceUser;
        channel->sourcePassword = camera.sourcePassword;
        channel->sourceChannel = used ? camera.sourceChannel : 1;
    }
    return 0;
}

uint32_t SimStorageChannelOf(const SDeviceDesc& server, const std::string& address, uint16_t port,
                             const std::string& serial, int channel, int* serverChannel) {
    if (server.deviceType != kSimStorageServerType) {
        return NET_DVR_NOSUPPORT;
    }
    SDeviceDesc recorded;
    if (!SimRecordedDevice(address, port, serial, &recorded)) {
        return NET_DVR_NO_SUCH_FILE;
    }
    const std::string camera = SimCameraKey(recorded, channel);
    if (camera.empty()) {
        return NET_DVR_NO_SUCH_FILE;
    }
    for (const SChannelDesc& ch : server.channels) {
        if (ch.kind == EChannelKind::Ip && SimRecords(server, ch.number) && SimCameraKey(server, ch.number) == camera) {
            *serverChannel = ch.number;
            return 0;
        }
    }
    return NET_DVR_NO_SUCH_FILE;
}

uint32_t SimStoragePlayback(int32_t login, const std::string& address, uint16_t port, const std::string& serial,
                            int channel, time_t from, time_t to, int32_t* handle) {
    SDeviceDesc server;
    int64_t clock = 0;
    uint32_t error = CSimWorld::Instance().DescribeLogin(login, &server, &clock);
    if (error != 0) {
        return error;
    }
    int serverChannel = 0;
    if ((error = SimStorageChannelOf(server, address, port, serial, channel, &serverChannel)) != 0) {
        return error;
    }
    return CSimMedia::Instance().StartPlayback(login, serverChannel, from, to, handle);
}

}  // namespace kelosim
