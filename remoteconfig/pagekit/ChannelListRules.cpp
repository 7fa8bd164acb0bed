#include "ChannelListRules.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "CDevConfigUnify.h"
#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

// The kind-dependent part of an entry, as bytes from its start.
const uint8_t* ChannelListUnion(const NET_DVR_STREAM_MODE& entry) { return entry.uGetStream.byUnion; }

// How many entries of one record a count from the device may reach.
int ChannelListBounded(long long count, int bound) {
    return static_cast<int>(std::max(0LL, std::min(count, static_cast<long long>(bound))));
}

bool ChannelListFits(long long value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Reads one group of IP channels through the hub; a group that cannot be
// read counts as empty.
bool ChannelListReadGroup(CDevConfigUnify& hub, int group, NET_DVR_IPPARACFG_V40& record) {
    auto slot = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(&hub, group);
    const bool read = slot->Read().ok();
    record = slot->Get();
    return read;
}

// The whole device's IP parameters; false, and zeros, when they cannot be
// read.
bool ChannelListReadIpParams(CDevConfigUnify& hub, NET_DVR_IPPARACFG_V40& record) {
    auto slot = std::make_unique<CRecordSlot<IPParamConfig>>(&hub, -1);
    const bool read = slot->Read().ok();
    record = slot->Get();
    return read;
}

ChannelListRules::List ChannelListFromDevice(CDevConfigUnify& hub) {
    ChannelListRules::List list;
    CRecordSlot<SoftHardwareConfig> device(&hub, -1);
    if (device.Read().ok()) {
        ChannelListRules::AddDeviceAnalog(device.Get(), list);
    }
    return list;
}

}  // namespace

void ChannelListRules::AddEnabledAnalog(const NET_DVR_IPPARACFG_V40& record, List& list) {
    const int count = ChannelListBounded(record.dwAnalogChanNum, NET_DVR_MAX_CHANNUM_V30);
    for (int i = 0; i < count; ++i) {
        if (record.byAnalogChanEnable[i] == 1) {
            list.items.push_back(Item{false, i + 1, i + 1});
            list.analog.push_back(i + 1);
        }
    }
}

void ChannelListRules::AddDeviceAnalog(const NET_DVR_DEVICECFG_V40& device, List& list) {
    for (int n = 1; n <= device.byChanNum; ++n) {
        list.items.push_back(Item{false, n, n});
        list.analog.push_back(n);
    }
}

bool ChannelListRules::StatesIpChannels(const NET_DVR_DEVICECFG_V40& device) {
    return (device.byIPChanNum | (static_cast<unsigned>(device.byHighIPChanNum) << 8)) != 0;
}

bool ChannelListRules::ReadStatesIpChannels(CDevConfigUnify& hub) {
    CRecordSlot<SoftHardwareConfig> device(&hub, -1);
    return !device.Read().ok() || StatesIpChannels(device.Get());
}

bool ChannelListRules::HostListsEntry(const NET_DVR_STREAM_MODE& entry) {
    const uint8_t* u = ChannelListUnion(entry);
    switch (entry.byGetStreamType) {
        case NET_DVR_STREAM_FROM_DEVICE:
            return (u[1] != 0 || u[3] != 0) && u[0] == 1;
        case kStreamFromDeviceById: {
            const int id = u[2] | (u[3] << 8);
            return id != 0 && u[0] == 1;
        }
        case NET_DVR_STREAM_FROM_MEDIA_SERVER:
            return u[4] == 1;
        default:
            return false;
    }
}

bool ChannelListRules::PictureListsEntry(const NET_DVR_STREAM_MODE& entry) {
    const NET_DVR_IPCHANINFO& chan = entry.uGetStream.struChanInfo;
    return entry.byGetStreamType == NET_DVR_STREAM_FROM_DEVICE && (chan.byIPID | (chan.byIPIDHigh << 8)) != 0 &&
           chan.byEnable == 1;
}

bool ChannelListRules::CvrListsEntry(const NET_DVR_STREAM_MODE& entry) {
    const NET_DVR_IPCHANINFO& chan = entry.uGetStream.struChanInfo;
    return entry.byGetStreamType == NET_DVR_STREAM_FROM_DEVICE && chan.byIPID != 0 && chan.byEnable == 1;
}

ChannelListRules::List ChannelListRules::ForHost(const Groups& groups) {
    List list;
    const auto first = groups.find(0);
    if (first == groups.end()) {
        return list;
    }
    const NET_DVR_IPPARACFG_V40& group0 = first->second;
    list.firstIpChannel = group0.lStartDigitalChan;
    AddEnabledAnalog(group0, list);
    // Channels past the groups read have no entry to look at.
    const long long digital = group0.dwDigitalChanNum;
    for (long long o = 0; o < digital; ++o) {
        const auto group = groups.find(static_cast<int>(o / kEntriesPerGroup));
        if (group == groups.end()) {
            break;
        }
        const long long channel = list.firstIpChannel + o;
        if (HostListsEntry(group->second.struStreamMode[o % kEntriesPerGroup]) && ChannelListFits(channel)) {
            list.items.push_back(Item{true, static_cast<int>(o) + 1, static_cast<int>(channel)});
            list.ip.push_back(static_cast<int>(channel));
        }
    }
    return list;
}

ChannelListRules::List ChannelListRules::ForPicture(const NET_DVR_IPPARACFG_V40& ipParams, const Groups& groups) {
    List list;
    list.firstIpChannel = ipParams.lStartDigitalChan;
    AddEnabledAnalog(ipParams, list);
    for (const auto& entry : groups) {
        const int g = entry.first;
        const NET_DVR_IPPARACFG_V40& record = entry.second;
        const int entries = ChannelListBounded(record.dwDigitalChanNum, kEntriesPerGroup);
        for (int k = 0; k < entries; ++k) {
            const long long ordinal = static_cast<long long>(g) * kEntriesPerGroup + k;
            const long long channel = list.firstIpChannel + ordinal;
            // A start the device got wrong names no channel an int can carry.
            if (!PictureListsEntry(record.struStreamMode[k]) || !ChannelListFits(ordinal + 1) ||
                !ChannelListFits(channel)) {
                continue;
            }
            list.items.push_back(Item{true, static_cast<int>(ordinal) + 1, static_cast<int>(channel)});
            list.ip.push_back(static_cast<int>(channel));
        }
    }
    return list;
}

int ChannelListRules::ReadGroups(const NET_DVR_IPPARACFG_V40& group0, const GroupReader& read, Groups& groups) {
    groups[0] = group0;
    const int readable = IpChannelRecordRules::ReadableGroups(group0);
    int unread = 0;
    for (int group = 1; group < readable; ++group) {
        NET_DVR_IPPARACFG_V40& record = groups[group];
        if (!read(group, record)) {
            std::memset(&record, 0, sizeof(record));
            ++unread;
        }
    }
    return unread;
}

ChannelListRules::List ChannelListRules::ReadForHost(CDevConfigUnify& hub) {
    NET_DVR_IPPARACFG_V40 group0;
    if (!ChannelListReadGroup(hub, 0, group0)) {
        // The analog channels still list, but the host must tell the
        // failed read: no IP channel is offered and nothing says why.
        List list = ChannelListFromDevice(hub);
        list.unreadGroups = 1;
        return list;
    }
    Groups groups;
    const int unread = ReadGroups(
        group0, [&hub](int group, NET_DVR_IPPARACFG_V40& record) { return ChannelListReadGroup(hub, group, record); },
        groups);
    List list = ForHost(groups);
    list.unreadGroups = unread;
    return list;
}

ChannelListRules::List ChannelListRules::ReadForPicture(CDevConfigUnify& hub) {
    NET_DVR_IPPARACFG_V40 ipParams{};
    if (!ChannelListReadIpParams(hub, ipParams)) {
        // As the host's: the analog channels list, the failed read counts.
        List list = ChannelListFromDevice(hub);
        list.unreadGroups = 1;
        return list;
    }
    NET_DVR_IPPARACFG_V40 group0;
    const bool firstRead = ChannelListReadGroup(hub, 0, group0);
    Groups groups;
    const int unread = ReadGroups(
        group0, [&hub](int group, NET_DVR_IPPARACFG_V40& record) { return ChannelListReadGroup(hub, group, record); },
        groups);
    List list = ForPicture(ipParams, groups);
    list.unreadGroups = unread + (firstRead ? 0 : 1);
    return list;
}

ChannelListRules::List ChannelListRules::ReadForVoiceTalk(CDevConfigUnify& hub) {
    List list;
    auto ipParams = std::make_unique<CRecordSlot<IPParamConfig>>(&hub, -1);
    const SSlotReadResult ipRead = ipParams->Read();
    if (ipRead.ok()) {
        AddEnabledAnalog(ipParams->Get(), list);
        return list;
    }
    CRecordSlot<SoftHardwareConfig> device(&hub, -1);
    const SSlotReadResult deviceRead = device.Read();
    if (deviceRead.ok()) {
        AddDeviceAnalog(device.Get(), list);
    }
    list.unread = IpParamsUnread(ipRead, deviceRead, device.Get());
    return list;
}

bool ChannelListRules::SUnread::OfDeviceParameters() const {
    return configId == CRecordSlot<SoftHardwareConfig>::ConfigId();
}

ChannelListRules::SUnread ChannelListRules::IpParamsUnread(const SSlotResult& ipRead, const SSlotReadResult& deviceRead,
                                                           const NET_DVR_DEVICECFG_V40& device) {
    if (!deviceRead.ok()) {
        return SUnread{CRecordSlot<SoftHardwareConfig>::ConfigId(), deviceRead.errorKind, deviceRead.errorCode};
    }
    if (!StatesIpChannels(device)) {
        return SUnread{};
    }
    return SUnread{CRecordSlot<IPParamConfig>::ConfigId(), ipRead.errorKind, ipRead.errorCode};
}

ChannelListRules::CvrFill ChannelListRules::StartCvrFill(const NET_DVR_IPPARACFG_V40& group0) {
    CvrFill fill;
    fill.firstIpChannel = group0.lStartDigitalChan;
    return fill;
}

bool ChannelListRules::AddCvrGroup(CvrFill& fill, int group, const NET_DVR_IPPARACFG_V40& record) {
    if (!fill.groupsListed.insert(group).second) {
        return false;
    }
    const int entries = ChannelListBounded(record.dwDigitalChanNum, kEntriesPerGroup);
    for (int b = 1; b <= entries; ++b) {
        if (!CvrListsEntry(record.struStreamMode[b - 1])) {
            continue;
        }
        const long long ordinal = static_cast<long long>(group) * kEntriesPerGroup + b;
        const long long channel = fill.firstIpChannel + ordinal - 1;
        if (!ChannelListFits(ordinal) || !ChannelListFits(channel)) {
            continue;
        }
        fill.ip.push_back(static_cast<int>(channel));
        if (static_cast<int>(fill.items.size()) < kCvrPageSize) {
            fill.items.push_back(Item{true, static_cast<int>(ordinal), static_cast<int>(channel)});
        }
    }
    if (static_cast<long long>(fill.ip.size()) > static_cast<long long>(fill.pageMaximum) * kCvrPageSize) {
        ++fill.pageMaximum;
    }
    return true;
}

bool ChannelListRules::CvrPageBeyond(const std::vector<int>& ip, int page) {
    const long long first = static_cast<long long>(page - 1) * kCvrPageSize;
    return first > static_cast<long long>(ip.size());
}

std::vector<ChannelListRules::Item> ChannelListRules::CvrPage(const std::vector<int>& ip, int firstIpChannel,
                                                              int page) {
    std::vector<Item> items;
    if (page < 1) {
        return items;
    }
    const size_t first = static_cast<size_t>(page - 1) * kCvrPageSize;
    for (size_t i = first; i < ip.size() && items.size() < static_cast<size_t>(kCvrPageSize); ++i) {
        // The list was numbered from this first channel; one that was not
        // names no camera of it.
        const std::optional<int> number = IpChannelRecordRules::OffsetChannel(ip[i], 1LL - firstIpChannel);
        if (number) {
            items.push_back(Item{true, *number, ip[i]});
        }
    }
    return items;
}

int ChannelListRules::IndexOf(const std::vector<Item>& items, int channel) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].channel == channel) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace YKConfig
