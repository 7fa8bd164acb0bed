#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3CONN_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3CONN_H

#include <string>
#include <unordered_map>

#include "InfoMgr/DataProcess/CSQLite3Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Kelo7310 {

class CSQLite3Recordset;

// One open SQLite connection. It may be used from several threads at once:
// every connection is opened in SQLite's serialized mode. No busy handler is
// set, so a statement that meets another connection's lock fails at once.
// Failures throw CSQlite3Error with the (extended) SQLite result code.
class CSQLite3Conn {
public:
    CSQLite3Conn();
    ~CSQLite3Conn();
    CSQLite3Conn(const CSQLite3Conn&) = delete;
    CSQLite3Conn& operator=(const CSQLite3Conn&) = delete;

    // Closes the current database first; the file is created when missing.
    void Open(const std::string& path);
    // Commits what is pending, then closes. False (and still open) when
    // SQLite refuses, for example while a statement is not finalised.
    bool Close();
    bool IsOpen() const { return m_pDB != nullptr; }
    sqlite3* GetHandle() const { return m_pDB; }

    // Runs the whole text, several statements separated by semicolons in
    // turn. False without a connection.
    bool Execute(const std::string& sql);
    // Prepares the first statement of the text and attaches it to `rs`,
    // which then stands on the first row. A text without a statement leaves
    // `rs` unattached (a query without rows). False without a connection.
    bool Execute(const std::string& sql, CSQLite3Recordset& rs);

    // The same with values bound to the "?" of one statement, in order.
    // Statements run this way are kept prepared for the next call with the
    // same text: the log writer and the loaders run one text thousands of
    // times, and parsing it anew cost more than running it.
    bool Execute(const std::string& sql, const CSQLite3Params& params);
    bool Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs);

    // Copies the whole database into the file at `path` with SQLite's online
    // backup, in one pass: a file there is overwritten, a missing one is
    // created. The copy is consistent as long as no statement of this
    // connection writes meanwhile (callers hold the statement lock). False
    // without a connection; a failed copy throws, and what was written of
    // the target stays.
    bool BackupTo(const std::string& path);

private:
    void ThrowLastError();
    struct PreparedStatement;
    bool Prepare(const std::string& sql, const CSQLite3Params& params, PreparedStatement& out);
    void BindAll(sqlite3_stmt* stmt, const std::string& sql, const CSQLite3Params& params);
    // The kept statement of the text, prepared when missing; null for a text
    // without a statement. Called with the connection's mutex held.
    sqlite3_stmt* KeptStatement(const std::string& sql);
    void FinalizeKept();

    sqlite3* m_pDB;
    // Guarded by the connection's own (serialized) mutex.
    std::unordered_map<std::string, sqlite3_stmt*> m_kept;
};

}  // namespace Kelo7310

#endif
