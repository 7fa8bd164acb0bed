/*
 * Imports databases either from a list of files or from a ".zip" package, depending on the
 * constructor used. A package is first unpacked into a fresh folder beside it, and the database
 * files found there become the list. ImportDatabaseFromFiles() then hands each file to the
 * importer for its kind. The unpacked files must stay in place until that call returns, so the
 * folder is removed last. Process() leaves its outcome in m_bResult and m_strError.
 */
#include "Public/CDBImportThread.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "Log/logmodule.h"
#include "Public/DBProcess.h"
#include "Public/DerUzeProcess.h"
#include "Public/GuiTextCodec.h"
#include "Public/KeloUtility.h"
#include "Public/ResourceProcess.h"

namespace {

// The unpacking folder beside the package, made here and owner-only: the
// tool is never pointed at a folder that was there before, so nothing
// planted in advance can be imported or removed with it.
QString DBImportMakeFolder(const QString& zipFile) {
    const QString base = zipFile + QLatin1Char('.') + QString::number(static_cast<qlonglong>(std::clock()));
    // The first attempt uses the plain name and later ones add a number: "a.zip.5000", then
    // "a.zip.5000.1", up to "a.zip.5000.99".
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = attempt == 0 ? base : base + QLatin1Char('.') + QString::number(attempt);
        const std::string local = qKelo7310::ConvertFromUnicodeQString(path, false);
        if (::mkdir(local.c_str(), 0700) == 0) {
            return path;
        }
        // Only a name already taken is worth another attempt; an error such as a missing
        // permission would recur with each name. The caller recognises failure by the empty
        // string.
        if (errno != EEXIST) {
            KELO_LOG(ERR, "[tq][CDBImportThread::Process]Unable to create %s: %s", local.c_str(), std::strerror(errno));
            return QString();
        }
    }
    return QString();
}

// The configuration database an import leaves for the next start
// (DerUzeProcess::Import). Its passwords were protected with the key of the
// machine and user they came from: the operator learns which of them cannot
// be revealed here, and the database is given this machine's key check.
void DBImportAuditPasswords() {
    const std::string staged = DerUzeProcess::StagedDBPath();
    // No staged file means that no configuration database awaits the next start, as when only a
    // resource database was imported, so there is nothing to audit.
    if (QFileInfo(qKelo7310::ConvertToUnicode(staged.c_str(), false)).isFile()) {
        Kelo7310::CSecretKeyGuard::AuditImportedDatabase(staged);
    }
}

// Links are removed, never followed (DeleteDir).
void DBImportRemoveFolder(const QString& folder) {
    Kelo7310::DeleteDir(qKelo7310::ConvertFromUnicodeQString(folder, false).c_str());
}

}  // namespace

CDBImportThread::CDBImportThread(const QVector<QString>& files) : m_vecFiles(files) {}

CDBImportThread::CDBImportThread(const QString& zipFile) : m_strZipFile(zipFile) {}

CDBImportThread::~CDBImportThread() { wait(); }

bool CDBImportThread::Process() {
    QVector<QString> files;
    QString folder;
    // The two constructors each fill one source, so an empty package name selects the file list. A
    // package name that is empty therefore ends in the "No imported database" error.
    if (m_strZipFile.isEmpty()) {
        if (m_vecFiles.isEmpty()) {
            m_strError = tr("No imported database. ");
            m_bResult = false;
            return false;
        }
        files = m_vecFiles;
    } else {
        // The comparison is case-sensitive: "a.ZIP" is refused before any folder is made.
        if (!m_strZipFile.endsWith(QStringLiteral(".zip"))) {
            m_strError = tr("Invalid parameters: ") + m_strZipFile;
            m_bResult = false;
            return false;
        }
        const QString decompressFailed =
            tr("Failed to import the database, failed to decompress database files. Error Code: ");
        folder = DBImportMakeFolder(m_strZipFile);
        if (folder.isEmpty()) {
            // As when the tool itself cannot make its folder.
            m_strError = decompressFailed + QString::number(0);
            m_bResult = false;
            return false;
        }
        const int code = qKelo7310::RunDBTool(QStringList() << QStringLiteral("-decompress") << m_strZipFile << folder);
        // As in the export, 1 is the tool's success code. The folder already exists here, so this
        // early return has to remove it itself.
        if (code != 1) {
            m_strError = decompressFailed + QString::number(code);
            m_bResult = false;
            DBImportRemoveFolder(folder);
            return false;
        }
        // Only plain files directly in the folder are taken, not those in subfolders. The order
        // matters: the import takes just the first configuration database and the first resource
        // database, so sorting by name makes that choice repeatable.
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QStringList() << QStringLiteral("*.db") << QStringLiteral("*.mdb"), QDir::Files,
                                       QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries) {
            files.push_back(folder + QLatin1Char('/') + entry.fileName());
        }
    }

    QString error;
    // A package without any matching file arrives here as an empty list and fails with "No files
    // can be imported."
    if (ImportDatabaseFromFiles(error, files)) {
        Reset();
        // Runs only after the import succeeded, because it examines the staged database that the
        // import leaves behind.
        DBImportAuditPasswords();
    } else {
        m_strError = error;
        m_bResult = false;
    }
    // The imports have staged copies of what they took.
    if (!folder.isEmpty()) {
        DBImportRemoveFolder(folder);
    }
    return m_bResult;
}

// Tries at most one configuration database and one resource database. A failed or unrecognised
// file makes the result false but does not stop the loop, so the remaining files still get their
// turn and the error texts accumulate.
bool CDBImportThread::ImportDatabaseFromFiles(QString& error, const QVector<QString>& files) const {
    error.clear();
    if (files.isEmpty()) {
        error = tr("No files can be imported.");
        return false;
    }
    bool result = true;
    bool configurationTaken = false;
    bool resourceTaken = false;
    QVector<QString> notImported;
    for (const QString& path : files) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        // Takes what follows the last dot, so "x/a.mdb" gives "mdb"; a path without a dot is
        // compared whole.
        const QString extension = dot < 0 ? path : path.mid(dot + 1);
        const bool isMDB = extension == QLatin1String("mdb");
        // The extension is tested first, so an "mdb" file goes to ImportMDB() without IsDB() being
        // asked about it.
        if (isMDB || DerUzeProcess::IsDB(path)) {
            if (configurationTaken) {
                // A surplus database is only logged, not counted as an error. With two
                // configuration databases and one resource database, the first and third are
                // imported, the second is listed, and the result can still be true.
                notImported.push_back(path);
            } else {
                QString text;
                const bool imported = isMDB ? DerUzeProcess::ImportMDB(text, path) : DerUzeProcess::Import(text, path);
                if (!imported) {
                    notImported.push_back(path);
                    error += text;
                    result = false;
                }
            }
            // Set after a failed attempt as well, so a later configuration database does not step
            // in for the one that failed.
            configurationTaken = true;
        } else if (TransportResource::ResourceProcess::IsDB(path)) {
            if (resourceTaken) {
                notImported.push_back(path);
            } else {
                QString text;
                if (!TransportResource::ResourceProcess::Import(text, path)) {
                    notImported.push_back(path);
                    error += text;
                    result = false;
                }
            }
            resourceTaken = true;
        } else {
            notImported.push_back(path);
            error += tr("Unrecognized database: ") + path + QStringLiteral(". ");
            result = false;
        }
    }
    if (!notImported.isEmpty()) {
        QByteArray line("[tq][CDBImportThread::Process]Threse files are not imported: ");
        for (const QString& path : notImported) {
            line += path.toLocal8Bit() + ';';
        }
        // The paths are passed as an argument rather than as the format, so a percent sign in a
        // file name is printed as it is.
        KELO_LOG(INF, "%s", line.constData());
    }
    return result;
}
