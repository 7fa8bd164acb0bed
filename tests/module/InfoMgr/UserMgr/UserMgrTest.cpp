/*
 * Checks CUserMgr and CUser on a fresh database: registering, logging in, renaming, levels, rights
 * and removal, and last the rating of passwords. The tests act through the manager and then read
 * TInfo_User, TInfo_UserPermission or the raw database file, so that the user list in memory and
 * the stored rows are compared. Many restart the manager to see what it reloads. The clock is
 * stopped, which makes login times exact numbers. Most cases begin with Populate, which leaves
 * "root" as the current user.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/EncryptLevel.h"
#include "Public/CError.h"
#include "Public/CPasswordHash.h"
#include "Public/CSingleton.h"
#include "Zul.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CPasswordHash;
using Kelo7310::CPermissionDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CUser;
using Kelo7310::CUserMgr;
using Kelo7310::tagPermissionData;
using Kelo7310::tagPermissionWrap;
using Kelo7310::tagUserData;
using Type = tagPermissionData::PermissionType;

// In seconds, as the login times are; the test clock counts milliseconds, hence the factor 1000 in
// SetUp.
const long kUserMgrTestStart = 1700000000;

// A fresh database, the manager loaded from it and the clock stopped at a
// known second.
class UserMgrTest : public kelotest::DBFixture {
protected:
    // The database comes first because InitUserMgr reads it, and the clock is set before the
    // manager can take a time from it.
    void SetUp() override {
        DBFixture::SetUp();
        ZUL_Clock_SetManual(static_cast<uint64_t>(kUserMgrTestStart) * 1000);
        Mgr()->InitUserMgr();
    }
    // The manager stops while its database is still open. The real clock is restored because the
    // manual one would otherwise carry over into later tests of the process.
    void TearDown() override {
        Mgr()->UninitUserMgr();
        ZUL_Clock_UseReal();
        DBFixture::TearDown();
    }

    static CUserMgr* Mgr() { return Kelo7310::CSingleton<CUserMgr>::Instance(); }

    // The super user "root" logged in, and the named users of the levels.
    void Populate(const std::vector<std::pair<std::string, tagUserData::UserLevel>>& users) {
        // The super user must come first: registering one logs it in, and RegisterUser refuses
        // while nobody is logged in. A user's password is the name plus "pw", so "op" logs in with
        // "oppw". A failing ASSERT leaves only this helper, not the calling test.
        ASSERT_NE(nullptr, Mgr()->RegisterSuperAdmin("root", "rootpw"));
        for (const auto& user : users) {
            ASSERT_NE(nullptr, Mgr()->RegisterUser(user.first, user.first + "pw", user.second));
        }
    }

    // Gives "<nobody>" when no user is current, so a failed comparison shows a readable name.
    static std::string CurrentName() {
        tagUserData data;
        return Mgr()->GetCurrentUserData(data) ? std::string(data.Name) : std::string("<nobody>");
    }

    // Reads the table past the manager. There is one entry per row, so a right granted for two
    // targets appears twice, and the sorting lets the tests compare whole lists.
    static std::vector<int> RowTypes(unsigned int userLSH) {
        CSQLite3Recordset rs;
        CBaseProcess::Execute("SELECT PermissionType FROM TInfo_UserPermission WHERE UserLSH = ? ORDER BY 1", {userLSH},
                              rs);
        std::vector<int> types;
        // The recordset stands on the first row after the query; with no rows m_bEOF is set at
        // once and the list stays empty.
        for (; !rs.m_bEOF; rs.Next()) {
            types.push_back(rs.GetInt(0));
        }
        return types;
    }
};

TEST_F(UserMgrTest, EmptyDatabaseRegistersTheSuperUserOnce) {
    EXPECT_EQ(nullptr, Mgr()->FindLastLogin());
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("ann", "annpw", tagUserData::Admin));  // nobody logged in
    tagUserData data;
    EXPECT_FALSE(Mgr()->GetCurrentUserData(data));

    // Registering the super user counts as a login, so the count is 1 and the time is that of the
    // stopped clock.
    CUser* root = Mgr()->RegisterSuperAdmin("root", "rootpw");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(tagUserData::SuperAdmin, root->GetUserLevel());
    EXPECT_EQ(1, root->GetLoginTimes());
    EXPECT_EQ(kUserMgrTestStart, root->GetLastLoginTime());
    EXPECT_EQ("root", CurrentName());
    EXPECT_EQ(nullptr, Mgr()->RegisterSuperAdmin("other", "otherpw"));

    // Four refusals while root is logged in: a second super user by way of the level, a name
    // already taken, an empty name and an empty password.
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("zero", "pw", tagUserData::SuperAdmin));
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("root", "pw", tagUserData::Admin));
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("", "pw", tagUserData::Admin));
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("x", "", tagUserData::Admin));
    CUser* ann = Mgr()->RegisterUser("ann", "annpw", tagUserData::Operator);
    ASSERT_NE(nullptr, ann);
    // Unlike the super user, a registered user is not logged in by it, and starts without any
    // permission rows.
    EXPECT_EQ(0, ann->GetLoginTimes());
    EXPECT_TRUE(RowTypes(ann->GetLSH()).empty());

    // The manager reloads what it stored.
    Mgr()->UninitUserMgr();
    Mgr()->InitUserMgr();
    // Users come back in the order of registration. Root is the last login because ann has not
    // logged in yet.
    std::vector<CUser*> users;
    Mgr()->GetAllUsers(users);
    ASSERT_EQ(2u, users.size());
    EXPECT_EQ("root", users[0]->GetName());
    EXPECT_EQ("ann", users[1]->GetName());
    EXPECT_EQ(users[0], Mgr()->FindLastLogin());
}

TEST_F(UserMgrTest, VerifyPermisByLevelCodeAndTarget) {
    Populate({{"adm", tagUserData::Admin}, {"op", tagUserData::Operator}});
    const unsigned kStream = 7;
    const unsigned kDevice = 9;
    // Rows for every code, written past the level rules, so only the check
    // decides.
    for (const char* name : {"adm", "op"}) {
        const unsigned lsh = Mgr()->FindUserByName(name)->GetLSH();
        CPermissionDataProcess::InsertPermisWithStreamLSH(lsh, Type(1), kStream);
        CPermissionDataProcess::InsertPermisWithStreamLSH(lsh, Type(6), kStream);
        CPermissionDataProcess::InsertPermisWithStreamLSH(lsh, Type(11), kStream);
        CPermissionDataProcess::InsertPermisWithDeviceLSH(lsh, Type(100), kDevice);
        for (int code : {0, 203, 300, 305, 500, 501}) {
            CPermissionDataProcess::InsertPermis(lsh, Type(code));
        }
    }
    // The expected answers for one code and target, given that both users own a row for the code.
    // Code 300 is granted to the administrator but not to the operator, and code 6 to neither, so
    // a stored row alone is not enough. Code 1 on kStream + 1 fails because the row names another
    // stream.
    struct Row {
        int code;
        unsigned target;
        bool admin;
        bool op;
    };
    const unsigned none = CUser::s_uNoneParam;
    const Row rows[] = {
        {0, none, false, false},          {1, kStream, true, true},    {1, kStream + 1, false, false},
        {6, kStream, false, false},       {11, kStream, false, false}, {100, kDevice, true, true},
        {100, kDevice + 1, false, false}, {203, none, true, true},     {300, none, true, false},
        {305, none, false, false},        {500, none, false, false},   {501, none, false, false},
    };
    CUser* root = Mgr()->FindUserByName("root");
    CUser* adm = Mgr()->FindUserByName("adm");
    CUser* op = Mgr()->FindUserByName("op");
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "code " << row.code << " target " << row.target);
        // The super user passes without any rows, even for target 12345, which no row mentions.
        EXPECT_TRUE(root->VerifyPermis(Type(row.code), row.target));
        EXPECT_TRUE(root->VerifyPermis(Type(row.code), 12345));
        EXPECT_EQ(row.admin, adm->VerifyPermis(Type(row.code), row.target));
        EXPECT_EQ(row.op, op->VerifyPermis(Type(row.code), row.target));
    }
    EXPECT_TRUE(Mgr()->VerifyCurUserPermis(Type(500), none));  // root is current
    ASSERT_TRUE(Mgr()->Login("op", "oppw"));
    // The check follows the current user: after op logs in, code 300 is refused although op has a
    // row for it.
    EXPECT_TRUE(Mgr()->VerifyCurUserPermis(Type(1), kStream));
    EXPECT_FALSE(Mgr()->VerifyCurUserPermis(Type(300), none));

    // A level outside the three known ones raises an error instead of counting as "no right". The
    // user is built directly from the data, without the manager.
    tagUserData bad{};
    bad.Type = static_cast<tagUserData::UserLevel>(5);
    CUser unknown(bad);
    EXPECT_THROW(unknown.VerifyPermis(Type(1), kStream), Kelo7310::CError);
    EXPECT_THROW(CUser::DefaultPermisTypes(bad.Type), Kelo7310::CError);
}

TEST_F(UserMgrTest, DemotionDropsOnlyManagementRightsAndPromotionRestoresNothing) {
    Populate({{"adm", tagUserData::Admin}});
    CUser* adm = Mgr()->FindUserByName("adm");
    std::vector<tagPermissionWrap> wraps;
    for (int code : {1, 100}) {
        // Two targets give two rows for each of these codes, so 1 and 100 make four rows. Seven of
        // the eight codes below add one each, which gives the eleven rows expected.
        wraps.push_back({Type(code), {3, 4}});
    }
    for (int code : {200, 203, 300, 302, 304, 400, 404, 500}) {
        wraps.push_back({Type(code), {}});
    }
    adm->SetAssignedPermises(wraps);
    // 500 is no administrator's right, so it got no row.
    EXPECT_EQ((std::vector<int>{1, 1, 100, 100, 200, 203, 300, 302, 304, 400, 404}), RowTypes(adm->GetLSH()));

    // Demotion deletes the five rows from 300 upwards and leaves six. Going back to administrator
    // changes the level only, so the rights have to be assigned again.
    EXPECT_TRUE(adm->SetUserLevel(tagUserData::Operator));
    const std::vector<int> kept{1, 1, 100, 100, 200, 203};
    EXPECT_EQ(kept, RowTypes(adm->GetLSH()));
    EXPECT_TRUE(adm->SetUserLevel(tagUserData::Admin));
    EXPECT_EQ(kept, RowTypes(adm->GetLSH()));
    EXPECT_TRUE(adm->SetUserLevel(tagUserData::Admin));

    // Nobody can be raised to super user, and the super user cannot be lowered.
    EXPECT_FALSE(adm->SetUserLevel(tagUserData::SuperAdmin));
    EXPECT_FALSE(Mgr()->FindUserByName("root")->SetUserLevel(tagUserData::Admin));
    // The list goes in with one entry, so an empty result also proves that the call clears what
    // the caller passed.
    std::vector<tagPermissionWrap> rootRights{{Type(1), {}}};
    Mgr()->FindUserByName("root")->GetAssignedPermises(rootRights);
    EXPECT_TRUE(rootRights.empty());

    Mgr()->UninitUserMgr();
    Mgr()->InitUserMgr();
    EXPECT_EQ(tagUserData::Admin, Mgr()->FindUserByName("adm")->GetUserLevel());
}

TEST_F(UserMgrTest, RemovingAnEarlierUserKeepsTheCurrentOneAndTakesItsRights) {
    Populate({{"a", tagUserData::Admin}, {"b", tagUserData::Operator}, {"c", tagUserData::Admin}});
    // The users are listed as registered, so a and b lie before c. If the current user were kept
    // by position, removing them would make it point at the wrong user.
    ASSERT_TRUE(Mgr()->Login("c", "cpw"));
    // The key is taken now because a can no longer be found by name after the removal, while the
    // rows are still looked up by it.
    const unsigned aKey = Mgr()->FindUserByName("a")->GetLSH();
    Mgr()->FindUserByName("a")->SetAssignedPermises({{Type(1), {5}}, {Type(300), {}}});
    ASSERT_EQ(2u, RowTypes(aKey).size());

    EXPECT_FALSE(Mgr()->UnregisterUser("c"));     // current
    EXPECT_FALSE(Mgr()->UnregisterUser("root"));  // super user
    EXPECT_FALSE(Mgr()->UnregisterUser("nobody"));
    EXPECT_TRUE(Mgr()->UnregisterUser("a"));
    EXPECT_EQ("c", CurrentName());
    EXPECT_EQ(nullptr, Mgr()->FindUserByName("a"));
    EXPECT_TRUE(RowTypes(aKey).empty());
    EXPECT_TRUE(Mgr()->UnregisterUser("b"));
    EXPECT_EQ("c", CurrentName());

    // A failed login leaves the current user.
    EXPECT_FALSE(Mgr()->Login("root", "wrong"));
    EXPECT_FALSE(Mgr()->Login("root", ""));
    EXPECT_EQ("c", CurrentName());
}

TEST_F(UserMgrTest, ClearLegacyPasswordsAreHashedAtStartAndStillLogIn) {
    // The rows are put in while the manager is stopped, because it loads and converts them in
    // InitUserMgr. Root is inserted first, as the first stored user has to be the super user.
    Mgr()->UninitUserMgr();
    CBaseProcess::Execute(
        "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) VALUES "
        "('root', 'legacyRootPw', 0, 4, '2023-01-01 00:00:00'), ('bob', 'legacyBobPw', 2, 0, '0000-00-00 00:00:00');");
    Mgr()->InitUserMgr();
    std::vector<CUser*> users;
    Mgr()->GetAllUsers(users);
    ASSERT_EQ(2u, users.size());
    for (CUser* user : users) {
        EXPECT_TRUE(CPasswordHash::IsHash(user->GetData().Password)) << user->GetName();
        CSQLite3Recordset rs;
        // The row must hold the same text as the user in memory; a hash made only in memory would
        // leave the clear password in the table.
        CBaseProcess::Execute("SELECT Password FROM TInfo_User WHERE LSH = ?", {user->GetLSH()}, rs);
        EXPECT_EQ(user->GetData().Password, rs.GetString(0));
    }
    // CheckPassword compares without logging anyone in, so there is still no current user
    // afterwards. The login that follows raises bob's count from 0 to 1.
    EXPECT_TRUE(Mgr()->CheckPassword("bob", "legacyBobPw"));
    EXPECT_FALSE(Mgr()->CheckPassword("bob", "legacyRootPw"));
    EXPECT_EQ("<nobody>", CurrentName());
    EXPECT_TRUE(Mgr()->Login("bob", "legacyBobPw"));
    EXPECT_EQ(1, Mgr()->FindUserByName("bob")->GetLoginTimes());
}

TEST_F(UserMgrTest, NoPasswordReachesTheUserListOrTheDatabaseFile) {
    Populate({{"ann", tagUserData::Admin}});
    ASSERT_TRUE(Mgr()->SetCurUserPassword("rootSecond1"));
    // The unchanged password is recognised although only a hash of it is kept.
    EXPECT_FALSE(Mgr()->SetCurUserPassword("rootSecond1"));  // unchanged
    EXPECT_FALSE(Mgr()->SetCurUserPassword(""));
    EXPECT_TRUE(Mgr()->FindUserByName("ann")->SetPassword("annSecond1"));

    std::vector<CUser*> users;
    Mgr()->GetAllUsers(users);
    for (CUser* user : users) {
        const std::string stored = user->GetData().Password;
        EXPECT_TRUE(CPasswordHash::IsHash(stored)) << stored;
    }
    tagUserData current;
    ASSERT_TRUE(Mgr()->GetCurrentUserData(current));
    EXPECT_TRUE(CPasswordHash::IsHash(current.Password));

    // The user list and the rows agree, so a later save keeps the hash.
    ASSERT_TRUE(Mgr()->SetCurUserName("root2"));
    // The rename saved the user after the password change. If the list had held a stale or twice
    // hashed password, the second password would no longer work here.
    EXPECT_TRUE(Mgr()->Login("root2", "rootSecond1"));
    EXPECT_FALSE(Mgr()->Login("root2", "rootpw"));
    EXPECT_TRUE(Mgr()->Login("ann", "annSecond1"));

    std::ifstream file(Database().DBPath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An empty read would let every search below pass without proving anything.
    ASSERT_FALSE(bytes.empty());
    // The replaced passwords are searched for as well, since SQLite may leave old content in
    // unused parts of the file.
    for (const char* password : {"rootpw", "rootSecond1", "annpw", "annSecond1"}) {
        EXPECT_EQ(std::string::npos, bytes.find(password)) << password;
    }
}

TEST_F(UserMgrTest, NamesAreOneOnTheirFirst64BytesAndRenamesAreChecked) {
    // Names are cut to 64 bytes, so these 64 letters followed by "first", "second" or "anything"
    // are all the same user. The password is not cut this way: Populate built it from the full
    // name, hence "firstpw" behind the letters at the login.
    const std::string base(64, 'n');
    Populate({{base + "first", tagUserData::Admin}, {"bea", tagUserData::Operator}});
    EXPECT_EQ(nullptr, Mgr()->RegisterUser(base + "second", "pw", tagUserData::Admin));
    CUser* longName = Mgr()->FindUserByName(base + "anything");
    ASSERT_NE(nullptr, longName);
    EXPECT_EQ(base, longName->GetName());
    EXPECT_TRUE(Mgr()->Login(base + "other", base + "firstpw"));

    CUser* bea = Mgr()->FindUserByName("bea");
    // Refused are an empty name, the user's own present name, a taken name, and one that is taken
    // only after the cut to 64 bytes.
    EXPECT_FALSE(bea->SetName(""));
    EXPECT_FALSE(bea->SetName("bea"));
    EXPECT_FALSE(bea->SetName("root"));
    EXPECT_FALSE(bea->SetName(base + "x"));
    // Names are case-sensitive, so "BEA" finds nothing and "Bea" counts as a new name. The rename
    // keeps the same CUser object.
    EXPECT_FALSE(Mgr()->FindUserByName("BEA"));
    EXPECT_TRUE(bea->SetName("Bea"));
    EXPECT_EQ(bea, Mgr()->FindUserByName("Bea"));
}

TEST_F(UserMgrTest, LoginTimesFollowTheClockAndAnEarlierTimeChangesNothing) {
    Populate({{"ann", tagUserData::Admin}, {"bob", tagUserData::Operator}});
    // The clock advances in milliseconds, so this is one minute and bob's login is expected at the
    // start time plus 60.
    ZUL_Clock_Advance(60 * 1000);
    ASSERT_TRUE(Mgr()->Login("bob", "bobpw"));
    CUser* bob = Mgr()->FindUserByName("bob");
    EXPECT_EQ(kUserMgrTestStart + 60, bob->GetLastLoginTime());
    EXPECT_EQ(1, bob->GetLoginTimes());
    EXPECT_EQ(bob, Mgr()->FindLastLogin());

    // One second before the stored time: neither the time nor the count moves, even with true as
    // the second argument. The equal time with false below leaves the count alone too.
    bob->SetLastLoginTime(kUserMgrTestStart + 59, true);
    EXPECT_EQ(kUserMgrTestStart + 60, bob->GetLastLoginTime());
    EXPECT_EQ(1, bob->GetLoginTimes());
    bob->SetLastLoginTime(kUserMgrTestStart + 60, false);
    EXPECT_EQ(1, bob->GetLoginTimes());

    // Equal times: the earlier user wins.
    CUser* ann = Mgr()->FindUserByName("ann");
    ann->SetLastLoginTime(kUserMgrTestStart + 60, false);
    EXPECT_EQ(ann, Mgr()->FindLastLogin());

    Mgr()->UninitUserMgr();
    Mgr()->InitUserMgr();
    // The login time set on ann was stored, and the tie with bob is decided the same way after a
    // reload.
    CUser* last = Mgr()->FindLastLogin();
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("ann", last->GetName());
    EXPECT_FALSE(Mgr()->AutoLogin(nullptr));
    // AutoLogin needs no password but counts as a login: ann's count was still 0, because her time
    // had been set with false.
    EXPECT_TRUE(Mgr()->AutoLogin(last));
    EXPECT_EQ("ann", CurrentName());
    EXPECT_EQ(1, Mgr()->FindUserByName("ann")->GetLoginTimes());
}

TEST_F(UserMgrTest, FirstStoredUserMustBeTheSuperUser) {
    Mgr()->UninitUserMgr();
    CBaseProcess::Execute(
        "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) "
        "VALUES ('adm', 'pw', 1, 0, '0000-00-00 00:00:00');");
    // The only stored user has level 1, so the start ends with an error. TearDown still stops the
    // manager afterwards.
    try {
        Mgr()->InitUserMgr();
        ADD_FAILURE() << "no error";
    } catch (const Kelo7310::CError& error) {
        EXPECT_EQ(4, error.GetFirstLevelCode());
    }
}

// Level 0 is for passwords under 8 bytes, of a single kind of character, or equal to the user name
// forwards or backwards. Lower or upper case letters with digits give 1, the other pairs tested
// give 2, and three or more kinds give 3. So "abcd1234" rates 1, "abcdEFGH" 2 and "abCD1234" 3.
TEST(EncryptLevelTest, RatesPasswords) {
    struct Case {
        const char* user;
        const char* password;
        int level;
    };
    // One password below is written as two adjacent literals because a hex escape takes in all hex
    // digits that follow, and the d, e and f of "defg" would become part of it.
    const Case cases[] = {
        {"u", "Ab1!xyz", 0},   // under 8 bytes
        {"u", "abcdefgh", 0},  // one kind
        {"u", "12345678", 0},
        {"u", "abcd1234", 1},
        {"u", "ABCD1234", 1},
        {"u", "abcdEFGH", 2},
        {"u", "abcd!@#$", 2},
        {"u", "1234!@#$", 2},
        {"u",
         "abc\xC3\xA9"
         "defg",
         2},  // a byte above 127 is "other"
        {"u", "abCD1234", 3},
        {"u", "abCD12!@", 3},
        {"u", "abcd12!@", 3},
        {"Admin123!", "Admin123!", 0},  // the name
        {"Admin123!", "!321nimdA", 0},  // the name backwards
        {"admin123!", "Admin123!", 3},  // names compare case-sensitively
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.level, Kelo7310::EncryptLevel::GetEnCryptLevel(c.user, c.password)) << c.user << " " << c.password;
    }
}

}  // namespace
