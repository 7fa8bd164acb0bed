/*
 * Decides whether the key file at hand may protect and reveal the passwords of the configuration
 * database, and refuses to protect any while it may not. Protect, Reveal, GetState and RefusalText
 * go through GuardJudgeAndNotify, which takes the statement lock, then the guard's mutex, and lets
 * GuardJudge compare key file, stored key check and stored passwords. The verdict is kept in one
 * shared record and reused until Forget, StartNewKey or a new key file generation drops it.
 * Notices to the operator are sent after the locks are released, because building their text takes
 * the guard's mutex again.
 */
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"

#include <functional>
#include <mutex>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CKeyCheckDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CStoredSecret.h"

namespace Kelo7310 {

namespace {

// The columns that hold passwords the program must give back, with the
// query that reads each row's key, name and stored value.
struct GuardColumn {
    const char* table;
    const char* column;
    const char* kind;
    const char* query;
};

// Each query yields key, name and stored value at positions 0, 1 and 2, which GuardAudit reads by
// index. Table and column also form the context a value is revealed with, so they must equal what
// the table classes pass to Protect. A password column without a row here is not counted when
// GuardJudge decides whether a new key may be made.
const GuardColumn kGuardColumns[] = {
    {"TInfo_Device", "UserPwd", "device", "SELECT LSH, Name, UserPwd FROM TInfo_Device ORDER BY LSH;"},
    {"TInfo_NVR", "UserPwd", "storage server", "SELECT LSH, Name, UserPwd FROM TInfo_NVR ORDER BY LSH;"},
    {"TInfo_Decoder", "UserPwd", "decoder", "SELECT LSH, Name, UserPwd FROM TInfo_Decoder ORDER BY LSH;"},
    {"TCfg_Email", "SMTPPwd", "e-mail account", "SELECT -1, SMTPUserName, SMTPPwd FROM TCfg_Email;"},
    {"TSpecial1", "Symbol2", "password store", "SELECT -1, '', Symbol2 FROM TSpecial1;"},
};

// Protect, Reveal and the audit all build the context here, for example TSpecial1.Symbol2, so the
// three agree on it.
std::string GuardContext(const char* table, const char* column) { return std::string(table) + "." + column; }

// Runs a query on some database; false when it could not run.
using GuardQuery = std::function<bool(const std::string&, const CSQLite3Params&, CSQLite3Recordset&)>;

tagStoredPasswordAudit GuardAudit(const GuardQuery& query) {
    tagStoredPasswordAudit audit;
    for (const GuardColumn& column : kGuardColumns) {
        CSQLite3Recordset present;
        // A table the database does not have is skipped, since a SELECT on it would fail.
        query("SELECT name FROM sqlite_master WHERE (type = 'table' AND name = ?);", {column.table}, present);
        if (present.m_bEOF) {
            continue;
        }
        CSQLite3Recordset rs;
        query(column.query, {}, rs);
        for (; !rs.m_bEOF; rs.Next()) {
            const std::string stored = rs.GetString(2);
            // A value outside the protected form depends on no key, so it is neither counted nor
            // reported.
            if (!CStoredSecret::IsProtected(stored)) {
                continue;
            }
            ++audit.ProtectedCount;
            std::string clear;
            // Only success matters here; the revealed text is dropped at the end of the iteration.
            if (CStoredSecret::Reveal(stored, GuardContext(column.table, column.column), clear)) {
                continue;
            }
            tagUnrevealablePassword entry;
            entry.Table = column.table;
            entry.LSH = rs.GetInt(0);
            entry.Kind = column.kind;
            entry.Name = rs.GetString(1);
            audit.Unrevealable.push_back(entry);
        }
    }
    return audit;
}

// Runs on the shared connection, so the caller holds the statement lock, as GuardJudge's callers
// and Audit do.
tagStoredPasswordAudit GuardAuditShared() {
    return GuardAudit([](const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs) {
        return CBaseProcess::Execute(sql, params, rs);
    });
}

// Mismatch never comes from here: the file alone cannot show it, only the comparison with the
// database in GuardJudge. A state without a case of its own ends as Unreadable, which refuses
// passwords.
CSecretKeyGuard::State GuardFromKeyState(CStoredSecret::KeyState state) {
    switch (state) {
        case CStoredSecret::KeyState::Usable:
            return CSecretKeyGuard::State::Usable;
        case CStoredSecret::KeyState::Missing:
            return CSecretKeyGuard::State::Missing;
        case CStoredSecret::KeyState::WrongSize:
            return CSecretKeyGuard::State::WrongSize;
        case CStoredSecret::KeyState::NotAFile:
            return CSecretKeyGuard::State::NotAFile;
        case CStoredSecret::KeyState::Exposed:
            return CSecretKeyGuard::State::Exposed;
        case CStoredSecret::KeyState::Unreadable:
            break;
    }
    return CSecretKeyGuard::State::Unreadable;
}

// What is wrong with the key at hand, and what the operator does about it.
std::string GuardCauseText(CSecretKeyGuard::State state, CStoredSecret::KeyState keyState) {
    if (state == CSecretKeyGuard::State::Mismatch) {
        return "The key file " + CStoredSecret::GetKeyFile() +
               " is not the key the stored passwords of this database were protected with. Put back the key file "
               "they were stored with (it belongs to the user who stored them) and restart the program.";
    }
    return CStoredSecret::DescribeKeyState(keyState);
}

std::string GuardRefusalText(CSecretKeyGuard::State state, CStoredSecret::KeyState keyState) {
    return GuardCauseText(state, keyState) +
           " No password is stored until then; the passwords already stored are kept.";
}

// The mutex covers all the other members, and the two states mean something only while judged is
// true. Both are kept because a Mismatch has a keyState of Usable: the file is sound but belongs
// to other passwords, and the operator's text depends on that difference.
struct GuardShared {
    std::mutex mutex;
    bool judged = false;
    unsigned int generation = 0;
    CSecretKeyGuard::State state = CSecretKeyGuard::State::Missing;
    CStoredSecret::KeyState keyState = CStoredSecret::KeyState::Missing;
};

GuardShared& GuardState() {
    static GuardShared shared;
    return shared;
}

// Judges the key for the shared database (once per database and key file).
// The caller holds the statement lock, then the guard's mutex: the order in
// which every thread takes them. `notice` receives what the operator must be
// told, for the caller to send once the locks are released.
CSecretKeyGuard::State GuardJudge(GuardShared& shared, tagStoredPasswordAudit* notice) {
    // Read before the key is examined: if the generation moves on during the judgement, the stored
    // number is the older one and the next call judges again. A cached verdict leaves the notice
    // empty, so the operator is told once per judgement and not at every password.
    const unsigned int generation = CStoredSecret::GetKeyFileGeneration();
    if (shared.judged && shared.generation == generation) {
        return shared.state;
    }
    CKeyCheckDataProcess::EnsureTable();
    std::string check;
    const bool hasCheck = CKeyCheckDataProcess::Select(check);
    CStoredSecret::KeyState keyState = CStoredSecret::GetKeyState();
    tagStoredPasswordAudit audit = GuardAuditShared();
    CSecretKeyGuard::State state = GuardFromKeyState(keyState);
    if (keyState == CStoredSecret::KeyState::Usable) {
        // A stored check decides alone, whatever the audit found. Without one the passwords
        // themselves are the evidence.
        if (hasCheck) {
            state = check == CStoredSecret::KeyCheckValue() ? CSecretKeyGuard::State::Usable
                                                            : CSecretKeyGuard::State::Mismatch;
        } else if (audit.ProtectedCount == 0 ||
                   audit.Unrevealable.size() < static_cast<std::size_t>(audit.ProtectedCount)) {
            // The database's passwords were written with this key (or there
            // are none yet): it becomes the database's key.
            CKeyCheckDataProcess::Replace(CStoredSecret::KeyCheckValue());
        } else {
            // No check exists and not one protected value could be revealed. With 4 protected
            // values, 3 failures give 3 < 4 and the key is adopted, while 4 failures end here.
            state = CSecretKeyGuard::State::Mismatch;
        }
    } else if (keyState == CStoredSecret::KeyState::Missing && !hasCheck && audit.ProtectedCount == 0 &&
               CStoredSecret::CreateKey()) {
        // Nothing depends on a key that is gone.
        keyState = CStoredSecret::GetKeyState();
        // The state is read again after the key was made, so a new file that turns out unusable is
        // refused like any other and no check is written for it.
        state = GuardFromKeyState(keyState);
        if (state == CSecretKeyGuard::State::Usable) {
            CKeyCheckDataProcess::Replace(CStoredSecret::KeyCheckValue());
        }
    }
    if (state != CSecretKeyGuard::State::Usable) {
        KELO_LOG(ERR, "[CSecretKeyGuard]%s", GuardRefusalText(state, keyState).c_str());
    }
    // Refusals are cached too, so a key file put back on disk counts only after Forget, a new
    // generation or a restart. An exception from the statements above skips these lines, and the
    // next call then judges afresh.
    shared.judged = true;
    shared.generation = generation;
    shared.state = state;
    shared.keyState = keyState;
    if (notice) {
        *notice = audit;
    }
    return state;
}

// Must be called without the guard's mutex: NoticeText locks it, and a std::mutex cannot be locked
// twice by one thread.
void GuardNotify(const tagStoredPasswordAudit& audit) {
    if (audit.Unrevealable.empty()) {
        return;
    }
    const std::string text = CSecretKeyGuard::NoticeText(audit);
    KELO_LOG(ERR, "[CSecretKeyGuard]%s", text.c_str());
    const CError notice(CSecretKeyGuard::kNoticeCode, text, static_cast<int>(audit.Unrevealable.size()));
    CSingleton<CErrorImplMgr>::Instance()->Send(&notice);
}

// Judges under the locks, tells the operator after them.
CSecretKeyGuard::State GuardJudgeAndNotify(CStoredSecret::KeyState* keyState) {
    GuardShared& shared = GuardState();
    tagStoredPasswordAudit notice;
    CSecretKeyGuard::State state;
    {
        // Judging runs SQL while the guard's mutex is held. Taking that mutex first could deadlock
        // with a thread that already holds the statement lock and then asks the guard.
        std::lock_guard<CDBTransaction::CStatementLock> statementLock(CDBTransaction::StatementLock());
        std::lock_guard<std::mutex> lock(shared.mutex);
        state = GuardJudge(shared, &notice);
        // Copied under the mutex, so the caller's state and keyState belong to the same judgement.
        if (keyState) {
            *keyState = shared.keyState;
        }
    }
    GuardNotify(notice);
    return state;
}

}  // namespace

bool CSecretKeyGuard::Protect(const std::string& clear, const char* table, const char* column, std::string& stored) {
    stored.clear();
    // An empty password needs no key: it is stored as empty text and succeeds even while the key
    // is refused.
    if (clear.empty()) {
        return true;
    }
    CStoredSecret::KeyState keyState = CStoredSecret::KeyState::Missing;
    const State state = GuardJudgeAndNotify(&keyState);
    if (state != State::Usable) {
        return CBaseProcess::RaiseError(CError(kTableFailureCode, GuardRefusalText(state, keyState), kKeyRefusedCode));
    }
    // The locks are already released, so the key can change between the verdict and its use. In
    // that case the stale verdict is dropped and `stored` stays empty from the clear above.
    try {
        stored = CStoredSecret::Protect(clear, GuardContext(table, column));
        return true;
    } catch (const CStoredSecret::KeyUnavailable& e) {
        // The key file changed since it was judged.
        Forget();
        return CBaseProcess::RaiseError(CError(kTableFailureCode, e.what(), kKeyRefusedCode));
    }
}

bool CSecretKeyGuard::Reveal(const std::string& stored, const char* table, const char* column, std::string& clear) {
    // Anything not in the protected form comes back unchanged. A caller with an encoding of its
    // own, like CSpencialTablePassword, must decode that itself.
    if (!CStoredSecret::IsProtected(stored)) {
        clear = stored;
        return true;
    }
    // The first protected value of a database has the key judged, so the
    // operator hears of the passwords that cannot be revealed.
    GuardJudgeAndNotify(nullptr);
    // The verdict is not consulted: even under a Mismatch, a value that the present key can reveal
    // is still read.
    return CStoredSecret::Reveal(stored, GuardContext(table, column), clear);
}

CSecretKeyGuard::State CSecretKeyGuard::GetState() { return GuardJudgeAndNotify(nullptr); }

std::string CSecretKeyGuard::RefusalText() {
    CStoredSecret::KeyState keyState = CStoredSecret::KeyState::Missing;
    const State state = GuardJudgeAndNotify(&keyState);
    return state == State::Usable ? std::string() : GuardRefusalText(state, keyState);
}

// Locks the guard's mutex itself, so code that holds it clears the flag directly, as StartNewKey
// does.
void CSecretKeyGuard::Forget() {
    GuardShared& shared = GuardState();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.judged = false;
}

bool CSecretKeyGuard::StartNewKey() {
    GuardShared& shared = GuardState();
    {
        std::lock_guard<CDBTransaction::CStatementLock> statementLock(CDBTransaction::StatementLock());
        std::lock_guard<std::mutex> lock(shared.mutex);
        // Only a missing file is replaced by a new key. A file that exists but is damaged, exposed
        // or unreadable is left untouched, and the method returns false.
        if (CStoredSecret::GetKeyState() == CStoredSecret::KeyState::Missing) {
            CStoredSecret::CreateKey();
        }
        if (CStoredSecret::GetKeyState() != CStoredSecret::KeyState::Usable) {
            return false;
        }
        CKeyCheckDataProcess::EnsureTable();
        // Unlike GuardJudge, this overwrites an existing check even if no stored password can be
        // revealed.
        CKeyCheckDataProcess::Replace(CStoredSecret::KeyCheckValue());
        KELO_LOG(INF, "[CSecretKeyGuard::StartNewKey]the key file %s is now the key of the stored passwords",
                 CStoredSecret::GetKeyFile().c_str());
        shared.judged = false;
    }
    // Outside the block, because GetState takes the same locks. It finds the check just written
    // and tells the operator which passwords are left behind.
    return GetState() == State::Usable;
}

// Looks at the rows afresh at each call, without using the cached verdict or sending a notice.
tagStoredPasswordAudit CSecretKeyGuard::Audit() {
    std::lock_guard<CDBTransaction::CStatementLock> statementLock(CDBTransaction::StatementLock());
    return GuardAuditShared();
}

tagStoredPasswordAudit CSecretKeyGuard::AuditImportedDatabase(const std::string& path) {
    tagStoredPasswordAudit audit;
    try {
        // This machine's key is the one the imported database will be used
        // with; a usable one is judged (or made) against the live database.
        const bool usable = GetState() == State::Usable;
        CSQLite3Conn conn;
        conn.Open(path);
        // With an unusable key the imported check stays as it came, since there is no valid key to
        // name in its place.
        if (usable) {
            CKeyCheckDataProcess::Replace(conn, CStoredSecret::KeyCheckValue());
        }
        // Reads through the import's own connection, so the statement lock of the shared database
        // is not needed.
        audit = GuardAudit([&conn](const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs) {
            return conn.Execute(sql, params, rs);
        });
        conn.Close();
    } catch (const CSQlite3Error& e) {
        KELO_LOG(ERR, "[CSecretKeyGuard::AuditImportedDatabase]%s cannot be read: %s", path.c_str(), e.what());
        return tagStoredPasswordAudit();
    } catch (const CError& e) {
        // The live database failed and no receiver took it.
        KELO_LOG(ERR, "[CSecretKeyGuard::AuditImportedDatabase]%s", e.GetMessage().c_str());
        return tagStoredPasswordAudit();
    }
    GuardNotify(audit);
    return audit;
}

std::string CSecretKeyGuard::NoticeText(const tagStoredPasswordAudit& audit) {
    std::string cause;
    {
        GuardShared& shared = GuardState();
        std::lock_guard<std::mutex> lock(shared.mutex);
        // A key not judged yet leaves the cause empty and gets the same wording as a usable one.
        if (shared.judged && shared.state != State::Usable) {
            cause = GuardCauseText(shared.state, shared.keyState);
        }
    }
    std::string text =
        std::to_string(audit.Unrevealable.size()) + " of " + std::to_string(audit.ProtectedCount) + " stored passwords";
    if (cause.empty()) {
        // The key at hand is the database's now: these were stored with
        // another one.
        text += " cannot be revealed with the key file " + CStoredSecret::GetKeyFile() +
                " (it belongs to one user on one machine). They are kept as they are; enter them again for:";
    } else {
        text += " cannot be revealed. " + cause +
                " Until then they are kept as they are and no password can be stored. They are those of:";
    }
    // The space serves the first entry and a comma each later one: for: device "Gate", password
    // store.
    const char* separator = " ";
    for (const tagUnrevealablePassword& entry : audit.Unrevealable) {
        text += separator;
        text += entry.Kind;
        if (!entry.Name.empty()) {
            text += " \"" + entry.Name + "\"";
        }
        separator = ", ";
    }
    return text + ".";
}

}  // namespace Kelo7310
