#ifndef YK_CONFIG_CAPABILITY_NETWORKSETTING_H
#define YK_CONFIG_CAPABILITY_NETWORKSETTING_H

// The wireless part of a device's network capability (root NetworkSetting,
// or the wireless elements at the top of the text): the Wi-Fi working
// modes, the security modes with what each allows, and WPS. The hub keeps
// one per window; the device window hides its Wi-Fi page when neither the
// wireless setting nor WPS is capable, and the Wi-Fi page takes its choices
// and lengths from it.
//
// The element classes read the children of whatever element they are
// handed, without checking its name.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "RangeElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// Certificate kinds and file formats the device accepts for an EAP method.
class Certificate : public CBaseCapability {
public:
    explicit Certificate(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement certType;
    RangeElement fileType;
};

class EAP_TTLS : public CBaseCapability {
public:
    explicit EAP_TTLS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement eapolVersion;
    RangeElement interAuthType;
    MinMaxElement anonyIdentityLength;
    MinMaxElement userNameLength;
    MinMaxElement passwordLength;
    Certificate certificate;
};

// PEAP carries no password length of its own.
class EAP_PEAP : public CBaseCapability {
public:
    explicit EAP_PEAP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement eapolVersion;
    RangeElement interAuthType;
    RangeElement peapVersion;
    RangeElement peapLabel;
    MinMaxElement anonyIdentityLength;
    MinMaxElement userNameLength;
    Certificate certificate;
};

class EAP_TLS : public CBaseCapability {
public:
    explicit EAP_TLS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement eapolVersion;
    MinMaxElement identityLength;
    MinMaxElement privateKeyPswdLength;
    Certificate certificate;
};

class WEP : public CBaseCapability {
public:
    explicit WEP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement authenticationType;
    RangeElement wepKeyLength;
    RangeElement wepKeyType;
};

class WPA_PSK : public CBaseCapability {
public:
    explicit WPA_PSK(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement wpaKeyLength;
    RangeElement wpaEncryptType;
};

class WPA_enterprise : public CBaseCapability {
public:
    explicit WPA_enterprise(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement wpaEncryptType;
    RangeElement authType;
    EAP_TTLS eapTtls;
    EAP_PEAP eapPeap;
    EAP_TLS eapTls;
};

// The security modes: 0 none, 1 WEP, 2 WPA-PSK, 3 WPA-enterprise, 4
// WPA2-PSK, 5 WPA2-enterprise, listed in Range or, when NONE is there, by
// the mode elements themselves; sorted, repeats kept. The WPA2 members hold
// what the WPA element of the same kind states.
class SecurityMode : public CBaseCapability {
public:
    explicit SecurityMode(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::vector<int> modes;
    WEP wep;
    WPA_PSK wpaPsk;
    WPA_PSK wpa2Psk;
    WPA_enterprise wpaEnterprise;
    WPA_enterprise wpa2Enterprise;
};

class WirelessSetting : public CBaseCapability {
public:
    explicit WirelessSetting(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement interfaceMode;
    RangeElement networkMode;
    SecurityMode securityMode;
};

class WPS : public CBaseCapability {
public:
    explicit WPS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RangeElement enabled;
    RangeElement wpsConnect;
};

// The document.
class NetworkSetting : public CBaseCapability {
public:
    explicit NetworkSetting(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    WirelessSetting wirelessSetting;
    WPS wps;
};

}  // namespace KELO_CORE_NS

#endif
