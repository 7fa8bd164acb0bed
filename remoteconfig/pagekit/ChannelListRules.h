#ifndef YK_CONFIG_PAGEKIT_CHANNELLISTRULES_H
#define YK_CONFIG_PAGEKIT_CHANNELLISTRULES_H

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "RecordSlot.h"
#include "xrnetsdk/NetSdkDevice.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace YKConfig {

class CDevConfigUnify;

// The camera lists of the per-channel pages, without widgets: which analog
// and IP channels a device's records offer, in combo order, with the
// channel lists a "copy to" works on. The host, the picture page and the
// two-way audio page each read the records their own way; the records are
// taken as the device sent them and no count in them reaches past them.
class ChannelListRules {
public:
    // The record of one group of 64 IP channels, by its row, for the
    // readers that ask a worker for groups by id.
    static constexpr int kIpGroupId = CRecordSlot<IPPramWithGroupConfig>::ConfigId();
    static constexpr int kEntriesPerGroup = NET_DVR_MAX_CHANNUM_V30;
    // Stream-acquisition kind of an entry naming its IP device by a 16-bit
    // id at union offset 2.
    static constexpr int kStreamFromDeviceById = 6;
    // The CVR combo shows one page of channels at a time.
    static constexpr int kCvrPageSize = 64;

    struct Item {
        bool ip = false;
        // The number shown after "Analog Channel" or "IP Channel".
        int shown = 0;
        // The device channel number, the item's data.
        int channel = 0;
        bool operator==(const Item& other) const {
            return ip == other.ip && shown == other.shown && channel == other.channel;
        }
    };

    // A read a list could not do without: the record's config id (0 when
    // none failed) with the error pair it failed with, kept so that the
    // page tells it in its own box after its other reads replaced the
    // library's last error.
    struct SUnread {
        int configId = 0;
        int errorKind = 0;
        int errorCode = 0;
        bool Failed() const { return configId != 0; }
        // The device parameters' read rather than an IP channel record's.
        bool OfDeviceParameters() const;
    };

    struct List {
        std::vector<Item> items;
        std::vector<int> analog;
        std::vector<int> ip;
        int firstIpChannel = 0;
        // The IP channel groups whose read failed, group 0 among them;
        // their channels are not listed.
        int unreadGroups = 0;
        // The two-way audio list's failed read, told by the page.
        SUnread unread;
    };

    // Group number -> its record, as read; a group whose read failed is
    // there zero-filled, a group never read is missing.
    using Groups = std::map<int, NET_DVR_IPPARACFG_V40>;
    // Reads one group of IP channels; false when the read failed.
    using GroupReader = std::function<bool(int group, NET_DVR_IPPARACFG_V40& record)>;

    // The analog channels the record enables, as channel i + 1 for enable
    // byte i equal to 1; the count is read inside the 64-entry table only.
    static void AddEnabledAnalog(const NET_DVR_IPPARACFG_V40& record, List& list);
    // Every analog channel 1 up to the device parameters' count.
    static void AddDeviceAnalog(const NET_DVR_DEVICECFG_V40& device, List& list);

    // Whether the device parameters state any IP channel. A device that
    // states none refuses the IP parameters too, which then tells of no
    // camera missing from a list.
    static bool StatesIpChannels(const NET_DVR_DEVICECFG_V40& device);
    // The same through a window's hub; true when the device parameters
    // cannot be read either, as a list may then lack IP cameras.
    static bool ReadStatesIpChannels(CDevConfigUnify& hub);

    // Whether the host lists an entry: kind 0 with either device-id byte
    // set and online, kind 6 with its 16-bit id set and online, kind 1 with
    // its server slot valid.
    static bool HostListsEntry(const NET_DVR_STREAM_MODE& entry);
    // The picture page lists kind 0 entries with a 16-bit id and online.
    static bool PictureListsEntry(const NET_DVR_STREAM_MODE& entry);
    // A CVR device lists kind 0 entries with the low id byte and online.
    static bool CvrListsEntry(const NET_DVR_STREAM_MODE& entry);

    // The host's list from group 0 and the other groups read: analog
    // channels of group 0, then IP channel o (from 0 below the digital
    // channel count) from entry o mod 64 of group o / 64, as long as that
    // group was read.
    static List ForHost(const Groups& groups);
    // The picture page's list: analog channels of the IP parameters, IP
    // channels of each group read, from the parameters' first IP channel.
    static List ForPicture(const NET_DVR_IPPARACFG_V40& ipParams, const Groups& groups);

    // The same lists read through a window's hub, falling back to the
    // device parameters (analog channels only) when the IP parameters
    // cannot be read; both false reads give an empty list. Both lists
    // count unread IP parameters (the host's group 0) among their unread
    // groups.
    static List ReadForHost(CDevConfigUnify& hub);
    static List ReadForPicture(CDevConfigUnify& hub);
    // The two-way audio page: analog channels only, enabled ones of the IP
    // parameters, or all of the device parameters without an enable test;
    // `unread` as IpParamsUnread judges the IP parameters' failure.
    static List ReadForVoiceTalk(CDevConfigUnify& hub);

    // What a failed read of the whole device's IP parameters comes to, by
    // the device parameters' read: a device stating no IP channels refuses
    // them without fault, so nothing; one stating some, that failure; with
    // the device parameters unread too, their failure, since without them
    // nobody knows whether the IP parameters were there to read.
    static SUnread IpParamsUnread(const SSlotResult& ipRead, const SSlotReadResult& deviceRead,
                                  const NET_DVR_DEVICECFG_V40& device);
    // Reads groups 1 up to group 0's group count - 1 into `groups`, no more
    // than the device's channels fill; the number of groups that failed.
    static int ReadGroups(const NET_DVR_IPPARACFG_V40& group0, const GroupReader& read, Groups& groups);

    // A CVR device's channels, filled group by group as the reader reports.
    struct CvrFill {
        int firstIpChannel = 0;
        // Every listed channel number, in arrival order.
        std::vector<int> ip;
        // What the combo shows: the first 64 channels.
        std::vector<Item> items;
        int pageMaximum = 1;
        // The groups listed in this fill; a report of a run that a newer
        // request superseded brings one again.
        std::set<int> groupsListed;
    };
    // Starts a fill from group 0: no channels, one page.
    static CvrFill StartCvrFill(const NET_DVR_IPPARACFG_V40& group0);
    // Lists one group's channels; false when the group was listed already
    // in this fill and nothing changed.
    static bool AddCvrGroup(CvrFill& fill, int group, const NET_DVR_IPPARACFG_V40& record);
    // The combo items of spin box page `page` (from 1): the fill's channels
    // from (page - 1) x 64 on, at most 64; empty when the page starts at or
    // past the end.
    static std::vector<Item> CvrPage(const std::vector<int>& ip, int firstIpChannel, int page);
    // Whether the page starts beyond the listed channels, so that choosing
    // it changes nothing.
    static bool CvrPageBeyond(const std::vector<int>& ip, int page);

    // The index of the item carrying the channel, -1 when none does.
    static int IndexOf(const std::vector<Item>& items, int channel);
};

}  // namespace YKConfig

#endif
