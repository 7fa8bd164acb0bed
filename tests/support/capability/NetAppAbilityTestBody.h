#ifndef KELO_TESTS_CAPABILITY_NETAPPABILITYTESTBODY_H
#define KELO_TESTS_CAPABILITY_NETAPPABILITYTESTBODY_H

// The network application capability document, in the build of the
// includer (capbuild). Nothing of it differs by build.

#include "CapabilityBuild.h"
#include "DocumentDescribe.h"
#include "NetAppAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace netappdoc {

using namespace docdescribe;

inline std::string EnabledOf(const char* name, const capbuild::CBaseCapability& element, bool enabled) {
    return Group(name, element.m_bCapable, {Flag("enabled", enabled)});
}

template <typename T>
std::string OneFlag(const char* name, const T& element) {
    return EnabledOf(name, element, element.enabled);
}

inline std::string Describe(const capbuild::NetworkInterfaceEntry& entry) {
    const std::string text = Group(
        "entry", entry.m_bCapable,
        {Number("id", entry.id), docdescribe::Describe("type", entry.type), docdescribe::Describe("mtu", entry.mtu)});
    return text.empty() ? "{}" : text;
}

inline std::string Describe(const capbuild::Net& net) {
    const auto& ni = net.networkInterface;
    const auto& v6 = net.ipv6Address;
    return Group("net", net.m_bCapable,
                 {Group("networkInterface", ni.m_bCapable,
                        {Number("networkInterfaceNum", ni.networkInterfaceNum),
                         List("entries", ni.networkInterfaceEntries,
                              [](const capbuild::NetworkInterfaceEntry& e) { return Describe(e); })}),
                  docdescribe::Describe("multicastIpAddr", net.multicastIpAddr),
                  Group("ipv6Address", v6.m_bCapable,
                        {Flag("ipv6ListEnabled", v6.ipv6ListEnabled), docdescribe::Describe("ipv6Mode", v6.ipv6Mode)}),
                  OneFlag("dhcpAndPPPoE", net.dhcpAndPPPoE)});
}

inline std::string Describe(const capbuild::UPNP& upnp) {
    return Group(
        "upnp", upnp.m_bCapable,
        {docdescribe::Describe("natType", upnp.natType), docdescribe::Describe("friendNameLen", upnp.friendNameLen),
         OneFlag("serverPort", upnp.serverPort), OneFlag("httpPort", upnp.httpPort), OneFlag("rtspPort", upnp.rtspPort),
         OneFlag("httpsPort", upnp.httpsPort), Flag("manualMapEnabled", upnp.manualMapEnabled)});
}

inline std::string Describe(const capbuild::FTP& ftp) {
    return Group("ftp", ftp.m_bCapable,
                 {OneFlag("anonyFTP", ftp.anonyFTP), OneFlag("secondFTP", ftp.secondFTP),
                  Group("protocol", ftp.protocol.m_bCapable, {docdescribe::Describe("type", ftp.protocol.type)}),
                  docdescribe::Describe("dirLevel", ftp.dirLevel), docdescribe::Describe("topDirMode", ftp.topDirMode),
                  docdescribe::Describe("subDirMode", ftp.subDirMode)});
}

inline std::string Describe(const capbuild::HTTPS& https) {
    const auto& c = https.certificate;
    return Group(
        "https", https.m_bCapable,
        {docdescribe::Describe("httpsPort", https.httpsPort),
         Group("certificate", c.m_bCapable,
               {docdescribe::Describe("certtype", c.certtype), docdescribe::Describe("fileType", c.fileType),
                docdescribe::Describe("keyAlgorithm", c.keyAlgorithm), docdescribe::Describe("keyLen", c.keyLen),
                docdescribe::Describe("signatureAlgorithm", c.signatureAlgorithm)})});
}

inline std::string Describe(const capbuild::CMS& cms) {
    const auto& p = cms.cmsParam;
    return Group("cms", cms.m_bCapable,
                 {docdescribe::Describe("cmsNo", cms.cmsNo), docdescribe::Describe("pelonNo", cms.pelonNo),
                  Group("cmsParam", p.m_bCapable,
                        {Flag("serverIpv4", p.serverIpv4), Flag("serverIpv6", p.serverIpv6),
                         docdescribe::Describe("serverPort", p.serverPort),
                         docdescribe::Describe("serverProtocolType", p.serverProtocolType),
                         docdescribe::Describe("deviceStatus", p.deviceStatus),
                         docdescribe::Describe("deviceIdLength", p.deviceIdLength)})});
}

inline std::string Describe(const capbuild::NetAppAbility& d) {
    const std::string text = Join(
        {Group("ntp", d.ntp.m_bCapable, {Text("intervalUnit", d.ntp.intervalUnit)}), Describe(d.net),
         Group("email", d.email.m_bCapable,
               {Number("receiverNum", d.email.receiverNum), Flag("emailTest", d.email.emailTest)}),
         OneFlag("bonjour", d.bonjour), Describe(d.upnp),
         Group("ipAddrFilter", d.ipAddrFilter.m_bCapable,
               {docdescribe::Describe("ipAddrType", d.ipAddrFilter.ipAddrType),
                docdescribe::Describe("filterType", d.ipAddrFilter.filterType)}),
         Describe(d.ftp),
         Group(
             "socks", d.socks.m_bCapable,
             {docdescribe::Describe("socksVersion", d.socks.socksVersion),
              docdescribe::Describe("proxyIP", d.socks.proxyIP), docdescribe::Describe("proxyPort", d.socks.proxyPort),
              docdescribe::Describe("userNameLength", d.socks.userNameLength),
              docdescribe::Describe("passwordLength", d.socks.passwordLength)}),
         Group(
             "qos", d.qos.m_bCapable,
             {docdescribe::Describe("manageDscp", d.qos.manageDscp),
              docdescribe::Describe("alarmDscp", d.qos.alarmDscp), docdescribe::Describe("videoDscp", d.qos.videoDscp),
              docdescribe::Describe("audioDscp", d.qos.audioDscp), docdescribe::Describe("flagType", d.qos.flagType)}),
         Describe(d.https), OneFlag("nas", d.nas), OneFlag("ipsan", d.ipsan), OneFlag("nat", d.nat),
         OneFlag("fuzzyUpgrade", d.fuzzyUpgrade),
         Group("ethernetChannel", d.ethernetChannel.m_bCapable,
               {Flag("supported", d.ethernetChannel.supported),
                Number("ethernetPortNum", d.ethernetChannel.ethernetPortNum),
                Number("ethernetLinkNum", d.ethernetChannel.ethernetLinkNum)}),
         Describe(d.cms)});
    return (d.m_bCapable ? "C" : "-") + (text.empty() ? "" : " " + text);
}

inline std::string Wrap(const std::string& inner) {
    return "<NetAppAbility version=\"2.0\">" + inner + "</NetAppAbility>";
}

// clang-format off
TEST(NetAppAbilityDocument, ReadsTheRowsOfItsTables) {
    const std::string types = "10Mbase-T,10MBase-T-full,100MBase-TX,100M-full,10M/100M/1000M-adapt,1000M-full";
    const std::string recorder =
        "C ntp{intervalUnit=\"minute\"} net{networkInterface{networkInterfaceNum=2 entries[" +
        std::string("entry{id=1 type[") + types + "] mtu(500..9676)} entry{id=2 type[" + types +
        "] mtu(500..9676)}]} multicastIpAddr[IPV4,IPV6] ipv6Address{ipv6ListEnabled=1 "
        "ipv6Mode[routerAdvertisement,DHCP,manual]} dhcpAndPPPoE{enabled=1}} email{receiverNum=3 emailTest=1} "
        "bonjour{enabled=1} upnp{natType[manual,auto] friendNameLen(1..64) serverPort{enabled=1} httpPort{enabled=1} "
        "rtspPort{enabled=1} httpsPort{enabled=1} manualMapEnabled=1} ipAddrFilter{ipAddrType[IPv4,IPv6] "
        "filterType[allow,forbid]} ftp{anonyFTP{enabled=1} secondFTP{enabled=1} protocol{type[FTP,SFTP]} "
        "dirLevel[0,1,2] topDirMode[deviceName,deviceNO,deviceIP,custom] subDirMode[chanName,chanNO,custom]} "
        "socks{socksVersion[V4,V5] proxyIP[IPv4,IPv6,domain] proxyPort(1..65535) userNameLength(1..32) "
        "passwordLength(1..16)} qos{manageDscp(0..63) alarmDscp(0..63) videoDscp(0..63) audioDscp(0..63) "
        "flagType[sameFlag,differentFlag]} https{httpsPort(1..65535) certificate{certtype[selfSigned,CA] "
        "fileType[pem,crt,cer] keyAlgorithm[RSA] keyLen[1024,2048] signatureAlgorithm[SHA256]}} nas{enabled=1} "
        "ipsan{enabled=1} fuzzyUpgrade{enabled=1}";
    const std::vector<SDocumentRow> rows = {
        {"empty text", "", "-"},
        {"not XML", "<NetAppAbility><NTP>", "-"},
        {"another root holding the children", "<Other><NTP><intervalUnit>hour</intervalUnit></NTP><Bonjour><enabled>true</enabled></Bonjour></Other>", "-"},
        {"root NTP alone", "<NTP><intervalUnit>hour</intervalUnit></NTP>", "C ntp{intervalUnit=\"hour\"}"},
        {"two entries stated, one listed", "<NetAppAbility><Net><NetworkInterface><networkInterfaceNum>2</networkInterfaceNum><NetworkInterfaceEntry><id>1</id></NetworkInterfaceEntry></NetworkInterface></Net></NetAppAbility>",
         "C net{networkInterface{networkInterfaceNum=2 entries[entry{id=1}]}}"},
        {"one stated, two listed", "<NetAppAbility><Net><NetworkInterface><networkInterfaceNum>1</networkInterfaceNum><NetworkInterfaceEntry><id>1</id></NetworkInterfaceEntry><NetworkInterfaceEntry><id>2</id></NetworkInterfaceEntry></NetworkInterface></Net></NetAppAbility>",
         "C net{networkInterface{networkInterfaceNum=1 entries[entry{id=1}]}}"},
        {"entries before the count", "<NetAppAbility><Net><NetworkInterface><NetworkInterfaceEntry><id>1</id></NetworkInterfaceEntry><networkInterfaceNum>1</networkInterfaceNum></NetworkInterface></Net></NetAppAbility>",
         "C net{networkInterface{networkInterfaceNum=1}}"},
        {"entries without a count", "<NetAppAbility><Net><NetworkInterface><NetworkInterfaceEntry><id>1</id></NetworkInterfaceEntry></NetworkInterface></Net></NetAppAbility>",
         "-"},
        {"count 0 alone", "<NetAppAbility><Net><NetworkInterface><networkInterfaceNum>0</networkInterfaceNum></NetworkInterface></Net></NetAppAbility>",
         "C net{networkInterface}"},
        {"a word for the count", "<NetAppAbility><Net><NetworkInterface><networkInterfaceNum>two</networkInterfaceNum><NetworkInterfaceEntry><id>1</id></NetworkInterfaceEntry></NetworkInterface></Net></NetAppAbility>",
         "C net{networkInterface}"},
        {"entry MTU 0/0 and without attributes", "<NetAppAbility><Net><NetworkInterface><networkInterfaceNum>2</networkInterfaceNum><NetworkInterfaceEntry><id>0</id><MTU min=\"0\" max=\"0\"/></NetworkInterfaceEntry><NetworkInterfaceEntry><type opt=\",,\"/><MTU/></NetworkInterfaceEntry></NetworkInterface></Net></NetAppAbility>",
         "C net{networkInterface{networkInterfaceNum=2 entries[entry {}]}}"},
        {"link modes joined by a comma", "<NetAppAbility><Net><NetworkInterface><networkInterfaceNum>1</networkInterfaceNum><NetworkInterfaceEntry><type opt=\"10M/100M/1000M-adapt,1000M-full\"/><MTU min=\"1280\" max=\"abc\"/></NetworkInterfaceEntry></NetworkInterface></Net></NetAppAbility>",
         "C net{networkInterface{networkInterfaceNum=1 entries[entry{type[10M/100M/1000M-adapt,1000M-full] mtu(1280..0)}]}}"},
        {"Bonjour enabled false", Wrap("<Bonjour><enabled>false</enabled></Bonjour>"), "C bonjour"},
        {"Bonjour enabled TRUE", Wrap("<Bonjour><enabled>TRUE</enabled></Bonjour>"), "C bonjour"},
        {"Bonjour without enabled", Wrap("<Bonjour/>"), "-"},
        {"DHCPandPPPoE under any name", "<NetAppAbility><Net><DHCPandPPPoE><enabled>true</enabled></DHCPandPPPoE></Net></NetAppAbility>",
         "C net{dhcpAndPPPoE{enabled=1}}"},
        {"IPv6Mode before IPv6List", Wrap("<Net><IPv6Address><IPv6Mode opt=\"DHCP\"/><IPv6List><enabled>true</enabled></IPv6List></IPv6Address></Net>"),
         "C net{ipv6Address{ipv6ListEnabled=1}}"},
        {"no IPv6List: IPv6Mode anywhere", Wrap("<Net><IPv6Address><x/><IPv6Mode opt=\"manual\"/></IPv6Address></Net>"),
         "C net{ipv6Address{ipv6Mode[manual]}}"},
        {"IPv6List without enabled", Wrap("<Net><IPv6Address><IPv6List/></IPv6Address></Net>"), "-"},
        {"multicast of commas only", Wrap("<Net><multicastIpAddr opt=\",,\"/></Net>"), "-"},
        {"HTTPSPort under UPNP is one flag", Wrap("<UPNP><HTTPSPort min=\"1\" max=\"9\"><enabled>true</enabled></HTTPSPort></UPNP>"),
         "C upnp{httpsPort{enabled=1}}"},
        {"HTTPSPort under HTTPS is min/max", Wrap("<HTTPS><HTTPSPort min=\"1\" max=\"9\"><enabled>true</enabled></HTTPSPort></HTTPS>"),
         "C https{httpsPort(1..9)}"},
        {"HTTPS port 0/0", Wrap("<HTTPS><HTTPSPort min=\"0\" max=\"0\"/></HTTPS>"), "-"},
        {"UPnP manual map and name limits", Wrap("<UPNP><friendNameLen/><ManualMap><enabled>yes</enabled></ManualMap></UPNP>"),
         "C upnp"},
        {"empty EthernetChannel", Wrap("<EthernetChannel/>"), "C ethernetChannel{supported=1}"},
        {"EthernetChannel counts", Wrap("<EthernetChannel><ethernetPortNum>4</ethernetPortNum><ethernetLinkNum>x</ethernetLinkNum></EthernetChannel>"),
         "C ethernetChannel{supported=1 ethernetPortNum=4}"},
        {"cmsNo without attributes", Wrap("<CMS><cmsNo/></CMS>"), "C cms{cmsNo(0..0)}"},
        {"CmsParam before cmsNo", Wrap("<CMS><CmsParam><serverIpv4>true</serverIpv4></CmsParam><cmsNo min=\"1\" max=\"2\"/><pelonNo min=\"1\" max=\"1\"/></CMS>"),
         "C cms{cmsNo(1..2) pelonNo(1..1)}"},
        {"serverIpv4 1", Wrap("<CMS><CmsParam><serverIpv4>1</serverIpv4></CmsParam></CMS>"), "C cms{cmsParam}"},
        {"CertificateOfHTTPS as element name", Wrap("<HTTPS><CertificateOfHTTPS><fileType opt=\"pem\"/></CertificateOfHTTPS></HTTPS>"), "-"},
        {"e-mail test false, receivers a word", Wrap("<Email><receiverNum>three</receiverNum><emailTest>false</emailTest></Email>"),
         "C email"},
        {"SOCKS proxy port without attributes", Wrap("<SOCKS><proxyPort/><userNameLength min=\"0\" max=\"0\"/></SOCKS>"), "-"},
        {"out of document order: Bonjour before NTP is lost", Wrap("<Bonjour><enabled>true</enabled></Bonjour><NTP><intervalUnit>minute</intervalUnit></NTP>"),
         "C ntp{intervalUnit=\"minute\"}"},
        {"one-flag services", Wrap("<NAS><enabled>true</enabled></NAS><IPSAN><enabled>false</enabled></IPSAN><NAT><enabled>true</enabled></NAT><FuzzyUpgrade><enabled>true</enabled></FuzzyUpgrade>"),
         "C nas{enabled=1} ipsan nat{enabled=1} fuzzyUpgrade{enabled=1}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Describe(capbuild::NetAppAbility(row.xml)), row.expected) << row.what;
    }
    EXPECT_EQ(Describe(capbuild::NetAppAbility(SimFixture("netapp-recorder.xml"))), recorder);
}
// clang-format on

TEST(NetAppAbilityDocument, FixturesOfTheDemoDevices) {
    const capbuild::NetAppAbility camera(SimFixture("netapp-camera.xml"));
    ASSERT_TRUE(camera.net.networkInterface.m_bCapable);
    EXPECT_EQ(camera.net.networkInterface.networkInterfaceEntries.size(), 1u);
    EXPECT_FALSE(camera.nas.m_bCapable);
    EXPECT_FALSE(camera.cms.m_bCapable);
    const capbuild::NetAppAbility panel(SimFixture("netapp-panel.xml"));
    EXPECT_EQ(Describe(panel.cms),
              "cms{cmsNo(1..2) pelonNo(1..2) cmsParam{serverIpv4=1 serverIpv6=1 serverPort(1..65535) "
              "serverProtocolType[private,Pelon] deviceStatus[offline,online] deviceIdLength(1..32)}}");
}

TEST(NetAppAbilityDocument, ParseOnlyAddsAndCopiesAreValues) {
    const std::string text = SimFixture("netapp-recorder.xml");
    capbuild::NetAppAbility document(text);
    document.Parse(text);
    EXPECT_EQ(document.net.networkInterface.networkInterfaceEntries.size(), 4u) << "parsed twice, entries doubled";

    // DHCP with PPPoE assigns its flag: a second text clears it, and the
    // one-flag classes never clear theirs.
    document.Parse(
        Wrap("<Net><DHCPandPPPoE><enabled>TRUE</enabled></DHCPandPPPoE></Net>"
             "<Bonjour><enabled>TRUE</enabled></Bonjour>"));
    EXPECT_FALSE(document.net.dhcpAndPPPoE.enabled);
    EXPECT_TRUE(document.net.dhcpAndPPPoE.m_bCapable);
    EXPECT_TRUE(document.bonjour.enabled);

    const capbuild::NetAppAbility copy = document;
    document.net.networkInterface.networkInterfaceEntries.clear();
    document.https.certificate.fileType.m_options.clear();
    EXPECT_EQ(copy.net.networkInterface.networkInterfaceEntries.size(), 4u);
    EXPECT_EQ(copy.https.certificate.fileType.m_options.size(), 3u);

    // What the hub does before each Parse: a document built from an empty
    // text resets, so the entries are read once.
    document = capbuild::NetAppAbility(std::string());
    document.Parse(text);
    EXPECT_EQ(document.net.networkInterface.networkInterfaceEntries.size(), 2u);
    EXPECT_EQ(Describe(document), Describe(capbuild::NetAppAbility(text)));
}

}  // namespace netappdoc

#endif
