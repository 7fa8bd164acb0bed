// The general network page's rules on byte fixtures: the lists it offers,
// the field check, what a save writes into the four records it sends and
// when a saved change needs the device to reboot.
#include <cstddef>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "network/CNetworkCfgRules.h"

namespace netgeneralrules {
namespace {

using YKConfig::CNetworkCfgRules;
using YKConfig::ENetGeneralField;
using YKConfig::SNetChanges;
using YKConfig::SNetChoice;
using YKConfig::SNetGeneralForm;
using YKConfig::SNetGeneralLimits;

using kelotest::ChangedBytes;

// Offsets [from, from + width) of the fields a store may write.
struct SSpan {
    // The range is half-open, so {4, 16} covers bytes 4 to 19 and a span from 20 can follow it
    // without overlap.
    size_t from;
    size_t width;
};

// The check runs one way. A changed byte outside every span fails with its offset, but a span in
// which nothing changed passes, and so does an empty set. The tests that use it therefore also
// compare the stored values, since this alone can't show that a field was written.
void ExpectOnlyInside(const std::set<size_t>& changed, const std::vector<SSpan>& spans) {
    for (size_t offset : changed) {
        bool inside = false;
        for (const SSpan& span : spans) {
            inside = inside || (offset >= span.from && offset < span.from + span.width);
        }
        EXPECT_TRUE(inside) << "byte " << offset;
    }
}

// Keeps the order and the repeats of the items, because the expected lists below pin both.
std::vector<int> Data(const std::vector<SNetChoice>& items) {
    std::vector<int> data;
    for (const SNetChoice& item : items) {
        data.push_back(item.data);
    }
    return data;
}

QStringList Texts(const std::vector<SNetChoice>& items) {
    QStringList texts;
    for (const SNetChoice& item : items) {
        texts << item.text;
    }
    return texts;
}

// N comes from the array's own type, so the read is bounded by the field's width. A text that
// fills the field has no terminator, and strnlen then stops at N instead of running into the next
// field.
template <size_t N>
std::string Text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// The starting form of the check and store tests: every text is acceptable and every optional row
// is shown, so a test changes just the part it is about. The DHCP switch, the main NIC and the
// default route are left at their defaults, and tests that need them set them.
SNetGeneralForm ValidForm() {
    SNetGeneralForm form;
    form.ipv4 = QStringLiteral(" 192.0.2.50 ");
    form.ipv6 = QStringLiteral("2001:db8::50");
    form.mask = QStringLiteral("255.255.255.0");
    form.gateway = QStringLiteral("192.0.2.1");
    form.gatewayIpv6 = QStringLiteral("2001:db8::1");
    form.prefixLength = QStringLiteral("64");
    form.mtu = QStringLiteral("1500");
    form.devicePort = QStringLiteral("8000");
    form.multicast = QStringLiteral("239.1.1.1");
    form.httpPort = QStringLiteral("80");
    form.rtspPort = QStringLiteral("554");
    // 5 is the data of the "10M/100M/1000M Auto" item. IPv6 mode 1 is the manual one, in which an
    // empty IPv6 address or IPv6 gateway is refused; mode 0 lets both be empty.
    form.nicType = 5;
    form.ipv6Mode = 1;
    // A field whose shown flag is off is skipped by the check, whatever its text. Rows below turn
    // single flags off to prove it.
    form.ipv6Shown = true;
    form.ipv6ModeShown = true;
    form.prefixShown = true;
    form.gatewayIpv6Shown = true;
    form.mtuShown = true;
    form.httpShown = true;
    form.rtspShown = true;
    return form;
}

TEST(YKConfigNetGeneralRulesTest, PrefixLengthsAndMasksConvertBothWays) {
    // Four groups of ffff give 4 * 16 = 64 bits, and the groups that "::" stands for add none.
    EXPECT_EQ(64, CNetworkCfgRules::SubnetPrefixLength(QStringLiteral("ffff:ffff:ffff:ffff::")));
    EXPECT_EQ(0, CNetworkCfgRules::SubnetPrefixLength(QString()));
    // The first group can't be read and adds 0, the second adds 16. The count therefore goes on
    // after a group that isn't full instead of stopping there.
    EXPECT_EQ(16, CNetworkCfgRules::SubnetPrefixLength(QStringLiteral("zz:ffff::"))) << "an unreadable group counts 0";
    // The mask is written with all eight groups and without "::". Length 65 is four full groups
    // and one more bit, the top one of the fifth group, hence 8000; length 127 lacks just the
    // lowest bit of the last group, hence fffe.
    const struct {
        int length;
        const char* mask;
    } rows[] = {
        {0, "0:0:0:0:0:0:0:0"},
        {64, "ffff:ffff:ffff:ffff:0:0:0:0"},
        {65, "ffff:ffff:ffff:ffff:8000:0:0:0"},
        {127, "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe"},
        {128, "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.mask, CNetworkCfgRules::IPv6Mask(row.length).toStdString()) << row.length;
    }
    // Runs through all 129 lengths, both ends included, so that a slip at a group boundary such as
    // 16 or 112 can't hide between the sample rows above.
    for (int length = 0; length <= 128; ++length) {
        EXPECT_EQ(length, CNetworkCfgRules::SubnetPrefixLength(CNetworkCfgRules::IPv6Mask(length))) << length;
    }
}

TEST(YKConfigNetGeneralRulesTest, ListsFollowTheCapabilityTokens) {
    // No tokens at all gives the same list as {0, 2, 3}: modes 0, 1 and 2. Tokens {1, 2} give mode
    // 0 and mode 3 instead. The numbers compared are the items' data, which the stores take as the
    // mode, not positions in the list.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Data(CNetworkCfgRules::WorkModeItems({})));
    EXPECT_EQ((std::vector<int>{0, 3}), Data(CNetworkCfgRules::WorkModeItems({1, 2})));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Data(CNetworkCfgRules::WorkModeItems({0, 2, 3})));
    EXPECT_EQ((QStringList{QStringLiteral("NetWork Fault Tolerant"), QStringLiteral("internal and external network")}),
              Texts(CNetworkCfgRules::WorkModeItems({1, 2})));

    // The items come in the order of the tokens, not sorted by data, so DHCP with data 2 stands
    // before manual with data 1. Four tokens give three items, because just one of the two
    // spellings of manual is known.
    EXPECT_EQ((std::vector<int>{0, 2, 1}),
              Data(CNetworkCfgRules::Ipv6ModeItems({"routerAdvertisement", "DHCP", "Manual", "manual"})))
        << "tokens compare case and all";
    // Two different tokens lead to type 5 and the list keeps both items, so nothing merges
    // repeats. Of the last two tokens, which differ in the case of one letter, one gives an item
    // and the other is dropped without a placeholder.
    EXPECT_EQ((std::vector<int>{5, 5, 6}),
              Data(CNetworkCfgRules::NicTypeItems(
                  {"10M/100M/1000M-adapt", "10M/100M/1000M-ad", "1000m-full", "1000M-full"})));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), Data(CNetworkCfgRules::AllNicTypeItems()));
    EXPECT_EQ("10M/100M/1000M Auto", CNetworkCfgRules::NicTypeText(5).toStdString());

    // The record holds four NICs whatever the device counts.
    EXPECT_EQ((QStringList{QStringLiteral("NIC 1"), QStringLiteral("NIC 2"), QStringLiteral("NIC 3"),
                           QStringLiteral("NIC 4")}),
              Texts(CNetworkCfgRules::NicItems(2, 6)));
    // A negative count gives an empty list, so it must not reach a loop or a size as an unsigned
    // number.
    EXPECT_EQ(0u, CNetworkCfgRules::NicItems(2, -1).size());
    // Mode 3 names its two NICs by role and lists two items even though the count passed is 4.
    // Their data stay 0 and 1, so they still work as NIC indexes.
    EXPECT_EQ((QStringList{QStringLiteral("Internal"), QStringLiteral("External")}),
              Texts(CNetworkCfgRules::NicItems(3, 4)));
    EXPECT_EQ((std::vector<int>{0, 1}), Data(CNetworkCfgRules::NicItems(3, 4)));
}

TEST(YKConfigNetGeneralRulesTest, LoadedRowsFollowTheRecords) {
    // The row depends on the device type and on the DHCP byte of the record. Type 203 hides it
    // even with DHCP on, and a byte of 0xFF hides it on type 2201, where 1 shows it. StoreNetwork
    // keeps that same 0xFF when it saves.
    EXPECT_FALSE(CNetworkCfgRules::DhcpShown(200, 0));
    EXPECT_FALSE(CNetworkCfgRules::DhcpShown(203, 1));
    EXPECT_FALSE(CNetworkCfgRules::DhcpShown(2201, 0xFF));
    EXPECT_TRUE(CNetworkCfgRules::DhcpShown(2201, 1));
    // Of these pairs only two and two leads to the multi-NIC form. A 0 in the second place falls
    // back to the single form, so the page still has something to show after a failed read.
    EXPECT_TRUE(CNetworkCfgRules::SingleNicForm(1, 2));
    EXPECT_TRUE(CNetworkCfgRules::SingleNicForm(2, 0)) << "a failed read of the multi-NIC record";
    EXPECT_FALSE(CNetworkCfgRules::SingleNicForm(2, 2));

    // The IPv6 text wins when it holds a real address; "::" counts as none, so the IPv4 text is
    // shown. With ff02::1 in place the result changes although the IPv4 text is still there.
    NET_DVR_IPADDR multicast{};
    std::strcpy(multicast.sIpV4, "239.1.1.1");
    std::strcpy(multicast.sIpV6, "::");
    EXPECT_EQ("239.1.1.1", CNetworkCfgRules::MulticastText(multicast).toStdString());
    std::strcpy(multicast.sIpV6, "ff02::1");
    EXPECT_EQ("ff02::1", CNetworkCfgRules::MulticastText(multicast).toStdString());
    // An IPv4 text filling its field has no terminator.
    std::memcpy(multicast.sIpV4, "239.100.100.1001", 16);
    // Emptying the IPv6 text makes the IPv4 one the answer again. That text is exactly 16
    // characters long, which is why it was copied with memcpy: strcpy would also have written a
    // terminator past the field.
    multicast.sIpV6[0] = 0;
    EXPECT_EQ("239.100.100.1001", CNetworkCfgRules::MulticastText(multicast).toStdString());

    // The edits build on each other. Two zeroed records mean mode 2, and innerOuter turns that
    // into 3. It stays set from here on, so the later answers also show that an enabled bond goes
    // before the multi-NIC record.
    NET_DVR_NETWORK_BONDING bond{};
    NET_DVR_NETCFG_MULTI multi{};
    EXPECT_EQ(2, CNetworkCfgRules::LoadedWorkMode(bond, multi));
    multi.innerOuter = 1;
    EXPECT_EQ(3, CNetworkCfgRules::LoadedWorkMode(bond, multi));
    bond.bondingEnabled = 1;
    bond.bondMode = 1;
    // Bonding is enabled but bondValid is still 0, so no mode can be named and the result is -1.
    // Once bondValid is 1 the result is the bond's own mode, here 1.
    EXPECT_EQ(-1, CNetworkCfgRules::LoadedWorkMode(bond, multi));
    bond.bondValid = 1;
    EXPECT_EQ(1, CNetworkCfgRules::LoadedWorkMode(bond, multi));
    // Each byte becomes two lower-case hex digits: 0x00 has to give "00" and 0x02 "02", so the
    // leading zeros matter.
    const BYTE mac[6] = {0x02, 0x4b, 0x53, 0x00, 0xa0, 0xff};
    EXPECT_EQ("02:4b:53:00:a0:ff", CNetworkCfgRules::MacText(mac).toStdString());
}

TEST(YKConfigNetGeneralRulesTest, CheckRefusesTheFirstBadFieldInOrder) {
    const SNetGeneralLimits recorder{true, true, 2201, 500, 9676};
    const SNetGeneralLimits camera{true, false, 31, 1280, 1500};
    using Edit = std::function<void(SNetGeneralForm&)>;
    // Each row takes the valid form, applies its edit and names the field and the text expected.
    // Rows that should pass expect None and an empty message, so an accepted form must not carry a
    // leftover text. Limits are tried on both sides: 1999 is refused and 65535 accepted for the
    // device port, 9676 accepted and 9677 refused for the MTU.
    const struct {
        const char* name;
        SNetGeneralLimits limits;
        Edit edit;
        ENetGeneralField field;
        const char* message;
    } rows[] = {
        {"valid", recorder, [](SNetGeneralForm&) {}, ENetGeneralField::None, ""},
        {"empty address", recorder, [](SNetGeneralForm& f) { f.ipv4 = QStringLiteral("  "); }, ENetGeneralField::Ipv4,
         "IP address cannot be Empty."},
        {"0.0.0.0 on the recorder", recorder, [](SNetGeneralForm& f) { f.ipv4 = QStringLiteral("0.0.0.0"); },
         ENetGeneralField::Ipv4, "IP address is not correct."},
        {"0.0.0.0 on an IP device", camera, [](SNetGeneralForm& f) { f.ipv4 = QStringLiteral("0.0.0.0"); },
         ENetGeneralField::None, ""},
        {"multicast as address", recorder, [](SNetGeneralForm& f) { f.ipv4 = QStringLiteral("224.0.0.5"); },
         ENetGeneralField::Ipv4, "IP address is not correct."},
        {"bad IPv6", recorder, [](SNetGeneralForm& f) { f.ipv6 = QStringLiteral("2001:db8::1::2"); },
         ENetGeneralField::Ipv6, "IP address is not correct."},
        {"hidden bad IPv6", recorder,
         [](SNetGeneralForm& f) {
             // "x" is no IPv6 address, so this row passes only because the hidden field isn't
             // checked.
             f.ipv6 = QStringLiteral("x");
             f.ipv6Shown = false;
         },
         ENetGeneralField::None, ""},
        {"empty IPv6 in manual", recorder, [](SNetGeneralForm& f) { f.ipv6.clear(); }, ENetGeneralField::Ipv6,
         "IP address is not correct."},
        {"empty IPv6 in RA", recorder,
         [](SNetGeneralForm& f) {
             // Both IPv6 texts are emptied at once, since in manual mode either one alone is
             // enough for a refusal. With mode 0 neither is needed.
             f.ipv6.clear();
             f.gatewayIpv6.clear();
             f.ipv6Mode = 0;
         },
         ENetGeneralField::None, ""},
        {"\"::\"", recorder, [](SNetGeneralForm& f) { f.ipv6 = QStringLiteral("::"); }, ENetGeneralField::None, ""},
        {"port 1999", recorder, [](SNetGeneralForm& f) { f.devicePort = QStringLiteral("1999"); },
         ENetGeneralField::DevicePort, "Port number range from 2000 to 65535."},
        {"port 65535", recorder, [](SNetGeneralForm& f) { f.devicePort = QStringLiteral("65535"); },
         ENetGeneralField::None, ""},
        {"port not a number", recorder, [](SNetGeneralForm& f) { f.devicePort = QStringLiteral("80a"); },
         ENetGeneralField::DevicePort, "Port number range from 2000 to 65535."},
        {"empty mask", recorder, [](SNetGeneralForm& f) { f.mask.clear(); }, ENetGeneralField::Mask,
         "Subnet mask address cannot be empty."},
        {"mask 0.0.0.0", recorder, [](SNetGeneralForm& f) { f.mask = QStringLiteral("0.0.0.0"); },
         ENetGeneralField::Mask, "Subnet mask address is not correct."},
        {"mask 255.255.255.252", recorder, [](SNetGeneralForm& f) { f.mask = QStringLiteral("255.255.255.252"); },
         ENetGeneralField::None, ""},
        {"gateway 0.0.0.0", recorder, [](SNetGeneralForm& f) { f.gateway = QStringLiteral("0.0.0.0"); },
         ENetGeneralField::None, ""},
        {"empty gateway", recorder, [](SNetGeneralForm& f) { f.gateway.clear(); }, ENetGeneralField::Gateway,
         "Default gateway cannot be empty."},
        {"bad gateway", recorder, [](SNetGeneralForm& f) { f.gateway = QStringLiteral("240.0.0.1"); },
         ENetGeneralField::Gateway, "Default gateway is not correct."},
        {"empty IPv6 gateway in manual", recorder, [](SNetGeneralForm& f) { f.gatewayIpv6.clear(); },
         ENetGeneralField::GatewayIpv6, "Default gateway is not correct."},
        {"MTU 499", recorder, [](SNetGeneralForm& f) { f.mtu = QStringLiteral("499"); }, ENetGeneralField::Mtu,
         "MTU ranges from 500 to 9676."},
        {"MTU 9676", recorder, [](SNetGeneralForm& f) { f.mtu = QStringLiteral("9676"); }, ENetGeneralField::None, ""},
        {"MTU 9677", recorder, [](SNetGeneralForm& f) { f.mtu = QStringLiteral("9677"); }, ENetGeneralField::Mtu,
         "MTU ranges from 500 to 9676."},
        {"MTU at the entry's limits", camera, [](SNetGeneralForm& f) { f.mtu = QStringLiteral("1280"); },
         ENetGeneralField::None, ""},
        {"MTU past the entry's limits", camera, [](SNetGeneralForm& f) { f.mtu = QStringLiteral("1501"); },
         ENetGeneralField::Mtu, "MTU ranges from 1280 to 1500."},
        {"hidden MTU", camera,
         [](SNetGeneralForm& f) {
             // 1 lies far below the camera's lower limit of 1280, so only the flag lets it
             // through.
             f.mtu = QStringLiteral("1");
             f.mtuShown = false;
         },
         ENetGeneralField::None, ""},
        {"multicast 192.168.1.1", recorder, [](SNetGeneralForm& f) { f.multicast = QStringLiteral("192.168.1.1"); },
         ENetGeneralField::Multicast, "Multicast address is not correct."},
        {"multicast empty", recorder, [](SNetGeneralForm& f) { f.multicast.clear(); }, ENetGeneralField::None, ""},
        {"IPv6 multicast with IPV6", recorder, [](SNetGeneralForm& f) { f.multicast = QStringLiteral("ff02::1"); },
         ENetGeneralField::None, ""},
        {"IPv6 multicast without IPV6", camera, [](SNetGeneralForm& f) { f.multicast = QStringLiteral("ff02::1"); },
         ENetGeneralField::Multicast, "Multicast address is not correct."},
        {"HTTP port 0", recorder, [](SNetGeneralForm& f) { f.httpPort = QStringLiteral("0"); },
         ENetGeneralField::HttpPort, "Http port range is 1-65535."},
        {"hidden HTTP port", recorder,
         [](SNetGeneralForm& f) {
             f.httpPort.clear();
             f.httpShown = false;
         },
         ENetGeneralField::None, ""},
        {"RTSP port 65536", recorder, [](SNetGeneralForm& f) { f.rtspPort = QStringLiteral("65536"); },
         ENetGeneralField::RtspPort, "Rtsp port ranges from 1 to 65535."},
        {"first of two", recorder,
         [](SNetGeneralForm& f) {
             // Two fields are bad at once. The mask is reported because it comes before the RTSP
             // port in the check, and the order in which the edits were made has no part in it.
             f.rtspPort.clear();
             f.mask.clear();
         },
         ENetGeneralField::Mask, "Subnet mask address cannot be empty."},
    };
    // The form is built anew for every row, so an edit can't leak into the next one.
    for (const auto& row : rows) {
        SNetGeneralForm form = ValidForm();
        row.edit(form);
        const auto refusal = CNetworkCfgRules::CheckGeneral(form, row.limits);
        // The casts make a failure print the field as a number.
        EXPECT_EQ(static_cast<int>(row.field), static_cast<int>(refusal.field)) << row.name;
        EXPECT_EQ(row.message, refusal.message.toStdString()) << row.name;
    }
}

TEST(YKConfigNetGeneralRulesTest, NetworkStoreWritesOnlyThePageFields) {
    const NET_DVR_NETCFG_V30 loaded = kelotest::Marked<NET_DVR_NETCFG_V30>();
    // The first spans are NIC 1's address and mask, each an IPv4 text of 16 bytes followed by an
    // IPv6 text of 128: 4 + 16 = 20, 20 + 128 = 148, 148 + 16 = 164, 164 + 128 = 292. The
    // multicast address from 1408 and the gateway from 1552 have the same shape. A change in the
    // record's layout means these numbers must be worked out again.
    const std::vector<SSpan> pageFields = {
        {4, 16},   {20, 128}, {148, 16}, {164, 128}, {292, 4},    {296, 2},   {298, 2},
        {1050, 1}, {1051, 1}, {1406, 2}, {1408, 16}, {1424, 128}, {1552, 16}, {1568, 128},
    };
    NET_DVR_NETCFG_V30 saved = loaded;
    // Starts as true so that the false found afterwards proves that a successful store sets the
    // flag too, rather than leaving it alone.
    bool maskRefused = true;
    EXPECT_TRUE(CNetworkCfgRules::StoreNetwork(ValidForm(), true, true, saved, &maskRefused));
    EXPECT_FALSE(maskRefused);
    ExpectOnlyInside(ChangedBytes(&loaded, &saved, sizeof(saved)), pageFields);
    const NET_DVR_ETHERNET_V30& nic1 = saved.struEtherNet[0];
    EXPECT_EQ("192.0.2.50", Text(nic1.address.sIpV4));
    EXPECT_EQ("2001:db8::50", Text(nic1.address.sIpV6));
    EXPECT_EQ("255.255.255.0", Text(nic1.mask.sIpV4));
    // The form holds only the prefix length 64. The store turns it into a mask text in the style
    // of IPv6Mask, with all eight groups.
    EXPECT_EQ("ffff:ffff:ffff:ffff:0:0:0:0", Text(nic1.mask.sIpV6));
    EXPECT_EQ(5u, nic1.dwNetInterface);
    EXPECT_EQ(8000, nic1.devicePort);
    EXPECT_EQ(1500, nic1.mtuSize);
    EXPECT_EQ(0, saved.dhcp);
    EXPECT_EQ(1, saved.ipv6AddrMode);
    EXPECT_EQ(80, saved.httpPortNo);
    EXPECT_EQ("192.0.2.1", Text(saved.gateway.sIpV4));
    EXPECT_EQ("2001:db8::1", Text(saved.gateway.sIpV6));
    EXPECT_EQ("239.1.1.1", Text(saved.multicastAddress.sIpV4));
    EXPECT_EQ("::", Text(saved.multicastAddress.sIpV6)) << "an IPv4 multicast clears a stored IPv6 one";

    // The same prefix length as the stored mask's leaves the mask text, and
    // a device without DHCP keeps its 0xFF.
    NET_DVR_NETCFG_V30 kept = loaded;
    // This text and the one IPv6Mask writes for 64 differ, but both count as 64 bits. The store
    // has to compare lengths, not texts, or saving an unedited page would rewrite the mask.
    std::strcpy(kept.struEtherNet[0].mask.sIpV6, "ffff:ffff:ffff:ffff::");
    kept.dhcp = 0xFF;
    const NET_DVR_NETCFG_V30 before = kept;
    SNetGeneralForm form = ValidForm();
    // DHCP is switched on in the form so that the 0xFF in the record is put to the test: even a
    // request to turn it on must not replace it. The null pointer in the call shows that the
    // refusal flag is optional.
    form.dhcp = true;
    CNetworkCfgRules::StoreNetwork(form, true, true, kept, nullptr);
    EXPECT_EQ(0, std::memcmp(before.struEtherNet[0].mask.sIpV6, kept.struEtherNet[0].mask.sIpV6, 128));
    EXPECT_EQ(0xFF, kept.dhcp);

    // An IPv6 multicast sets the IPv4 text to "0.0.0.0".
    form.multicast = QStringLiteral("ff02::1");
    CNetworkCfgRules::StoreNetwork(form, true, true, kept, nullptr);
    EXPECT_EQ("0.0.0.0", Text(kept.multicastAddress.sIpV4));
    EXPECT_EQ("ff02::1", Text(kept.multicastAddress.sIpV6));

    // Without NIC 1's fields (a multi-NIC device) its addresses, DHCP and
    // the gateway stay; without IPv6 support nothing IPv6 is written.
    NET_DVR_NETCFG_V30 multi = loaded;
    // The first flag stands for IPv6 support, the second for NIC 1's own fields. With the second
    // off, the IPv6 address and mask, the NIC type, the port and the MTU may still change, while
    // the spans at 4, 148, 1050, 1552 and 1568 are gone from the list.
    CNetworkCfgRules::StoreNetwork(ValidForm(), true, false, multi, nullptr);
    ExpectOnlyInside(
        ChangedBytes(&loaded, &multi, sizeof(multi)),
        {{20, 128}, {164, 128}, {292, 4}, {296, 2}, {298, 2}, {1051, 1}, {1406, 2}, {1408, 16}, {1424, 128}});
    EXPECT_EQ(0, std::memcmp(loaded.struEtherNet[0].address.sIpV4, multi.struEtherNet[0].address.sIpV4, 16));
    form = ValidForm();
    // Only the mode and prefix rows are hidden. The IPv6 address and gateway are still filled in
    // and shown, so for those two it is the missing IPv6 support alone that must keep them out of
    // the record.
    form.ipv6ModeShown = false;
    form.prefixShown = false;
    NET_DVR_NETCFG_V30 v4 = loaded;
    CNetworkCfgRules::StoreNetwork(form, false, true, v4, nullptr);
    for (size_t offset : ChangedBytes(&loaded, &v4, sizeof(v4))) {
        // These are the IPv6 halves of the address, the mask and the gateway, plus the mode byte
        // at 1051.
        EXPECT_FALSE((offset >= 20 && offset < 148) || (offset >= 164 && offset < 292) || offset == 1051 ||
                     (offset >= 1568 && offset < 1696))
            << "byte " << offset;
    }

    // A hidden HTTP row keeps the device's port; a refused mask changes
    // nothing.
    form = ValidForm();
    form.httpShown = false;
    form.httpPort = QStringLiteral("8080");
    NET_DVR_NETCFG_V30 http = loaded;
    CNetworkCfgRules::StoreNetwork(form, true, true, http, nullptr);
    EXPECT_EQ(loaded.httpPortNo, http.httpPortNo);
    form.mask = QStringLiteral("255.0.255.0");
    NET_DVR_NETCFG_V30 refused = loaded;
    EXPECT_FALSE(CNetworkCfgRules::StoreNetwork(form, true, true, refused, &maskRefused));
    EXPECT_TRUE(maskRefused);
    EXPECT_EQ(0, std::memcmp(&loaded, &refused, sizeof(refused)));
}

TEST(YKConfigNetGeneralRulesTest, WorkModeStoresWriteTheBondAndTheNics) {
    const NET_DVR_NETWORK_BONDING loaded = kelotest::Marked<NET_DVR_NETWORK_BONDING>();
    // The spans of 16 bytes are IPv4 texts and those of 128 are IPv6 texts; the short ones are
    // switches and numbers. Both bonding modes share this list, although mode 1 leaves the main
    // NIC alone.
    const std::vector<SSpan> bondFields = {{4, 2},   {8, 3},   {16, 16},  {32, 128}, {160, 16},
                                           {308, 2}, {310, 2}, {320, 16}, {336, 128}};
    SNetGeneralForm form = ValidForm();
    form.dhcp = true;
    form.mainNic = 1;
    // Modes 0 and 1 are the two bonded ones. Each turn starts from the loaded record, so bytes
    // written for mode 0 can't pass for bytes written for mode 1.
    for (int mode : {0, 1}) {
        NET_DVR_NETWORK_BONDING bond = loaded;
        CNetworkCfgRules::StoreBonding(form, mode, true, bond);
        ExpectOnlyInside(ChangedBytes(&loaded, &bond, sizeof(bond)), bondFields);
        EXPECT_EQ(mode, bond.bondMode);
        EXPECT_EQ(1, bond.bondingEnabled);
        EXPECT_EQ(1, bond.bondCount);
        EXPECT_EQ(1, bond.bondDhcp);
        // The main NIC is stored in mode 0 only. In mode 1 the record keeps the number it was
        // loaded with, even though the form holds 1.
        EXPECT_EQ(mode == 0 ? 1 : loaded.primaryNic, bond.primaryNic);
        EXPECT_EQ("192.0.2.50", Text(bond.bondIpv4));
        EXPECT_EQ("2001:db8::1", Text(bond.bondGatewayIpv6));
        EXPECT_EQ(8000, bond.bondDevicePort);
        EXPECT_EQ(1500, bond.bondMtu);
    }
    // A mode without bonding switches the bond off and touches two bytes at most. The bond's
    // addresses and the rest stay as they were loaded.
    NET_DVR_NETWORK_BONDING off = loaded;
    CNetworkCfgRules::StoreBonding(form, 3, true, off);
    ExpectOnlyInside(ChangedBytes(&loaded, &off, sizeof(off)), {{4, 2}});
    EXPECT_EQ(0, off.bondingEnabled);
    NET_DVR_NETWORK_BONDING other = loaded;
    // A mode outside the known ones writes nothing at all, not even the enable switch.
    CNetworkCfgRules::StoreBonding(form, 7, true, other);
    EXPECT_EQ(0, std::memcmp(&loaded, &other, sizeof(other)));

    // One NIC of the multi-NIC record: the shown fields, the IPv6 gateway
    // among them.
    const NET_DVR_NETCFG_MULTI_NIC nicLoaded = kelotest::Marked<NET_DVR_NETCFG_MULTI_NIC>();
    NET_DVR_NETCFG_MULTI_NIC nic = nicLoaded;
    CNetworkCfgRules::StoreNic(form, true, nic);
    ExpectOnlyInside(ChangedBytes(&nicLoaded, &nic, sizeof(nic)),
                     {{0, 16}, {16, 128}, {144, 16}, {288, 4}, {294, 2}, {304, 1}, {308, 16}, {324, 128}});
    EXPECT_EQ("192.0.2.50", Text(nic.nicIpv4));
    EXPECT_EQ("2001:db8::1", Text(nic.nicGatewayIpv6));
    EXPECT_EQ(1, nic.nicDhcp);
    EXPECT_EQ(5u, nic.nicType);

    // Modes 2 and 3 carry the edited NICs, the ports, the multicast address,
    // and copy the DNS servers into NIC 0 and the alarm host into its own
    // fields.
    const NET_DVR_NETCFG_MULTI multiLoaded = kelotest::Marked<NET_DVR_NETCFG_MULTI>();
    // Everything but the address of NIC 2 is zero here. That makes it visible which parts of a
    // stored record come from the edited one and which must come from elsewhere.
    NET_DVR_NETCFG_MULTI edited{};
    std::strcpy(edited.nic[2].nicIpv4, "198.51.100.3");
    const NET_DVR_NETCFG_V30 network = kelotest::Marked<NET_DVR_NETCFG_V30>();
    form.defaultRoute = 1;
    form.multicast = QStringLiteral("ff02::1");
    for (int mode : {2, 3}) {
        NET_DVR_NETCFG_MULTI multi = multiLoaded;
        CNetworkCfgRules::StoreMulti(form, mode, edited, network, multi);
        // The large span from 8 takes in the NICs, which are replaced as a whole. Each span of 144
        // is a complete address, 16 bytes of IPv4 text and 128 of IPv6 text.
        ExpectOnlyInside(ChangedBytes(&multiLoaded, &multi, sizeof(multi)),
                         {{4, 1}, {6, 1}, {8, 2960}, {3256, 144}, {3404, 2}, {3472, 4}, {3482, 144}});
        EXPECT_EQ(1, multi.defaultRoute);
        // The counterpart of LoadedWorkMode, which reads innerOuter 1 as mode 3 and 0 as mode 2.
        // Mode 2 has to write the 0, or a device that was in mode 3 would be read back as 3.
        EXPECT_EQ(mode == 3 ? 1 : 0, multi.innerOuter);
        EXPECT_EQ(8000, multi.multiDevicePort);
        EXPECT_EQ(80, multi.multiHttpPort);
        EXPECT_EQ("0.0.0.0", Text(multi.multiMulticastAddress.sIpV4));
        EXPECT_EQ("198.51.100.3", Text(multi.nic[2].nicIpv4));
        // The DNS servers come from the network record, while NIC 0 of the edited record holds
        // zeros. They must be copied after the NICs, because the other order would overwrite them
        // with those zeros.
        EXPECT_EQ(0, std::memcmp(&network.dnsServer1, &multi.nic[0].nicDns1, sizeof(NET_DVR_IPADDR)));
        EXPECT_EQ(0, std::memcmp(&network.dnsServer2, &multi.nic[0].nicDns2, sizeof(NET_DVR_IPADDR)));
        EXPECT_EQ(0, std::memcmp(&network.alarmHostAddress, &multi.multiAlarmHostAddress, sizeof(NET_DVR_IPADDR)));
        EXPECT_EQ(network.alarmHostPort, multi.multiAlarmHostPort);
        // The PPPoE part keeps the loaded bytes although the edited record has zeros there, so the
        // edited record can't simply be copied over the whole of this one.
        EXPECT_EQ(0, std::memcmp(&multiLoaded.multiPppoe, &multi.multiPppoe, sizeof(multi.multiPppoe)));
    }
}

TEST(YKConfigNetGeneralRulesTest, RebootFollowsTheChangedItemsFlagsAndType) {
    using Edit = std::function<void(NET_DVR_NETCFG_V30&, NET_DVR_NETCFG_MULTI&)>;
    YKConfig::NeedReboot none;
    YKConfig::NeedReboot all;
    // Five kinds of change have a flag of their own. A changed NIC type or address has none and is
    // judged by the device type.
    all.HttpPortChange = all.NetPortChange = all.PPPoEChange = all.NetMultiCastIPChange = all.DhcpEnableChange = true;
    // Each edit changes a single field, so a row's result can be traced to one cause. A new value
    // must differ from the marked one, since an equal value would count as no change.
    const Edit http = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) { n.httpPortNo = 8080; };
    const Edit nicType = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) { n.struEtherNet[0].dwNetInterface = 6; };
    const Edit address = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) {
        std::strcpy(n.struEtherNet[0].address.sIpV4, "192.0.2.99");
    };
    const Edit pppoe = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) { n.pppoe.pppoeEnabled = 1; };
    const Edit multiPppoe = [](NET_DVR_NETCFG_V30&, NET_DVR_NETCFG_MULTI& m) { m.multiPppoe.pppoeEnabled = 1; };
    const Edit multicast = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) {
        std::strcpy(n.multicastAddress.sIpV4, "239.1.1.2");
    };
    const Edit dhcp = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) { n.dhcp = 1; };
    const Edit port = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) { n.struEtherNet[0].devicePort = 8001; };
    const Edit dns = [](NET_DVR_NETCFG_V30& n, NET_DVR_NETCFG_MULTI&) { std::strcpy(n.dnsServer1.sIpV4, "9.9.9.9"); };
    // Types 200 to 202 ask for a reboot even for a DNS change with the flags off, while type 31
    // doesn't for the same change with all flags on. A new NIC type or address needs no flag on
    // type 31 and never leads to a reboot on 2201; the address is also tried on 203 and 701.
    const struct {
        const char* name;
        Edit edit;
        bool withFlags;
        int type;
        bool reboot;
    } rows[] = {
        {"type 200, DNS only", dns, false, 200, true},
        {"type 201", dns, false, 201, true},
        {"type 202", dns, false, 202, true},
        {"DNS only", dns, true, 31, false},
        {"HTTP port, flag on", http, true, 2201, true},
        {"HTTP port, flag off", http, false, 2201, false},
        {"NIC type on a camera", nicType, false, 31, true},
        {"NIC type on type 2201", nicType, false, 2201, false},
        {"address on a camera", address, false, 31, true},
        {"address on type 2201", address, false, 2201, false},
        {"address on type 203", address, false, 203, false},
        {"address on a decoder", address, false, 701, false},
        {"device port, flag on", port, true, 2201, true},
        {"device port, flag off", port, false, 31, false},
        {"PPPoE, flag on", pppoe, true, 2201, true},
        {"PPPoE, flag off", pppoe, false, 2201, false},
        {"multi-NIC PPPoE, flag on", multiPppoe, true, 2201, true},
        {"multi-NIC PPPoE, flag off", multiPppoe, false, 2201, false},
        {"multicast, flag on", multicast, true, 2201, true},
        {"multicast, flag off", multicast, false, 2201, false},
        {"DHCP, flag on", dhcp, true, 2201, true},
        {"DHCP, flag off", dhcp, false, 2201, false},
    };
    for (const auto& row : rows) {
        const NET_DVR_NETCFG_V30 device = kelotest::Marked<NET_DVR_NETCFG_V30>();
        const NET_DVR_NETCFG_MULTI multiDevice{};
        NET_DVR_NETCFG_V30 working = device;
        NET_DVR_NETCFG_MULTI multiWorking = multiDevice;
        row.edit(working, multiWorking);
        // Both pairs are passed with the working record first and the device's own copy second.
        // The multi-NIC pair starts out zeroed, so only the multi-NIC PPPoE edit makes it differ.
        const SNetChanges changes = CNetworkCfgRules::Changes(working, device, multiWorking, multiDevice);
        EXPECT_EQ(row.reboot, CNetworkCfgRules::NetworkNeedsReboot(changes, row.withFlags ? all : none, row.type))
            << row.name;
    }
    EXPECT_FALSE(CNetworkCfgRules::NetworkNeedsReboot(SNetChanges{}, all, 31)) << "nothing changed";

    // Modes 2 and 3 can be swapped without a reboot. Entering or leaving a bonded mode, or going
    // from 0 to 1, needs one. The start value -1 asks for none, or opening the page would already
    // call for a reboot.
    EXPECT_FALSE(CNetworkCfgRules::WorkModeNeedsReboot(-1, 2)) << "first load";
    EXPECT_FALSE(CNetworkCfgRules::WorkModeNeedsReboot(2, 2));
    EXPECT_FALSE(CNetworkCfgRules::WorkModeNeedsReboot(2, 3));
    EXPECT_FALSE(CNetworkCfgRules::WorkModeNeedsReboot(3, 2));
    EXPECT_TRUE(CNetworkCfgRules::WorkModeNeedsReboot(0, 2));
    EXPECT_TRUE(CNetworkCfgRules::WorkModeNeedsReboot(1, 2));
    EXPECT_TRUE(CNetworkCfgRules::WorkModeNeedsReboot(2, 0));
    EXPECT_TRUE(CNetworkCfgRules::WorkModeNeedsReboot(0, 1));
}

TEST(YKConfigNetGeneralRulesTest, RepeatedFailureTextsAreShownOnceInOrder) {
    // The first appearance decides the place: b, a, b becomes b, a. Sorting would give a, b and
    // fail here.
    EXPECT_EQ((QStringList{QStringLiteral("b"), QStringLiteral("a")}),
              CNetworkCfgRules::DistinctTexts({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(CNetworkCfgRules::DistinctTexts({}).isEmpty());
}

}  // namespace
}  // namespace netgeneralrules
