#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDBAPP_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDBAPP_H

#include <string>
#include <vector>

#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

class CSQLite3Conn;

// Works on configuration database files by path, always through connections
// of its own (never the shared one): reads and compares schema versions,
// carries the client's data from one database (possibly of an older layout)
// into another of the current layout, and sets the default storage folders.
//
// Failures come back as false (or -1) with m_strError and the last error
// code set; a later success clears neither. The operations that take
// connections let SQLite errors (CSQlite3Error) reach their caller.
//
// Nothing read from a file is ever run as SQL: table and column names taken
// from a file are quoted as identifiers, values are bound.
class CDBApp : public CBaseErrorCode {
public:
    enum {
        ERROR_IMPORT = 0x10002,
        ERROR_SYSPATH = 0x10003,
        ERROR_VERSION = 0x10004,
    };

    // The log tables that level 1 leaves as the target has them.
    static const char* const arrayTables[3];
    // The tables that the generic copy never touches, in any letter case:
    // those that the table steps handle and the key check table, which
    // belongs to the encryption key of one installation and not to the
    // configuration.
    static const char* const arrayNeverCopied[8];
    // Record schedule templates that the schedule migration leaves alone.
    static const int iDefaultTempNos[11];

    CDBApp() = default;

    // The DatabaseVersion of the default TCfg_SystemParam row; -1 when it
    // cannot be read. The path form catches every database error and never
    // creates a file where none is.
    int GetDBVersion(const std::string& path);
    // A DatabaseVersion that is NULL, text, negative or wider than 32 bits
    // gives -1 as well.
    int GetDBVersion(CSQLite3Conn& conn);
    // Both paths name one file (the same device and inode), however they
    // are spelt.
    static bool IsSameFile(const std::string& first, const std::string& second);
    // Both files have the same version (two files without a version row
    // count as equal).
    bool Compare(const std::string& first, const std::string& second);

    // Replaces the target's data by the source's. The target must be at
    // least as new as the source; the generic tables present in both files
    // are copied row by row, the tables below by their own steps, which
    // also migrate rows between layouts. Level 1 keeps the target's alarm
    // and system logs. Everything runs in one transaction on the target, so
    // a failure leaves it as it was. Source and target must be two files.
    bool ImportData(const std::string& source, const std::string& target, unsigned int level);

    // Names of the tables of the database, in SQLite's order (its own
    // sqlite_* tables included).
    void GetTableNames(std::vector<std::string>& names, CSQLite3Conn& conn);
    void ExcludedByLevel(std::vector<std::string>& names, unsigned int level);
    // One transaction each (or a part of the one already open on the
    // connection); 0 on success. A failure rolls back and throws.
    int ClearDataOfTables(CSQLite3Conn& conn, const std::vector<std::string>& names);
    int ImportDataOfTables(CSQLite3Conn& source, CSQLite3Conn& target, const std::vector<std::string>& names);
    // Inserts the rows of `query` on the source into `table` of the target,
    // every value with its own storage class. The target must have every
    // column of the query.
    void ImportDataOfSingle(CSQLite3Conn& source, CSQLite3Conn& target, const std::string& table,
                            const std::string& query);

    // The tables that need more than a copy. Each runs in one transaction
    // on the target, or in the one already open there; a database error
    // rolls it back and is thrown.
    bool ImportSystemParam(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion);
    bool ImportRecordSchedule(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion);
    bool ImportSnapshotFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion);
    bool ImportClipFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion);
    bool ImportLogOperation(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion);
    bool ImportUserPermission(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion);

    // Sets the default row's record, snapshot and configuration folders to
    // base + "video/", "capture/" and "config/" (base ends in a separator).
    bool ChangeDefaultSysPath(const std::string& databaseFile, const std::string& base);

    std::string m_strError;

private:
    void SetError(const std::string& text, unsigned int code);
};

}  // namespace Kelo7310

#endif
