#include "InfoMgr/DataProcess/CKeyCheckDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

namespace {

const char kKeyCheckCreate[] = "CREATE TABLE IF NOT EXISTS TSYS_KEYCHECK(CheckValue TEXT)";

}  // namespace

void CKeyCheckDataProcess::EnsureTable() { CBaseProcess::Execute(kKeyCheckCreate); }

bool CKeyCheckDataProcess::Select(std::string& value) {
    value.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT CheckValue FROM TSYS_KEYCHECK WHERE CheckValue <> '';", rs);
    if (rs.m_bEOF) {
        return false;
    }
    value = rs.GetString(0);
    return true;
}

// No transaction of its own: the caller may be inside one on the shared
// connection. The key guard serialises the callers.
void CKeyCheckDataProcess::Replace(const std::string& value) {
    CBaseProcess::Execute("DELETE FROM TSYS_KEYCHECK;");
    CBaseProcess::Execute("INSERT INTO TSYS_KEYCHECK (CheckValue) VALUES (?);", {value});
}

void CKeyCheckDataProcess::Replace(CSQLite3Conn& conn, const std::string& value) {
    conn.Execute(kKeyCheckCreate);
    conn.Execute("DELETE FROM TSYS_KEYCHECK;");
    conn.Execute("INSERT INTO TSYS_KEYCHECK (CheckValue) VALUES (?);", {value});
}

}  // namespace Kelo7310
