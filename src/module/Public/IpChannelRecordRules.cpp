#include "Public/IpChannelRecordRules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace KELO_CORE_NS {

namespace {

constexpr char kIpcRecordAnyV4[] = "0.0.0.0";
constexpr char kIpcRecordAnyV6[] = "::";

bool IpcRecordPosition(int position) { return position >= 0 && position < IpChannelRecordRules::kGroupChannels; }

}  // namespace

int IpChannelRecordRules::GroupCount(const NET_DVR_IPPARACFG_V40& group0) {
    return std::clamp<int>(group0.lGroupNum, 0, kMostGroups);
}

int IpChannelRecordRules::ReadableGroups(const NET_DVR_IPPARACFG_V40& group0) {
    if (group0.lGroupNum <= 0) {
        return 0;
    }
    const long long filled =
        std::max(1LL, (static_cast<long long>(group0.dwDigitalChanNum) + kGroupChannels - 1) / kGroupChannels);
    return static_cast<int>(std::min({static_cast<long long>(group0.lGroupNum), filled, 1LL * kMostGroups}));
}

bool IpChannelRecordRules::GroupCountSound(const NET_DVR_IPPARACFG_V40& group0) {
    return group0.lGroupNum >= 0 && group0.lGroupNum <= kMostGroups;
}

bool IpChannelRecordRules::StartChannelSound(const NET_DVR_IPPARACFG_V40& group0) {
    const long long start = group0.lStartDigitalChan;
    return start >= 1 && start + NET_DVR_MAX_CHANNUM_V40 <= std::numeric_limits<int>::max();
}

long long IpChannelRecordRules::ChannelNumber(const NET_DVR_IPPARACFG_V40& group0, int fullIndex) {
    return static_cast<long long>(StartChannel(group0)) + fullIndex;
}

std::optional<int> IpChannelRecordRules::OffsetChannel(long long first, long long offset) {
    long long channel = 0;
    if (__builtin_add_overflow(first, offset, &channel) || channel < std::numeric_limits<int>::min() ||
        channel > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(channel);
}

bool IpChannelRecordRules::DeviceSlot(int deviceId, SDeviceSlot& where, int groups) {
    where = SDeviceSlot();
    if (deviceId <= 0) {
        return false;
    }
    const int group = (deviceId - 1) / kDeviceSlots;
    if (groups >= 0 && group >= groups) {
        return false;
    }
    where.group = group;
    where.slot = (deviceId - 1) % kDeviceSlots;
    return true;
}

int IpChannelRecordRules::DeviceId(const NET_DVR_STREAM_MODE& entry) {
    const NET_DVR_IPCHANINFO& chan = entry.uGetStream.struChanInfo;
    return chan.byIPIDHigh * 256 + chan.byIPID;
}

int IpChannelRecordRules::DeviceId(const NET_DVR_IPPARACFG_V40& group, int position) {
    return IpcRecordPosition(position) ? DeviceId(group.struStreamMode[position]) : 0;
}

void IpChannelRecordRules::Bind(NET_DVR_STREAM_MODE& entry, int deviceId) {
    entry.byGetStreamType = kKindDevice;
    entry.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(deviceId & 0xFF);
    entry.uGetStream.struChanInfo.byIPIDHigh = static_cast<BYTE>((deviceId >> 8) & 0xFF);
}

const NET_DVR_IPDEVINFO* IpChannelRecordRules::EntryInGroup(const NET_DVR_IPPARACFG_V40& group, int groupNumber,
                                                            int deviceId) {
    SDeviceSlot where;
    if (!DeviceSlot(deviceId, where) || where.group != groupNumber) {
        return nullptr;
    }
    return &group.struIPDevInfo[where.slot];
}

std::string IpChannelRecordRules::SourceAddress(const NET_DVR_STREAM_MODE& entry) {
    if (entry.byGetStreamType != kKindIpServer && entry.byGetStreamType != kKindDdns) {
        return std::string();
    }
    return FieldText(reinterpret_cast<const char*>(&entry) + kSourceAddressOffset, kSourceAddressBytes);
}

bool IpChannelRecordRules::IsBoundToDevice(const NET_DVR_STREAM_MODE& entry) {
    return entry.byGetStreamType == kKindDevice && DeviceId(entry) != 0;
}

bool IpChannelRecordRules::FreeForPagedAdd(const NET_DVR_STREAM_MODE& entry) {
    return entry.byGetStreamType == kKindDevice && DeviceId(entry) == 0;
}

bool IpChannelRecordRules::FreeForGuide(const NET_DVR_STREAM_MODE& entry) {
    switch (entry.byGetStreamType) {
        case kKindDevice:
            return DeviceId(entry) == 0;
        case kKindIpServer:
        case kKindDdns: {
            const std::string address = SourceAddress(entry);
            return address.empty() || address == kIpcRecordAnyV4;
        }
        default:
            return false;
    }
}

IpChannelRecordRules::UpgradeScan IpChannelRecordRules::UpgradeListing(const NET_DVR_STREAM_MODE& entry) {
    switch (entry.byGetStreamType) {
        case kKindDevice:
            return DeviceId(entry) != 0 ? UpgradeScan::List : UpgradeScan::Skip;
        case kKindIpServer: {
            const std::string address = SourceAddress(entry);
            return address.empty() || address == kIpcRecordAnyV4 ? UpgradeScan::EndGroup : UpgradeScan::List;
        }
        case kKindDdns:
            return SourceAddress(entry).empty() ? UpgradeScan::EndGroup : UpgradeScan::List;
        default:
            return UpgradeScan::Skip;
    }
}

void IpChannelRecordRules::MakeBlank(NET_DVR_IPDEVINFO& entry) {
    std::memset(&entry, 0, sizeof(entry));
    StoreField(entry.struIP.sIpV4, kIpcRecordAnyV4);
    StoreField(entry.struIP.sIpV6, kIpcRecordAnyV6);
}

bool IpChannelRecordRules::IsBlank(const NET_DVR_IPDEVINFO& entry) {
    NET_DVR_IPDEVINFO blank;
    MakeBlank(blank);
    return std::memcmp(&blank, &entry, sizeof(entry)) == 0;
}

int IpChannelRecordRules::FirstBlankSlot(const NET_DVR_IPPARACFG_V40& group) {
    for (int slot = 0; slot < kDeviceSlots; ++slot) {
        if (IsBlank(group.struIPDevInfo[slot])) {
            return slot;
        }
    }
    return -1;
}

int IpChannelRecordRules::FirstUnusedSlot(const NET_DVR_IPPARACFG_V40& group) {
    for (int slot = 0; slot < kDeviceSlots; ++slot) {
        if (group.struIPDevInfo[slot].byEnable == 0) {
            return slot;
        }
    }
    return -1;
}

std::string IpChannelRecordRules::FieldText(const void* field, size_t width) {
    const auto* bytes = static_cast<const char*>(field);
    const void* end = std::memchr(bytes, 0, width);
    const size_t length = end == nullptr ? width : static_cast<size_t>(static_cast<const char*>(end) - bytes);
    return std::string(bytes, length);
}

bool IpChannelRecordRules::StoreField(void* field, size_t width, const std::string& text) {
    auto* bytes = static_cast<char*>(field);
    const size_t length = text.size() < width ? text.size() : width;
    std::memcpy(bytes, text.data(), length);
    std::memset(bytes + length, 0, width - length);
    return text.size() <= width;
}

}  // namespace KELO_CORE_NS
