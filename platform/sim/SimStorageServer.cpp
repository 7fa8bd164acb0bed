#include "SimStorageServer.h"

#include "CSimMedia.h"
#include "CSimScenario.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "xrnetsdk/NetSdkCore.h"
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

}  // namespace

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
