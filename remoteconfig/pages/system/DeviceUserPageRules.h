#ifndef YK_CONFIG_PAGES_SYSTEM_DEVICEUSERPAGERULES_H
#define YK_CONFIG_PAGES_SYSTEM_DEVICEUSERPAGERULES_H

#include <QString>

#include "UserAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The users page without widgets: which accounts of the device's user table
// (config id 11, key 0) the logged-in account sees and may manage, the
// cells of a row, the slot of a row (by name, never by row number), the
// slot an add takes, the dialog mode of a modify and what a delete leaves.
class DeviceUserPageRules {
public:
    static constexpr int kUserTableKey = 0;
    static constexpr int kSlots = NET_DVR_MAX_USERNUM_V30;
    static constexpr int kNameBytes = 32;
    static constexpr int kGuest = 0;
    static constexpr int kOperator = 1;
    static constexpr int kAdministrator = 2;
    static constexpr int kNoLevels = 255;

    struct SView {
        bool allUsers = true;
        int ownSlot = -1;  // the one account shown, else -1
    };
    // Decided by the first slot whose 32 name bytes are the login name's
    // (zero-padded to 32): an operator or guest, or a level-less account
    // outside slot 0, sees only itself; anyone else, and a login name in no
    // slot, sees every account.
    static SView View(const NET_DVR_USER_V40& table, const char* loginName);
    // The slot that holds the login name, -1 when none.
    static int LoginSlot(const NET_DVR_USER_V40& table, const char* loginName);

    // A level-less device reads "Administrator" in slot 0 and "Guest"
    // elsewhere; a row just added reads "Guest" wherever it is. Empty for
    // an unknown level.
    static QString LevelText(int level, int slot, bool justAdded);
    // "Risky", "Weak", "Medium", "Strong" for ratings 0 to 3.
    static QString SecurityText(int rating);
    // The rating of the account's password against its name.
    static int PasswordRating(const NET_DVR_USER_INFO_V40& user);

    struct SCells {
        QString name;
        QString level;
        QString address;
        QString mac;
        QString security;
    };
    // The all-users view shows a valid IPv6 binding where no IPv4 one is
    // set; the own-account view always shows the IPv4 text.
    static SCells Cells(const NET_DVR_USER_INFO_V40& user, int slot, bool allUsersView, bool justAdded);
    static QString AddressText(const NET_DVR_USER_INFO_V40& user, bool allUsersView);
    static QString MacText(const NET_DVR_USER_INFO_V40& user);

    // The first slot whose name equals the row's text, encoded back into the
    // device code page and cut to 32 bytes; -1 when none.
    static int SlotOfRowName(const NET_DVR_USER_V40& table, const QString& rowName);

    static bool SlotUsed(const NET_DVR_USER_INFO_V40& user) { return user.sUserName[0] != 0; }
    static int UsedSlots(const NET_DVR_USER_V40& table);
    // The lowest free slot, -1 when all are used or the list already shows
    // as many accounts as a capable capability's non-zero `userNum`.
    static int AddSlot(const NET_DVR_USER_V40& table, const UserAbility& ability, int rows);
    // Slot 0 without a level means the device keeps none.
    static bool LevelsOffered(const NET_DVR_USER_V40& table) { return table.struUser[0].byPriority != kNoLevels; }

    // The dialog mode of a modify (CRemoteUser's operate types).
    static int ModifyMode(bool allUsersView, int slot, int level);
    static bool DeleteRefused(int level) { return level == kAdministrator; }
    // Zeros, every channel right list ended at once (all bytes 0xFF), and
    // the IPv4 text "0.0.0.0".
    static void ClearSlot(NET_DVR_USER_INFO_V40& user);

    struct SButtons {
        bool modify = false;
        bool remove = false;
    };
    // With a current row: the own account may only be changed; "admin"
    // is never removed with the button, "guest" not where the device keeps
    // a guest account.
    static SButtons SelectionButtons(bool allUsersView, const QString& rowName, bool guestUser);
};

}  // namespace YKConfig

#endif
