#ifndef YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGSRULES_H
#define YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGSRULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// One entry of the service type choice: its text and its type code.
struct SDdnsTypeItem {
    QString text;
    int code = 0;
};

// Which edits a service type takes input in.
struct SDdnsFields {
    bool server = false;
    bool account = false;  // user name, password and its confirmation
    bool domain = false;
};

// The texts of the DDNS page's edits, as typed, and the switch.
struct SDdnsForm {
    bool enabled = false;
    QString server;
    QString port;
    QString userName;
    QString password;
    QString confirm;
    QString domain;
};

// The edit a refusal points at.
enum class EDdnsField { None, Server, UserName, Password, Confirm, Domain };

struct SDdnsRefusal {
    EDdnsField field = EDdnsField::None;
    QString message;
    bool focus = true;  // whether the focus moves to the edit
    bool Refused() const { return field != EDdnsField::None; }
};

// The dynamic DNS record without widgets: the device keeps one
// account per service type and the page shows and writes the one of the type
// in use, so a save never touches the other types' accounts.
class CDDNSSettingsRules {
public:
    // The items of the type codes, in ascending code order; codes without a
    // service of the page add none, a code listed twice gives two items.
    static std::vector<SDdnsTypeItem> TypeItems(std::vector<int> codes);
    // The type whose account the page shows for a stored type: the stored one
    // when the choice names it or when there is no choice at all (the page
    // then writes back what it showed), else type 0, the choice then having
    // no current item.
    static int ShownType(const std::vector<SDdnsTypeItem>& items, int storedType);
    // False, `fields` untouched, for a code without a service of the page.
    static bool FieldsOf(int type, SDdnsFields& fields);
    // Whether the record holds an account for the type (ten types).
    static bool HasRecord(int type);

    // The account of `type` as shown; the switch from the record. A type
    // without an account in the record shows empty edits.
    static SDdnsForm FormOf(const NET_DVR_DDNSPARA_V30& record, int type);
    // The first refusal of a save of `type` with DDNS on, in the page's
    // order; DDNS off, or a type without a service of the page (whose edits
    // are all off), refuses nothing. `stored` is the record as loaded or
    // last saved (a type-4 domain starting with a digit passes only as it
    // was stored).
    static SDdnsRefusal Check(const SDdnsForm& form, int type, const NET_DVR_DDNSPARA_V30& stored);
    // The switch, `type` as the type in use and the form into the account of
    // `type`, each text cut to its field; a type without an account in the
    // record writes none. The trimmed texts are stored.
    static void Store(const SDdnsForm& form, int type, NET_DVR_DDNSPARA_V30& record);

    static constexpr int kServerBytes = 64;
    static constexpr int kUserNameBytes = 32;
    static constexpr int kPasswordBytes = 16;
    static constexpr int kDomainBytes = 64;
    static constexpr int kDomainChars = 64;
};

}  // namespace YKConfig

#endif
