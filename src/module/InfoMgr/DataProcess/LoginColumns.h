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
    CopyFieldText(rec.UserPwd, password);
    rec.Port = static_cast<unsigned short>(rs.GetInt(5));
    CopyFieldText(rec.Identifier, rs.GetString(6));
    CopyFieldText(rec.IPServerAddr, rs.GetString(7));
}

// The values of the seven columns, in table order, the password protected
// for `table` (NULL for a password that could not be revealed and was not
// replaced). False when the password may not be stored and a receiver took
// the error: the caller then writes nothing.
template <class Record>
bool LoginColumnValues(const Record& rec, const char* table, CSQLite3Params& values) {
    CSQLite3Value password;
    const std::string clear = FieldText(rec.UserPwd);
    if (!(rec.UserPwdUnrevealable && clear.empty())) {
        std::string stored;
        if (!CSecretKeyGuard::Protect(clear, table, "UserPwd", stored)) {
            return false;
        }
        password = CSQLite3Value(stored);
    }
    values = {FieldText(rec.Name),       FieldText(rec.Address),     FieldText(rec.UserName), password, rec.Port,
              FieldText(rec.Identifier), FieldText(rec.IPServerAddr)};
    return true;
}

}  // namespace Kelo7310

#endif
