#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSECRETKEYGUARD_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSECRETKEYGUARD_H

#include <string>
#include <vector>

namespace Kelo7310 {

// A stored password that cannot be revealed with the key at hand, and whose
// it is. `LSH` is -1 for the one-row tables (e-mail account, password store).
struct tagUnrevealablePassword {
    std::string Table;
    int LSH = -1;
    std::string Kind;  // "device", "storage server", "decoder", "e-mail account", "password store"
    std::string Name;
};

// What a look over a database's stored passwords found.
struct tagStoredPasswordAudit {
    int ProtectedCount = 0;  // protected values found
    std::vector<tagUnrevealablePassword> Unrevealable;
};

// Keeps a missing or changed key from destroying the stored passwords of the
// configuration database. The table classes protect and reveal passwords
// through it; it judges the key file against the database's key check
// (CKeyCheckDataProcess) once per database and key file:
// - a key that matches the check, or that the database's protected values
//   were written with, is used (and its check kept when none was);
// - a new key is made only where the key file is missing and the database
//   holds no protected value and no check, so no password depends on the
//   key that is gone;
// - otherwise (the key missing, another key, a damaged, shared or
//   misplaced key file) no password is written: its protection is refused
//   as a table failure (CError first-level code kTableFailureCode, second
//   level kKeyRefusedCode) with a text that says what to do, and the table
//   classes store the rest of the row (LoginColumns.h).
// A password that cannot be revealed reads as empty with its record marked
// "cannot be revealed"; the table classes never write such a record's
// password back, so the ciphertext stays for the right key to read. The
// operator is told which passwords cannot be revealed through the error
// receivers (CError first-level code kNoticeCode, second level the count);
// nothing is thrown for that notice.
class CSecretKeyGuard {
public:
    enum class State { Usable, Mismatch, Missing, WrongSize, NotAFile, Exposed, Unreadable };

    static constexpr int kNoticeCode = 7;
    // The first-level code of the table classes' failures.
    static constexpr int kTableFailureCode = 3;
    static constexpr int kKeyRefusedCode = -1;

    CSecretKeyGuard() = delete;

    // The stored form of `clear` for table.column. False when the password
    // may not be stored and a receiver took the error: the caller writes no
    // password. Throws CError when no receiver takes it.
    static bool Protect(const std::string& clear, const char* table, const char* column, std::string& stored);
    // The password of a stored value of table.column; false (and `clear`
    // empty) when it cannot be revealed.
    static bool Reveal(const std::string& stored, const char* table, const char* column, std::string& clear);

    // The judgement of the key for the shared database.
    static State GetState();
    // What Protect's refusal of a password says while the key at hand cannot
    // be used, for a caller that tells the operator itself instead of asking
    // the store to refuse; empty while the key can be used.
    static std::string RefusalText();
    // Judge again at the next use (another database or key file).
    static void Forget();
    // The operator's explicit choice when the old key is lost for good: a
    // new key is made where the file is missing, and the key at hand becomes
    // the database's key. The passwords that cannot be revealed stay as they
    // are and must be entered again. False when no usable key results.
    static bool StartNewKey();

    // The protected values of the shared database that the key at hand
    // cannot reveal.
    static tagStoredPasswordAudit Audit();
    // After an import staged the database `path` for the next start: gives
    // it this machine's key check (an imported one names another key) and
    // tells the operator, through the error receivers, which imported
    // passwords cannot be revealed here. Never throws; a file that cannot
    // be read gives an empty audit.
    static tagStoredPasswordAudit AuditImportedDatabase(const std::string& path);

    // The operator's text: how many passwords cannot be revealed, and
    // whose; while the key at hand cannot be used, what is wrong with it and
    // what to do, else that they must be entered again.
    static std::string NoticeText(const tagStoredPasswordAudit& audit);
};

}  // namespace Kelo7310

#endif
