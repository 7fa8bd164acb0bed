#ifndef KELO_TESTS_SUPPORT_DBFIXTURE_H
#define KELO_TESTS_SUPPORT_DBFIXTURE_H

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestDir.h"

namespace kelotest {

// Runs the shipped schema-and-seed script into a new database file at
// `path`; throws std::runtime_error when the script cannot be read or fails.
void CreateDatabaseFromScript(const std::string& path);

// A fresh configuration database for one test: "DerUze.db" built from the
// shipped script in a test folder, the core's folder and application folder
// pointed there, the key file of stored passwords in it, and the shared
// connection opened on it. Everything is put back when the object goes.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& Folder() const { return m_dir.Path(); }
    std::string DBPath() const { return m_dir.File("DerUze.db"); }
    std::string KeyFile() const { return m_dir.File("secrets.key"); }

private:
    TestDir m_dir;
    std::string m_oldAppPath;
    std::string m_oldExeDir;
};

// Fixture form for TEST_F: one TestDatabase per test.
class DBFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestDatabase& Database() { return *m_database; }

private:
    std::unique_ptr<TestDatabase> m_database;
};

}  // namespace kelotest

#endif
