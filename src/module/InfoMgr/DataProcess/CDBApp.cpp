#include "InfoMgr/DataProcess/CDBApp.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>

#include "InfoMgr/DataProcess/CDerUzeParser.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "Log/logmodule.h"

namespace Kelo7310 {

namespace {

// Version thresholds of the layouts that the table steps migrate from.
const int kDBAppSchedulesBefore = 100009999;
const int kDBAppLogTypesBefore = 100010000;
const int kDBAppSettingsBefore = 100019999;

CSQlite3Error DBAppErrorOf(sqlite3* db) { return CSQlite3Error(sqlite3_extended_errcode(db), sqlite3_errmsg(db)); }

sqlite3* DBAppHandleOf(CSQLite3Conn& conn) {
    if (conn.GetHandle() == nullptr) {
        throw CSQlite3Error(SQLITE_MISUSE, "the database is not open");
    }
    return conn.GetHandle();
}

// Opening a path that names no file would leave an empty database there.
bool DBAppFileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void DBAppOpenExisting(CSQLite3Conn& conn, const std::string& path) {
    if (!DBAppFileExists(path)) {
        throw CSQlite3Error(SQLITE_CANTOPEN, "unable to open database file: " + path);
    }
    conn.Open(path);
}

std::string DBAppQuoteName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string DBAppLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// SQLite reserves every name that starts with "sqlite_", in any case.
bool DBAppIsInternalTable(const std::string& name) { return DBAppLower(name).compare(0, 7, "sqlite_") == 0; }

struct DBAppStatement {
    sqlite3_stmt* stmt = nullptr;
    DBAppStatement() = default;
    DBAppStatement(const DBAppStatement&) = delete;
    DBAppStatement& operator=(const DBAppStatement&) = delete;
    ~DBAppStatement() {
        if (stmt != nullptr) {
            sqlite3_finalize(stmt);
        }
    }
};

// "begin immediate;" ... "commit" on one connection. A step that leaves by
// an exception is rolled back: closing the connection would otherwise commit
// the half of the step that had run. Inside a transaction that is already
// open (the whole import runs in one) it neither begins nor commits: the
// outer one decides for all steps together.
class DBAppTransaction {
public:
    explicit DBAppTransaction(CSQLite3Conn& conn) : m_db(DBAppHandleOf(conn)) {
        if (sqlite3_get_autocommit(m_db) == 0) {
            return;
        }
        if (sqlite3_exec(m_db, "begin immediate;", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw DBAppErrorOf(m_db);
        }
        m_bOpen = true;
    }
    ~DBAppTransaction() {
        if (m_bOpen) {
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
        }
    }
    DBAppTransaction(const DBAppTransaction&) = delete;
    DBAppTransaction& operator=(const DBAppTransaction&) = delete;

    int Commit() {
        if (!m_bOpen) {
            return SQLITE_OK;
        }
        const int rc = sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const CSQlite3Error error = DBAppErrorOf(m_db);
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
            m_bOpen = false;
            throw error;
        }
        m_bOpen = false;
        return rc;
    }

private:
    sqlite3* m_db;
    bool m_bOpen = false;
};

struct DBAppLogTypeMove {
    int from;
    int to;
    int add;
};

// Operation log types of the older numbering and what moves them into the
// current one. Every new value is 100 or more, so no update meets a value
// that an earlier one moved.
const DBAppLogTypeMove kDBAppLogTypeMoves[] = {
    {15, 20, 85},   {21, 27, 179},  {28, 28, 272},  {29, 30, 371},  {31, 31, 469},  {32, 41, 568},  {42, 42, 658},
    {43, 43, 757},  {50, 50, 850},  {51, 52, 949},  {53, 56, 1047}, {57, 72, 1143}, {73, 73, 1227}, {74, 74, 1326},
    {75, 80, 1425}, {81, 82, 1519}, {83, 92, 1617}, {93, 93, 1707}, {94, 96, 1806},
};

// The record type that a migrated template of the event blocks must carry:
// the older layout kept those blocks' periods as continuous recording.
int DBAppForcedRecordType(int templateNo) {
    if (templateNo >= 12 && templateNo <= 22) {
        return 3;
    }
    if (templateNo >= 23 && templateNo <= 33) {
        return 4;
    }
    if (templateNo >= 34 && templateNo <= 44) {
        return 5;
    }
    if (templateNo >= 45 && templateNo <= 55) {
        return 6;
    }
    return -1;
}

bool DBAppMigrates(int sourceVersion, int targetVersion, int threshold) {
    return sourceVersion <= threshold && targetVersion > threshold;
}

// The frame of the table steps that replace a whole table: in one
// transaction on the target, the target's rows give way to the source's,
// then `migrate` brings them into the target's layout when the source is of
// the older layout that the step knows (`migrates`).
template <class Migrate>
bool DBAppReplaceTable(CDBApp& app, CSQLite3Conn& source, CSQLite3Conn& target, const std::string& table, bool migrates,
                       Migrate migrate) {
    DBAppTransaction transaction(target);
    target.Execute("DELETE FROM " + table);
    app.ImportDataOfSingle(source, target, table, "SELECT * FROM " + table);
    if (migrates) {
        migrate();
    }
    transaction.Commit();
    return true;
}

}  // namespace

const char* const CDBApp::arrayTables[3] = {"TLog_Alarm", "TLog_Operation", "TLog_System"};
const char* const CDBApp::arrayNeverCopied[8] = {"TCfg_SystemParam",     "TCfg_RecordSchedule", "TCfg_RecordingTime",
                                                 "TInfo_SnapshotFile",   "TInfo_ClipFile",      "TLog_Operation",
                                                 "TInfo_UserPermission", "TSYS_KEYCHECK"};
const int CDBApp::iDefaultTempNos[11] = {1, 2, 3, 12, 13, 23, 24, 34, 35, 45, 46};

void CDBApp::SetError(const std::string& text, unsigned int code) {
    m_strError = text;
    SetLastErrorCode(CErrorMgr::EMM_DATABASE, CErrorMgr::EMS_CLIENT, code);
}

int CDBApp::GetDBVersion(const std::string& path) {
    CSQLite3Conn conn;
    try {
        DBAppOpenExisting(conn, path);
        const int version = GetDBVersion(conn);
        conn.Close();
        return version;
    } catch (const CSQlite3Error& error) {
        conn.Close();
        SetError(error.what(), ERROR_VERSION);
        return -1;
    }
}

int CDBApp::GetDBVersion(CSQLite3Conn& conn) {
    const std::int64_t version = CDerUzeParser::GetVersionNumber(conn);
    if (version < 0) {
        SetError(CDerUzeParser::m_strLastErrorMsg, ERROR_VERSION);
        return -1;
    }
    return static_cast<int>(version);
}

bool CDBApp::IsSameFile(const std::string& first, const std::string& second) {
    struct stat one;
    struct stat other;
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

bool CDBApp::Compare(const std::string& first, const std::string& second) {
    CSQLite3Conn one;
    CSQLite3Conn other;
    try {
        DBAppOpenExisting(one, first);
        DBAppOpenExisting(other, second);
        const bool equal = GetDBVersion(one) == GetDBVersion(other);
        one.Close();
        other.Close();
        return equal;
    } catch (const CSQlite3Error& error) {
        one.Close();
        other.Close();
        SetError(error.what(), ERROR_SYSPATH);
        return false;
    }
}

bool CDBApp::ImportData(const std::string& source, const std::string& target, unsigned int level) {
    // The target is emptied before it is filled: from itself it would be
    // filled from nothing.
    if (IsSameFile(source, target)) {
        SetError("The source DB and the target DB are the same file: " + target, ERROR_IMPORT);
        return false;
    }
    CSQLite3Conn sourceConn;
    CSQLite3Conn targetConn;
    try {
        DBAppOpenExisting(sourceConn, source);
        DBAppOpenExisting(targetConn, target);

        const int sourceVersion = GetDBVersion(sourceConn);
        const int targetVersion = GetDBVersion(targetConn);
        // A file without a version is no configuration database: taking it
        // as the oldest layout would empty the target's tables for nothing.
        if (sourceVersion == -1 || targetVersion == -1) {
            sourceConn.Close();
            targetConn.Close();
            SetError(std::string("Unable to read the version of the ") + (sourceVersion == -1 ? "source" : "target") +
                         " DB: " + m_strError,
                     ERROR_IMPORT);
            return false;
        }
        if (targetVersion < sourceVersion) {
            sourceConn.Close();
            targetConn.Close();
            SetError("The version of source DB  is higher than tagert DB.Source DB version: " +
                         std::to_string(sourceVersion) + ", target DB version: " + std::to_string(targetVersion),
                     ERROR_IMPORT);
            return false;
        }

        std::vector<std::string> sourceTables;
        GetTableNames(sourceTables, sourceConn);
        std::vector<std::string> targetTables;
        GetTableNames(targetTables, targetConn);
        std::set<std::string> targetNames;
        for (const std::string& name : targetTables) {
            targetNames.insert(DBAppLower(name));
        }

        // SQLite matches table names in any letter case, and so must the
        // exclusions, or a "TLOG_ALARM" would replace the log that level 1
        // keeps.
        std::vector<std::string> excluded;
        ExcludedByLevel(excluded, level);
        excluded.insert(excluded.end(), std::begin(arrayNeverCopied), std::end(arrayNeverCopied));
        std::set<std::string> excludedNames;
        for (const std::string& name : excluded) {
            excludedNames.insert(DBAppLower(name));
        }

        // Only tables that both layouts know are copied; SQLite's own
        // bookkeeping tables are never copied.
        std::vector<std::string> tables;
        for (const std::string& name : sourceTables) {
            const std::string lower = DBAppLower(name);
            if (DBAppIsInternalTable(name) || targetNames.count(lower) == 0 || excludedNames.count(lower) != 0) {
                continue;
            }
            tables.push_back(name);
        }

        // Clearing, copying and every step form one transaction: a failure
        // anywhere leaves the target as it was, never emptied or half
        // filled.
        DBAppTransaction transaction(targetConn);
        ClearDataOfTables(targetConn, tables);
        ImportDataOfTables(sourceConn, targetConn, tables);

        ImportSystemParam(sourceConn, targetConn, sourceVersion, targetVersion);
        if (!ImportRecordSchedule(sourceConn, targetConn, sourceVersion, targetVersion)) {
            KELO_LOG(INF, "[tq][CDBApp::ImportData]The record schedules of %s were not migrated.", source.c_str());
        }
        ImportSnapshotFiles(sourceConn, targetConn, sourceVersion, targetVersion);
        ImportClipFiles(sourceConn, targetConn, sourceVersion, targetVersion);
        ImportLogOperation(sourceConn, targetConn, sourceVersion, targetVersion);
        ImportUserPermission(sourceConn, targetConn, sourceVersion, targetVersion);
        transaction.Commit();
    } catch (const CSQlite3Error& error) {
        sourceConn.Close();
        targetConn.Close();
        SetError(error.what(), ERROR_IMPORT);
        return false;
    }
    sourceConn.Close();
    targetConn.Close();
    return true;
}

void CDBApp::GetTableNames(std::vector<std::string>& names, CSQLite3Conn& conn) {
    names.clear();
    CSQLite3Recordset rs;
    conn.Execute("SELECT name FROM sqlite_master WHERE type = 'table'", rs);
    while (rs.IsAttached() && !rs.m_bEOF) {
        names.push_back(rs.GetString(0));
        rs.Next();
    }
}

void CDBApp::ExcludedByLevel(std::vector<std::string>& names, unsigned int level) {
    if (level == 1) {
        names.assign(std::begin(arrayTables), std::end(arrayTables));
    } else if (level == 0) {
        names.clear();
    }
}

int CDBApp::ClearDataOfTables(CSQLite3Conn& conn, const std::vector<std::string>& names) {
    DBAppTransaction transaction(conn);
    for (const std::string& name : names) {
        conn.Execute("DELETE FROM " + DBAppQuoteName(name));
    }
    return transaction.Commit();
}

int CDBApp::ImportDataOfTables(CSQLite3Conn& source, CSQLite3Conn& target, const std::vector<std::string>& names) {
    DBAppTransaction transaction(target);
    for (const std::string& name : names) {
        ImportDataOfSingle(source, target, name, "SELECT * FROM " + DBAppQuoteName(name));
    }
    return transaction.Commit();
}

void CDBApp::ImportDataOfSingle(CSQLite3Conn& source, CSQLite3Conn& target, const std::string& table,
                                const std::string& query) {
    sqlite3* from = DBAppHandleOf(source);
    sqlite3* to = DBAppHandleOf(target);
    DBAppStatement select;
    if (sqlite3_prepare_v2(from, query.c_str(), -1, &select.stmt, nullptr) != SQLITE_OK) {
        throw DBAppErrorOf(from);
    }
    if (select.stmt == nullptr) {
        return;
    }
    const int columns = sqlite3_column_count(select.stmt);
    if (columns == 0) {
        return;
    }
    // Values are bound as the source holds them, so 64-bit numbers, exact
    // floating-point values, blobs and NULLs arrive unchanged.
    DBAppStatement insert;
    for (;;) {
        const int rc = sqlite3_step(select.stmt);
        if (rc == SQLITE_DONE) {
            break;
        }
        if (rc != SQLITE_ROW) {
            throw DBAppErrorOf(from);
        }
        if (insert.stmt == nullptr) {
            std::string sql = "INSERT INTO " + DBAppQuoteName(table) + " (";
            std::string values;
            for (int i = 0; i < columns; ++i) {
                const char* name = sqlite3_column_name(select.stmt, i);
                sql += (i == 0 ? "" : ", ") + DBAppQuoteName(name != nullptr ? name : "");
                values += i == 0 ? "?" : ", ?";
            }
            sql += ") VALUES (" + values + ")";
            if (sqlite3_prepare_v2(to, sql.c_str(), -1, &insert.stmt, nullptr) != SQLITE_OK) {
                throw DBAppErrorOf(to);
            }
        }
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_bind_value(insert.stmt, i + 1, sqlite3_column_value(select.stmt, i)) != SQLITE_OK) {
                throw DBAppErrorOf(to);
            }
        }
        if (sqlite3_step(insert.stmt) != SQLITE_DONE) {
            throw DBAppErrorOf(to);
        }
        sqlite3_reset(insert.stmt);
    }
}

bool CDBApp::ImportSystemParam(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion) {
    DBAppTransaction transaction(target);
    // The target keeps its own default row, which carries its version.
    target.Execute("DELETE FROM TCfg_SystemParam WHERE ConfigType != 0");
    ImportDataOfSingle(source, target, "TCfg_SystemParam", "SELECT * FROM TCfg_SystemParam WHERE ConfigType != 0");
    if (DBAppMigrates(sourceVersion, targetVersion, kDBAppSettingsBefore)) {
        target.Execute(
            "UPDATE TCfg_SystemParam SET NetworkPerformance = 0, PlayPerformance = 0, DisplayScale = 0, "
            "IsAutoSyncTime = 0, SyncTime = '00:00:00' WHERE ConfigType != 0");
    }
    transaction.Commit();
    return true;
}

bool CDBApp::ImportRecordSchedule(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion) {
    DBAppTransaction transaction(target);
    if (!DBAppMigrates(sourceVersion, targetVersion, kDBAppSchedulesBefore)) {
        target.Execute("DELETE FROM TCfg_RecordSchedule");
        target.Execute("DELETE FROM TCfg_RecordingTime");
        ImportDataOfSingle(source, target, "TCfg_RecordSchedule", "SELECT * FROM TCfg_RecordSchedule");
        ImportDataOfSingle(source, target, "TCfg_RecordingTime", "SELECT * FROM TCfg_RecordingTime");
        transaction.Commit();
        return true;
    }

    // The older layout: the target's schedule rows stay, eight per template
    // with the key 8 * template - 7 + day; only the periods move over.
    int count = 0;
    {
        CSQLite3Recordset rs;
        source.Execute("SELECT COUNT(DISTINCT(TemplateNo)) FROM TCfg_RecordSchedule", rs);
        if (!rs.IsAttached() || rs.m_bEOF) {
            return false;
        }
        count = rs.GetInt(0);
    }
    if (count % 11 != 0) {
        return false;
    }
    for (int templateNo = 1; templateNo <= count; ++templateNo) {
        if (std::find(std::begin(iDefaultTempNos), std::end(iDefaultTempNos), templateNo) !=
            std::end(iDefaultTempNos)) {
            continue;
        }
        const int forcedType = DBAppForcedRecordType(templateNo);
        target.Execute(
            "DELETE FROM TCfg_RecordingTime WHERE RecordScheduleLSH IN ( SELECT LSH FROM "
            "TCfg_RecordSchedule WHERE TemplateNo = ?)",
            CSQLite3Params{templateNo});
        for (int day = 0; day <= 6; ++day) {
            CSQLite3Recordset times;
            source.Execute(
                "SELECT BeginTime, EndTime, RecordType FROM TCfg_RecordingTime WHERE RecordScheduleLSH "
                "IN ( SELECT LSH FROM TCfg_RecordSchedule WHERE DayOfWeek = ? AND TemplateNo = ?) "
                "ORDER BY BeginTime",
                CSQLite3Params{day, templateNo}, times);
            while (times.IsAttached() && !times.m_bEOF) {
                const int recordType = forcedType >= 0 ? forcedType : times.GetInt(2);
                target.Execute(
                    "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                    "VALUES (?, ?, ?, ?)",
                    CSQLite3Params{times.GetString(0), times.GetString(1), recordType, 8 * templateNo - 7 + day});
                times.Next();
            }
        }
    }
    transaction.Commit();
    return true;
}

bool CDBApp::ImportSnapshotFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion) {
    return DBAppReplaceTable(
        *this, source, target, "TInfo_SnapshotFile", DBAppMigrates(sourceVersion, targetVersion, kDBAppSettingsBefore),
        [&target] { target.Execute("UPDATE TInfo_SnapshotFile SET FileSize = 0 WHERE FileSize is null"); });
}

bool CDBApp::ImportClipFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion) {
    return DBAppReplaceTable(
        *this, source, target, "TInfo_ClipFile", DBAppMigrates(sourceVersion, targetVersion, kDBAppSettingsBefore),
        [&target] { target.Execute("UPDATE TInfo_ClipFile SET FileSize = 0 WHERE FileSize is null"); });
}

bool CDBApp::ImportLogOperation(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion) {
    return DBAppReplaceTable(*this, source, target, "TLog_Operation",
                             DBAppMigrates(sourceVersion, targetVersion, kDBAppLogTypesBefore), [&target] {
                                 for (const DBAppLogTypeMove& move : kDBAppLogTypeMoves) {
                                     target.Execute("UPDATE TLog_Operation SET LogType = LogType + " +
                                                    std::to_string(move.add) +
                                                    " WHERE (LogType >= " + std::to_string(move.from) +
                                                    " AND LogType <= " + std::to_string(move.to) + ")");
                                 }
                             });
}

bool CDBApp::ImportUserPermission(CSQLite3Conn& source, CSQLite3Conn& target, int sourceVersion, int targetVersion) {
    return DBAppReplaceTable(
        *this, source, target, "TInfo_UserPermission",
        DBAppMigrates(sourceVersion, targetVersion, kDBAppSettingsBefore), [&target] {
            // A per-camera right (11) becomes the per-device right (101) on
            // the camera's device.
            target.Execute(
                "UPDATE TInfo_UserPermission SET PermissionType = 101, DeviceLSH = (SELECT "
                "Tinfo_Channel.DeviceLSH FROM Tinfo_Channel WHERE Tinfo_Channel.LSH = (SELECT "
                "Tinfo_Stream.ChannelLSH FROM Tinfo_Stream WHERE Tinfo_stream.LSH = "
                "TInfo_UserPermission.Streamlsh and PermissionType = 11)) WHERE PermissionType = 11;");
            // Several cameras of one device now give one user the same device
            // right more than once: only those duplicates go, the first stays.
            // Other rights and other users' rights are never touched.
            target.Execute(
                "DELETE FROM TInfo_UserPermission WHERE PermissionType = 101 AND LSH NOT IN (SELECT "
                "MIN(LSH) FROM TInfo_UserPermission WHERE PermissionType = 101 GROUP BY UserLSH, "
                "DeviceLSH);");
        });
}

bool CDBApp::ChangeDefaultSysPath(const std::string& databaseFile, const std::string& base) {
    CSQLite3Conn conn;
    try {
        DBAppOpenExisting(conn, databaseFile);
        const bool result = conn.Execute(
            "UPDATE TCfg_SystemParam SET VideoFile = ?, CaptureFile = ?, DeviceConfigFile = ? WHERE ConfigType = 0",
            CSQLite3Params{base + "video/", base + "capture/", base + "config/"});
        conn.Close();
        return result;
    } catch (const CSQlite3Error& error) {
        conn.Close();
        SetError(error.what(), ERROR_SYSPATH);
        return false;
    }
}

}  // namespace Kelo7310
