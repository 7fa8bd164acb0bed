#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3RECORDSET_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3RECORDSET_H

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Kelo7310 {

// Walks the rows of one prepared query forward. After Attach the first row is
// current; readers take the current row and call Next() while m_bEOF is false.
// The recordset owns its statement and finalises it when detached, attached
// again or destroyed; the connection stays open.
//
// Index forms of the getters throw std::out_of_range for an index outside the
// columns (also on a recordset that is not attached); name forms throw
// std::invalid_argument for a name that no column has.
class CSQLite3Recordset {
public:
    CSQLite3Recordset();
    ~CSQLite3Recordset();
    CSQLite3Recordset(const CSQLite3Recordset&) = delete;
    CSQLite3Recordset& operator=(const CSQLite3Recordset&) = delete;

    // False when either is null. Steps once, so the first row is current.
    bool Attach(sqlite3* db, sqlite3_stmt* stmt);
    void Detach();
    bool IsAttached() const { return m_pDB != nullptr && m_pStmt != nullptr; }

    // Runs the query again from its first row; whether a row is current.
    bool First();
    // Steps once; whether a row is current. A failing step (busy, locked,
    // corrupt) ends the rows like the last one does.
    bool Next();

    bool GetFieldNames(std::vector<std::string>& names) const;
    std::string GetFieldName(int index) const;
    int GetFieldIndex(const std::string& name) const;
    int GetFieldCount() const { return m_nColumns; }
    // SQLite's storage class: 1 integer, 2 float, 3 text, 4 blob, 5 null.
    int GetFieldType(int index) const;

    std::string GetString(int index) const;  // null gives ""
    double GetDouble(int index) const;
    int GetInt(int index) const;  // null gives 0
    std::int64_t GetInt64(int index) const;
    // A 19-character local date-time "YYYY-MM-DD hh:mm:ss": that moment.
    // Another length gives 0; a text that is no representable time (such as
    // "0000-00-00 00:00:00") gives -1.
    std::time_t GetDateTime(int index) const;
    // An 8-character local time of day "hh:mm:ss": that time on 4 January
    // 1970, local time. Another length gives 0; an unreadable text -1.
    std::time_t GetTime(int index) const;

    std::string GetString(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    int GetInt(const std::string& name) const;
    std::int64_t GetInt64(const std::string& name) const;
    std::time_t GetDateTime(const std::string& name) const;
    std::time_t GetTime(const std::string& name) const;

    sqlite3* m_pDB;
    sqlite3_stmt* m_pStmt;
    int m_nColumns;
    // True when there is no current row.
    bool m_bEOF;

private:
    // mktime looks at the time-zone file on every call, which dominates
    // reading thousands of rows; rows of one local hour share its start.
    std::time_t LocalDateTime(int year, int month, int day, int hour, int minute, int second) const;

    mutable long long m_cachedHourKey = -1;
    mutable std::time_t m_cachedHourStart = 0;

    void CheckIndex(int index) const;
    int IndexOfName(const std::string& name) const;
    void Step();
};

}  // namespace Kelo7310

#endif
