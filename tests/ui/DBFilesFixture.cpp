#include "DBFilesFixture.h"

#include "DBFixture.h"
#include "ProcessFolder.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSQlite3Error.h"
#include "Public/DBProcess.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace kelotest {

namespace {

// The shipped schema is run once; each test copies the result.
const std::string& DBFilesTemplate() {
    static TestDir s_dir;
    static const std::string s_path = [] {
        const std::string path = s_dir.File("template.db");
        CreateDatabaseFromScript(path);
        return path;
    }();
    return s_path;
}

int DBFilesReadInt(const std::string& path, const std::string& sql) {
    try {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(path);
        Kelo7310::CSQLite3Recordset rs;
        conn.Execute(sql, rs);
        return rs.m_bEOF ? -1 : rs.GetInt(0);
    } catch (const Kelo7310::CSQlite3Error&) {
        return -1;
    }
}

}  // namespace

void DBFilesFixture::SetUp() {
    m_root = m_dir.Path() + "Kelo app/";
    std::filesystem::create_directories(m_root + "maintain");
    m_oldAppPath = Kelo7310::g_struStrResource.strAppPath;
    Kelo7310::SetCurExeDir(m_root);
    Kelo7310::g_struStrResource.strAppPath = m_root;
}

void DBFilesFixture::TearDown() {
    qKelo7310::SetExternalProgramTimeout(0);
    Kelo7310::g_struStrResource.strAppPath = m_oldAppPath;
    Kelo7310::SetCurExeDir(kelotest::ProcessFolder());
}

void DBFilesFixture::RunSql(const std::string& path, const std::string& sql) {
    Kelo7310::CSQLite3Conn conn;
    conn.Open(path);
    conn.Execute(sql);
    ASSERT_TRUE(conn.Close());
}

void DBFilesFixture::MakeConfigDB(const std::string& name, int version, int marker) {
    std::filesystem::copy_file(DBFilesTemplate(), Path(name), std::filesystem::copy_options::overwrite_existing);
    RunSql(Path(name), "UPDATE TCfg_SystemParam SET DatabaseVersion = " + std::to_string(version) +
                           ", TVWallCycleTime = " + std::to_string(marker) + " WHERE ConfigType = 0;");
}

void DBFilesFixture::MakeSmallConfigDB(const std::string& name, int version, int marker) {
    RunSql(Path(name),
           "CREATE TABLE TCfg_SystemParam (TVWallCycleTime INTEGER, ConfigType INTEGER, "
           "DatabaseVersion INTEGER);"
           "INSERT INTO TCfg_SystemParam VALUES (" +
               std::to_string(marker) + ", 0, " + std::to_string(version) + ");");
}

int DBFilesFixture::MarkerOf(const std::string& name) const {
    if (!FileExists(Path(name))) {
        return -1;
    }
    return DBFilesReadInt(Path(name), "SELECT TVWallCycleTime FROM TCfg_SystemParam WHERE ConfigType = 0");
}

int DBFilesFixture::VersionOf(const std::string& name) const {
    if (!FileExists(Path(name))) {
        return -1;
    }
    return DBFilesReadInt(Path(name), "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0");
}

void DBFilesFixture::WriteTool(const std::string& body) {
    const std::string tool = Path("DerUzeApp");
    const std::string script =
        "#!/bin/sh\n"
        "for arg in \"$@\"; do printf '%s\\n' \"$arg\"; done > '" +
        ToolArgs() + "'\n" + body + "\n";
    ASSERT_TRUE(WriteFileBytes(tool, script));
    ASSERT_EQ(0, ::chmod(tool.c_str(), 0755));
}

std::vector<std::string> DBFilesFixture::RecordedToolArgs() const {
    std::vector<std::string> args;
    std::istringstream in(ReadFileBytes(ToolArgs()));
    for (std::string line; std::getline(in, line);) {
        args.push_back(line);
    }
    return args;
}

std::vector<std::string> DBFilesFixture::FilesStartingWith(const std::string& folder, const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder))) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

int DBFilesFixture::ModeOf(const std::string& name) const {
    struct stat info;
    if (::stat(Path(name).c_str(), &info) != 0) {
        return -1;
    }
    return static_cast<int>(info.st_mode & 07777);
}

}  // namespace kelotest
