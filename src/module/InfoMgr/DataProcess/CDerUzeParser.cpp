#include "InfoMgr/DataProcess/CDerUzeParser.h"

#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"

namespace Kelo7310 {

std::string CDerUzeParser::m_strLastErrorMsg;

CDerUzeVersion CDerUzeParser::GetVersion(const std::string& path) {
    CSQLite3Conn conn;
    try {
        conn.Open(path);
        const CDerUzeVersion version = GetVersion(conn);
        conn.Close();
        return version;
    } catch (const CSQlite3Error& error) {
        conn.Close();
        m_strLastErrorMsg = error.what();
        return CDerUzeVersion();
    }
}

CDerUzeVersion CDerUzeParser::GetVersion(CSQLite3Conn& conn) {
    // The recordset must be gone before the caller closes the connection:
    // SQLite refuses to close under an unfinished statement and the file
    // would stay open.
    CSQLite3Recordset rs;
    conn.Execute("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0", rs);
    if (!rs.IsAttached() || rs.m_bEOF) {
        m_strLastErrorMsg = "no datas in TCfg_SystemParam table.";
        return CDerUzeVersion();
    }
    return CDerUzeVersion(rs.GetInt(0));
}

}  // namespace Kelo7310
