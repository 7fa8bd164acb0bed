#include <string>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSpencialTablePassword.h"
#include "Public/CPasswordStorageMgr.h"
#include "Public/CStoredSecret.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CPasswordStorageMgr;
using Kelo7310::CSpencialTablePassword;
using Kelo7310::CSQLite3Recordset;

struct PasswordStoreRow {
    std::string symbol1;
    int size1 = -1;
    std::string symbol2;
    int size2 = -1;
};

int PasswordStoreRows() {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT COUNT(*) FROM TSpecial1", rs);
    return rs.m_bEOF ? -1 : rs.GetInt(0);
}

PasswordStoreRow PasswordStoreRead() {
    PasswordStoreRow row;
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TSpecial1", rs);
    if (!rs.m_bEOF) {
        row.symbol1 = rs.GetString(0);
        row.size1 = rs.GetInt(1);
        row.symbol2 = rs.GetString(2);
        row.size2 = rs.GetInt(3);
    }
    return row;
}

using PasswordStorageMgrTest = kelotest::DBFixture;

TEST_F(PasswordStorageMgrTest, CreatesTheTableAndAnEmptyRow) {
    CBaseProcess::Execute("DROP TABLE TSpecial1");
    ASSERT_FALSE(CSpencialTablePassword::IsTableCreate());
    CPasswordStorageMgr store;
    EXPECT_TRUE(CSpencialTablePassword::IsTableCreate());
    EXPECT_EQ(PasswordStoreRows(), 1);
    const PasswordStoreRow row = PasswordStoreRead();
    EXPECT_EQ(row.symbol1, "");
    EXPECT_EQ(row.size1, 0);
    EXPECT_EQ(row.symbol2, "");
    EXPECT_EQ(row.size2, 0);

    // The shipped table without a row gets one as well.
    CBaseProcess::Execute("DELETE FROM TSpecial1");
    CPasswordStorageMgr again;
    EXPECT_EQ(PasswordStoreRows(), 1);
}

TEST_F(PasswordStorageMgrTest, StoresTheUserPlainAndThePasswordProtected) {
    CPasswordStorageMgr store;
    store.SetUserAndPassword("ab", "secret-pass");
    const PasswordStoreRow row = PasswordStoreRead();
    EXPECT_EQ(row.symbol1, "YWI") << "Base64 without the trailing '='";
    EXPECT_EQ(row.size1, 2);
    EXPECT_TRUE(Kelo7310::CStoredSecret::IsProtected(row.symbol2));
    EXPECT_NE(row.symbol2, CSpencialTablePassword::EncodePlain("secret-pass"));
    EXPECT_EQ(row.size2, 11);

    std::string user;
    std::string password;
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ(user, "ab");
    EXPECT_EQ(password, "secret-pass");

    // The same values again write nothing.
    CBaseProcess::Execute("UPDATE TSpecial1 SET Size1 = 99");
    store.SetUserAndPassword("ab", "secret-pass");
    EXPECT_EQ(PasswordStoreRead().size1, 99);

    // A row that exists is read, not changed, by a new store.
    store.SetUserAndPassword("ab", "other");
    const PasswordStoreRow before = PasswordStoreRead();
    CPasswordStorageMgr reloaded;
    const PasswordStoreRow after = PasswordStoreRead();
    EXPECT_EQ(after.symbol2, before.symbol2);
    EXPECT_EQ(PasswordStoreRows(), 1);
}

TEST_F(PasswordStorageMgrTest, LegacyPlainPasswordIsReadAndProtectedAtTheNextWrite) {
    CBaseProcess::Execute(
        "INSERT INTO TSpecial1 VALUES (?, ?, ?, ?)",
        {CSpencialTablePassword::EncodePlain("admin"), 5, CSpencialTablePassword::EncodePlain("12345"), 5});
    std::string user;
    std::string password;
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ(user, "admin");
    EXPECT_EQ(password, "12345");

    CPasswordStorageMgr store;  // loads the legacy pair
    store.SetUserAndPassword("admin", "67890");
    EXPECT_TRUE(Kelo7310::CStoredSecret::IsProtected(PasswordStoreRead().symbol2));
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ(password, "67890");
}

// The pair a store compares with is the one it loaded from the row: setting
// the stored values again writes nothing, setting others writes them.
TEST_F(PasswordStorageMgrTest, StoreStartsFromThePairInTheRow) {
    {
        CPasswordStorageMgr first;
        first.SetUserAndPassword("operator", "p'ss");
    }
    // Every write protects the password with a fresh nonce, so an unchanged
    // Symbol2 shows that nothing was written.
    const std::string stored = PasswordStoreRead().symbol2;

    CPasswordStorageMgr loaded;
    loaded.SetUserAndPassword("operator", "p'ss");
    EXPECT_EQ(PasswordStoreRead().symbol2, stored) << "the loaded pair was not what the store held";

    loaded.SetUserAndPassword("operator", "new");
    EXPECT_NE(PasswordStoreRead().symbol2, stored);
    std::string user;
    std::string password;
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ(user, "operator");
    EXPECT_EQ(password, "new");
}

TEST(PasswordStoreTextTest, PlainFormLengths) {
    struct Case {
        std::string value;
        std::size_t chars;
    };
    const Case cases[] = {
        {"a", 2}, {"ab", 3}, {"abc", 4}, {"abcd", 6}, {std::string(61, 'q'), 82}, {std::string(200, 'q'), 267}};
    for (const Case& c : cases) {
        const std::string text = CSpencialTablePassword::EncodePlain(c.value);
        EXPECT_EQ(text.size(), c.chars) << c.value.size() << " bytes";
        EXPECT_EQ(text.find_first_of("=\r\n"), std::string::npos);
        EXPECT_EQ(CSpencialTablePassword::DecodePlain(text, static_cast<int>(c.value.size())), c.value);
    }
    EXPECT_EQ(CSpencialTablePassword::EncodePlain(""), "");
    EXPECT_EQ(CSpencialTablePassword::DecodePlain("YWI", 0), "");
    // A length column that claims fewer bytes than the text holds cuts the
    // value; one that claims more never reads past the text.
    EXPECT_EQ(CSpencialTablePassword::DecodePlain("YWJj", 1), "a");
    EXPECT_EQ(CSpencialTablePassword::DecodePlain("YWI", 30), "ab");
}

// With the key file gone, the stored password cannot be revealed: writing
// the pair again keeps its ciphertext until a new password is given.
TEST_F(PasswordStorageMgrTest, PasswordThatCannotBeRevealedIsKept) {
    {
        CPasswordStorageMgr store;
        store.SetUserAndPassword("core", "core-secret");
    }
    const PasswordStoreRow stored = PasswordStoreRead();
    ASSERT_TRUE(Kelo7310::CStoredSecret::IsProtected(stored.symbol2));

    Kelo7310::CStoredSecret::SetKeyFile(Database().Folder() + "gone.key");
    CPasswordStorageMgr store;
    EXPECT_TRUE(store.IsPasswordUnrevealable());
    store.SetUserAndPassword("renamed", "");
    const PasswordStoreRow kept = PasswordStoreRead();
    EXPECT_EQ(kept.size1, 7);
    EXPECT_EQ(kept.symbol2, stored.symbol2);
    EXPECT_EQ(kept.size2, stored.size2);

    Kelo7310::CStoredSecret::SetKeyFile(Database().KeyFile());
    std::string user;
    std::string password;
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ(user, "renamed");
    EXPECT_EQ(password, "core-secret");
}

}  // namespace
