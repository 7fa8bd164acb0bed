/*
 * Times the loading of a large device table by the manager against bare SQLite reads of the same
 * rows. SetUp fills the tables once per test, RawReads gives the baseline through prepared
 * statements, and the test compares the two times after checking that both sides handled the full
 * number of rows.
 */
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "module/LoadingBenchmark.h"
#include "module/DeviceFixture.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "Zul.h"

namespace {

// 256 devices with 64 channels each give 16384 channel rows, the number RawReads must return.
constexpr int kDevices = 256;
constexpr int kChannels = 64;

class DeviceMgrBenchmarkTest : public kelotest::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        if (!kelotest::kLoadingTimed) {
            GTEST_SKIP() << "timed only in builds without sanitizers";
        }
        // One transaction around the inserts: outside of one, SQLite commits each statement by
        // itself, which would make the setup far slower.
        Kelo7310::CDBTransaction transaction;
        kelotest::InsertRecorders(kDevices, kChannels);
        ASSERT_TRUE(transaction.Commit());
    }

    // The reads that loading makes, as prepared statements reused for every
    // row: the device rows, per device its three channel counts, its channel
    // rows and the presets of its channels.
    static int RawReads() {
        // Uses the manager's own connection, so both sides read under the same settings and page
        // cache.
        sqlite3* db = Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle();
        sqlite3_stmt* devices = nullptr;
        sqlite3_stmt* count = nullptr;
        sqlite3_stmt* channels = nullptr;
        sqlite3_stmt* presets = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Device;", -1, &devices, nullptr);
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM TInfo_Channel WHERE (DeviceLSH = ? AND ChannelType = ?);", -1,
                           &count, nullptr);
        sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;", -1, &channels, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT * FROM TInfo_Preset WHERE ChannelLSH IN (SELECT LSH FROM TInfo_Channel WHERE "
                           "DeviceLSH = ?) ORDER BY ChannelLSH, PresetNo;",
                           -1, &presets, nullptr);
        int rows = 0;
        std::string text;
        while (sqlite3_step(devices) == SQLITE_ROW) {
            const int device = sqlite3_column_int(devices, 0);
            // Fetching the columns is part of the cost of a read, so it belongs in the baseline.
            // The text buffer is reused from row to row.
            kelotest::ReadColumns(devices, text);
            for (int type = 0; type < 3; ++type) {
                sqlite3_bind_int(count, 1, device);
                sqlite3_bind_int(count, 2, type);
                sqlite3_step(count);
                // The count is fetched but multiplied by 0: the work is done as in loading, while
                // rows goes on counting channel rows only.
                rows += sqlite3_column_int(count, 0) * 0;
                // A statement must be reset before new values can be bound to it, otherwise the
                // next sqlite3_bind_int fails.
                sqlite3_reset(count);
            }
            sqlite3_bind_int(channels, 1, device);
            while (sqlite3_step(channels) == SQLITE_ROW) {
                ++rows;
                kelotest::ReadColumns(channels, text);
            }
            sqlite3_reset(channels);
            sqlite3_bind_int(presets, 1, device);
            // Steps through the preset rows without fetching columns or counting them.
            while (sqlite3_step(presets) == SQLITE_ROW) {
            }
            sqlite3_reset(presets);
        }
        sqlite3_finalize(devices);
        sqlite3_finalize(count);
        sqlite3_finalize(channels);
        sqlite3_finalize(presets);
        return rows;
    }
};

// Loading keeps within 1.5 times the cost of the bare reads it makes: the
// objects, handles and locks around the rows add little.
TEST_F(DeviceMgrBenchmarkTest, LoadingCostsAtMostHalfAgainTheRawReads) {
    uint64_t raw = 0;
    uint64_t load = 0;
    // Unloading is a step apart from InitDeviceMgr, which needs an empty manager to have all the
    // rows to read.
    kelotest::TimeBestOfThree([] { ASSERT_EQ(RawReads(), kDevices * kChannels); }, [] { Mgr()->UninitDeviceMgr(); },
                              [] { Mgr()->InitDeviceMgr(); }, raw, load);
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
    Mgr()->GetAllDevices(devices);
    // Makes sure that the timed loading really built the devices and their channels.
    ASSERT_EQ(devices.size(), static_cast<size_t>(kDevices));
    std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
    devices.back()->GetAllChannels(channels);
    EXPECT_EQ(channels.size(), static_cast<size_t>(kChannels));
    RecordProperty("raw_ms", static_cast<int>(raw));
    RecordProperty("load_ms", static_cast<int>(load));
    // In whole numbers, load * 2 <= raw * 3 means load <= 1.5 * raw: with raw 100, a load of 150
    // passes and 151 fails. Raising raw to at least 1 keeps the limit above zero when the reads
    // take less than a millisecond.
    EXPECT_LE(load * 2, std::max<uint64_t>(raw, 1) * 3) << "raw " << raw << " ms, loading " << load << " ms";
}

}  // namespace
