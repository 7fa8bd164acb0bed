#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDBTRANSACTION_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDBTRANSACTION_H

#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace Kelo7310 {

// One "begin immediate;" ... "commit" on the shared connection, for code that
// writes many rows at once. A transaction belongs to the connection, not to a
// thread, so the guard holds the process-wide statement lock from begin to
// commit or rollback: statements of other threads wait meanwhile instead of
// becoming part of this transaction (and being rolled back with it).
//
// Begin and commit are checked; a failed commit is rolled back, and a guard
// that goes out of scope without Commit() (an exception on the way) rolls
// back. A guard made while the same thread already has one open joins it:
// only the outermost guard begins and commits, and an inner guard that gives
// up makes the whole transaction roll back.
//
// Every other thread's statement waits while a guard lives: keep the rows
// between begin and commit short, and never wait there for another thread.
// Above all never wait for the GUI thread while holding one (no blocking
// queued call, no modal dialog, no join of a thread that needs the GUI):
// the GUI thread's next statement waits for the guard, and both stand still
// for good. A statement that has waited kReportAfterMs for the lock logs
// which thread holds it.
class CDBTransaction {
public:
    // The lock behind the guards: recursive for the thread that holds it,
    // and timed on the program's clock, so a long wait names its cause.
    class CStatementLock {
    public:
        static constexpr uint64_t kReportAfterMs = 5000;

        void lock();
        void unlock();

        // Threads waiting for the lock now, and waits that lasted past
        // kReportAfterMs so far; for diagnostics and tests.
        int Waiting();
        int LongWaits();

    private:
        std::mutex m_mutex;
        std::condition_variable m_freed;
        std::thread::id m_owner;
        pthread_t m_ownerHandle{};
        long m_ownerTid = 0;
        uint64_t m_heldSince = 0;
        unsigned m_depth = 0;
        int m_waiting = 0;
        int m_longWaits = 0;
    };

    CDBTransaction();
    ~CDBTransaction();
    CDBTransaction(const CDBTransaction&) = delete;
    CDBTransaction& operator=(const CDBTransaction&) = delete;

    // True when the rows since the begin are stored: the outermost guard
    // committed them, or an inner guard found the transaction still sound.
    // False when the begin or the commit failed (the rows were rolled back,
    // or ran without a transaction when the begin failed).
    bool Commit();
    // Gives the rows up now (outermost guard) or at the outermost guard's end.
    void Rollback();

    // Whether "begin immediate;" succeeded for the transaction this guard
    // belongs to.
    bool IsBegun() const;

    // Taken by every statement that CBaseProcess runs, and held by an open
    // transaction from begin to end. Recursive: the transaction's own thread
    // runs its statements while it holds it.
    static CStatementLock& StatementLock();

private:
    void Finish(bool commit);

    bool m_bOutermost;
    bool m_bFinished;
};

}  // namespace Kelo7310

#endif
