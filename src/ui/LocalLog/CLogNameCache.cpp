/*
 * Answers name lookups from maps filled on first use, so a repeated key costs no further call to a
 * manager. User, device and channel names are cached one key at a time. Cameras are read by the
 * group instead: CameraNames asks CameraChannel, which tries the record's own group and then falls
 * back once to all the groups. Entries are never refreshed or removed, so a name stays as first
 * seen for the life of the cache.
 */
#include "LocalLog/CLogNameCache.h"

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CGeneralHandleException.h"

namespace {

constexpr unsigned kLogNameNone = 0xFFFFFFFFu;

// A manager's object can go between the emptiness test and the read; that
// only empties the name.
template <class Read>
std::string LogNameOrEmpty(Read read) {
    try {
        return read();
    } catch (const Kelo7310::CHandleException&) {
        return std::string();
    }
}

}  // namespace

std::string CLogNameCache::UserName(unsigned userLSH) {
    const auto found = m_users.find(userLSH);
    if (found != m_users.end()) {
        return found->second;
    }
    Kelo7310::CUser* user = Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->FindUserByLSH(userLSH);
    // An unknown user is stored as an empty name, so it is not asked for again either.
    return m_users[userLSH] = user ? user->GetName() : std::string();
}

std::string CLogNameCache::DeviceName(unsigned deviceLSH) {
    const auto found = m_devices.find(deviceLSH);
    if (found != m_devices.end()) {
        return found->second;
    }
    Kelo7310::CHandle<Kelo7310::CDevice> device =
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(deviceLSH);
    return m_devices[deviceLSH] = LogNameOrEmpty([&] { return device.Empty() ? std::string() : device->GetName(); });
}

std::string CLogNameCache::DeviceChannelName(unsigned deviceLSH, unsigned channelLSH) {
    const auto key = std::make_pair(deviceLSH, channelLSH);
    const auto found = m_channels.find(key);
    if (found != m_channels.end()) {
        return found->second;
    }
    // Both lookups run inside the guard, because the device can go between being found and being
    // asked for its channel. The empty result is cached like a name.
    return m_channels[key] = LogNameOrEmpty([&] {
               Kelo7310::CHandle<Kelo7310::CDevice> device =
                   Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(deviceLSH);
               if (device.Empty()) {
                   return std::string();
               }
               Kelo7310::CHandle<Kelo7310::CChannel> channel = device->FindChannel(channelLSH);
               return channel.Empty() ? std::string() : channel->GetName();
           });
}

// The returned reference stays valid while the cache lives: an unordered_map keeps its elements in
// place when it grows, and nothing is erased.
const CLogNameCache::StreamNames& CLogNameCache::CameraNames(unsigned groupLSH, unsigned streamLSH,
                                                             unsigned deviceLSH) {
    // Packs both keys into one number, camera in the high half: camera 5 and device 7 give
    // 21474836487. The cast must come before the shift, as a 32-bit value cannot be shifted by 32.
    // The group is left out of the key, so later calls with another group get the first answer.
    const unsigned long long key = static_cast<unsigned long long>(streamLSH) << 32 | deviceLSH;
    const auto found = m_cameras.find(key);
    if (found != m_cameras.end()) {
        return found->second;
    }
    StreamNames names;
    const Kelo7310::CHandle<Kelo7310::CChannel> channel = CameraChannel(groupLSH, streamLSH);
    if (!channel.Empty()) {
        names.channel = LogNameOrEmpty([&] { return channel->GetName(); });
    }
    // The device named by the record takes precedence; the owner of the channel is looked up only
    // when the record names none.
    if (deviceLSH != kLogNameNone) {
        names.server = DeviceName(deviceLSH);
    } else if (!channel.Empty()) {
        // By the channel's key: the device list keeps an index of those.
        names.server = LogNameOrEmpty([&] {
            Kelo7310::CHandle<Kelo7310::CDevice> device;
            Kelo7310::CHandle<Kelo7310::CChannel> owned;
            Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDeviceAndChannel(device, owned,
                                                                                         channel->GetLSH());
            return device.Empty() ? std::string() : device->GetName();
        });
    }
    return m_cameras[key] = names;
}

void CLogNameCache::ReadGroupCameras(const Kelo7310::CHandle<Kelo7310::CGroup>& group) {
    try {
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
        group->GetAllStreams(streams);
        for (const auto& stream : streams) {
            // The first group that holds a camera names it.
            m_cameraChannels.emplace(stream->GetLSH(), stream->GetChannelHandle());
        }
    } catch (const Kelo7310::CHandleException&) {
        // A group or camera removed meanwhile names nothing.
    }
}

Kelo7310::CHandle<Kelo7310::CChannel> CLogNameCache::CameraChannel(unsigned groupLSH, unsigned streamLSH) {
    if (streamLSH == kLogNameNone) {
        return Kelo7310::CHandle<Kelo7310::CChannel>();  // a record of no camera
    }
    Kelo7310::CGroupMgr* groups = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance();
    // The insert comes last in the test so that a group is marked only when it is about to be
    // read. Its result is true once per group, so a group that no longer exists is not looked for
    // again.
    if (groupLSH != kLogNameNone && !m_allGroupsRead && m_groupsRead.insert(groupLSH).second) {
        const Kelo7310::CHandle<Kelo7310::CGroup> group = groups->FindGroup(groupLSH);
        if (!group.Empty()) {
            ReadGroupCameras(group);
        }
    }
    auto found = m_cameraChannels.find(streamLSH);
    // The walk over all groups happens at most once. After it, a camera missing from the map is
    // known to be missing and costs just the map lookup.
    if (found == m_cameraChannels.end() && !m_allGroupsRead) {
        m_allGroupsRead = true;
        std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> all;
        groups->GetAllGroups(all);
        for (const auto& group : all) {
            // Guarded group by group, so one that disappears meanwhile is skipped and the rest are
            // still read.
            try {
                if (m_groupsRead.insert(group->GetLSH()).second) {
                    ReadGroupCameras(group);
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
        found = m_cameraChannels.find(streamLSH);
    }
    return found == m_cameraChannels.end() ? Kelo7310::CHandle<Kelo7310::CChannel>() : found->second;
}
