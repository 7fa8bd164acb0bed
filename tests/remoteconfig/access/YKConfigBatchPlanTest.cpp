#include "AbsBatchConfig.h"
#include "BatchPlan.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace batchplan {
namespace {

using namespace YKConfig::BatchPlan;

// A condition is a letter and a reserved byte, a record one digit; caches
// are written "A1 B2" (condition A holds record 1).
struct SCond {
    char name;
    char reserved;
};
struct SRec {
    char value;
};
using Map = YKConfig::AbsBatchConfig<SRec, SCond>::Map;

Map Cache(const std::string& text) {
    Map map;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        map[Map::key_type(SCond{item[0], 0})] = SRec{item[1]};
    }
    return map;
}

std::string Text(const Map& map) {
    std::string text;
    for (const auto& entry : map) {
        text += (text.empty() ? "" : " ") + std::string(1, entry.first.cond.name) + entry.second.value;
    }
    return text;
}

std::vector<SCond> Conds(const std::string& names) {
    std::vector<SCond> conds;
    for (char name : names) {
        conds.push_back(SCond{name, 0});
    }
    return conds;
}

TEST(BatchPlanTest, ReadAsksOnlyForConditionsTheDeviceCopyLacks) {
    const struct {
        const char* device;
        const char* asked;
        std::vector<int> positions;
    } cases[] = {
        {"", "AB", {0, 1}},
        {"A1 C3", "ABAC", {1}},
        {"A1 B2", "AB", {}},
        {"A1", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + c.asked);
        const std::vector<SCond> asked = Conds(c.asked);
        EXPECT_EQ(NotLoaded(Cache(c.device), asked.data(), static_cast<unsigned>(asked.size())), c.positions);
    }
}

TEST(BatchPlanTest, WriteSendsChangedAndPendingItemsAndRefusesAConditionNotHeld) {
    const struct {
        const char* name;
        const char* device;
        const char* working;
        const char* listed;  // nullptr: no list
        std::vector<int> positions;
        std::string sent;  // conditions of the batch in order
        int notHeld;
    } cases[] = {
        {"right after a read", "A1 B2", "A1 B2", "AB", {}, "", -1},
        {"edited and pending, in list order", "A1 B2", "A1 B3 C4", "CBA", {0, 1}, "CB", -1},
        {"a listed condition not held", "A1 B2", "A1 B3", "BDA", {}, "", 1},
        {"no list: key order, batch as positions", "A1 B2", "A5 B2 C4", nullptr, {0, 1}, "AC", -1},
        {"no list, nothing changed", "A1", "A1", nullptr, {}, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Map device = Cache(c.device);
        const Map working = Cache(c.working);
        const std::vector<SCond> listed = Conds(c.listed ? c.listed : "");
        const auto plan =
            PlanWrite(device, working, c.listed ? listed.data() : nullptr, static_cast<unsigned>(listed.size()));
        std::vector<int> positions;
        std::string sent;
        for (const auto& slot : plan.batch) {
            positions.push_back(slot.position);
            sent += slot.working->first.cond.name;
        }
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(plan.notHeld, c.notHeld);
    }
}

TEST(BatchPlanTest, ConditionsDifferingOnlyInAReservedByteAreTwoKeys) {
    Map map;
    map[Map::key_type(SCond{'A', 0})] = SRec{'1'};
    map[Map::key_type(SCond{'A', 1})] = SRec{'2'};
    EXPECT_EQ(map.size(), 2u);
    // memcmp order over raw bytes: an int condition of 256 sorts before 1
    // on a little-endian machine.
    YKConfig::AbsBatchConfig<SRec, int>::Map groups;
    groups[YKConfig::AbsBatchConfig<SRec, int>::YK_REM_Self_Condition(1)] = SRec{'1'};
    groups[YKConfig::AbsBatchConfig<SRec, int>::YK_REM_Self_Condition(256)] = SRec{'2'};
    EXPECT_EQ(groups.begin()->first.cond, 256);
}

// A read that went through: items that succeeded become loaded (an entry
// already there keeps its record), items that failed stay uncached.
TEST(BatchPlanTest, ReadStatusesLoadTheGoodItemsAndLeaveTheFailedOnesOut) {
    const struct {
        const char* name;
        const char* device;
        const char* working;
        const char* read;  // slot conditions with what the device sent
        std::vector<int> positions;
        std::vector<uint32_t> statuses;
        const char* deviceAfter;
        const char* workingAfter;
        ErrorList errors;
    } cases[] = {
        {"all loaded", "", "", "A1 B2", {0, 1}, {0, 0}, "A1 B2", "A1 B2", {}},
        {"one failed", "", "", "A1 B0", {0, 3}, {0, 23}, "A1", "A1", {{3, 23}}},
        {"a pending edit is kept", "", "C9", "C4", {2}, {0}, "C4", "C9", {}},
        {"all failed", "A1", "A1", "B0 C0", {1, 2}, {4, 4}, "A1", "A1", {{1, 4}, {2, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Map device = Cache(c.device);
        Map working = Cache(c.working);
        const Map read = Cache(c.read);
        std::vector<SCond> slotConds;
        std::vector<SRec> slotRecs;
        for (const auto& entry : read) {
            slotConds.push_back(entry.first.cond);
            slotRecs.push_back(entry.second);
        }
        EXPECT_EQ(MergeRead(device, working, c.positions, slotConds.data(), slotRecs.data(), c.statuses.data()),
                  c.errors);
        EXPECT_EQ(Text(device), c.deviceAfter);
        EXPECT_EQ(Text(working), c.workingAfter);
    }
}

// After a write: every item is either on the device (device copy =
// working copy) or back to its device copy (a pending one dropped).
TEST(BatchPlanTest, WriteStatusesCommitOrPutBackEachItem) {
    const struct {
        const char* name;
        const char* listed;
        std::vector<uint32_t> statuses;  // empty: the call failed as a whole with 10
        const char* deviceAfter;
        const char* workingAfter;
        ErrorList errors;
    } cases[] = {
        {"all written", "ABC", {0, 0, 0}, "A5 B6 C7 D4", "A5 B6 C7 D4", {}},
        {"item 2 of 3 fails", "ABC", {0, 9, 0}, "A5 B2 C7 D4", "A5 B2 C7 D4", {{1, 9}}},
        {"a pending item fails", "CA", {9, 0}, "A5 B2 D4", "A5 B6 D4", {{0, 9}}},
        {"the call fails", "ABC", {}, "A1 B2 D4", "A1 B2 D4", {{0, 10}, {1, 10}, {2, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Map device = Cache("A1 B2 D4");
        Map working = Cache("A5 B6 C7 D4");
        const std::vector<SCond> listed = Conds(c.listed);
        const auto plan = PlanWrite(device, working, listed.data(), static_cast<unsigned>(listed.size()));
        ASSERT_EQ(plan.batch.size(), listed.size());
        const ErrorList errors = c.statuses.empty() ? MergeFailedWrite(device, working, plan.batch, 10)
                                                    : MergeWrite(device, working, plan.batch, c.statuses.data());
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(Text(device), c.deviceAfter);
        EXPECT_EQ(Text(working), c.workingAfter);
    }
}

}  // namespace
}  // namespace batchplan
