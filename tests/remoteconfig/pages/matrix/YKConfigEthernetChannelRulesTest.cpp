/*
 * Checks how ports are assigned to links in a raw 44-byte record, where a port's byte holds the
 * link index plus one and 0 means free. The tests build a record from link bytes, pass it through
 * LinkRules and ask which link a port is in. Comparing the whole record afterwards also catches a
 * write to any other byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "matrix/EthernetChannelRules.h"

namespace {

namespace LinkRules = YKConfig::EthernetChannelRules;

// The 44-byte record with each port's link at 4 + port and a filler
// elsewhere.
NET_DVR_ETHERNET_CHANNEL_INFO EthernetLinkRecord(const std::vector<uint8_t>& links, std::vector<uint8_t>* bytes) {
    bytes->assign(44, 0xC3);
    (*bytes)[0] = 44;
    (*bytes)[1] = (*bytes)[2] = (*bytes)[3] = 0;
    for (size_t i = 0; i < links.size(); ++i) (*bytes)[4 + i] = links[i];
    NET_DVR_ETHERNET_CHANNEL_INFO info;
    std::memcpy(&info, bytes->data(), 44);
    return info;
}

std::vector<uint8_t> EthernetLinkBytesOf(const NET_DVR_ETHERNET_CHANNEL_INFO& info) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&info);
    return std::vector<uint8_t>(p, p + 44);
}

TEST(EthernetChannelRulesTest, CountsAreKeptToTheEightTheRecordHolds) {
    // A count with the top bit set, such as 0x80000000, must give 8 and not turn negative when it
    // becomes an int.
    const struct {
        unsigned int count;
        int kept;
    } rows[] = {{0, 0}, {3, 3}, {8, 8}, {12, 8}, {0xFFFFFFFFu, 8}, {0x80000000u, 8}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.kept, LinkRules::LimitCount(row.count)) << row.count;
    }
    EXPECT_EQ((QStringList{"1", "2", "3"}), LinkRules::LinkCaptions(LinkRules::LimitCount(3)));
    EXPECT_EQ(QStringLiteral("NetPort1"), LinkRules::PortCaption(0));
    EXPECT_EQ(QStringLiteral("NetPort8"), LinkRules::PortCaption(7));
}

TEST(EthernetChannelRulesTest, TickingMovesAPortToTheSelectedLinkAndUntickingFreesIt) {
    std::vector<uint8_t> read;
    // Port 2 holds 2 and so is in link index 1; port 7 holds 3 and is in link index 2.
    NET_DVR_ETHERNET_CHANNEL_INFO info = EthernetLinkRecord({1, 1, 2, 0, 0, 0, 0, 3}, &read);
    EXPECT_TRUE(LinkRules::IsInLink(info, 0, 0));
    EXPECT_TRUE(LinkRules::IsInLink(info, 2, 1));
    EXPECT_FALSE(LinkRules::IsInLink(info, 2, 0));
    EXPECT_TRUE(LinkRules::IsInLink(info, 7, 2));

    // Port 3 of link 2 ticked while link 1 is selected: it moves to link 1.
    LinkRules::SetPort(&info, 2, 0, true);
    EXPECT_TRUE(LinkRules::IsInLink(info, 2, 0));
    EXPECT_FALSE(LinkRules::IsInLink(info, 2, 1));
    // Unticking port 8 under link 1 still frees it from link 3.
    LinkRules::SetPort(&info, 7, 0, false);
    EXPECT_FALSE(LinkRules::IsInLink(info, 7, 2));

    std::vector<uint8_t> expected = read;
    expected[4 + 2] = 1;
    expected[4 + 7] = 0;
    EXPECT_EQ(expected, EthernetLinkBytesOf(info));
}

TEST(EthernetChannelRulesTest, PortsAndLinksOutsideTheRecordChangeNothing) {
    std::vector<uint8_t> read;
    NET_DVR_ETHERNET_CHANNEL_INFO info = EthernetLinkRecord({1, 2, 3, 4, 5, 6, 7, 8}, &read);
    // Port -1 would land on the last size byte at offset 3, and port 8 on the filler at offset 12.
    for (int port : {-1, 8, 12}) {
        LinkRules::SetPort(&info, port, 0, true);
        LinkRules::SetPort(&info, port, 0, false);
        EXPECT_FALSE(LinkRules::IsInLink(info, port, 0)) << port;
    }
    // Link 8 would be stored as 9 and link -1 as 0, which would free port 0.
    LinkRules::SetPort(&info, 0, 8, true);
    LinkRules::SetPort(&info, 0, -1, true);
    EXPECT_EQ(read, EthernetLinkBytesOf(info));
}

}  // namespace
