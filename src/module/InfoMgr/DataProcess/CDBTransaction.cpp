#include "InfoMgr/DataProcess/CDBTransaction.h"

#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "Log/logmodule.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// State of the one transaction that can be open on the shared connection.
// Only the thread that holds the statement lock reads or changes it.
struct TransactionState {
    int depth = 0;
    bool begun = false;
    bool rollbackOnly = false;
};

// The kernel's id of the calling thread, as tools that list threads show it.
long TransactionThreadTid() {
    static thread_local const long tid = static_cast<long>(syscall(SYS_gettid));
    return tid;
}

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

CDBTransaction::CStatementLock& CDBTransaction::StatementLock() {
    static CStatementLock lock;
    return lock;
}

void CDBTransaction::CStatementLock::lock() {
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_depth > 0 && m_owner == self) {
        ++m_depth;
        return;
    }
    const auto free = [this] { return m_depth == 0; };
    if (!free()) {
        ++m_waiting;
        const uint64_t since = ZUL_GetTimeTick64();
        if (!ZUL_WaitFor(m_freed, guard, kReportAfterMs, free)) {
            // The holder cannot let go while the mutex is held here, so its
            // thread is still there to be named.
            char name[32] = "?";
            pthread_getname_np(m_ownerHandle, name, sizeof(name));
            const long tid = m_ownerTid;
            const bool gui = tid == static_cast<long>(getpid());
            const uint64_t now = ZUL_GetTimeTick64();
            const uint64_t waited = now - since;
            const uint64_t held = now - m_heldSince;
            ++m_longWaits;
            guard.unlock();
            KELO_LOG(ERR,
                     "[CDBTransaction] a statement has waited %llu ms for the database lock, held for %llu ms by "
                     "thread %ld (%s)%s",
                     static_cast<unsigned long long>(waited), static_cast<unsigned long long>(held), tid, name,
                     gui ? ", the GUI thread" : "");
            guard.lock();
            m_freed.wait(guard, free);
            KELO_LOG(ERR, "[CDBTransaction] the statement got the database lock after %llu ms",
                     static_cast<unsigned long long>(ZUL_GetTimeTick64() - since));
        }
        --m_waiting;
    }
    m_owner = self;
    m_ownerHandle = pthread_self();
    m_ownerTid = TransactionThreadTid();
    m_heldSince = ZUL_GetTimeTick64();
    m_depth = 1;
}

void CDBTransaction::CStatementLock::unlock() {
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (--m_depth > 0) {
            return;
        }
        m_owner = std::thread::id();
    }
    m_freed.notify_all();
}

int CDBTransaction::CStatementLock::Waiting() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_waiting;
}

int CDBTransaction::CStatementLock::LongWaits() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_longWaits;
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
