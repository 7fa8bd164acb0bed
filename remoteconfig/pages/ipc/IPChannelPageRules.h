#ifndef YK_CONFIG_PAGES_IPC_IPCHANNELPAGERULES_H
#define YK_CONFIG_PAGES_IPC_IPCHANNELPAGERULES_H

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "RecordSlot.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The channels page without widgets: the analog and IP channel rows of the
// 64-channel groups, their link state, security level and recording state
// texts, the button states a selection gives, the analog flags back into
// group 0, and which groups Apply writes.
// Counts the device sends are bounded here, so that no index goes past a
// record.
class IPChannelPageRules {
public:
    // The window's ability parse still reads the whole-device record by its
    // id; the id is the row's.
    static constexpr int kIPParamId = RecordRow<IPParamConfig>::kConfigId;
    // What a camera's password field holds, without a terminator.
    static constexpr int kPasswordBytes = 16;
    static constexpr int kPagedDeviceType = 203;
    static constexpr int kGroupChannels = 64;
    static constexpr int kMaxAnalogChannels = 64;
    static constexpr int kLinkStateIndexes = 256;
    // Cameras of this protocol take no network, password or activation
    // settings from the page.
    static constexpr int kFixedProtocol = 37;
    static constexpr int kInactiveLevel = 1;

    struct SAnalogRow {
        bool enabled = false;
        QString name;
    };
    struct SIPRow {
        int index = 0;  // IP channel index: group * 64 + entry
        bool online = false;
        QString name;
        int protocol = 0;  // of the channel's IP device entry
    };

    // Groups whose records the page may read: the group count of group 0,
    // none when negative, never more than the digital channels need nor
    // more than any recorder holds.
    static int GroupCount(const NET_DVR_IPPARACFG_V40& group0);
    // At most 64: the size of the enable array.
    static int AnalogCount(const NET_DVR_IPPARACFG_V40& group0);
    static std::vector<SAnalogRow> AnalogRows(const NET_DVR_IPPARACFG_V40& group0);
    // The IP channels of one group: stream entries taken straight from an
    // IP device (source kind 0) with a device number. `entries` bounds the
    // entries looked at (the paged list looks at the digital count's).
    static std::vector<SIPRow> GroupRows(const NET_DVR_IPPARACFG_V40& group, int groupNumber,
                                         int entries = kGroupChannels);
    // The entries the paged list looks at in a group: the digital count's,
    // at most 64.
    static int PagedEntries(const NET_DVR_IPPARACFG_V40& group);
    static bool Online(const NET_DVR_IPPARACFG_V40& group, int index);

    static QString AnalogName(int analog);
    // "IP Camera " and the index + 1, the same on every path and device.
    static QString CameraName(int index);
    static QString OnlineText(bool online);

    // 0 (nothing to show) for indexes without a code.
    static int LinkState(const NET_DVR_DIGITAL_CHANNEL_STATE& states, int index);
    // The link state dialog's text of a code without its full stop.
    static QString LinkStateText(int code);
    static int SecurityLevel(const NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_& levels, int index);
    static QString SecurityText(int level);
    // Empty for a state without text.
    static QString RecordStateText(int state);
    static int RecordState(const NET_DVR_CHAN_GROUP_RECORD_STATUS& status, int entry);

    // What decides the buttons of a selected IP channel.
    struct SSelection {
        bool empty = true;
        int index = 0;
        int protocol = 0;       // column 1 data
        int securityLevel = 0;  // column 2 data
        bool online = false;
        bool pagedDevice = false;
        bool activationOffered = false;  // capable and "SupportActivateIPC"
        // The NIC-selecting start channel and the selected channel's own
        // entry of the ability table: -1 none, 0 no NIC choice, 1 NIC choice.
        bool startSelectsNic = false;
        int channelSelectsNic = -1;
        int addMode = 0;  // of the selected channel's PoE record
        // Whether the channel has a device channel number: without one its
        // camera's settings cannot be addressed.
        bool numbered = true;
    };
    struct SButtons {
        bool modify = false;
        bool remove = false;
        bool netConfig = false;
        bool passwordConfig = false;
        bool activationDecided = false;  // otherwise the button stays as it is
        bool activation = false;
    };
    static SButtons Buttons(const SSelection& selection);

    // Puts the first 64 check states into group 0's enable array; true when
    // any of them differs from what it held. Nothing else is touched.
    static bool StoreAnalog(const std::vector<bool>& enabled, NET_DVR_IPPARACFG_V40& group0);

    // The groups Apply writes, in order: read and changed.
    static std::vector<int> GroupsToWrite(const std::vector<bool>& read, const std::function<bool(int)>& changed);

    // ---- the operations behind the IP channel buttons ----

    // The IP channels the device takes: its parameters' low and high bytes.
    static int IPChannelLimit(const NET_DVR_DEVICECFG_V40& device);
    static bool LimitReached(const NET_DVR_DEVICECFG_V40& device, int rows);

    // The IP device number of the channel's stream entry (0: none).
    static int DeviceNumber(const NET_DVR_IPPARACFG_V40& group, int index);
    // The camera of an IP channel, looked up in the channel's own group (the
    // one read for the channel): entry (n - 1) mod 64 of its IP device
    // table. Every operation finds a channel's camera so, so that none
    // reads or clears the entry of another camera. Null when the entry
    // names no device.
    static const NET_DVR_IPDEVINFO* Camera(const NET_DVR_IPPARACFG_V40& group, int index);
    // Online and with a camera: what the network and password settings need.
    static bool CameraReachable(const NET_DVR_IPPARACFG_V40& group, int index);
    static QString CameraAddress(const NET_DVR_IPDEVINFO& camera);
    static QString CameraPort(const NET_DVR_IPDEVINFO& camera);

    // Removes the channel from its group's record: its stream entry goes,
    // and its camera's entry too when no other channel of the group takes
    // its stream from that camera.
    static void RemoveChannel(NET_DVR_IPPARACFG_V40& group, int index);

    // The device channel number of an IP channel, by which its camera's own
    // settings (PoE add mode, network, password, activation) are addressed.
    // None when a start the device got wrong puts it outside an int: such a
    // channel's settings are addressed nowhere, never at a wrapped number
    // that may be another camera's.
    static std::optional<int> DeviceChannel(int startChannel, int index);

    // A password the camera's 16-byte field holds whole; a longer one is
    // refused rather than cut to one the operator never typed.
    static bool PasswordFits(const QByteArray& password) { return password.size() <= kPasswordBytes; }
    // The password change: the camera's stored password as the old one, the
    // new one zero-padded (16 bytes without terminator when it fills them).
    static NET_DVR_IPC_PASSWD PasswordRecord(const NET_DVR_IPDEVINFO& camera, const QByteArray& newPassword);
    // The activation: with `useOwn` the typed password is set (flag 1), else
    // the recorder's admin password is (flag 0, no password); the camera's
    // user name and the device channel number.
    static NET_DVR_ACTIVATE_IPC_PARAM ActivationRecord(int channel, const NET_DVR_IPDEVINFO* camera, bool useOwn,
                                                       const QByteArray& password);

    // What the window hands to the channel dialog besides the records: the
    // group given as the current one and the groups of its table (none for
    // a paged device, which gets its one group as the current record).
    struct SHandOver {
        bool modify = false;
        int channelIndex = 0;  // within the group
        int groupNo = 0;
        int currentGroup = 0;
        std::vector<int> tableGroups;
        int freeChannels = 0;
        unsigned char ipChannelCount = 0;
    };
    // `groups` is group 0's count; `index` the modified channel (modify).
    static SHandOver AddHandOver(const NET_DVR_DEVICECFG_V40& device, int rows, bool pagedDevice, int groups);
    static SHandOver ModifyHandOver(const NET_DVR_DEVICECFG_V40& device, int index, bool pagedDevice, int groups);
    // The groups to take back from an accepted dialog, each with the record
    // it gave: for a paged device the one group it was given (an add: the
    // group of the channel it chose), otherwise every group of 0 to
    // `groups` - 1 that its table holds. A group it returns no record for
    // keeps its working copy: an empty record written back would wipe the
    // group's channels at Apply.
    static std::vector<int> GroupsBack(const SHandOver& handOver, bool pagedDevice, int dialogChannelIndex,
                                       const std::map<int, NET_DVR_IPPARACFG_V40>& table, int groups);
};

}  // namespace YKConfig

#endif
