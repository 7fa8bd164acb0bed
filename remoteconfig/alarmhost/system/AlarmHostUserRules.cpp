#include "system/AlarmHostUserRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

using AlarmHostspace::tagAlarmDeviceNetUser;

const char kUserDialogContext[] = "CRemoteUserNetAlarm";
const char kUserPageContext[] = "YKConfig::CAlarmDeviceUserData";

QString UserDialogText(const char* text) { return QCoreApplication::translate(kUserDialogContext, text); }
QString UserPageText(const char* text) { return QCoreApplication::translate(kUserPageContext, text); }

struct SUserRightKey {
    int number;
    const char* key;
};

// clang-format off
const SUserRightKey kUserRightKeys[] = {
    {-3, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "bypass")},
    {-2, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "disarm")},
    {-1, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "arm")},
    {100, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "log")},
    {101, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "reboot")},
    {102, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "setConfig")},
    {103, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "getConfig")},
    {104, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "resume")},
    {105, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "siren")},
    {107, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "upgrade")},
    {108, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "alarmout")},
    {109, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "serialControl")},
    {110, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "getwayControl")},
    {111, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "voiceTalk")},
    {112, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "contorlLocalOut")},
    {113, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "diskConfig")},
    {114, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "formatDisk")},
    {115, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "sensorControl")},
    {116, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "preview")},
    {117, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "record")},
    {118, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "playback")},
};
const char* const kUserPermissionKeys[] = {
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danbufang,wubufang,nopanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danchefang,wuchefang,nopanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "buchefang,wubufangbaogao,nopanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danbufang,youbufang,nopanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danchefang,youchefang,nopanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "buchefang,youbuchefang,nopanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danbufang,wubuchefang,yespanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danchefang,wubuchefang,yespanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "buchefang,wubuchefang,yespanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danbufang,youbufang,yespanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "danchefang,youchefang,yespanglu"),
    QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "buchefang,youbuchefang,yespanglu"),
};
// clang-format on

const char kUserPtzKey[] = QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "PTZControl");
const QString kUserNoAddress = QStringLiteral("0.0.0.0");
const QString kUserNoMac = QStringLiteral("00:00:00:00:00:00");
constexpr int kUserSdkNoRight = 2;
constexpr int kUserSdkNoPermission = 13;

// The byte of a plain right; null for a channel right or an unknown number.
BYTE* UserPlainRightByte(NET_DVR_ALARM_DEVICE_USER& user, int right) {
    switch (right) {
        case -1:
            return &user.byAlarmOnRight;
        case -2:
            return &user.byAlarmOffRight;
        case -3:
            return &user.byBypassRight;
        default:
            break;
    }
    if (right >= 100 && right < AlarmHostUserRules::kFirstChannelRight) {
        return &user.byOtherRight[right - 100];
    }
    return nullptr;
}

BYTE* UserChannelBitmap(NET_DVR_ALARM_DEVICE_USER& user, int right) {
    switch (right) {
        case 116:
            return user.byNetPreviewRight;
        case 117:
            return user.byNetRecordRight;
        case 118:
            return user.byNetPlaybackRight;
        case 119:
            return user.byNetPTZRight;
        default:
            return nullptr;
    }
}

}  // namespace

std::vector<AlarmHostUserRules::SRight> AlarmHostUserRules::RightNames(int channelCount) {
    std::vector<SRight> names;
    for (const SUserRightKey& key : kUserRightKeys) {
        names.push_back({key.number, UserDialogText(key.key)});
    }
    names.push_back({channelCount < 1 ? 106 : 119, UserDialogText(kUserPtzKey)});
    std::sort(names.begin(), names.end(), [](const SRight& a, const SRight& b) { return a.number < b.number; });
    return names;
}

std::vector<AlarmHostUserRules::SRight> AlarmHostUserRules::RightsOfTokens(const std::vector<std::string>& tokens,
                                                                           const std::vector<SRight>& names) {
    std::vector<SRight> rights;
    for (const std::string& token : tokens) {
        const QString shown = UserDialogText(token.c_str());
        for (const SRight& right : names) {
            const bool listed = std::any_of(rights.begin(), rights.end(),
                                            [&right](const SRight& taken) { return taken.number == right.number; });
            if (right.name == shown && !listed) {
                rights.push_back(right);
            }
        }
    }
    std::sort(rights.begin(), rights.end(), [](const SRight& a, const SRight& b) { return a.number < b.number; });
    return rights;
}

AlarmHostUserRules::SRightsLists AlarmHostUserRules::RightsLists(const AlarmhostPermission* permissions,
                                                                 int channelCount) {
    SRightsLists lists;
    if (permissions == nullptr) {
        return lists;
    }
    const std::vector<SRight> names = RightNames(channelCount);
    const OptElement* const elements[3] = {&permissions->operaterPermissionType, &permissions->managerPermissionType,
                                           &permissions->adminPermissionType};
    for (int type = 0; type < 3; ++type) {
        if (elements[type]->m_bCapable) {
            lists.byType[type] = RightsOfTokens(elements[type]->m_options, names);
        }
    }
    return lists;
}

bool AlarmHostUserRules::IsKnownRight(int right, const std::vector<SRight>& names) {
    return std::any_of(names.begin(), names.end(), [right](const SRight& name) { return name.number == right; });
}

AlarmHostUserRules::STypeView AlarmHostUserRules::TypeView(int dlgType, int loginType) {
    const STypeItem guest{UserDialogText(QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "Guest")), 0};
    const STypeItem administrator{UserDialogText(QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "Administrator")), 1};
    STypeView view;
    switch (dlgType) {
        case AlarmHostspace::kDlgSuperAdmin:
            view.items = {{administrator.text, 2}};
            view.typeEnabled = false;
            view.nameEnabled = false;
            break;
        case AlarmHostspace::kDlgAdmin:
            view.items = {guest, administrator};
            view.selected = 1;
            if (loginType == AlarmHostspace::kLoginAdmin) {
                view.typeEnabled = view.nameEnabled = view.ipEnabled = view.macEnabled = false;
            }
            break;
        case AlarmHostspace::kDlgGuest:
            view.items = {guest};
            if (loginType == AlarmHostspace::kLoginSuperAdmin) {
                view.items.push_back(administrator);
            } else {
                view.typeEnabled = false;
            }
            if (loginType == AlarmHostspace::kLoginGuest) {
                view.nameEnabled = view.ipEnabled = view.macEnabled = false;
            }
            break;
        default:
            view.items = {guest};
            if (loginType == AlarmHostspace::kLoginSuperAdmin) {
                view.items.push_back(administrator);
            }
            view.presetAddresses = true;
            break;
    }
    return view;
}

int AlarmHostUserRules::StoredTypeValue(int dlgType, BYTE level) {
    if (level != 1) {
        return 0;
    }
    return dlgType == AlarmHostspace::kDlgSuperAdmin ? 2 : 1;
}

bool AlarmHostUserRules::RowsLocked(int loginType, int dlgType) {
    const bool super = loginType == AlarmHostspace::kLoginSuperAdmin;
    return (super && dlgType == AlarmHostspace::kDlgSuperAdmin) || (!super && dlgType == AlarmHostspace::kDlgAdmin);
}

std::vector<AlarmHostUserRules::SRightRow> AlarmHostUserRules::RightRows(const std::vector<SRight>& list,
                                                                         int typeValue) {
    std::vector<SRightRow> rows;
    for (const SRight& right : list) {
        SRightRow row;
        row.right = right.number;
        row.name = right.name;
        if (right.number == kGetConfig) {
            row.selectable = row.checkable = false;
        } else if (typeValue == 1 || typeValue == 2) {
            row.selectable = row.checkable = typeValue == 1;
        } else if (typeValue == 0) {
            const bool fixed = right.number == 101 || right.number == 104 || right.number == 107 || right.number == 114;
            row.checked = false;
            row.selectable = row.checkable = !fixed;
        }
        rows.push_back(row);
    }
    return rows;
}

bool AlarmHostUserRules::RebuildRestoresStored(int dlgType, int index, BYTE level, int typeValue) {
    return dlgType >= AlarmHostspace::kDlgSuperAdmin && dlgType <= AlarmHostspace::kDlgGuest && index != 0 &&
           level == typeValue;
}

bool AlarmHostUserRules::IsRemoteRight(const NET_DVR_ALARM_DEVICE_USER& user, int right) {
    auto& edited = const_cast<NET_DVR_ALARM_DEVICE_USER&>(user);
    if (const BYTE* byte = UserPlainRightByte(edited, right)) {
        return *byte != 0;
    }
    const BYTE* bitmap = UserChannelBitmap(edited, right);
    return bitmap != nullptr && bitmap[0] != 0;
}

void AlarmHostUserRules::SetRemoteRight(NET_DVR_ALARM_DEVICE_USER& user, int right, const std::vector<bool>& values,
                                        int channelCount) {
    if (BYTE* byte = UserPlainRightByte(user, right)) {
        *byte = !values.empty() && values[0] ? 1 : 0;
        return;
    }
    BYTE* bitmap = UserChannelBitmap(user, right);
    if (bitmap == nullptr) {
        return;
    }
    std::memset(bitmap, 0, 8);
    const int channels = std::min({channelCount, kBitmapChannels, static_cast<int>(values.size())});
    for (int c = 0; c < channels; ++c) {
        if (values[static_cast<size_t>(c)]) {
            bitmap[c / 8] = static_cast<BYTE>(bitmap[c / 8] | (1u << (c % 8)));
        }
    }
}

void AlarmHostUserRules::SaveChannelRight(NET_DVR_ALARM_DEVICE_USER& user, int right,
                                          const std::vector<SChannelRow>& rows, int channelCount) {
    if (!IsChannelRight(right)) {
        return;
    }
    std::vector<bool> flags(static_cast<size_t>(std::max(0, std::min(channelCount, kBitmapChannels))), false);
    for (const SChannelRow& row : rows) {
        if (row.channel >= 0 && row.channel < static_cast<int>(flags.size())) {
            flags[static_cast<size_t>(row.channel)] = row.checked;
        }
    }
    SetRemoteRight(user, right, flags, channelCount);
}

std::vector<bool> AlarmHostUserRules::ChannelRight(const NET_DVR_ALARM_DEVICE_USER& user, int right, int rowCount) {
    const BYTE* bitmap = UserChannelBitmap(const_cast<NET_DVR_ALARM_DEVICE_USER&>(user), right);
    if (bitmap == nullptr) {
        return {};
    }
    std::vector<bool> checked(static_cast<size_t>(std::max(0, rowCount)), false);
    for (int r = 0; r < rowCount && r < kBitmapChannels; ++r) {
        checked[static_cast<size_t>(r)] = ((bitmap[r / 8] >> (r % 8)) & 1u) != 0;
    }
    return checked;
}

AlarmHostUserRules::SRefusal AlarmHostUserRules::CheckNetUser(const SNetUserForm& form,
                                                              const std::vector<tagAlarmDeviceNetUser>& list,
                                                              int index) {
    const QString name = form.name.trimmed();
    const QString ip = form.ip.trimmed();
    const QString mac = form.mac.trimmed();
    const auto refuse = [](EField field, const char* text, bool focus) {
        return SRefusal{field, UserDialogText(text), focus};
    };
    if (name.isEmpty()) {
        return refuse(EField::Name, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "User name cannot be empty."), true);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (static_cast<int>(i) != index && NameOf(list[i].struUser) == name) {
            return refuse(EField::Name, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "This user name already exist."),
                          true);
        }
    }
    if (form.password.isEmpty()) {
        return refuse(EField::Password, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "Password cannot be empty."), true);
    }
    if (form.verify.isEmpty()) {
        return refuse(EField::Verify, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "Password cannot be empty."), false);
    }
    if (form.password != form.verify) {
        return refuse(EField::Verify, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "The password you typed do not match."),
                      false);
    }
    const bool bound = !ip.isEmpty() && ip != kUserNoAddress;
    if (bound && !ParseTavIPv4(ip)) {
        return refuse(EField::Ip, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "IP address is not correct."), false);
    }
    if (bound && ip.contains(QLatin1Char('\''))) {
        return refuse(EField::Ip,
                      QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "IP address cannot contain the following symbol (')."),
                      false);
    }
    if (!mac.isEmpty() && mac != kUserNoMac && !ParseMacAddress(mac)) {
        return refuse(EField::Mac, QT_TRANSLATE_NOOP("CRemoteUserNetAlarm", "MAC address is not correct."), false);
    }
    return SRefusal{};
}

void AlarmHostUserRules::WriteNetUser(const SNetUserForm& form, int typeValue, NET_DVR_ALARM_DEVICE_USER& user) {
    user.dwSize = kRecordSize;
    user.byUserType = typeValue == 1 || typeValue == 2 ? 1 : 0;
    StoreDeviceField(user.sUserName, form.name.trimmed(), false);
    StoreDeviceField(user.sPassword, form.password, false);
    const QString ip = form.ip.trimmed();
    StoreDeviceField(user.struUserIP.sIpV4, ip.isEmpty() ? kUserNoAddress : ip, false);
    const QString mac = form.mac.trimmed();
    std::memset(user.byMACAddr, 0, sizeof(user.byMACAddr));
    if (!mac.isEmpty() && mac != kUserNoMac) {
        MacBytes(mac, user.byMACAddr);
    }
}

bool AlarmHostUserRules::MacBytes(const QString& text, BYTE (&mac)[6]) {
    if (!ParseMacAddress(text)) {
        return false;
    }
    const QStringList pairs = text.split(QLatin1Char(':'));
    for (int i = 0; i < 6; ++i) {
        mac[i] = static_cast<BYTE>(pairs[i].toUInt(nullptr, 16));
    }
    return true;
}

QString AlarmHostUserRules::MacText(const BYTE (&mac)[6]) {
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

AlarmHostUserRules::SLoaded AlarmHostUserRules::LoadUser(int index, bool readOk, int sdkError,
                                                         const NET_DVR_ALARM_DEVICE_USER& read,
                                                         const QByteArray& loginName) {
    SLoaded loaded;
    loaded.user.index = index;
    if (readOk) {
        loaded.user.struUser = read;
    } else {
        loaded.user.inUse = sdkError == kUserSdkNoRight || sdkError == kUserSdkNoPermission;
    }
    if (loaded.user.struUser.sUserName[0] != 0) {
        loaded.user.inUse = true;
        loaded.own = IsOwnRecord(loaded.user.struUser, loginName);
    }
    return loaded;
}

bool AlarmHostUserRules::IsOwnRecord(const NET_DVR_ALARM_DEVICE_USER& user, const QByteArray& loginName) {
    const char* name = reinterpret_cast<const char*>(user.sUserName);
    const size_t length = strnlen(name, sizeof(user.sUserName));
    return loginName.size() == static_cast<int>(length) && std::memcmp(loginName.constData(), name, length) == 0;
}

int AlarmHostUserRules::LoginType(bool ownIsAdministrator, const QByteArray& loginName) {
    if (loginName == "admin") {
        return AlarmHostspace::kLoginSuperAdmin;
    }
    return ownIsAdministrator ? AlarmHostspace::kLoginAdmin : AlarmHostspace::kLoginGuest;
}

QString AlarmHostUserRules::NameOf(const NET_DVR_ALARM_DEVICE_USER& user) {
    return DeviceFieldText(user.sUserName, false);
}

AlarmHostUserRules::SRow AlarmHostUserRules::RowOf(const NET_DVR_ALARM_DEVICE_USER& user) {
    SRow row;
    row.name = NameOf(user);
    row.level = user.byUserType == 1
                    ? UserPageText(QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "Administrator"))
                    : UserPageText(QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "Guest"));
    row.ip = DeviceFieldText(user.struUserIP.sIpV4, false);
    row.mac = MacText(user.byMACAddr);
    return row;
}

bool AlarmHostUserRules::ShowsRow(const tagAlarmDeviceNetUser& user, int loginType, int ownIndex) {
    if (!user.inUse || user.struUser.sUserName[0] == 0) {
        return false;
    }
    return AddDeleteEnabled(loginType) || user.index == ownIndex;
}

bool AlarmHostUserRules::DeleteEnabled(int loginType, const QString& rowName, const QString& loginName) {
    return AddDeleteEnabled(loginType) && rowName != QLatin1String("admin") && rowName != loginName;
}

int AlarmHostUserRules::FindRecord(const std::vector<tagAlarmDeviceNetUser>& list, const QString& rowName) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (NameOf(list[i].struUser) == rowName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AlarmHostUserRules::EditDialogType(const tagAlarmDeviceNetUser& user) {
    if (user.struUser.byUserType != 1) {
        return AlarmHostspace::kDlgGuest;
    }
    return user.index == 0 ? AlarmHostspace::kDlgSuperAdmin : AlarmHostspace::kDlgAdmin;
}

int AlarmHostUserRules::GetFreeUserIndex(const std::vector<tagAlarmDeviceNetUser>& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        if (!list[i].inUse) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QString AlarmHostUserRules::DeleteRefusal(const tagAlarmDeviceNetUser& user, int loginType) {
    if (user.struUser.byUserType != 1) {
        return QString();
    }
    if (user.index == 0) {
        return UserPageText(QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "Can not delete administrator."));
    }
    if (loginType != AlarmHostspace::kLoginSuperAdmin) {
        return UserPageText(QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData", "Can not delete admin."));
    }
    return QString();
}

NET_DVR_ALARM_DEVICE_USER AlarmHostUserRules::DeletedRecord(const NET_DVR_ALARM_DEVICE_USER& old) {
    NET_DVR_ALARM_DEVICE_USER deleted{};
    deleted.dwSize = kRecordSize;
    StoreDeviceField(deleted.struUserIP.sIpV4, QByteArray("0.0.0.0"));
    deleted.byUserType = old.byUserType;
    return deleted;
}

AlarmHostUserRules::SPasswordRule AlarmHostUserRules::PasswordRule(const AlarmHostAbility& ability, bool installer) {
    const OptElement& classes = installer ? ability.installerPassword : ability.operatorPassword;
    const MinMaxAttributeElement& length = installer ? ability.installerPasswordLen : ability.operatorPasswordLen;
    SPasswordRule rule;
    rule.classes = classes.m_options;
    rule.minLen = static_cast<int>(length.m_nMin);
    rule.maxLen = static_cast<int>(length.m_nMax);
    return rule;
}

bool AlarmHostUserRules::PasswordFits(const QString& password, const SPasswordRule& rule) {
    const int length = password.trimmed().length();
    return length >= rule.minLen && length <= rule.maxLen;
}

QString AlarmHostUserRules::KeypadNameRefusal(const QString& name) {
    if (CanEncodeText(name, true)) {
        return QString();
    }
    return UserPageText(QT_TRANSLATE_NOOP("YKConfig::CAlarmDeviceUserData",
                                          "The user name contains characters the device cannot store."));
}

std::vector<AlarmHostUserRules::SPermission> AlarmHostUserRules::Permissions() {
    std::vector<SPermission> permissions;
    int value = 1;
    for (const char* key : kUserPermissionKeys) {
        permissions.push_back({value++, UserPageText(key)});
    }
    return permissions;
}

void AlarmHostUserRules::WriteKeypadUser(const QString& name, const QString& password, bool installer,
                                         int chosenPermission, NET_DVR_OPERATE_USER& user) {
    // A text left as the page showed it keeps the panel's bytes: a full
    // field or bytes after its terminator would not come back from it.
    if (name != DeviceFieldText(user.sUserName, true)) {
        StoreDeviceField(user.sUserName, name, true);
    }
    const bool passwordTouched = password != DeviceFieldText(user.sPassword, false);
    const QString trimmed = password.trimmed();
    if (installer) {
        if (passwordTouched) {
            StoreDeviceField(user.sPassword, trimmed, true);
        }
        user.byPermission = 0;
        return;
    }
    if (passwordTouched) {
        StoreDeviceField(user.sPassword, trimmed.toLatin1());
    }
    if (IsPermission(chosenPermission)) {
        user.byPermission = static_cast<BYTE>(chosenPermission);
    }
}

}  // namespace YKConfig
