#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "module/LoadingBenchmark.h"
#include "module/GroupFixture.h"
#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "Zul.h"

namespace {

constexpr int kGroupBenchDevices = 256;
constexpr int kGroupBenchChannels = 64;
constexpr int kGroups = 64;
constexpr int kDevicesPerGroup = kGroupBenchDevices / kGroups;

class GroupMgrBenchmarkTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        if (!kelotest::kLoadingTimed) {
            GTEST_SKIP() << "timed only in builds without sanitizers";
        }
        Kelo7310::CDBTransaction transaction;
        std::vector<int> groups;
        for (int g = 0; g < kGroups; ++g) {
            Kelo7310::tagGroupData group;
            kelotest::SetText(group.Name, "group-" + std::to_string(g));
            Kelo7310::CGroupDataProcess::InsertInto(group);
            groups.push_back(group.LSH);
        }
        kelotest::InsertRecorders(
            kGroupBenchDevices, kGroupBenchChannels, [&groups](int device, const Kelo7310::tagChannelData& row) {
                Kelo7310::tagStreamData stream;
                kelotest::SetText(stream.Name, "device-" + std::to_string(device) + "_" + row.Name);
                stream.GroupLSH = groups[static_cast<std::size_t>(device / kDevicesPerGroup)];
                stream.ChannelLSH = row.LSH;
                Kelo7310::CStreamDataProcess::InsertInto(stream);
            });
        ASSERT_TRUE(transaction.Commit());
        Emaps()->UninitEmapMgr();
        Groups()->UninitGroupMgr();
        Mgr()->UninitDeviceMgr();
        Mgr()->InitDeviceMgr();
    }

    // The reads that loading makes, as prepared statements reused for every
    // group: the group rows, then per group its camera rows.
    static int RawReads() {
        sqlite3* db = Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle();
        sqlite3_stmt* groups = nullptr;
        sqlite3_stmt* streams = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Group ORDER BY Sequence, LSH;", -1, &groups, nullptr);
        sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;", -1, &streams,
                           nullptr);
        int rows = 0;
        std::string text;
        while (sqlite3_step(groups) == SQLITE_ROW) {
            kelotest::ReadColumns(groups, text);
            sqlite3_bind_int(streams, 1, sqlite3_column_int(groups, 0));
            while (sqlite3_step(streams) == SQLITE_ROW) {
                ++rows;
                kelotest::ReadColumns(streams, text);
            }
            sqlite3_reset(streams);
        }
        sqlite3_finalize(groups);
        sqlite3_finalize(streams);
        return rows;
    }
};

// Loading 16,384 cameras keeps within twice the cost of the bare reads it
// makes: resolving each camera's channel does not walk the installation.
TEST_F(GroupMgrBenchmarkTest, LoadingCostsAtMostTwiceTheRawReads) {
    uint64_t raw = 0;
    uint64_t load = 0;
    kelotest::TimeBestOfThree([] { ASSERT_EQ(RawReads(), kGroupBenchDevices * kGroupBenchChannels); },
                              [] { Groups()->UninitGroupMgr(); }, [] { Groups()->InitGroupMgr(); }, raw, load);
    std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
    Groups()->GetAllGroups(groups);
    ASSERT_EQ(groups.size(), static_cast<size_t>(kGroups));
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
    groups.back()->GetAllStreams(streams);
    ASSERT_EQ(streams.size(), static_cast<size_t>(kDevicesPerGroup * kGroupBenchChannels));
    RecordProperty("raw_ms", static_cast<int>(raw));
    RecordProperty("load_ms", static_cast<int>(load));
    std::printf("raw reads %llu ms, loading %llu ms\n", static_cast<unsigned long long>(raw),
                static_cast<unsigned long long>(load));
    EXPECT_LE(load, std::max<uint64_t>(raw, 1) * 2) << "raw " << raw << " ms, loading " << load << " ms";
}

}  // namespace
