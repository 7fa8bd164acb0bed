/*
 * Parses user, serial port and wireless documents, prints each as one line and compares it with
 * the expected text of a table row. The describing helpers build up from small parts, such as a
 * permission, an entry or a certificate, to a Describe overload per document, and the XML wrappers
 * do the same for the input. Further tests read fixture fields directly and check copying,
 * resetting and repeated parsing. The namespace keeps helpers such as Remote apart from those of
 * the same name in the storage tests.
 */
#ifndef KELO_TESTS_CAPABILITY_USERSERIALNETWORKTESTBODY_H
#define KELO_TESTS_CAPABILITY_USERSERIALNETWORKTESTBODY_H

// The user, serial port and wireless capability documents, in the build of
// the includer (capbuild). Nothing of them differs by build.

#include "CapabilityBuild.h"
#include "DocumentDescribe.h"
#include "NetworkSetting.h"
#include "RangeElement.h"
#include "SerialAbility.h"
#include "UserAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace userserialdoc {

using namespace docdescribe;
using docdescribe::Describe;

// Includes the name and brackets, unlike the helper of the same name in the storage tests. An
// empty list gives no text, so the group around it drops the part: a security mode with no codes
// prints no "modes[]".
inline std::string Integers(const char* name, const std::vector<int>& values) {
    if (values.empty()) {
        return std::string();
    }
    std::string text = std::string(name) + "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(values[i]);
    }
    return text + "]";
}

// Has a name of its own and a slightly different format from the storage tests: the default
// follows the closing bracket, as in "interfaceMode[0,2] d2". The expected rows below rely on that
// place.
inline std::string DescribeRange(const char* name, const capbuild::RangeElement& range) {
    // All three must be missing before the range is left out. Values or a default that were stored
    // without the range becoming capable stay visible and so can fail a row.
    if (!range.m_bCapable && range.m_values.empty() && !range.m_default.m_bCapable) {
        return std::string();
    }
    // Passing the flag to Name keeps the capability in the text, so equal values with a different
    // flag give different lines.
    std::string text = Name(name, range.m_bCapable) + "[";
    for (std::size_t i = 0; i < range.m_values.size(); ++i) {
        text += (i > 0 ? "," : "") + std::to_string(range.m_values[i]);
    }
    // The default is written only if it was read. Testing its own flag rather than its value keeps
    // a default of 0 visible.
    return text + "]" + (range.m_default.m_bCapable ? " d" + std::to_string(range.m_default.m_nValue) : "");
}

// ---- user ----

template <typename Permission>
std::string DescribePermission(const char* name, const Permission& p) {
    // Works for any type with these two members, which lets the local, remote and default
    // permissions share one function. A difference between their texts then comes from the
    // documents and not from the printing.
    const auto& t = p.permissionType;
    const auto& v = p.videoChanPermission;
    // The groups print their content even when they are not capable, marked with a leading dash. A
    // permissionType with a type but no opt gives "-local0{-permissionType{type="viewer"}}": the
    // type was stored, yet no level counts as capable.
    return Group(name, p.m_bCapable,
                 {Group("permissionType", t.m_bCapable, {Text("type", t.type), Describe("permissions", t.permissions)}),
                  Group("videoChanPermission", v.m_bCapable,
                        {Describe("preview", v.preview), Describe("playback", v.playback), Describe("record", v.record),
                         Describe("backup", v.backup), Describe("ptzControl", v.ptzControl)})});
}

template <typename Default>
std::string DescribeDefault(const char* name, const Default& d) {
    // Local is printed before remote, the same order in which the parser looks for them. The name
    // is a parameter because the viewer and operator defaults have the same structure.
    return Group(name, d.m_bCapable,
                 {DescribePermission("localPermission", d.localPermission),
                  DescribePermission("remotePermission", d.remotePermission)});
}

// The three local and three remote permissions are printed by slot number, not by user kind. The
// slot tells in which order an element arrived, while the kind is in the type text inside it, so
// both can be checked.
inline std::string Describe(const capbuild::UserAbility& d) {
    const auto& net = d.userNet;
    const auto& alarm = d.alarmPermission;
    const auto& host = d.alarmhostPermission;
    // The parts are joined before the mark is added, because the line needs to know whether there
    // is any text at all.
    const std::string text = Join(
        {Number("userNum", d.userNum), Describe("userPriority", d.userPriority),
         Describe("userNameLength", d.userNameLength), Describe("userPasswordLength", d.userPasswordLength),
         DescribePermission("local0", d.localPermissions[0]), DescribePermission("local1", d.localPermissions[1]),
         DescribePermission("local2", d.localPermissions[2]), DescribePermission("remote0", d.remotePermissions[0]),
         DescribePermission("remote1", d.remotePermissions[1]), DescribePermission("remote2", d.remotePermissions[2]),
         Group("userNet", net.m_bCapable,
               {Flag("ipv4Address", net.ipv4Address), Flag("ipv6Address", net.ipv6Address),
                Flag("macAddress", net.macAddress)}),
         Group("alarmPermission", alarm.m_bCapable,
               {Flag("alarmOn", alarm.alarmOn), Flag("alarmOff", alarm.alarmOff),
                Flag("alarmBypass", alarm.alarmBypass)}),
         Group("alarmhostPermission", host.m_bCapable,
               {Describe("netUserNo", host.netUserNo), Describe("userPriority", host.userPriority),
                Describe("adminPermissionType", host.adminPermissionType),
                Describe("managerPermissionType", host.managerPermissionType),
                Describe("operaterPermissionType", host.operaterPermissionType)}),
         DescribeDefault("viewerDefaultPermission", d.viewerDefaultPermission),
         DescribeDefault("operatorDefaultPermission", d.operatorDefaultPermission)});
    // The space is added only when something follows, so a document with nothing read gives
    // exactly "-" and one that is capable but empty gives "C". A trailing space would make those
    // rows fail.
    return (d.m_bCapable ? "C" : "-") + (text.empty() ? "" : " " + text);
}

// ---- serial ----

inline std::string DescribeChannel(const capbuild::TransparentChan& t) {
    // The channel count is written unless it is zero, and negative counts are written as read: a
    // row expects "transParentChanNum=-3".
    return Group("transParentChan", t.m_bCapable,
                 {Number("transParentChanNum", t.transParentChanNum), Describe("workMode", t.workMode)});
}

// Prints one list entry. An entry without decoderAddress is the one difference from the RS-485
// overload below.
inline std::string DescribeEntry(const capbuild::RS232Entry& e) {
    const std::string text =
        Group("entry", e.m_bCapable,
              {Describe("baudRate", e.baudRate), Describe("dataBit", e.dataBit), Describe("stopBit", e.stopBit),
               Describe("parity", e.parity), Describe("flowcontrol", e.flowcontrol), Describe("workMode", e.workMode),
               DescribeChannel(e.transParentChan)});
    // An entry that read nothing prints as "{}" instead of vanishing. The list must show that the
    // parser kept it: one empty RS232Entry gives "entries[{}]", and with empty text here the row
    // could not count it.
    return text.empty() ? "{}" : text;
}

// Adds decoderAddress in front of workMode, which matches the reading order that the row with
// workMode first depends on.
inline std::string DescribeEntry(const capbuild::RS485Entry& e) {
    const std::string text =
        Group("entry", e.m_bCapable,
              {Describe("baudRate", e.baudRate), Describe("dataBit", e.dataBit), Describe("stopBit", e.stopBit),
               Describe("parity", e.parity), Describe("flowcontrol", e.flowcontrol),
               Describe("decoderAddress", e.decoderAddress), Describe("workMode", e.workMode),
               DescribeChannel(e.transParentChan)});
    // Same placeholder as for RS-232, so a decoderAddress of 0 to 0, which does not count, still
    // leaves a visible "{}" for its entry.
    return text.empty() ? "{}" : text;
}

inline std::string Describe(const capbuild::SerialAbility& d) {
    // The generic lambda picks the right DescribeEntry overload for either entry type. The
    // overloaded name itself could not be handed to List, since nothing there would say which
    // function is meant.
    const auto entries = [](const auto& e) { return DescribeEntry(e); };
    // The declared count and the entries are printed side by side, because they may differ: a
    // count of 2 with one entry gives "rs232Num=2 entries[entry{dataBit[8]}]".
    const std::string text =
        Join({Group("rs232", d.rs232.m_bCapable,
                    {Number("rs232Num", d.rs232.rs232Num), List("entries", d.rs232.entries, entries)}),
              Group("rs485", d.rs485.m_bCapable,
                    {Number("rs485Num", d.rs485.rs485Num), List("entries", d.rs485.entries, entries)})});
    return (d.m_bCapable ? "C" : "-") + (text.empty() ? "" : " " + text);
}

// ---- wireless ----

inline std::string DescribeCertificate(const capbuild::Certificate& c) {
    // Shared by the TTLS, PEAP and TLS groups, so a certificate has the same format wherever it
    // appears.
    return Group("certificate", c.m_bCapable,
                 {DescribeRange("certType", c.certType), DescribeRange("fileType", c.fileType)});
}

// The name is a parameter because the document holds two of these, wpaPsk and wpa2Psk, and a
// single WPA_PSK element fills both.
inline std::string DescribePsk(const char* name, const capbuild::WPA_PSK& p) {
    return Group(name, p.m_bCapable,
                 {Describe("wpaKeyLength", p.wpaKeyLength), DescribeRange("wpaEncryptType", p.wpaEncryptType)});
}

// As with the key settings, one type serves two members and the name tells them apart. The three
// EAP groups have different fields: TTLS has a password length, PEAP has a version and a label,
// and TLS has identity and private key lengths.
inline std::string DescribeEnterprise(const char* name, const capbuild::WPA_enterprise& e) {
    const auto& ttls = e.eapTtls;
    const auto& peap = e.eapPeap;
    const auto& tls = e.eapTls;
    return Group(
        name, e.m_bCapable,
        {DescribeRange("wpaEncryptType", e.wpaEncryptType), DescribeRange("authType", e.authType),
         Group("eapTtls", ttls.m_bCapable,
               {DescribeRange("eapolVersion", ttls.eapolVersion), DescribeRange("interAuthType", ttls.interAuthType),
                Describe("anonyIdentityLength", ttls.anonyIdentityLength),
                Describe("userNameLength", ttls.userNameLength), Describe("passwordLength", ttls.passwordLength),
                DescribeCertificate(ttls.certificate)}),
         Group("eapPeap", peap.m_bCapable,
               {DescribeRange("eapolVersion", peap.eapolVersion), DescribeRange("interAuthType", peap.interAuthType),
                DescribeRange("peapVersion", peap.peapVersion), DescribeRange("peapLabel", peap.peapLabel),
                Describe("anonyIdentityLength", peap.anonyIdentityLength),
                Describe("userNameLength", peap.userNameLength), DescribeCertificate(peap.certificate)}),
         Group("eapTls", tls.m_bCapable,
               {DescribeRange("eapolVersion", tls.eapolVersion), Describe("identityLength", tls.identityLength),
                Describe("privateKeyPswdLength", tls.privateKeyPswdLength), DescribeCertificate(tls.certificate)})});
}

// The mode list is printed next to the details of the modes, not derived from them. The two can
// disagree, since the WEP and WPA_PSK groups may be read while no mode is listed, and the rows
// check just that.
inline std::string Describe(const capbuild::NetworkSetting& d) {
    const auto& w = d.wirelessSetting;
    const auto& s = w.securityMode;
    // The references above keep this nesting readable. The order of the groups, from wep to
    // wpa2Enterprise and then wps, is part of the expected text.
    const std::string text =
        Join({Group("wirelessSetting", w.m_bCapable,
                    {DescribeRange("interfaceMode", w.interfaceMode), DescribeRange("networkMode", w.networkMode),
                     Group("securityMode", s.m_bCapable,
                           {Integers("modes", s.modes),
                            Group("wep", s.wep.m_bCapable,
                                  {DescribeRange("authenticationType", s.wep.authenticationType),
                                   DescribeRange("wepKeyLength", s.wep.wepKeyLength),
                                   DescribeRange("wepKeyType", s.wep.wepKeyType)}),
                            DescribePsk("wpaPsk", s.wpaPsk), DescribePsk("wpa2Psk", s.wpa2Psk),
                            DescribeEnterprise("wpaEnterprise", s.wpaEnterprise),
                            DescribeEnterprise("wpa2Enterprise", s.wpa2Enterprise)})}),
              Group("wps", d.wps.m_bCapable,
                    {DescribeRange("enabled", d.wps.enabled), DescribeRange("wpsConnect", d.wps.wpsConnect)})});
    return (d.m_bCapable ? "C" : "-") + (text.empty() ? "" : " " + text);
}

// The wrappers add the root with a version attribute, while some rows write a root without one.
// Both kinds are accepted by the parser, so the attribute is not a condition for reading.
inline std::string User(const std::string& inner) { return "<UserAbility version=\"2.0\">" + inner + "</UserAbility>"; }
inline std::string Serial(const std::string& inner) {
    return "<SerialAbility version=\"2.0\">" + inner + "</SerialAbility>";
}
// Builds on Serial, so that rows give only the count and the entries. A row that needs both ports
// in one document calls Serial directly, because joining two of these would give two roots.
inline std::string Rs232(const std::string& inner) { return Serial("<RS232>" + inner + "</RS232>"); }
inline std::string Rs485(const std::string& inner) { return Serial("<RS485>" + inner + "</RS485>"); }
inline std::string Network(const std::string& inner) {
    return "<NetworkSetting version=\"2.0\">" + inner + "</NetworkSetting>";
}
// Adds three levels, so a row's text starts at wirelessSetting{securityMode{. The dashes in the
// Max-only row show that these levels become capable only through their content.
inline std::string Security(const std::string& inner) {
    return Network("<WirelessSetting><SecurityMode>" + inner + "</SecurityMode></WirelessSetting>");
}
// Writes the user kind and its rights as attributes of permissionType. Local("admin", "record") is
// read as type admin with the one right record. Calls are joined to fill several slots or to test
// the order.
inline std::string Local(const std::string& type, const std::string& opt) {
    return "<LocalPermission><permissionType type=\"" + type + "\" opt=\"" + opt + "\"/></LocalPermission>";
}
// Differs from Local by the element name alone, so rows can put the same rights in either place
// and show which side was read.
inline std::string Remote(const std::string& type, const std::string& opt) {
    return "<RemotePermission><permissionType type=\"" + type + "\" opt=\"" + opt + "\"/></RemotePermission>";
}

// clang-format off
TEST(UserAbilityDocument, ReadsTheRowsOfItsTables) {
    // Elements are looked for in a fixed order: userPriority before userNum is lost, and so are
    // remote permissions placed before local ones. A fourth LocalPermission is ignored, as there
    // are three slots. Element names are case-sensitive, and OperaterPermissionType is matched in
    // that spelling. A length of 0 to 0 does not count, but a netUserNo without attributes does.
    // alarmOff is set by the element's presence, even with false, whereas MACAddress needs the
    // exact text "true". permissionType must be a direct child of its permission.
    const std::vector<SDocumentRow> rows = {
        {"empty text", "", "-"},
        {"not XML", "<UserAbility><userNum>3</userNum>", "-"},
        {"another root", "<Users><userNum>32</userNum><userPriority opt=\"user\"/></Users>", "-"},
        {"userNum a word", User("<userNum>many</userNum>"), "C"},
        {"userPriority before userNum", User("<userPriority opt=\"operator\"/><userNum>8</userNum>"), "C userNum=8"},
        {"userNameLength max 32 only", User("<userNameLength max=\"32\"/>"), "C userNameLength(0..32)"},
        {"userNameLength 0/0", User("<userNameLength min=\"0\" max=\"0\"/><userPasswordLength/>"), "-"},
        {"password 8-16", User("<userPasswordLength min=\"8\" max=\"16\"/>"), "C userPasswordLength(8..16)"},
        {"two LocalPermission then the remote ones",
         User(Local("admin", "record") + Local("viewer", "playback") + Remote("admin", "preview") + Remote("viewer", "preview")),
         "C local0{permissionType{type=\"admin\" permissions[record]}} local1{permissionType{type=\"viewer\" permissions[playback]}} "
         "remote0{permissionType{type=\"admin\" permissions[preview]}} remote1{permissionType{type=\"viewer\" permissions[preview]}}"},
        {"a fourth LocalPermission", User(Local("a", "1") + Local("b", "2") + Local("c", "3") + Local("d", "4")),
         "C local0{permissionType{type=\"a\" permissions[1]}} local1{permissionType{type=\"b\" permissions[2]}} "
         "local2{permissionType{type=\"c\" permissions[3]}}"},
        {"remote before local", User(Remote("admin", "preview") + Local("admin", "record")),
         "C local0{permissionType{type=\"admin\" permissions[record]}}"},
        {"permissionType with type and no opt", User("<LocalPermission><permissionType type=\"viewer\"/></LocalPermission>"),
         "- -local0{-permissionType{type=\"viewer\"}}"},
        {"permissionType one level down",
         User("<LocalPermission><Rights><permissionType type=\"viewer\" opt=\"record\"/></Rights></LocalPermission>"), "-"},
        {"remote channel rights",
         User("<RemotePermission><videoChanPermission><preview opt=\"1,2\"/><PTZControl opt=\"2\"/></videoChanPermission></RemotePermission>"),
         "C remote0{videoChanPermission{preview[1,2] ptzControl[2]}}"},
        {"channel rights under another name",
         User("<LocalPermission><VideoChanPermission><preview opt=\"1\"/></VideoChanPermission></LocalPermission>"), "-"},
        {"channel rights out of order",
         User("<LocalPermission><videoChanPermission><backup opt=\"1\"/><record opt=\"2\"/></videoChanPermission></LocalPermission>"),
         "C local0{videoChanPermission{record[2]}}"},
        {"IPV6Address true", User("<UserNet><IPV6Address>true</IPV6Address></UserNet>"), "C userNet{ipv6Address=1}"},
        {"MACAddress True", User("<UserNet><MACAddress>True</MACAddress></UserNet>"), "C userNet"},
        {"alarmOff false", User("<AlarmPermission><alarmOff>false</alarmOff></AlarmPermission>"), "C alarmPermission{alarmOff=1}"},
        {"empty AlarmPermission", User("<AlarmPermission/>"), "-"},
        {"netUserNo without attributes", User("<AlarmhostPermission><netUserNo/></AlarmhostPermission>"),
         "C alarmhostPermission{netUserNo(0..0)}"},
        {"OperatorPermissionType spelt correctly",
         User("<AlarmhostPermission><OperatorPermissionType opt=\"arm\"/></AlarmhostPermission>"), "-"},
        {"OperaterPermissionType", User("<AlarmhostPermission><OperaterPermissionType opt=\"arm,disarm\"/></AlarmhostPermission>"),
         "C alarmhostPermission{operaterPermissionType[arm,disarm]}"},
        {"netUserNo 1-16",
         User("<AlarmhostPermission><netUserNo min=\"1\" max=\"16\"/></AlarmhostPermission>"),
         "C alarmhostPermission{netUserNo(1..16)}"},
        {"viewer defaults", User("<ViewerDefaultPermission>" + Remote("", "preview") + "</ViewerDefaultPermission>"),
         "C viewerDefaultPermission{remotePermission{permissionType{permissions[preview]}}}"},
        {"operator defaults, local after remote",
         User("<OperatorDefaultPermission>" + Remote("", "preview") + Local("", "record") + "</OperatorDefaultPermission>"),
         "C operatorDefaultPermission{localPermission{permissionType{permissions[record]}}}"},
        {"the panel", SimFixture("user-panel.xml"),
         "C userNum=16 userNameLength(1..32) userPasswordLength(8..16) alarmhostPermission{netUserNo(1..16) "
         "userPriority[admin,manager,operator] adminPermissionType[arm,disarm,bypass,log,reboot,setConfig,getConfig,resume,"
         "siren,upgrade,alarmout,serialControl,getwayControl,sensorControl] managerPermissionType[arm,disarm,bypass,log,"
         "getConfig,resume,siren,alarmout] operaterPermissionType[arm,disarm,bypass,log,reboot,getConfig,resume,upgrade]}"},
    };
    // The loop goes on after a mismatch, so one run reports all the failing rows, each with its
    // label.
    for (const auto& row : rows) {
        // A new document per row keeps state from one row out of the next, which matters because a
        // second Parse can add to what is already there.
        EXPECT_EQ(Describe(capbuild::UserAbility(row.xml)), row.expected) << row.what;
    }
}
// clang-format on

TEST(UserAbilityDocument, TheRecorderFixtureGivesEachUserKindItsRights) {
    // Checks fields directly instead of one long line, so a failure names the user kind or the
    // right that is wrong.
    const capbuild::UserAbility document(SimFixture("user.xml"));
    EXPECT_TRUE(document.m_bCapable);
    EXPECT_EQ(document.userNum, 32u);
    EXPECT_EQ(document.userNameLength.m_nMax, 32u);
    EXPECT_EQ(document.userPasswordLength.m_nMin, 8u);
    EXPECT_EQ(document.userPasswordLength.m_nMax, 16u);
    // The order of the names is the order of the slots: admin is slot 0, viewer slot 1 and
    // operator slot 2, for local and remote alike. Changing the order in the fixture breaks this
    // test.
    const char* const kinds[] = {"admin", "viewer", "operator"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(document.localPermissions[i].m_bCapable) << i;
        EXPECT_TRUE(document.remotePermissions[i].m_bCapable) << i;
        EXPECT_EQ(document.localPermissions[i].permissionType.type, kinds[i]);
        EXPECT_EQ(document.remotePermissions[i].permissionType.type, kinds[i]);
        EXPECT_TRUE(document.localPermissions[i].videoChanPermission.preview.m_bCapable) << i;
    }
    // The two sizes differ, 8 local rights against 12 remote ones, so a parser that filled both
    // from the same element would fail.
    EXPECT_EQ(document.localPermissions[0].permissionType.permissions.m_options.size(), 8u);
    EXPECT_EQ(document.remotePermissions[0].permissionType.permissions.m_options.size(), 12u);
    EXPECT_TRUE(document.userNet.ipv4Address && document.userNet.ipv6Address && document.userNet.macAddress);
    // Compares the complete list, so both the order and the number of the rights matter here, not
    // just that they occur.
    EXPECT_EQ(document.viewerDefaultPermission.remotePermission.permissionType.permissions.m_options,
              (std::vector<std::string>{"preview", "playback"}));
    EXPECT_TRUE(document.operatorDefaultPermission.localPermission.m_bCapable);
    // The alarm host part must stay off for the recorder. It is filled by the panel fixture in the
    // table above, so the two fixtures together cover both cases.
    EXPECT_FALSE(document.alarmhostPermission.m_bCapable);

    // Comparing the texts covers the printed fields at once, including the permission arrays and
    // the nested lists.
    const capbuild::UserAbility copy = document;
    EXPECT_EQ(Describe(copy), Describe(document));
    // Uses a separate object so that document and copy remain intact. After the assignment no
    // printed field may remain; one leftover permission would show up after the dash.
    capbuild::UserAbility emptied = document;
    emptied = capbuild::UserAbility(std::string());
    EXPECT_EQ(Describe(emptied), "-");
}

// clang-format off
TEST(SerialAbilityDocument, ReadsTheRowsOfItsTables) {
    // Both snippets hold a single option, the least that makes an entry capable. Each kept one
    // adds "entry{dataBit[8]}" to the text, so the number of entries read is easy to see.
    const std::string entry = "<RS232Entry><dataBit opt=\"8\"/></RS232Entry>";
    const std::string entry485 = "<RS485Entry><dataBit opt=\"8\"/></RS485Entry>";
    // The count must come before the entries and limits how many are read: 2 with three entries
    // gives two, and 2 with one gives one. Without a count nothing is read, while 0 or a word
    // makes the port capable with no entries. Other elements between entries are skipped, and
    // entries of the other port type are not taken. An empty entry is kept and uses up one of the
    // count. RS232 is looked for before RS485, so an RS485 placed first is lost. TransParentChan
    // must match in case.
    const std::vector<SDocumentRow> rows = {
        {"empty text", "", "-"},
        {"another root", "<Serial><RS232><RS232Num>1</RS232Num></RS232></Serial>", "-"},
        {"RS232Num 2 with three entries", Rs232("<RS232Num>2</RS232Num>" + entry + entry + entry),
         "C rs232{rs232Num=2 entries[entry{dataBit[8]} entry{dataBit[8]}]}"},
        {"RS232Num 2 with one entry", Rs232("<RS232Num>2</RS232Num>" + entry),
         "C rs232{rs232Num=2 entries[entry{dataBit[8]}]}"},
        {"entries before the count", Rs232(entry + "<RS232Num>2</RS232Num>"), "C rs232{rs232Num=2}"},
        {"no count", Rs232(entry + entry), "-"},
        {"count 0", Rs232("<RS232Num>0</RS232Num>" + entry), "C rs232"},
        {"count a word", Rs232("<RS232Num>two</RS232Num>" + entry), "C rs232"},
        {"an entry between others", Rs232("<RS232Num>3</RS232Num>" + entry + "<x/>" + entry),
         "C rs232{rs232Num=3 entries[entry{dataBit[8]} entry{dataBit[8]}]}"},
        {"an empty entry is kept", Rs232("<RS232Num>1</RS232Num><RS232Entry/>"), "C rs232{rs232Num=1 entries[{}]}"},
        {"an entry holding only its transparent channel",
         Rs232("<RS232Num>1</RS232Num><RS232Entry><TransParentChan><transParentChanNum>2</transParentChanNum></TransParentChan></RS232Entry>"),
         "C rs232{rs232Num=1 entries[entry{transParentChan{transParentChanNum=2}}]}"},
        {"decoderAddress in an RS-232 entry",
         Rs232("<RS232Num>1</RS232Num><RS232Entry><decoderAddress min=\"0\" max=\"255\"/></RS232Entry>"),
         "C rs232{rs232Num=1 entries[{}]}"},
        {"RS-485 decoderAddress max 255 only", Rs485("<RS485Num>1</RS485Num><RS485Entry><decoderAddress max=\"255\"/></RS485Entry>"),
         "C rs485{rs485Num=1 entries[entry{decoderAddress(0..255)}]}"},
        {"RS-485 decoderAddress 0/0", Rs485("<RS485Num>1</RS485Num><RS485Entry><decoderAddress/></RS485Entry>"),
         "C rs485{rs485Num=1 entries[{}]}"},
        {"RS-485 decoderAddress after workMode",
         Rs485("<RS485Num>1</RS485Num><RS485Entry><workMode opt=\"narrowBand\"/><decoderAddress max=\"255\"/></RS485Entry>"),
         "C rs485{rs485Num=1 entries[entry{decoderAddress(0..255)}]}"},
        {"an RS-232 entry in the RS-485 list", Rs485("<RS485Num>1</RS485Num>" + entry), "C rs485{rs485Num=1}"},
        {"RS-485 before RS-232", Serial("<RS485><RS485Num>1</RS485Num>" + entry485 + "</RS485><RS232><RS232Num>1</RS232Num></RS232>"),
         "C rs232{rs232Num=1}"},
        {"TransparentChan lower-case p",
         Rs232("<RS232Num>1</RS232Num><RS232Entry><TransparentChan><transParentChanNum>1</transParentChanNum></TransparentChan></RS232Entry>"),
         "C rs232{rs232Num=1 entries[{}]}"},
        {"transparent channel count -3",
         Rs232("<RS232Num>1</RS232Num><RS232Entry><TransParentChan><transParentChanNum>-3</transParentChanNum><workMode opt=\"1,2\"/></TransParentChan></RS232Entry>"),
         "C rs232{rs232Num=1 entries[entry{transParentChan{transParentChanNum=-3 workMode[1,2]}}]}"},
        {"the demo devices", SimFixture("serial.xml"),
         "C rs232{rs232Num=1 entries[entry{baudRate[50,75,110,150,300,600,1200,2400,4800,9600,19200,38400,57600,76800,115.2k] "
         "dataBit[5,6,7,8] stopBit[1,2] parity[none,odd,even] flowcontrol[none,soft,hard] "
         "workMode[narrowBand,console,transparentChan] transParentChan{transParentChanNum=1 workMode[1,2]}}]} "
         "rs485{rs485Num=1 entries[entry{baudRate[1200,2400,4800,9600,19200,38400] dataBit[8] stopBit[1,2] "
         "parity[none,odd,even] flowcontrol[none] decoderAddress(0..255)}]}"},
    };
    // Rows are independent and the order of the table has no meaning; a failure prints the row's
    // label.
    for (const auto& row : rows) {
        EXPECT_EQ(Describe(capbuild::SerialAbility(row.xml)), row.expected) << row.what;
    }
}
// clang-format on

TEST(SerialAbilityDocument, AHugeCountReadsOnlyTheListedEntriesAndCopiesKeepThem) {
    // Three entries are listed against a far larger count, so the entries that exist have to end
    // the reading.
    std::string entries;
    for (int i = 0; i < 3; ++i) {
        entries += "<RS485Entry><baudRate opt=\"9600\"/></RS485Entry>";
    }
    // 4294967295 is the largest 32-bit unsigned value. The count is stored as given, but the list
    // must hold just the three listed entries. Reserving or creating entries by the count would
    // fail here or run out of memory.
    capbuild::SerialAbility document(Rs485("<RS485Num>4294967295</RS485Num>" + entries));
    EXPECT_EQ(document.rs485.rs485Num, 4294967295u);
    // ASSERT stops the test if the size is wrong, since the later checks build on three entries
    // and use front() and back().
    ASSERT_EQ(document.rs485.entries.size(), 3u);
    // The new count of 1 allows one more entry to be read, which is added to the three from
    // before: 3 + 1 = 4. The count itself is replaced and not summed, so after a second Parse it
    // no longer equals the size of the list.
    document.Parse(Rs485("<RS485Num>1</RS485Num>" + entries));
    EXPECT_EQ(document.rs485.entries.size(), 4u) << "a second Parse appends";
    EXPECT_EQ(document.rs485.rs485Num, 1u);

    // Copies one entry out of the list and checks that its options came along.
    const capbuild::RS485Entry entry = document.rs485.entries.front();
    EXPECT_EQ(entry.baudRate.m_options, std::vector<std::string>{"9600"});
    // The copy is taken before the document is reset by assignment. It must keep its four entries,
    // including the one added by the second Parse, while the original describes as "-".
    const capbuild::SerialAbility copy = document;
    document = capbuild::SerialAbility(std::string());
    EXPECT_EQ(Describe(document), "-");
    EXPECT_EQ(copy.rs485.entries.size(), 4u);
    EXPECT_TRUE(copy.rs485.entries.back().m_bCapable);
}

// clang-format off
TEST(NetworkSettingDocument, ReadsTheRowsOfItsTables) {
    // The next strings come in pairs, an XML fragment and the text it should give. Rows combine
    // them, so changing a fragment means changing its counterpart as well.
    const std::string wep = "<WEP><AuthenticationType><Range>0,1</Range></AuthenticationType></WEP>";
    const std::string psk = "<WPA_PSK><WPAKeyLength><Min>8</Min><Max>63</Max></WPAKeyLength></WPA_PSK>";
    const std::string enterprise = "<WPA_enterprise><AuthType><Range>0,1,2</Range></AuthType></WPA_enterprise>";
    const std::string wepRead = "wep{authenticationType[0,1]}";
    // One WPA_PSK element is expected to fill both members with the same 8 to 63 range.
    const std::string pskRead = "wpaPsk{wpaKeyLength(8..63)} wpa2Psk{wpaKeyLength(8..63)}";
    // The enterprise element is doubled in the same way.
    const std::string enterpriseRead = "wpaEnterprise{authType[0,1,2]} wpa2Enterprise{authType[0,1,2]}";
    // Modes from Range are sorted, and a word counts as 0: "4,x,1" gives [0,1,4]. NONE adds 0 and
    // lets the elements after it add theirs: WEP 1, WPA_PSK 2 and 4, WPA_enterprise 3 and 5.
    // Duplicates stay, so Range 3 with NONE and WPA_enterprise gives [0,3,3,5]. Without NONE the
    // details are read but no mode is added. WEP before NONE is lost. A key length with Max alone
    // keeps 0 to 63 but makes no level capable.
    const std::vector<SDocumentRow> rows = {
        {"empty text", "", "-"},
        {"not XML", "<NetworkSetting><WPS>", "-"},
        {"the old ethernet answer", Network("<ethernet><MTU min=\"500\" max=\"1500\"/></ethernet><PPPoE opt=\"true\"/>"), "-"},
        {"another root", "<Wifi><WirelessSetting><NetworkMode><Range>0</Range></NetworkMode></WirelessSetting></Wifi>", "-"},
        {"root WirelessSetting alone", "<WirelessSetting><NetworkMode><Range>0,1</Range></NetworkMode></WirelessSetting>",
         "C wirelessSetting{networkMode[0,1]}"},
        {"only WPS", Network("<WPS><Enabled><Range>1</Range></Enabled></WPS>"), "C wps{enabled[1]}"},
        {"WPS before WirelessSetting",
         Network("<WPS><Enabled><Range>1</Range></Enabled></WPS><WirelessSetting><NetworkMode><Range>0</Range></NetworkMode></WirelessSetting>"),
         "C wirelessSetting{networkMode[0]}"},
        {"a mode as a bare list", Network("<WirelessSetting><NetworkMode>0,1</NetworkMode></WirelessSetting>"), "-"},
        {"a range with its default", Network("<WirelessSetting><InterfaceMode><Range>0,,2</Range><Default>2</Default></InterfaceMode></WirelessSetting>"),
         "C wirelessSetting{interfaceMode[0,2] d2}"},
        {"Range 0,1,4 alone", Security("<Range>0,1,4</Range>"), "C wirelessSetting{securityMode{modes[0,1,4]}}"},
        {"Range unsorted with a word", Security("<Range>4,x,1</Range>"), "C wirelessSetting{securityMode{modes[0,1,4]}}"},
        {"NONE, WEP, WPA_PSK, WPA_enterprise", Security("<NONE/>" + wep + psk + enterprise),
         "C wirelessSetting{securityMode{modes[0,1,2,3,4,5] " + wepRead + " " + pskRead + " " + enterpriseRead + "}}"},
        {"NONE with content", Security("<NONE>anything</NONE>"), "C wirelessSetting{securityMode{modes[0]}}"},
        {"Range 3 then NONE and WPA_enterprise", Security("<Range>3</Range><NONE/>" + enterprise),
         "C wirelessSetting{securityMode{modes[0,3,3,5] " + enterpriseRead + "}}"},
        {"WEP before NONE", Security(wep + "<NONE/>"), "C wirelessSetting{securityMode{modes[0]}}"},
        {"WEP and WPA_PSK without NONE", Security(wep + psk),
         "C wirelessSetting{securityMode{" + wepRead + " " + pskRead + "}}"},
        {"NONE and an empty WEP", Security("<NONE/><WEP/>"), "C wirelessSetting{securityMode{modes[0,1]}}"},
        {"WPAEncryptType before WPAKeyLength",
         Security("<WPA_PSK><WPAEncryptType><Range>0,1</Range></WPAEncryptType><WPAKeyLength><Min>8</Min><Max>63</Max></WPAKeyLength></WPA_PSK>"),
         "C wirelessSetting{securityMode{" + pskRead + "}}"},
        {"WPAKeyLength with Max only", Security("<WPA_PSK><WPAKeyLength><Max>63</Max></WPAKeyLength></WPA_PSK>"),
         "- -wirelessSetting{-securityMode{-wpaPsk{-wpaKeyLength(0..63)} -wpa2Psk{-wpaKeyLength(0..63)}}}"},
        {"PasswordLength in EAP_PEAP",
         Security("<WPA_enterprise><EAP_PEAP><PasswordLength><Min>1</Min><Max>32</Max></PasswordLength></EAP_PEAP></WPA_enterprise>"),
         "-"},
        {"certificate of EAP_TLS",
         Security("<WPA_enterprise><EAP_TLS><Certificate><Certtype><Range>0,1,2</Range></Certtype></Certificate></EAP_TLS></WPA_enterprise>"),
         "C wirelessSetting{securityMode{wpaEnterprise{eapTls{certificate{certType[0,1,2]}}} "
         "wpa2Enterprise{eapTls{certificate{certType[0,1,2]}}}}}"},
        {"the recorder, without Wi-Fi", SimFixture("network.xml"), "-"},
    };
    // Checks the rows one by one without stopping at the first mismatch.
    for (const auto& row : rows) {
        EXPECT_EQ(Describe(capbuild::NetworkSetting(row.xml)), row.expected) << row.what;
    }
}
// clang-format on

TEST(NetworkSettingDocument, TheCameraFixtureOffersSixSecurityModes) {
    // Complements the recorder fixture in the table, which has no wireless part and gives "-".
    const capbuild::NetworkSetting document(SimFixture("network-camera.xml"));
    EXPECT_TRUE(document.m_bCapable);
    const auto& wireless = document.wirelessSetting;
    EXPECT_EQ(wireless.networkMode.m_values, (std::vector<int>{0, 1}));
    // The network mode is offered but the interface mode is not, so the wireless group has to
    // become capable without the first of its parts.
    EXPECT_FALSE(wireless.interfaceMode.m_bCapable);
    const auto& security = wireless.securityMode;
    // The complete list in rising order, as the parser sorts it. A missing or repeated mode would
    // fail the comparison.
    EXPECT_EQ(security.modes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(security.wep.wepKeyLength.m_values, (std::vector<int>{0, 1, 2}));
    // The loop goes over pointers, so the members are checked in place without copies. Both must
    // hold the same values: 8 to 63 characters and encryption types 0 and 1.
    for (const auto* psk : {&security.wpaPsk, &security.wpa2Psk}) {
        EXPECT_EQ(psk->wpaKeyLength.m_nMin, 8u);
        EXPECT_EQ(psk->wpaKeyLength.m_nMax, 63u);
        EXPECT_EQ(psk->wpaEncryptType.m_values, (std::vector<int>{0, 1}));
    }
    // Looks into each EAP group of both members, since a parser that filled the second member
    // partly could still pass a check of authType alone. The password length is checked in TTLS
    // because PEAP does not read one.
    for (const auto* enterprise : {&security.wpaEnterprise, &security.wpa2Enterprise}) {
        EXPECT_EQ(enterprise->authType.m_values, (std::vector<int>{0, 1, 2}));
        EXPECT_TRUE(enterprise->eapTtls.passwordLength.m_bCapable);
        EXPECT_EQ(enterprise->eapPeap.peapLabel.m_values, (std::vector<int>{0, 1}));
        EXPECT_EQ(enterprise->eapPeap.certificate.fileType.m_values, (std::vector<int>{0, 1}));
        EXPECT_EQ(enterprise->eapTls.certificate.certType.m_values, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(enterprise->eapTls.privateKeyPswdLength.m_nMax, 32u);
    }
    // WPS comes after the wireless part in the reading order, so these checks also show that the
    // search goes on past the long security section.
    EXPECT_EQ(document.wps.enabled.m_values, (std::vector<int>{0, 1}));
    EXPECT_EQ(document.wps.wpsConnect.m_values, (std::vector<int>{0, 1}));

    // The copy must give the same text as the source, which covers the nested security groups and
    // their lists in one comparison.
    const capbuild::NetworkSetting copy = document;
    EXPECT_EQ(Describe(copy), Describe(document));
}

}  // namespace userserialdoc

#endif
