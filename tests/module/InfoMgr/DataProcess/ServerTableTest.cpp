/*
 * Stores storage server and stream media server records in a database supplied by the fixture and
 * reads them back to see that nothing is lost or altered. A test fills a record and passes it to
 * InsertInto, which writes the new row's key into LSH; updates, deletes and lookups then go by
 * that key, so the insert has to come first. SelectAll brings the rows back for comparison field
 * by field. ServerTableRaw goes past the record classes to one stored column, where the reading
 * code cannot hide a wrong value.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CNVRDataProcess.h"
#include "InfoMgr/DataProcess/CSMSDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CNVRDataProcess;
using Kelo7310::CSMSDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::tagNVRData;
using Kelo7310::tagSMSData;

// Field by field: the records have padding bytes that a byte compare would
// read.
::testing::AssertionResult NVRSame(const tagNVRData& a, const tagNVRData& b) {
    // strcmp stops at the terminator, so leftovers behind a shorter text are no difference. The
    // flags UserPwdUnrevealable and UserPwdNotStored are not compared.
    if (a.LSH == b.LSH && std::strcmp(a.Name, b.Name) == 0 && std::strcmp(a.Address, b.Address) == 0 &&
        std::strcmp(a.UserName, b.UserName) == 0 && std::strcmp(a.UserPwd, b.UserPwd) == 0 && a.Port == b.Port &&
        std::strcmp(a.Identifier, b.Identifier) == 0 && std::strcmp(a.IPServerAddr, b.IPServerAddr) == 0 &&
        a.LoginType == b.LoginType && std::strcmp(a.IDForLoginIPServer, b.IDForLoginIPServer) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "storage servers " << a.LSH << " and " << b.LSH << " differ";
}

::testing::AssertionResult SMSSame(const tagSMSData& a, const tagSMSData& b) {
    if (a.LSH == b.LSH && std::strcmp(a.Name, b.Name) == 0 && std::strcmp(a.Address, b.Address) == 0 &&
        a.Port == b.Port && a.Protocol == b.Protocol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "stream media servers " << a.LSH << " and " << b.LSH << " differ";
}

// Port, LoginType and the remaining fields keep the defaults of a new record. snprintf cuts a text
// that is too long for its field and still terminates it.
tagNVRData ServerTableNVR(const char* name, const char* identifier, const char* password) {
    tagNVRData rec;
    std::snprintf(rec.Name, sizeof(rec.Name), "%s", name);
    std::snprintf(rec.Address, sizeof(rec.Address), "%s", "192.168.1.20");
    std::snprintf(rec.UserName, sizeof(rec.UserName), "%s", "admin");
    std::snprintf(rec.UserPwd, sizeof(rec.UserPwd), "%s", password);
    std::snprintf(rec.Identifier, sizeof(rec.Identifier), "%s", identifier);
    return rec;
}

// A column name cannot be bound as a parameter, so it is joined into the statement, while the key
// is bound. The cast lets a number be read as text too, and "<no row>" keeps a missing row apart
// from an empty value.
std::string ServerTableRaw(const char* column, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(std::string("SELECT CAST(") + column + " AS TEXT) FROM TInfo_NVR WHERE LSH = ?", {lsh}, rs);
    return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
}

// N is deduced from the array itself, so each field is filled to its last usable character: an
// array of 257 bytes gets 256 characters and the terminator.
template <std::size_t N>
void ServerTableFill(char (&field)[N], char c) {
    std::memset(field, c, N - 1);
    field[N - 1] = '\0';
}

using ServerTableTest = kelotest::DBFixture;

// An apostrophe ends a text literal in SQL, so values made of nothing else break a statement that
// joins them in unescaped. Full fields also show a text that is cut short by one character.
TEST_F(ServerTableTest, StorageServerRowOfApostrophesIsStoredWhole) {
    tagNVRData rec;
    ServerTableFill(rec.Name, '\'');
    ServerTableFill(rec.Address, '\'');
    ServerTableFill(rec.UserName, '\'');
    ServerTableFill(rec.UserPwd, '\'');
    ServerTableFill(rec.Identifier, '\'');
    ServerTableFill(rec.IPServerAddr, '\'');
    ServerTableFill(rec.IDForLoginIPServer, '\'');
    rec.Port = 65535;
    rec.LoginType = Kelo7310::LoginType::PrivateDomain;
    CNVRDataProcess::InsertInto(rec);
    // The key -1 stands for a record that has no row yet. The test stops here if it is still set,
    // because the raw reads and the updates below need a real key.
    ASSERT_NE(rec.LSH, static_cast<unsigned int>(-1));
    EXPECT_EQ(ServerTableRaw("Port", rec.LSH), "65535");
    EXPECT_EQ(ServerTableRaw("Identifier", rec.LSH), std::string(256, '\''));

    // The vector starts with two default records, so a size of 1 afterwards proves that SelectAll
    // replaces the content instead of appending to it.
    std::vector<tagNVRData> all(2);
    CNVRDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(NVRSame(all[0], rec));
    // 65535 is the highest port number; passed through a signed 16-bit value it would come back as
    // -1.
    EXPECT_EQ(all[0].Port, 65535);

    // The same through an update of every column.
    ServerTableFill(rec.Name, 'x');
    rec.Port = 1;
    CNVRDataProcess::Update(rec);
    ServerTableFill(rec.Name, '\'');
    rec.Port = 65535;
    CNVRDataProcess::Update(rec);
    CNVRDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(NVRSame(all[0], rec));
}

TEST_F(ServerTableTest, NewRecordsKeepTheirDefaults) {
    tagNVRData nvr;
    CNVRDataProcess::InsertInto(nvr);
    tagSMSData sms;
    CSMSDataProcess::InsertInto(sms);

    std::vector<tagNVRData> nvrs;
    CNVRDataProcess::SelectAll(nvrs);
    ASSERT_EQ(nvrs.size(), 1u);
    EXPECT_EQ(nvrs[0].Port, 8000);
    EXPECT_EQ(nvrs[0].LoginType, Kelo7310::LoginType::IPAddress);
    EXPECT_STREQ(nvrs[0].UserPwd, "");
    // An empty password in the loaded record is not proof enough, since one that cannot be
    // revealed also reads as empty. The raw column settles it.
    EXPECT_EQ(ServerTableRaw("UserPwd", nvr.LSH), "") << "an empty password is stored empty";

    std::vector<tagSMSData> smss;
    CSMSDataProcess::SelectAll(smss);
    ASSERT_EQ(smss.size(), 1u);
    EXPECT_EQ(smss[0].Port, 554);
    EXPECT_EQ(smss[0].Protocol, tagSMSData::DefaultProtocol);
    EXPECT_EQ(smss[0].LSH, sms.LSH);
}

// The lookup leaves out the row with the given key, so a server saved again does not clash with
// its own identifier. With the key -1 no row is left out.
TEST_F(ServerTableTest, IdentifierExistsOnlyOnAnotherRow) {
    EXPECT_FALSE(CNVRDataProcess::IsIdentifierExistWithoutLSH("SN'7", static_cast<unsigned int>(-1))) << "empty table";

    tagNVRData a = ServerTableNVR("a", "SN'7", "");
    tagNVRData b = ServerTableNVR("b", "SN8", "");
    CNVRDataProcess::InsertInto(a);
    CNVRDataProcess::InsertInto(b);

    const struct {
        const char* identifier;
        unsigned int lsh;
        bool exists;
    } cases[] = {
        {"SN'7", a.LSH, false},                         // only its own row
        {"SN'7", b.LSH, true},                          // another server has it
        {"SN'7", static_cast<unsigned int>(-1), true},  // a server not yet stored
        {"SN7", b.LSH, false},                          // the apostrophe counts
        {"SN'7' OR '1'='1", b.LSH, false},              // a value, never statement text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(CNVRDataProcess::IsIdentifierExistWithoutLSH(c.identifier, c.lsh), c.exists);
    }
}

// The middle one of three rows is deleted, so a delete that reached a neighbour on either side
// would show.
TEST_F(ServerTableTest, StorageServerDeleteAndDeleteAll) {
    tagNVRData a = ServerTableNVR("a", "1", "");
    tagNVRData b = ServerTableNVR("b", "2", "");
    tagNVRData c = ServerTableNVR("c", "3", "");
    CNVRDataProcess::InsertInto(a);
    CNVRDataProcess::InsertInto(b);
    CNVRDataProcess::InsertInto(c);
    // Keys grow with each insert, and the checks by position below rely on SelectAll returning the
    // rows in that order.
    EXPECT_LT(a.LSH, b.LSH);
    EXPECT_LT(b.LSH, c.LSH);

    CNVRDataProcess::Delete(b.LSH);
    std::vector<tagNVRData> all;
    CNVRDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].LSH, a.LSH);
    EXPECT_EQ(all[1].LSH, c.LSH);

    CNVRDataProcess::DeleteAll();
    // The vector still holds two records from the previous read; reading an empty table has to
    // clear them.
    CNVRDataProcess::SelectAll(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(ServerTableTest, StreamMediaServerRoundTripUpdateAndDelete) {
    tagSMSData rec;
    std::snprintf(rec.Name, sizeof(rec.Name), "%s", "Lobby's relay");
    std::snprintf(rec.Address, sizeof(rec.Address), "%s", "10.0.0.'9");
    rec.Port = 65535;
    CSMSDataProcess::InsertInto(rec);
    // A second row, left at its defaults, is there to reveal an Update or Delete that touches more
    // than the row with the given key.
    tagSMSData other;
    CSMSDataProcess::InsertInto(other);

    std::vector<tagSMSData> all;
    CSMSDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(SMSSame(all[0], rec));

    rec.Port = 8554;
    rec.Protocol = static_cast<tagSMSData::ProtocolType>(2);
    std::snprintf(rec.Name, sizeof(rec.Name), "%s", "renamed");
    CSMSDataProcess::Update(rec);
    CSMSDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(SMSSame(all[0], rec));
    EXPECT_TRUE(SMSSame(all[1], other)) << "the other row is untouched";

    CSMSDataProcess::Delete(rec.LSH);
    CSMSDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].LSH, other.LSH);
    CSMSDataProcess::DeleteAll();
    CSMSDataProcess::SelectAll(all);
    EXPECT_TRUE(all.empty());
}

}  // namespace
