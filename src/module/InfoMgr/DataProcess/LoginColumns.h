#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_LOGINCOLUMNS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_LOGINCOLUMNS_H

// The login columns that the device, decoder and storage-server tables share,
// in this order right after the key: Name, Address, UserName, UserPwd, Port,
// Identifier, IPServerAddr. Their records carry fields of the same names; the
// password travels in clear in the record and protected in the table, and a
// password that cannot be revealed marks its record (UserPwdUnrevealable).
//
// The statements put the password's value through COALESCE: a NULL keeps
// what the row holds (UPDATE ... UserPwd = COALESCE(?, UserPwd)), or stores
// an empty text (INSERT ... COALESCE(?, '')).
//
// A password the key at hand may not protect never stops the rest of a row:
// an update stores every other column and keeps the stored password, and
// the record is marked (UserPwdNotStored) so that its later writes keep it
// too without asking the key again, which would tell the operator again. A
// new row is never stored without its password: the next start would find a
// device it cannot log in to, with nothing to say why.

#include <string>

#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQLite3Value.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"

namespace Kelo7310 {

// Reads columns 1 to 7 of a "SELECT *" row of `table` into the record.
template <class Record>
void ReadLoginColumns(const CSQLite3Recordset& rs, Record& rec, const char* table) {
    CopyFieldText(rec.Name, rs.GetString(1));
    CopyFieldText(rec.Address, rs.GetString(2));
    CopyFieldText(rec.UserName, rs.GetString(3));
    std::string password;
    rec.UserPwdUnrevealable = !CSecretKeyGuard::Reveal(rs.GetString(4), table, "UserPwd", password);
    rec.UserPwdInRow = !rec.UserPwdUnrevealable && !password.empty();
    CopyFieldText(rec.UserPwd, password);
    rec.Port = static_cast<unsigned short>(rs.GetInt(5));
    CopyFieldText(rec.Identifier, rs.GetString(6));
    CopyFieldText(rec.IPServerAddr, rs.GetString(7));
}

// The value of a password column: the stored form of `clear`, or NULL to
// keep what the row holds (a password that could not be revealed and was not
// replaced, one already refused, or one the row holds already while the key
// at hand cannot be used, kept as it is until the key can protect it). False
// when the key at hand refused to protect it and a receiver took the error
// (the operator is told): the value is NULL then too.
inline bool PasswordColumnValue(const std::string& clear, bool unrevealable, bool notStored, bool inRow,
                                const char* table, const char* column, CSQLite3Value& value) {
    value = CSQLite3Value();
    if (notStored || (unrevealable && clear.empty())) {
        return !notStored;
    }
    if (inRow && CSecretKeyGuard::GetState() != CSecretKeyGuard::State::Usable) {
        return true;
    }
    std::string stored;
    if (!CSecretKeyGuard::Protect(clear, table, column, stored)) {
        return false;
    }
    value = CSQLite3Value(stored);
    return true;
}

// The values of the seven columns, in table order, the password protected
// for `table` (see PasswordColumnValue). False when the password is not
// stored with them.
template <class Record>
bool LoginColumnValues(const Record& rec, const char* table, CSQLite3Params& values) {
    CSQLite3Value password;
    const bool stored = PasswordColumnValue(FieldText(rec.UserPwd), rec.UserPwdUnrevealable, rec.UserPwdNotStored,
                                            rec.UserPwdInRow, table, "UserPwd", password);
    values = {FieldText(rec.Name),       FieldText(rec.Address),     FieldText(rec.UserName), password, rec.Port,
              FieldText(rec.Identifier), FieldText(rec.IPServerAddr)};
    return stored;
}

// Whether a password given for a stored record must be refused: its row
// holds another password that can be used (in clear from an older database,
// or read with the key before it became unusable), which the key at hand
// cannot replace, so the next start would log in with the old one unseen. An
// empty password needs no key; one equal to the record's changes nothing.
template <class Record>
bool RefusesPassword(const Record& rec, const std::string& password) {
    return rec.UserPwdInRow && !password.empty() && password != FieldText(rec.UserPwd) &&
           CSecretKeyGuard::GetState() != CSecretKeyGuard::State::Usable;
}

// Puts a password given for the record in place. One equal to the record's
// counts as not given: the record keeps its marks, so no write asks the key
// again (and an empty one given for a password that cannot be revealed keeps
// the stored one, as before).
template <class Record>
void TakePassword(Record& rec, const std::string& password) {
    if (password == FieldText(rec.UserPwd)) {
        return;
    }
    CopyFieldText(rec.UserPwd, password);
    rec.UserPwdUnrevealable = false;
    rec.UserPwdNotStored = false;
    rec.UserPwdInRow = false;
}

// After a write of the record's row: whether its password was stored with it.
template <class Record>
void NotePasswordWrite(Record& rec, bool stored) {
    if (stored) {
        rec.UserPwdInRow = !rec.UserPwdUnrevealable && rec.UserPwd[0] != '\0';
    }
    rec.UserPwdNotStored = !stored;
}

// Whether the record's password serves this run only: given since it was
// read and refused by the key, so its row holds another one (or none).
template <class Record>
bool IsPasswordForThisRunOnly(const Record& rec) {
    return rec.UserPwdNotStored && !rec.UserPwdInRow;
}

}  // namespace Kelo7310

#endif
