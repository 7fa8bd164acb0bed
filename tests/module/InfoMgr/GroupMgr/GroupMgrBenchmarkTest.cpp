#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "GroupFixture.h"
#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "Zul.h"

namespace {

constexpr int kDevices = 256;
constexpr int kChannels = 64;
constexpr int kGroups = 64;
constexpr int kDevicesPerGroup = kDevices / kGroups;

class GroupMgrBenchmarkTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        Kelo7310::CDBTransaction transaction;
        std::vector<int> groups;
        for (int g = 0; g < kGroups; ++g) {
            Kelo7310::tagGroupData group;
            kelotest::SetText(group.Name, "group-" + std::to_string(g));
            Kelo7310::CGroupDataProcess::InsertInto(group);
            groups.push_back(group.LSH);
        }
        for (int d = 0; d < kDevices; ++d) {
            Kelo7310::tagDeviceData data;
            kelotest::SetText(data.Name, "device-" + std::to_string(d));
            kelotest::SetText(data.Address, "10.0." + std::to_string(d / 250) + "." + std::to_string(d % 250));
            kelotest::SetText(data.UserName, "admin");
            kelotest::SetText(data.UserPwd, "Pass1234");
            data.RealChanNum = kChannels;
            Kelo7310::CDeviceDataProcess::InsertInto(data);
            for (int c = 0; c < kChannels; ++c) {
                Kelo7310::tagChannelData row;
                kelotest::SetText(row.Name, "Camera" + std::to_string(c + 1));
                row.DeviceLSH = data.LSH;
                row.ChannelNo = c + 1;
                Kelo7310::CChannelDataProcess::InsertInto(row);
                Kelo7310::tagStreamData stream;
                kelotest::SetText(stream.Name, "device-" + std::to_string(d) + "_Camera" + std::to_string(c + 1));
                stream.GroupLSH = groups[static_cast<std::size_t>(d / kDevicesPerGroup)];
                stream.ChannelLSH = row.LSH;
                Kelo7310::CStreamDataProcess::InsertInto(stream);
            }
        }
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
            for (int column = 1; column < sqlite3_column_count(groups); ++column) {
                const unsigned char* value = sqlite3_column_text(groups, column);
                text.assign(value != nullptr ? reinterpret_cast<const char*>(value) : "");
            }
            sqlite3_bind_int(streams, 1, sqlite3_column_int(groups, 0));
            while (sqlite3_step(streams) == SQLITE_ROW) {
                ++rows;
                for (int column = 1; column < sqlite3_column_count(streams); ++column) {
                    const unsigned char* value = sqlite3_column_text(streams, column);
                    text.assign(value != nullptr ? reinterpret_cast<const char*>(value) : "");
                }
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
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The program's code is instrumented there and the SQLite library is
    // not: the ratio would measure the sanitizer.
    GTEST_SKIP() << "timed only in builds without sanitizers";
#endif
    uint64_t raw = UINT64_MAX;
    uint64_t load = UINT64_MAX;
    for (int round = 0; round < 3; ++round) {
        const uint64_t rawStart = ZUL_GetTimeTick64();
        ASSERT_EQ(RawReads(), kDevices * kChannels);
        raw = std::min(raw, ZUL_GetTimeTick64() - rawStart);

        const uint64_t loadStart = ZUL_GetTimeTick64();
        Groups()->InitGroupMgr();
        load = std::min(load, ZUL_GetTimeTick64() - loadStart);
        std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
        Groups()->GetAllGroups(groups);
        ASSERT_EQ(groups.size(), static_cast<size_t>(kGroups));
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
        groups.back()->GetAllStreams(streams);
        ASSERT_EQ(streams.size(), static_cast<size_t>(kDevicesPerGroup * kChannels));
        Groups()->UninitGroupMgr();
    }
    RecordProperty("raw_ms", static_cast<int>(raw));
    RecordProperty("load_ms", static_cast<int>(load));
    std::printf("raw reads %llu ms, loading %llu ms\n", static_cast<unsigned long long>(raw),
                static_cast<unsigned long long>(load));
    EXPECT_LE(load, std::max<uint64_t>(raw, 1) * 2) << "raw " << raw << " ms, loading " << load << " ms";
}

}  // namespace
