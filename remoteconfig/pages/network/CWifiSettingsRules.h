#ifndef YK_CONFIG_PAGES_NETWORK_CWIFISETTINGSRULES_H
#define YK_CONFIG_PAGES_NETWORK_CWIFISETTINGSRULES_H

#include <QString>
#include <QVector>

#include <utility>
#include <vector>

#include "CTransferPoll.h"
#include "NetworkSetting.h"
#include "XRNetSDK.h"

namespace YKConfig {

using KELO_CORE_NS::MinMaxElement;
using KELO_CORE_NS::NetworkSetting;
using KELO_CORE_NS::RangeElement;

// The Wi-Fi page, its save and its network list without widgets: the
// wireless record to and from what the page shows, what the
// capability document offers, the checks of a save and the WPS requests.
class CWifiSettingsRules {
public:
    enum ESecurity { kNone = 0, kWep = 1, kWpaPsk = 2, kWpaEnterprise = 3, kWpa2Psk = 4, kWpa2Enterprise = 5 };
    enum EMethod { kTtls = 0, kPeap = 1, kTls = 2 };
    static bool IsPsk(int kind) { return kind == kWpaPsk || kind == kWpa2Psk; }
    static bool IsEnterprise(int kind) { return kind == kWpaEnterprise || kind == kWpa2Enterprise; }

    // What the page's widgets hold. -1 in a choice: nothing selected (or a
    // stored code the page has no control for, which leaves it as it was).
    struct SForm {
        QString ssid;
        int workingMode = 0;  // 0 managed, 1 ad-hoc
        int security = -1;
        // WEP: each choice as its record code.
        int wepAuthentication = -1;
        int wepKeyLength = -1;
        int wepKeyType = -1;
        int wepActive = -1;
        QString keys[4];      // WEP keys; the personal key is keys[0]
        int encryption = -1;  // record coding: 0 AES, 1 TKIP
        // Enterprise: the method and each list's selected item data.
        int method = -1;
        int eapolVersion = -1;
        int innerAuth = -1;
        int peapVersion = -1;
        int peapLabel = -1;
        QString anonyIdentity;
        QString identity;
        QString userName;
        QString password;
        // Addressing.
        bool dhcp = false;
        bool autoDns = false;
        QString ip;
        QString mask;
        QString gateway;
        QString dns1;
        QString dns2;
        // WPS, as far as the save looks at it.
        bool wps = false;
        bool apPin = false;  // the AP PIN connect type is selected
        QString routerPin;
    };

    // The record as the page shows it; codes the page cannot show come out
    // as -1, so the widgets keep what they had.
    static SForm FormOf(const NET_DVR_WIFI_CFG& record);
    static QString SsidText(const BYTE (&ssid)[32]);
    static QString MacText(const NET_DVR_WIFI_CFG& record);
    static QString PinText(const NET_DVR_PIN_PARAM& pin);
    static bool WpsOn(const NET_DVR_WPS_PARAM& wps) { return wps.byEnableWps == 1; }

    // Capability gating as data. A group's `current` enabled states come
    // back unchanged when the element is not capable; when it is, a choice
    // is enabled exactly when its code is listed. `codes[i]` is the code of
    // choice i.
    static QVector<bool> Gate(const RangeElement& range, const std::vector<int>& codes, const QVector<bool>& current);
    // The six security radios by kind 0 to 5: without a capable security
    // element only the two enterprise kinds are switched off.
    static QVector<bool> SecurityEnabled(const NetworkSetting& cap, const QVector<bool>& current);
    // Managed and ad-hoc: a capable wireless element without a list of modes
    // offers neither.
    static QVector<bool> WorkingModeEnabled(const NetworkSetting& cap, const QVector<bool>& current);
    // AES and TKIP (record order) for the personal kinds, from the first
    // WPA-PSK entry, whose document codes are 1 AES and 0 TKIP.
    static QVector<bool> PskEncryptionEnabled(const NetworkSetting& cap, const QVector<bool>& current);
    static QVector<bool> EnterpriseEncryptionEnabled(const NetworkSetting& cap, const QVector<bool>& current);
    // TTLS, PEAP, TLS.
    static QVector<bool> MethodEnabled(const NetworkSetting& cap, const QVector<bool>& current);

    // The personal key's length limit: the declared maximum, else the 63
    // bytes the record holds.
    static int PskMaxLength(const NetworkSetting& cap);
    // The characters a personal key may have. Without a declared range the
    // pre-shared-key rule of 8 to 63 applies, so no key is refused for good.
    static std::pair<int, int> PskLengthRange(const NetworkSetting& cap, int kind);

    // A combo's items (text, data) in the document's order, unknown codes
    // left out; `names[code]` is the text of a code.
    using Items = std::vector<std::pair<QString, int>>;
    static Items ListItems(const RangeElement& range, const std::vector<QString>& names);
    static Items InnerAuthItems(int method);  // the method's full list
    // The method's lists from the document; false when its element is not
    // capable (the lists stay).
    struct SMethodLists {
        Items eapol;
        Items inner;
        Items peapVersion;
        Items peapLabel;
        // Byte limits of the identity, user-name and password edits; -1
        // leaves an edit's limit as it was.
        int anonyIdentityMax = -1;
        int identityMax = -1;
        int userNameMax = -1;
        int passwordMax = -1;
    };
    static bool MethodLists(const NetworkSetting& cap, int method, SMethodLists& lists);
    // An enterprise text's limit: the declared maximum, never above the
    // record's 32 bytes; without one the record width.
    static int EnterpriseMaxLength(const MinMaxElement& length);

    // The CA, user-certificate and private-key rows: `current` unless the
    // document, its enterprise element and the method's certificate kinds
    // are all capable.
    static QVector<bool> CertRowsShown(const NetworkSetting& cap, int method, const QVector<bool>& current);
    // The path boxes' filter; a null text leaves the filters unchanged.
    static QString CertFileFilter(const NetworkSetting& cap, int method);

    // WPS. The box fixed to one value when the document allows only one
    // (-1: the operator's choice).
    static int WpsFixedState(const NetworkSetting& cap);

    // A refused entry of a save or a WPS request.
    enum class EField {
        None,
        Ssid,
        RouterPin,
        Key1,
        Key2,
        Key3,
        Key4,
        UserName,
        Identity,
        Password,
        Ip,
        Mask,
        Gateway,
        Dns1,
        Dns2,
        CertPath,
        AnonyIdentity,
    };
    struct SRefusal {
        EField field = EField::None;
        int tab = -1;  // the tab made current first; -1 leaves it
        QString text;
        bool Refused() const { return field != EField::None; }
    };
    // The checks of Apply in their order; the first refusal ends the save.
    static SRefusal CheckSave(const SForm& form, const NetworkSetting& cap);
    // The active WEP key's rules; no key is examined without an active one.
    static SRefusal CheckWepKey(const SForm& form);
    // True when a character is no hexadecimal digit.
    static bool CheckHex(const QString& text);

    // The form into the record; bytes the form does not speak for stay,
    // the MAC among them, and so do the addresses while DHCP is on.
    static void Fill(const SForm& form, NET_DVR_WIFI_CFG& record);
    static void FillWps(bool enabled, NET_DVR_WPS_PARAM& wps) { wps.byEnableWps = enabled ? 1 : 0; }
    // A WPS connect request; refused (nothing filled) when the AP PIN is not
    // eight bytes.
    static SRefusal FillConnect(bool pbc, const QString& pin, const QString& ssid, NET_DVR_WPS_CONNECT_PARAM_& param);

    // The network list: the rows it holds (the device's count, but never
    // past the list), their texts, and a pick copied into the record.
    static int ListRowCount(const NET_DVR_AP_INFO_LIST& list);
    static QString ModeText(DWORD mode);
    static QString SecurityText(DWORD kind);
    // Copies the SSID, working mode and security kind of the row; false,
    // the record untouched, for a row the list does not hold.
    static bool Pick(const NET_DVR_AP_INFO_LIST& list, int row, NET_DVR_WIFI_CFG& record);

    // Certificate uploads: the record naming what is sent (certType 0 CA
    // certificate, 1 user certificate, 2 private key).
    static NET_DVR_CERT_PARAM CertParam(int certType);
    // A poll's state: 2 runs on; any other ends the upload, with this
    // message. A state call that failed (-1) left the upload unknown, and a
    // state the SDK does not name is no success: both are told as failed.
    static bool UploadRunning(int state) { return CTransferPoll::End(state) == ETransferEnd::Running; }
    static QString UploadEndText(int state);
    // How long an upload may stand still before it is given up as failed.
    static constexpr uint64_t kUploadStallMs = 30000;

    static constexpr int kTextBytes = 32;
    static constexpr int kWepKeyBytes = 33;
    static constexpr int kPskBytes = 63;
    static constexpr int kAddressBytes = 16;
    static constexpr int kPinBytes = 8;
    static constexpr int kUploadPollMs = 500;
};

}  // namespace YKConfig

#endif
