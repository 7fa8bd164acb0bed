#ifndef KELO_UI_LOCALLOG_CLOGNAMECACHE_H
#define KELO_UI_LOCALLOG_CLOGNAMECACHE_H

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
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
    // `groupLSH` is the group the record names: its cameras are read first.
    const StreamNames& CameraNames(unsigned groupLSH, unsigned streamLSH, unsigned deviceLSH);

private:
    // The camera's channel by camera key. Cameras are read a group at a
    // time, the record's own group first, and every group only when a
    // camera is not where its record says: a search of a large site meets
    // thousands of cameras and finding each one on its own walks every
    // group, while a search of one camera should not read them all.
    Kelo7310::CHandle<Kelo7310::CChannel> CameraChannel(unsigned groupLSH, unsigned streamLSH);
    void ReadGroupCameras(const Kelo7310::CHandle<Kelo7310::CGroup>& group);

    bool m_allGroupsRead = false;
    std::unordered_set<unsigned> m_groupsRead;
    std::unordered_map<unsigned, Kelo7310::CHandle<Kelo7310::CChannel>> m_cameraChannels;
    std::map<unsigned, std::string> m_users;
    std::map<unsigned, std::string> m_devices;
    std::map<std::pair<unsigned, unsigned>, std::string> m_channels;
    // By camera and device key.
    std::unordered_map<unsigned long long, StreamNames> m_cameras;
};

#endif
