#include "InfoMgr/DataProcess/CBaseProcess.h"

#include <atomic>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "Public/StringResource.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// One lazily opened connection. The pointer is written once under the mutex
// and read without it afterwards.
struct BaseProcessConnSlot {
    std::atomic<CSQLite3Conn*> instance{nullptr};
    std::mutex mutex;
    ~BaseProcessConnSlot() { delete instance.exchange(nullptr); }
};

BaseProcessConnSlot& BaseProcessMainSlot() {
    static BaseProcessConnSlot slot;
    return slot;
}

BaseProcessConnSlot& BaseProcessResourceSlot() {
    static BaseProcessConnSlot slot;
    return slot;
}

// The log tables' time indexes, made in a database of an older installation
// when it is opened: every log search and the daily expiry select by time.
// A database where they cannot be made (read-only, no log tables) is used
// as it is, without them.
void BaseProcessEnsureLogIndexes(CSQLite3Conn& conn) {
    for (const char* table : {"TLog_Alarm", "TLog_Operation", "TLog_System"}) {
        const std::string sql =
            std::string("CREATE INDEX IF NOT EXISTS IX_") + table + "_HappenTime ON " + table + " (HappenTime);";
        try {
            conn.Execute(sql);
        } catch (const CSQlite3Error& e) {
            KELO_LOG(ERR, "[tq][CBaseProcess::EnsureLogIndexes]No time index on %s: %s", table, e.what());
        }
    }
}

CSQLite3Conn* BaseProcessOpen(BaseProcessConnSlot& slot, const char* fileName, bool logIndexes) {
    CSQLite3Conn* conn = slot.instance.load(std::memory_order_acquire);
    if (conn) {
        return conn;
    }
    std::lock_guard<std::mutex> lock(slot.mutex);
    conn = slot.instance.load(std::memory_order_acquire);
    if (conn) {
        return conn;
    }
    conn = new CSQLite3Conn();
    // Published before the open: a failed open is not tried again, and later
    // statements find a closed connection.
    slot.instance.store(conn, std::memory_order_release);
    try {
        conn->Open(CBaseProcess::GetDBFolder() + fileName);
    } catch (const CSQlite3Error& e) {
        throw CError(3, e.what(), e.GetCode());
    }
    if (logIndexes) {
        BaseProcessEnsureLogIndexes(*conn);
    }
    return conn;
}

void BaseProcessReset(BaseProcessConnSlot& slot) {
    std::lock_guard<std::mutex> lock(slot.mutex);
    delete slot.instance.exchange(nullptr);
}

// Runs one wrapper call under the statement lock and routes its SQLite
// failure as the database layer's CError.
template <class Call>
bool BaseProcessRouted(Call call) {
    CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    try {
        std::lock_guard<CDBTransaction::CStatementLock> lock(CDBTransaction::StatementLock());
        return call(*conn);
    } catch (const CSQlite3Error& e) {
        return CBaseProcess::RaiseError(CError(3, e.what(), e.GetCode()));
    }
}

}  // namespace

std::string CBaseProcess::GetDBFolder() { return GetAppPath(); }

CSQLite3Conn* CBaseProcess::GetSQLite3Conn() { return BaseProcessOpen(BaseProcessMainSlot(), "DerUze.db", true); }

CSQLite3Conn* CBaseProcess::GetSQLite3ConnEx() {
    return BaseProcessOpen(BaseProcessResourceSlot(), "ResourceSys.db", false);
}

bool CBaseProcess::IsConnectDB() { return GetSQLite3Conn()->IsOpen(); }

bool CBaseProcess::Execute(const std::string& sql) {
    return BaseProcessRouted([&](CSQLite3Conn& conn) { return conn.Execute(sql); });
}

bool CBaseProcess::Execute(const std::string& sql, CSQLite3Recordset& rs) {
    return BaseProcessRouted([&](CSQLite3Conn& conn) { return conn.Execute(sql, rs); });
}

bool CBaseProcess::Execute(const std::string& sql, const CSQLite3Params& params) {
    return BaseProcessRouted([&](CSQLite3Conn& conn) { return conn.Execute(sql, params); });
}

bool CBaseProcess::Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs) {
    return BaseProcessRouted([&](CSQLite3Conn& conn) { return conn.Execute(sql, params, rs); });
}

bool CBaseProcess::RaiseError(const CError& error) {
    if (CSingleton<CErrorImplMgr>::Instance()->Send(&error)) {
        return false;
    }
    throw error;
}

bool CBaseProcess::HasRow(const std::string& sql, const CSQLite3Params& params) {
    CSQLite3Recordset rs;
    Execute(sql, params, rs);
    return !rs.m_bEOF;
}

bool CBaseProcess::CountAboveZero(const std::string& sql, const CSQLite3Params& params) {
    CSQLite3Recordset rs;
    Execute(sql, params, rs);
    return !rs.m_bEOF && rs.GetInt(0) > 0;
}

bool CBaseProcess::InsertAndReadKey(ZUL_Mutex& tableMutex, const std::string& insertSql, const CSQLite3Params& params,
                                    const char* table, int& key) {
    // Statement lock first, table mutex second: the order every inserting
    // thread takes them in, also a thread inside an open transaction.
    std::lock_guard<CDBTransaction::CStatementLock> statementLock(CDBTransaction::StatementLock());
    ZUL_AutoLock tableLock(tableMutex);
    if (!Execute(insertSql, params)) {
        return false;
    }
    CSQLite3Recordset rs;
    if (!Execute(std::string("SELECT MAX(LSH) FROM ") + table + "; ", rs) || rs.m_bEOF) {
        return false;
    }
    key = rs.GetInt(0);
    return true;
}

void CBaseProcess::ResetSharedConnections() {
    // The next database may hold other passwords and another key check.
    CSecretKeyGuard::Forget();
    BaseProcessReset(BaseProcessMainSlot());
    BaseProcessReset(BaseProcessResourceSlot());
}

}  // namespace Kelo7310
