// What the local log writer costs its callers and how fast it writes.
//
// Callers: AddOperationLog from 4 threads beside the least a queue could
// cost, a push of the same record into a mutex-guarded deque. The writer
// must not make logging noticeably dearer than that (at most 2x).
//
// Writer: one pass over 1,000 queued operation logs beside raw prepared
// inserts of the same rows in one transaction; the commands, the bound
// statement per row and the transaction wrapper should keep at least 0.8x
// of the raw throughput.

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include <sqlite3.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CLocalLogMgr;
using Kelo7310::tagOperationLog;

const int kLogBenchBatch = 1000;
const long kLogBenchTime = 1773144000;
const unsigned kLogBenchNone = 0xFFFFFFFFu;
const char kLogBenchContent[] = "Preview started on camera front_Camera 01 of group hall";

CLocalLogMgr* BenchLogs() { return Kelo7310::CSingleton<CLocalLogMgr>::Instance(); }

// One database for the whole run: the schema script takes longer than
// every measurement together.
kelotest::TestDatabase& BenchDatabase() {
    static kelotest::TestDatabase database;
    return database;
}

tagOperationLog BenchRecord() {
    tagOperationLog record{};
    record.DeviceLSH = 3;
    record.GroupLSH = 5;
    record.StreamLSH = 50;
    record.HappenTime = kLogBenchTime;
    record.enumLogType = tagOperationLog::LogType(201);
    Kelo7310::CopyFieldText(record.Content, kLogBenchContent);
    record.CurrentUserLSH = 1;
    record.SnapShotFileLSH = kLogBenchNone;
    record.ClipFileLSH = kLogBenchNone;
    return record;
}

void QueueOperationLog() {
    BenchLogs()->AddOperationLog(3, 5, 50, kLogBenchTime, tagOperationLog::LogType(201), kLogBenchContent, 1, false,
                                 kLogBenchNone, false, kLogBenchNone);
}

// The queue is emptied between runs so that no run pays for another's
// memory; the writer thread is not started, so the callers meet only the
// queue.
void DropQueuedLogs(const benchmark::State&) {
    BenchDatabase();
    BenchLogs()->ExecuteCmd();
    Kelo7310::CBaseProcess::Execute("DELETE FROM TLog_Operation;");
}

std::mutex g_benchDequeMutex;
std::deque<std::unique_ptr<tagOperationLog>> g_benchDeque;

void DropBenchDeque(const benchmark::State&) { g_benchDeque.clear(); }

void BM_MutexDequePush(benchmark::State& state) {
    const tagOperationLog record = BenchRecord();
    for (auto _ : state) {
        auto copy = std::make_unique<tagOperationLog>(record);
        std::lock_guard<std::mutex> lock(g_benchDequeMutex);
        g_benchDeque.push_back(std::move(copy));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MutexDequePush)->Threads(4)->Iterations(50000)->Setup(DropBenchDeque)->Teardown(DropBenchDeque);

void BM_AddOperationLog(benchmark::State& state) {
    for (auto _ : state) {
        QueueOperationLog();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddOperationLog)->Threads(4)->Iterations(50000)->Setup(DropQueuedLogs)->Teardown(DropQueuedLogs);

void BM_RawPreparedInserts(benchmark::State& state) {
    BenchDatabase();
    sqlite3* db = Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, "
                       "CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                       -1, &insert, nullptr);
    const tagOperationLog record = BenchRecord();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        for (int i = 0; i < kLogBenchBatch; ++i) {
            // Bound per row as the writer must: the rows of a batch differ.
            const std::string when = Kelo7310::FormatDateTimeText(record.HappenTime);
            const std::string content = Kelo7310::FieldText(record.Content);
            sqlite3_bind_int64(insert, 1, record.DeviceLSH);
            sqlite3_bind_int64(insert, 2, record.GroupLSH);
            sqlite3_bind_int64(insert, 3, record.StreamLSH);
            sqlite3_bind_text(insert, 4, when.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 5, static_cast<int>(record.enumLogType));
            sqlite3_bind_text(insert, 6, content.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 7, record.CurrentUserLSH);
            sqlite3_bind_int(insert, 8, record.IsSnapshot);
            sqlite3_bind_int64(insert, 9, record.SnapShotFileLSH);
            sqlite3_bind_int(insert, 10, record.IsClip);
            sqlite3_bind_int64(insert, 11, record.ClipFileLSH);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM TLog_Operation;", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    state.SetItemsProcessed(state.iterations() * kLogBenchBatch);
}
BENCHMARK(BM_RawPreparedInserts)->Unit(benchmark::kMillisecond);

void BM_WriterBatch(benchmark::State& state) {
    BenchDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kLogBenchBatch; ++i) {
            QueueOperationLog();
        }
        state.ResumeTiming();
        BenchLogs()->ExecuteCmd();
        state.PauseTiming();
        Kelo7310::CBaseProcess::Execute("DELETE FROM TLog_Operation;");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLogBenchBatch);
}
BENCHMARK(BM_WriterBatch)->Unit(benchmark::kMillisecond);

}  // namespace
