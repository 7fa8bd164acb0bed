#ifndef KELO_MODULE_PUBLIC_IPCHANNELRECORDRULES_H
#define KELO_MODULE_PUBLIC_IPCHANNELRECORDRULES_H

// The rules of a recorder's IP channel group record (NET_DVR_IPPARACFG_V40,
// one per 64 IP channels) that every window reading or writing it shares:
// how channels and device entries are numbered across groups, the blank
// device entry, the stream source kinds, the fixed-width texts and binding a
// channel to a device entry. Both binaries build it, each in its own
// namespace; the rules are the same in both.
//
// The record comes from the device and may hold anything: every lookup here
// is bounded by the record, and a device id that names no slot is "no
// device", never an index.

#include <cstddef>
#include <optional>
#include <string>

#include "Public/GuiVariant.h"
#include "XRNetSDK.h"

namespace KELO_CORE_NS {

class IpChannelRecordRules {
public:
    IpChannelRecordRules() = delete;

    static constexpr int kGroupChannels = NET_DVR_MAX_CHANNUM_V30;
    static constexpr int kDeviceSlots = NET_DVR_MAX_IP_DEVICE_V40;

    // Stream source kinds (the entry's first byte) these rules know.
    static constexpr int kKindDevice = NET_DVR_STREAM_FROM_DEVICE;
    static constexpr int kKindIpServer = NET_DVR_STREAM_FROM_IP_SERVER;
    static constexpr int kKindDdns = NET_DVR_STREAM_FROM_DDNS;
    // The address text of kinds 2 and 5 from entry byte 8 to the entry's end.
    static constexpr size_t kSourceAddressOffset = 8;
    static constexpr size_t kSourceAddressBytes = sizeof(NET_DVR_STREAM_MODE) - kSourceAddressOffset;

    // ---- numbering ----
    static int FullIndex(int group, int position) { return group * kGroupChannels + position; }
    // Both are -1 for a negative index.
    static int GroupOf(int fullIndex) { return fullIndex < 0 ? -1 : fullIndex / kGroupChannels; }
    static int PositionOf(int fullIndex) { return fullIndex < 0 ? -1 : fullIndex % kGroupChannels; }
    // Group count and start channel: only group 0's record carries them. A
    // negative count is no group, and no count reaches past the groups a
    // recorder holds.
    static int GroupCount(const NET_DVR_IPPARACFG_V40& group0);
    // The groups worth reading: the stated count, but never more than the
    // device's own IP channels fill (64 a group, group 0 always when stated)
    // nor more than any recorder holds. A device that states more has sent
    // rubbish, and every group read is a blocking request.
    static constexpr int kMostGroups = NET_DVR_MAX_CHANNUM_V40 / kGroupChannels;
    static int ReadableGroups(const NET_DVR_IPPARACFG_V40& group0);
    // Whether the stated count is one a recorder can mean; anything else is
    // the device's error, to be said.
    static bool GroupCountSound(const NET_DVR_IPPARACFG_V40& group0);
    // Whether IP channel numbers from this start stay inside an int for
    // every channel a recorder can hold; a start below 1 names no channel.
    static bool StartChannelSound(const NET_DVR_IPPARACFG_V40& group0);
    static int StartChannel(const NET_DVR_IPPARACFG_V40& group0) { return group0.lStartDigitalChan; }
    // The recorder's channel number of an IP channel.
    static long long ChannelNumber(const NET_DVR_IPPARACFG_V40& group0, int fullIndex);
    // A first channel the device stated (its start, or a copy of it) plus an
    // offset, worked out in 64 bits: the channel or index when an int holds
    // it, none when it does not. The start may be anything the record held,
    // so a page never adds to it in int; what a row no int can number
    // becomes is the page's rule, given as `outside` in the second form.
    static std::optional<int> OffsetChannel(long long first, long long offset);
    static int OffsetChannel(long long first, long long offset, int outside) {
        return OffsetChannel(first, offset).value_or(outside);
    }

    // ---- device ids ----
    // Where a device id points: slot (id - 1) % 64 of group (id - 1) / 64.
    struct SDeviceSlot {
        int group = -1;
        int slot = -1;
    };
    // False for id 0 (no device) and for ids past `groups` groups (when
    // `groups` is not negative); `where` is then left as "none".
    static bool DeviceSlot(int deviceId, SDeviceSlot& where, int groups = -1);
    static int DeviceId(int group, int slot) { return group * kDeviceSlots + slot + 1; }
    // The device id of a stream source entry, from both of its bytes
    // (offsets 5 and 7), whatever its kind; the record overload gives 0 for a
    // position outside 0..63.
    static int DeviceId(const NET_DVR_STREAM_MODE& entry);
    static int DeviceId(const NET_DVR_IPPARACFG_V40& group, int position);
    // Binding: kind 0, the id's low byte at offset 5 and its high byte at 7.
    static void Bind(NET_DVR_STREAM_MODE& entry, int deviceId);
    // The entry of a device id within one group's record: null when the id
    // names no device or a slot of another group.
    static const NET_DVR_IPDEVINFO* EntryInGroup(const NET_DVR_IPPARACFG_V40& group, int groupNumber, int deviceId);

    // ---- stream source entries ----
    static int Kind(const NET_DVR_STREAM_MODE& entry) { return entry.byGetStreamType; }
    // The address text of a kind 2 or 5 entry (empty for every other kind).
    static std::string SourceAddress(const NET_DVR_STREAM_MODE& entry);
    // Kind 0 bound to a device (either byte of the id set).
    static bool IsBoundToDevice(const NET_DVR_STREAM_MODE& entry);

    // The "free" and "listed" rules of the windows that pick channels; each
    // window has its own and they differ on purpose.
    // A type-203 recorder's add list: kind 0 with both bytes of the id 0.
    static bool FreeForPagedAdd(const NET_DVR_STREAM_MODE& entry);
    // The add guide's free channels: kind 0 with id 0, or kind 2 or 5 whose
    // address is empty or "0.0.0.0".
    static bool FreeForGuide(const NET_DVR_STREAM_MODE& entry);
    // The camera upgrade's list scan over one group.
    enum class UpgradeScan {
        List,      // listed
        Skip,      // not listed, the scan goes on
        EndGroup,  // not listed, and nothing after it in this group either
    };
    static UpgradeScan UpgradeListing(const NET_DVR_STREAM_MODE& entry);

    // ---- device entries ----
    // All zero but the IPv4 text "0.0.0.0" and the IPv6 text "::".
    static void MakeBlank(NET_DVR_IPDEVINFO& entry);
    static bool IsBlank(const NET_DVR_IPDEVINFO& entry);
    // The first blank slot of a group, -1 when none is.
    static int FirstBlankSlot(const NET_DVR_IPPARACFG_V40& group);
    // The first slot whose enable byte is 0, -1 when none is.
    static int FirstUnusedSlot(const NET_DVR_IPPARACFG_V40& group);

    // ---- texts ----
    // A fixed-width text: up to its first zero byte, never past `width`.
    static std::string FieldText(const void* field, size_t width);
    template <size_t N>
    static std::string FieldText(const char (&field)[N]) {
        return FieldText(field, N);
    }
    // Stores at most `width` bytes of `text` and zeroes the rest of the
    // field; true when the whole text fitted. A device-text caller that must
    // not cut a character checks its encoding's length first.
    static bool StoreField(void* field, size_t width, const std::string& text);
    template <size_t N>
    static bool StoreField(char (&field)[N], const std::string& text) {
        return StoreField(field, N, text);
    }
};

}  // namespace KELO_CORE_NS

#endif
