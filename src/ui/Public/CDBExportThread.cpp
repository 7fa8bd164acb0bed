/*
 * Process() clears the target path, makes a private folder beside it, copies the live database
 * into that folder and has the database tool compress the copy into the target. Each failure puts
 * its text in m_strError and sets m_bResult to false; success goes through Reset(). Once the
 * folder exists, control has to reach the removal at the end.
 */
#include "Public/CDBExportThread.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>

#include <ctime>
#include <mutex>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/DBProcess.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/KeloUtility.h"

namespace {

// Processor time used by the process, not the time of day; it only serves to vary the folder name.
QString DBExportClock() { return QString::number(static_cast<qlonglong>(std::clock())); }

// One level, owner-only: the copy in it holds the users and their rights.
// A folder that exists already is never taken.
bool DBExportMakeFolder(const QString& folder) {
    // mkdir() fails when the name exists, which makes the check and the creation one step. Mode
    // 0700 keeps other users out.
    return ::mkdir(qKelo7310::ConvertFromUnicodeQString(folder, false).c_str(), 0700) == 0;
}

void DBExportRemoveFolder(const QString& folder) {
    // Process() keeps a trailing slash on the folder so that file names can be appended directly;
    // it is cut off here before the deletion.
    QString path = folder;
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    Kelo7310::DeleteDir(qKelo7310::ConvertFromUnicodeQString(path, false).c_str());
}

// Copies the live database through the program's own connection with
// SQLite's online backup. A plain file copy could catch the file half
// written by a statement of another thread; holding the statement lock
// keeps every statement and open transaction of the program out meanwhile.
bool DBExportBackup(const QString& copy) {
    const std::string path = qKelo7310::ConvertFromUnicodeQString(copy, false);
    try {
        Kelo7310::CSQLite3Conn* live = Kelo7310::CBaseProcess::GetSQLite3Conn();
        // Held until BackupTo() returns, so other threads' statements wait for the whole copy.
        std::lock_guard<Kelo7310::CDBTransaction::CStatementLock> lock(Kelo7310::CDBTransaction::StatementLock());
        return live->BackupTo(path);
    } catch (const Kelo7310::CSQlite3Error& error) {
        KELO_LOG(ERR, "[tq][CDBExportThread::Process]Unable to copy the database into %s: %s", path.c_str(),
                 error.what());
        // Both handlers turn the exception into false, so it does not leave Process() and skip the
        // removal of the folder.
        return false;
    } catch (const Kelo7310::CError& error) {
        KELO_LOG(ERR, "[tq][CDBExportThread::Process]The database is not open: %s", error.what());
        return false;
    }
}

}  // namespace

CDBExportThread::CDBExportThread(const QString& exportFile) : m_strExportFile(exportFile) {}

CDBExportThread::~CDBExportThread() { wait(); }

bool CDBExportThread::Process() {
    if (QFile::exists(m_strExportFile) && !QFile::remove(m_strExportFile)) {
        m_strError = tr("Failed to export the database, can not operate file. ") + m_strExportFile;
        m_bResult = false;
        return false;
    }

    QString folder = m_strExportFile + QLatin1Char('.') + DBExportClock() + QLatin1Char('/');
    if (!DBExportMakeFolder(folder)) {
        // Second attempt with a different name: for "a.zip" and a clock of 5000 the first folder
        // is "a.zip.5000/" and this one "a.zip5000/", with the clock read anew.
        folder = m_strExportFile + DBExportClock() + QLatin1Char('/');
        if (!DBExportMakeFolder(folder)) {
            m_strError = tr("Failed to export the database, can not operate dir. ") + folder;
            m_bResult = false;
            return false;
        }
    }

    const QString source = qKelo7310::GetTargetPath() + QStringLiteral("DerUze.db");
    const QString copy = folder + QStringLiteral("DerUze.db");
    // From here on a failure only records its result instead of returning, so that the folder
    // holding the database copy is removed below.
    if (!QFile::exists(source)) {
        m_strError = tr("Failed to export the database, database file does not exist. ") + source;
        m_bResult = false;
    } else {
        QFile::remove(copy);
        if (!DBExportBackup(copy)) {
            m_strError = tr("Failed to export the database, database file are not operated. ") + copy;
            m_bResult = false;
        } else {
            const int code =
                qKelo7310::RunDBTool(QStringList() << QStringLiteral("-compress") << copy << m_strExportFile);
            // The tool reports success as 1, not 0; any other code goes into the error text.
            if (code == 1) {
                Reset();
            } else {
                m_strError = tr("Failed to export the database, failed to compress database files. Error code: ") +
                             QString::number(code);
                m_bResult = false;
            }
        }
    }
    DBExportRemoveFolder(folder);
    return m_bResult;
}
