#include "system/RemoteUserRights.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <optional>

#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

// The dialog's translation context: the rows are its texts.
QString RemoteUserRightsText(const char* text) { return QCoreApplication::translate("YKConfig::CRemoteUser", text); }

struct SPermissionEntry {
    const char* text;
    const char* token;  // null: no capability token
    int channelList;    // index of the per-channel list, -1 for none
};

// The catalogue in type order. A token names a local permission in a local
// element and a remote one in a remote element.
const SPermissionEntry kRemoteUserPermissions[RemoteUserRights::kTypeCount] = {
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local PTZ Control"), "PTZControl", 5},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Manual Recording"), "record", 1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Playback"), "playback", 3},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Parameter Settings"), "parameterConfig", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Log Query"), "logOrStateCheck", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Advanced Management"), "upgrade", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Parameters View"), "parametersView", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Channel Management"), "channelManagement", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Backup"), "backup", 7},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Local Shutdown/Reboot"), "restartOrShutdown", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote PTZ Control"), "PTZControl", 6},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Manual Recording"), "record", 2},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Playback"), "playback", 4},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Parameter Settings"), "parameterConfig", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Log Query"), "logOrStateCheck", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Advanced Management"), "upgrade", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Voice Talking"), "voiceTalk", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Preview"), "preview", 0},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Alarm Upload"), "alarmOutOrUpload", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Control Local Output"), "contorlLocalOut", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Control Serial Port"), "transParentChannel", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Reservation"), nullptr, -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Channel Management"), "channelManagement", -1},
    {QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Shutdown/Reboot"), "restartOrShutdown", -1},
};
const char* const kRemoteUserUpgradeTip =
    QT_TRANSLATE_NOOP("YKConfig::CRemoteUser", "Remote Upgrade/HDD/Shutdown/Reboot");
const int kRemoteUserUpgradeType = 15;

bool RemoteUserTypeValid(int type) { return type >= 0 && type < RemoteUserRights::kTypeCount; }

// The types whose tokens name nothing when a document is read: the
// parameter view and the channel management rows come from elsewhere.
bool RemoteUserTokenIgnored(int type) {
    return type == 6 || type == RemoteUserRights::kLocalChannelManagement ||
           type == RemoteUserRights::kRemoteChannelManagement || type == RemoteUserRights::kReservedType;
}

void RemoteUserAppend(std::vector<RemoteUserRights::SRow>& rows, int type, bool checked) {
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [type](const RemoteUserRights::SRow& row) { return row.type == type; });
    if (!listed && RemoteUserTypeValid(type)) {
        rows.push_back({type, checked});
    }
}

const std::vector<std::string>& RemoteUserTokens(const OptElement& element) { return element.m_options; }

// A row of the capability forms starts checked when a token of the level's
// default list names it, for a new account or once the level was changed.
bool RemoteUserDefaultCheck(const std::vector<std::string>& defaults, int type, int kind,
                            const RemoteUserRights::SContext& context) {
    if (context.mode != 0 && !context.levelChanged) {
        return false;
    }
    for (const std::string& token : defaults) {
        if (RemoteUserRights::StringToPermissionType(QString::fromStdString(token), kind) == type) {
            return true;
        }
    }
    return false;
}

// The default lists of a level name: viewer's or operator's, none else.
struct SRemoteUserDefaults {
    const std::vector<std::string>* local = nullptr;
    const std::vector<std::string>* remote = nullptr;
};
SRemoteUserDefaults RemoteUserDefaultsOf(const UserAbility& ability, const std::string& level) {
    if (level == "viewer") {
        return {&RemoteUserTokens(ability.viewerDefaultPermission.localPermission.permissionType.permissions),
                &RemoteUserTokens(ability.viewerDefaultPermission.remotePermission.permissionType.permissions)};
    }
    if (level == "operator") {
        return {&RemoteUserTokens(ability.operatorDefaultPermission.localPermission.permissionType.permissions),
                &RemoteUserTokens(ability.operatorDefaultPermission.remotePermission.permissionType.permissions)};
    }
    return {};
}

void RemoteUserFill(DWORD* list, DWORD value) {
    for (int i = 0; i < RemoteUserRights::kChannelListLength; ++i) {
        list[i] = value;
    }
}

}  // namespace

QString RemoteUserRights::PermissionTypeToString(int type) {
    return RemoteUserTypeValid(type) ? RemoteUserRightsText(kRemoteUserPermissions[type].text) : QString();
}

QString RemoteUserRights::PermissionTypeToTooltipString(int type) {
    if (type == kRemoteUserUpgradeType) {
        return RemoteUserRightsText(kRemoteUserUpgradeTip);
    }
    return PermissionTypeToString(type);
}

std::string RemoteUserRights::PermissionAbilityTypeToString(int type) {
    if (!RemoteUserTypeValid(type) || kRemoteUserPermissions[type].token == nullptr) {
        return std::string();
    }
    return kRemoteUserPermissions[type].token;
}

int RemoteUserRights::StringToPermissionType(const QString& text, int kind) {
    for (int type = 0; type < kTypeCount; ++type) {
        if (text == PermissionTypeToString(type)) {
            return type;
        }
        const bool kindMatches = IsLocal(type) ? kind == kLocalKind : kind == kRemoteKind;
        if (kindMatches && !RemoteUserTokenIgnored(type) && text == QLatin1String(kRemoteUserPermissions[type].token)) {
            return type;
        }
    }
    return -1;
}

int RemoteUserRights::GetPermissionSdkValue(int type) {
    if (!RemoteUserTypeValid(type)) {
        return -1;
    }
    return IsLocal(type) ? type : type - kLocalTypeCount;
}

DWORD* RemoteUserRights::ChannelList(NET_DVR_USER_INFO_V40& user, int type) {
    if (!RemoteUserTypeValid(type)) {
        return nullptr;
    }
    DWORD* const lists[] = {user.dwNetPreviewRight,    user.dwLocalRecordRight, user.dwNetRecordRight,
                            user.dwLocalPlaybackRight, user.dwNetPlaybackRight, user.dwLocalPTZRight,
                            user.dwNetPTZRight,        user.dwLocalBackupRight};
    const int k = kRemoteUserPermissions[type].channelList;
    return k >= 0 ? lists[k] : nullptr;
}

const DWORD* RemoteUserRights::ChannelList(const NET_DVR_USER_INFO_V40& user, int type) {
    return ChannelList(const_cast<NET_DVR_USER_INFO_V40&>(user), type);
}

bool RemoteUserRights::IsChannelBound(int type) {
    return RemoteUserTypeValid(type) && kRemoteUserPermissions[type].channelList >= 0;
}

std::string RemoteUserRights::LevelName(int level) {
    switch (level) {
        case 0:
            return "viewer";
        case 1:
            return "operator";
        case 2:
            return "admin";
        default:
            return std::string();
    }
}

std::vector<RemoteUserRights::SRow> RemoteUserRights::PermissionRows(const UserAbility& ability,
                                                                     const SContext& context) {
    std::vector<SRow> rows;
    const std::string level = LevelName(context.level);
    const bool allTyped = std::all_of(ability.remotePermissions.begin(), ability.remotePermissions.end(),
                                      [](const RemotePermission& element) { return element.m_bCapable; });
    if (allTyped) {
        ShowPermissionType(rows, ability, level, context);
    } else if (ability.remotePermissions[0].m_bCapable) {
        ShowPermissionTypeOld(rows, ability, level, context);
    } else {
        ShowPermissionTypeDefault(rows, ability, context);
    }
    return rows;
}

void RemoteUserRights::ShowPermissionType(std::vector<SRow>& rows, const UserAbility& ability, const std::string& level,
                                          const SContext& context) {
    int pair = -1;
    if (level == "admin") {
        pair = 0;
    } else if (level == "viewer") {
        pair = 1;
    } else if (level == "operator") {
        pair = 2;
    } else {
        return;
    }
    const LocalPermission& local = ability.localPermissions[pair];
    if (local.m_bCapable) {
        if (local.permissionType.type.empty()) {
            ShowPermissionTypeDefault(rows, ability, context);
        } else if (local.permissionType.type == level) {
            for (const std::string& token : RemoteUserTokens(local.permissionType.permissions)) {
                RemoteUserAppend(rows, StringToPermissionType(QString::fromStdString(token), kLocalKind), false);
            }
            AddLocalChannelManagementPermission(rows, context);
        }
    }
    const RemotePermission& remote = ability.remotePermissions[pair];
    if (remote.m_bCapable) {
        if (remote.permissionType.type.empty()) {
            ShowPermissionTypeDefault(rows, ability, context);
        } else if (remote.permissionType.type == level) {
            // The administrator's remote rows are never preset.
            const SRemoteUserDefaults defaults = RemoteUserDefaultsOf(ability, level);
            for (const std::string& token : RemoteUserTokens(remote.permissionType.permissions)) {
                const int type = StringToPermissionType(QString::fromStdString(token), kRemoteKind);
                const bool checked =
                    defaults.remote != nullptr && RemoteUserDefaultCheck(*defaults.remote, type, kRemoteKind, context);
                RemoteUserAppend(rows, type, checked);
            }
            AddRemoteChannelManagementPermission(rows, context);
        }
    }
}

void RemoteUserRights::ShowPermissionTypeOld(std::vector<SRow>& rows, const UserAbility& ability,
                                             const std::string& level, const SContext& context) {
    if (level != "admin" && level != "viewer" && level != "operator" && !level.empty()) {
        return;
    }
    const SRemoteUserDefaults defaults = RemoteUserDefaultsOf(ability, level);
    const UserTypeAndPermission& local = ability.localPermissions[0].permissionType;
    if (ability.localPermissions[0].m_bCapable && local.type.empty() && !local.permissions.m_options.empty()) {
        for (const std::string& token : local.permissions.m_options) {
            const int type = StringToPermissionType(QString::fromStdString(token), kLocalKind);
            const bool checked =
                defaults.local != nullptr && RemoteUserDefaultCheck(*defaults.local, type, kLocalKind, context);
            RemoteUserAppend(rows, type, checked);
        }
        AddLocalChannelManagementPermission(rows, context);
    }
    const UserTypeAndPermission& remote = ability.remotePermissions[0].permissionType;
    if (ability.remotePermissions[0].m_bCapable && remote.type.empty() && !remote.permissions.m_options.empty()) {
        for (const std::string& token : remote.permissions.m_options) {
            const int type = StringToPermissionType(QString::fromStdString(token), kRemoteKind);
            const bool checked =
                defaults.remote != nullptr && RemoteUserDefaultCheck(*defaults.remote, type, kRemoteKind, context);
            RemoteUserAppend(rows, type, checked);
        }
        AddRemoteChannelManagementPermission(rows, context);
    }
}

void RemoteUserRights::ShowPermissionTypeDefault(std::vector<SRow>& rows, const UserAbility& ability,
                                                 const SContext& context) {
    // Only a new guest or operator starts with rights; the tokens are
    // compared as they stand, so the parameter view and channel management
    // defaults count here.
    const SRemoteUserDefaults defaults =
        context.mode == 0 ? RemoteUserDefaultsOf(ability, LevelName(context.level)) : SRemoteUserDefaults();
    for (int type = 0; type < kTypeCount; ++type) {
        if (type == kReservedType) {
            continue;
        }
        const std::vector<std::string>* list = IsLocal(type) ? defaults.local : defaults.remote;
        const bool checked = list != nullptr &&
                             std::find(list->begin(), list->end(), PermissionAbilityTypeToString(type)) != list->end();
        RemoteUserAppend(rows, type, checked);
    }
}

void RemoteUserRights::AddLocalChannelManagementPermission(std::vector<SRow>& rows, const SContext& context) {
    if (context.ipChannels) {
        RemoteUserAppend(rows, kLocalChannelManagement, false);
    }
}

void RemoteUserRights::AddRemoteChannelManagementPermission(std::vector<SRow>& rows, const SContext& context) {
    if (context.ipChannels) {
        RemoteUserAppend(rows, kRemoteChannelManagement, false);
    }
}

bool RemoteUserRights::IpSlotUsed(const NET_DVR_IPPARACFG_V40& block, int slot) {
    if (slot < 0 || slot >= kIpSlots) {
        return false;
    }
    const auto* entry = reinterpret_cast<const BYTE*>(&block.struStreamMode[slot]);
    return entry[0] == 0 && (entry[5] != 0 || entry[7] != 0);
}

std::vector<RemoteUserRights::SChannelRow> RemoteUserRights::ChannelRows(int analog,
                                                                         const NET_DVR_IPPARACFG_V40* first) {
    std::vector<SChannelRow> rows;
    for (int n = 1; n <= analog; ++n) {
        rows.push_back({RemoteUserRightsText("Camera ") + QString::asprintf("%02d", n), n});
    }
    if (first == nullptr) {
        return rows;
    }
    for (int slot = 0; slot < kIpSlots; ++slot) {
        const std::optional<int> channel = IpChannelRecordRules::OffsetChannel(first->lStartDigitalChan, slot);
        if (IpSlotUsed(*first, slot) && channel) {
            rows.push_back({RemoteUserRightsText("IP Camera ") + QString::asprintf("%02d", slot + 1), *channel});
        }
    }
    return rows;
}

std::bitset<RemoteUserRights::kChannelListLength> RemoteUserRights::ChannelFlags(const NET_DVR_USER_INFO_V40& user,
                                                                                 int type) {
    std::bitset<kChannelListLength> flags;
    const DWORD* list = ChannelList(user, type);
    if (list == nullptr) {
        return flags;
    }
    for (int i = 0; i < kChannelListLength && list[i] != NET_DVR_CHANNEL_LIST_END; ++i) {
        if (list[i] >= 1 && list[i] <= static_cast<DWORD>(kChannelListLength)) {
            flags.set(list[i] - 1);
        }
    }
    return flags;
}

void RemoteUserRights::SaveChannelRight(NET_DVR_USER_INFO_V40& user, int type, const std::vector<SChannelMark>& marks) {
    DWORD* list = ChannelList(user, type);
    if (list == nullptr) {
        return;
    }
    std::bitset<kChannelListLength> flags;
    for (const SChannelMark& mark : marks) {
        if (MarkableChannel(mark.channel)) {
            flags.set(mark.channel - 1, mark.checked);
        }
    }
    std::memset(list, 0, sizeof(DWORD) * kChannelListLength);
    int written = 0;
    for (int channel = 1; channel <= kChannelListLength; ++channel) {
        if (flags.test(channel - 1)) {
            list[written++] = static_cast<DWORD>(channel);
        }
    }
    if (written < kChannelListLength) {
        list[written] = NET_DVR_CHANNEL_LIST_END;
    }
}

void RemoteUserRights::InitChanPermission(NET_DVR_USER_INFO_V40& user, const std::vector<SRow>& rows,
                                          const std::vector<int>& channels) {
    for (int type = 0; type < kTypeCount; ++type) {
        if (DWORD* list = ChannelList(user, type)) {
            RemoteUserFill(list, NET_DVR_CHANNEL_LIST_END);
        }
    }
    for (const SRow& row : rows) {
        DWORD* list = ChannelList(user, row.type);
        if (list == nullptr || !row.checked) {
            continue;
        }
        // At most 255 analog and 64 IP rows, well within a list.
        const size_t count = std::min(channels.size(), static_cast<size_t>(kChannelListLength));
        for (size_t i = 0; i < count; ++i) {
            list[i] = static_cast<DWORD>(channels[i]);
        }
    }
}

void RemoteUserRights::HeaderStateChanged(NET_DVR_USER_INFO_V40& user, int state) {
    if (state != 0 && state != 2) {
        return;
    }
    for (int type = 0; type < kTypeCount; ++type) {
        DWORD* list = ChannelList(user, type);
        if (list == nullptr) {
            continue;
        }
        for (int i = 0; i < kChannelListLength; ++i) {
            list[i] = state == 0 ? NET_DVR_CHANNEL_LIST_END : static_cast<DWORD>(i + 1);
        }
    }
}

bool RemoteUserRights::StoredGranted(const NET_DVR_USER_INFO_V40& user, int type) {
    if (!RemoteUserTypeValid(type) || type == kReservedType) {
        return false;
    }
    const int at = GetPermissionSdkValue(type);
    return IsLocal(type) ? user.byLocalRight[at] == 1 : user.byRemoteRight[at] == 1;
}

void RemoteUserRights::CollectRights(NET_DVR_USER_INFO_V40& user, const std::vector<SRow>& rows) {
    BYTE local[sizeof(user.byLocalRight)] = {};
    BYTE remote[sizeof(user.byRemoteRight)] = {};
    for (const SRow& row : rows) {
        if (!RemoteUserTypeValid(row.type) || row.type == kReservedType) {
            continue;
        }
        const int at = GetPermissionSdkValue(row.type);
        (IsLocal(row.type) ? local : remote)[at] = row.checked ? 1 : 0;
    }
    std::memcpy(user.byLocalRight, local, sizeof(local));
    std::memcpy(user.byRemoteRight, remote, sizeof(remote));
}

}  // namespace YKConfig
