#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CError.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CPasswordHash.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CPasswordHash;
using Kelo7310::CPermissionDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CUserDataProcess;
using Kelo7310::tagPermissionData;
using Kelo7310::tagPermissionWrap;
using Kelo7310::tagUserData;

const unsigned kUserTestNone = 0xFFFFFFFFu;

// Takes every error while registered, as the application object does.
class UserTestReceiver : public Kelo7310::CErrorImpl {
public:
    UserTestReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~UserTestReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    bool Receive(const Kelo7310::CError*) override {
        ++count;
        return true;
    }
    int count = 0;
};

tagUserData UserTestMake(const std::string& name, const std::string& password, tagUserData::UserLevel level) {
    tagUserData user;
    Kelo7310::CopyFieldText(user.Name, name);
    Kelo7310::CopyFieldText(user.Password, password);
    user.Type = level;
    return user;
}

std::string UserTestStoredPassword(unsigned lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT Password FROM TInfo_User WHERE LSH = ?", {lsh}, rs);
    return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
}

int UserTestCount(const std::string& sql, const Kelo7310::CSQLite3Params& params = {}) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, params, rs);
    return rs.m_bEOF ? -1 : rs.GetInt(0);
}

using UserTableTest = kelotest::DBFixture;
using PermissionTableTest = kelotest::DBFixture;

TEST_F(UserTableTest, PasswordsAreStoredOnlyAsSaltedHashes) {
    tagUserData admin = UserTestMake("O'Neil", "pa'ss", tagUserData::SuperAdmin);
    admin.LoginTimes = 3;
    admin.LastLoginTime = 1700000000;
    CUserDataProcess::InsertInto(admin);
    tagUserData second = UserTestMake("second", "pa'ss", tagUserData::Operator);
    CUserDataProcess::InsertInto(second);

    ASSERT_NE(kUserTestNone, admin.LSH);
    EXPECT_GT(second.LSH, admin.LSH);
    const std::string stored = UserTestStoredPassword(admin.LSH);
    EXPECT_TRUE(CPasswordHash::IsHash(stored)) << stored;
    EXPECT_EQ(std::string::npos, stored.find("pa'ss"));
    // Fresh salt per user: the same password gives different stored values.
    EXPECT_NE(stored, UserTestStoredPassword(second.LSH));
    // The caller's record holds what the row holds, not the password.
    EXPECT_EQ(stored, admin.Password);

    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    ASSERT_EQ(2u, users.size());
    EXPECT_EQ(admin.LSH, users[0].LSH);
    EXPECT_STREQ("O'Neil", users[0].Name);
    EXPECT_EQ(stored, users[0].Password);
    EXPECT_EQ(tagUserData::SuperAdmin, users[0].Type);
    EXPECT_EQ(3, users[0].LoginTimes);
    EXPECT_EQ(1700000000, users[0].LastLoginTime);
    EXPECT_EQ(tagUserData::Operator, users[1].Type);

    EXPECT_TRUE(CUserDataProcess::CheckPassword(users[0].Password, "pa'ss"));
    for (const char* wrong : {"pa'sS", "pass", "", "pa'ss ", "pa''ss"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(CUserDataProcess::CheckPassword(users[0].Password, wrong));
    }
}

TEST_F(UserTableTest, LegacyClearPasswordIsAcceptedAndRehashedAtNextUpdate) {
    CBaseProcess::Execute(
        "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) "
        "VALUES ('admin', 'old''pw', 0, 1, '0000-00-00 00:00:00');");
    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    ASSERT_EQ(1u, users.size());
    EXPECT_STREQ("old'pw", users[0].Password);
    EXPECT_EQ(-1, users[0].LastLoginTime);
    EXPECT_TRUE(CUserDataProcess::CheckPassword(users[0].Password, "old'pw"));
    EXPECT_FALSE(CUserDataProcess::CheckPassword(users[0].Password, "old'p"));

    // A login: one more login and a new time, nothing else changed.
    tagUserData user = users[0];
    ++user.LoginTimes;
    user.LastLoginTime = 1700000000;
    CUserDataProcess::Update(user);

    const std::string stored = UserTestStoredPassword(user.LSH);
    EXPECT_TRUE(CPasswordHash::IsHash(stored)) << stored;
    EXPECT_TRUE(CUserDataProcess::CheckPassword(stored, "old'pw"));
    CUserDataProcess::SelectAll(users);
    EXPECT_EQ(stored, users[0].Password);
    EXPECT_EQ(2, users[0].LoginTimes);
    EXPECT_EQ(1700000000, users[0].LastLoginTime);
}

TEST_F(UserTableTest, UpdateKeepsAnUnchangedHashAndHashesAChangedPassword) {
    tagUserData user = UserTestMake("op", "first", tagUserData::Admin);
    CUserDataProcess::InsertInto(user);
    const std::string firstHash = UserTestStoredPassword(user.LSH);

    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    users[0].Type = tagUserData::Operator;
    Kelo7310::CopyFieldText(users[0].Name, "op's");
    CUserDataProcess::Update(users[0]);
    EXPECT_EQ(firstHash, UserTestStoredPassword(user.LSH));
    CUserDataProcess::SelectAll(users);
    EXPECT_EQ(tagUserData::Operator, users[0].Type);
    EXPECT_STREQ("op's", users[0].Name);

    // A hash text that is not the stored one is a password like any other.
    tagUserData changed = users[0];
    Kelo7310::CopyFieldText(changed.Password, "second");
    CUserDataProcess::Update(changed);
    const std::string secondHash = UserTestStoredPassword(user.LSH);
    EXPECT_TRUE(CPasswordHash::IsHash(secondHash));
    EXPECT_NE(firstHash, secondHash);
    EXPECT_TRUE(CUserDataProcess::CheckPassword(secondHash, "second"));
    EXPECT_FALSE(CUserDataProcess::CheckPassword(secondHash, "first"));
}

TEST_F(UserTableTest, LegacyComparisonCoversTheFirst64Characters) {
    const std::string clear(64, 'p');
    EXPECT_TRUE(CUserDataProcess::CheckPassword(clear, clear));
    EXPECT_TRUE(CUserDataProcess::CheckPassword(clear, clear + "beyond"));
    EXPECT_FALSE(CUserDataProcess::CheckPassword(clear, clear.substr(0, 63)));
    EXPECT_FALSE(CUserDataProcess::CheckPassword("", "x"));
    EXPECT_TRUE(CUserDataProcess::CheckPassword("it's", "it's"));
}

TEST_F(UserTableTest, FailedInsertLeavesTheRecordAlone) {
    tagUserData first = UserTestMake("first", "pw", tagUserData::SuperAdmin);
    CUserDataProcess::InsertInto(first);
    CBaseProcess::Execute(
        "CREATE TRIGGER UserTestRefuse BEFORE INSERT ON TInfo_User BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    UserTestReceiver receiver;
    tagUserData second = UserTestMake("second", "pw2", tagUserData::Operator);
    CUserDataProcess::InsertInto(second);
    EXPECT_EQ(1, receiver.count);
    // Not the key of the row already there.
    EXPECT_EQ(kUserTestNone, second.LSH);
    EXPECT_STREQ("pw2", second.Password);
}

TEST_F(UserTableTest, DeleteByKeyAndAll) {
    tagUserData a = UserTestMake("a", "pw", tagUserData::SuperAdmin);
    tagUserData b = UserTestMake("b", "pw", tagUserData::Operator);
    CUserDataProcess::InsertInto(a);
    CUserDataProcess::InsertInto(b);
    CUserDataProcess::DeleteByLSH(a.LSH);
    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    ASSERT_EQ(1u, users.size());
    EXPECT_EQ(b.LSH, users[0].LSH);
    CUserDataProcess::DeleteAll();
    CUserDataProcess::SelectAll(users);
    EXPECT_TRUE(users.empty());
}

TEST(PermissionBindingTest, CameraAndDeviceRights) {
    for (int type = -1; type <= 600; ++type) {
        const auto t = static_cast<tagPermissionData::PermissionType>(type);
        const bool camera = (type >= 1 && type <= 5) || (type >= 7 && type <= 10) || (type >= 12 && type <= 14);
        EXPECT_EQ(camera, tagPermissionData::IsCameraPermission(t)) << type;
        EXPECT_EQ(type == 100 || type == 101, tagPermissionData::IsDevicePermission(t)) << type;
    }
}

TEST_F(PermissionTableTest, InsertsHandleDuplicatesByBinding) {
    const std::string countRows = "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = ? AND PermissionType = ?";
    // General right: the second insert writes nothing.
    EXPECT_TRUE(CPermissionDataProcess::InsertPermis(1, tagPermissionData::SendEmail));
    EXPECT_FALSE(CPermissionDataProcess::InsertPermis(1, tagPermissionData::SendEmail));
    EXPECT_EQ(1, UserTestCount(countRows, {1, 200}));
    // Device right: likewise per device.
    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::Broadcast, 4));
    EXPECT_FALSE(CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::Broadcast, 4));
    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::Broadcast, 5));
    EXPECT_EQ(2, UserTestCount(countRows, {1, 101}));
    // Camera right: no look-up first, so an equal row is added again.
    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::Preview, 9));
    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::Preview, 9));
    EXPECT_EQ(2, UserTestCount(countRows, {1, 1}));
    std::vector<tagPermissionWrap> rights;
    CPermissionDataProcess::SelectByUserLSH(rights, 1);
    ASSERT_EQ(3u, rights.size());
    EXPECT_EQ(tagPermissionData::Preview, rights[0].PermissionType);
    EXPECT_EQ((std::vector<unsigned>{9, 9}), rights[0].Targets);
    // One delete removes both equal rows.
    CPermissionDataProcess::DeletePermisWithStreamLSH(1, tagPermissionData::Preview, 9);
    EXPECT_EQ(0, UserTestCount(countRows, {1, 1}));
    EXPECT_FALSE(CPermissionDataProcess::HasPermisWithStreamLSH(1, tagPermissionData::Preview, 9));
}

TEST_F(PermissionTableTest, ChecksByBinding) {
    CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::PTZControl, 9);
    CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::DeviceParameterConfiguration, 4);
    CPermissionDataProcess::InsertPermis(1, tagPermissionData::CloseSoftware);
    struct Case {
        const char* name;
        bool expected, actual;
    };
    const Case cases[] = {
        {"camera right held for any camera", true, CPermissionDataProcess::HasPermis(1, tagPermissionData::PTZControl)},
        {"that camera", true, CPermissionDataProcess::HasPermisWithStreamLSH(1, tagPermissionData::PTZControl, 9)},
        {"another camera", false, CPermissionDataProcess::HasPermisWithStreamLSH(1, tagPermissionData::PTZControl, 8)},
        {"that device", true,
         CPermissionDataProcess::HasPermisWithDeviceLSH(1, tagPermissionData::DeviceParameterConfiguration, 4)},
        {"another device", false,
         CPermissionDataProcess::HasPermisWithDeviceLSH(1, tagPermissionData::DeviceParameterConfiguration, 5)},
        {"general right", true, CPermissionDataProcess::HasPermis(1, tagPermissionData::CloseSoftware)},
        {"right not held", false, CPermissionDataProcess::HasPermis(1, tagPermissionData::SendEmail)},
        {"another user", false, CPermissionDataProcess::HasPermis(2, tagPermissionData::CloseSoftware)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.actual) << c.name;
    }
}

TEST_F(PermissionTableTest, SelectGroupsRowsByTypeWithOrderedTargets) {
    CPermissionDataProcess::InsertPermis(1, tagPermissionData::DeviceManagement);
    CPermissionDataProcess::InsertPermis(1, tagPermissionData::SendEmail);
    CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::DeviceParameterConfiguration, 4);
    CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::DeviceParameterConfiguration, 2);
    CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::Preview, 9);
    CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::Preview, kUserTestNone);
    CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::Preview, 3);
    CPermissionDataProcess::InsertPermis(2, tagPermissionData::CloseSoftware);
    // Rows of type 0 never show.
    CBaseProcess::Execute("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (1, 0, 5)");

    std::vector<tagPermissionWrap> rights(1);
    CPermissionDataProcess::SelectByUserLSH(rights, 1);
    ASSERT_EQ(4u, rights.size());
    EXPECT_EQ(tagPermissionData::Preview, rights[0].PermissionType);
    EXPECT_EQ((std::vector<unsigned>{kUserTestNone, 3, 9}), rights[0].Targets);
    EXPECT_EQ(tagPermissionData::DeviceParameterConfiguration, rights[1].PermissionType);
    EXPECT_EQ((std::vector<unsigned>{2, 4}), rights[1].Targets);
    EXPECT_EQ(tagPermissionData::SendEmail, rights[2].PermissionType);
    EXPECT_TRUE(rights[2].Targets.empty());
    EXPECT_EQ(tagPermissionData::DeviceManagement, rights[3].PermissionType);
    EXPECT_TRUE(rights[3].Targets.empty());

    CPermissionDataProcess::SelectByUserLSH(rights, 3);
    EXPECT_TRUE(rights.empty());
}

TEST_F(PermissionTableTest, DeletesByRightTargetUserAndAll) {
    const auto fill = []() {
        CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::Preview, 9);
        CPermissionDataProcess::InsertPermisWithStreamLSH(1, tagPermissionData::Preview, 8);
        CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::Broadcast, 4);
        CPermissionDataProcess::InsertPermisWithDeviceLSH(1, tagPermissionData::Broadcast, 5);
        CPermissionDataProcess::InsertPermis(1, tagPermissionData::CloseSoftware);
        CPermissionDataProcess::InsertPermis(2, tagPermissionData::CloseSoftware);
    };
    const std::string all = "SELECT COUNT(*) FROM TInfo_UserPermission";
    fill();
    CPermissionDataProcess::DeletePermis(1, tagPermissionData::Preview);  // every camera of the right
    EXPECT_FALSE(CPermissionDataProcess::HasPermis(1, tagPermissionData::Preview));
    CPermissionDataProcess::DeletePermisWithDeviceLSH(1, tagPermissionData::Broadcast, 4);
    EXPECT_FALSE(CPermissionDataProcess::HasPermisWithDeviceLSH(1, tagPermissionData::Broadcast, 4));
    EXPECT_TRUE(CPermissionDataProcess::HasPermisWithDeviceLSH(1, tagPermissionData::Broadcast, 5));
    EXPECT_EQ(3, UserTestCount(all));
    CPermissionDataProcess::Delete(1);
    EXPECT_EQ(1, UserTestCount(all));
    EXPECT_TRUE(CPermissionDataProcess::HasPermis(2, tagPermissionData::CloseSoftware));
    CPermissionDataProcess::DeleteAll();
    EXPECT_EQ(0, UserTestCount(all));
}

}  // namespace
