#ifndef YK_CONFIG_PAGES_NETWORK_CSOCKSCFGRULES_H
#define YK_CONFIG_PAGES_NETWORK_CSOCKSCFGRULES_H

#include <QString>
#include <QStringList>

#include "NetAppAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The page's input at a save, as the widgets hold it.
struct SSocksInput {
    bool enabled = false;
    int version = -1;  // the current version's code; -1 without one
    QString address;
    QString port;
    QString userName;
    QString password;
    QStringList cells;  // the local address cells, row 1 first
};

// The field a refusal points at.
enum class ESocksField { None, Address, Port, Table, Length, UserName, Password };

struct SSocksRefusal {
    ESocksField field = ESocksField::None;
    int row = -1;     // the refused table row, from 0
    QString message;  // empty for a list too long for the record
    bool Refused() const { return field != ESocksField::None; }
};

// The SOCKS proxy record without widgets: the proxy, its
// account and the local networks the device reaches directly, kept in the
// record as one text of "address/mask" entries joined by ";".
class CSocksCfgRules {
public:
    // The text is an IPv4 address, "/" and a mask of 1 to 30 leading ones.
    static bool CheckLocalAddr(const QString& entry);
    // The cells the stored text fills, six of them: an entry that fails the
    // check leaves its row empty, the rows after it keep their numbers, and
    // entries past the sixth are not shown.
    static QStringList ShowLocalAddr(const QString& text);
    // The non-empty cells in row order, joined by ";".
    static QString JoinLocalAddr(const QStringList& cells);
    // Whether the joined cells still fit the record's field.
    static bool FitsLocalAddr(const QStringList& cells);

    // The byte limits of the user name and password edits: the device's
    // maximum when it gives one, else what the record holds with a
    // terminator; never more than the record holds.
    static int UserNameLimit(const NetAppAbility& capability);
    static int PasswordLimit(const NetAppAbility& capability);

    // The switch as shown: 0 off, 1 on; any other byte leaves the box as it
    // was (-1).
    static int EnabledState(const NET_DVR_SOCKS_CFG& record);
    static QString Address(const NET_DVR_SOCKS_CFG& record);
    static QString UserName(const NET_DVR_SOCKS_CFG& record);
    static QString Password(const NET_DVR_SOCKS_CFG& record);
    static QString LocalAddresses(const NET_DVR_SOCKS_CFG& record);

    // The first refusal of a save, in the page's order, whether SOCKS is on
    // or off.
    static SSocksRefusal Check(const SSocksInput& input);
    // What a save writes. Without a version chosen the stored one stays: a
    // version the page does not offer is the device's, not a zero.
    static void Store(const SSocksInput& input, NET_DVR_SOCKS_CFG& record);

    static constexpr int kRows = 6;
    static constexpr int kCellChars = 31;
    static constexpr int kLocalAddrChars = 96;
    static constexpr int kAddressBytes = 64;
    static constexpr int kUserNameBytes = 64;
    static constexpr int kPasswordBytes = 32;
};

}  // namespace YKConfig

#endif
