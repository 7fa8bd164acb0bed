/*
 * Tests the database tool in two ways: by spawning the built program and comparing its exit
 * status, and by calling functions of DerUzeApp in process and reading the error text they give
 * back. The free helpers build packages and databases in the fixture's folder, the tool runs on
 * them, and files, folder listings or SQLite values are then read back. A spawned run that
 * succeeds ends with status 1, not 0. Helpers that use ASSERT macros return void and leave only
 * themselves when a check fails, so the calling test goes on and is still marked failed.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DerUzeTool.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "TestDir.h"
#include "ZipPackage.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment as the test.
extern char** environ;

namespace {

using kelotest::FileExists;
using kelotest::ReadFileBytes;
using kelotest::WriteFileBytes;

// Runs the built tool as the client does: an argument list, no shell.
int DerUzeAppTestSpawn(const std::vector<std::string>& arguments, const std::string& errorFile, std::string& errors) {
    // Holds bare pointers into program and copies. Both must stay alive and must not be resized
    // until posix_spawn has returned.
    std::vector<char*> argv;
    std::string program = KELO_DERUZEAPP_PATH;
    argv.push_back(&program[0]);
    // posix_spawn wants pointers to non-const characters, so the constant arguments are copied
    // into strings whose buffers may be pointed at that way.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(&argument[0]);
    }
    // The argument list ends at this null pointer; without it the spawn would read past the
    // vector.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is the child's standard error. O_TRUNC drops the text of an earlier run, so a
    // test that runs the tool several times sees only the messages of the last run.
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly instead of setting errno. The caller's errors
    // string is left as it was on this path.
    if (rc != 0) {
        return -1;
    }
    int status = 0;
    // WIFEXITED is false when a signal ended the child. The -1 returned then cannot be mistaken
    // for a real exit status, because WEXITSTATUS yields 0 to 255.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    // Read only after waitpid, when the child has written all it is going to write.
    errors = ReadFileBytes(errorFile);
    return WEXITSTATUS(status);
}

// Writes the entries in the given order and under exactly the given names, so names such as
// "../escape.db" reach the package unchanged. A name ending in a slash becomes a folder entry and
// its content is ignored.
void DerUzeAppTestZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int code = 0;
    // ZIP_TRUNCATE drops what an existing package held, which lets the loops below build a new
    // package under the same path in each round.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(nullptr, archive);
    for (const auto& entry : entries) {
        if (!entry.first.empty() && entry.first.back() == '/') {
            ASSERT_GE(zip_dir_add(archive, entry.first.c_str(), 0), 0);
            continue;
        }
        // The last argument 0 means that libzip only borrows the bytes. It reads them in
        // zip_close, so the caller's strings must live until then; the reference parameter ensures
        // that.
        zip_source_t* source = zip_source_buffer(archive, entry.second.data(), entry.second.size(), 0);
        ASSERT_NE(nullptr, source);
        ASSERT_GE(zip_file_add(archive, entry.first.c_str(), source, 0), 0) << entry.first;
    }
    // The package is written to disk here, not by the calls above, so a failure to write shows up
    // only in this result.
    ASSERT_EQ(0, zip_close(archive));
}

// Rewrites the uncompressed size that the package declares for every entry
// whose name is listed, in the local header and in the central directory,
// so that a small package can claim any size.
void DerUzeAppTestDeclareSizes(const std::string& path, const std::vector<std::pair<std::string, uint32_t>>& sizes) {
    // The whole package is patched in memory. Only fixed-width fields are overwritten, so no
    // offset moves while the loops run.
    std::string bytes = ReadFileBytes(path);
    // Zip numbers are stored lowest byte first: 0x40000001 is written as 01 00 00 40.
    auto put32 = [&bytes](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    // The casts to unsigned char matter: where char is signed, a byte of 0x80 or more would
    // otherwise be sign-extended and spoil the length.
    auto get16 = [&bytes](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) |
               (static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
    };
    // Local header: signature, name length at 26, size at 22, name at 30.
    // Central entry: signature, name length at 28, size at 24, name at 46.
    const struct {
        const char* signature;
        size_t nameLength, size, name;
    } headers[] = {{"PK\x03\x04", 26, 22, 30}, {"PK\x01\x02", 28, 24, 46}};
    int patched = 0;
    for (const auto& header : headers) {
        // The search resumes just behind the last signature found, so it passes over entry data as
        // well as headers. The name comparison below decides whether a hit is patched.
        for (size_t at = bytes.find(header.signature, 0, 4); at != std::string::npos;
             at = bytes.find(header.signature, at + 4, 4)) {
            const std::string name = bytes.substr(at + header.name, get16(at + header.nameLength));
            for (const auto& entry : sizes) {
                if (entry.first == name) {
                    // Only the uncompressed size changes. The stored data, its checksum and its
                    // compressed size stay those of the real content.
                    put32(at + header.size, entry.second);
                    ++patched;
                }
            }
        }
    }
    // Each listed name must be hit once per kind of header, so three names need six patches. A
    // name that is not in the package fails here instead of leaving the test with an unpatched
    // package.
    ASSERT_EQ(static_cast<int>(sizes.size()) * 2, patched);
    ASSERT_TRUE(WriteFileBytes(path, bytes));
}

// Sorted because directory_iterator gives no fixed order. Subfolders are listed by name but not
// entered, and a folder that does not exist throws.
std::vector<std::string> DerUzeAppTestList(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives the first column of the first row as text. Opening and closing a connection for each query
// means that no connection is held while the tool works on the file.
std::string DerUzeAppTestQuery(const std::string& path, const std::string& sql) {
    Kelo7310::CSQLite3Conn conn;
    conn.Open(path);
    // Stands for an empty result, so that a missing row cannot pass for an empty value or a count
    // of 0.
    std::string value = "<no row>";
    {
        // The inner block ends the recordset's life before the connection it reads from is closed.
        Kelo7310::CSQLite3Recordset rs;
        conn.Execute(sql, rs);
        if (rs.IsAttached() && !rs.m_bEOF) {
            value = rs.GetString(0);
        }
    }
    conn.Close();
    return value;
}

// Prepares a database before a run; sql may hold several statements separated by semicolons. The
// connection is closed before returning, so tests can take the file's bytes right afterwards.
void DerUzeAppTestExec(const std::string& path, const std::string& sql) {
    Kelo7310::CSQLite3Conn conn;
    conn.Open(path);
    conn.Execute(sql);
    ASSERT_TRUE(conn.Close());
}

// gtest constructs a new fixture object for each test, so no test depends on files that another
// one left in its m_dir object.
class DerUzeAppTest : public ::testing::Test {
protected:
    // Root() lies one level below the temporary folder and must be created before a test writes
    // its first file there.
    void SetUp() override { std::filesystem::create_directories(Root()); }

    // Every path holds a blank: the client hands paths over as they are.
    std::string Root() const { return m_dir.Path() + "with blank/"; }
    // A plain join, so the name may reach into subfolders, as "unpacked/DerUze.db" does. The
    // folders in it have to exist already if the test writes there.
    std::string Path(const std::string& name) const { return Root() + name; }
    // The error text goes to a file named by m_dir, not by Path(), which keeps it apart from the
    // files that a test sets up under Root().
    int Run(const std::vector<std::string>& arguments, std::string& errors) const {
        return DerUzeAppTestSpawn(arguments, m_dir.File("stderr.txt"), errors);
    }
    // Without overwrite_existing, copy_file throws when the name is taken.
    void CopyBenchmark(const std::string& name) const {
        std::filesystem::copy_file(KELO_BENCHMARK_DB, Path(name), std::filesystem::copy_options::overwrite_existing);
    }

    kelotest::TestDir m_dir;
};

// Round trip through the spawned tool: pack, look into the package with libzip, unpack into a
// folder that does not exist yet, and compare.
TEST_F(DerUzeAppTest, CompressAndDecompressGiveBackTheSameFile) {
    std::string bytes;
    // Gives byte values from 0 to 250 in a pattern that repeats after 4093 bytes: i = 1 gives 7,
    // and i = 36 gives 252 % 251 = 1. It contains zero bytes, so code that stopped at the first
    // one would fail the comparison.
    for (int i = 0; i < 300000; ++i) {
        bytes += static_cast<char>((i % 4093) * 7 % 251);
    }
    ASSERT_TRUE(WriteFileBytes(Path("DerUze.db"), bytes));
    std::string errors;
    ASSERT_EQ(1, Run({"-compress", Path("DerUze.db"), Path("config.zip")}, errors)) << errors;

    // One entry, under the file's own name.
    int code = 0;
    zip_t* archive = zip_open(Path("config.zip").c_str(), ZIP_RDONLY, &code);
    ASSERT_NE(nullptr, archive);
    EXPECT_EQ(1, zip_get_num_entries(archive, 0));
    // zip_name_locate returns the entry's index, or -1 when there is no such name. Index 0
    // therefore also proves that no folder was stored in front of the name.
    EXPECT_EQ(0, zip_name_locate(archive, "DerUze.db", 0));
    // Closes the archive without writing anything back.
    zip_discard(archive);

    ASSERT_EQ(1, Run({"-decompress", Path("config.zip"), Path("unpacked")}, errors)) << errors;
    EXPECT_EQ(std::vector<std::string>{"DerUze.db"}, DerUzeAppTestList(Path("unpacked")));
    EXPECT_EQ(bytes, ReadFileBytes(Path("unpacked/DerUze.db")));
    struct stat info;
    ASSERT_EQ(0, ::stat(Path("unpacked").c_str(), &info));
    // The mask drops the file type bits that st_mode also carries. What remains must be full
    // access for the owner and none for others.
    EXPECT_EQ(0700, info.st_mode & 0777);

    // Packing again replaces the old package whole.
    ASSERT_TRUE(WriteFileBytes(Path("DerUze.db"), "short"));
    ASSERT_EQ(1, Run({"-compress", Path("DerUze.db"), Path("config.zip")}, errors)) << errors;
    // Goes to another folder because "unpacked" already holds a DerUze.db, and unpacking refuses
    // to overwrite a file.
    ASSERT_EQ(1, Run({"-decompress", Path("config.zip"), Path("again")}, errors)) << errors;
    EXPECT_EQ("short", ReadFileBytes(Path("again/DerUze.db")));
}

// Both kinds of slash count as separators and only the last part of a name is used. Six entries go
// in and four files come out: "folder/" and "sub/.." leave no file name, and they are passed over
// without failing the run.
TEST_F(DerUzeAppTest, EveryEntryLandsDirectlyInTheFolder) {
    DerUzeAppTestZip(Path("hostile.zip"), {{"../escape.db", "1"},
                                           {"/abs/evil.db", "2"},
                                           {"sub/dir/nested.db", "3"},
                                           {"..\\win.mdb", "4"},
                                           {"folder/", ""},
                                           {"sub/..", "5"}});
    std::string error;
    ASSERT_TRUE(DerUzeApp::DecompressPackage(Path("hostile.zip"), Path("out"), error)) << error;
    EXPECT_EQ((std::vector<std::string>{"escape.db", "evil.db", "nested.db", "win.mdb"}),
              DerUzeAppTestList(Path("out")));
    EXPECT_EQ("1", ReadFileBytes(Path("out/escape.db")));
    EXPECT_EQ("3", ReadFileBytes(Path("out/nested.db")));
    // These are the two places where "../escape.db" would land if it were resolved against the
    // output folder or against the folder that holds the package.
    EXPECT_FALSE(FileExists(Root() + "escape.db"));
    EXPECT_FALSE(FileExists(m_dir.Path() + "escape.db"));
}

// Here the output folder exists beforehand and already holds an ordinary file and a link that
// leads out of it. Both must survive a package that brings entries of the same names.
TEST_F(DerUzeAppTest, UnpackingNeverOverwritesNorFollowsALink) {
    std::filesystem::create_directories(Path("out"));
    ASSERT_TRUE(WriteFileBytes(Path("out/a.db"), "mine"));
    ASSERT_TRUE(WriteFileBytes(Path("outside.db"), "outside"));
    ASSERT_EQ(0, ::symlink(Path("outside.db").c_str(), Path("out/link.db").c_str()));

    // The clash is the entry's name in the package, and kept is the file whose content is checked.
    // For the link that is its destination, since writing through the link would change outside.db
    // and not the link itself.
    const struct {
        const char* clash;
        const char* kept;
        const char* content;
    } cases[] = {
        {"a.db", "out/a.db", "mine"},
        {"link.db", "outside.db", "outside"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.clash);
        // The entry b.db stands before the clash, so a run that unpacks in order has already
        // written it when it fails. The listing below then shows whether it was removed.
        DerUzeAppTestZip(Path("clash.zip"), {{"b.db", "new"}, {row.clash, "new"}});
        std::string error;
        EXPECT_FALSE(DerUzeApp::DecompressPackage(Path("clash.zip"), Path("out"), error));
        EXPECT_NE(std::string::npos, error.find(row.clash)) << error;
        EXPECT_EQ(row.content, ReadFileBytes(Path(row.kept)));
        // What the failed run wrote is gone; the folder was there before.
        EXPECT_EQ((std::vector<std::string>{"a.db", "link.db"}), DerUzeAppTestList(Path("out")));
    }
}

// Each row calls the tool in process with one faulty command line and expects an exit code and a
// fragment of the message. The checks after the loop cover what all the rows together may have
// left behind.
TEST_F(DerUzeAppTest, CommandLineFailuresHaveTheirOwnCodes) {
    CopyBenchmark("target.db");
    CopyBenchmark("newer.db");
    // The benchmark carries version 100020000, so this source is newer than the target and the
    // update has to refuse it.
    DerUzeAppTestExec(Path("newer.db"), "UPDATE TCfg_SystemParam SET DatabaseVersion = 100030000 WHERE ConfigType = 0");
    ASSERT_TRUE(WriteFileBytes(Path("garbage.zip"), "this is no package"));
    const struct {
        std::vector<std::string> arguments;
        int code;
        const char* says;
    } cases[] = {
        {{}, DerUzeApp::ExitUsage, "usage"},
        {{"-bogus"}, DerUzeApp::ExitUsage, "unknown command"},
        {{"-compress", Path("target.db")}, DerUzeApp::ExitUsage, "two paths"},
        {{"-update", Path("newer.db")}, DerUzeApp::ExitUsage, "source and a target"},
        {{"-update", "-level=x", Path("newer.db"), Path("target.db")}, DerUzeApp::ExitUsage, "invalid level"},
        {{"-update", "-level=1", Path("missing.db"), Path("target.db")}, DerUzeApp::ExitUpdateFailed, "missing.db"},
        {{"-update", "-level=1", Path("newer.db"), Path("target.db")}, DerUzeApp::ExitUpdateFailed, "higher"},
        {{"-compress", Path("missing.db"), Path("p.zip")}, DerUzeApp::ExitCompressFailed, "missing.db"},
        {{"-compress", Path("target.db"), Path("no folder/p.zip")}, DerUzeApp::ExitCompressFailed, "p.zip"},
        {{"-decompress", Path("garbage.zip"), Path("out")}, DerUzeApp::ExitDecompressFailed, "garbage.zip"},
        {{"-fromvz", Path("old.mdb"), Path("target.db")}, DerUzeApp::ExitNotSupported, "\".mdb\""},
    };
    for (const auto& row : cases) {
        std::ostringstream errors;
        const int code = DerUzeApp::RunDerUzeTool(row.arguments, errors);
        // The empty argument list needs its own label, because front() must not be called on an
        // empty vector.
        SCOPED_TRACE(row.arguments.empty() ? std::string("(none)") : row.arguments.front());
        EXPECT_EQ(row.code, code);
        EXPECT_NE(std::string::npos, errors.str().find(row.says)) << errors.str();
    }
    // Opening a database can create it when it is missing; a source that was only named must not
    // come into being that way.
    EXPECT_FALSE(FileExists(Path("missing.db")));
    EXPECT_FALSE(FileExists(Path("p.zip")));
    EXPECT_FALSE(std::filesystem::exists(Path("out")));
    // The refused update from newer.db must not have brought its version 100030000 into the
    // target.
    EXPECT_EQ("100020000", DerUzeAppTestQuery(Path("target.db"),
                                              "SELECT DatabaseVersion FROM TCfg_SystemParam "
                                              "WHERE ConfigType = 0"));
}

TEST_F(DerUzeAppTest, UpdateCarriesAnOlderDatabaseIntoTheCurrentVersion) {
    CopyBenchmark("old.db");
    // Each row probes one thing: a NULL that must stay NULL, a log type that is translated, a size
    // beyond 32 bits, and a log that level 1 skips. The version is set below that of the benchmark
    // so that the source counts as older.
    DerUzeAppTestExec(Path("old.db"),
                      "UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 WHERE ConfigType = 0;"
                      "INSERT INTO TInfo_Device (LSH, Name, Address) VALUES (4, 'Lobby NVR', NULL);"
                      "INSERT INTO TLog_Operation (LogType, Content) VALUES (15, 'login');"
                      "INSERT INTO TInfo_ClipFile (FileName, FileSize) VALUES ('clip', 6000000000);"
                      "INSERT INTO TLog_Alarm (Content) VALUES ('old alarm');");
    // Taken after the rows above were added, so the comparison at the end shows whether the update
    // wrote to its source.
    const std::string before = ReadFileBytes(Path("old.db"));
    CopyBenchmark("target.db");
    std::string errors;
    ASSERT_EQ(1, Run({"-update", "-level=1", Path("old.db"), Path("target.db")}, errors)) << errors;

    // The target keeps its own version; the older 100010000 must not come across with the data.
    EXPECT_EQ("100020000", DerUzeAppTestQuery(Path("target.db"),
                                              "SELECT DatabaseVersion FROM TCfg_SystemParam "
                                              "WHERE ConfigType = 0"));
    // Joining a NULL with || would make the whole result NULL. typeof turns it into the word null,
    // which also tells it from an empty text.
    EXPECT_EQ("Lobby NVR|null", DerUzeAppTestQuery(Path("target.db"),
                                                   "SELECT Name || '|' || typeof(Address) "
                                                   "FROM TInfo_Device WHERE LSH = 4"));
    // The source row had log type 15; the update stores it as 100.
    EXPECT_EQ("100", DerUzeAppTestQuery(Path("target.db"), "SELECT LogType FROM TLog_Operation"));
    // Cut to 32 bits, this size would come out as 1705032704.
    EXPECT_EQ("6000000000", DerUzeAppTestQuery(Path("target.db"), "SELECT FileSize FROM TInfo_ClipFile"));
    // Level 1 leaves the alarm log behind.
    EXPECT_EQ("0", DerUzeAppTestQuery(Path("target.db"), "SELECT COUNT(*) FROM TLog_Alarm"));
    EXPECT_EQ(before, ReadFileBytes(Path("old.db")));
}

// A package may unpack to 1 GiB in all. One that declares more, in one
// entry or in several, is refused before anything is written; an entry that
// holds more than it declares is stopped and nothing of the run stays.
TEST_F(DerUzeAppTest, UnpackingIsBoundedByTheDeclaredSizes) {
    // 536870912 bytes, half of the limit. In the second row the three sizes are 536870912,
    // 536866912 and 4001, which add up to 1073741825, although each one alone is within the limit.
    const uint32_t half = 1u << 29;
    // The real content of each listed entry. Its 4000 bytes exceed the 100 declared in the third
    // row.
    const std::string filler(4000, 'x');
    const struct {
        const char* name;
        std::vector<std::pair<std::string, uint32_t>> declared;
        const char* says;
    } rows[] = {
        {"one entry of 1 GiB + 1 byte", {{"big.db", (1u << 30) + 1}}, "declares more than"},
        {"three entries adding up to 1 GiB + 1 byte",
         {{"a.db", half}, {"b.db", half - 4000}, {"c.db", 4001}},
         "declares more than"},
        {"an entry holding more than it declares", {{"a.db", 100}}, "a.db: the entry holds more than the 100 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An honest entry in front of the false ones; it must not be left on disk either when the
        // package is refused.
        std::vector<std::pair<std::string, std::string>> entries = {{"small.db", "small"}};
        for (const auto& entry : row.declared) {
            entries.emplace_back(entry.first, filler);
        }
        DerUzeAppTestZip(Path("lying.zip"), entries);
        // Has to follow the building of the package, since libzip writes the true sizes when it
        // closes the archive.
        DerUzeAppTestDeclareSizes(Path("lying.zip"), row.declared);

        std::string error;
        EXPECT_FALSE(DerUzeApp::DecompressPackage(Path("lying.zip"), Path("out"), error));
        EXPECT_NE(std::string::npos, error.find(row.says)) << error;
        // Unlike the folder in the overwrite test, this one did not exist before, so a failed run
        // must leave no folder at all.
        EXPECT_FALSE(std::filesystem::exists(Path("out")));
        EXPECT_EQ(std::vector<std::string>{"lying.zip"}, DerUzeAppTestList(Root()));
    }

    // Exactly 1 GiB declared in all is within the limit.
    DerUzeAppTestZip(Path("limit.zip"), {{"a.db", filler}, {"b.db", filler}});
    // Twice 536870912 is exactly 1073741824, so the limit itself is allowed. The entries hold only
    // 4000 bytes each, and holding less than declared does not fail the run.
    DerUzeAppTestDeclareSizes(Path("limit.zip"), {{"a.db", half}, {"b.db", half}});
    std::string error;
    EXPECT_TRUE(DerUzeApp::DecompressPackage(Path("limit.zip"), Path("out"), error)) << error;
    EXPECT_EQ(filler, ReadFileBytes(Path("out/b.db")));
}

TEST_F(DerUzeAppTest, ThePackageIsTheOwnersOnly) {
    ASSERT_TRUE(WriteFileBytes(Path("DerUze.db"), "users, rights and passwords"));
    ASSERT_TRUE(WriteFileBytes(Path("old.zip"), "an older package"));
    // chmod sets the mode whatever the umask is, so old.zip surely starts out readable by others.
    // The replaced package must not take that mode over.
    ASSERT_EQ(0, ::chmod(Path("old.zip").c_str(), 0644));
    for (const char* package : {"new.zip", "old.zip"}) {
        SCOPED_TRACE(package);
        std::string errors;
        ASSERT_EQ(1, Run({"-compress", Path("DerUze.db"), Path(package)}, errors)) << errors;
        struct stat info;
        ASSERT_EQ(0, ::stat(Path(package).c_str(), &info));
        EXPECT_EQ(0600, info.st_mode & 0777);
    }
}

// Failed runs of the tool leave their target byte for byte as it was.
TEST_F(DerUzeAppTest, AFailedRunLeavesTheTargetAsItWas) {
    // The rows complete this with a value and a WHERE clause. The value 4395000000 does not fit 32
    // bits; cut down, it would read as 100032704 and look like an ordinary version.
    const std::string version = "UPDATE TCfg_SystemParam SET DatabaseVersion = ";
    const struct {
        const char* name;
        std::string sourceSql;               // run on a copy of the benchmark; empty: the source is the target
        std::vector<std::string> arguments;  // after the command; "S" source, "T" target
        const char* command;
        int code;
    } rows[] = {
        {"same file", "", {"-level=1", "S", "T"}, "-update", DerUzeApp::ExitUpdateFailed},
        {"same file spelt another way", "", {"-level=1", "./S", "T"}, "-update", DerUzeApp::ExitUpdateFailed},
        {"same file by a second link", "", {"-level=1", "L", "T"}, "-update", DerUzeApp::ExitUpdateFailed},
        {"extra source column",
         "ALTER TABLE TInfo_Device ADD COLUMN Extra INTEGER;"
         "INSERT INTO TInfo_Device (LSH, Name, Extra) VALUES (5, 'theirs', 1);",
         {"-level=1", "S", "T"},
         "-update",
         DerUzeApp::ExitUpdateFailed},
        {"missing source table",
         "DROP TABLE TInfo_ClipFile;",
         {"-level=1", "S", "T"},
         "-update",
         DerUzeApp::ExitUpdateFailed},
        {"missing table, level 0",
         "DROP TABLE TLog_Operation;",
         {"-level=0", "S", "T"},
         "-update",
         DerUzeApp::ExitUpdateFailed},
        {"version NULL",
         version + "NULL WHERE ConfigType = 0;",
         {"-level=1", "S", "T"},
         "-update",
         DerUzeApp::ExitUpdateFailed},
        {"version text",
         version + "'old' WHERE ConfigType = 0;",
         {"-level=1", "S", "T"},
         "-update",
         DerUzeApp::ExitUpdateFailed},
        {"version negative",
         version + "-5 WHERE ConfigType = 0;",
         {"-level=1", "S", "T"},
         "-update",
         DerUzeApp::ExitUpdateFailed},
        {"version beyond 32 bits",
         version + "4395000000 WHERE ConfigType = 0;",
         {"-level=1", "S", "T"},
         "-update",
         DerUzeApp::ExitUpdateFailed},
        {"compress into itself", "", {"T", "T"}, "-compress", DerUzeApp::ExitCompressFailed},
        {"compress into itself spelt another way", "", {"T", "./T"}, "-compress", DerUzeApp::ExitCompressFailed},
    };
    // Each round builds its files anew, translates the row's placeholders into paths, runs the
    // tool and compares the target's bytes.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from an empty folder is needed, because link() below fails when link.db is
        // still there from the round before.
        std::filesystem::remove_all(Root());
        // Also recreates Root(). The folder "sub" must exist for the path "sub/../target.db" to
        // resolve.
        std::filesystem::create_directories(Path("sub"));
        CopyBenchmark("target.db");
        // Makes the target differ from the benchmark, so that a target replaced by a plain copy
        // would be noticed.
        DerUzeAppTestExec(Path("target.db"), "INSERT INTO TInfo_Device (LSH, Name) VALUES (9, 'mine');");
        // A hard link is a second name for the same inode, so comparing paths, even resolved ones,
        // cannot show that both are one file.
        ASSERT_EQ(0, ::link(Path("target.db").c_str(), Path("link.db").c_str()));
        const bool own = row.sourceSql.empty();
        if (!own) {
            CopyBenchmark("source.db");
            DerUzeAppTestExec(Path("source.db"), row.sourceSql);
        }
        // Taken after all preparation, directly before the run, so any difference later comes from
        // the tool.
        const std::string before = ReadFileBytes(Path("target.db"));

        std::vector<std::string> arguments = {row.command};
        for (const std::string& argument : row.arguments) {
            if (argument == "S") {
                arguments.push_back(own ? Path("target.db") : Path("source.db"));
            } else if (argument == "./S") {
                arguments.push_back(Path("sub/../target.db"));
            } else if (argument == "L") {
                arguments.push_back(Path("link.db"));
            } else if (argument == "T") {
                arguments.push_back(Path("target.db"));
            } else if (argument == "./T") {
                arguments.push_back(Root() + "./target.db");
            } else {
                arguments.push_back(argument);
            }
        }
        std::string errors;
        EXPECT_EQ(row.code, Run(arguments, errors)) << errors;
        // Compares with == inside EXPECT_TRUE, so a mismatch prints the short message and not the
        // bytes of two databases.
        EXPECT_TRUE(before == ReadFileBytes(Path("target.db"))) << "the target changed";
        // SQLite may roll a leftover journal back into the database at the next opening, which
        // would change the target after the run.
        EXPECT_FALSE(FileExists(Path("target.db-journal")));
    }
}

// Table names match in any letter case, exclusions too; the key check table
// belongs to one installation's key and never moves with the configuration.
TEST_F(DerUzeAppTest, TablesTheUpdateLeavesAloneInAnyLetterCase) {
    CopyBenchmark("source.db");
    // SQLite compares table names without regard to case, so TLOG_ALARM cannot be created while
    // TLog_Alarm exists. Each table is therefore renamed to Moved, copied under the new spelling
    // and dropped. CREATE TABLE AS copies columns and rows but no keys or constraints.
    DerUzeAppTestExec(Path("source.db"),
                      "ALTER TABLE TLog_Alarm RENAME TO Moved;"
                      "CREATE TABLE TLOG_ALARM AS SELECT * FROM Moved; DROP TABLE Moved;"
                      "INSERT INTO TLOG_ALARM (Content) VALUES ('theirs');"
                      "ALTER TABLE TCfg_SystemParam RENAME TO Moved;"
                      "CREATE TABLE TCFG_SYSTEMPARAM AS SELECT * FROM Moved; DROP TABLE Moved;"
                      "UPDATE TCFG_SYSTEMPARAM SET TVWallCycleTime = 66 WHERE ConfigType = 0;"
                      "DROP TABLE TSYS_KEYCHECK;"  // the shipped one, to give it another letter case
                      "CREATE TABLE TSys_KeyCheck (Id INTEGER PRIMARY KEY, CheckValue BLOB);"
                      "INSERT INTO TSys_KeyCheck VALUES (1, x'0102');"
                      "INSERT INTO TInfo_Device (LSH, Name) VALUES (4, 'theirs');");
    CopyBenchmark("target.db");
    // The values differ from those of the source, 55 against 66 and x'AABB' against x'0102', so
    // each result shows which side it came from.
    DerUzeAppTestExec(Path("target.db"),
                      "INSERT INTO TLog_Alarm (Content) VALUES ('mine');"
                      "UPDATE TCfg_SystemParam SET TVWallCycleTime = 55 WHERE ConfigType = 0;"
                      "DROP TABLE TSYS_KEYCHECK;"
                      "CREATE TABLE TSYS_KEYCHECK (Id INTEGER PRIMARY KEY, CheckValue BLOB);"
                      "INSERT INTO TSYS_KEYCHECK VALUES (1, x'AABB');");
    // Both levels run on the same target without a reset, and their order matters: the last check
    // reads the alarm log as level 0 leaves it.
    for (const char* level : {"-level=1", "-level=0"}) {
        SCOPED_TRACE(level);
        std::string errors;
        ASSERT_EQ(1, Run({"-update", level, Path("source.db"), Path("target.db")}, errors)) << errors;
        EXPECT_EQ("theirs", DerUzeAppTestQuery(Path("target.db"), "SELECT Name FROM TInfo_Device WHERE LSH = 4"));
        EXPECT_EQ("55", DerUzeAppTestQuery(Path("target.db"),
                                           "SELECT TVWallCycleTime FROM TCfg_SystemParam WHERE ConfigType = 0"));
        EXPECT_EQ("100020000", DerUzeAppTestQuery(Path("target.db"),
                                                  "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0"));
        // The count shows that no row was added, and the hex text that the target's own value is
        // still there.
        EXPECT_EQ("1|aabb",
                  DerUzeAppTestQuery(Path("target.db"),
                                     "SELECT COUNT(*) || '|' || lower(hex(MAX(CheckValue))) FROM TSYS_KEYCHECK"));
    }
    // Level 1 kept the target's alarm log; level 0 then replaced it.
    EXPECT_EQ("theirs", DerUzeAppTestQuery(Path("target.db"), "SELECT group_concat(Content) FROM TLog_Alarm"));
}

}  // namespace
