#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CBASEPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CBASEPROCESS_H

#include <string>

#include "InfoMgr/DataProcess/CSQLite3Value.h"

class ZUL_Mutex;

namespace Kelo7310 {

class CError;
class CSQLite3Conn;
class CSQLite3Recordset;

// The gateway of every table class to the configuration database
// "DerUze.db": it owns the one connection that all threads share and turns an
// SQLite failure into CError with first-level code 3. The error is first
// offered to the error receivers (CErrorImplMgr); when one takes it the
// statement just returns false, otherwise the CError is thrown to the caller.
//
// Every statement holds the process-wide statement lock of CDBTransaction
// while it runs, so that a transaction another thread has open on the shared
// connection never takes in this thread's rows.
class CBaseProcess {
public:
    CBaseProcess() = delete;

    // The shared connection to "DerUze.db" in the application folder, opened
    // on the first call; never null. A failed open throws CError(3, message,
    // code) to that first caller (not offered to the receivers); the
    // connection then stays closed and every statement returns false.
    static CSQLite3Conn* GetSQLite3Conn();
    // The same for "ResourceSys.db".
    static CSQLite3Conn* GetSQLite3ConnEx();
    static bool IsConnectDB();

    // The folder that holds the database files: the application folder text
    // of the string resources, or the executable's folder while that text has
    // not been set. Ends in "/".
    static std::string GetDBFolder();

    static bool Execute(const std::string& sql);
    static bool Execute(const std::string& sql, CSQLite3Recordset& rs);
    // With values bound to the statement's "?" in order.
    static bool Execute(const std::string& sql, const CSQLite3Params& params);
    static bool Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs);

    // Routes a failure of a table operation as every failed statement is
    // routed: offered to the error receivers; false when one took it,
    // otherwise the error is thrown. Table classes raise nothing else.
    static bool RaiseError(const CError& error);

    // Existence checks: whether the query yields a row, or for a "SELECT
    // COUNT(*)" query whether its count is above 0. A query that could not
    // run (a receiver took its error) counts as yielding no row.
    static bool HasRow(const std::string& sql, const CSQLite3Params& params = CSQLite3Params());
    static bool CountAboveZero(const std::string& sql, const CSQLite3Params& params = CSQLite3Params());

    // Inserts one row and reads its new key back with "SELECT MAX(LSH) FROM
    // <table>", holding the statement lock and the table class's mutex across
    // both, so that concurrent inserts into the table never see each other's
    // key. False when the insert did not happen (a receiver took its error):
    // `key` then keeps its value rather than naming another row.
    static bool InsertAndReadKey(ZUL_Mutex& tableMutex, const std::string& insertSql, const CSQLite3Params& params,
                                 const char* table, int& key);

    // Closes both shared connections and forgets them, so that the next use
    // opens the files anew. The program never does this while it runs; it
    // serves tests and tools that swap the database files underneath. No
    // other thread may use the connections meanwhile.
    static void ResetSharedConnections();
};

}  // namespace Kelo7310

#endif
