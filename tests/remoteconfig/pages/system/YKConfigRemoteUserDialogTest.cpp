// The device user dialog as the configuration window's users page runs it
// on the simulated demo recorder: an operator added and logging in, a
// right withdrawn from one camera, Cancel and close leaving the table as it
// was, the keys, the password's limits and rating, the administrator's
// record and a device whose accounts are bound to no address.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextCodec>

#include <gtest/gtest.h>

#include "CLibraryProvider.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeView.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/CRemoteUser.h"

namespace ykremwindow {
namespace remoteuser {
namespace {

using YKConfig::CRemoteUser;
using YKConfig::CTableView;
using YKConfig::CTreeView;

// Click takes the item first and the group second. Both are plain ints, so swapped arguments would
// still compile.
const int kSystemGroup = 0;
const int kUsersItem = 7;
// The get command serves both the direct reads of the device table and the login session in
// SetAccounts. The set command is also the one SetCalls counts, so a count of 1 means the table
// was sent once.
const uint32_t kUsersGet = 6187;
const uint32_t kUsersSet = 6188;
// Slot n of the raw table starts at 8 + 16768 * n, so slot 2, the first free one in these tests,
// starts at byte 33544. Thirty-two records after the head give 8 + 536576 = 536584 bytes, the size
// Table() checks.
const size_t kRecordAt = 8;
const size_t kRecordBytes = 16768;
// Closes a channel list that is shorter than its array; what follows it is not part of the list. A
// list that fills all 512 entries has no room for it.
const DWORD kEnd = NET_DVR_CHANNEL_LIST_END;

// The dialog's widgets, and what an operator does to them.
struct Dialog {
    // Borrowed, not owned: the helper is built inside the dialog's run and must not be used after
    // it.
    CRemoteUser& dialog;

    template <class W>
    W* Get(const char* name) const {
        // The search matches the widget's type as well as its object name. A miss is recorded as a
        // failure and null comes back, so callers that dereference the result at once rely on the
        // name being present.
        W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    QLineEdit* Edit(const char* name) const { return Get<QLineEdit>(name); }
    QComboBox* Levels() const { return Get<QComboBox>("m_pUserComboBox"); }
    CTreeView* Rights() const { return Get<CTreeView>("m_pLeftTreeView"); }
    CTreeView* Channels() const { return Get<CTreeView>("m_pRightTreeView"); }
    QPushButton* Button(const char* name) const { return Get<QPushButton>(name); }

    // Typed key by key, as the edit's validator sees it.
    void Type(const char* name, const QString& text) const {
        // Each key goes in where the cursor stands and earlier text is kept: "abcd" followed by
        // "1234" leaves "abcd1234". setText would not do here, since it places a text even when
        // the validator rejects it.
        QLineEdit* edit = Edit(name);
        edit->setFocus();
        for (const QChar ch : text) {
            // The key code is 0 because the edit inserts the event's text; only the character
            // matters.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(edit, &press);
        }
    }
    void Retype(const char* name, const QString& text) const {
        // clear() bypasses the typing, so only the new text passes through the validator.
        Edit(name)->clear();
        Type(name, text);
    }
    // Both password fields get the same text. Tests that need a name outside Latin-1, or need to
    // look between the two fields, type them one by one instead.
    void FillAccount(const char* name, const QString& password) const {
        Retype("m_pUserName", QString::fromLatin1(name));
        Retype("m_pPassword", password);
        Retype("m_pVerifyPassword", password);
    }

    // The permission rows as (text, checked).
    std::vector<std::pair<std::string, bool>> RightRows() const {
        // Rows come back in the model's order, so comparing the whole vector checks the order and
        // the number of the permissions as well as their marks.
        std::vector<std::pair<std::string, bool>> rows;
        const QAbstractItemModel* model = Rights()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            rows.emplace_back(index.data().toString().toStdString(),
                              index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        }
        return rows;
    }
    // Keeps row order, so an expected list must name the rights from top to bottom.
    std::vector<std::string> Checked() const {
        std::vector<std::string> checked;
        for (const auto& row : RightRows()) {
            if (row.second) {
                checked.push_back(row.first);
            }
        }
        return checked;
    }
    // Takes the first row whose text matches in full. Without a match the failure is recorded and
    // the index returned is invalid.
    QModelIndex RightRow(const char* text) const {
        const QAbstractItemModel* model = Rights()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == QLatin1String(text)) {
                return model->index(row, 0);
            }
        }
        ADD_FAILURE() << "no row " << text;
        return QModelIndex();
    }
    void Select(const char* text) const {
        // The current right decides whose channels the right-hand list shows, so this has to come
        // before ChannelRows() or SetChannel(). Events are run afterwards so that queued work is
        // done before the list is read.
        Rights()->selectionModel()->setCurrentIndex(RightRow(text), QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
    }
    // The channel rows as shown: empty while the column is hidden.
    std::vector<std::pair<std::string, bool>> ChannelRows() const {
        std::vector<std::pair<std::string, bool>> rows;
        // An empty result therefore means that no channel list applies. A right that has channels
        // but grants none of them would come back as rows that are all false.
        if (Channels()->isColumnHidden(0)) {
            return rows;
        }
        const QAbstractItemModel* model = Channels()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            rows.emplace_back(index.data().toString().toStdString(),
                              index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        }
        return rows;
    }
    // Rows count from 0, so row 1 is "IP Camera 02". The mark belongs to whichever right is
    // current.
    void SetChannel(int row, bool checked) const { Channels()->SetCheckState(row, 0, checked); }

    // The strength bar, "Green" and the like per step.
    std::vector<std::string> Strength() const {
        // The labels carry no text to read, so each one's picture is compared with the four
        // resource pictures. A step that matches none of them is reported as "?".
        std::vector<std::string> steps;
        for (const char* name : {"m_pLabel_7", "m_pLabel_8", "m_pLabel_9"}) {
            const QPixmap shown = Get<QLabel>(name)->pixmap(Qt::ReturnByValue);
            std::string colour = "?";
            for (const char* candidate : {"Grey", "Red", "Yellow", "Green"}) {
                const QPixmap picture(QStringLiteral(":/images/MenuBar/%1.png").arg(QLatin1String(candidate)));
                // Two null images compare equal, so without these checks an empty label would
                // match a picture that failed to load.
                if (!shown.isNull() && !picture.isNull() && shown.toImage() == picture.toImage()) {
                    colour = candidate;
                }
            }
            steps.push_back(colour);
        }
        return steps;
    }
    // The refusal's tip is read before events run: the tip window goes
    // with the next window activation.
    void Apply() const { Button("m_pConfirmBtn")->click(); }
    void Key(const char* field, int key) const {
        // The event carries no text, so it acts as a command key and adds nothing to the field. It
        // goes straight to the named field, whether or not that field has the focus.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(Edit(field), &press);
    }
};

// A test opens the window, goes to the users page and hands OnDialog() the steps to perform; only
// then does it click a users button, which runs the dialog with those steps. Afterwards the result
// is checked in three places: the calls that were sent, the table on the simulated device, and a
// fresh login with the new account.
class RemoteUserDialogTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        // The tip is reached through static functions and does not belong to one window, so it is
        // taken down before the fixture; otherwise the next test could read this one's text.
        YKConfig::CToolTip::HideTipImmediately();
        DeviceConfigWindowFixture::TearDown();
    }

    // Despite the object name this is a table view. The tests read the name in column 0, the level
    // in column 1 and the address in column 2.
    CTableView* Users() { return m_window->findChild<CTableView*>(QStringLiteral("m_pUserTreeView")); }
    // The row is also the account's slot in the device table: row 0 is the administrator and row 1
    // the stored operator. The modify button works on the current row, so this comes before its
    // click.
    void MakeCurrent(int row) {
        Users()->selectionModel()->setCurrentIndex(Users()->model()->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }
    // The tests read m_runs and the device table directly after this call, so the dialog's steps
    // must have been installed with OnDialog() beforehand.
    void ClickUsersButton(const char* name) {
        m_window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
        QCoreApplication::processEvents();
    }

    // Every run of the dialog goes to `use`; the dialog's own result is
    // what exec() would have returned.
    void OnDialog(std::function<void(Dialog&)> use) {
        // The counter restarts with each new set of steps, so a test that installs several can
        // expect 1 after every click.
        m_runs = 0;
        // The steps are copied into the handler, but what they captured by reference is not: those
        // variables must still exist when the button is clicked.
        m_dialogAnswer = [this, use](QDialog& dialog) {
            auto* user = dynamic_cast<CRemoteUser*>(&dialog);
            if (user == nullptr) {
                // Any other dialog is answered with 0, the value of QDialog::Rejected, and does
                // not count as a run.
                return 0;
            }
            ++m_runs;
            // Shown before the steps run, because they check visibility and focus, which a hidden
            // dialog cannot give.
            dialog.show();
            Dialog form{*user};
            use(form);
            // Read after the steps, so it reflects how they closed the dialog. An ASSERT that
            // fails inside them leaves only the steps, and the result is still returned from here.
            return dialog.result();
        };
    }

    static std::vector<uint8_t> Table(const char* device = kDemoRecorderId) {
        std::vector<uint8_t> table;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, kUsersGet, 0, &table));
        // Slot() computes its addresses from fixed sizes and checks nothing itself; this is the
        // check that its offsets fit the data.
        EXPECT_EQ(536584u, table.size());
        return table;
    }
    static const NET_DVR_USER_INFO_V40& Slot(const std::vector<uint8_t>& table, int slot) {
        // The reference points into the caller's vector, so the vector has to be kept in a
        // variable while the record is in use. Slots run from 0 to 31.
        return *reinterpret_cast<const NET_DVR_USER_INFO_V40*>(table.data() + kRecordAt + kRecordBytes * slot);
    }
    // Copies entries without looking for the end mark. To prove that a list stops, the count must
    // include it: {33, 35, kEnd} needs a count of 3.
    static std::vector<DWORD> Head(const DWORD* list, size_t count) { return std::vector<DWORD>(list, list + count); }

    // The device's table changed through its own set command, as another
    // client would change it.
    static void SetAccounts(const std::function<void(NET_DVR_USER_V40&)>& change) {
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(kDemoRecorder, 8000, "admin", kDemoPassword, &info);
        ASSERT_GE(login, 0);
        // The table is over half a megabyte, too large to put on the stack without thought.
        auto table = std::make_unique<NET_DVR_USER_V40>();
        DWORD returned = 0;
        // The set command sends the whole table, so the present one is read first; otherwise the
        // accounts that `change` does not touch would be overwritten with zeros.
        ASSERT_TRUE(NET_DVR_GetDVRConfig(login, kUsersGet, 0, table.get(), sizeof(*table), &returned));
        change(*table);
        ASSERT_TRUE(NET_DVR_SetDVRConfig(login, kUsersSet, 0, table.get(), sizeof(*table)));
        NET_DVR_Logout_V30(login);
    }

    // Shows that the stored name and password really work, not only that their bytes look right.
    // The password is passed as bytes, so a UTF-8 one reaches the login as it was typed. A
    // successful session is closed again at once.
    static bool LogsIn(const char* user, const QByteArray& password, const char* address = kDemoRecorder) {
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(address, 8000, user, password.constData(), &info);
        if (login >= 0) {
            NET_DVR_Logout_V30(login);
        }
        return login >= 0;
    }

    // How often the dialog ran since the last OnDialog(). The expectations inside the steps prove
    // nothing unless they ran, so tests compare this with 1.
    int m_runs = 0;
};

// Follows a new account from the dialog's preset values to the stored record, then logs in with
// it.
TEST_F(RemoteUserDialogTest, AnAddedOperatorGetsTheDefaultsOnEveryCameraAndLogsIn) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        EXPECT_EQ("User Privilege", form.dialog.GetTitle().toStdString());
        EXPECT_EQ("Apply", form.Button("m_pConfirmBtn")->text().toStdString());
        QComboBox* levels = form.Levels();
        ASSERT_EQ(2, levels->count());
        EXPECT_EQ("Guest", levels->itemText(0).toStdString());
        EXPECT_EQ("Operator", levels->currentText().toStdString());
        EXPECT_TRUE(levels->isEnabled());
        EXPECT_EQ("0.0.0.0", form.Edit("m_pIPAddress")->text().toStdString());
        EXPECT_EQ("00:00:00:00:00:00", form.Edit("m_pMAC")->text().toStdString());
        // The demo document's operator: local rows unchecked, remote rows
        // checked for the operator's defaults, the channel management rows
        // since the recorder has IP channels.
        const std::vector<std::pair<std::string, bool>> rows = {
            {"Local PTZ Control", false},   {"Local Manual Recording", false},
            {"Local Playback", false},      {"Local Log Query", false},
            {"Local Backup", false},        {"Local Channel Management", false},
            {"Remote PTZ Control", true},   {"Remote Manual Recording", true},
            {"Remote Playback", true},      {"Remote Log Query", false},
            {"Remote Voice Talking", true}, {"Remote Preview", true},
            {"Remote Alarm Upload", false}, {"Remote Channel Management", false}};
        EXPECT_EQ(rows, form.RightRows());
        EXPECT_TRUE(form.ChannelRows().empty()) << "no permission is current yet";

        form.FillAccount("nightshift", QStringLiteral("Night2024!x"));
        // Upper and lower case, digits and a sign together light all three steps.
        EXPECT_EQ((std::vector<std::string>{"Green", "Green", "Green"}), form.Strength());
        form.Select("Remote Preview");
        const std::vector<std::pair<std::string, bool>> cameras = {
            {"IP Camera 01", true}, {"IP Camera 02", true}, {"IP Camera 03", true}, {"IP Camera 04", true}};
        EXPECT_EQ(cameras, form.ChannelRows());
        form.Apply();
        EXPECT_EQ(QDialog::Accepted, form.dialog.result());
    });
    // Cleared just before the click, so that the count below covers this save alone and not the
    // calls made while opening the window.
    simctl::ClearCallLog();
    ClickUsersButton("m_pUserAddBtn");
    EXPECT_EQ(1, m_runs);
    EXPECT_EQ(1u, SetCalls(kUsersSet));
    EXPECT_TRUE(TakeEvents().empty());
    // The administrator and the stored operator hold rows 0 and 1, so the new account appears in
    // row 2 and in slot 2 of the device table.
    EXPECT_EQ("nightshift", Users()->GetText(2, 0).toStdString());
    EXPECT_EQ("Operator", Users()->GetText(2, 1).toStdString());

    const std::vector<uint8_t> table = Table();
    const NET_DVR_USER_INFO_V40& added = Slot(table, 2);
    EXPECT_STREQ("nightshift", reinterpret_cast<const char*>(added.sUserName));
    EXPECT_EQ(1, added.byPriority);
    BYTE remote[32] = {};
    // These are the five remote rows found checked above: PTZ control, manual recording, playback,
    // voice talking and preview. Comparing all 32 bytes also proves that no other remote right was
    // granted.
    for (int right : {0, 1, 2, 6, 7}) {
        remote[right] = 1;
    }
    EXPECT_EQ(0, std::memcmp(remote, added.byRemoteRight, 32));
    EXPECT_EQ(std::string(32, '\0'), std::string(reinterpret_cast<const char*>(added.byLocalRight), 32));
    // The four cameras are channels 33 to 36, so "IP Camera 01" is 33. The end mark is compared
    // too, which shows that no fifth channel follows.
    const std::vector<DWORD> cameras = {33, 34, 35, 36, kEnd};
    EXPECT_EQ(cameras, Head(added.dwNetPreviewRight, 5));
    EXPECT_EQ(cameras, Head(added.dwNetPTZRight, 5));
    EXPECT_EQ(kEnd, added.dwLocalPTZRight[0]) << "an unchecked right gets no channel";
    // An address left at its default is stored as the empty form of both families, not as empty
    // text.
    EXPECT_STREQ("0.0.0.0", added.struUserIP.sIpV4);
    EXPECT_STREQ("::", added.struUserIP.sIpV6);
    EXPECT_TRUE(LogsIn("nightshift", "Night2024!x"));
}

TEST_F(RemoteUserDialogTest, ModifyingWithdrawsOneCamerasPreviewAndKeepsTheRest) {
    // Done before the window opens, so that the users page loads the changed account.
    SetAccounts([](NET_DVR_USER_V40& table) {
        NET_DVR_USER_INFO_V40& user = table.struUser[1];
        // Both right tables are emptied first, so the rights set below are the only ones the
        // dialog can show as checked.
        std::memset(user.byLocalRight, 0, sizeof(user.byLocalRight));
        std::memset(user.byRemoteRight, 0, sizeof(user.byRemoteRight));
        user.byRemoteRight[7] = 1;   // remote preview
        user.byRemoteRight[2] = 1;   // remote playback
        user.byRemoteRight[11] = 1;  // the reserved right, never shown
        // Only the front of the stored list is overwritten. The end mark cuts off whatever older
        // entries remain behind it.
        const DWORD preview[] = {33, 34, 35, kEnd};
        std::memcpy(user.dwNetPreviewRight, preview, sizeof(preview));
        const DWORD playback[] = {33, kEnd};
        std::memcpy(user.dwNetPlaybackRight, playback, sizeof(playback));
    });
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        EXPECT_EQ(CRemoteUser::kModifyUser, form.dialog.m_nOperType);
        EXPECT_EQ("operator", form.Edit("m_pUserName")->text().toStdString());
        EXPECT_EQ("Oper12345", form.Edit("m_pPassword")->text().toStdString());
        EXPECT_EQ("Oper12345", form.Edit("m_pVerifyPassword")->text().toStdString());
        EXPECT_EQ("Operator", form.Levels()->currentText().toStdString());
        // The index is that of the row made current before the click, and so also the slot that is
        // written.
        EXPECT_EQ(1, form.dialog.UserIndex());
        // Nothing preset for a stored account: exactly its own rights.
        EXPECT_EQ((std::vector<std::string>{"Remote Playback", "Remote Preview"}), form.Checked());

        form.Select("Remote Preview");
        const std::vector<std::pair<std::string, bool>> stored = {
            {"IP Camera 01", true}, {"IP Camera 02", true}, {"IP Camera 03", true}, {"IP Camera 04", false}};
        EXPECT_EQ(stored, form.ChannelRows());
        // Takes channel 34 out of the preview list, which held 33, 34 and 35.
        form.SetChannel(1, false);
        // Moves to another right and back, because the channel rows are refilled for each right:
        // the mark just removed must come back from the record, not from what the list happened to
        // show.
        form.Select("Remote Voice Talking");
        EXPECT_TRUE(form.ChannelRows().empty()) << "a right of the whole device";
        form.Select("Remote Preview");
        const std::vector<std::pair<std::string, bool>> left = {
            {"IP Camera 01", true}, {"IP Camera 02", false}, {"IP Camera 03", true}, {"IP Camera 04", false}};
        EXPECT_EQ(left, form.ChannelRows()) << "the marks left before";
        // Playback has its own channel list, so removing a camera from preview must not show up
        // here.
        form.Select("Remote Playback");
        const std::vector<std::pair<std::string, bool>> playback = {
            {"IP Camera 01", true}, {"IP Camera 02", false}, {"IP Camera 03", false}, {"IP Camera 04", false}};
        EXPECT_EQ(playback, form.ChannelRows());
        form.Apply();
        EXPECT_EQ(QDialog::Accepted, form.dialog.result());
    });
    MakeCurrent(1);
    simctl::ClearCallLog();
    ClickUsersButton("m_pUserModifyBtn");
    EXPECT_EQ(1, m_runs);
    EXPECT_EQ(1u, SetCalls(kUsersSet));
    EXPECT_TRUE(TakeEvents().empty());

    const std::vector<uint8_t> table = Table();
    const NET_DVR_USER_INFO_V40& user = Slot(table, 1);
    // The remaining channels move together: 33, 34, 35 without 34 is stored as 33, 35 and the end
    // mark, with no gap.
    EXPECT_EQ((std::vector<DWORD>{33, 35, kEnd}), Head(user.dwNetPreviewRight, 3));
    EXPECT_EQ((std::vector<DWORD>{33, kEnd}), Head(user.dwNetPlaybackRight, 2));
    EXPECT_EQ(1, user.byRemoteRight[7]);
    EXPECT_EQ(1, user.byRemoteRight[2]);
    // Index 11 was set to 1 before the window opened and has no row in the dialog, so this shows
    // that the save builds the rights from the rows and does not carry the old byte over.
    EXPECT_EQ(0, user.byRemoteRight[11]) << "the reserved right is written back as 0";
    EXPECT_EQ(1, user.byPriority);
    EXPECT_TRUE(LogsIn("operator", "Oper12345"));
}

TEST_F(RemoteUserDialogTest, EveryRightCheckedGrantsEveryChannelAndNoneWithdrawsThemAll) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        // A reference to the dialog's own record, so the lists can be watched as the marks change,
        // before anything is saved.
        const NET_DVR_USER_INFO_V40& record = form.dialog.m_struUserInfo;
        auto checkAll = [&form](bool checked) {
            const QAbstractItemModel* model = form.Rights()->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                form.Rights()->SetCheckState(row, 0, checked);
            }
        };
        // This right has no channels of its own and stays current while the marks change, so the
        // lists below must follow from the check marks and not from the selection.
        form.Select("Remote Voice Talking");
        // Unchecking a right empties its list: the entries looked at all hold the end mark.
        checkAll(false);
        for (const DWORD* list : {record.dwNetPreviewRight, record.dwLocalPTZRight, record.dwNetPlaybackRight}) {
            EXPECT_EQ((std::vector<DWORD>{kEnd, kEnd}), Head(list, 2));
        }
        // Checking a right grants every channel number the list can hold, not just the four
        // cameras: entry i holds i + 1, so entry 511 holds 512 and no end mark follows.
        checkAll(true);
        for (const DWORD* list : {record.dwNetPreviewRight, record.dwLocalPTZRight, record.dwLocalBackupRight}) {
            EXPECT_EQ((std::vector<DWORD>{1, 2, 3}), Head(list, 3));
            EXPECT_EQ(512u, list[511]);
        }
        form.FillAccount("everything", QStringLiteral("Every2024!x"));
        form.Apply();
        EXPECT_EQ(QDialog::Accepted, form.dialog.result());
    });
    ClickUsersButton("m_pUserAddBtn");
    const std::vector<uint8_t> table = Table();
    const NET_DVR_USER_INFO_V40& added = Slot(table, 2);
    // The full list survives the save and is not cut down to the cameras the recorder has.
    EXPECT_EQ(512u, added.dwNetPlaybackRight[511]);
    EXPECT_EQ(1, added.byLocalRight[8]) << "local backup";
    EXPECT_EQ(1, added.byRemoteRight[12]) << "remote channel management";
    EXPECT_EQ(0, added.byRemoteRight[11]);
}

TEST_F(RemoteUserDialogTest, CancelCloseAndEscapeLeaveTheTableAsItWas) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    // The whole raw table is kept, so the comparison after each case would notice a change in any
    // account, not only in the one edited.
    const std::vector<uint8_t> before = Table();
    struct Case {
        const char* what;
        const char* button;
        const char* usersButton;
    };
    // Both ways out are tried from both entries. Each pass starts from the same table, since none
    // of them may change it.
    for (const Case& c : {Case{"cancel a modify", "m_pCancelBtn", "m_pUserModifyBtn"},
                          Case{"close a modify", "m_pCloseBtn", "m_pUserModifyBtn"},
                          Case{"cancel an add", "m_pCancelBtn", "m_pUserAddBtn"},
                          Case{"close an add", "m_pCloseBtn", "m_pUserAddBtn"}}) {
        SCOPED_TRACE(c.what);
        OnDialog([&c](Dialog& form) {
            // Name, password, address and a channel mark are all changed first, so that leaving
            // the dialog really has something to discard.
            form.FillAccount("changed", QStringLiteral("Changed2024x"));
            form.Edit("m_pIPAddress")->setText(QStringLiteral("192.0.2.44"));
            form.Select("Remote Preview");
            form.SetChannel(0, false);
            // A plain QDialog rejects itself on Escape, so this dialog has to take the key without
            // closing.
            form.Key("m_pUserName", Qt::Key_Escape);
            EXPECT_TRUE(form.dialog.isVisible()) << "Escape closes nothing";
            EXPECT_NE(QDialog::Accepted, form.dialog.result());
            form.Button(c.button)->click();
            EXPECT_FALSE(form.dialog.isVisible());
        });
        MakeCurrent(1);
        // Cleared in each pass, so a call is charged to the case that made it.
        simctl::ClearCallLog();
        ClickUsersButton(c.usersButton);
        EXPECT_EQ(1, m_runs);
        EXPECT_EQ(0u, SetCalls(kUsersSet));
        // Wider than the count above: it looks at the library call by name, whatever the command.
        EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
        EXPECT_EQ(before, Table());
        EXPECT_EQ(0, m_window->GetDevConfigUnify()->Changed(11, 0));
        EXPECT_EQ(2, Users()->GetRowCount());
    }
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(LogsIn("operator", "Oper12345"));
}

TEST_F(RemoteUserDialogTest, ReturnEnterAndSelectSaveFromAnyField) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        // An empty name is refused at the field, whichever save key.
        for (int key : {Qt::Key_Return, Qt::Key_Select}) {
            // The same message is expected for each key, so the old tip has to go first or the
            // second pass would read the text left by the first.
            YKConfig::CToolTip::HideTipImmediately();
            form.Key("m_pMAC", key);
            EXPECT_EQ("User name cannot be empty.", YKConfig::CToolTip::text().toStdString()) << key;
            // The key was sent to the MAC field, so the focus on the name shows that the refusal
            // moved it there.
            EXPECT_EQ(form.Edit("m_pUserName"), form.dialog.focusWidget()) << key;
            EXPECT_TRUE(form.dialog.isVisible());
        }
        form.FillAccount("keyboard", QStringLiteral("Keys2024!x"));
        form.Key("m_pVerifyPassword", Qt::Key_Enter);
        EXPECT_EQ(QDialog::Accepted, form.dialog.result());
    });
    simctl::ClearCallLog();
    ClickUsersButton("m_pUserAddBtn");
    EXPECT_EQ(1u, SetCalls(kUsersSet));
    EXPECT_TRUE(LogsIn("keyboard", "Keys2024!x"));
}

TEST_F(RemoteUserDialogTest, ThePasswordIsRatedOnTypingAndAgainAtTheSave) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        form.Retype("m_pUserName", QStringLiteral("shift1"));
        // Four characters light nothing. The next four are added to them, and the eight characters
        // "abcd1234" reach level 1, a single red step.
        form.Type("m_pPassword", QStringLiteral("abcd"));
        EXPECT_EQ((std::vector<std::string>{"Grey", "Grey", "Grey"}), form.Strength()) << "too short";
        form.Type("m_pPassword", QStringLiteral("1234"));
        EXPECT_EQ((std::vector<std::string>{"Red", "Grey", "Grey"}), form.Strength()) << "digits and lower case";
        EXPECT_EQ(1, form.dialog.PasswordLevel());
        form.Type("m_pVerifyPassword", QStringLiteral("abcd1234"));

        // The name changed to the password once it was typed: the save
        // rates again and refuses.
        form.Retype("m_pUserName", QStringLiteral("abcd1234"));
        form.Apply();
        EXPECT_EQ("The input password is risky.", YKConfig::CToolTip::text().toStdString());
        EXPECT_EQ(form.Edit("m_pPassword"), form.dialog.focusWidget());
        EXPECT_NE(QDialog::Accepted, form.dialog.result());

        // Seven characters repeated in both fields are risky too.
        form.Retype("m_pUserName", QStringLiteral("shift1"));
        // The name is back to "shift1", so it no longer equals the password. What is left is the
        // length: "abc1234" is refused where "abcd1234", one letter longer, is accepted below.
        form.Retype("m_pPassword", QStringLiteral("abc1234"));
        form.Retype("m_pVerifyPassword", QStringLiteral("abc1234"));
        // The refusal before had the same text, so a tip still standing would make this check pass
        // without a new refusal.
        YKConfig::CToolTip::HideTipImmediately();
        form.Apply();
        EXPECT_EQ("The input password is risky.", YKConfig::CToolTip::text().toStdString());

        form.Retype("m_pPassword", QStringLiteral("abcd1234"));
        form.Retype("m_pVerifyPassword", QStringLiteral("abcd1234"));
        // 300 is above 255, the most an IPv4 part can be.
        form.Edit("m_pIPAddress")->setText(QStringLiteral("300.1.1.1"));
        form.Apply();
        EXPECT_EQ("IP address is not correct.", YKConfig::CToolTip::text().toStdString());
        EXPECT_EQ(form.Edit("m_pIPAddress"), form.dialog.focusWidget());
        // The blanks at both ends are dropped before the address is read. It is an IPv6 address,
        // so it is stored in that field of the record and the IPv4 field keeps its empty form.
        form.Edit("m_pIPAddress")->setText(QStringLiteral(" 2001:db8::44 "));
        form.Apply();
        EXPECT_EQ(QDialog::Accepted, form.dialog.result()) << "one red step is accepted";
    });
    simctl::ClearCallLog();
    ClickUsersButton("m_pUserAddBtn");
    EXPECT_EQ(1u, SetCalls(kUsersSet));
    const std::vector<uint8_t> table = Table();
    EXPECT_STREQ("0.0.0.0", Slot(table, 2).struUserIP.sIpV4);
    EXPECT_STREQ("2001:db8::44", Slot(table, 2).struUserIP.sIpV6);
    EXPECT_EQ("2001:db8::44", Users()->GetText(2, 2).toStdString());
    EXPECT_TRUE(LogsIn("shift1", "abcd1234"));
}

// A device whose texts are ISO-8859-1 would store a Cyrillic name as "?"
// for each letter; the dialog refuses it at the name and sends nothing.
TEST_F(RemoteUserDialogTest, ANameTheDeviceCodePageCannotHoldIsRefused) {
    // Named, so that it lasts until the test ends, and created before the window opens. An unnamed
    // temporary would be gone again before the dialog ran.
    const Latin1DeviceProvider latin1;
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        // Eight bytes of UTF-8 forming four Cyrillic letters, none of which ISO-8859-1 contains.
        form.Retype("m_pUserName", QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"));
        form.Retype("m_pPassword", QStringLiteral("abcd1234"));
        form.Retype("m_pVerifyPassword", QStringLiteral("abcd1234"));
        form.Apply();
        EXPECT_EQ("The user name contains characters the device cannot store.",
                  YKConfig::CToolTip::text().toStdString());
        EXPECT_NE(QDialog::Accepted, form.dialog.result());
        // A refused save leaves the dialog open, so the test ends the run itself.
        form.dialog.reject();
    });
    simctl::ClearCallLog();
    ClickUsersButton("m_pUserAddBtn");
    EXPECT_EQ(1, m_runs);
    EXPECT_EQ(0u, SetCalls(kUsersSet));
}

TEST_F(RemoteUserDialogTest, APasswordFillsSixteenBytesOfUtf8AndLogsInAsTyped) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    // Fifteen bytes in twelve characters.
    const QString fifteen = QString::fromUtf8("P\xc3\xa4sstw\xc3\xb6rd12\xc3\xa9");
    ASSERT_EQ(15, fifteen.toUtf8().size());
    OnDialog([&fifteen](Dialog& form) {
        form.Retype("m_pUserName", QStringLiteral("utf"));
        for (const char* field : {"m_pPassword", "m_pVerifyPassword"}) {
            form.Type(field, fifteen);
            // The limit counts bytes, not characters: 15 + 2 would be 17, so the letter is refused
            // whole and not cut in half. The "x" then takes the sixteenth byte and the "y" finds
            // no room.
            form.Type(field, QString::fromUtf8("\xc3\xa9"));
            EXPECT_EQ(fifteen, form.Edit(field)->text()) << field << ": two more bytes do not fit";
            form.Type(field, QStringLiteral("x"));
            form.Type(field, QStringLiteral("y"));
            EXPECT_EQ(fifteen + QLatin1Char('x'), form.Edit(field)->text()) << field;
        }
        form.Apply();
        EXPECT_EQ(QDialog::Accepted, form.dialog.result());
    });
    ClickUsersButton("m_pUserAddBtn");
    const QByteArray typed = (fifteen + QLatin1Char('x')).toUtf8();
    const std::vector<uint8_t> table = Table();
    // Compared by length and not as a C string, since all sixteen bytes are in use and none of
    // them is a closing zero.
    EXPECT_EQ(0, std::memcmp(typed.constData(), Slot(table, 2).sPassword, 16));
    EXPECT_TRUE(LogsIn("utf", typed));
    // The login without the last byte must fail, which proves that the sixteenth byte counts and
    // is not dropped on the way.
    EXPECT_FALSE(LogsIn("utf", typed.left(15)));
}

TEST_F(RemoteUserDialogTest, TheAdministratorsRecordKeepsItsLevelAndNameAndSkipsTheNameCheck) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        EXPECT_EQ(CRemoteUser::kModifyAdministrator, form.dialog.m_nOperType);
        ASSERT_EQ(1, form.Levels()->count());
        EXPECT_EQ("Administrator", form.Levels()->currentText().toStdString());
        // Level and name are locked, while Apply still has to succeed with them as they stand.
        EXPECT_FALSE(form.Levels()->isEnabled());
        EXPECT_FALSE(form.Edit("m_pUserName")->isEnabled());
        EXPECT_TRUE(form.Rights()->header()->isHidden());
        EXPECT_TRUE(form.Channels()->header()->isHidden());
        const QAbstractItemModel* rights = form.Rights()->model();
        ASSERT_GT(rights->rowCount(), 0);
        for (int row = 0; row < rights->rowCount(); ++row) {
            // The rows are still listed, but none of them offers a box to check, so the
            // administrator's rights can be read and not changed.
            EXPECT_FALSE(rights->flags(rights->index(row, 0)) & Qt::ItemIsUserCheckable) << row;
        }
        const QAbstractItemModel* channels = form.Channels()->model();
        ASSERT_EQ(4, channels->rowCount());
        EXPECT_FALSE(channels->flags(channels->index(0, 0)) & Qt::ItemIsUserCheckable);
        form.Apply();
        EXPECT_EQ(QDialog::Accepted, form.dialog.result());
    });
    // Row 0 is the administrator's account, which makes the modify button open the dialog in its
    // administrator mode.
    MakeCurrent(0);
    ClickUsersButton("m_pUserModifyBtn");
    EXPECT_EQ(1, m_runs);
    const std::vector<uint8_t> table = Table();
    const NET_DVR_USER_INFO_V40& admin = Slot(table, 0);
    EXPECT_STREQ("admin", reinterpret_cast<const char*>(admin.sUserName));
    // The level is stored as 2 here, where the operator accounts in the tests above have 1.
    EXPECT_EQ(2, admin.byPriority);
    EXPECT_TRUE(LogsIn("admin", kDemoPassword));
}

TEST_F(RemoteUserDialogTest, ADeviceWithoutBindingsDisablesTheAddressesAndTheLists) {
    // The copy is added before the window opens. Its address is what the window and the login use,
    // and its id is what Table() needs to read the right device.
    AddDemoRecorderCopy(QJsonObject{{QStringLiteral("id"), QStringLiteral("recorder-unbound")},
                                    {QStringLiteral("address"), QStringLiteral("192.0.2.93")},
                                    {QStringLiteral("serial"), QStringLiteral("SN-recorder-unbound")},
                                    {QStringLiteral("deviceType"), 203}});
    ASSERT_NE(nullptr, Open("192.0.2.93"));
    ASSERT_TRUE(Click(kUsersItem, kSystemGroup));
    OnDialog([](Dialog& form) {
        EXPECT_FALSE(form.Edit("m_pIPAddress")->isEnabled());
        EXPECT_FALSE(form.Edit("m_pMAC")->isEnabled());
        EXPECT_FALSE(form.Rights()->isEnabled());
        EXPECT_FALSE(form.Channels()->isEnabled());
        // Only the bindings and the right lists are locked. Name and password can still be
        // entered, so an account can be added as usual.
        EXPECT_TRUE(form.Edit("m_pUserName")->isEnabled());
        form.FillAccount("unbound", QStringLiteral("Unbound2024x"));
        form.Apply();
        EXPECT_EQ(QDialog::Accepted, form.dialog.result());
    });
    ClickUsersButton("m_pUserAddBtn");
    EXPECT_EQ(1, m_runs);
    const std::vector<uint8_t> table = Table("recorder-unbound");
    const NET_DVR_USER_INFO_V40& added = Slot(table, 2);
    EXPECT_STREQ("unbound", reinterpret_cast<const char*>(added.sUserName));
    EXPECT_STREQ("0.0.0.0", added.struUserIP.sIpV4) << "the disabled fields are still written";
    EXPECT_STREQ("::", added.struUserIP.sIpV6);
    EXPECT_TRUE(LogsIn("unbound", "Unbound2024x", "192.0.2.93"));
}

}  // namespace
}  // namespace remoteuser
}  // namespace ykremwindow
