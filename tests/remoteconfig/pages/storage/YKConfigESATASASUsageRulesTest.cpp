// The port use record on byte fixtures: the present ports a record lists,
// what a usage byte shows and what a choice writes.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "storage/CESATASASUsageRules.h"

namespace {

using YKConfig::CESATASASUsageRules;
using Kind = CESATASASUsageRules::EKind;

// A record with every port absent and these usage bytes at their offsets.
NET_DVR_ESATA_MINISAS_USAGE Usage(const std::vector<std::pair<size_t, uint8_t>>& bytes) {
    // The 148 bytes are a length word, 16 eSATA ports from 4, 96 miniSAS ports from 20 and 32
    // further bytes from 116. 0xFF marks a port absent, and 0x5A in the tail lets a stray write
    // show.
    std::vector<uint8_t> raw(148, 0xFF);
    raw[0] = 148;
    raw[1] = raw[2] = raw[3] = 0;
    for (size_t i = 116; i < 148; ++i) {
        raw[i] = 0x5A;
    }
    for (const auto& [offset, value] : bytes) {
        raw[offset] = value;
    }
    NET_DVR_ESATA_MINISAS_USAGE usage;
    std::memcpy(&usage, raw.data(), sizeof(usage));
    return usage;
}

TEST(ESATASASUsageRulesTest, PresentPortsAreThoseNotMarkedAbsentNumberedFromOne) {
    // eSATA ports 1 and 3, miniSAS ports 1 and 96.
    const NET_DVR_ESATA_MINISAS_USAGE usage = Usage({{4, 1}, {6, 0}, {20, 7}, {115, 0}});
    const auto eSata = CESATASASUsageRules::PresentPorts(usage, Kind::ESata);
    ASSERT_EQ(2u, eSata.size());
    EXPECT_EQ(0, eSata[0].index);
    EXPECT_EQ(QStringLiteral("eSATA 01"), eSata[0].text);
    EXPECT_EQ(2, eSata[1].index);
    EXPECT_EQ(QStringLiteral("eSATA 03"), eSata[1].text);
    const auto miniSas = CESATASASUsageRules::PresentPorts(usage, Kind::MiniSas);
    ASSERT_EQ(2u, miniSas.size());
    EXPECT_EQ(QStringLiteral("miniSAS 01"), miniSas[0].text);
    EXPECT_EQ(95, miniSas[1].index);
    EXPECT_EQ(QStringLiteral("miniSAS 96"), miniSas[1].text);
    EXPECT_TRUE(CESATASASUsageRules::PresentPorts(Usage({}), Kind::ESata).empty());
}

TEST(ESATASASUsageRulesTest, AnyUsageButBackupRecordsAndAChoiceWritesOneOrZero) {
    NET_DVR_ESATA_MINISAS_USAGE usage = Usage({{4, 7}, {5, 0}, {20, 1}});
    EXPECT_TRUE(CESATASASUsageRules::Records(usage, Kind::ESata, 0)) << "7 shows as recording";
    EXPECT_FALSE(CESATASASUsageRules::Records(usage, Kind::ESata, 1));
    EXPECT_TRUE(CESATASASUsageRules::Records(usage, Kind::MiniSas, 0));
    // eSATA index 16 would fall on offset 20, the first miniSAS port, which holds 1 here; without
    // the range check this would answer true.
    EXPECT_FALSE(CESATASASUsageRules::Records(usage, Kind::ESata, 16)) << "out of range";

    const NET_DVR_ESATA_MINISAS_USAGE before = usage;
    CESATASASUsageRules::Store(usage, Kind::ESata, 0, true);
    CESATASASUsageRules::Store(usage, Kind::ESata, 1, true);
    CESATASASUsageRules::Store(usage, Kind::MiniSas, 95, false);
    // Unchecked, this store would clear offset 20, and the next one, at miniSAS index -1, would
    // clear offset 19, the last eSATA port. The comparison of the whole record would show either.
    CESATASASUsageRules::Store(usage, Kind::ESata, 16, false);
    CESATASASUsageRules::Store(usage, Kind::MiniSas, -1, false);
    std::vector<uint8_t> expected(148), got(148);
    std::memcpy(expected.data(), &before, 148);
    std::memcpy(got.data(), &usage, 148);
    expected[4] = 1;
    expected[5] = 1;
    expected[115] = 0;
    EXPECT_EQ(expected, got) << "the kept 32 bytes and the ports out of range untouched";
}

}  // namespace
