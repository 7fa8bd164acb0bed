/*
 * Drives the user dialog without showing it: the tests fill its form, tick rows in its permission
 * and target models, call OnSave and then compare the dialog with what the core holds. Who is
 * logged in when a dialog is constructed decides what it offers, so LoginAs comes first wherever
 * that matters. Results are read from several places that must agree: the user object, the shown
 * messages, the log rows and, for the password, the database itself. Permission types travel as
 * numbers, and the helpers translate the row texts back to them.
 */
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Users/CUserConfig.h"
#include "Users/CUserPerModel.h"
#include "Users/CUserPerTargetModel.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "LogCapture.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTreeView.h"
#include "Public/ToolTip/CToolTip.h"
#include "UserAdminFixture.h"
#include "BusinessRelated/UserLevelToString.h"
#include "ui_CUserConfigWidget.h"

namespace {

using Kelo7310::tagPermissionData;
using Kelo7310::tagPermissionWrap;
using Kelo7310::tagUserData;

// Takes every core error while it lives, as the program's receiver does.
class UserConfigErrorSink : public Kelo7310::CErrorImpl {
public:
    // The manager gets a bare pointer to this object, so the destructor has to take it out again;
    // the singleton lives on after the test.
    UserConfigErrorSink() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~UserConfigErrorSink() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    bool Receive(const Kelo7310::CError*) override { return true; }
};

class UserConfigTest : public kelotest::UserAdminFixture {
protected:
    static QStringList BoxItems(CUserConfig& dialog) {
        QStringList items;
        for (int i = 0; i < dialog.Form()->pUserComboBox->count(); ++i) {
            items << dialog.Form()->pUserComboBox->itemText(i);
        }
        return items;
    }
    // Lists the types in row order, which lets the tests compare whole vectors. The number comes
    // from the row's text, so a text StringToPermissionType does not know would show up as a wrong
    // type.
    static std::vector<int> CheckedTypes(CUserConfig& dialog) {
        std::vector<int> types;
        CUserPerModel* model = dialog.PermissionModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, 0);
            if (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
                types.push_back(StringToPermissionType(cell.data().toString()));
            }
        }
        return types;
    }
    // Without a row for the type the result is an invalid index. Its data is empty, so its check
    // state reads as 0, the same value as Qt::Unchecked.
    static QModelIndex Row(CUserConfig& dialog, int type) {
        CUserPerModel* model = dialog.PermissionModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (StringToPermissionType(model->index(row, 0).data().toString()) == type) {
                return model->index(row, 0);
            }
        }
        return QModelIndex();
    }
    // Reads the user object in the core, not the dialog, so changes that were ticked but not saved
    // do not appear. The user must exist.
    static std::vector<tagPermissionWrap> Stored(const char* name) {
        std::vector<tagPermissionWrap> rights;
        User(name)->GetAssignedPermises(rights);
        return rights;
    }
    static std::vector<int> StoredTypes(const char* name) {
        std::vector<int> types;
        for (const auto& wrap : Stored(name)) {
            types.push_back(wrap.PermissionType);
        }
        return types;
    }
    // setText emits textChanged but not textEdited. The test of how Save reacts to typing sends
    // real key clicks instead.
    static void Fill(CUserConfig& dialog, const QString& name, const QString& password, const QString& verify) {
        dialog.Form()->pUserName->setText(name);
        dialog.Form()->pPassword->setText(password);
        dialog.Form()->pVerifyPassword->setText(verify);
    }
    // Sends the key straight to the dialog, so its own key handling gets it whichever field has
    // the focus. The handler has finished when this returns.
    static void Key(CUserConfig& dialog, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &press);
    }
};

// The 22 types a new administrator starts with, in the order of both the dialog's rows and the
// stored rights. The first 14, up to 203, are also what an operator can be given; those from 300
// on belong to administrators.
std::vector<int> AdminTypes() {
    return {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 100, 200, 203, 300, 301, 302, 303, 400, 401, 402, 404};
}

TEST_F(UserConfigTest, WhoMayChangeWhat) {
    struct Case {
        const char* me;
        const char* edited;  // nullptr: add
        QStringList box;
        bool boxEnabled;
        bool nameEnabled;
        bool defaultEnabled;
        bool checkable;
    };
    // Two patterns hold through the table: the level box is enabled just where it offers two
    // levels, and nobody may change his own level, name or rights, not even root.
    const std::vector<Case> cases = {
        {"adm1", nullptr, {"Operator"}, false, true, true, true},
        {"root", nullptr, {"Administrator", "Operator"}, true, true, true, true},
        {"root", "root", {"Super User"}, false, false, false, false},
        {"root", "adm1", {"Administrator", "Operator"}, true, true, true, true},
        {"adm1", "adm1", {"Administrator"}, false, false, false, false},
        {"op", "op", {"Operator"}, false, false, false, false},
        {"adm1", "op2", {"Operator"}, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.me) + " edits " + (c.edited != nullptr ? c.edited : "a new user"));
        // The login has to come before the dialog is constructed, since the same record opens
        // differently for different users: "adm1" is editable for root but not for himself.
        LoginAs(c.me);
        CUserConfig dialog(nullptr, c.edited != nullptr ? User(c.edited) : nullptr);
        EXPECT_EQ(c.box, BoxItems(dialog));
        EXPECT_EQ(c.boxEnabled, dialog.Form()->pUserComboBox->isEnabled());
        EXPECT_EQ(c.nameEnabled, dialog.Form()->pUserName->isEnabled());
        EXPECT_EQ(c.defaultEnabled, dialog.Form()->pDefaultBtn->isEnabled());
        EXPECT_EQ(c.checkable, dialog.PermissionModel()->item(0)->isCheckable());
        EXPECT_EQ(c.edited != nullptr ? c.edited : "", dialog.Form()->pUserName->text().toStdString());
        // A new user can be saved at once, while an existing one has to be changed first.
        EXPECT_EQ(c.edited == nullptr, dialog.Form()->pSaveBtn->isEnabled()) << "modify starts disabled";
        EXPECT_EQ("Preview", dialog.Form()->m_pLeftTreeView->currentIndex().data().toString());
    }
    // The last row of the table left "adm1" logged in.
    LoginAs("root");
    CUserConfig himself(nullptr, User("root"));
    // Two more than the 22 defaults of an administrator.
    EXPECT_EQ(24u, CheckedTypes(himself).size()) << "the super user's rights shown all checked";
    CUserConfig added(nullptr, nullptr);
    EXPECT_EQ(AdminTypes(), CheckedTypes(added));
    // Each change of level resets the ticks to that level's defaults: none for an operator, and
    // the full set again on the way back.
    added.Form()->pUserComboBox->setCurrentText("Operator");
    EXPECT_TRUE(CheckedTypes(added).empty());
    added.Form()->pUserComboBox->setCurrentText("Administrator");
    EXPECT_EQ(AdminTypes(), CheckedTypes(added));
}

TEST_F(UserConfigTest, SaveChecksTheInputInOrder) {
    struct Case {
        const char* name;
        const char* level;
        const char* password;
        const char* verify;
        const char* tip;  // nullptr: saved
    };
    // The rows share one user store and run in sequence. "new" has to stay unregistered through
    // the first six, or the seventh would fail as a duplicate. The pair with "abc" shows that the
    // minimum length depends on the level: three characters are too few for an administrator but
    // enough for an operator.
    const Case cases[] = {
        {"", "Operator", "abc", "abc", "User name cannot be empty."},
        {"   ", "Operator", "abc", "abc", "User name cannot be empty."},
        {"op2", "Operator", "abc", "abc", "This user name already exist."},
        {"new", "Operator", "", "", "Password cannot be empty."},
        {"new", "Administrator", "abc", "abc", "The length of password cannot be less than 6."},
        {"new", "Operator", "abc", "abd", "The password you typed do not match."},
        {"new", "Operator", "abc", "abc", nullptr},
        {"new2", "Administrator", "abcdef", "abcdef", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.level + "/" + c.password);
        // The tip text is shared by the whole program. A text left from the row before would
        // satisfy the check, as the first two rows expect the same words.
        CToolTip::HideTipImmediately();
        CUserConfig dialog(nullptr, nullptr);
        dialog.Form()->pUserComboBox->setCurrentText(c.level);
        Fill(dialog, c.name, c.password, c.verify);
        dialog.OnSave();
        if (c.tip != nullptr) {
            EXPECT_EQ(c.tip, CToolTip::text().toStdString());
            EXPECT_EQ(QDialog::Rejected, dialog.result());
            // Holds for the refused rows because they come before the one that registers "new".
            EXPECT_EQ(nullptr, User("new"));
        } else {
            EXPECT_EQ(QDialog::Accepted, dialog.result());
            ASSERT_NE(nullptr, User(c.name));
            EXPECT_EQ(StringToUserLevel(c.level), User(c.name)->GetUserLevel());
            // Asks the user manager, which shows that the typed password reached the core and not
            // just the form.
            EXPECT_TRUE(Users()->CheckPassword(c.name, c.password));
        }
    }
    // The new administrator got the administrator's defaults, the operator none.
    EXPECT_TRUE(StoredTypes("new").empty());
    EXPECT_EQ(AdminTypes(), StoredTypes("new2"));
    // The "All User" row, the six users of the fixture and the two saved here make 9.
    EXPECT_EQ(1 + 6 + 2, SharedUsers()->rowCount()) << "both added to the shared list";
}

TEST_F(UserConfigTest, SaveFollowsWhatChanged) {
    CUserConfig dialog(nullptr, User("op2"));
    QPushButton* save = dialog.Form()->pSaveBtn;
    // The name becomes "op2x" and then "op2" again. Save follows the comparison with the stored
    // name, not the mere fact that something was typed.
    QTest::keyClick(dialog.Form()->pUserName, Qt::Key_X);
    EXPECT_TRUE(save->isEnabled());
    QTest::keyClick(dialog.Form()->pUserName, Qt::Key_Backspace);
    EXPECT_EQ("op2", dialog.Form()->pUserName->text());
    EXPECT_FALSE(save->isEnabled()) << "typed and deleted";

    // Return on a disabled Save does nothing; Escape never closes.
    Key(dialog, Qt::Key_Return);
    Key(dialog, Qt::Key_Escape);
    // No message and no log row together show that neither key started a save.
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(LogRows().empty());

    // A permission change offers Save until the save.
    dialog.PermissionModel()->setData(Row(dialog, 200), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(dialog.IsPermissionChanged());
    // The keypad's Enter saves as well. The dialog stays usable afterwards, with Save disabled
    // because nothing differs any more.
    Key(dialog, Qt::Key_Enter);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(std::vector<int>{200}, StoredTypes("op2"));
    EXPECT_EQ(std::vector<QString>{"Save succeed!"}, Toasts());
    // One save makes one record, here for a change of permissions alone.
    EXPECT_EQ((std::vector<LogRow>{{kNoTarget, 1902, "Modify User"}}), LogRows());
}

TEST_F(UserConfigTest, ALevelChangeWritesWhatTheReloadReported) {
    // Administrator to operator: no row reports, so only the level is written
    // and the store drops the administrators' own types.
    ASSERT_EQ(0, User("adm1")->SetAssignedPermises({{Type(1), {CameraKeys()[0]}}, {Type(300), {}}, {Type(401), {}}}));
    // Read back from the store instead of repeating the literal, because the comparison below
    // depends on the store's own order.
    const std::vector<tagPermissionWrap> before = Stored("adm1");
    ASSERT_EQ(3u, before.size());
    {
        CUserConfig dialog(nullptr, User("adm1"));
        dialog.Form()->pUserComboBox->setCurrentText("Operator");
        // The level alone makes the dialog savable; no permission counts as changed, although the
        // rows were reloaded.
        EXPECT_FALSE(dialog.IsPermissionChanged());
        EXPECT_TRUE(dialog.Form()->pSaveBtn->isEnabled());
        dialog.OnSave();
    }
    EXPECT_EQ(tagUserData::Operator, User("adm1")->GetUserLevel());
    std::vector<int> kept;
    for (const auto& wrap : before) {
        // Of the types 1, 300 and 401 only 1 passes, so that is what the former administrator
        // should still hold.
        if (wrap.PermissionType < 300) {
            kept.push_back(wrap.PermissionType);
        }
    }
    EXPECT_EQ(kept, StoredTypes("adm1"));

    // Operator to administrator: the checked rows report, the defaults are
    // written.
    ASSERT_TRUE(StoredTypes("op3").empty());
    {
        CUserConfig dialog(nullptr, User("op3"));
        dialog.Form()->pUserComboBox->setCurrentText("Administrator");
        EXPECT_TRUE(dialog.IsPermissionChanged());
        dialog.OnSave();
    }
    EXPECT_EQ(tagUserData::Admin, User("op3")->GetUserLevel());
    EXPECT_EQ(AdminTypes(), StoredTypes("op3"));
    // The first stored type is 1, which is granted per camera. The default covers the four cameras
    // of both groups, in the order they were created.
    EXPECT_EQ(CameraKeys(), Stored("op3").front().Targets);
}

TEST_F(UserConfigTest, GroupTicksAndTheAllBoxGrantAsShown) {
    CUserConfig dialog(nullptr, User("op"));
    CUserPerTargetModel* targets = dialog.TargetModel();
    // Preview is current: ticking "hall" grants its cameras one by one.
    ASSERT_EQ("hall", targets->index(0, 0).data().toString());
    targets->setData(targets->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    const std::vector<unsigned int> cameras = CameraKeys();
    EXPECT_TRUE(dialog.PermissionModel()->HasPerType(Type(1), cameras[0]));
    EXPECT_TRUE(dialog.PermissionModel()->HasPerType(Type(1), cameras[1]));
    // The third camera is in "yard" and must not be touched by the tick on "hall".
    EXPECT_FALSE(dialog.PermissionModel()->HasPerType(Type(1), cameras[2]));
    EXPECT_EQ(Qt::Checked, Row(dialog, 1).data(Qt::CheckStateRole).toInt());
    // Unticking the last camera unticks the type.
    targets->setData(targets->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    // Asked without a camera: the type itself must be gone, not kept with an empty list of
    // targets.
    EXPECT_FALSE(dialog.PermissionModel()->HasPerType(Type(1), kNoTarget));
    EXPECT_EQ(Qt::Unchecked, Row(dialog, 1).data(Qt::CheckStateRole).toInt());

    // "All" as the header does it: its signal first, then every row.
    auto* header = qobject_cast<CHeaderView*>(dialog.Form()->m_pLeftTreeView->header());
    ASSERT_NE(nullptr, header);
    // One row is ticked beforehand, so "All" starts from a mixed state and has to cope with a row
    // that is already checked.
    dialog.PermissionModel()->setData(Row(dialog, 3), Qt::Checked, Qt::CheckStateRole);
    auto setAll = [&](int state) {
        emit header->SignalHeadClicked(state);
        for (int row = 0; row < dialog.PermissionModel()->rowCount(); ++row) {
            dialog.PermissionModel()->setData(dialog.PermissionModel()->index(row, 0), state, Qt::CheckStateRole);
        }
    };
    setAll(Qt::Checked);
    for (int type : {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14}) {
        // The last camera lies in "yard" on the second recorder, so the tick on "hall" made
        // earlier cannot account for it.
        EXPECT_TRUE(dialog.PermissionModel()->HasPerType(Type(type), cameras[3])) << type;
    }
    // This type is granted per recorder, and 203 below is held without any target; "All" has to
    // fill in the right kind for each.
    EXPECT_TRUE(dialog.PermissionModel()->HasPerType(Type(100), DeviceKeys()[1]));
    EXPECT_TRUE(dialog.PermissionModel()->HasPerType(Type(203), kNoTarget));
    dialog.OnSave();
    // The 14 types below 300; even "All" gives an operator none of the administrators' own.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 100, 200, 203}), StoredTypes("op"));
    setAll(Qt::Unchecked);
    // Unticking must leave no entries with empty targets behind in the model. Nothing is saved
    // here, so the store keeps its 14 types.
    EXPECT_TRUE(dialog.PermissionModel()->Permissions().empty());
}

TEST_F(UserConfigTest, AChangedPasswordLogsInAndIsNowhereElse) {
    // Capturing starts before the dialog exists, so that the construction and the save are both
    // covered.
    kelotest::LogCapture log;
    // The checks below search for this word as a substring, so it must not occur in ordinary log
    // text. It is also long enough for an administrator.
    const QString secret = "N3w-Secret";
    {
        CUserConfig dialog(nullptr, User("adm2"));
        // The name is the stored one, which leaves the password as the only change.
        Fill(dialog, "adm2", secret, secret);
        dialog.OnSave();
        // The typed password must not stay in the form after the save.
        EXPECT_TRUE(dialog.Form()->pPassword->text().isEmpty());
        EXPECT_TRUE(dialog.Form()->pVerifyPassword->text().isEmpty());
    }
    EXPECT_TRUE(Users()->CheckPassword("adm2", secret.toStdString()));
    // The old password has to stop working, or the change would merely have added a second one.
    EXPECT_FALSE(Users()->CheckPassword("adm2", kAdminPassword));
    EXPECT_EQ(std::vector<QString>{"Save succeed!"}, Toasts());
    for (const LogRow& row : LogRows()) {
        EXPECT_EQ(std::string::npos, row.content.find(secret.toStdString()));
    }
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT Password FROM TInfo_User WHERE Name = 'adm2'", rs);
    // Without a row there would be no value to look at, so the test stops here.
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(std::string::npos, rs.GetString(0).find(secret.toStdString()));
    EXPECT_EQ(0u, kelotest::LogCapture::Count(log.Text(), secret.toStdString()));
}

TEST_F(UserConfigTest, RefusedWritesAreReportedAndNotCalledSuccess) {
    // Declared before the dialog, it is destroyed after it and takes the errors the refused writes
    // raise throughout the test.
    UserConfigErrorSink sink;
    CUserConfig dialog(nullptr, User("op2"));
    // The rename is refused by the database.
    ASSERT_TRUE(
        Kelo7310::CBaseProcess::Execute("CREATE TRIGGER UserConfigRefuseRename BEFORE UPDATE OF Name ON TInfo_User "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // SQLite runs this trigger for updates that set the Name column, and ABORT undoes the
    // statement. Empty password fields mean "leave the password" for an existing user, whereas a
    // new user is refused with them.
    Fill(dialog, "renamed", "", "");
    dialog.OnSave();
    const std::vector<QString> shown = Toasts();
    ASSERT_EQ(1u, shown.size());
    // The message may carry more than this sentence, so its presence is checked and not equality.
    EXPECT_NE(-1, shown[0].indexOf("Modify user name failed!"));
    EXPECT_EQ(nullptr, User("renamed"));
    ASSERT_NE(nullptr, User("op2")) << "memory keeps the stored name";
    EXPECT_TRUE(LogRows().empty()) << "nothing was changed";
    ASSERT_TRUE(Kelo7310::CBaseProcess::Execute("DROP TRIGGER UserConfigRefuseRename"));

    // The permission write is refused: Save stays offered for another try.
    ASSERT_TRUE(
        Kelo7310::CBaseProcess::Execute("CREATE TRIGGER UserConfigRefuseRights BEFORE INSERT ON TInfo_UserPermission "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Puts the stored name back, so the permission below is the only change left to save.
    Fill(dialog, "op2", "", "");
    dialog.PermissionModel()->setData(Row(dialog, 200), Qt::Checked, Qt::CheckStateRole);
    dialog.OnSave();
    // Toasts() hands over what was shown since the last call; the rename message from above is no
    // longer in it.
    EXPECT_EQ(std::vector<QString>{"Save user permission failed!"}, Toasts());
    EXPECT_TRUE(dialog.IsPermissionChanged());
    EXPECT_TRUE(dialog.Form()->pSaveBtn->isEnabled());
    EXPECT_TRUE(StoredTypes("op2").empty());
    ASSERT_TRUE(Kelo7310::CBaseProcess::Execute("DROP TRIGGER UserConfigRefuseRights"));
    // No new edit in between: the change kept by the failed save is what gets written now.
    dialog.OnSave();
    EXPECT_EQ(std::vector<QString>{"Save succeed!"}, Toasts());
    EXPECT_EQ(std::vector<int>{200}, StoredTypes("op2"));
    EXPECT_FALSE(dialog.Form()->pSaveBtn->isEnabled());
}

}  // namespace
