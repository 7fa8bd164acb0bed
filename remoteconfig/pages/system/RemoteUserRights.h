#ifndef YK_CONFIG_PAGES_SYSTEM_REMOTEUSERRIGHTS_H
#define YK_CONFIG_PAGES_SYSTEM_REMOTEUSERRIGHTS_H

#include <QString>

#include <bitset>
#include <string>
#include <vector>

#include "UserAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The rights side of the device user dialog without widgets: the 24
// permissions an account can hold, the permission rows a user level is
// offered (from the user capability document), the channel rows, and how
// rights move between those rows and the account's record.
//
// A permission is a type 0 to 23: 0 to 9 local, 10 to 23 remote. Its right
// byte is local byte `type` or remote byte `type - 10`; eight of them are
// also granted per channel, through a list of channel numbers in the record.
class RemoteUserRights {
public:
    static constexpr int kTypeCount = 24;
    static constexpr int kLocalTypeCount = 10;
    // Listed by no capability token and never by the default rows; its
    // right byte is always written as 0.
    static constexpr int kReservedType = 21;
    static constexpr int kLocalChannelManagement = 7;
    static constexpr int kRemoteChannelManagement = 22;
    static constexpr int kRemotePreview = 17;
    static constexpr int kChannelListLength = NET_DVR_MAX_CHANNUM_V40;
    static constexpr int kIpSlots = NET_DVR_MAX_CHANNUM_V30;

    // Which list a capability token is looked for in.
    enum UserType { kLocalKind = 0, kRemoteKind = 1 };

    // The row text (translated), its tooltip and the capability token; empty
    // outside 0 to 23 (the token also for the reserved type).
    static QString PermissionTypeToString(int type);
    static QString PermissionTypeToTooltipString(int type);
    static std::string PermissionAbilityTypeToString(int type);
    // The type a row text (of either kind) or a token of `kind` names; -1
    // when none. The tokens of 6, 7 and 22 name nothing here: a document's
    // "parametersView" and "channelManagement" never make a row.
    static int StringToPermissionType(const QString& text, int kind);
    // Index of the type's byte in the local or remote right bytes; -1
    // outside 0 to 23.
    static int GetPermissionSdkValue(int type);
    static bool IsLocal(int type) { return type >= 0 && type < kLocalTypeCount; }
    // The per-channel list of a channel-bound type (0, 1, 2, 8, 10, 11, 12,
    // 17); null for every other type.
    static DWORD* ChannelList(NET_DVR_USER_INFO_V40& user, int type);
    static const DWORD* ChannelList(const NET_DVR_USER_INFO_V40& user, int type);
    static bool IsChannelBound(int type);

    // One permission row: its type and whether it starts checked.
    struct SRow {
        int type = -1;
        bool checked = false;
        bool operator==(const SRow& other) const { return type == other.type && checked == other.checked; }
    };
    // What the rows of a level depend on besides the document.
    struct SContext {
        int mode = 0;    // the dialog's operate type
        int level = -1;  // the level list's current item data, -1 without one
        bool levelChanged = false;
        bool ipChannels = false;  // the first IP channel block lists IP channels
    };
    // "viewer", "operator", "admin" for the levels 0, 1, 2; empty otherwise.
    static std::string LevelName(int level);

    // The permission rows for the level, in the form the document allows:
    // all three typed remote elements give the capability form, the first
    // alone the older form, none the default rows. Each type is listed at
    // most once, at its first place, also where a level's elements lead to
    // the default rows twice.
    static std::vector<SRow> PermissionRows(const UserAbility& ability, const SContext& context);
    // The three forms, appending to `rows` (a type already listed is
    // skipped).
    static void ShowPermissionType(std::vector<SRow>& rows, const UserAbility& ability, const std::string& level,
                                   const SContext& context);
    static void ShowPermissionTypeOld(std::vector<SRow>& rows, const UserAbility& ability, const std::string& level,
                                      const SContext& context);
    static void ShowPermissionTypeDefault(std::vector<SRow>& rows, const UserAbility& ability, const SContext& context);
    // The channel management rows, unchecked, only where the first IP block
    // has IP channels.
    static void AddLocalChannelManagementPermission(std::vector<SRow>& rows, const SContext& context);
    static void AddRemoteChannelManagementPermission(std::vector<SRow>& rows, const SContext& context);

    // One channel row: its text and the device channel it stands for.
    struct SChannelRow {
        QString text;
        int channel = 0;
    };
    // "Camera nn" for the analog channels 1 to `analog`, then "IP Camera nn"
    // for every IP slot of the first block that has a device assigned and a
    // channel number an int holds: a new account is granted every listed
    // channel as it stands, so a row without a number is not listed.
    static std::vector<SChannelRow> ChannelRows(int analog, const NET_DVR_IPPARACFG_V40* first);
    static bool IpSlotUsed(const NET_DVR_IPPARACFG_V40& block, int slot);
    static bool HasIpChannels(const NET_DVR_IPPARACFG_V40* first) {
        return first != nullptr && first->dwDigitalChanNum != 0;
    }

    // Channel numbers a row can be marked or saved for: those a list can
    // hold (1 to 512).
    static bool MarkableChannel(int channel) { return channel >= 1 && channel <= kChannelListLength; }
    // Flag c - 1 for every channel c of the type's list, read up to its end
    // mark; no flags for a type without a list.
    static std::bitset<kChannelListLength> ChannelFlags(const NET_DVR_USER_INFO_V40& user, int type);
    // A channel row's number and check state.
    struct SChannelMark {
        int channel = 0;
        bool checked = false;
    };
    // The type's list rewritten from the marks: the checked channels in
    // ascending order, ended unless all 512 are used, zeros after.
    static void SaveChannelRight(NET_DVR_USER_INFO_V40& user, int type, const std::vector<SChannelMark>& marks);
    // A new account: every list empty, then each checked channel-bound row
    // grants every listed channel.
    static void InitChanPermission(NET_DVR_USER_INFO_V40& user, const std::vector<SRow>& rows,
                                   const std::vector<int>& channels);
    // The permission list's aggregate check state: 0 (none checked) empties
    // all eight lists, 2 (all) grants channels 1 to 512 in each; 1 changes
    // nothing.
    static void HeaderStateChanged(NET_DVR_USER_INFO_V40& user, int state);

    // Whether the record grants the type (never the reserved type).
    static bool StoredGranted(const NET_DVR_USER_INFO_V40& user, int type);
    // The local and remote right bytes replaced whole by the rows' checks;
    // permissions without a row, and the reserved type, become 0.
    static void CollectRights(NET_DVR_USER_INFO_V40& user, const std::vector<SRow>& rows);
};

}  // namespace YKConfig

#endif
