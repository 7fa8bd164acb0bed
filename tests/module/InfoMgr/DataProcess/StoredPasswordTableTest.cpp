/*
 * Checks that passwords in four tables are encrypted in the database, come back in clear, and
 * survive a key file that is missing, wrong or exposed. The typed tests reach a table through an
 * adapter such as DeviceTable, so one test body serves the login tables and the single e-mail row
 * alike. The key file path set in CStoredSecret and the judgement kept by CSecretKeyGuard are
 * shared state: a test that switches the key must switch it back before it expects the old
 * password. Errors go to a StoredPasswordReceiver while one is registered; without one, a refused
 * save throws CError. The last tests address the guard itself, with its check value and its audit
 * of an imported database.
 */
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDecoderDataProcess.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/CEmailDataProcess.h"
#include "InfoMgr/DataProcess/CNVRDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CBaseThread.h"
#include "Public/CError.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"
#include "TestDir.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CError;
using Kelo7310::CopyFieldText;
using Kelo7310::CSecretKeyGuard;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CStoredSecret;
using Kelo7310::FieldText;

// One table that keeps a password it must give back, as the tests below see
// it: how a record is stored, rewritten and read, where its password lies, and
// a row of an older database that holds the password "clear'pw" in clear.
// The three login tables share the shape of their records and operations.
template <class Process, class Rec>
struct LoginTable {
    using Record = Rec;
    static constexpr const char* kColumn = "UserPwd";
    static constexpr bool kInserts = true;  // Store makes a row of its own
    static void SetPassword(Record& rec, const std::string& password) { CopyFieldText(rec.UserPwd, password); }
    static std::string Password(const Record& rec) { return FieldText(rec.UserPwd); }
    static bool Unrevealable(const Record& rec) { return rec.UserPwdUnrevealable; }
    // Update takes the record as const and so cannot set this flag itself; the test sets it after
    // a refusal, in the role of the code that keeps the record.
    static void MarkNotStored(Record& rec) { rec.UserPwdNotStored = true; }
    // A column beside the password.
    static void SetOther(Record& rec, const std::string& text) { CopyFieldText(rec.Name, text); }
    static std::string Other(const Record& rec) { return FieldText(rec.Name); }
    // The record is not const because a successful insert writes the new key into its LSH.
    static bool Store(Record& rec) { return Process::InsertInto(rec); }
    static bool Update(const Record& rec) { return Process::Update(rec); }
    static std::vector<Record> Load() {
        std::vector<Record> all;
        Process::SelectAll(all);
        return all;
    }
};

struct DeviceTable : LoginTable<Kelo7310::CDeviceDataProcess, Kelo7310::tagDeviceData> {
    static constexpr const char* kTable = "TInfo_Device";
    // The row goes in by a plain statement, past the process class, so nothing protects the
    // password. Two apostrophes inside an SQL literal stand for one: 'clear''pw' is stored as
    // clear'pw.
    static constexpr const char* kLegacyRow =
        "INSERT INTO TInfo_Device (Name, Address, UserName, UserPwd, Port, ServerPort) "
        "VALUES ('old', '10.0.0.9', 'admin', 'clear''pw', 8000, 80)";
};

struct DecoderTable : LoginTable<Kelo7310::CDecoderDataProcess, Kelo7310::tagDecoderData> {
    static constexpr const char* kTable = "TInfo_Decoder";
    static constexpr const char* kLegacyRow =
        "INSERT INTO TInfo_Decoder (Name, Address, UserPwd, Port) VALUES ('old', '10.2.0.1', 'clear''pw', 8000)";
};

struct StorageServerTable : LoginTable<Kelo7310::CNVRDataProcess, Kelo7310::tagNVRData> {
    static constexpr const char* kTable = "TInfo_NVR";
    static constexpr const char* kLegacyRow =
        "INSERT INTO TInfo_NVR (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType, "
        "IDForLoginIPServer) VALUES ('old', '10.1.1.1', 'admin', 'clear''pw', 8000, '', '', 0, '')";
};

// The one row of the e-mail settings: storing is the same as rewriting.
struct EmailTable {
    using Record = Kelo7310::tagEmailData;
    static constexpr const char* kTable = "TCfg_Email";
    static constexpr const char* kColumn = "SMTPPwd";
    // This record has no LSH and no insert, so the tests skip their steps about a second row.
    static constexpr bool kInserts = false;
    // No column list is given, so the seven values have to follow the order of the table's
    // columns.
    static constexpr const char* kLegacyRow =
        "INSERT INTO TCfg_Email VALUES ('smtp.example.org', 25, 'user', 'clear''pw', 'a@example.org', "
        "'b@example.org', 0)";
    static void SetPassword(Record& rec, const std::string& password) { CopyFieldText(rec.SMTPPwd, password); }
    static std::string Password(const Record& rec) { return FieldText(rec.SMTPPwd); }
    static bool Unrevealable(const Record& rec) { return rec.SMTPPwdUnrevealable; }
    static void MarkNotStored(Record& rec) { rec.SMTPPwdNotStored = true; }
    static void SetOther(Record& rec, const std::string& text) { CopyFieldText(rec.SMTPAddr, text); }
    static std::string Other(const Record& rec) { return FieldText(rec.SMTPAddr); }
    static bool Store(Record& rec) { return Kelo7310::CEmailDataProcess::Update(rec); }
    static bool Update(const Record& rec) { return Kelo7310::CEmailDataProcess::Update(rec); }
    // Wraps the single record in a vector, so the tests can check size() as they do for the login
    // tables: one element if Select succeeds, none if it fails.
    static std::vector<Record> Load() {
        std::vector<Record> all(1);
        if (!Kelo7310::CEmailDataProcess::Select(all[0])) {
            all.clear();
        }
        return all;
    }
};

// Takes every error while registered, as the running program does, and
// keeps them.
class StoredPasswordReceiver : public Kelo7310::CErrorImpl {
public:
    // The manager is given the address of this object, so registration has to last exactly as long
    // as the object. Tests use a block scope to decide from which point errors are no longer
    // received.
    StoredPasswordReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~StoredPasswordReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    // The error is copied because the pointer belongs to the caller. The lock is needed since a
    // report can come from another thread than the one that reads the list.
    bool Receive(const CError* error) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_errors.push_back(*error);
        return true;
    }
    // Returns copies in the order of arrival, filtered by first level code. The tests ask for
    // kNoticeCode to get the notices about the key and for 3 to get the failures of a table.
    std::vector<CError> Errors(int firstLevel) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<CError> out;
        for (const CError& error : m_errors) {
            if (error.GetFirstLevelCode() == firstLevel) {
                out.push_back(error);
            }
        }
        return out;
    }

private:
    std::mutex m_mutex;
    std::vector<CError> m_errors;
};

// Runs one job on a worker thread and reports how the job ended.
class StoredPasswordWorker : public Kelo7310::CBaseThread {
public:
    explicit StoredPasswordWorker(std::function<void()> job) : m_job(std::move(job)) {}
    // The thread has to end before m_job and m_ended are destroyed, because Run uses both.
    ~StoredPasswordWorker() override { EndThread(); }
    // Call this once per worker: a promise gives out its future a single time and throws at a
    // second request.
    std::future<bool> Ended() { return m_ended.get_future(); }  // true: it threw

protected:
    // The promise is set before the exception is passed on, so the waiting test learns the outcome
    // while the base class still meets the exception itself. The job may run only once, since
    // setting the promise a second time would throw.
    bool Run() override {
        try {
            m_job();
        } catch (...) {
            m_ended.set_value(true);
            throw;
        }
        m_ended.set_value(false);
        return false;
    }

private:
    std::function<void()> m_job;
    std::promise<bool> m_ended;
};

// Each typed test runs once for each adapter in StoredPasswordTables, so four tests and four
// adapters make sixteen runs, each with a fixture object of its own.
template <class Table>
class StoredPasswordTableTest : public kelotest::DBFixture {
protected:
    // The column as it lies in the (only) row.
    static std::string RawPassword() {
        // There is no WHERE and just the first row is read, so the result is clear only while the
        // table holds one row. Tests that add another remove it before they call this again.
        CSQLite3Recordset rs;
        CBaseProcess::Execute(std::string("SELECT ") + Table::kColumn + " FROM " + Table::kTable, rs);
        return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
    }
};

using StoredPasswordTables = ::testing::Types<DeviceTable, DecoderTable, StorageServerTable, EmailTable>;
TYPED_TEST_SUITE(StoredPasswordTableTest, StoredPasswordTables);

TYPED_TEST(StoredPasswordTableTest, PasswordIsProtectedAtRestAndGivenBackInClear) {
    typename TypeParam::Record rec;
    TypeParam::SetPassword(rec, "s3cret-Pa'ssword");
    TypeParam::Store(rec);

    // The call needs this-> because RawPassword comes from a base class that depends on the
    // template parameter.
    const std::string raw = this->RawPassword();
    EXPECT_TRUE(CStoredSecret::IsProtected(raw)) << raw;
    // IsProtected looks at the form of the value; this search makes sure that the readable start
    // of the password is not contained in it.
    EXPECT_EQ(raw.find("s3cret"), std::string::npos);
    auto all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TypeParam::Password(all[0]), "s3cret-Pa'ssword");

    // An empty password stays an empty text.
    TypeParam::SetPassword(all[0], "");
    TypeParam::Update(all[0]);
    EXPECT_EQ(this->RawPassword(), "");
    all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TypeParam::Password(all[0]), "");
}

TYPED_TEST(StoredPasswordTableTest, LegacyClearValueIsReadAndProtectedAtTheNextSave) {
    CBaseProcess::Execute(TypeParam::kLegacyRow);
    auto all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TypeParam::Password(all[0]), "clear'pw");
    EXPECT_EQ(this->RawPassword(), "clear'pw") << "reading changes nothing";

    // The record is written back exactly as it was read. Saving alone turns the clear value into a
    // protected one, so an older database is converted row by row as its records are saved.
    TypeParam::Update(all[0]);
    const std::string raw = this->RawPassword();
    EXPECT_TRUE(CStoredSecret::IsProtected(raw)) << raw;
    EXPECT_EQ(raw.find("clear"), std::string::npos);
    all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TypeParam::Password(all[0]), "clear'pw");
}

// The key file missing, replaced, damaged or exposed while protected values
// are present: nothing is overwritten, the password reads as "cannot be
// revealed", the operator is told, only CError leaves the table class (also
// on a worker thread, which survives), and the right key brings it back.
TYPED_TEST(StoredPasswordTableTest, MissingOrChangedKeyNeverDestroysThePassword) {
    typename TypeParam::Record rec;
    TypeParam::SetPassword(rec, "s3cret");
    TypeParam::Store(rec);
    const std::string raw = this->RawPassword();
    ASSERT_TRUE(CStoredSecret::IsProtected(raw));
    const std::string keyFile = this->Database().KeyFile();
    // The bytes of the right key are kept for the last case, where the content is correct and the
    // file mode alone is the reason for refusal.
    const std::string key = kelotest::ReadFileBytes(keyFile);

    // Each make prepares the file, or leaves it out, at a path of its own, and the loop then
    // selects that path as the key file. The password row is shared by all cases, so a case that
    // altered it would fail the comparison with raw.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"missing", [](const std::string&) {}},
        {"replaced",
         [](const std::string& path) {
             // CreateKey works on the selected key file, so the path has to be set first. The
             // result is a sound key, but not the one this database was protected with.
             CStoredSecret::SetKeyFile(path);
             ASSERT_TRUE(CStoredSecret::CreateKey());
         }},
        {"wrong size",
         [](const std::string& path) {
             // The mode is set to 0600 so that the length of 31 bytes is the one thing wrong with
             // this file.
             ASSERT_TRUE(kelotest::WriteFileBytes(path, std::string(31, 'k')));
             ::chmod(path.c_str(), 0600);
         }},
        {"a folder", [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }},
        {"readable by others",
         [&key](const std::string& path) {
             ASSERT_TRUE(kelotest::WriteFileBytes(path, key));
             ::chmod(path.c_str(), 0644);
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives case1.key to case5.key, so no case finds a file left by an earlier
        // one.
        const std::string path = this->Database().Folder() + "case" + std::to_string(++n) + ".key";
        c.make(path);
        CStoredSecret::SetKeyFile(path);
        // Remembered rather than assumed, because the "missing" case starts without a file while
        // others have one; the check at the end of the loop compares with it.
        const bool existed = kelotest::FileExists(path);
        {
            // While this receiver lives, the refusal below is collected instead of thrown. It goes
            // at the end of the block, and the steps after it rely on that.
            StoredPasswordReceiver receiver;
            auto all = TypeParam::Load();
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(TypeParam::Password(all[0]), "");
            // The flag is what tells this record from one whose password really is empty, as both
            // carry an empty text.
            EXPECT_TRUE(TypeParam::Unrevealable(all[0]));
            const auto notices = receiver.Errors(CSecretKeyGuard::kNoticeCode);
            ASSERT_EQ(notices.size(), 1u) << "told once";
            EXPECT_EQ(notices[0].GetSecondLevelCode(), 1);

            // Saved as it was read: the stored value stays.
            TypeParam::Update(all[0]);
            // On a readable record an empty password is stored as an empty text. Here the same
            // empty text comes with the Unrevealable flag set, and writing it would destroy the
            // only copy of the password.
            EXPECT_EQ(this->RawPassword(), raw);
            EXPECT_TRUE(receiver.Errors(3).empty());

            // A new password is refused, as a table failure that says what to do.
            TypeParam::SetPassword(all[0], "new-secret");
            TypeParam::Update(all[0]);
            EXPECT_EQ(this->RawPassword(), raw);
            // Exactly one entry is expected, because the save before it was accepted without a
            // table failure.
            const auto refusals = receiver.Errors(3);
            ASSERT_EQ(refusals.size(), 1u);
            EXPECT_EQ(refusals[0].GetSecondLevelCode(), CSecretKeyGuard::kKeyRefusedCode);
            // The operator has to find the file and know the next step, so the message must
            // contain the path of the key file and the word "restart".
            EXPECT_NE(refusals[0].GetMessage().find(path), std::string::npos) << refusals[0].GetMessage();
            EXPECT_NE(refusals[0].GetMessage().find("restart"), std::string::npos);
        }
        auto all = TypeParam::Load();
        ASSERT_EQ(all.size(), 1u);
        TypeParam::SetPassword(all[0], "new-secret");
        EXPECT_THROW(TypeParam::Update(all[0]), CError) << "without receivers";
        {
            // The job refers to the record by reference, so the worker sits in an inner block and
            // is gone before the vector is. Its future is taken before the thread starts.
            StoredPasswordWorker worker([&all] { TypeParam::Update(all[0]); });
            std::future<bool> ended = worker.Ended();
            ASSERT_TRUE(worker.BeginThread());
            // get() blocks until the job has ended, so the comparison of the stored value below
            // cannot run ahead of the worker's write.
            EXPECT_TRUE(ended.get()) << "the worker met the CError";
            EXPECT_EQ(worker.EndThread(), 0);
        }
        EXPECT_EQ(this->RawPassword(), raw);
        EXPECT_EQ(kelotest::FileExists(path), existed) << "no key made in its place";
    }

    // The right key back in place: the password reads again.
    CStoredSecret::SetKeyFile(keyFile);
    const auto all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TypeParam::Password(all[0]), "s3cret");
    EXPECT_FALSE(TypeParam::Unrevealable(all[0]));
}

// The key at hand refusing a password never stops the rest of a row: an
// update stores every other column and keeps the stored password, and a
// record marked as refused keeps it at its next writes without a second
// refusal; a new row is not stored at all, and a row holding its password in
// clear (an older database) keeps it so.
TYPED_TEST(StoredPasswordTableTest, ARefusedPasswordLeavesTheRestOfTheRowStored) {
    typename TypeParam::Record rec;
    TypeParam::SetPassword(rec, "s3cret");
    ASSERT_TRUE(TypeParam::Store(rec));
    const std::string raw = this->RawPassword();
    const std::string keyFile = this->Database().KeyFile();
    ASSERT_EQ(::chmod(keyFile.c_str(), 0644), 0);
    // The path is the same as before; it is set again after the chmod so that the file is judged
    // with its new mode.
    CStoredSecret::SetKeyFile(keyFile);
    StoredPasswordReceiver receiver;
    // Counts all table failures so far, not those since the last call: 1 after the first refused
    // update, and still 1 after the write of the marked record.
    const auto refusals = [&receiver] { return receiver.Errors(3).size(); };

    auto all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    TypeParam::SetOther(all[0], "changed");
    TypeParam::SetPassword(all[0], "new-secret");
    // False does not mean that nothing was written: the other column is stored and only the
    // password is held back. A caller must not take it as a reason to assume the old row.
    EXPECT_FALSE(TypeParam::Update(all[0]));
    EXPECT_EQ(this->RawPassword(), raw);
    // The value is loaded afresh, since the record in memory would show the change even if it had
    // not been stored.
    EXPECT_EQ(TypeParam::Other(TypeParam::Load().at(0)), "changed");
    EXPECT_EQ(refusals(), 1u);

    TypeParam::MarkNotStored(all[0]);
    TypeParam::SetOther(all[0], "again");
    EXPECT_FALSE(TypeParam::Update(all[0]));
    EXPECT_EQ(this->RawPassword(), raw);
    EXPECT_EQ(TypeParam::Other(TypeParam::Load().at(0)), "again");
    EXPECT_EQ(refusals(), 1u) << "told once";

    if constexpr (TypeParam::kInserts) {
        typename TypeParam::Record fresh;
        // A refused insert must leave LSH as it was. If it took over the key of the last inserted
        // row, a later update of this record would overwrite that other row.
        const auto key = fresh.LSH;
        TypeParam::SetPassword(fresh, "new-secret");
        EXPECT_FALSE(TypeParam::Store(fresh));
        EXPECT_EQ(fresh.LSH, key) << "no key of another row";
        EXPECT_EQ(TypeParam::Load().size(), 1u) << "no row without its password";
        EXPECT_EQ(refusals(), 2u);
        typename TypeParam::Record open;
        EXPECT_TRUE(TypeParam::Store(open)) << "an empty password needs no key";
        EXPECT_EQ(TypeParam::Load().size(), 2u);
        // The extra row is removed because the UPDATE below has no WHERE and the raw read expects
        // a single row.
        CBaseProcess::Execute(std::string("DELETE FROM ") + TypeParam::kTable +
                              " WHERE LSH = " + std::to_string(open.LSH));
    }

    // Written by a plain statement, so the value stays in clear although the key at hand is
    // refused. Reading it needs no key.
    CBaseProcess::Execute(std::string("UPDATE ") + TypeParam::kTable + " SET " + TypeParam::kColumn + " = 'clear''pw'");
    all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TypeParam::Password(all[0]), "clear'pw");
    TypeParam::SetOther(all[0], "older");
    // A login row keeps it as it is, untold; the e-mail settings, whose
    // password is typed anew at each Save, are told.
    EXPECT_EQ(TypeParam::Update(all[0]), TypeParam::kInserts);
    EXPECT_EQ(this->RawPassword(), "clear'pw");
    EXPECT_EQ(TypeParam::Other(TypeParam::Load().at(0)), "older");
    // Both kinds of table arrive at 2 by different ways: a login table through the refused insert,
    // the e-mail settings, which skip that part, through the update just made.
    EXPECT_EQ(refusals(), 2u);
}

using StoredPasswordKeyTest = kelotest::DBFixture;

TEST_F(StoredPasswordKeyTest, KeyCheckTableIsCreatedWhereADatabaseLacksIt) {
    CBaseProcess::Execute("DROP TABLE TSYS_KEYCHECK");
    // The guard remembers its judgement, so after a change behind its back it has to forget it;
    // the next use then looks at the database again.
    CSecretKeyGuard::Forget();
    // A new database starts without a key file, which is what makes the check after the insert
    // meaningful.
    ASSERT_FALSE(kelotest::FileExists(Database().KeyFile()));

    Kelo7310::tagDeviceData rec;
    CopyFieldText(rec.UserPwd, "s3cret");
    Kelo7310::CDeviceDataProcess::InsertInto(rec);
    EXPECT_TRUE(kelotest::FileExists(Database().KeyFile())) << "no password depended on a key: one is made";
    CSQLite3Recordset rs;
    // The subquery returns the number of rows beside the value, so one read shows both the check
    // value and that it is there only once.
    CBaseProcess::Execute("SELECT CheckValue, (SELECT COUNT(*) FROM TSYS_KEYCHECK) FROM TSYS_KEYCHECK", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(rs.GetString(0), CStoredSecret::KeyCheckValue());
    EXPECT_EQ(rs.GetInt(1), 1);
}

// A database of an older version has protected values but no check: the
// key they decrypt with becomes the database's key.
TEST_F(StoredPasswordKeyTest, CheckOfAnOlderDatabaseIsTakenFromItsPasswords) {
    Kelo7310::tagDeviceData rec;
    CopyFieldText(rec.UserPwd, "s3cret");
    Kelo7310::CDeviceDataProcess::InsertInto(rec);
    // The key file and the protected password stay; only the record of which key belongs to the
    // database is gone.
    CBaseProcess::Execute("DELETE FROM TSYS_KEYCHECK");
    CSecretKeyGuard::Forget();
    // GetState does more than report here: it tries the key on the stored password and, as that
    // works, writes the check value that is read below.
    EXPECT_EQ(CSecretKeyGuard::GetState(), CSecretKeyGuard::State::Usable);
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT CheckValue FROM TSYS_KEYCHECK", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(rs.GetString(0), CStoredSecret::KeyCheckValue());

    // Without its key file no new key is made for it.
    CBaseProcess::Execute("DELETE FROM TSYS_KEYCHECK");
    CStoredSecret::SetKeyFile(Database().Folder() + "gone.key");
    // The device password still depends on the lost key, so a new key would only hide the loss.
    // The state has to be Missing, without a file being made.
    EXPECT_EQ(CSecretKeyGuard::GetState(), CSecretKeyGuard::State::Missing);
    EXPECT_FALSE(kelotest::FileExists(Database().Folder() + "gone.key"));
}

TEST_F(StoredPasswordKeyTest, ValueMovedToAnotherColumnDoesNotDecrypt) {
    Kelo7310::tagDeviceData device;
    CopyFieldText(device.UserPwd, "device-secret");
    Kelo7310::CDeviceDataProcess::InsertInto(device);
    Kelo7310::tagNVRData server;
    Kelo7310::CNVRDataProcess::InsertInto(server);
    Kelo7310::tagDecoderData decoder;
    Kelo7310::CDecoderDataProcess::InsertInto(decoder);
    // The encrypted value is copied unchanged and the key is the right one throughout. What fails
    // is the place: a value is protected for a named table and column, as in Protect with
    // "TInfo_Device.UserPwd".
    CBaseProcess::Execute("UPDATE TInfo_NVR SET UserPwd = (SELECT UserPwd FROM TInfo_Device)");
    CBaseProcess::Execute("UPDATE TInfo_Decoder SET UserPwd = (SELECT UserPwd FROM TInfo_Device)");

    std::vector<Kelo7310::tagNVRData> servers;
    Kelo7310::CNVRDataProcess::SelectAll(servers);
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_STREQ(servers[0].UserPwd, "");
    EXPECT_TRUE(servers[0].UserPwdUnrevealable);
    std::vector<Kelo7310::tagDecoderData> decoders;
    Kelo7310::CDecoderDataProcess::SelectAll(decoders);
    ASSERT_EQ(decoders.size(), 1u);
    EXPECT_TRUE(decoders[0].UserPwdUnrevealable);
    std::vector<Kelo7310::tagDeviceData> devices;
    Kelo7310::CDeviceDataProcess::SelectAll(devices);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_STREQ(devices[0].UserPwd, "device-secret") << "in its own column it still reads";
}

// A database staged by an import from another machine: the notice names
// exactly the devices and servers whose passwords cannot be revealed here.
TEST_F(StoredPasswordKeyTest, ImportNoticeListsExactlyThePasswordsThatCannotBeRevealed) {
    Kelo7310::tagDeviceData local;
    Kelo7310::CDeviceDataProcess::InsertInto(local);  // this machine's key exists and is judged
    ASSERT_EQ(CSecretKeyGuard::GetState(), CSecretKeyGuard::State::Usable);
    // Taken while this machine's key is selected, because KeyCheckValue follows the key in use and
    // the key is switched further down.
    const std::string localCheck = CStoredSecret::KeyCheckValue();
    const std::string otherKey = Database().Folder() + "other-machine.key";

    const std::string staged = Database().Folder() + "staged.db";
    kelotest::CreateDatabaseFromScript(staged);
    {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(staged);
        // Name and value are bound, so the apostrophe in "Lobby's cam" needs no doubling.
        const auto device = [&conn](const char* name, const std::string& stored) {
            conn.Execute("INSERT INTO TInfo_Device (Name, UserPwd) VALUES (?, ?)", {name, stored});
        };
        // Protected with this machine's key, so it counts as protected but must not be listed. The
        // next two rows hold no protected value and must not count at all.
        device("here", CStoredSecret::Protect("p1", "TInfo_Device.UserPwd"));
        device("plain", "clear-pw");
        device("empty", "");
        // From here on values are protected with the other machine's key, and the check row
        // written at the end names that key too.
        CStoredSecret::SetKeyFile(otherKey);
        ASSERT_TRUE(CStoredSecret::CreateKey());
        device("Lobby's cam", CStoredSecret::Protect("p2", "TInfo_Device.UserPwd"));
        device("gate", CStoredSecret::Protect("p3", "TInfo_Device.UserPwd"));
        conn.Execute("INSERT INTO TInfo_NVR (Name, UserPwd) VALUES ('recorder', ?)",
                     {CStoredSecret::Protect("p4", "TInfo_NVR.UserPwd")});
        conn.Execute("INSERT INTO TSYS_KEYCHECK VALUES (?)", {CStoredSecret::KeyCheckValue()});
        conn.Close();
    }
    // The audit asks what can be revealed on this machine, so its own key has to be selected again
    // before the call.
    CStoredSecret::SetKeyFile(Database().KeyFile());

    StoredPasswordReceiver receiver;
    const Kelo7310::tagStoredPasswordAudit audit = CSecretKeyGuard::AuditImportedDatabase(staged);
    // The four are p1 to p4. Only p1 opens with the local key, which leaves three that cannot be
    // revealed.
    EXPECT_EQ(audit.ProtectedCount, 4);
    ASSERT_EQ(audit.Unrevealable.size(), 3u);
    std::vector<std::string> names;
    for (const auto& entry : audit.Unrevealable) {
        names.push_back(entry.Kind + ":" + entry.Name);
    }
    // The order matters as well: the devices come first, in the order of their rows, and then the
    // storage servers.
    EXPECT_EQ(names, (std::vector<std::string>{"device:Lobby's cam", "device:gate", "storage server:recorder"}));
    const auto notices = receiver.Errors(CSecretKeyGuard::kNoticeCode);
    ASSERT_EQ(notices.size(), 1u);
    // The second level code tells the notices apart: 3 for an import, 1 for an unusable key in the
    // tests above.
    EXPECT_EQ(notices[0].GetSecondLevelCode(), 3);
    EXPECT_EQ(notices[0].GetMessage(), CSecretKeyGuard::NoticeText(audit));
    EXPECT_NE(notices[0].GetMessage().find("device \"Lobby's cam\", device \"gate\", storage server \"recorder\""),
              std::string::npos)
        << notices[0].GetMessage();
    // The search finds these letters inside longer words too, so wording such as "where" in the
    // notice would also fail here.
    EXPECT_EQ(notices[0].GetMessage().find("here"), std::string::npos);

    // The staged database now names this machine's key.
    Kelo7310::CSQLite3Conn conn;
    conn.Open(staged);
    CSQLite3Recordset rs;
    conn.Execute("SELECT CheckValue, (SELECT COUNT(*) FROM TSYS_KEYCHECK) FROM TSYS_KEYCHECK", rs);
    ASSERT_FALSE(rs.m_bEOF);
    // The staged file came with the other key's check value. The audit has replaced it, and the
    // count of 1 shows that no second row was added.
    EXPECT_EQ(rs.GetString(0), localCheck);
    EXPECT_EQ(rs.GetInt(1), 1);
}

}  // namespace
