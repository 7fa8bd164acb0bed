#ifndef KELO_TESTS_UI_DBFILESFIXTURE_H
#define KELO_TESTS_UI_DBFILESFIXTURE_H

#include "TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelotest {

// The program's folder for tests of the database files: a fresh folder whose
// name holds a blank (every path handed to SQLite or to an outside program
// must survive one), with "maintain/" in it. The executable's folder and the
// application folder text both point there while the test runs.
class DBFilesFixture : public ::testing::Test {
protected:
    // The shipped schema's version, and one below and one above it.
    static constexpr int kCurrentVersion = 100020000;  // 1.0.2.0
    static constexpr int kOlderVersion = 100010000;
    static constexpr int kNewerVersion = 100030000;

    void SetUp() override;
    void TearDown() override;

    // A file below the program's folder.
    std::string Path(const std::string& name) const { return m_root + name; }
    const std::string& Root() const { return m_root; }

    // A configuration database built from the shipped script, with the
    // version and, to tell files apart, a marker in the default row.
    void MakeConfigDB(const std::string& name, int version, int marker);
    // A database holding only the version table (a few pages).
    void MakeSmallConfigDB(const std::string& name, int version, int marker);
    // The marker of a configuration database; -1 when it cannot be read.
    int MarkerOf(const std::string& name) const;
    // The version integer of the default row; -1 when it cannot be read.
    int VersionOf(const std::string& name) const;
    // Runs statements on a database file (created when missing).
    static void RunSql(const std::string& path, const std::string& sql);

    // Writes the database tool double ("DerUzeApp" in the program's folder):
    // it records its arguments, one per line, in ToolArgs(), then runs
    // `body` with the shell.
    void WriteTool(const std::string& body);
    std::string ToolArgs() const { return Path("tool-args.txt"); }
    std::vector<std::string> RecordedToolArgs() const;

    // Names in a folder below the program's folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) const;
    // The permission bits of a file; -1 when it does not exist.
    int ModeOf(const std::string& name) const;

private:
    TestDir m_dir;
    std::string m_root;
    std::string m_oldAppPath;
};

}  // namespace kelotest

#endif
