/*
 * Runs the users' page against the fixture's users and checks what each level sees, which buttons
 * it gets and what the buttons do. Open builds a page over the reloaded shared list, Select
 * chooses rows, and the tests then read the buttons or call the page's slots directly. Dialogs the
 * page would run are answered by the hooks from Hooks, which also record their titles. Row numbers
 * depend on who is logged in, because the list leaves out users he may not see.
 */
#include <QItemSelectionModel>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Users/CUserConfig.h"
#include "Users/CUserManagement.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Table/CTableView.h"
#include "UserAdminFixture.h"
#include "ui_CUserConfigWidget.h"
#include "ui_CUserManagementClass.h"

namespace {

class UserManagementTest : public kelotest::UserAdminFixture {
protected:
    // Reloads first, because a test may have registered users or changed the login since the list
    // was filled. Calling it again replaces the page.
    void Open() {
        SharedUsers()->Reload();
        m_page = std::make_unique<CUserManagement>(nullptr);
    }
    CTableView* Table() const { return m_page->Form()->m_pUserTreeView; }
    QString NameAt(int row) const { return Table()->model()->index(row, 1).data().toString(); }
    // Changes the selection but leaves the current index where it was; tests that need a current
    // row set it themselves.
    void Select(const std::vector<int>& rows) {
        QItemSelectionModel* selection = Table()->selectionModel();
        selection->clearSelection();
        for (int row : rows) {
            selection->select(Table()->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    std::vector<bool> Buttons() const {
        return {m_page->Form()->pAddBtn->isEnabled(), m_page->Form()->pModifyBtn->isEnabled(),
                m_page->Form()->pRemoveBtn->isEnabled()};
    }
    // Leaves out hidden rows such as "All User" at row 0, which is why the expected rows of root
    // and the administrators start at 1.
    std::vector<int> VisibleRows() const {
        std::vector<int> rows;
        for (int row = 0; row < Table()->model()->rowCount(); ++row) {
            if (!Table()->isRowHidden(row, QModelIndex())) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // Every dialog the page runs, by title; the user dialog is answered by
    // `onUserDialog`, questions are confirmed.
    struct Dialogs {
        std::vector<std::string> titles;
        std::function<int(CUserConfig&)> onUserDialog = [](CUserConfig&) { return int(QDialog::Rejected); };
    };
    // The hook keeps a reference to `seen`, which therefore has to outlive the returned object.
    // onUserDialog is looked up when a dialog runs, so it may be set before or after this call.
    // The return value stands in for the dialog's own result.
    CModalSeam::ScopedHooks Hooks(Dialogs& seen) {
        return CModalSeam::ScopedHooks(CModalSeam::MessageHook(), [&seen](QDialog& dialog) {
            if (auto* user = qobject_cast<CUserConfig*>(&dialog)) {
                // The name is read before onUserDialog can type one, so adding a user is recorded
                // as "Add User:" with nothing behind the colon.
                seen.titles.push_back(user->GetTitle().toStdString() + ":" +
                                      user->Form()->pUserName->text().toStdString());
                return seen.onUserDialog(*user);
            }
            if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
                seen.titles.push_back(question->GetTitle().toStdString());
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }

    std::unique_ptr<CUserManagement> m_page;
};

TEST_F(UserManagementTest, EachLevelSeesAndMayDoItsShare) {
    struct Case {
        const char* user;
        std::vector<int> visible;
        std::vector<int> selected;
        std::vector<bool> buttons;  // add, modify, remove
    };
    // Modify needs a single row, while Remove takes several but not the user himself: root loses
    // it on row 1, and "adm1" loses it as soon as row 2 is among the selected.
    const std::vector<Case> cases = {
        // root, op, adm1, adm2, op2, op3 below "All User"
        {"root", {1, 2, 3, 4, 5, 6}, {2, 5}, {true, false, true}},
        {"root", {1, 2, 3, 4, 5, 6}, {1}, {true, true, false}},
        // op, adm1 (himself), op2, op3
        {"adm1", {1, 2, 3, 4}, {2, 4}, {true, false, false}},
        {"adm1", {1, 2, 3, 4}, {4}, {true, true, true}},
        {"op", {0}, {0}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        LoginAs(c.user);
        Open();
        EXPECT_EQ(8, m_page->GetType());
        // An operator's list has no "All User" row in front, so his own record is row 0 and is
        // checked by count and name.
        if (std::string(c.user) != "op") {
            EXPECT_EQ(c.visible, VisibleRows());
        } else {
            EXPECT_EQ(1, Table()->model()->rowCount());
            EXPECT_EQ("op", NameAt(0));
        }
        Select(c.selected);
        EXPECT_EQ(c.buttons, Buttons());
    }
    // The operator's Modify opens his own record.
    Dialogs seen;
    auto hooks = Hooks(seen);
    // The last case left "op" logged in with his row selected, and that is what the slot acts on.
    m_page->on_pModifyBtn_clicked();
    EXPECT_EQ(std::vector<std::string>{"Modify User:op"}, seen.titles);
}

TEST_F(UserManagementTest, AddStaysClosedFromTheLimitOn) {
    // Six users in the fixture.
    for (int i = 0; i < 45; ++i) {
        // 6 + 45 makes 51 users, one more than the largest number with which Add is still offered.
        ASSERT_NE(nullptr, Users()->RegisterUser("u" + std::to_string(i), "oppw", Kelo7310::tagUserData::Operator));
    }
    Open();
    // Another user, root himself and no row at all: each change of selection sets the buttons
    // anew, and none may open Add.
    for (const std::vector<int>& rows : {std::vector<int>{2}, std::vector<int>{1}, std::vector<int>{}}) {
        Select(rows);
        EXPECT_FALSE(m_page->Form()->pAddBtn->isEnabled()) << "51 users";
    }
    // An import left 52: still closed, not open again.
    ASSERT_NE(nullptr, Users()->RegisterUser("imported", "oppw", Kelo7310::tagUserData::Operator));
    m_page->OnUpdate();
    Select({3});
    EXPECT_FALSE(m_page->Form()->pAddBtn->isEnabled()) << "52 users";
    ASSERT_TRUE(Users()->UnregisterUser("imported"));
    // Two removals lead from 52 to 50, where Add opens again; the limit is a comparison, not a
    // latch.
    ASSERT_TRUE(Users()->UnregisterUser("u0"));
    m_page->OnUpdate();
    Select({2});
    EXPECT_TRUE(m_page->Form()->pAddBtn->isEnabled()) << "50 users";
}

TEST_F(UserManagementTest, RemovalGoesBottomUpAndMovesTheCurrentRow) {
    Open();
    Dialogs seen;
    auto hooks = Hooks(seen);
    // Two operators at once: both go, one record each, row 2 current.
    Select({2, 6});
    m_page->on_pRemoveBtn_clicked();
    // One question covers the whole selection, though each user gets his own log row.
    EXPECT_EQ(std::vector<std::string>{"Delete User"}, seen.titles);
    EXPECT_EQ(nullptr, User("op"));
    EXPECT_EQ(nullptr, User("op3"));
    EXPECT_EQ((std::vector<LogRow>{{kNoTarget, 1901, "Delete User"}, {kNoTarget, 1901, "Delete User"}}), LogRows());
    EXPECT_EQ(2, Table()->currentIndex().row());
    // Now root, adm1, adm2, op2. The user below the super user's row: the
    // one that follows becomes current.
    Select({2});
    m_page->on_pRemoveBtn_clicked();
    EXPECT_EQ(nullptr, User("adm1"));
    // "adm2" has moved up from row 3 into the freed row 2.
    EXPECT_EQ("adm2", NameAt(Table()->currentIndex().row()));
    // Any other single user: one row up.
    Select({3});
    m_page->on_pRemoveBtn_clicked();
    EXPECT_EQ(nullptr, User("op2"));
    EXPECT_EQ(2, Table()->currentIndex().row());
    // Himself is skipped without a word.
    Select({1});
    // Called as a slot, it runs even though the button is disabled for one's own row, so the page
    // itself has to refuse.
    m_page->on_pRemoveBtn_clicked();
    EXPECT_NE(nullptr, User("root"));
    // Two, one and one from the three removals above; LogRows() keeps earlier rows.
    EXPECT_EQ(4u, LogRows().size()) << "no record for a refused removal";
}

TEST_F(UserManagementTest, AddModifyAndDoubleClickRunTheUserDialog) {
    Open();
    Dialogs seen;
    // Fills in and saves the dialog for a new user; a dialog for an existing one is left untouched
    // and ends as rejected.
    seen.onUserDialog = [](CUserConfig& dialog) {
        if (dialog.GetTitle() == "Add User") {
            dialog.Form()->pUserComboBox->setCurrentText("Operator");
            dialog.Form()->pUserName->setText("night");
            dialog.Form()->pPassword->setText("abc");
            dialog.Form()->pVerifyPassword->setText("abc");
            dialog.OnSave();
        }
        return dialog.result();
    };
    auto hooks = Hooks(seen);
    m_page->on_pAddBtn_clicked();
    ASSERT_NE(nullptr, User("night"));
    EXPECT_EQ((std::vector<LogRow>{{kNoTarget, 1900, "Add User"}}), LogRows());
    // The new user is appended, and the page makes his row the current one.
    EXPECT_EQ(Table()->model()->rowCount() - 1, Table()->currentIndex().row());
    EXPECT_EQ("night", NameAt(Table()->currentIndex().row()));

    // For root, row 3 is "adm1", after "All User", root and "op".
    Table()->setCurrentIndex(Table()->model()->index(3, 0));
    m_page->OnDoubleClicked(Table()->model()->index(3, 0));
    EXPECT_EQ((std::vector<std::string>{"Add User:", "Modify User:adm1"}), seen.titles);

    // An administrator edits himself from his own row.
    LoginAs("adm1");
    m_page->OnUpdate();
    seen.titles.clear();
    // The administrator does not see root, so his own row is 2 here and not 3.
    Table()->setCurrentIndex(Table()->model()->index(2, 0));
    ASSERT_EQ("adm1", NameAt(2));
    m_page->on_pModifyBtn_clicked();
    EXPECT_EQ(std::vector<std::string>{"Modify User:adm1"}, seen.titles);
}

}  // namespace
