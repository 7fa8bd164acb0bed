#ifndef KELO_UI_LOCALLOG_CLOGNAMECACHE_H
#define KELO_UI_LOCALLOG_CLOGNAMECACHE_H

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CHandle.h"

// The names a log search shows beside its records, asked of the user,
// device and group managers once per key within one run: finding a camera
// walks every group, and a search can return ten thousand records of the
// same few cameras. What no longer exists gives an empty name. Used by one
// thread at a time.
class CLogNameCache {
public:
    std::string UserName(unsigned userLSH);
    std::string DeviceName(unsigned deviceLSH);
    // The name of a channel of a device; empty when either is gone.
    std::string DeviceChannelName(unsigned deviceLSH, unsigned channelLSH);

    // The camera's channel name and the server name of an operation record:
    // the device with `deviceLSH`, or, when that is -1, the device owning
    // the camera's channel.
    struct StreamNames {
        std::string channel;
        std::string server;
    };
    StreamNames CameraNames(unsigned streamLSH, unsigned deviceLSH);

private:
    // Every camera's channel by camera key, read from the groups once: a
    // search of a large site meets thousands of cameras, and finding each
    // one on its own walks every group.
    Kelo7310::CHandle<Kelo7310::CChannel> CameraChannel(unsigned streamLSH);

    bool m_camerasRead = false;
    std::unordered_map<unsigned, Kelo7310::CHandle<Kelo7310::CChannel>> m_cameraChannels;
    std::map<unsigned, std::string> m_users;
    std::map<unsigned, std::string> m_devices;
    std::map<std::pair<unsigned, unsigned>, std::string> m_channels;
    std::map<std::pair<unsigned, unsigned>, StreamNames> m_cameras;
};

#endif
