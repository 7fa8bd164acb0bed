/*
 * Exercises CUserLoginDialog through its own form: registration, login, user switch and lock. What
 * the dialog shows depends on the user store at the moment it opens, so a test calls AddUsers
 * before Open, or leaves the store empty to get the registration form. Text then goes in through
 * Type or Login, and the outcome is read from the hint, the dialog's result, the current user and
 * the system log. Probe pages record what the dialog asks and tells the open pages during a change
 * of user.
 */
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "Frame/CUserLoginDialog.h"
#include "LoginFixture.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/UserModel.h"
#include "ui_UserLoginWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using kelotest::SwitchProbePage;
using LogRow = kelotest::LoginFixture::SystemLogRow;

// The dialogs are shown and not executed, so control stays with the test. A result of 0 means
// either still open or rejected, as QDialog::Rejected is 0 too; tests that must tell them apart
// also check isVisible.
class LoginDialogTest : public kelotest::LoginFixture {
protected:
    // The dialog has no parent, so the returned pointer is its only owner. Pending events are run
    // so that it is laid out before its size and fields are read.
    std::unique_ptr<CUserLoginDialog> Open(CUserLoginDialog::LoginType kind) {
        auto dialog = std::make_unique<CUserLoginDialog>(kind, nullptr);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    static KeloUiForMac::Ui_UserLoginWidget& Form(CUserLoginDialog& dialog) { return *dialog.Form(); }
    // Sends key events one character at a time, so the field's own limits apply as they do to a
    // user. Clearing first keeps text from an earlier case out.
    static void Type(QLineEdit* field, const QString& text) {
        field->clear();
        QTest::keyClicks(field, text);
    }
    // Picks the user by name as typed and presses Login.
    static void Login(CUserLoginDialog& dialog, const QString& name, const QString& password) {
        KeloUiForMac::Ui_UserLoginWidget& form = Form(dialog);
        // The lock form offers a fixed list, so there the name must be picked by index. A name not
        // in that list makes findText return -1, which selects nobody.
        if (form.pUserComboBox->isEditable()) {
            form.pUserComboBox->setEditText(name);
        } else {
            form.pUserComboBox->setCurrentIndex(form.pUserComboBox->findText(name));
        }
        Type(form.pPassword, password);
        form.pLoginBtn->click();
    }
    // Keeps the order of the box, which the tests compare too.
    static QStringList Names(CUserLoginDialog& dialog) {
        QStringList names;
        for (int i = 0; i < Form(dialog).pUserComboBox->count(); ++i) {
            names << Form(dialog).pUserComboBox->itemText(i);
        }
        return names;
    }
    // The hint is shared by the whole program. A hidden one reads as empty, so its old text does
    // not count as shown.
    static QString Hint() { return CToolTip::isVisible() ? CToolTip::text() : QString(); }
};

// AddUsers is not called, so the store is empty and all three kinds must lead to the same
// registration form.
TEST_F(LoginDialogTest, AnEmptyStoreRegistersTheSuperUserWhateverKindWasAsked) {
    for (CUserLoginDialog::LoginType kind :
         {CUserLoginDialog::Normal, CUserLoginDialog::SwitchUser, CUserLoginDialog::LockUser}) {
        auto dialog = Open(kind);
        KeloUiForMac::Ui_UserLoginWidget& form = Form(*dialog);
        EXPECT_EQ(QStringLiteral("Register Administrator"), dialog->GetTitle()) << kind;
        EXPECT_EQ(QSize(350, 240), dialog->size()) << kind;
        EXPECT_FALSE(form.pUserComboBox->isVisible()) << kind;
        EXPECT_TRUE(form.m_pEditUserName->isVisible()) << kind;
        EXPECT_TRUE(form.pVerPassword->isVisible()) << kind;
        EXPECT_EQ(QStringLiteral("Register"), form.pLoginBtn->text()) << kind;
        EXPECT_FALSE(Keyboard()->m_bLocked) << "no lock without a user to unlock it";
    }
}

// Each row passes the checks before its own and fails the next. A name of three blanks counts as
// empty, five matching characters fail on length alone, and six characters differing in the last
// fail only the comparison.
TEST_F(LoginDialogTest, RegistrationChecksItsFieldsInOrder) {
    struct Case {
        const char* name;
        const char* password;
        const char* verification;
        const char* hint;
    };
    const Case cases[] = {
        {"   ", "secret1", "secret1", "Please register super user."},
        {"root", "", "", "Password cannot be empty."},
        {"root", "12345", "12345", "The length of password cannot be less than 6."},
        {"root", "123456", "123457", "Password you typed do not match."},
    };
    auto dialog = Open(CUserLoginDialog::Normal);
    KeloUiForMac::Ui_UserLoginWidget& form = Form(*dialog);
    for (const Case& c : cases) {
        Type(form.m_pEditUserName, QString::fromLatin1(c.name));
        Type(form.pPassword, QString::fromLatin1(c.password));
        Type(form.pVerPassword, QString::fromLatin1(c.verification));
        form.pLoginBtn->click();
        EXPECT_EQ(QString::fromLatin1(c.hint), Hint()) << c.hint;
        // The result alone would not show a rejected dialog, hence the visibility check that
        // follows.
        EXPECT_EQ(0, dialog->result()) << c.hint;
        EXPECT_TRUE(dialog->isVisible()) << c.hint;
    }
    // Refused registrations leave no row in the system log.
    EXPECT_TRUE(SystemLogs().empty());

    // Only the verification is typed again: the last refusal left root and 123456 in the other
    // fields, so the form is now valid.
    Type(form.pVerPassword, QStringLiteral("123456"));
    form.m_pChkAutoLogin->setChecked(true);
    form.pLoginBtn->click();
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_EQ("root", CurrentName());
    EXPECT_TRUE(Users()->CheckPassword("root", "123456"));
    EXPECT_EQ((std::vector<LogRow>{{0, "User Login", KeyOf("root")}}), SystemLogs());
    EXPECT_TRUE(Options()->GetIsAutoLogin()) << "the tick is saved with the registration";
}

TEST_F(LoginDialogTest, EveryFieldStopsAtSixteenBytes) {
    // Twenty plain letters of one byte each, so the count of characters left, 16, is also the
    // count of bytes.
    const QString typed(20, QLatin1Char('a'));
    auto registration = Open(CUserLoginDialog::Normal);
    // The casts give the braced list a single element type, which the loop needs when the form's
    // fields are of different classes.
    for (QLineEdit* field : {static_cast<QLineEdit*>(Form(*registration).m_pEditUserName),
                             static_cast<QLineEdit*>(Form(*registration).pPassword),
                             static_cast<QLineEdit*>(Form(*registration).pVerPassword)}) {
        Type(field, typed);
        EXPECT_EQ(16, field->text().size()) << field->objectName().toStdString();
    }
    // The same kind, Normal, opens the registration form before AddUsers and the login form after
    // it.
    registration.reset();
    AddUsers();
    auto login = Open(CUserLoginDialog::Normal);
    QLineEdit* name = Form(*login).pUserComboBox->lineEdit();
    Type(name, typed);
    EXPECT_EQ(16, name->text().size());
    Type(name, QStringLiteral("o'neil"));
    EXPECT_EQ(QStringLiteral("o'neil"), name->text()) << "the apostrophe is a character like any other";
}

TEST_F(LoginDialogTest, TheLoginFormListsTheUsersAndPreselectsTheLastOne) {
    // The form preselects the user named here, op, although he is second in the list.
    AddUsers("op");
    auto dialog = Open(CUserLoginDialog::Normal);
    KeloUiForMac::Ui_UserLoginWidget& form = Form(*dialog);
    EXPECT_EQ(QStringLiteral("Login"), dialog->GetTitle());
    EXPECT_EQ(QSize(350, 230), dialog->size());
    EXPECT_EQ((QStringList{"root", "op", "adm"}), Names(*dialog));
    EXPECT_FALSE(form.pVerPassword->isVisible());
    EXPECT_FALSE(form.m_pEditUserName->isVisible());
    EXPECT_TRUE(form.pCacelBtn->isVisible());
    EXPECT_EQ(QStringLiteral("op"), form.pUserComboBox->currentText());
    EXPECT_TRUE(form.m_pLabelTip->text().isEmpty());
    // Only a user who may change the local parameters may change the tick.
    EXPECT_FALSE(form.m_pChkAutoLogin->isEnabled());
    // Positions follow the names checked above: 0 is root, 1 is op, 2 is adm.
    form.pUserComboBox->setCurrentIndex(0);
    EXPECT_TRUE(form.m_pChkAutoLogin->isEnabled());
    form.pUserComboBox->setCurrentIndex(2);
    // The expected value for adm is asked of his own permission, so this line holds whichever way
    // the fixture sets it.
    EXPECT_EQ(Users()->FindUserByName("adm")->VerifyPermis(Kelo7310::tagPermissionData::LocalParametersSettings,
                                                           Kelo7310::CUser::s_uNoneParam),
              form.m_pChkAutoLogin->isEnabled());

    auto switching = Open(CUserLoginDialog::SwitchUser);
    EXPECT_EQ(QStringLiteral("User Switch"), switching->GetTitle());
}

// The rows run in the order of the checks: name given, user known, password given, password right.
// ROOT is refused although root exists, so names are compared with regard to case.
TEST_F(LoginDialogTest, LoginRefusalsKeepTheDialogOpen) {
    AddUsers();
    auto dialog = Open(CUserLoginDialog::Normal);
    KeloUiForMac::Ui_UserLoginWidget& form = Form(*dialog);
    struct Case {
        const char* name;
        const char* password;
        const char* hint;
    };
    const Case cases[] = {
        {"  ", "rootpw", "User name cannot be empty."}, {"ROOT", "rootpw", "User does not exist."},
        {"nobody", "rootpw", "User does not exist."},   {"op", "", "Password cannot be empty."},
        {"op", "wrong1", "Password is incorrect."},
    };
    for (const Case& c : cases) {
        Login(*dialog, QString::fromLatin1(c.name), QString::fromLatin1(c.password));
        EXPECT_EQ(QString::fromLatin1(c.hint), Hint()) << c.name << "/" << c.password;
        EXPECT_EQ(0, dialog->result());
    }
    // The last row typed wrong1, so an empty field shows that the refusal cleared it.
    EXPECT_TRUE(form.pPassword->text().isEmpty()) << "a wrong password is not left in the field";
    EXPECT_TRUE(SystemLogs().empty());
    EXPECT_EQ("root", CurrentName());

    // The same dialog accepts a correct login after five refusals.
    Login(*dialog, QStringLiteral("op"), QStringLiteral("oppw12"));
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_EQ("op", CurrentName());
    EXPECT_EQ((std::vector<LogRow>{{0, "User Login", KeyOf("op")}}), SystemLogs());
}

// Keys are sent to the dialog itself, not to a field. Escape leaves all three kinds open; closing
// the window dismisses only the Normal one.
TEST_F(LoginDialogTest, ReturnLogsInAndEscapeOrCloseDoNotDismissSwitchOrLock) {
    AddUsers();
    auto normal = Open(CUserLoginDialog::Normal);
    Form(*normal).pUserComboBox->setEditText(QStringLiteral("root"));
    Type(Form(*normal).pPassword, QStringLiteral("rootpw"));
    QTest::keyClick(normal.get(), Qt::Key_Escape);
    EXPECT_TRUE(normal->isVisible());
    QTest::keyClick(normal.get(), Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, normal->result());

    for (CUserLoginDialog::LoginType kind : {CUserLoginDialog::SwitchUser, CUserLoginDialog::LockUser}) {
        auto dialog = Open(kind);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        // QWidget::close returns false when the close event is refused.
        EXPECT_FALSE(dialog->close()) << kind;
        EXPECT_TRUE(dialog->isVisible()) << kind;
    }
    // A new dialog is needed, since the first one has already been accepted.
    auto closing = Open(CUserLoginDialog::Normal);
    EXPECT_TRUE(closing->close());
    EXPECT_EQ(QDialog::Rejected, closing->result());
}

TEST_F(LoginDialogTest, SwitchingToTheCurrentUserWritesNothing) {
    AddUsers();
    // This page would object to a switch. Its empty call list at the end shows that logging in
    // again as the current user does not even ask the pages.
    auto* page = new SwitchProbePage(false);
    auto dialog = Open(CUserLoginDialog::SwitchUser);
    Login(*dialog, QStringLiteral("root"), QStringLiteral("rootpw"));
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_TRUE(SystemLogs().empty());
    EXPECT_TRUE(page->m_calls.empty());
}

// The argument of SwitchProbePage is its answer to IsEnableSwitch: busy objects, idle does not.
TEST_F(LoginDialogTest, ASwitchAsksBeforeStoppingPagesAndDecliningKeepsTheUser) {
    AddUsers();
    auto* busy = new SwitchProbePage(false);
    auto* idle = new SwitchProbePage(true);
    // Captured by reference below, so changing it to 1 later turns the same hook from declining to
    // accepting.
    int answer = 0;
    QStringList questions;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& question) {
        questions << question.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text();
        return answer;
    });
    auto dialog = Open(CUserLoginDialog::SwitchUser);
    Login(*dialog, QStringLiteral("op"), QStringLiteral("oppw12"));
    // After declining, the user, the log and the busy page are as before: the page was asked, but
    // neither stopped nor told of a change.
    EXPECT_EQ(0, dialog->result());
    EXPECT_EQ("root", CurrentName());
    EXPECT_TRUE(SystemLogs().empty());
    EXPECT_EQ((std::vector<std::string>{"IsEnableSwitch"}), busy->m_calls);
    // ASSERT guards the access to questions[0] below.
    ASSERT_EQ(1, questions.size());
    EXPECT_EQ(QStringLiteral("There is some camera at preview or playback, do you want to stop it."), questions[0]);

    // Emptied so that the second round's calls can be compared by themselves.
    busy->m_calls.clear();
    idle->m_calls.clear();
    answer = 1;
    Login(*dialog, QStringLiteral("op"), QStringLiteral("oppw12"));
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_EQ("op", CurrentName());
    // The order is the rule: every page is asked, the one that objected is stopped, and only then
    // does the change run through Before and Update. The idle page is never told to stop.
    EXPECT_EQ((std::vector<std::string>{"IsEnableSwitch", "StopWorking", "Before", "Update"}), busy->m_calls);
    EXPECT_EQ((std::vector<std::string>{"IsEnableSwitch", "Before", "Update"}), idle->m_calls);
    // The old user's logout is written before the new user's login.
    EXPECT_EQ((std::vector<LogRow>{{1, "User Logout", KeyOf("root")}, {0, "User Login", KeyOf("op")}}), SystemLogs());
}

// The current user is op, so the list holds root and op but not adm.
TEST_F(LoginDialogTest, TheLockOfAnOperatorListsTheSuperUsersAndHimAndLocksTheKeyboard) {
    AddUsers("op");
    auto* page = new SwitchProbePage(true);
    auto dialog = Open(CUserLoginDialog::LockUser);
    KeloUiForMac::Ui_UserLoginWidget& form = Form(*dialog);
    EXPECT_EQ(QStringLiteral("Unlock"), dialog->GetTitle());
    EXPECT_EQ(210, dialog->height());
    EXPECT_FALSE(form.pCacelBtn->isVisible());
    EXPECT_FALSE(form.m_pChkAutoLogin->isVisible());
    EXPECT_FALSE(form.pUserComboBox->isEditable());
    EXPECT_EQ((QStringList{"root", "op"}), Names(*dialog));
    EXPECT_EQ(QStringLiteral("op"), form.pUserComboBox->currentText());
    // Opening the dialog is enough to lock the keyboard and write the lock row; nobody has typed
    // anything yet.
    EXPECT_TRUE(Keyboard()->m_bLocked);
    EXPECT_EQ((std::vector<LogRow>{{2, "User Lock", KeyOf("op")}}), SystemLogs());

    // A failed unlock keeps the keyboard locked and adds no row: the log compared below holds only
    // the lock and the unlock.
    Login(*dialog, QStringLiteral("op"), QStringLiteral("wrong1"));
    EXPECT_TRUE(Keyboard()->m_bLocked);
    Login(*dialog, QStringLiteral("op"), QStringLiteral("oppw12"));
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_FALSE(Keyboard()->m_bLocked);
    EXPECT_TRUE(page->m_calls.empty()) << "the same user unlocking changes nothing";
    EXPECT_EQ((std::vector<LogRow>{{2, "User Lock", KeyOf("op")}, {3, "User Unlock", KeyOf("op")}}), SystemLogs());

    // A super user may lift an operator's lock: he becomes the user.
    auto again = Open(CUserLoginDialog::LockUser);
    Login(*again, QStringLiteral("root"), QStringLiteral("rootpw"));
    EXPECT_EQ(QDialog::Accepted, again->result());
    EXPECT_EQ("root", CurrentName());
    // Unlike a switch, lifting the lock does not ask the page IsEnableSwitch; it is only told of
    // the change.
    EXPECT_EQ((std::vector<std::string>{"Before", "Update"}), page->m_calls);

    // The current user is root by now, so his lock lists him alone.
    auto superLock = Open(CUserLoginDialog::LockUser);
    EXPECT_EQ((QStringList{"root"}), Names(*superLock));
}

// A page that reads the shared user list when told the user changed.
class UserListProbePage : public SwitchProbePage {
public:
    // Answering true lets each change of user go through without a question, so no hook is needed.
    UserListProbePage() : SwitchProbePage(true) {}
    // Counts the rows during the notification itself, which a check made after the login could not
    // do: a list reloaded too late would show its old count here.
    void OnUpdate() override { m_rowsSeen.push_back(Users()->rowCount()); }
    // Gives null when no model is registered under the key or when it is of another class.
    static UserModel* Users() {
        return dynamic_cast<UserModel*>(
            Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kUserModel));
    }
    // One entry for each update, in order.
    std::vector<int> m_rowsSeen;
};

TEST_F(LoginDialogTest, EveryKindOfLoginReloadsTheSharedUserListBeforePagesUpdate) {
    // Built before anyone logged in, as the registry is at start: nobody
    // counts as the super user.
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    // Start with no models, so that the user model added below is the one the dialog and the page
    // share.
    models->Clear();
    AddUsers("root");
    models->AddModel(CModelManager::kUserModel, new UserModel(nullptr));
    // The pointer is kept through all the steps, so the list has to be reloaded in place and not
    // replaced by a new model.
    UserModel* users = UserListProbePage::Users();
    ASSERT_NE(nullptr, users);
    ASSERT_EQ(4, users->rowCount());
    auto* page = new UserListProbePage;

    // The counts alternate from the starting 4 to 1, 4, 1, 4, so every step must change the list.
    // One missing reload would leave the previous number and fail.
    struct Step {
        CUserLoginDialog::LoginType kind;
        const char* user;
        int rows;
    };
    // An operator sees only himself, the super user everyone.
    for (const Step& step :
         {Step{CUserLoginDialog::Normal, "op", 1}, Step{CUserLoginDialog::SwitchUser, "root", 4},
          Step{CUserLoginDialog::SwitchUser, "op", 1}, Step{CUserLoginDialog::LockUser, "root", 4}}) {
        auto dialog = Open(step.kind);
        Login(*dialog, QString::fromLatin1(step.user), QString::fromStdString(PasswordOf(step.user)));
        // Each step starts from the user the one before logged in, so a failed login ends the
        // test.
        ASSERT_EQ(QDialog::Accepted, dialog->result()) << step.user;
        EXPECT_EQ(step.rows, users->rowCount()) << step.user;
    }
    // The four entries also show that each kind of login, Normal included, updates the page
    // exactly once.
    EXPECT_EQ((std::vector<int>{1, 4, 1, 4}), page->m_rowsSeen) << "pages read the list already reloaded";
    // Left as the other tests expect to find it.
    models->Clear();
    // The device and event models go back in; the user model served this test alone.
    models->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
    models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
}

}  // namespace
