#include "DBFixture.h"

#include <stdexcept>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "Public/CStoredSecret.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"

namespace kelotest {

void CreateDatabaseFromScript(const std::string& path) {
    const std::string script = ReadFileBytes(KELO_DERUZE_SQL);
    if (script.empty()) {
        throw std::runtime_error(std::string("cannot read the schema script ") + KELO_DERUZE_SQL);
    }
    Kelo7310::CSQLite3Conn conn;
    conn.Open(path);
    conn.Execute(script);
    if (!conn.Close()) {
        throw std::runtime_error("cannot close the new database " + path);
    }
}

TestDatabase::TestDatabase()
    : m_oldAppPath(Kelo7310::g_struStrResource.strAppPath), m_oldExeDir(Kelo7310::GetCurExeDir()) {
    CreateDatabaseFromScript(DBPath());
    Kelo7310::CBaseProcess::ResetSharedConnections();
    Kelo7310::SetCurExeDir(Folder());
    Kelo7310::g_struStrResource.strAppPath = Folder();
    Kelo7310::CStoredSecret::SetKeyFile(KeyFile());
    // Every write of the core commits on its own, and each commit waited
    // for the disk twice, journal and file: hundreds of waits a test, which
    // a disk shared by parallel test runs stretches to seconds. A test's
    // database need not outlive a crash of the machine; what a commit wrote
    // is read back alike.
    Kelo7310::CBaseProcess::GetSQLite3Conn()->Execute("PRAGMA synchronous=OFF");
}

TestDatabase::~TestDatabase() {
    Kelo7310::CBaseProcess::ResetSharedConnections();
    Kelo7310::CStoredSecret::SetKeyFile(std::string());
    Kelo7310::g_struStrResource.strAppPath = m_oldAppPath;
    Kelo7310::SetCurExeDir(m_oldExeDir);
}

void DBFixture::SetUp() { m_database = std::make_unique<TestDatabase>(); }

void DBFixture::TearDown() { m_database.reset(); }

}  // namespace kelotest
