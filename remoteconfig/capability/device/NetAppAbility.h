#ifndef YK_CONFIG_CAPABILITY_NETAPPABILITY_H
#define YK_CONFIG_CAPABILITY_NETAPPABILITY_H

// The network application capability document (root NetAppAbility): which
// network functions a device offers and within which limits. The hub holds
// one per configuration window; the network, time, e-mail, FTP, UPnP,
// HTTPS, SOCKS, storage and CMS pages read it.

#include "CBaseCapability.h"
#include "EnabledFlagElement.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

inline constexpr char kRootAnonyFTP[] = "AnonyFTP";
inline constexpr char kRootSecondFTP[] = "SecondFTP";
inline constexpr char kRootNAS[] = "NAS";
inline constexpr char kRootIPSAN[] = "IPSAN";
inline constexpr char kRootNAT[] = "NAT";
inline constexpr char kRootFuzzyUpgrade[] = "FuzzyUpgrade";
inline constexpr char kRootBonjour[] = "Bonjour";
inline constexpr char kRootServerPort[] = "serverPort";
inline constexpr char kRootHTTPPort[] = "HTTPPort";
inline constexpr char kRootRTSPPort[] = "RTSPPort";
inline constexpr char kRootHTTPSPort[] = "HTTPSPort";

using AnonyFTP = EnabledFlagElement<kRootAnonyFTP>;
using SecondFTP = EnabledFlagElement<kRootSecondFTP>;
using NAS = EnabledFlagElement<kRootNAS>;
using IPSAN = EnabledFlagElement<kRootIPSAN>;
using NAT = EnabledFlagElement<kRootNAT>;
using FuzzyUpgrade = EnabledFlagElement<kRootFuzzyUpgrade>;
using Bonjour = EnabledFlagElement<kRootBonjour>;
// UPnP's port mappings; the HTTPS element's port limits are another thing
// that the device also calls HTTPSPort (HTTPS::httpsPort).
using serverPort = EnabledFlagElement<kRootServerPort>;
using HTTPPort = EnabledFlagElement<kRootHTTPPort>;
using RTSPPort = EnabledFlagElement<kRootRTSPPort>;
using HTTPSPort = EnabledFlagElement<kRootHTTPSPort>;

// Time synchronisation: the unit of the interval as the device writes it.
class NTP : public CBaseCapability {
public:
    explicit NTP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::string intervalUnit;
};

// One network interface: its number, link modes and MTU limits.
class NetworkInterfaceEntry : public CBaseCapability {
public:
    explicit NetworkInterfaceEntry(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int id = 0;
    OptElement type;
    MinMaxElement mtu;
};

// The interfaces the device states. The list holds what was read, at most
// the stated count per Parse and possibly fewer: readers index it by its own
// size, never by networkInterfaceNum.
class NetworkInterface : public CBaseCapability {
public:
    explicit NetworkInterface(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int networkInterfaceNum = 0;
    std::vector<NetworkInterfaceEntry> networkInterfaceEntries;
};

class IPv6Address : public CBaseCapability {
public:
    explicit IPv6Address(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool ipv6ListEnabled = false;
    OptElement ipv6Mode;
};

// Read under whatever root it stands; its enabled is assigned, so "TRUE"
// clears what an earlier Parse set.
class DHCPandPPPoE : public CBaseCapability {
public:
    explicit DHCPandPPPoE(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool enabled = false;
};

class Net : public CBaseCapability {
public:
    explicit Net(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    NetworkInterface networkInterface;
    OptElement multicastIpAddr;
    IPv6Address ipv6Address;
    DHCPandPPPoE dhcpAndPPPoE;
};

class Email : public CBaseCapability {
public:
    explicit Email(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int receiverNum = 0;
    bool emailTest = false;
};

class UPNP : public CBaseCapability {
public:
    explicit UPNP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement natType;
    MinMaxElement friendNameLen;
    KELO_CORE_NS::serverPort serverPort;
    HTTPPort httpPort;
    RTSPPort rtspPort;
    HTTPSPort httpsPort;
    bool manualMapEnabled = false;
};

class IPAddrFilter : public CBaseCapability {
public:
    explicit IPAddrFilter(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement ipAddrType;
    OptElement filterType;
};

class Protocol : public CBaseCapability {
public:
    explicit Protocol(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement type;
};

class FTP : public CBaseCapability {
public:
    explicit FTP(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    AnonyFTP anonyFTP;
    SecondFTP secondFTP;
    Protocol protocol;
    OptElement dirLevel;
    OptElement topDirMode;
    OptElement subDirMode;
};

class SOCKS : public CBaseCapability {
public:
    explicit SOCKS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement socksVersion;
    OptElement proxyIP;
    MinMaxElement proxyPort;
    MinMaxElement userNameLength;
    MinMaxElement passwordLength;
};

class QoS : public CBaseCapability {
public:
    explicit QoS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement manageDscp;
    MinMaxElement alarmDscp;
    MinMaxElement videoDscp;
    MinMaxElement audioDscp;
    OptElement flagType;
};

// The certificate functions of HTTPS; the device calls the element
// Certificate.
class CertificateOfHTTPS : public CBaseCapability {
public:
    explicit CertificateOfHTTPS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement certtype;
    OptElement fileType;
    OptElement keyAlgorithm;
    OptElement keyLen;
    OptElement signatureAlgorithm;
};

class HTTPS : public CBaseCapability {
public:
    explicit HTTPS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement httpsPort;
    CertificateOfHTTPS certificate;
};

// Present means supported, even when empty.
class EthernetChannel : public CBaseCapability {
public:
    explicit EthernetChannel(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supported = false;
    unsigned int ethernetPortNum = 0;
    unsigned int ethernetLinkNum = 0;
};

class CmsParam : public CBaseCapability {
public:
    explicit CmsParam(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool serverIpv4 = false;
    bool serverIpv6 = false;
    MinMaxAttributeElement serverPort;
    OptElement serverProtocolType;
    OptElement deviceStatus;
    MinMaxAttributeElement deviceIdLength;
};

class CMS : public CBaseCapability {
public:
    explicit CMS(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxAttributeElement cmsNo;
    MinMaxAttributeElement pelonNo;
    CmsParam cmsParam;
};

// The document. Parse only adds: whoever fills a used document again first
// assigns one built from an empty text (the hub does so before each Parse).
class NetAppAbility : public CBaseCapability {
public:
    explicit NetAppAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    NTP ntp;
    Net net;
    Email email;
    Bonjour bonjour;
    UPNP upnp;
    IPAddrFilter ipAddrFilter;
    FTP ftp;
    SOCKS socks;
    QoS qos;
    HTTPS https;
    NAS nas;
    IPSAN ipsan;
    NAT nat;
    FuzzyUpgrade fuzzyUpgrade;
    EthernetChannel ethernetChannel;
    CMS cms;
};

}  // namespace KELO_CORE_NS

#endif
