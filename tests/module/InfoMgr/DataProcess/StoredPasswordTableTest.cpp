#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDecoderDataProcess.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/CEmailDataProcess.h"
#include "InfoMgr/DataProcess/CNVRDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CStoredSecret.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CopyFieldText;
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
    static void SetPassword(Record& rec, const std::string& password) { CopyFieldText(rec.UserPwd, password); }
    static std::string Password(const Record& rec) { return FieldText(rec.UserPwd); }
    static void Store(Record& rec) { Process::InsertInto(rec); }
    static void Update(const Record& rec) { Process::Update(rec); }
    static std::vector<Record> Load() {
        std::vector<Record> all;
        Process::SelectAll(all);
        return all;
    }
};

struct DeviceTable : LoginTable<Kelo7310::CDeviceDataProcess, Kelo7310::tagDeviceData> {
    static constexpr const char* kTable = "TInfo_Device";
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
    static constexpr const char* kLegacyRow =
        "INSERT INTO TCfg_Email VALUES ('smtp.example.org', 25, 'user', 'clear''pw', 'a@example.org', "
        "'b@example.org', 0)";
    static void SetPassword(Record& rec, const std::string& password) { CopyFieldText(rec.SMTPPwd, password); }
    static std::string Password(const Record& rec) { return FieldText(rec.SMTPPwd); }
    static void Store(Record& rec) { Kelo7310::CEmailDataProcess::Update(rec); }
    static void Update(const Record& rec) { Kelo7310::CEmailDataProcess::Update(rec); }
    static std::vector<Record> Load() {
        std::vector<Record> all(1);
        if (!Kelo7310::CEmailDataProcess::Select(all[0])) {
            all.clear();
        }
        return all;
    }
};

template <class Table>
class StoredPasswordTableTest : public kelotest::DBFixture {
protected:
    // The column as it lies in the (only) row.
    static std::string RawPassword() {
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

    const std::string raw = this->RawPassword();
    EXPECT_TRUE(CStoredSecret::IsProtected(raw)) << raw;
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

    TypeParam::Update(all[0]);
    const std::string raw = this->RawPassword();
    EXPECT_TRUE(CStoredSecret::IsProtected(raw)) << raw;
    EXPECT_EQ(raw.find("clear"), std::string::npos);
    all = TypeParam::Load();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TypeParam::Password(all[0]), "clear'pw");
}

}  // namespace
