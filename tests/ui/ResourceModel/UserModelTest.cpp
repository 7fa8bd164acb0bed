/*
 * Checks which rows, keys and headers UserModel shows for different logins, and how an existing
 * model follows later changes to the users. The login state is set through the shared user manager
 * before a model is built or reloaded, because the rows depend on who is logged in at that moment.
 * The rows are read back as plain text and compared as whole lists, so a missing, extra or
 * misplaced row fails as surely as a wrong text. A last test checks the level names on their own,
 * without the fixture.
 */
#include <QAbstractItemModelTester>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/FrameCoreFixture.h"
#include "ResourceModel/UserModel.h"
#include "BusinessRelated/UserLevelToString.h"

namespace {

using Kelo7310::tagUserData;

// Users root (super user, logged in) and op (operator) of the fixture, then
// administrators "adm" and "boss": in the manager's order root, op, adm,
// boss.
class UserModelTest : public kelotest::FrameCoreFixture {
protected:
    // The base set-up has to run first, since these users are added behind its own two. A failed
    // ASSERT here makes GoogleTest skip the test body, so the tests can count on both
    // administrators.
    void SetUp() override {
        FrameCoreFixture::SetUp();
        ASSERT_NE(nullptr, Users()->RegisterUser("adm", "admpw1", tagUserData::Admin));
        ASSERT_NE(nullptr, Users()->RegisterUser("boss", "bosspw", tagUserData::Admin));
    }

    // One table row as text. The number is a string too, so that it is compared as displayed.
    struct Row {
        std::string number;
        std::string name;
        std::string level;
        bool operator==(const Row& o) const { return number == o.number && name == o.name && level == o.level; }
    };
    // GoogleTest finds this operator because Row is a member of UserModelTest, and prints readable
    // rows when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.number << ", " << row.name << ", " << row.level << "}";
    }
    static std::vector<Row> Rows(const UserModel& model) {
        std::vector<Row> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows.push_back({model.index(row, 0).data().toString().toStdString(),
                            model.index(row, 1).data().toString().toStdString(),
                            model.index(row, 2).data().toString().toStdString()});
        }
        return rows;
    }
    // The name must be that of a registered user, as the found user is dereferenced at once.
    static unsigned KeyOf(const char* name) { return Users()->FindUserByName(name)->GetLSH(); }
    static const Row kAll;
};

const UserModelTest::Row UserModelTest::kAll{"0", "All User", ""};

TEST_F(UserModelTest, TheLoggedInUsersLevelDecidesWhoIsListed) {
    struct Case {
        const char* user;  // nullptr: nobody logged in
        std::vector<Row> rows;
    };
    // An operator gets his own row without the "All User" line. An administrator sees operators
    // and himself, but neither root nor the other administrator. Numbers count the listed rows,
    // not the manager's positions: adm is third in the manager but gets "2" once root is left out.
    const std::vector<Case> cases = {
        {"op", {{"1", "op", "Operator"}}},
        {"adm", {kAll, {"1", "op", "Operator"}, {"2", "adm", "Administrator"}}},
        {"root",
         {kAll,
          {"1", "root", "Super User"},
          {"2", "op", "Operator"},
          {"3", "adm", "Administrator"},
          {"4", "boss", "Administrator"}}},
        {nullptr,
         {kAll,
          {"1", "root", "Super User"},
          {"2", "op", "Operator"},
          {"3", "adm", "Administrator"},
          {"4", "boss", "Administrator"}}},
    };
    for (const Case& c : cases) {
        // Restarting the manager ends the login of the case before. The registered users outlast
        // it, as the next case lists them again.
        Users()->UninitUserMgr();
        Users()->InitUserMgr();
        if (c.user != nullptr) {
            const std::string name = c.user;
            ASSERT_TRUE(Users()->Login(name, name == "root" ? "rootpw" : name == "op" ? "oppw" : "admpw1"));
        }
        UserModel model(nullptr);
        // In Fatal mode the tester aborts the run as soon as the model breaks a rule of
        // QAbstractItemModel.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(c.rows, Rows(model)) << (c.user != nullptr ? c.user : "nobody");
        // Every user row holds its key, the "All User" row a signed -1.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex name = model.index(row, 1);
            const QVariant key = name.data(UserModel::RoleUserKey);
            if (name.data().toString() == QLatin1String("All User")) {
                EXPECT_EQ(QVariant(-1), key);
            } else {
                EXPECT_EQ(KeyOf(name.data().toString().toLatin1().constData()), key.toUInt());
            }
        }
    }

    // The super user alone.
    Users()->UninitUserMgr();
    Users()->InitUserMgr();
    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    for (const char* name : {"op", "adm", "boss"}) {
        ASSERT_TRUE(Users()->UnregisterUser(name));
    }
    UserModel alone(nullptr);
    EXPECT_EQ((std::vector<Row>{kAll, {"1", "root", "Super User"}}), Rows(alone));

    UserModel headers(nullptr);
    const char* texts[] = {"No.", "User Name", "Type"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(QLatin1String(texts[column]), headers.headerData(column, Qt::Horizontal).toString());
        // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
        EXPECT_EQ(129, headers.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        EXPECT_FALSE(headers.item(1, column)->isEditable());
    }
}

TEST_F(UserModelTest, AddAndModifyPatchRowsWithoutTheVisibilityRule) {
    ASSERT_TRUE(Users()->UnregisterUser("boss"));
    UserModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Four rows: "All User", root, op and adm.
    ASSERT_EQ(4, model.rowCount());

    Kelo7310::CUser* boss = Users()->RegisterUser("boss", "bosspw", tagUserData::Admin);
    ASSERT_NE(nullptr, boss);
    model.AddUser(boss);
    ASSERT_EQ(5, model.rowCount());
    EXPECT_EQ((Row{"4", "boss", "Administrator"}), Rows(model)[4]);

    boss = Users()->FindUserByName("boss");
    // Name and level change before the model hears of it, so the old row can no longer be found by
    // the user's present name.
    ASSERT_TRUE(boss->SetName("chief"));
    ASSERT_TRUE(boss->SetUserLevel(tagUserData::Operator));
    model.ModifyUser(boss);
    EXPECT_EQ((Row{"4", "chief", "Operator"}), Rows(model)[4]);
    EXPECT_EQ(boss->GetLSH(), model.index(4, 1).data(UserModel::RoleUserKey).toUInt());

    // An operator sees only himself; another user's change passes him by.
    Users()->UninitUserMgr();
    Users()->InitUserMgr();
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    // The same model now drops to the operator's view. The change to adm that follows must neither
    // add a row nor alter the one left.
    model.Reload();
    const std::vector<Row> own = Rows(model);
    model.ModifyUser(Users()->FindUserByName("adm"));
    EXPECT_EQ(own, Rows(model));
}

TEST(UserLevelToStringTest, NamesEveryLevelAndNothingElse) {
    EXPECT_EQ(QStringLiteral("Super User"), UserLevelToString(tagUserData::SuperAdmin));
    EXPECT_EQ(QStringLiteral("Administrator"), UserLevelToString(tagUserData::Admin));
    EXPECT_EQ(QStringLiteral("Operator"), UserLevelToString(tagUserData::Operator));
    // A value outside the named levels gives an empty text instead of a wrong name.
    EXPECT_TRUE(UserLevelToString(static_cast<tagUserData::UserLevel>(3)).isEmpty());
}

}  // namespace
