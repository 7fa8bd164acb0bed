#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_LOGINCOLUMNS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_LOGINCOLUMNS_H

// The login columns that the device, decoder and storage-server tables share,
// in this order right after the key: Name, Address, UserName, UserPwd, Port,
// Identifier, IPServerAddr. Their records carry fields of the same names; the
// password travels in clear in the record and protected in the table.

#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQLite3Value.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CStoredSecret.h"

namespace Kelo7310 {

// Reads columns 1 to 7 of a "SELECT *" row into the record.
template <class Record>
void ReadLoginColumns(const CSQLite3Recordset& rs, Record& rec) {
    CopyFieldText(rec.Name, rs.GetString(1));
    CopyFieldText(rec.Address, rs.GetString(2));
    CopyFieldText(rec.UserName, rs.GetString(3));
    CopyFieldText(rec.UserPwd, CStoredSecret::Reveal(rs.GetString(4)));
    rec.Port = static_cast<unsigned short>(rs.GetInt(5));
    CopyFieldText(rec.Identifier, rs.GetString(6));
    CopyFieldText(rec.IPServerAddr, rs.GetString(7));
}

// The values of the seven columns, in table order, the password protected.
template <class Record>
CSQLite3Params LoginColumnValues(const Record& rec) {
    return {FieldText(rec.Name),
            FieldText(rec.Address),
            FieldText(rec.UserName),
            CStoredSecret::Protect(FieldText(rec.UserPwd)),
            rec.Port,
            FieldText(rec.Identifier),
            FieldText(rec.IPServerAddr)};
}

}  // namespace Kelo7310

#endif
