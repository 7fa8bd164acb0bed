/*
 * Checks the copy rules alone, with neither panel nor dialog. The copy tests start from a marked
 * source and a target that is its complement, so comparing the target before and after gives the
 * exact offsets copied. The failure tests merge the results of the two sensor settings and turn
 * codes into the lines the operator reads.
 */
#include "common/CCopyToRules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "MarkedRecord.h"
#include "Message/CErrorInfoMgr.h"

// What a copy to other zones and triggers carries, and how its failures
// read.
namespace copytorules {
namespace {

using YKConfig::CCopyToRules;

std::set<size_t> Span(size_t from, size_t count) {
    std::set<size_t> offsets;
    for (size_t i = from; i < from + count; ++i) {
        offsets.insert(i);
    }
    return offsets;
}

std::set<size_t> Joined(std::initializer_list<std::set<size_t>> parts) {
    std::set<size_t> all;
    for (const std::set<size_t>& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

// Every byte of the target differs from the source's, so each byte the copy
// takes shows.
template <class Record>
Record Opposite(const Record& record) {
    // A byte never equals its complement: 0x0F becomes 0xF0. Equal bytes would hide a copy, so
    // this allows an exact comparison of the offsets where real records allow only a subset.
    Record opposite = record;
    auto* bytes = reinterpret_cast<uint8_t*>(&opposite);
    for (size_t i = 0; i < sizeof(Record); ++i) {
        bytes[i] = static_cast<uint8_t>(~bytes[i]);
    }
    return opposite;
}

template <class Record>
void ExpectTakenFromSource(const Record& source, const Record& target, const std::set<size_t>& taken) {
    // The changed offsets alone would not tell where a new value came from; this compares each of
    // them with the same offset in the source.
    const auto* from = reinterpret_cast<const uint8_t*>(&source);
    const auto* to = reinterpret_cast<const uint8_t*>(&target);
    for (const size_t offset : taken) {
        EXPECT_EQ(to[offset], from[offset]) << "offset " << offset;
    }
}

TEST(CopyToRulesTest, AZoneCopyCarriesItsSettingsAndLeavesTheTargetItsOwn) {
    const auto source = kelotest::Marked<NET_DVR_ALARMIN_PARAM>();
    const NET_DVR_ALARMIN_PARAM before = Opposite(source);
    NET_DVR_ALARMIN_PARAM target = before;
    CCopyToRules::CopyZone(source, target);

    // Detector and zone type, recovery report, delay, trigger and siren
    // linkage, sensitivity and array bypass.
    const std::set<size_t> carried = Joined({Span(36, 8), Span(156, 512), Span(668, 8), Span(676, 2)});
    // Equality works in both directions: a field newly carried and a field no longer carried both
    // fail here, so the spans have to change together with the rule.
    EXPECT_EQ(kelotest::ChangedBytes(before, target), carried);
    ExpectTakenFromSource(source, target, carried);
    EXPECT_EQ(target.dwSize, before.dwSize);
    EXPECT_EQ(std::memcmp(target.byName, before.byName, sizeof(target.byName)), 0);
    EXPECT_EQ(target.bySubSystemNo, before.bySubSystemNo);
    EXPECT_EQ(target.wZoneIndex, before.wZoneIndex);
}

TEST(CopyToRulesTest, ATriggerCopyCarriesTheDelayAndTheBlockAfterTheNumber) {
    const auto source = kelotest::Marked<NET_DVR_ALARMOUT_PARAM>();
    const NET_DVR_ALARMOUT_PARAM before = Opposite(source);
    NET_DVR_ALARMOUT_PARAM target = before;
    CCopyToRules::CopyTrigger(source, target);

    // Offsets 38 and 39 lie between the two spans and stay the target's own.
    const std::set<size_t> carried = Joined({Span(36, 2), Span(40, 512)});
    EXPECT_EQ(kelotest::ChangedBytes(before, target), carried);
    ExpectTakenFromSource(source, target, carried);
    EXPECT_EQ(target.wTriggerIndex, before.wTriggerIndex);
    EXPECT_EQ(target.byModuleType, before.byModuleType);
}

// The panel numbers sensors from 1 in both settings; a sensor that failed
// in either is one failure, numbered from 0 as the zones and triggers are.
TEST(CopyToRulesTest, SensorFailuresOfBothSettingsAreMergedBySensor) {
    const struct {
        const char* what;
        std::map<int, int> info;
        std::map<int, int> joint;
        std::map<int, int> failures;
    } cases[] = {
        {"none", {}, {}, {}},
        {"the sensor settings", {{3, 7}}, {}, {{2, 7}}},
        {"the linkage", {}, {{4, 9}}, {{3, 9}}},
        {"both, the same sensor", {{3, 7}}, {{3, 9}}, {{2, 7}}},
        {"both, two sensors", {{2, 7}}, {{4, 9}}, {{1, 7}, {3, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Where both settings fail for one sensor, the code of the sensor settings wins: {3, 7}
        // and {3, 9} give {2, 7}, with the panel's sensor 3 becoming point 2.
        EXPECT_EQ(CCopyToRules::SensorFailures(c.info, c.joint), c.failures);
    }
}

TEST(CopyToRulesTest, EachFailureIsOneLineInPointOrder) {
    const QString parameter = YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, NET_DVR_PARAMETER_ERROR);
    const QString channel = YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, NET_DVR_CHANNEL_ERROR);
    // An empty error text would let the comparison below pass without any reason in the lines.
    ASSERT_FALSE(parameter.isEmpty());
    // Point 11 is given first but 4 comes out first, and both are shown one higher, as 5 and 12.
    // No failures give no lines.
    EXPECT_EQ(CCopyToRules::FailureLines(QStringLiteral("Defence Area"),
                                         {{11, NET_DVR_CHANNEL_ERROR}, {4, NET_DVR_PARAMETER_ERROR}}),
              (QStringList{QStringLiteral("Error: Defence Area 5: ") + parameter,
                           QStringLiteral("Error: Defence Area 12: ") + channel}));
    EXPECT_TRUE(CCopyToRules::FailureLines(QStringLiteral("Trigger"), {}).isEmpty());
}

}  // namespace
}  // namespace copytorules
