#ifndef YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGSRULES_H
#define YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGSRULES_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The e-mail record and its account pairs without widgets:
// what the e-mail page and its account dialog show, refuse and write.
class CEmailSettingsRules {
public:
    // The page's fields as the operator left them (texts untrimmed).
    struct SForm {
        bool authentication = false;
        QString userName;
        QString password;
        QString confirmation;
        QString server;
        QString port;
        bool attachment = false;
        int interval = -1;  // the selected item's code, -1 when none is selected
        bool ssl = false;
        // Whether the sender or a receiver has an address, so the device
        // would try to send.
        bool accounts = false;
    };
    // The fields a refusal points at.
    enum class EField { None, ConfirmPassword, Port, AccountName, AccountAddress, Server, UserName, Password };
    struct SRefusal {
        EField field = EField::None;
        QString text;
        bool Refused() const { return field != EField::None; }
    };

    static SForm FormOf(const NET_DVR_EMAILCFG_V30& record);
    // The port box holds the number in decimal.
    static QString PortText(const NET_DVR_EMAILCFG_V30& record) { return QString::number(record.wSmtpPort); }

    // Apply: the passwords always agree (also with authentication off, as
    // the edits keep what they hold), the SMTP server is an address or a host
    // name (and present once an account or the authentication is set), and
    // the port is one of 1 to 65535. A text the device code page cannot
    // hold is refused at its field.
    static SRefusal CheckSave(const SForm& form);
    // The mail test checks the server as Apply does and the port only for
    // recorders, whose mail always goes to a port of its own.
    static SRefusal CheckTest(const SForm& form, bool recorder);
    // Whether the sender or a receiver of the record has an address.
    static bool HasAccount(const NET_DVR_EMAILCFG_V30& record);
    // The form into the record; every other byte stays. A device's interval
    // that no item names is kept while none is selected, rather than
    // silently becoming 2 s.
    static void Fill(const SForm& form, NET_DVR_EMAILCFG_V30& record);
    // As Fill, for the fields the operator changed from what the page
    // showed (`shown`); the others keep the device's bytes, also a switch
    // of 2 or a text that fills its field.
    static void Fill(const SForm& form, const SForm& shown, NET_DVR_EMAILCFG_V30& record);

    // The table's rows: the sender, then two receivers, or three when the
    // device says it takes three.
    static int RowCount(int receiverNum) { return receiverNum == 3 ? 4 : 3; }
    // Row 0 is the sender, rows 1 to 3 the receivers; null past them.
    static NET_DVR_EMAIL_PARTY* PartyOfRow(NET_DVR_EMAILCFG_V30& record, int row);
    static QString RowTitle(int row);
    // Devices of type 200 always test and have no interval.
    static bool IntervalShown(int deviceType) { return deviceType != kNoIntervalType; }
    static bool TestShown(int deviceType, bool emailTest) { return emailTest || deviceType == kNoIntervalType; }

    // The account pair of the dialog.
    static QString PartyName(const NET_DVR_EMAIL_PARTY& party);
    static QString PartyAddress(const NET_DVR_EMAIL_PARTY& party);
    static SRefusal CheckParty(const QString& name, const QString& address);
    // The trimmed name and address into the pair when they pass; false, the
    // pair untouched, otherwise.
    static bool StoreParty(const QString& name, const QString& address, NET_DVR_EMAIL_PARTY& party);

    static QString SuccessText();
    static QString FailureText();

    static const int kNameBytes = 32;
    static const int kAddressBytes = 48;
    static const int kIntervalCount = 4;
    static const int kNoIntervalType = 200;
};

}  // namespace YKConfig

#endif
