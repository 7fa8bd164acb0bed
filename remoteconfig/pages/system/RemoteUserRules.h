#ifndef YK_CONFIG_PAGES_SYSTEM_REMOTEUSERRULES_H
#define YK_CONFIG_PAGES_SYSTEM_REMOTEUSERRULES_H

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

#include "UserAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The device user dialog without widgets: the levels each operate type
// offers and preselects, what it shows of a stored account, the checks of a
// save in their order and how the account's record is written.
class RemoteUserRules {
public:
    // What the dialog is opened for.
    enum EOperType {
        kAddUser = 0,
        kModifyUser = 1,
        kModifyAdministrator = 2,
        kModifyOwnAccount = 3,  // a non-administrator changing their own account
    };
    // The level byte of a record and the level list's item data.
    static constexpr int kGuest = 0;
    static constexpr int kOperator = 1;
    static constexpr int kAdministrator = 2;
    static constexpr int kNoLevels = 255;
    // The record's field widths: what the name and password edits admit at
    // most, whatever the capability allows.
    static constexpr int kNameBytes = 32;
    static constexpr int kPasswordBytes = 16;
    static constexpr int kAddressBytes = 127;
    static constexpr int kMacTextBytes = 17;
    // A device kind whose accounts are bound to no address.
    static constexpr int kUnboundDeviceType = 203;

    struct SLevelItem {
        QString text;
        int level = kGuest;
        bool operator==(const SLevelItem& other) const { return text == other.text && level == other.level; }
    };
    // The level list as the operate type fills it first.
    static std::vector<SLevelItem> LevelItems(int mode);
    // The level list after the stored level is taken in.
    struct SPreselection {
        bool guestOnly = false;  // the list becomes the one item "Guest" (255)
        int index = -1;          // the item made current, -1 for none
        bool listEnabled = true;
        bool nameEnabled = true;
        int levelIndex = -1;  // the index the level-changed flag compares with
    };
    // `items`: the list as LevelItems filled it.
    static SPreselection Preselect(int mode, int recordLevel, bool supportPriority,
                                   const std::vector<SLevelItem>& items);
    // The byte the save writes: a level-less account stays so when modified;
    // without a current item the stored level is kept.
    static int StoredLevel(int mode, int recordLevel, bool hasCurrent, int currentLevel);
    // Whether the operator may check the rows of both lists.
    static bool RowsCheckable(int mode) { return mode == kAddUser || mode == kModifyUser; }

    // The edits' limits: the capability's maxima, cut to the record's
    // fields, and the fields' widths where the capability gives none.
    static int NameLimit(const UserAbility& ability);
    static int PasswordLimit(const UserAbility& ability);
    // A password is kept in its UTF-8 form.
    static QByteArray PasswordBytes(const QString& password) { return password.toUtf8(); }
    static int PasswordLevel(const QString& name, const QString& password);
    // The three steps of the strength bar, left to right.
    static std::array<QString, 3> StrengthPictures(int level);

    // The last slot of the table equal to the record byte for byte, -1 for
    // none.
    static int UserIndex(const NET_DVR_USER_V40& table, const NET_DVR_USER_INFO_V40& user);
    // A stored account as the fields show it.
    static QString NameText(const NET_DVR_USER_INFO_V40& user);
    static QString PasswordText(const NET_DVR_USER_INFO_V40& user);
    // The IPv6 binding where no IPv4 one is set, else the IPv4 text.
    static QString AddressText(const NET_DVR_USER_INFO_V40& user);
    static QString MacText(const NET_DVR_USER_INFO_V40& user);

    // The fields as the operator left them; the address and MAC trimmed.
    struct SForm {
        QString name;
        QString password;
        QString verify;
        QString address;
        QString mac;
    };
    enum class EField { None, Name, Password, Verify, Address, Mac };
    struct SRefusal {
        EField field = EField::None;
        QString text;
        bool Refused() const { return field != EField::None; }
    };
    // The eight checks in order; the first that fails. `userIndex` is the
    // edited slot, which the duplicate check skips.
    static SRefusal CheckSave(const SForm& form, int mode, int userIndex, const NET_DVR_USER_V40& table);
    // The name's bytes as the record takes them: the device code page, whole
    // characters within 32 bytes, zero-padded.
    static std::array<BYTE, kNameBytes> NameField(const QString& name);

    // The level, name, password, bound addresses and MAC into the record;
    // everything else stays. Call only once CheckSave passed.
    static void WriteRecord(const SForm& form, int level, NET_DVR_USER_INFO_V40& user);

    // Devices that keep the smaller table (792-byte accounts with a byte per
    // channel, for channels 1 to 64) have their accounts edited in the
    // larger layout: the same name, password, rights, bindings and level,
    // the channel bytes as lists of channel numbers.
    static void TableFromV30(const NET_DVR_USER_V30& table, NET_DVR_USER_V40& out);
    static void RecordFromV30(const NET_DVR_USER_INFO_V30& user, NET_DVR_USER_INFO_V40& out);
    // The edited account laid over the smaller record: the bytes the larger
    // layout has no place for stay as they were, and a channel above 64
    // has no byte to be granted in.
    static void RecordToV30(const NET_DVR_USER_INFO_V40& user, NET_DVR_USER_INFO_V30& inout);
};

}  // namespace YKConfig

#endif
