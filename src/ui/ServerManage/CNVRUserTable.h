#ifndef KELO_UI_CNVRUSERTABLE_H
#define KELO_UI_CNVRUSERTABLE_H

#include <QByteArray>
#include <QString>

#include <vector>

#include "XRNetSDK.h"

// What the storage server window's user page does with the server's own
// account table, free of widgets: which accounts it lists and how, how an
// entry is found, added and cleared, and whether a saved change needs the
// server restarted. Every entry index is checked against the table's 32
// entries, so a row whose name no longer matches can never reach past it.
class CNVRUserTable {
public:
    CNVRUserTable() = delete;

    static constexpr int kEntries = NET_DVR_MAX_USERNUM_V30;
    static constexpr int kNameBytes = 32;

    // What the page lists, decided once at its first fill.
    enum Mode {
        ModeNone,        // the server was not found: nothing listed, nothing editable
        ModeFullList,    // every present account
        ModeOwnAccount,  // only the login's account, and only to change it
    };
    struct PageMode {
        Mode mode = ModeNone;
        int ownIndex = -1;  // the login's entry in own-account mode
    };

    // The kinds of edit the user dialog knows, in its numbering.
    enum EditKind { KindAdd = 0, KindModify = 1, KindModifyAdministrator = 2, KindModifyOwn = 3 };

    struct Buttons {
        bool add = false;
        bool modify = false;
        bool remove = false;
    };

    static bool IsPresent(const NET_DVR_USER_INFO_V30& entry) { return entry.sUserName[0] != 0; }
    static int PresentCount(const NET_DVR_USER_V30& table);
    // The entry an add fills: the first without a name; -1 when all are taken.
    static int FreeEntry(const NET_DVR_USER_V30& table);
    // Priority 2 anywhere, or the unlevelled 255 of entry 0, which is the
    // server's built-in account.
    static bool IsAdministrator(int index, BYTE priority);
    // The first entry whose name equals `name` as C strings of at most 32
    // bytes; -1 for none or an empty name.
    static int FindByName(const NET_DVR_USER_V30& table, const QByteArray& name);

    static PageMode DecideMode(const NET_DVR_USER_V30& table, const QByteArray& loginName);
    // The entries listed, one per row, in entry order.
    static std::vector<int> ListedEntries(const NET_DVR_USER_V30& table, const PageMode& mode);
    // Button states right after the first fill.
    static Buttons InitialButtons(const PageMode& mode);
    // Button states for the row now selected (`selectedName` is the text of
    // its first column; `hasRow` false when nothing is selected). The
    // server's "admin" account is never offered for removal.
    static Buttons SelectionButtons(const PageMode& mode, bool hasRow, const QString& selectedName);
    static EditKind ModifyKind(const PageMode& mode, int index, BYTE priority);

    // Untranslated priority text (context CNVRConfig); empty for 3..254.
    static const char* PriorityText(int index, BYTE priority);
    // The four cells of a row: name (GUI codec), priority (untranslated),
    // bound IPv4 text and bound MAC.
    static QByteArray NameBytes(const NET_DVR_USER_INFO_V30& entry);
    static QString IpText(const NET_DVR_USER_INFO_V30& entry);
    static QString MacText(const NET_DVR_USER_INFO_V30& entry);

    // A deleted account: all bytes zero but an unbound "0.0.0.0" address.
    static void ClearEntry(NET_DVR_USER_V30& table, int index);
    // Whether a saved table changed a bound IPv4 text or MAC of an account
    // it holds; those take effect only after the server restarts.
    static bool NeedsReboot(const NET_DVR_USER_V30& before, const NET_DVR_USER_V30& after);
};

#endif
