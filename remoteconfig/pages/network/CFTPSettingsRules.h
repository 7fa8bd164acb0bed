#ifndef YK_CONFIG_PAGES_NETWORK_CFTPSETTINGSRULES_H
#define YK_CONFIG_PAGES_NETWORK_CFTPSETTINGSRULES_H

#include <vector>

#include <QString>
#include <QStringList>

#include "NetAppAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What the device offers for its FTP uploads, as the page uses it.
struct SFtpAbility {
    bool ftp = false;
    bool sftp = false;
    bool anonymous = false;
    QStringList topTokens;
    QStringList subTokens;
};

// One item of a coded combo: its text and the record's value.
struct SFtpItem {
    QString text;
    int value = 0;
};

// One server as its widgets hold it. Codes are the selected item's data,
// -1 when the combo shows no selection; texts are untrimmed.
struct SFtpServerInput {
    bool enabled = false;
    int mode = 0;  // 0 IP address, 1 domain name
    QString server;
    QString port;
    int protocol = -1;
    bool anonymousShownAndChecked = false;
    bool anonymous = false;  // the main server's box, whatever it shows
    QString userName;
    QString password;
    int level = -1;
    int topRule = -1;
    int subRule = -1;
    QString topCustom;
    QString subCustom;
    bool topCustomShown = false;
    bool subCustomShown = false;
};

// One server as the page shows it.
struct SFtpServerForm {
    bool enabled = false;
    int mode = 0;
    QString server;
    QString port;
    int protocol = 0;
    bool anonymous = false;
    QString userName;
    QString password;
    int level = -1;  // -1: a level the directory combo does not offer
    int topRule = 0;
    int subRule = 0;
    QString topCustom;  // only for the custom rule
    QString subCustom;
};

enum class EFtpField { None, Server, UserName, Password, Port, CustomTop, CustomSub };

struct SFtpRefusal {
    EFtpField field = EFtpField::None;
    QString message;
    bool focus = true;
    bool Refused() const { return field != EFtpField::None; }
};

// The FTP server records without widgets: one set of
// rules for either server; the main server alone has anonymous login.
class CFTPSettingsRules {
public:
    // Devices of some types always have a second server; the others say so
    // in their FTP capability, when it names the second server at all.
    static bool SecondServerSupported(int deviceType, const NetAppAbility& capability);
    static SFtpAbility AbilityOf(const NetAppAbility& capability);

    // The items of the combos, in the device's order; tokens the page does
    // not know are skipped.
    static std::vector<SFtpItem> ProtocolItems(const SFtpAbility& ability);
    static std::vector<SFtpItem> TopItems(const QStringList& tokens);
    static std::vector<SFtpItem> SubItems(const QStringList& tokens);

    static SFtpServerForm FormOf(const NET_DVR_FTPCFG_V40& record);
    // The address as shown: an IPv6 text for an IP server when it holds one
    // other than "::", else the text from the field's first byte; never
    // read past the field.
    static QString AddressText(const NET_DVR_FTPCFG_V40& record);
    static QString PasswordText(const NET_DVR_FTPCFG_V40& record);

    // Whether the address of an IP server goes to the IPv6 position.
    static bool IsIpv6Server(const SFtpServerInput& input);
    // A server is checked only while it is used; the second server has no
    // anonymous login, so its account is always required.
    static SFtpRefusal Check(const SFtpServerInput& input);
    // The custom-name rule of one edit: hidden passes, shown (even
    // disabled) needs a name.
    static bool CustomNameValid(bool shown, const QString& text);
    // What a save writes; every byte the page does not own stays. A
    // directory level or rule that no item shows keeps the record's value.
    static void Fill(const SFtpServerInput& input, bool mainServer, NET_DVR_FTPCFG_V40& record);
    // As Fill, for the fields the operator changed from what the page
    // showed (`shown`); the others keep the device's bytes.
    static void Fill(const SFtpServerInput& input, const SFtpServerInput& shown, bool mainServer,
                     NET_DVR_FTPCFG_V40& record);
    // The password's bytes as the device takes them: UTF-8, whole
    // characters up to the field's width.
    static void StorePassword(const QString& password, NET_DVR_FTPCFG_V40& record);

    static constexpr int kRecordSize = 588;
    static constexpr int kTopCustom = 6;
    static constexpr int kSubCustom = 5;
    static constexpr int kLevels = 3;
    static constexpr int kServerBytes = 64;
    static constexpr int kUserNameBytes = 32;
    static constexpr int kPasswordBytes = 16;
    static constexpr int kCustomBytes = 64;
    static constexpr int kIpv6Offset = 16;
};

}  // namespace YKConfig

#endif
