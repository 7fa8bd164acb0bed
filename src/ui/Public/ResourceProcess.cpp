#include "Public/ResourceProcess.h"

#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "Log/logmodule.h"
#include "Public/DBProcess.h"
#include "Public/GuiTextCodec.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "Zul.h"

#include <QFileInfo>
#include <QObject>

#include <vector>

namespace TransportResource {

namespace {

const char* const kResourceLiveDB = "ResourceSys.db";

std::string ResourceExeFile(const std::string& name)
{
    return Kelo7310::GetCurExeDir() + name;
}

std::string ResourceStaged()
{
    return ResourceExeFile(std::string(g_cstrResourceMaintain) + g_cstrResourceBackDB);
}

}  // namespace

bool ResourceProcess::IsDB(const std::string& path)
{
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

bool ResourceProcess::IsDB(const QString& path)
{
    return IsDB(path.toUtf8().toStdString());
}

bool ResourceProcess::IsNeedToReplace()
{
    const std::string staged = ResourceStaged();
    if (!qKelo7310::DBFileExists(staged)) {
        return false;
    }
    const std::string check = std::string(g_cstrResourceMaintain) + g_cstrResourceTempDB;
    if (ZUL_CopyFile(staged.c_str(), ResourceExeFile(check).c_str(), 0) != 0) {
        return false;
    }
    if (IsDB(Kelo7310::g_struStrResource.strAppPath + check)) {
        return true;
    }
    KELO_LOG(ERR, "[WBN][ResourceProcess::IsNeedToReplace] The staged resource database is no resource database; "
                  "it is removed.");
    qKelo7310::RemoveDBFile(staged);
    return false;
}

bool ResourceProcess::Replace(QString& error)
{
    const std::string staged = ResourceStaged();
    const std::string live = ResourceExeFile(kResourceLiveDB);
    if (ZUL_CopyFile(staged.c_str(), live.c_str(), 0) != 0) {
        error = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    // A journal of the old file would be played into the new one.
    qKelo7310::RemoveDBCompanions(live);
    qKelo7310::RemoveDBFile(staged);
    return true;
}

bool ResourceProcess::Import(QString& error, const QString& path)
{
    const std::string source = qKelo7310::ConvertFromUnicodeQString(path, false);
    const std::string staged = ResourceStaged();
    if (ZUL_CopyFile(source.c_str(), staged.c_str(), 0) != 0) {
        error = QObject::tr("Failed to import database, unable to copy database.");
        qKelo7310::RemoveDBFile(staged);
        return false;
    }
    qKelo7310::RemoveDBCompanions(staged);
    return true;
}

bool ResourceProcess::PrepareOnStartup(QString& error)
{
    return !IsNeedToReplace() || Replace(error);
}

}  // namespace TransportResource
