#ifndef YK_CONFIG_ALARMHOST_SYSTEM_ALARMHOSTUSERRULES_H
#define YK_CONFIG_ALARMHOST_SYSTEM_ALARMHOSTUSERRULES_H

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

#include "AlarmHostAbility.h"
#include "UserAbility.h"
#include "XRNetSDK.h"
#include "system/AlarmHostUserTypes.h"

namespace YKConfig {

// The alarm panel's users without widgets: the network user dialog's rights
// and type tables, the rights it stores in a record, its checks and the
// record OK writes; the users page's loading, rows, delete rules and the
// keypad users' password rule, permissions and record. The dialog's texts
// are translated in the dialog's context, the page's in the page's.
class AlarmHostUserRules {
public:
    // Plain rights are bytes of the record; these four are channel bitmaps.
    static constexpr int kFirstChannelRight = 116;
    static constexpr int kLastChannelRight = 119;
    static constexpr int kGetConfig = 103;
    // Channels a bitmap holds.
    static constexpr int kBitmapChannels = 64;
    static constexpr int kNameBytes = 32;
    static constexpr int kPasswordBytes = 16;
    static constexpr int kAddressBytes = 16;
    static constexpr int kMacTextBytes = 17;
    static constexpr unsigned kRecordSize = sizeof(NET_DVR_ALARM_DEVICE_USER);

    struct SRight {
        int number = 0;
        QString name;
    };
    // The dialog's rights by number, each with its display name; "PTZControl"
    // is the plain right 106 on a panel without analog channels, else the
    // channel right 119.
    static std::vector<SRight> RightNames(int channelCount);
    // The rights whose display names the tokens' display names are, by right
    // number; a token without a right is skipped.
    static std::vector<SRight> RightsOfTokens(const std::vector<std::string>& tokens, const std::vector<SRight>& names);
    // The rights lists of the type values 0 (guest), 1 (administrator) and 2
    // (super administrator); all empty without the panel's permissions.
    struct SRightsLists {
        std::vector<SRight> byType[3];
    };
    static SRightsLists RightsLists(const AlarmhostPermission* permissions, int channelCount);
    static bool IsChannelRight(int right) { return right >= kFirstChannelRight && right <= kLastChannelRight; }
    static bool IsKnownRight(int right, const std::vector<SRight>& names);

    // "User Type:" for a dialog type and login type: its items (text and
    // value), the one selected, and which fields stay enabled.
    struct STypeItem {
        QString text;
        int value = 0;
    };
    struct STypeView {
        std::vector<STypeItem> items;
        int selected = 0;
        bool typeEnabled = true;
        bool nameEnabled = true;
        bool ipEnabled = true;
        bool macEnabled = true;
        // A new user starts bound to no address.
        bool presetAddresses = false;
    };
    static STypeView TypeView(int dlgType, int loginType);
    // The type value an edited record shows: administrators 2 in the super
    // administrator's dialog, else 1; any other level 0.
    static int StoredTypeValue(int dlgType, BYTE level);
    // Rights and channel rows can be looked at but not changed: the super
    // administrator's own record, or another administrator's for a login
    // that is not "admin".
    static bool RowsLocked(int loginType, int dlgType);

    // One row of the rights list as the type's rebuild makes it.
    struct SRightRow {
        int right = 0;
        QString name;
        bool checked = true;
        bool selectable = true;
        bool checkable = true;
    };
    static std::vector<SRightRow> RightRows(const std::vector<SRight>& list, int typeValue);
    // Whether the rebuild of type value `typeValue` shows the edited record's
    // stored rights: an edited record other than index 0 whose level is the
    // type value.
    static bool RebuildRestoresStored(int dlgType, int index, BYTE level, int typeValue);

    // The edited record's rights. A channel right counts as granted when one
    // of channels 1 to 8 is.
    static bool IsRemoteRight(const NET_DVR_ALARM_DEVICE_USER& user, int right);
    // A plain right takes values[0]; a channel right's bitmap is rebuilt from
    // one flag per channel, below the channel count and the bitmap's size.
    static void SetRemoteRight(NET_DVR_ALARM_DEVICE_USER& user, int right, const std::vector<bool>& values,
                               int channelCount);
    // Channel rows as (item data, checked); rows past the bitmap are left out.
    struct SChannelRow {
        int channel = 0;
        bool checked = false;
    };
    static void SaveChannelRight(NET_DVR_ALARM_DEVICE_USER& user, int right, const std::vector<SChannelRow>& rows,
                                 int channelCount);
    // The check state of each of `rowCount` channel rows (rows past the
    // bitmap false); empty for a plain right.
    static std::vector<bool> ChannelRight(const NET_DVR_ALARM_DEVICE_USER& user, int right, int rowCount);

    // What OK takes from the dialog, as typed.
    struct SNetUserForm {
        QString name;
        QString password;
        QString verify;
        QString ip;
        QString mac;
    };
    enum class EField { None, Name, Password, Verify, Ip, Mac };
    struct SRefusal {
        EField field = EField::None;
        QString message;
        bool focus = false;
        bool Refused() const { return field != EField::None; }
    };
    // The OK checks in order; `index` is the edited record's list index,
    // whose own name is no clash.
    static SRefusal CheckNetUser(const SNetUserForm& form,
                                 const std::vector<AlarmHostspace::tagAlarmDeviceNetUser>& list, int index);
    // Level, name, password, bound address ("0.0.0.0" for none) and MAC of
    // a checked form; the rights are the dialog's to store.
    static void WriteNetUser(const SNetUserForm& form, int typeValue, NET_DVR_ALARM_DEVICE_USER& user);
    // Six hexadecimal pairs joined by ":" as bytes; false, nothing written,
    // otherwise.
    static bool MacBytes(const QString& text, BYTE (&mac)[6]);
    static QString MacText(const BYTE (&mac)[6]);
    // The panel's number of the record at a list index.
    static int UserNumber(int firstNumber, int index) { return firstNumber + index; }

    // One user number as the page reads it.
    struct SLoaded {
        AlarmHostspace::tagAlarmDeviceNetUser user;
        bool own = false;  // the login's own record
    };
    // `read` counts only when `readOk`; a refusal for lack of rights (SDK
    // errors 2 and 13) is in use, any other failure a free, zeroed record.
    static SLoaded LoadUser(int index, bool readOk, int sdkError, const NET_DVR_ALARM_DEVICE_USER& read,
                            const QByteArray& loginName);
    // Whether the record's name is the login's, byte for byte.
    static bool IsOwnRecord(const NET_DVR_ALARM_DEVICE_USER& user, const QByteArray& loginName);
    static int LoginType(bool ownIsAdministrator, const QByteArray& loginName);

    // The users table.
    struct SRow {
        QString name;
        QString level;
        QString ip;
        QString mac;
    };
    static SRow RowOf(const NET_DVR_ALARM_DEVICE_USER& user);
    static QString NameOf(const NET_DVR_ALARM_DEVICE_USER& user);
    static bool ShowsRow(const AlarmHostspace::tagAlarmDeviceNetUser& user, int loginType, int ownIndex);
    static bool AddDeleteEnabled(int loginType) { return loginType == 1 || loginType == 2; }
    // Delete on a row: never on "admin" or the login's own row.
    static bool DeleteEnabled(int loginType, const QString& rowName, const QString& loginName);
    // The first record whose shown name is the row's; -1 when none.
    static int FindRecord(const std::vector<AlarmHostspace::tagAlarmDeviceNetUser>& list, const QString& rowName);
    static int EditDialogType(const AlarmHostspace::tagAlarmDeviceNetUser& user);
    // The first free list index from 1; -1 when every number is in use.
    static int GetFreeUserIndex(const std::vector<AlarmHostspace::tagAlarmDeviceNetUser>& list);
    // Whether a record may be deleted by the login; the refusal's text
    // otherwise.
    static QString DeleteRefusal(const AlarmHostspace::tagAlarmDeviceNetUser& user, int loginType);
    // What a delete writes: the size, no address, the old level, the rest zero.
    static NET_DVR_ALARM_DEVICE_USER DeletedRecord(const NET_DVR_ALARM_DEVICE_USER& old);

    // Keypad users.
    struct SPasswordRule {
        std::vector<std::string> classes;
        int minLen = 0;
        int maxLen = 0;
    };
    static SPasswordRule PasswordRule(const AlarmHostAbility& ability, bool installer);
    // The trimmed password's length lies in the rule's range.
    static bool PasswordFits(const QString& password, const SPasswordRule& rule);
    // Why the panel cannot take a keypad user's name, or nothing: a letter
    // its code page lacks would be stored as "?".
    static QString KeypadNameRefusal(const QString& name);
    static bool ShowsKeypad(int installers, int operators) { return installers + operators > 0; }
    struct SPermission {
        int value = 0;
        QString text;
    };
    // The twelve permission values in the list's order.
    static std::vector<SPermission> Permissions();
    static bool IsPermission(int value) { return value >= 1 && value <= 12; }
    // What Apply writes into the record read: the name and the trimmed
    // password where they differ from what the record shows (an operator's
    // password as single bytes, the installer's in the device code page),
    // and the permission: 0 for the installer, the chosen one for an
    // operator, or the stored byte when none is chosen.
    static void WriteKeypadUser(const QString& name, const QString& password, bool installer, int chosenPermission,
                                NET_DVR_OPERATE_USER& user);
};

}  // namespace YKConfig

#endif
