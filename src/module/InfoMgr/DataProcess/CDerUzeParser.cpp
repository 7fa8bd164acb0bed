#include "InfoMgr/DataProcess/CDerUzeParser.h"

#include <sqlite3.h>

#include <cstdint>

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
    const std::int64_t number = GetVersionNumber(conn);
    return number < 0 ? CDerUzeVersion() : CDerUzeVersion(static_cast<int>(number));
}

std::int64_t CDerUzeParser::GetVersionNumber(CSQLite3Conn& conn) {
    // The recordset must be gone before the caller closes the connection:
    // SQLite refuses to close under an unfinished statement and the file
    // would stay open.
    CSQLite3Recordset rs;
    conn.Execute("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0", rs);
    if (!rs.IsAttached() || rs.m_bEOF) {
        m_strLastErrorMsg = "no datas in TCfg_SystemParam table.";
        return -1;
    }
    // Anything but a 32-bit number of at least 0 is refused: read as an
    // integer, a NULL or a text would pass as 0, the oldest layout, and a
    // wider number would wrap into some other version.
    const std::int64_t number = rs.GetFieldType(0) == SQLITE_INTEGER ? rs.GetInt64(0) : -1;
    if (number < 0 || number > INT32_MAX) {
        m_strLastErrorMsg = "DatabaseVersion in TCfg_SystemParam is no version number.";
        return -1;
    }
    return number;
}

}  // namespace Kelo7310
