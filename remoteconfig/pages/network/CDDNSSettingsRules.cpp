/*
 * Holds the decisions of the DDNS page as functions on plain texts and the device record, without
 * widgets or state of its own. FormOf turns one account into texts, Check says what stands against
 * saving them, and Store writes them back; the caller runs Check first, as Store itself refuses
 * nothing. Which edits count depends on the type: FieldsOf answers that for the page and for Check
 * alike, so both follow one table. Texts are trimmed for the checks just as they are for storing.
 */
#include "network/CDDNSSettingsRules.h"

#include <algorithm>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "TouchedFields.h"
#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

// The values are the device's type codes and at the same time indexes: into the names in TypeItems
// and into the accounts in struDDNS. The names there must keep this order.
enum EDdnsType { kIpServer = 0, kDynDns = 1, kPeanutHull = 2, kNoIp = 3, kTvDdns = 4 };

// The context names the page class, so the messages are looked up among the page's own
// translations. The QT_TRANSLATE_NOOP marks below must use the same context, or a text is
// extracted under one name and sought under another.
QString DdnsText(const char* text) { return QCoreApplication::translate("YKConfig::CDDNSSettings", text); }

SDdnsRefusal Refuse(EDdnsField field, const char* message, bool focus = true) {
    SDdnsRefusal refusal;
    refusal.field = field;
    refusal.message = DdnsText(message);
    refusal.focus = focus;
    return refusal;
}

// Reports the first problem from top to bottom. Both passwords are compared trimmed, as Store
// trims what it saves: "abc " and "abc" count as equal.
SDdnsRefusal CheckAccount(const SDdnsForm& form, int type) {
    if (form.userName.trimmed().isEmpty()) {
        return Refuse(EDdnsField::UserName, "User name cannot be empty.");
    }
    const QString password = form.password.trimmed();
    const QString confirm = form.confirm.trimmed();
    if (password.isEmpty()) {
        return Refuse(EDdnsField::Password, "Password cannot be empty.");
    }
    if (confirm.isEmpty()) {
        return Refuse(EDdnsField::Confirm, "Password cannot be empty.");
    }
    if (password != confirm) {
        return Refuse(EDdnsField::Confirm, "The password you typed do not match.");
    }
    SDdnsFields fields;
    // Asks for a domain where the type has one: types 1 and 3 need it, type 2 gets by without.
    if (CDDNSSettingsRules::FieldsOf(type, fields) && fields.domain && form.domain.trimmed().isEmpty()) {
        return Refuse(EDdnsField::Domain, "Domain name cannot be empty.");
    }
    return SDdnsRefusal();
}

// The limit counts characters here, while CheckStorable has already made sure that the device's
// code page can hold them. Refusals from here leave the focus where it is.
SDdnsRefusal CheckTvDdnsDomain(const SDdnsForm& form, const NET_DVR_DDNSPARA_V30& stored) {
    const QString domain = form.domain.trimmed();
    if (domain.length() > CDDNSSettingsRules::kDomainChars) {
        return Refuse(EDdnsField::Domain, "The maximum length for this field is 64.", false);
    }
    if (PraseQVDDNSDomain(domain)) {
        return SDdnsRefusal();
    }
    // A domain the service gave out starting with a digit stays acceptable
    // as long as it is the one the device holds.
    const bool digitFirst = !domain.isEmpty() && domain.at(0) >= QLatin1Char('0') && domain.at(0) <= QLatin1Char('9');
    // Of two domains the rule above has turned down, "3cam" passes if the record holds "3cam",
    // while "4cam" is refused. That is why Check is given the stored record and not just the form.
    if (digitFirst && domain == DeviceFieldText(stored.struDDNS[kTvDdns].sDomainName, true)) {
        return SDdnsRefusal();
    }
    return Refuse(EDdnsField::Domain,
                  "Only the numeric,lowercase letter and hyphen are valid, the string must be started with "
                  "lowercase letter and can't be end with hyphen.",
                  false);
}

// The device code page may lack a character: stored as it stands the text
// would arrive as "?", an account the service then refuses without a word.
SDdnsRefusal CheckStorable(const SDdnsForm& form, const SDdnsFields& fields) {
    // One row per text the type uses; texts behind disabled edits are skipped, so they cannot
    // block a save. The confirmation has no row, as CheckAccount demands that it equal the
    // password.
    const struct {
        bool used;
        const QString& text;
        EDdnsField field;
        const char* message;
    } texts[] = {
        {fields.server, form.server, EDdnsField::Server,
         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings",
                           "The server address contains characters the device cannot store.")},
        {fields.account, form.userName, EDdnsField::UserName,
         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "The user name contains characters the device cannot store.")},
        {fields.account, form.password, EDdnsField::Password,
         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "The password contains characters the device cannot store.")},
        {fields.domain, form.domain, EDdnsField::Domain,
         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "The domain name contains characters the device cannot store.")},
    };
    for (const auto& t : texts) {
        if (t.used && !CanEncodeText(t.text.trimmed(), true)) {
            return Refuse(t.field, t.message);
        }
    }
    return SDdnsRefusal();
}

}  // namespace

// The list is taken by value because it is sorted here. The codes 4, 1, 9, 1 give DynDNS twice and
// then TvDDNS; 9 is dropped.
std::vector<SDdnsTypeItem> CDDNSSettingsRules::TypeItems(std::vector<int> codes) {
    static const char* const kTexts[] = {QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "IP Server"),
                                         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "DynDNS"),
                                         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "PeanutHull"),
                                         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "No-IP"),
                                         QT_TRANSLATE_NOOP("YKConfig::CDDNSSettings", "TvDDNS")};
    std::stable_sort(codes.begin(), codes.end());
    std::vector<SDdnsTypeItem> items;
    for (int code : codes) {
        // Also keeps the index into kTexts within its five names.
        if (code >= kIpServer && code <= kTvDdns) {
            items.push_back(SDdnsTypeItem{DdnsText(kTexts[code]), code});
        }
    }
    return items;
}

int CDDNSSettingsRules::ShownType(const std::vector<SDdnsTypeItem>& items, int storedType) {
    const bool named = std::any_of(items.begin(), items.end(),
                                   [storedType](const SDdnsTypeItem& item) { return item.code == storedType; });
    // The condition reads as (empty or named): with no items a stored 3 stays 3, with the items 1
    // and 2 it becomes 0.
    return items.empty() || named ? storedType : kIpServer;
}

// The three values stand for server, account and domain, in the order SDdnsFields declares them.
bool CDDNSSettingsRules::FieldsOf(int type, SDdnsFields& fields) {
    switch (type) {
        case kIpServer:
            fields = SDdnsFields{true, false, false};
            return true;
        case kDynDns:
        case kNoIp:
            fields = SDdnsFields{true, true, true};
            return true;
        case kPeanutHull:
            fields = SDdnsFields{false, true, false};
            return true;
        case kTvDdns:
            fields = SDdnsFields{true, false, true};
            return true;
        default:
            return false;
    }
}

// Wider than FieldsOf on purpose of the record's layout: type 7 has an account that can be shown
// and stored, yet no edit that takes input.
bool CDDNSSettingsRules::HasRecord(int type) { return type >= 0 && type < NET_DVR_MAX_DDNS_SERVERS; }

SDdnsForm CDDNSSettingsRules::FormOf(const NET_DVR_DDNSPARA_V30& record, int type) {
    SDdnsForm form;
    form.enabled = record.enableDdns != 0;
    if (!HasRecord(type)) {
        return form;
    }
    const NET_DVR_DDNS_SERVER& account = record.struDDNS[type];
    form.server = DeviceFieldText(account.sServerName, true);
    form.port = QString::number(account.wDDNSPort);
    form.userName = DeviceFieldText(account.sUsername, true);
    form.password = DeviceFieldText(account.sPassword, true);
    // The confirmation starts equal to the password, so a page nobody touched passes the
    // comparison in CheckAccount.
    form.confirm = form.password;
    form.domain = DeviceFieldText(account.sDomainName, true);
    return form;
}

// Characters the device cannot hold are reported first, then the server address, then what the
// type asks for. An empty server is refused except for type 2, whose server edit is off.
SDdnsRefusal CDDNSSettingsRules::Check(const SDdnsForm& form, int type, const NET_DVR_DDNSPARA_V30& stored) {
    SDdnsFields fields;
    if (!form.enabled || !FieldsOf(type, fields)) {
        return SDdnsRefusal();
    }
    const SDdnsRefusal unstorable = CheckStorable(form, fields);
    if (unstorable.Refused()) {
        return unstorable;
    }
    if (type != kPeanutHull && form.server.trimmed().isEmpty()) {
        return Refuse(EDdnsField::Server, "Server address cannot be empty.");
    }
    // The device would try "999.1.1.1" as a name and fail without a word.
    const QString server = form.server.trimmed();
    if (fields.server && !server.isEmpty() && !IsServerAddress(server)) {
        return Refuse(EDdnsField::Server, "Address is illegal.");
    }
    // Type 0 needs nothing beyond a valid address, and type 4 has no account to check, just its
    // domain.
    if (type == kIpServer) {
        return SDdnsRefusal();
    }
    if (type == kTvDdns) {
        return CheckTvDdnsDomain(form, stored);
    }
    return CheckAccount(form, type);
}

// Changes the switch, the type in use and a single account. The type is written even when it has
// no account in the record.
void CDDNSSettingsRules::Store(const SDdnsForm& form, int type, NET_DVR_DDNSPARA_V30& record) {
    StoreSwitch(record.enableDdns, form.enabled);
    record.hostType = static_cast<BYTE>(type & 0xFF);
    if (!HasRecord(type)) {
        return;
    }
    NET_DVR_DDNS_SERVER& account = record.struDDNS[type];
    // The four texts are written whatever the type uses. Behind a disabled edit stands the text
    // loaded from the same account, so it goes back to where it came from.
    StoreDeviceField(account.sServerName, form.server.trimmed(), true);
    StoreDeviceField(account.sUsername, form.userName.trimmed(), true);
    StoreDeviceField(account.sPassword, form.password.trimmed(), true);
    StoreDeviceField(account.sDomainName, form.domain.trimmed(), true);
    bool number = false;
    // A text that is no number, the empty one included, stores port 0.
    const uint port = form.port.trimmed().toUInt(&number);
    account.wDDNSPort = number ? static_cast<WORD>(port) : 0;
}

}  // namespace YKConfig
