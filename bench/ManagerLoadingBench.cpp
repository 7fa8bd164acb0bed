// What the device and group managers add to the rows they load, on an
// installation of 256 recorders of 64 cameras (16,384 channels, one camera
// each in 64 groups), against the bare reads loading makes, as prepared
// statements reused for every row, in the same run. Best of three rounds.
//
// Devices: the device rows, per device its three channel counts, its
// channel rows and the presets of its channels. The objects, handles and
// locks around the rows add little: "ratio" at most 1.5.
//
// Groups: the group rows, then per group its camera rows. Resolving each
// camera's channel must not walk the installation: "ratio" at most 2.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/CGroupDataProcess.h"
#include "InfoMgr/DataProcess/CStreamDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

// Measures how much the device and group managers add on top of plain SQLite reads of the same
// rows. The first benchmark to run fills one shared database, which both then use, and each loads
// its managers before the timed rounds. A round times the raw reads, unloads one manager untimed,
// times its loading, then counts what it holds. Each round leaves the manager loaded, which the
// next round's unload and the teardown at the end build on. Managers are started in a fixed order
// and stopped in the reverse one.
constexpr int kLoadDevices = 256;
constexpr int kLoadChannels = 64;
constexpr int kLoadGroups = 64;
// 256 / 64 = 4 devices to a group. The division must leave no remainder: with 60 groups it would
// still give 4, and device 255 would ask for group 63, past the end of the list.
constexpr int kLoadDevicesPerGroup = kLoadDevices / kLoadGroups;

using LoadClock = std::chrono::steady_clock;

Kelo7310::CDeviceMgr* LoadDevices() { return Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance(); }
Kelo7310::CNVRMgr* LoadNvrs() { return Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance(); }
Kelo7310::CSMSMgr* LoadSms() { return Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance(); }

// Copies at most N - 1 bytes into a field cleared beforehand, so longer text is cut and the last
// byte stays zero as the terminator. The array reference lets the compiler supply N, so a plain
// pointer cannot be passed by mistake.
template <size_t N>
void SetLoadField(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// One database for the whole run: filling it takes longer than the
// measurements.
class LoadingInstallation {
public:
    // Built on the first call, so a run whose filter leaves out both benchmarks does not pay for
    // the filling. Later calls return the same object, with the same failure text if storing
    // failed.
    static LoadingInstallation& Get() {
        static LoadingInstallation installation;
        return installation;
    }

    const std::string& Failure() const { return m_failure; }

private:
    // The members are constructed before this body runs, so the test database exists by the time
    // the first row is inserted.
    LoadingInstallation() {
        simctl::Reset();
        ROV_OVO_Dazo();
        NET_DVR_SetConnectTime(50, 0);
        // One transaction spans all 33,088 inserts (64 groups, 256 devices, 16,384 channels and as
        // many streams). SQLite would otherwise commit each insert on its own, which is far
        // slower.
        Kelo7310::CDBTransaction transaction;
        std::vector<int> groups;
        for (int g = 0; g < kLoadGroups; ++g) {
            Kelo7310::tagGroupData group;
            SetLoadField(group.Name, "group-" + std::to_string(g));
            Kelo7310::CGroupDataProcess::InsertInto(group);
            // The key is read back after the insert, and the streams below refer to their group by
            // it. Devices and channels hand on their keys in the same way.
            groups.push_back(group.LSH);
        }
        for (int d = 0; d < kLoadDevices; ++d) {
            Kelo7310::tagDeviceData data;
            SetLoadField(data.Name, "device-" + std::to_string(d));
            // Keeps the last two parts below 250 and the address different for each device: device
            // 249 ends in 0 and 249, device 250 in 1 and 0.
            SetLoadField(data.Address, "10.0." + std::to_string(d / 250) + "." + std::to_string(d % 250));
            SetLoadField(data.UserName, "admin");
            SetLoadField(data.UserPwd, "Pass1234");
            data.RealChanNum = kLoadChannels;
            Kelo7310::CDeviceDataProcess::InsertInto(data);
            for (int c = 0; c < kLoadChannels; ++c) {
                Kelo7310::tagChannelData row;
                SetLoadField(row.Name, "Camera" + std::to_string(c + 1));
                row.DeviceLSH = data.LSH;
                row.ChannelNo = c + 1;
                Kelo7310::CChannelDataProcess::InsertInto(row);
                Kelo7310::tagStreamData stream;
                SetLoadField(stream.Name, "device-" + std::to_string(d) + "_" + row.Name);
                // Devices 0 to 3 go to the first group and 252 to 255 to the last, so each group
                // holds 4 * 64 = 256 cameras.
                stream.GroupLSH = groups[static_cast<std::size_t>(d / kLoadDevicesPerGroup)];
                stream.ChannelLSH = row.LSH;
                Kelo7310::CStreamDataProcess::InsertInto(stream);
            }
        }
        if (!transaction.Commit()) {
            m_failure = "the installation could not be stored";
        }
    }

    kelotest::TestDatabase m_database;
    std::string m_failure;
};

// Reads every column of the current row past the key as text, as a loader
// copies them.
void ReadLoadColumns(sqlite3_stmt* statement, std::string& text) {
    for (int column = 1; column < sqlite3_column_count(statement); ++column) {
        // SQLite returns a null pointer for a NULL column, which must not reach the string, so it
        // is read as empty text.
        const unsigned char* value = sqlite3_column_text(statement, column);
        text.assign(value != nullptr ? reinterpret_cast<const char*>(value) : "");
    }
}

// Returns the number of channel rows only, since that is what the caller compares with the loaded
// channels. Device and preset rows are read for their cost but not counted.
int RawDeviceReads() {
    sqlite3* db = Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle();
    sqlite3_stmt* devices = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* channels = nullptr;
    sqlite3_stmt* presets = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Device;", -1, &devices, nullptr);
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM TInfo_Channel WHERE (DeviceLSH = ? AND ChannelType = ?);", -1, &count,
                       nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;", -1, &channels, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT * FROM TInfo_Preset WHERE ChannelLSH IN (SELECT LSH FROM TInfo_Channel WHERE "
                       "DeviceLSH = ?) ORDER BY ChannelLSH, PresetNo;",
                       -1, &presets, nullptr);
    int rows = 0;
    std::string text;
    while (sqlite3_step(devices) == SQLITE_ROW) {
        const int device = sqlite3_column_int(devices, 0);
        ReadLoadColumns(devices, text);
        for (int type = 0; type < 3; ++type) {
            sqlite3_bind_int(count, 1, device);
            sqlite3_bind_int(count, 2, type);
            sqlite3_step(count);
            // The count is not used further, so this keeps the compiler from dropping the read.
            benchmark::DoNotOptimize(sqlite3_column_int(count, 0));
            // A statement that has been stepped must be reset before it takes new bindings;
            // without this the next device's bind would be refused and the old values kept.
            sqlite3_reset(count);
        }
        sqlite3_bind_int(channels, 1, device);
        while (sqlite3_step(channels) == SQLITE_ROW) {
            ++rows;
            ReadLoadColumns(channels, text);
        }
        sqlite3_reset(channels);
        sqlite3_bind_int(presets, 1, device);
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

// Counts camera rows, not groups. One stream statement is bound afresh to each group's key, read
// from column 0, which ReadLoadColumns skips.
int RawGroupReads() {
    sqlite3* db = Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle();
    sqlite3_stmt* groups = nullptr;
    sqlite3_stmt* streams = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Group ORDER BY Sequence, LSH;", -1, &groups, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;", -1, &streams,
                       nullptr);
    int rows = 0;
    std::string text;
    while (sqlite3_step(groups) == SQLITE_ROW) {
        ReadLoadColumns(groups, text);
        sqlite3_bind_int(streams, 1, sqlite3_column_int(groups, 0));
        while (sqlite3_step(streams) == SQLITE_ROW) {
            ++rows;
            ReadLoadColumns(streams, text);
        }
        sqlite3_reset(streams);
    }
    sqlite3_finalize(groups);
    sqlite3_finalize(streams);
    return rows;
}

// Converts to floating point, so fractions survive: 1,500,000 ns gives 1.5.
double LoadMilliseconds(LoadClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Times the raw reads and the loading (after an untimed unload) once per
// iteration and reports the best of each and their ratio; an error instead
// when the reads or what was loaded (counted untimed) miss rows.
void TimeAgainstRawReads(benchmark::State& state, const std::function<int()>& rawReads,
                         const std::function<void()>& unload, const std::function<void()>& loading,
                         const std::function<int()>& loadedRows) {
    // Starting from the largest double lets the first round replace both values.
    double raw = std::numeric_limits<double>::max();
    double load = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const auto rawStart = LoadClock::now();
        const int read = rawReads();
        raw = std::min(raw, LoadMilliseconds(LoadClock::now() - rawStart));
        // Pausing affects only the benchmark library's own time. raw_ms and load_ms come from the
        // clock readings around each call, so they exclude the unload and the counting either way.
        state.PauseTiming();
        unload();
        state.ResumeTiming();
        const auto loadStart = LoadClock::now();
        loading();
        load = std::min(load, LoadMilliseconds(LoadClock::now() - loadStart));
        state.PauseTiming();
        const int loaded = loadedRows();
        state.ResumeTiming();
        // Both sides must reach 256 * 64 = 16,384, so a quick but incomplete read or load cannot
        // pass as a good ratio. No counters are set in that case, and the callers still stop their
        // managers afterwards.
        if (read != kLoadDevices * kLoadChannels || loaded != read) {
            state.SkipWithError("the reads or the loading missed rows");
            return;
        }
    }
    state.counters["raw_ms"] = raw;
    state.counters["load_ms"] = load;
    // The lower bound of 0.001 ms avoids a division by zero. A load of 150 ms against raw reads of
    // 100 ms gives 1.5.
    state.counters["ratio"] = load / std::max(raw, 1e-3);
}

// The installation made, and the recorder and device managers loaded over
// it; false, with the benchmark skipped, when it could not be stored.
bool StartLoadingManagers(benchmark::State& state) {
    // Comes before any manager is started, because the managers load from the database this call
    // fills. On failure nothing has been started, so the callers return without stopping anything.
    const LoadingInstallation& installation = LoadingInstallation::Get();
    if (!installation.Failure().empty()) {
        state.SkipWithError(installation.Failure().c_str());
        return false;
    }
    LoadNvrs()->InitNVRMgr();
    LoadDevices()->InitDeviceMgr();
    return true;
}

void BM_DeviceLoadingAgainstRawReads(benchmark::State& state) {
    if (!StartLoadingManagers(state)) {
        return;
    }
    TimeAgainstRawReads(
        state, RawDeviceReads, [] { LoadDevices()->UninitDeviceMgr(); }, [] { LoadDevices()->InitDeviceMgr(); },
        [] {
            std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
            LoadDevices()->GetAllDevices(devices);
            int channels = 0;
            for (const auto& device : devices) {
                std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> own;
                device->GetAllChannels(own);
                channels += static_cast<int>(own.size());
            }
            return channels;
        });
    LoadDevices()->UninitDeviceMgr();
    LoadNvrs()->UninitNVRMgr();
}

void BM_GroupLoadingAgainstRawReads(benchmark::State& state) {
    if (!StartLoadingManagers(state)) {
        return;
    }
    // The recorder, device and SMS managers stay loaded through all rounds. Only the group manager
    // is unloaded and loaded again, so the time covers groups and their cameras but not the
    // devices.
    LoadSms()->InitSMSMgr();
    Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
    TimeAgainstRawReads(
        state, RawGroupReads, [] { Kelo7310::CGroupMgr::Instance()->UninitGroupMgr(); },
        [] { Kelo7310::CGroupMgr::Instance()->InitGroupMgr(); },
        [] {
            std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
            Kelo7310::CGroupMgr::Instance()->GetAllGroups(groups);
            int streams = 0;
            for (const auto& group : groups) {
                std::vector<Kelo7310::CHandle<Kelo7310::CStream>> own;
                group->GetAllStreams(own);
                streams += static_cast<int>(own.size());
            }
            // A wrong number of groups yields -1, which never equals the row count, so it is
            // reported even if the cameras add up to 16,384.
            return groups.size() == static_cast<size_t>(kLoadGroups) ? streams : -1;
        });
    Kelo7310::CGroupMgr::Instance()->UninitGroupMgr();
    LoadSms()->UninitSMSMgr();
    LoadDevices()->UninitDeviceMgr();
    LoadNvrs()->UninitNVRMgr();
}

}  // namespace

// The fixed count gives exactly three rounds, instead of letting the library choose how often to
// repeat.
BENCHMARK(BM_DeviceLoadingAgainstRawReads)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GroupLoadingAgainstRawReads)->Unit(benchmark::kMillisecond)->Iterations(3);
