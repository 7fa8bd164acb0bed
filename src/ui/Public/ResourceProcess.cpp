#include "Public/ResourceProcess.h"

#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "Log/logmodule.h"
#include "Public/DBProcess.h"
#include "Public/GuiTextCodec.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"

#include <QFileInfo>
#include <QObject>

#include <vector>

namespace TransportResource {

namespace {

const char* const kResourceLiveDB = "ResourceSys.db";

std::string ResourceExeFile(const std::string& name) { return Kelo7310::GetCurExeDir() + name; }

std::string ResourceStaged() { return ResourceExeFile(std::string(g_cstrResourceMaintain) + g_cstrResourceBackDB); }

}  // namespace

bool ResourceProcess::IsDB(const std::string& path) {
    if (!qKelo7310::DBFileExists(path)) {
        return false;
    }
    std::vector<std::string> names;
    Kelo7310::CSQLite3Conn conn;
    Kelo7310::CSQLite3Recordset rs;
    try {
        conn.Open(path);
        conn.Execute("select name from sqlite_master", rs);
        for (bool row = rs.IsAttached() && !rs.m_bEOF; row; row = rs.Next()) {
            names.push_back(rs.GetString(0));
        }
    } catch (const Kelo7310::CSQlite3Error& error) {
        rs.Detach();
        conn.Close();
        KELO_LOG(ERR, "[WBN][ResourceProcess::IsDB] %s: %s", path.c_str(), error.what());
        return false;
    }
    rs.Detach();
    conn.Close();
    for (const std::string& name : names) {
        if (name == "TMatrix") {
            return true;
        }
    }
    return false;
}

bool ResourceProcess::IsDB(const QString& path) { return IsDB(path.toUtf8().toStdString()); }

bool ResourceProcess::IsNeedToReplace() {
    const std::string staged = ResourceStaged();
    if (!qKelo7310::DBFileExists(staged)) {
        return false;
    }
    // A journal left beside an earlier check copy would be played into this
    // one when it is opened, and a sound staged file would then fail the
    // check and be deleted.
    const std::string check = std::string(g_cstrResourceMaintain) + g_cstrResourceTempDB;
    if (!qKelo7310::CopyDBFileOver(staged, ResourceExeFile(check))) {
        return false;
    }
    if (IsDB(Kelo7310::GetAppPath() + check)) {
        return true;
    }
    KELO_LOG(ERR,
             "[WBN][ResourceProcess::IsNeedToReplace] The staged resource database is no resource database; "
             "it is removed.");
    qKelo7310::RemoveDBFile(staged);
    return false;
}

bool ResourceProcess::Replace(QString& error) {
    const std::string staged = ResourceStaged();
    const std::string live = ResourceExeFile(kResourceLiveDB);
    if (!qKelo7310::CopyDBFileOver(staged, live)) {
        error = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    qKelo7310::RemoveDBFile(staged);
    return true;
}

bool ResourceProcess::Import(QString& error, const QString& path) {
    const std::string source = qKelo7310::ConvertFromUnicodeQString(path, false);
    const std::string staged = ResourceStaged();
    if (!qKelo7310::CopyDBFileOver(source, staged)) {
        error = QObject::tr("Failed to import database, unable to copy database.");
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    return true;
}

bool ResourceProcess::PrepareOnStartup(QString& error) { return !IsNeedToReplace() || Replace(error); }

}  // namespace TransportResource
