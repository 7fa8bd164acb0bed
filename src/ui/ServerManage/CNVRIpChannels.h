#ifndef KELO_UI_CNVRIPCHANNELS_H
#define KELO_UI_CNVRIPCHANNELS_H

#include <cstdint>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "XRNetSDK.h"

// What the storage server windows read from and write into a server's IP
// channel record, free of widgets: which slots are used, listed or free,
// how they are numbered, which slot records a given camera, placing a
// camera into a free slot and clearing a slot. The channel page, the
// camera-to-channel dialog and the binding pass of a save all go through
// these, so they agree on every rule.
//
// A slot is one stream-mode entry, 0 to 63; slot i is digital channel i + 1.
// The record comes from the server and may hold anything: device numbers
// outside the table, a first channel number of 0 or past the table. Nothing
// here reads or writes outside the record whatever it holds.
class CNVRIpChannels {
public:
    CNVRIpChannels() = delete;

    static constexpr int kSlots = NET_DVR_MAX_CHANNUM_V30;
    static constexpr int kDevices = NET_DVR_MAX_IP_DEVICE_V40;

    // Bytes of a slot's source part that removing the slot clears, by its
    // stream source type (counted from entry byte 4).
    static constexpr int kDevicePartBytes = 36;
    static constexpr int kMediaServerPartBytes = 492;
    static constexpr int kIpServerPartBytes = 298;
    static constexpr int kDdnsPartBytes = 216;

    // The three places that ask "does this slot record that camera" differ
    // in which login types and address fields count.
    enum MatchRule {
        InformationRule,  // the channel page's group text
        SaveRule,         // the binding pass of a save
        TableRule,        // the camera-to-channel dialog's table
    };

    // Where a camera's picture comes from, as the client registered it.
    struct SCameraSource {
        std::string address;  // device address or domain name
        unsigned short port = 0;
        std::string identifier;  // serial number
        int loginType = 0;       // 0 address, 1 domain, 2 IP Server, 3 dynamic DNS
        int channelNo = 0;       // the channel on that device
    };
    static SCameraSource SourceOf(const Kelo7310::tagDeviceData& device, int channelNo);

    // One camera to place into a free slot.
    struct SPlacement {
        Kelo7310::tagDeviceData device;
        int channelNo = 0;
        int streamType = 0;  // 0 main, 1 sub
        int protocol = 0;    // transport protocol of the camera
        bool viaMediaServer = false;
        // Only with viaMediaServer: whether the server still exists, and its data.
        bool mediaServerFound = false;
        std::string mediaServerAddress;
        unsigned short mediaServerPort = 0;
        int mediaServerProtocol = 0;
    };
    enum PlaceResult {
        Placed,
        NoFreeSlot,
        AlreadyPresent,   // the device's entry already feeds a slot with this channel
        NoFreeDevice,     // a new IP device entry is needed and all 64 are taken
        MediaServerGone,  // its stream media server no longer exists
        UnknownLoginType,
    };

    // ---- slots ----
    static int StreamType(const NET_DVR_IPPARACFG_V40& record, int slot);
    // The slot's IP device number when it names an entry of the table
    // (1 to 64), else 0: a number past the table names no device.
    static int DeviceNumber(const NET_DVR_IPPARACFG_V40& record, int slot);
    // In use: direct from a device with a device number, or types 1, 2, 5
    // whatever their flags. What counts for the maximum and what the
    // schedule and file pages list.
    static bool IsInUse(const NET_DVR_IPPARACFG_V40& record, int slot);
    // Shown on the channel page: any type but 0, or 0 with a device number.
    static bool IsListed(const NET_DVR_IPPARACFG_V40& record, int slot);
    // Free for a new camera: types 0, 1, 2, 5 with their own flag clear.
    static bool IsFree(const NET_DVR_IPPARACFG_V40& record, int slot);
    static int CountInUse(const NET_DVR_IPPARACFG_V40& record);

    // ---- numbering ----
    // The record's first digital channel number.
    static long FirstChannel(const NET_DVR_IPPARACFG_V40& record);
    // The first slot the channel page and the camera dialog look at: the
    // first digital channel's, never below 0; kSlots when it is past the table.
    static int FirstSlot(const NET_DVR_IPPARACFG_V40& record);
    // The slots the channel page lists, in order.
    static std::vector<int> ListedSlots(const NET_DVR_IPPARACFG_V40& record);
    // The number the channel page shows for a listed slot: the first
    // digital channel's slot is 1.
    static long ListNumber(const NET_DVR_IPPARACFG_V40& record, int slot);
    // The slot of a zero-based digital channel position as the schedule and
    // file pages count them; -1 when it falls outside the table.
    static int SlotOfPosition(const NET_DVR_IPPARACFG_V40& record, long position);

    // ---- cameras ----
    static bool Matches(const NET_DVR_IPPARACFG_V40& record, int slot, const SCameraSource& camera, MatchRule rule);
    // The first slot from `firstSlot` on that records the camera, -1 none.
    static int FindMatch(const NET_DVR_IPPARACFG_V40& record, const SCameraSource& camera, MatchRule rule,
                         int firstSlot = 0);
    // The first free slot from FirstSlot() on, -1 none.
    static int FindFreeSlot(const NET_DVR_IPPARACFG_V40& record);
    // Writes the camera into the first free slot (and, for a device given by
    // address or domain, into an IP device entry, reusing the device's own).
    // Anything but Placed leaves the record as it was.
    static PlaceResult PlaceCamera(NET_DVR_IPPARACFG_V40& record, const SPlacement& camera, int* slot);
    // Removes the slot's source. A direct slot frees its device entry only
    // when no other direct slot uses it; types other than 0, 1, 2 and 5
    // stay as they are.
    static void ClearSlot(NET_DVR_IPPARACFG_V40& record, int slot);
};

#endif
