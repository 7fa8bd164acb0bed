#include "NetworkSetting.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

#include <algorithm>

namespace KELO_CORE_NS {

Certificate::Certificate(const std::string& xml) { Parse(xml); }

void Certificate::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "Certtype", certType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "FileType", fileType, CapableRule::IfCapable);
}

EAP_TTLS::EAP_TTLS(const std::string& xml) { Parse(xml); }

void EAP_TTLS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "EapolVersion", eapolVersion, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "InterAuthType", interAuthType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AnonyIdentityLength", anonyIdentityLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "UserNameLength", userNameLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PasswordLength", passwordLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Certificate", certificate, CapableRule::IfCapable);
}

EAP_PEAP::EAP_PEAP(const std::string& xml) { Parse(xml); }

void EAP_PEAP::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "EapolVersion", eapolVersion, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "InterAuthType", interAuthType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PeapVersion", peapVersion, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PeapLabel", peapLabel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AnonyIdentityLength", anonyIdentityLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "UserNameLength", userNameLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Certificate", certificate, CapableRule::IfCapable);
}

EAP_TLS::EAP_TLS(const std::string& xml) { Parse(xml); }

void EAP_TLS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "EapolVersion", eapolVersion, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "IdentityLength", identityLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PrivateKeyPswdLength", privateKeyPswdLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Certificate", certificate, CapableRule::IfCapable);
}

WEP::WEP(const std::string& xml) { Parse(xml); }

void WEP::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "AuthenticationType", authenticationType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "WEPKeyLength", wepKeyLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "WEPKeyType", wepKeyType, CapableRule::IfCapable);
}

WPA_PSK::WPA_PSK(const std::string& xml) { Parse(xml); }

void WPA_PSK::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "WPAKeyLength", wpaKeyLength, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "WPAEncryptType", wpaEncryptType, CapableRule::IfCapable);
}

WPA_enterprise::WPA_enterprise(const std::string& xml) { Parse(xml); }

void WPA_enterprise::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "WPAEncryptType", wpaEncryptType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AuthType", authType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "EAP_TTLS", eapTtls, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "EAP_PEAP", eapPeap, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "EAP_TLS", eapTls, CapableRule::IfCapable);
}

SecurityMode::SecurityMode(const std::string& xml) { Parse(xml); }

void SecurityMode::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadIntegerList(*this, reader, "Range", modes, CapableRule::IfCapable);
    // Only NONE tells that the device lists its modes by their elements.
    bool byElements = false;
    if (ReadPresent(*this, reader, "NONE", byElements, CapableRule::OnPresence)) {
        modes.push_back(0);
    }
    if (ReadSubDocument(*this, reader, "WEP", wep, CapableRule::IfCapable) && byElements) {
        modes.push_back(1);
    }
    if (ReadSubDocumentTwice(*this, reader, "WPA_PSK", wpaPsk, wpa2Psk, CapableRule::IfCapable) && byElements) {
        modes.push_back(2);
        modes.push_back(4);
    }
    if (ReadSubDocumentTwice(*this, reader, "WPA_enterprise", wpaEnterprise, wpa2Enterprise, CapableRule::IfCapable) &&
        byElements) {
        modes.push_back(3);
        modes.push_back(5);
    }
    std::sort(modes.begin(), modes.end());
}

WirelessSetting::WirelessSetting(const std::string& xml) { Parse(xml); }

void WirelessSetting::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "InterfaceMode", interfaceMode, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "NetworkMode", networkMode, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SecurityMode", securityMode, CapableRule::IfCapable);
}

WPS::WPS(const std::string& xml) { Parse(xml); }

void WPS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "Enabled", enabled, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "WPSConnect", wpsConnect, CapableRule::IfCapable);
}

NetworkSetting::NetworkSetting(const std::string& xml) { Parse(xml); }

void NetworkSetting::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // Without the root the top level is searched, so a text that is the
    // wireless setting alone is read as the document.
    EnterRootNamed(reader, "NetworkSetting");
    ReadSubDocument(*this, reader, "WirelessSetting", wirelessSetting, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "WPS", wps, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
