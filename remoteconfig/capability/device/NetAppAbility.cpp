#include "NetAppAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

NTP::NTP(const std::string& xml) { Parse(xml); }

void NTP::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "NTP");
    ReadText(*this, reader, "intervalUnit", intervalUnit, CapableRule::OnPresence);
}

NetworkInterfaceEntry::NetworkInterfaceEntry(const std::string& xml) { Parse(xml); }

void NetworkInterfaceEntry::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "NetworkInterfaceEntry");
    ReadNumber(*this, reader, "id", id, CapableRule::OnPresence);
    ReadOptions(*this, reader, "type", type, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "MTU", mtu, CapableRule::IfCapable);
}

NetworkInterface::NetworkInterface(const std::string& xml) { Parse(xml); }

void NetworkInterface::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "NetworkInterface");
    ReadNumber(*this, reader, "networkInterfaceNum", networkInterfaceNum, CapableRule::OnPresence);
    ReadRepeated(reader, "NetworkInterfaceEntry", networkInterfaceEntries, networkInterfaceNum);
    if (!networkInterfaceEntries.empty()) {
        SetCapable();
    }
}

IPv6Address::IPv6Address(const std::string& xml) { Parse(xml); }

void IPv6Address::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "IPv6Address");
    ReadTrueTextWithin(*this, reader, "IPv6List", "enabled", ipv6ListEnabled, TrueText::SetsOnly,
                       CapableRule::OnPresence);
    ReadOptions(*this, reader, "IPv6Mode", ipv6Mode, CapableRule::IfCapable);
}

DHCPandPPPoE::DHCPandPPPoE(const std::string& xml) { Parse(xml); }

void DHCPandPPPoE::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "enabled", enabled, TrueText::Assigns, CapableRule::OnPresence);
}

Net::Net(const std::string& xml) { Parse(xml); }

void Net::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Net");
    ReadSubDocument(*this, reader, "NetworkInterface", networkInterface, CapableRule::IfCapable);
    ReadOptions(*this, reader, "multicastIpAddr", multicastIpAddr, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "IPv6Address", ipv6Address, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "DHCPandPPPoE", dhcpAndPPPoE, CapableRule::IfCapable);
}

Email::Email(const std::string& xml) { Parse(xml); }

void Email::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Email");
    ReadNumber(*this, reader, "receiverNum", receiverNum, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "emailTest", emailTest, TrueText::SetsOnly, CapableRule::OnPresence);
}

UPNP::UPNP(const std::string& xml) { Parse(xml); }

void UPNP::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "UPNP");
    ReadOptions(*this, reader, "NATType", natType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "friendNameLen", friendNameLen, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "serverPort", serverPort, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "HTTPPort", httpPort, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RTSPPort", rtspPort, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "HTTPSPort", httpsPort, CapableRule::IfCapable);
    ReadTrueTextWithin(*this, reader, "ManualMap", "enabled", manualMapEnabled, TrueText::SetsOnly,
                       CapableRule::OnPresence);
}

IPAddrFilter::IPAddrFilter(const std::string& xml) { Parse(xml); }

void IPAddrFilter::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "IPAddrFilter");
    ReadOptions(*this, reader, "IPAddrType", ipAddrType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "filterType", filterType, CapableRule::IfCapable);
}

Protocol::Protocol(const std::string& xml) { Parse(xml); }

void Protocol::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Protocol");
    ReadOptions(*this, reader, "type", type, CapableRule::IfCapable);
}

FTP::FTP(const std::string& xml) { Parse(xml); }

void FTP::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "FTP");
    ReadSubDocument(*this, reader, "AnonyFTP", anonyFTP, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SecondFTP", secondFTP, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Protocol", protocol, CapableRule::IfCapable);
    ReadOptions(*this, reader, "dirLevel", dirLevel, CapableRule::IfCapable);
    ReadOptions(*this, reader, "topDirMode", topDirMode, CapableRule::IfCapable);
    ReadOptions(*this, reader, "subDirMode", subDirMode, CapableRule::IfCapable);
}

SOCKS::SOCKS(const std::string& xml) { Parse(xml); }

void SOCKS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "SOCKS");
    ReadOptions(*this, reader, "SOCKSVersion", socksVersion, CapableRule::IfCapable);
    ReadOptions(*this, reader, "proxyIP", proxyIP, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "proxyPort", proxyPort, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "userNameLength", userNameLength, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "passwordLength", passwordLength, CapableRule::IfCapable);
}

QoS::QoS(const std::string& xml) { Parse(xml); }

void QoS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "QoS");
    ReadMinMaxAttributes(*this, reader, "manageDscp", manageDscp, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "alarmDscp", alarmDscp, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "videoDscp", videoDscp, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "audioDscp", audioDscp, CapableRule::IfCapable);
    ReadOptions(*this, reader, "flagType", flagType, CapableRule::IfCapable);
}

CertificateOfHTTPS::CertificateOfHTTPS(const std::string& xml) { Parse(xml); }

void CertificateOfHTTPS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Certificate");
    ReadOptions(*this, reader, "certtype", certtype, CapableRule::IfCapable);
    ReadOptions(*this, reader, "fileType", fileType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "keyAlgorithm", keyAlgorithm, CapableRule::IfCapable);
    ReadOptions(*this, reader, "keyLen", keyLen, CapableRule::IfCapable);
    ReadOptions(*this, reader, "SignatureAlgorithm", signatureAlgorithm, CapableRule::IfCapable);
}

HTTPS::HTTPS(const std::string& xml) { Parse(xml); }

void HTTPS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "HTTPS");
    ReadMinMaxAttributes(*this, reader, "HTTPSPort", httpsPort, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Certificate", certificate, CapableRule::IfCapable);
}

EthernetChannel::EthernetChannel(const std::string& xml) { Parse(xml); }

void EthernetChannel::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (EnterRootNamed(reader, "EthernetChannel")) {
        supported = true;
        SetCapable();
    }
    ReadNumber(*this, reader, "ethernetPortNum", ethernetPortNum, CapableRule::Never);
    ReadNumber(*this, reader, "ethernetLinkNum", ethernetLinkNum, CapableRule::Never);
}

CmsParam::CmsParam(const std::string& xml) { Parse(xml); }

void CmsParam::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "CmsParam");
    ReadTrueText(*this, reader, "serverIpv4", serverIpv4, TrueText::SetsOnly, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "serverIpv6", serverIpv6, TrueText::SetsOnly, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "serverPort", serverPort, CapableRule::OnPresence);
    ReadOptions(*this, reader, "serverProtocolType", serverProtocolType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "deviceStatus", deviceStatus, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "deviceIdLength", deviceIdLength, CapableRule::OnPresence);
}

CMS::CMS(const std::string& xml) { Parse(xml); }

void CMS::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "CMS");
    ReadSubDocument(*this, reader, "cmsNo", cmsNo, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "pelonNo", pelonNo, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "CmsParam", cmsParam, CapableRule::IfCapable);
}

NetAppAbility::NetAppAbility(const std::string& xml) { Parse(xml); }

void NetAppAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "NetAppAbility");
    ReadSubDocument(*this, reader, "NTP", ntp, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Net", net, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Email", email, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Bonjour", bonjour, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "UPNP", upnp, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "IPAddrFilter", ipAddrFilter, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "FTP", ftp, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SOCKS", socks, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "QoS", qos, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "HTTPS", https, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "NAS", nas, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "IPSAN", ipsan, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "NAT", nat, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "FuzzyUpgrade", fuzzyUpgrade, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "EthernetChannel", ethernetChannel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "CMS", cms, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
