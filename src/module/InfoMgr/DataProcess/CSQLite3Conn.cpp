#include "InfoMgr/DataProcess/CSQLite3Conn.h"

#include <sqlite3.h>

#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"

namespace Kelo7310 {

namespace {

// Enough for every text the program runs again and again; past it the kept
// statements are dropped and kept anew, so a caller building texts cannot
// make the cache grow without end.
const std::size_t kConnKeptStatements = 128;

// Holds the connection's own mutex so that the error code and message read
// after a failure belong to this thread's call, not to another thread's
// statement that ran in between.
class ConnDbMutexGuard {
public:
    explicit ConnDbMutexGuard(sqlite3* db) : m_mutex(sqlite3_db_mutex(db)) {
        if (m_mutex) {
            sqlite3_mutex_enter(m_mutex);
        }
    }
    ~ConnDbMutexGuard() {
        if (m_mutex) {
            sqlite3_mutex_leave(m_mutex);
        }
    }
    ConnDbMutexGuard(const ConnDbMutexGuard&) = delete;
    ConnDbMutexGuard& operator=(const ConnDbMutexGuard&) = delete;

private:
    sqlite3_mutex* m_mutex;
};

}  // namespace

struct CSQLite3Conn::PreparedStatement {
    sqlite3_stmt* stmt = nullptr;
    ~PreparedStatement() {
        if (stmt) {
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_stmt* Release() {
        sqlite3_stmt* result = stmt;
        stmt = nullptr;
        return result;
    }
};

CSQLite3Conn::CSQLite3Conn() : m_pDB(nullptr) {}

CSQLite3Conn::~CSQLite3Conn() { Close(); }

void CSQLite3Conn::Open(const std::string& path) {
    Close();
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        throw CSQlite3Error(code, message);
    }
    sqlite3_extended_result_codes(db, 1);
    m_pDB = db;
}

bool CSQLite3Conn::Close() {
    if (m_pDB == nullptr) {
        return true;
    }
    FinalizeKept();
    sqlite3_exec(m_pDB, "commit", nullptr, nullptr, nullptr);
    if (sqlite3_close(m_pDB) != SQLITE_OK) {
        return false;
    }
    m_pDB = nullptr;
    return true;
}

void CSQLite3Conn::ThrowLastError() { throw CSQlite3Error(sqlite3_extended_errcode(m_pDB), sqlite3_errmsg(m_pDB)); }

bool CSQLite3Conn::Execute(const std::string& sql) {
    if (m_pDB == nullptr) {
        return false;
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(m_pDB, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw CSQlite3Error(rc, message);
    }
    return true;
}

bool CSQLite3Conn::Prepare(const std::string& sql, const CSQLite3Params& params, PreparedStatement& out) {
    ConnDbMutexGuard guard(m_pDB);
    if (sqlite3_prepare_v2(m_pDB, sql.c_str(), static_cast<int>(sql.size()), &out.stmt, nullptr) != SQLITE_OK) {
        ThrowLastError();
    }
    if (out.stmt == nullptr) {
        return false;  // blanks or comments only
    }
    BindAll(out.stmt, sql, params);
    return true;
}

void CSQLite3Conn::BindAll(sqlite3_stmt* stmt, const std::string& sql, const CSQLite3Params& params) {
    // A count that does not match is a fault of the caller's template; it
    // must fail loudly rather than run with missing values as null.
    if (sqlite3_bind_parameter_count(stmt) != static_cast<int>(params.size())) {
        throw CSQlite3Error(SQLITE_RANGE, "bound values do not match the statement's parameters: " + sql);
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].Bind(stmt, static_cast<int>(i) + 1) != SQLITE_OK) {
            ThrowLastError();
        }
    }
}

sqlite3_stmt* CSQLite3Conn::KeptStatement(const std::string& sql) {
    const auto found = m_kept.find(sql);
    if (found != m_kept.end()) {
        return found->second;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(m_pDB, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        ThrowLastError();
    }
    if (stmt == nullptr) {
        return nullptr;  // blanks or comments only
    }
    if (m_kept.size() >= kConnKeptStatements) {
        FinalizeKept();
    }
    m_kept.emplace(sql, stmt);
    return stmt;
}

void CSQLite3Conn::FinalizeKept() {
    for (auto& kept : m_kept) {
        sqlite3_finalize(kept.second);
    }
    m_kept.clear();
}

bool CSQLite3Conn::Execute(const std::string& sql, CSQLite3Recordset& rs) { return Execute(sql, CSQLite3Params(), rs); }

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params) {
    if (m_pDB == nullptr) {
        return false;
    }
    // The whole run under the connection's mutex: the kept statement is
    // this call's alone until it is reset.
    ConnDbMutexGuard guard(m_pDB);
    sqlite3_stmt* stmt = KeptStatement(sql);
    if (stmt == nullptr) {
        return true;
    }
    // Reset and unbound however the run ends, so that the statement holds no
    // lock and no value of this call afterwards.
    struct Rewind {
        sqlite3_stmt* stmt;
        ~Rewind() {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    } rewind{stmt};
    BindAll(stmt, sql, params);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
    }
    if (rc != SQLITE_DONE) {
        ThrowLastError();
    }
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs) {
    if (m_pDB == nullptr) {
        return false;
    }
    PreparedStatement prepared;
    if (!Prepare(sql, params, prepared)) {
        // Nothing to run: the caller sees a query without rows.
        return true;
    }
    rs.Attach(m_pDB, prepared.Release());
    return true;
}

bool CSQLite3Conn::BackupTo(const std::string& path) {
    if (m_pDB == nullptr) {
        return false;
    }
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_pDB, "main");
        if (backup == nullptr) {
            rc = sqlite3_extended_errcode(target);
        } else {
            const int step = sqlite3_backup_step(backup, -1);
            rc = sqlite3_backup_finish(backup);
            if (step != SQLITE_DONE) {
                rc = step;
            }
        }
    }
    if (rc != SQLITE_OK) {
        std::string message =
            "backup into " + path + " failed: " + (target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
        sqlite3_close(target);
        throw CSQlite3Error(rc, message);
    }
    sqlite3_close(target);
    return true;
}

}  // namespace Kelo7310
