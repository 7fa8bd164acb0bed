#include "InfoMgr/DataProcess/CDBTransaction.h"

#include <sqlite3.h>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "Log/logmodule.h"

namespace Kelo7310 {

namespace {

// State of the one transaction that can be open on the shared connection.
// Only the thread that holds the statement lock reads or changes it.
struct TransactionState {
    int depth = 0;
    bool begun = false;
    bool rollbackOnly = false;
};

TransactionState& TransactionCurrent() {
    static TransactionState state;
    return state;
}

// Runs a transaction statement on the shared handle; false (and logged) when
// SQLite refuses it. The connection may be closed when its open failed.
bool TransactionRun(const char* sql) {
    CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    sqlite3* db = conn ? conn->GetHandle() : nullptr;
    if (db == nullptr) {
        KELO_LOG(ERR, "[CDBTransaction] \"%s\" not run: the database is not open", sql);
        return false;
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        KELO_LOG(ERR, "[CDBTransaction] \"%s\" failed, code[%d], message[%s]", sql, rc,
                 error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        return false;
    }
    return true;
}

}  // namespace

std::recursive_mutex& CDBTransaction::StatementLock() {
    static std::recursive_mutex lock;
    return lock;
}

CDBTransaction::CDBTransaction() : m_bOutermost(false), m_bFinished(false) {
    StatementLock().lock();
    TransactionState& state = TransactionCurrent();
    m_bOutermost = state.depth == 0;
    ++state.depth;
    if (m_bOutermost) {
        state.rollbackOnly = false;
        state.begun = false;
        try {
            state.begun = TransactionRun("begin immediate;");
        } catch (...) {
            // Opening the connection failed; the rows will fail the same way.
            state.begun = false;
        }
    }
}

CDBTransaction::~CDBTransaction() {
    if (!m_bFinished) {
        Finish(false);
    }
    TransactionState& state = TransactionCurrent();
    --state.depth;
    StatementLock().unlock();
}

bool CDBTransaction::IsBegun() const { return TransactionCurrent().begun; }

bool CDBTransaction::Commit() {
    if (m_bFinished) {
        return false;
    }
    TransactionState& state = TransactionCurrent();
    const bool sound = state.begun && !state.rollbackOnly;
    Finish(true);
    if (!m_bOutermost) {
        return sound;
    }
    return sound && !state.rollbackOnly;
}

void CDBTransaction::Rollback() {
    if (!m_bFinished) {
        Finish(false);
    }
}

void CDBTransaction::Finish(bool commit) {
    m_bFinished = true;
    TransactionState& state = TransactionCurrent();
    if (!commit) {
        state.rollbackOnly = true;
    }
    if (!m_bOutermost || !state.begun) {
        return;
    }
    state.begun = false;
    if (!state.rollbackOnly && TransactionRun("commit")) {
        return;
    }
    // SQLite keeps a transaction open after some commit failures (a busy
    // database): end it, so that later statements do not run inside it.
    state.rollbackOnly = true;
    TransactionRun("rollback");
}

}  // namespace Kelo7310
