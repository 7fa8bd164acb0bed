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

#include <sys/stat.h>

#include <cstdio>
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
std::string DerUzeAppFile(const std::string& name) { return Kelo7310::g_struStrResource.strAppPath + name; }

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

// The live database is the user's data: a file whose version cannot be read
// may be damaged or locked, not worthless, so it goes aside where it can
// still be inspected. Only an empty file, such as a version read leaves
// where no database was, is simply removed.
void DerUzeMoveLiveAside() {
    const std::string live = DerUzeExeFile(DerUzeLive());
    struct stat info;
    if (::stat(live.c_str(), &info) != 0) {
        return;
    }
    if (S_ISREG(info.st_mode) && info.st_size == 0 && !qKelo7310::HasDBCompanions(live)) {
        ZUL_DeleteFile(live.c_str());
        return;
    }
    qKelo7310::SetDBFileAside(live, "unreadable");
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

}  // namespace

bool DerUzeProcess::IsDBExisted() {
    if (!DerUzeReadVersion(DerUzeLive()).IsValid()) {
        DerUzeMoveLiveAside();
        return false;
    }
    return qKelo7310::DBFileExists(DerUzeExeFile(DerUzeLive()));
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
    const CDerUzeVersion live = DerUzeReadVersion(DerUzeLive());
    if (!live.IsValid()) {
        DerUzeMoveLiveAside();
    }
    return live < benchmark;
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
    if (!IsRepairedDBWaiting()) {
        return true;
    }
    const std::string rebuilt = DerUzeExeFile(strRepairDBName);
    if (!DerUzeIsSound(DerUzeAppFile(strRepairDBName))) {
        KELO_LOG(ERR, "[WBN][DerUzeProcess::ApplyRepairedDB] The repaired database fails its check; it is removed.");
        qKelo7310::RemoveDBFile(rebuilt);
        return true;
    }
    const std::string live = DerUzeExeFile(DerUzeLive());
    std::string aside;
    if (qKelo7310::DBFileExists(live)) {
        aside = qKelo7310::SetDBFileAside(live, "damaged");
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
    DerUzeSettleLive("ApplyRepairedDB");
    KELO_LOG(ERR, "[WBN][DerUzeProcess::ApplyRepairedDB] The repaired database is now the live database.");
    return true;
}

DerUzeProcess::StartupResult DerUzeProcess::PrepareOnStartup(QString& error) {
    if (!ApplyRepairedDB(error)) {
        return StartupFailed;
    }
    if (IsDBExisted()) {
        if (!IsDBWriteable()) {
            error = QObject::tr("The database file does not exist or is read-only: ") + DerUzeAppFileText(DerUzeLive());
            return StartupFailed;
        }
        if (IsNeedToReplace()) {
            return Replace(error) ? StartupReady : StartupFailed;
        }
        return IsDBExpired() ? StartupUpgrade : StartupReady;
    }
    // The unreadable file could not be moved aside; copying over it would
    // destroy what may still be recovered from it.
    if (qKelo7310::DBFileExists(DerUzeExeFile(DerUzeLive()))) {
        error = QObject::tr("Failed to copy benchmark database, unable to move the unreadable database aside.");
        return StartupFailed;
    }
    // Only a staged database of the current schema may take the empty
    // place; anything else would be opened as if it were one.
    if (IsNeedToReplace()) {
        QString replaceError;
        if (Replace(replaceError)) {
            return StartupReady;
        }
        KELO_LOG(ERR, "[WBN][DerUzeProcess::PrepareOnStartup] %s", replaceError.toLocal8Bit().constData());
    }
    return CopyBenchmarkDB(error) ? StartupReady : StartupFailed;
}
