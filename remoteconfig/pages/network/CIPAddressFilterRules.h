#ifndef YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTERRULES_H
#define YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTERRULES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "XRNetSDK.h"

namespace YKConfig {

// The outcome of the row checks: the first refused row (-1: none) with its
// message, else the list to store.
struct SFilterRows {
    int row = -1;
    QString message;
    QStringList addresses;  // trimmed, in row order
    bool Refused() const { return row >= 0; }
};

// What a save must do before it sends, after the rows passed.
struct SFilterDecision {
    enum Kind {
        Send,     // nothing to ask
        Refuse,   // `text` is shown and nothing is sent
        Confirm,  // `text` is asked; anything but Ok sends nothing
    };
    Kind kind = Send;
    QString text;
};

// The page's switch, mode index and address cells as the widgets hold them.
struct SFilterForm {
    bool enabled = false;
    int mode = -1;
    QStringList cells;
};

// The client address filter record without widgets: the
// list of allowed or refused addresses as the device keeps it (each
// followed by ";", ended by a zero byte), and the check that a save does not
// lock the computer the operator works on out of the device.
class CIPAddressFilterRules {
public:
    // The entries shown, from row 0: the list is read up to its zero byte or
    // its 1024 bytes, each ";" ends an entry and the text after the last one
    // is an entry too (empty when the list ends with ";"). An entry reaching
    // 41 bytes ends the split without being shown; at most 48 entries.
    static QStringList SplitList(const tagNET_DVR_IPADDR_FILTERCFG& record);
    // The address cells in row order: empty cells are skipped; the first
    // cell (trimmed) that is no IPv4 or IPv6 address, or that repeats an
    // earlier one, refuses the save.
    static SFilterRows CheckRows(const QStringList& cells);
    // With the filter on: Allow (mode 1) with an empty list is refused, and
    // a list that leaves out one of the computer's addresses is asked about;
    // any other mode (Deny) is asked about when the list holds one of them.
    // The filter off sends without a question.
    static SFilterDecision Decide(bool enabled, int mode, const QStringList& addresses, const QStringList& local);
    // The computer's addresses as the warnings name them: " ' a ' , ' b ' ",
    // in "[...]" when there are two or more.
    static QString LocalText(const QStringList& local);
    // The list text as the device keeps it; false when it does not fit the
    // record's 1023 bytes and a zero byte.
    static bool EncodeList(const QStringList& addresses, QByteArray& encoded);
    // The switch, the mode (a negative mode keeps the stored one) and the
    // encoded list into the record; no other byte changes.
    static void Store(bool enabled, int mode, const QByteArray& encoded, tagNET_DVR_IPADDR_FILTERCFG& record);
    // As Store, for what the operator changed from what the page showed
    // (`shown`); the others keep the device's bytes, also a list the page
    // could not split into its rows.
    static void Store(const SFilterForm& form, const SFilterForm& shown, const QByteArray& encoded,
                      tagNET_DVR_IPADDR_FILTERCFG& record);
    // The computer's addresses from the SDK's answer: at most 16, each read
    // up to its 16 bytes.
    static QStringList LocalAddresses(const char (*texts)[16], unsigned count);

    static QString TooLongText();

    static constexpr int kChannel = 1;
    static constexpr int kRows = 48;
    static constexpr int kCellChars = 39;
    static constexpr int kEntryBytes = 41;
    static constexpr int kListBytes = 1024;
    static constexpr int kLocalAddresses = 16;
};

}  // namespace YKConfig

#endif
