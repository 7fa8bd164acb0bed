// What a local log search costs beside the database reading it needs.
//
// The installation: a site-builder site of 64 recorders with 64 cameras
// each (4,096 cameras, one group per recorder), six users, and 1,000,000
// operation logs over 30 days, one in ten with a clip, one in twenty tied
// to no group. Two searches: one day of all users (the store stops at
// 10,000 rows) and one hour of one camera (its rows and those of no group).
//
// Baseline, in the same run: one prepared statement over the time index
// returning the same rows, every column read. The worker's whole run (the
// store query, the sort, the rows with their names, the table items, every
// chunk taken at once) may cost at most 5x the baseline; the time to the
// first chunk is reported beside it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "BenchApplication.h"
#include "BenchSite.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LocalLog/CLogSearchThread.h"
#include "Public/CSingleton.h"

namespace {

constexpr int kLogSearchRows = 1000000;
constexpr long kLogSearchStart = 1772323200;  // 2026-03-01 00:00:00 UTC
constexpr long kLogSearchSpan = 30L * 86400;
constexpr unsigned kLogSearchNone = 0xFFFFFFFFu;

struct LogSearchSite {
    bool ready = false;
    std::vector<unsigned> users;
    std::vector<std::pair<unsigned, unsigned>> cameras;  // group, camera
    std::vector<unsigned> devices;                       // by camera

    LogSearchSite() {
        StartBenchApplication();
        const QString folder = QStringLiteral(KELO_BENCH_SITES "/logsearch-64x64");
        if (BuildAndLoadBenchSite(folder, 64, 64).empty()) {
            return;
        }
        Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        Kelo7310::CUserMgr* userMgr = Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance();
        userMgr->InitUserMgr();
        std::vector<Kelo7310::CUser*> existing;
        userMgr->GetAllUsers(existing);
        if (existing.empty()) {
            userMgr->RegisterSuperAdmin("root", "Bench1234");
            for (const char* name : {"admin1", "admin2"}) {
                userMgr->RegisterUser(name, "Bench1234", Kelo7310::tagUserData::Admin);
            }
            for (const char* name : {"op1", "op2", "op3"}) {
                userMgr->RegisterUser(name, "Bench1234", Kelo7310::tagUserData::Operator);
            }
            userMgr->GetAllUsers(existing);
        }
        for (Kelo7310::CUser* user : existing) {
            users.push_back(user->GetLSH());
        }
        std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
        Kelo7310::CGroupMgr::Instance()->GetAllGroups(groups);
        for (const auto& group : groups) {
            std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
            group->GetAllStreams(streams);
            for (const auto& stream : streams) {
                cameras.emplace_back(group->GetLSH(), stream->GetLSH());
            }
        }
        ready = cameras.size() == 4096 && users.size() == 6 && FillLogs();
        if (!ready) {
            std::fprintf(stderr, "the log search site is incomplete\n");
        }
    }

    // Stored once per site folder: the rows survive between runs.
    bool FillLogs() {
        sqlite3* db = Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle();
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM TLog_Operation", -1, &count, nullptr);
        sqlite3_step(count);
        const int stored = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        if (stored == kLogSearchRows) {
            return true;
        }
        sqlite3_exec(db, "DELETE FROM TLog_Operation; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, "
                           "CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                           -1, &insert, nullptr);
        for (int i = 0; i < kLogSearchRows; ++i) {
            const auto& camera = cameras[static_cast<size_t>(i) * 7919u % cameras.size()];
            const bool noGroup = i % 20 == 0;
            const bool clip = i % 10 == 3;
            const long when =
                kLogSearchStart + static_cast<long>(static_cast<long long>(i) * kLogSearchSpan / kLogSearchRows);
            const std::string text = Kelo7310::FormatDateTimeText(when);
            // Keys as the store keeps them: 32-bit, so "none" reads -1.
            sqlite3_bind_int(insert, 1, -1);
            sqlite3_bind_int(insert, 2, noGroup ? -1 : static_cast<int>(camera.first));
            sqlite3_bind_int(insert, 3, noGroup ? -1 : static_cast<int>(camera.second));
            sqlite3_bind_text(insert, 4, text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 5, clip ? 205 : 200);
            sqlite3_bind_text(insert, 6, clip ? "Start preview record" : "Start preview", -1, SQLITE_STATIC);
            sqlite3_bind_int64(insert, 7, users[static_cast<size_t>(i) % users.size()]);
            sqlite3_bind_int(insert, 8, 0);
            sqlite3_bind_int(insert, 9, -1);
            sqlite3_bind_int(insert, 10, clip ? 1 : 0);
            sqlite3_bind_int(insert, 11, clip ? i : -1);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        return sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

LogSearchSite& TheLogSearchSite() {
    static LogSearchSite site;
    return site;
}

struct LogSearchCase {
    long start;
    long end;
    unsigned group;
    unsigned camera;
};

// 0: day 5 of all users; 1: an hour of day 12 of one camera.
LogSearchCase CaseOf(int which) {
    if (which == 0) {
        const long day = kLogSearchStart + 4L * 86400;
        return {day, day + 86399, kLogSearchNone, kLogSearchNone};
    }
    const auto& camera = TheLogSearchSite().cameras[1234];
    const long hour = kLogSearchStart + 11L * 86400 + 10L * 3600;
    return {hour, hour + 3599, camera.first, camera.second};
}

std::string UserList() {
    std::string list;
    for (unsigned user : TheLogSearchSite().users) {
        list += (list.empty() ? "" : ", ") + std::to_string(user);
    }
    return list;
}

void BM_LogSearchBaseline(benchmark::State& state) {
    if (!TheLogSearchSite().ready) {
        state.SkipWithError("no site");
        return;
    }
    const LogSearchCase search = CaseOf(static_cast<int>(state.range(0)));
    sqlite3* db = Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle();
    std::string sql =
        "SELECT * FROM TLog_Operation WHERE HappenTime >= ?1 AND HappenTime <= ?2 AND CurrentUserLSH IN (" +
        UserList() + ")";
    if (search.group != kLogSearchNone) {
        sql += " AND ((GroupLSH = ?3 AND StreamLSH = ?4) OR GroupLSH = -1)";
    }
    sql += " LIMIT 10000";
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr);
    const std::string from = Kelo7310::FormatDateTimeText(search.start);
    const std::string to = Kelo7310::FormatDateTimeText(search.end);
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(select);
        sqlite3_bind_text(select, 1, from.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(select, 2, to.c_str(), -1, SQLITE_STATIC);
        if (search.group != kLogSearchNone) {
            sqlite3_bind_int64(select, 3, search.group);
            sqlite3_bind_int64(select, 4, search.camera);
        }
        rows = 0;
        long long sum = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(select); ++column) {
                if (sqlite3_column_type(select, column) == SQLITE_TEXT) {
                    sum += sqlite3_column_bytes(select, column) + *sqlite3_column_text(select, column);
                } else {
                    sum += sqlite3_column_int64(select, column);
                }
            }
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(select);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LogSearchBaseline)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The store's own query of the worker's search, for where the time goes.
void BM_LogSearchStoreQuery(benchmark::State& state) {
    if (!TheLogSearchSite().ready) {
        state.SkipWithError("no site");
        return;
    }
    const LogSearchCase search = CaseOf(static_cast<int>(state.range(0)));
    std::vector<Kelo7310::tagOperationLog> found;
    for (auto _ : state) {
        Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->FindOperationLogs(
            found, Kelo7310::tagOperationLog::AllCategories, TheLogSearchSite().users, search.group, search.camera,
            search.start, search.end, CLogSearchThread::kMaxRows);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows"] = static_cast<double>(found.size());
}
BENCHMARK(BM_LogSearchStoreQuery)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_LogSearchWorker(benchmark::State& state) {
    if (!TheLogSearchSite().ready) {
        state.SkipWithError("no site");
        return;
    }
    const LogSearchCase search = CaseOf(static_cast<int>(state.range(0)));
    int rows = 0;
    double firstChunkMs = 0;
    // One worker for every search, as the page keeps one.
    CLogSearchThread worker;
    QList<CTreeViewItem*> taken;
    QEventLoop loop;
    QElapsedTimer timer;
    bool first = true;
    QObject::connect(&worker, &CLogSearchThread::SetInfoToView, &loop,
                     [&](QList<CTreeViewItem*> items, int current, int total) {
                         if (first) {
                             firstChunkMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                             first = false;
                         }
                         rows += items.size();
                         worker.StartNow();
                         taken.append(items);
                         if (current == total) {
                             loop.quit();
                         }
                     });
    for (auto _ : state) {
        rows = 0;
        first = true;
        worker.SetLogInfo(1, kLogSearchNone, TheLogSearchSite().users, search.group, search.camera, search.start,
                          search.end);
        timer.start();
        worker.StartThread();
        loop.exec();
        worker.wait();
        // The page keeps the items; freeing them is no part of the search.
        state.PauseTiming();
        qDeleteAll(taken);
        taken.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["first_chunk_ms"] = firstChunkMs;
}
BENCHMARK(BM_LogSearchWorker)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
