#include "Public/DerUzeProcess.h"

#include "InfoMgr/DataProcess/CDerUzeParser.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "Log/logmodule.h"
#include "Public/DBProcess.h"
#include "Public/GuiTextCodec.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "Zul.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <sqlite3.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

const char* const DerUzeProcess::strRepairDBName = "DerUze.db.repair.bak";
const char* const DerUzeProcess::strRepairScript = "DerUze.db.repair.sql";

namespace {

namespace DerUzeFiles {
const char* const strMaintain = "maintain/";
const char* const strBenchmarkDB = "DerUze.db.benchmark";
const char* const strLiveDB = "DerUze.db";
}  // namespace DerUzeFiles

using Kelo7310::CDerUzeParser;
using Kelo7310::CDerUzeVersion;

// File operations go through the executable's folder...
std::string DerUzeExeFile(const std::string& name) { return Kelo7310::GetCurExeDir() + name; }

// ...version reads and the outside programs through the application folder
// text. Both name the same folder.
std::string DerUzeAppFile(const std::string& name) { return Kelo7310::GetAppPath() + name; }

QString DerUzeAppFileText(const std::string& name) {
    return qKelo7310::ConvertToUnicode(DerUzeAppFile(name).c_str(), false);
}

const std::string& DerUzeLive() {
    static const std::string s_name = DerUzeFiles::strLiveDB;
    return s_name;
}

const std::string& DerUzeStaged() {
    static const std::string s_name = std::string(DerUzeFiles::strMaintain) + DerUzeFiles::strLiveDB;
    return s_name;
}

const std::string& DerUzeBenchmark() {
    static const std::string s_name = std::string(DerUzeFiles::strMaintain) + DerUzeFiles::strBenchmarkDB;
    return s_name;
}

// The version of a file beside the executable. A file that is not there is
// not opened, so no empty file is left behind in its place.
CDerUzeVersion DerUzeReadVersion(const std::string& name) {
    if (!qKelo7310::DBFileExists(DerUzeExeFile(name))) {
        return CDerUzeVersion();
    }
    const CDerUzeVersion version = CDerUzeParser::GetVersion(DerUzeAppFile(name));
    if (!version.IsValid()) {
        KELO_LOG(ERR, "[WBN][DerUzeProcess] No valid version in %s: %s", name.c_str(),
                 CDerUzeParser::m_strLastErrorMsg.c_str());
    }
    return version;
}

// Moves the file with its companions aside (DBProcess's SetDBFileAside) and
// keeps it as private as the live database was: it holds the same users,
// rights and protected passwords. Returns the new path; empty when it
// could not be moved.
std::string DerUzeSetAside(const std::string& path, const std::string& tag) {
    const std::string aside = qKelo7310::SetDBFileAside(path, tag);
    if (!aside.empty()) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            const std::string file = aside + suffix;
            if (qKelo7310::DBFileExists(file) && !qKelo7310::MakeDBFilePrivate(file)) {
                KELO_LOG(ERR, "[WBN][DerUzeProcess] Unable to chmod %s.", file.c_str());
            }
        }
    }
    return aside;
}

// The live database is the user's data: a file whose version cannot be read
// is damaged or foreign, not worthless, so it goes aside where it can still
// be inspected. Only an empty file, such as a version read leaves where no
// database was, is simply removed. Returns where the file went; empty when
// it was removed or could not be moved.
std::string DerUzeMoveLiveAside() {
    const std::string live = DerUzeExeFile(DerUzeLive());
    struct stat info;
    if (::stat(live.c_str(), &info) != 0) {
        return std::string();
    }
    if (S_ISREG(info.st_mode) && info.st_size == 0 && !qKelo7310::HasDBCompanions(live)) {
        ZUL_DeleteFile(live.c_str());
        return std::string();
    }
    return DerUzeSetAside(live, "unreadable");
}

// How long the start-up waits for another program's write lock on the live
// database to go, on the program's clock, and how often it looks again.
const std::uint64_t kDerUzeBusyTimeoutMs = 10000;
const unsigned int kDerUzeBusyStepMs = 100;

// SQLite's busy handler: looks again every step until the timeout has
// passed since the first refusal, then gives up (SQLite reports busy).
int DerUzeBusyWait(void* context, int attempt) {
    std::uint64_t& start = *static_cast<std::uint64_t*>(context);
    const std::uint64_t now = ZUL_GetTimeTick64();
    if (attempt == 0) {
        start = now;
    }
    const std::uint64_t waited = now - start;
    if (waited >= kDerUzeBusyTimeoutMs) {
        return 0;
    }
    const std::uint64_t left = kDerUzeBusyTimeoutMs - waited;
    ZUL_Sleep(static_cast<unsigned int>(left < kDerUzeBusyStepMs ? left : kDerUzeBusyStepMs));
    return 1;
}

// What the start-up may do with the live database.
enum class DerUzeLiveState {
    Missing,     // no file: a database may be put there
    Sound,       // whole, with a valid version
    InUse,       // another program holds a lock: never touched
    Unreadable,  // the system refuses to read it: never touched
    Empty,       // zero bytes: nothing to keep
    Damaged,     // SQLite finds it malformed: repair, then set aside
    Foreign,     // a readable file that is no configuration database
};

struct DerUzeLiveProbe {
    DerUzeLiveState state = DerUzeLiveState::Missing;
    CDerUzeVersion version;
    std::string reason;  // the system's or SQLite's words, for the log and the operator
};

DerUzeLiveState DerUzeStateOfError(int code) {
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DerUzeLiveState::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return DerUzeLiveState::Damaged;
        case SQLITE_ERROR:  // such as a missing table
            return DerUzeLiveState::Foreign;
        default:  // I/O, permission, memory: nothing is wrong with the file that we know of
            return DerUzeLiveState::Unreadable;
    }
}

// Looks at the live database without changing it. A lock held by another
// program is waited out for the busy timeout; the write lock is taken for a
// moment, so a second writer is found also while it lets readers in.
DerUzeLiveProbe DerUzeProbeLive() {
    DerUzeLiveProbe probe;
    const std::string live = DerUzeExeFile(DerUzeLive());
    struct stat info;
    if (::stat(live.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            probe.state = DerUzeLiveState::Unreadable;
            probe.reason = std::strerror(errno);
        }
        return probe;
    }
    if (!S_ISREG(info.st_mode)) {
        probe.state = DerUzeLiveState::Unreadable;
        probe.reason = std::strerror(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return probe;
    }
    const int fd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        probe.state = DerUzeLiveState::Unreadable;
        probe.reason = std::strerror(errno);
        return probe;
    }
    ::close(fd);
    if (info.st_size == 0 && !qKelo7310::HasDBCompanions(live)) {
        probe.state = DerUzeLiveState::Empty;
        return probe;
    }

    Kelo7310::CSQLite3Conn conn;
    std::uint64_t busySince = 0;
    try {
        conn.Open(DerUzeAppFile(DerUzeLive()));
        sqlite3_busy_handler(conn.GetHandle(), &DerUzeBusyWait, &busySince);
        try {
            conn.Execute("BEGIN IMMEDIATE");
        } catch (const Kelo7310::CSQlite3Error& error) {
            // A file this user may not write is read all the same; the
            // start-up says it is read-only.
            if ((error.GetCode() & 0xFF) != SQLITE_READONLY) {
                throw;
            }
        }
        bool whole = false;
        {
            Kelo7310::CSQLite3Recordset rs;
            conn.Execute("PRAGMA quick_check", rs);
            whole = rs.IsAttached() && !rs.m_bEOF && rs.GetString(0) == "ok";
            if (!whole) {
                probe.reason = rs.IsAttached() && !rs.m_bEOF ? rs.GetString(0) : std::string();
            }
        }
        if (whole) {
            probe.version = CDerUzeParser::GetVersion(conn);
            probe.reason = CDerUzeParser::m_strLastErrorMsg;
        }
        probe.state = !whole ? DerUzeLiveState::Damaged
                             : (probe.version.IsValid() ? DerUzeLiveState::Sound : DerUzeLiveState::Foreign);
        sqlite3_exec(conn.GetHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
    } catch (const Kelo7310::CSQlite3Error& error) {
        probe.state = DerUzeStateOfError(error.GetCode());
        const int systemError = conn.IsOpen() ? sqlite3_system_errno(conn.GetHandle()) : 0;
        probe.reason =
            probe.state == DerUzeLiveState::Unreadable && systemError != 0 ? std::strerror(systemError) : error.what();
        if (conn.IsOpen()) {
            sqlite3_exec(conn.GetHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    conn.Close();
    if (probe.state != DerUzeLiveState::Sound) {
        KELO_LOG(ERR, "[WBN][DerUzeProcess] The live database cannot be used as it is: %s", probe.reason.c_str());
    }
    return probe;
}

// Whether the probe allows moving the live file out of the way.
bool DerUzeMayMoveAside(DerUzeLiveState state) {
    return state == DerUzeLiveState::Empty || state == DerUzeLiveState::Damaged || state == DerUzeLiveState::Foreign;
}

// Copies `source` to `target` after removing the target: the copy never
// merges with what was there.
bool DerUzeCopyAnew(const std::string& source, const std::string& target) {
    qKelo7310::RemoveDBFile(target);
    return ZUL_CopyFile(source.c_str(), target.c_str(), 1) == 0;
}

// A database put in the live place is the owner's only: it holds users,
// rights and protected passwords.
void DerUzeSettleLive(const char* method) {
    const std::string live = DerUzeExeFile(DerUzeLive());
    if (!qKelo7310::MakeDBFilePrivate(live)) {
        KELO_LOG(ERR, "[WBN][DerUzeProcess::%s] Unable to chmod the database file--DerUze.db.", method);
    }
}

// Whether SQLite finds the file whole and it carries a valid version.
bool DerUzeIsSound(const std::string& appPath) {
    Kelo7310::CSQLite3Conn conn;
    try {
        conn.Open(appPath);
        bool whole = false;
        {
            Kelo7310::CSQLite3Recordset rs;
            conn.Execute("PRAGMA integrity_check", rs);
            whole = rs.IsAttached() && !rs.m_bEOF && rs.GetString(0) == "ok";
        }
        const bool valid = whole && CDerUzeParser::GetVersion(conn).IsValid();
        conn.Close();
        return valid;
    } catch (const Kelo7310::CSQlite3Error& error) {
        conn.Close();
        KELO_LOG(ERR, "[WBN][DerUzeProcess] %s cannot be checked: %s", appPath.c_str(), error.what());
        return false;
    }
}

// The shell ends the dump of a file with a damaged page with a rollback of
// everything it could read. The rows before and after the damage are what
// the repair is for: the script is made to commit them.
bool DerUzeCommitDump(const QString& script) {
    static const QByteArray s_rolledBack = QByteArrayLiteral("ROLLBACK; -- due to errors\n");
    QFile file(script);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const qint64 size = file.size();
    if (size < s_rolledBack.size() || !file.seek(size - s_rolledBack.size())) {
        return true;
    }
    if (file.read(s_rolledBack.size()) != s_rolledBack) {
        return true;
    }
    KELO_LOG(ERR, "[WBN][DerUzeProcess::RepairDBDiskImage] The dump met damaged pages; what could be read is kept.");
    static const QByteArray s_commit = QByteArrayLiteral("COMMIT;\n");
    return file.seek(size - s_rolledBack.size()) && file.write(s_commit) == s_commit.size() &&
           file.resize(size - s_rolledBack.size() + s_commit.size());
}

// A translated failure text followed by a blank and the tool's exit code.
QString DerUzeCodeText(const QString& text, int code) {
    return text + QStringLiteral(" %1").arg(code, 0, 10, QLatin1Char(' '));
}

// Why a shell run of the repair failed.
QString DerUzeRepairRunError(const qKelo7310::ExternalRunResult& run, const QString& requiresShell) {
    return run.state == qKelo7310::ExternalRunState::NotStarted
               ? requiresShell
               : DerUzeCodeText(QObject::tr("Failed to repair database, error code:"), run.exitCode);
}

// Puts a waiting rebuilt database in the live place; `kept` tells where the
// damaged live file went (empty when there was none).
bool DerUzeApplyRepaired(QString& error, std::string& kept) {
    if (!DerUzeProcess::IsRepairedDBWaiting()) {
        return true;
    }
    const std::string rebuilt = DerUzeExeFile(DerUzeProcess::strRepairDBName);
    if (!DerUzeIsSound(DerUzeAppFile(DerUzeProcess::strRepairDBName))) {
        KELO_LOG(ERR, "[WBN][DerUzeProcess::ApplyRepairedDB] The repaired database fails its check; it is removed.");
        qKelo7310::RemoveDBFile(rebuilt);
        return true;
    }
    const std::string live = DerUzeExeFile(DerUzeLive());
    std::string aside;
    if (qKelo7310::DBFileExists(live)) {
        aside = DerUzeSetAside(live, "damaged");
        if (aside.empty()) {
            error = QObject::tr("Failed to replace database, unable to copy database.");
            return false;
        }
    }
    qKelo7310::RemoveDBCompanions(live);
    if (std::rename(rebuilt.c_str(), live.c_str()) != 0) {
        // Put the damaged file back: without it the next start would install
        // the benchmark and the operator's configuration would look lost.
        if (!aside.empty()) {
            std::rename(aside.c_str(), live.c_str());
        }
        error = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    kept = aside;
    DerUzeSettleLive("ApplyRepairedDB");
    KELO_LOG(ERR, "[WBN][DerUzeProcess::ApplyRepairedDB] The repaired database is now the live database.");
    return true;
}

}  // namespace

bool DerUzeProcess::IsDBExisted() {
    const DerUzeLiveProbe live = DerUzeProbeLive();
    if (DerUzeMayMoveAside(live.state)) {
        DerUzeMoveLiveAside();
    }
    return live.state == DerUzeLiveState::Sound;
}

bool DerUzeProcess::IsDBWriteable() {
    return ZUL_AccessFile(DerUzeExeFile(DerUzeLive()).c_str(), ZUL_ACCESS_WRITE) == 0;
}

bool DerUzeProcess::IsNeedToReplace() {
    const CDerUzeVersion benchmark = DerUzeReadVersion(DerUzeBenchmark());
    const CDerUzeVersion staged = DerUzeReadVersion(DerUzeStaged());
    if (!staged.IsValid()) {
        qKelo7310::RemoveDBFile(DerUzeExeFile(DerUzeStaged()));
    }
    if (!benchmark.IsValid()) {
        qKelo7310::RemoveDBFile(DerUzeExeFile(DerUzeBenchmark()));
    }
    return benchmark.IsValid() && staged == benchmark;
}

bool DerUzeProcess::Replace(QString& error) {
    const std::string staged = DerUzeExeFile(DerUzeStaged());
    if (!qKelo7310::CopyDBFileOver(staged, DerUzeExeFile(DerUzeLive()))) {
        error = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    qKelo7310::RemoveDBFile(staged);
    DerUzeSettleLive("Replace");
    return true;
}

bool DerUzeProcess::IsDBExpired() {
    const CDerUzeVersion benchmark = DerUzeReadVersion(DerUzeBenchmark());
    if (!benchmark.IsValid()) {
        qKelo7310::RemoveDBFile(DerUzeExeFile(DerUzeBenchmark()));
    }
    const DerUzeLiveProbe live = DerUzeProbeLive();
    if (live.state == DerUzeLiveState::InUse || live.state == DerUzeLiveState::Unreadable) {
        return false;
    }
    if (DerUzeMayMoveAside(live.state)) {
        DerUzeMoveLiveAside();
    }
    return live.version < benchmark;
}

bool DerUzeProcess::CopyBenchmarkDB(QString& error) {
    if (!DerUzeReadVersion(DerUzeBenchmark()).IsValid()) {
        error = QObject::tr("Failed to copy benchmark database, benchmark database is not existed.");
        return false;
    }
    if (!qKelo7310::CopyDBFileOver(DerUzeExeFile(DerUzeBenchmark()), DerUzeExeFile(DerUzeLive()))) {
        error = QObject::tr("Failed to copy benchmark database, unable to copy database.");
        return false;
    }
    DerUzeSettleLive("CopyBenchmarkDB");
    return true;
}

bool DerUzeProcess::IsDB(const QString& path) {
    // Opening a path that names no file would create an empty database
    // there; the operator's choice is only looked at.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    return CDerUzeParser::GetVersion(path.toUtf8().toStdString()).IsValid();
}

std::string DerUzeProcess::StagedDBPath() { return DerUzeExeFile(DerUzeStaged()); }

bool DerUzeProcess::Import(QString& error, const QString& path) {
    const std::string localPath = qKelo7310::ConvertFromUnicodeQString(path, false);
    const CDerUzeVersion benchmark = DerUzeReadVersion(DerUzeBenchmark());
    const CDerUzeVersion version =
        QFileInfo(path).isFile() ? CDerUzeParser::GetVersion(path.toUtf8().toStdString()) : CDerUzeVersion();
    if (!version.IsValid()) {
        error = QObject::tr("Failed to import database, the database version is NOT valid. The database pathe: ") +
                path + QStringLiteral(".");
        return false;
    }
    if (version > benchmark) {
        error = QObject::tr("Failed to import database, the database version is higher than the benchmark database.");
        return false;
    }
    const std::string staged = DerUzeExeFile(DerUzeStaged());
    if (version == benchmark) {
        if (!qKelo7310::CopyDBFileOver(localPath, staged)) {
            error = QObject::tr("Failed to import database, unable to copy database.");
            qKelo7310::RemoveDBFile(staged);
            return false;
        }
        return true;
    }
    if (!DerUzeCopyAnew(DerUzeExeFile(DerUzeBenchmark()), staged)) {
        error = QObject::tr("Failed to import database, unable to copy database.");
        return false;
    }
    // Paths go to the tool as arguments of their own, never through a shell.
    const int code = qKelo7310::RunDBTool(QStringList() << QStringLiteral("-update") << QStringLiteral("-level=1")
                                                        << path << DerUzeAppFileText(DerUzeStaged()));
    if (code != 1) {
        error = DerUzeCodeText(QObject::tr("Failed to import database, error code:"), code);
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    return true;
}

bool DerUzeProcess::ImportMDB(QString& error, const QString& path) {
    const std::string staged = DerUzeExeFile(DerUzeStaged());
    if (!DerUzeCopyAnew(DerUzeExeFile(DerUzeBenchmark()), staged)) {
        error = QObject::tr("Failed to import database, unable to copy database.");
        return false;
    }
    const int code =
        qKelo7310::RunDBTool(QStringList() << QStringLiteral("-fromvz") << path << DerUzeAppFileText(DerUzeStaged()));
    if (code != 1) {
        error = DerUzeCodeText(QObject::tr("Failed to import database, error code:"), code);
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    return true;
}

bool DerUzeProcess::UpdateDB(QString& error) {
    const std::string staged = DerUzeExeFile(DerUzeStaged());
    if (!DerUzeCopyAnew(DerUzeExeFile(DerUzeBenchmark()), staged)) {
        error = QObject::tr("Failed to upgrade database, unable to copy database.");
        return false;
    }
    const CDerUzeVersion benchmark = DerUzeReadVersion(DerUzeBenchmark());
    const CDerUzeVersion live = DerUzeReadVersion(DerUzeLive());
    if (!(live < benchmark)) {
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    const int code =
        qKelo7310::RunDBTool(QStringList() << QStringLiteral("-update") << QStringLiteral("-level=1")
                                           << DerUzeAppFileText(DerUzeLive()) << DerUzeAppFileText(DerUzeStaged()));
    if (code != 1) {
        error = DerUzeCodeText(QObject::tr("Failed to upgrade database, error code:"), code);
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    // The converted file replaces the user's only configuration: a tool that
    // reports success but leaves no database of the current schema must not
    // destroy it.
    if (DerUzeReadVersion(DerUzeStaged()) != benchmark) {
        error = QObject::tr("Failed to upgrade database, the database version is NOT valid.");
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    // The copy lands beside the live file and is renamed over it, so a copy
    // that fails half-way leaves the live database as it was.
    if (!qKelo7310::CopyDBFileOver(staged, DerUzeExeFile(DerUzeLive()))) {
        error = QObject::tr("Failed to upgrade database, unable to copy database.");
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    qKelo7310::RemoveDBFile(staged);
    DerUzeSettleLive("UpdateDB");
    return true;
}

bool DerUzeProcess::RepairDBDiskImage(QString& error) {
    const QString requiresShell = QObject::tr("Requires the application to repair a database.");
    if (qKelo7310::FindSQLiteShell().isEmpty()) {
        error = requiresShell;
        return false;
    }
    const QString script = DerUzeAppFileText(strRepairScript);
    const std::string rebuilt = DerUzeExeFile(strRepairDBName);

    const qKelo7310::ExternalRunResult dump =
        qKelo7310::RunSQLiteShell(DerUzeAppFileText(DerUzeLive()), QByteArrayLiteral(".dump\n"), script);
    if (!dump.Succeeded()) {
        QFile::remove(script);
        error = DerUzeRepairRunError(dump, requiresShell);
        return false;
    }

    if (!DerUzeCommitDump(script)) {
        QFile::remove(script);
        error = QObject::tr("Failed to repair database, unable to copy database.");
        return false;
    }

    // The rebuild starts from no file. It is made owner-only before SQLite
    // writes the user's rows into it; SQLite takes an empty file as an
    // empty database.
    qKelo7310::RemoveDBFile(rebuilt);
    {
        QFile file(DerUzeAppFileText(strRepairDBName));
        if (!file.open(QIODevice::WriteOnly) ||
            !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            QFile::remove(script);
            error = QObject::tr("Failed to repair database, unable to copy database.");
            return false;
        }
    }
    const qKelo7310::ExternalRunResult read =
        qKelo7310::RunSQLiteShellFromFile(DerUzeAppFileText(strRepairDBName), script);
    QFile::remove(script);
    if (!read.Succeeded()) {
        qKelo7310::RemoveDBFile(rebuilt);
        error = DerUzeRepairRunError(read, requiresShell);
        return false;
    }
    // A dump of a badly damaged file can end in a rollback and rebuild
    // nothing; such a file must never be offered as the repaired database.
    if (!DerUzeIsSound(DerUzeAppFile(strRepairDBName))) {
        qKelo7310::RemoveDBFile(rebuilt);
        error = QObject::tr("Failed to repair database, the repaired database is NOT valid.");
        return false;
    }
    return true;
}

bool DerUzeProcess::IsRepairedDBWaiting() { return qKelo7310::DBFileExists(DerUzeExeFile(strRepairDBName)); }

bool DerUzeProcess::ApplyRepairedDB(QString& error) {
    std::string kept;
    return DerUzeApplyRepaired(error, kept);
}

DerUzeProcess::StartupResult DerUzeProcess::PrepareOnStartup(QString& error) {
    DerUzeLiveProbe live = DerUzeProbeLive();
    // A rebuilt database waiting from an earlier repair takes the place of
    // the damaged one, but never of a file another program holds.
    if (IsRepairedDBWaiting() && live.state != DerUzeLiveState::InUse && live.state != DerUzeLiveState::Unreadable) {
        if (!ApplyRepairedDB(error)) {
            return StartupFailed;
        }
        live = DerUzeProbeLive();
    }
    const QString livePath = DerUzeAppFileText(DerUzeLive());
    switch (live.state) {
        case DerUzeLiveState::InUse:
            // Another program writes it; whatever it commits must land in
            // this file, so the file stays where it is.
            error = QObject::tr("Failed to open database, database in use by another program: ") + livePath;
            return StartupFailed;
        case DerUzeLiveState::Unreadable:
            error = QObject::tr("Failed to open database, database unreadable: ") + livePath + QStringLiteral(": ") +
                    QString::fromLocal8Bit(live.reason.c_str());
            return StartupFailed;
        case DerUzeLiveState::Sound:
            if (!IsDBWriteable()) {
                error = QObject::tr("The database file does not exist or is read-only: ") + livePath;
                return StartupFailed;
            }
            if (IsNeedToReplace()) {
                return Replace(error) ? StartupReady : StartupFailed;
            }
            return IsDBExpired() ? StartupUpgrade : StartupReady;
        case DerUzeLiveState::Damaged: {
            QString repairError;
            std::string kept;
            if (RepairDBDiskImage(repairError) && DerUzeApplyRepaired(repairError, kept)) {
                error = QObject::tr("The database was damaged and has been repaired. The damaged file is kept as: ") +
                        QString::fromLocal8Bit(kept.c_str());
                return StartupRepaired;
            }
            KELO_LOG(ERR, "[WBN][DerUzeProcess::PrepareOnStartup] The damaged database cannot be repaired: %s",
                     repairError.toLocal8Bit().constData());
            break;
        }
        case DerUzeLiveState::Missing:
        case DerUzeLiveState::Empty:
        case DerUzeLiveState::Foreign:
            break;
    }

    const std::string kept = DerUzeMoveLiveAside();
    // The unreadable file could not be moved aside; copying over it would
    // destroy what may still be recovered from it.
    if (qKelo7310::DBFileExists(DerUzeExeFile(DerUzeLive()))) {
        error = QObject::tr("Failed to copy benchmark database, unable to move the unreadable database aside.");
        return StartupFailed;
    }
    // Only a staged database of the current schema may take the empty
    // place; anything else would be opened as if it were one.
    bool installed = false;
    if (IsNeedToReplace()) {
        QString replaceError;
        installed = Replace(replaceError);
        if (!installed) {
            KELO_LOG(ERR, "[WBN][DerUzeProcess::PrepareOnStartup] %s", replaceError.toLocal8Bit().constData());
        }
    }
    if (!installed && !CopyBenchmarkDB(error)) {
        if (!kept.empty()) {
            // The operator must still learn where the unreadable file went,
            // and where a benchmark to start from was looked for.
            QString both = QObject::tr(
                               "The database could not be read and has been set aside. The unreadable file "
                               "is kept as: ") +
                           QString::fromLocal8Bit(kept.c_str()) + QLatin1Char('\n') + error;
            if (!DerUzeReadVersion(DerUzeBenchmark()).IsValid()) {
                both += QLatin1Char('\n') + QObject::tr("No benchmark database was found at: ") +
                        QString::fromLocal8Bit(DerUzeExeFile(DerUzeBenchmark()).c_str());
            }
            error = both;
        }
        return StartupFailed;
    }
    if (kept.empty()) {
        return StartupReady;
    }
    error = QObject::tr("The database could not be read and has been replaced. The unreadable file is kept as: ") +
            QString::fromLocal8Bit(kept.c_str());
    return StartupReplaced;
}
