/*
 * Drives the device list page the way an operator does and checks what comes of it: button states,
 * table rows, toasts, questions and operation records. The fixture's hooks (m_activate, m_busy,
 * m_other, m_questionAnswer) answer the dialogs the page opens, so a click runs through to its end
 * inside the test. Tests that check records take the size of the operation log first and compare
 * the rows added after it. Devices must be registered before the page looks them up, and rows are
 * addressed through the page's proxy model, since search and sorting change their order. The
 * second fixture reuses the first one's helpers for tests that work inside the add, modify and
 * search dialogs.
 */
#include <QCheckBox>
#include <QHeaderView>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DeviceManage/CAddDvrDialog.h"
#include "Orbis.h"
#include "orbis/QtOrbis.h"
#include "orbis/QtOrbisItemModel.h"
#include "DeviceConfig/CRemoteConfigMgr.h"
#include "DevicePageFixture.h"
#include "sim/AdvanceClock.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "PreviewEx/CWorkState.h"
#include "Public/LineEdit/CFilterLineEdit.h"
#include "ui_CDeviceManageClass.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::tagPermissionData;
using kelotest::kBusinessTestNow;
using kelotest::kNoKey;
using kelotest::OperationRow;

// Holds no state of its own; its helpers turn the log and the toolbar into values that one
// EXPECT_EQ can compare.
class DeviceListPageTest : public kelotest::DevicePageFixture {
protected:
    // Takes the log size noted earlier and returns the rows after it.
    std::vector<OperationRow> RowsSince(size_t before) {
        std::vector<OperationRow> rows = OperationRows();
        // The min keeps the erase inside the vector: with 5 noted and 3 rows present it erases 3
        // and returns none, instead of running past the end.
        rows.erase(rows.begin(), rows.begin() + static_cast<long>(std::min(before, rows.size())));
        return rows;
    }
    // The states of Add, Modify, Remove, Config, "Show online devices" and
    // Activate, as a word of six letters (E enabled, - disabled).
    static std::string Buttons(CDeviceManage& page) {
        std::string states;
        // The order of these names fixes what each letter means. "EEE-EE" reads as all enabled but
        // the fourth, Config.
        for (const char* name :
             {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn", "m_pORBISBtn", "m_pBtnActive"}) {
            states += Button(page, name)->isEnabled() ? 'E' : '-';
        }
        return states;
    }
};

// Every button follows the rights and the selection alone; Activate also
// wants every selected device inactive.
TEST_F(DeviceListPageTest, ButtonsFollowRightsAndSelection) {
    const auto first = Register("first", "192.0.2.41");
    const auto fresh = Register("fresh", "192.0.2.51");
    // Row 2 because the fixture's own recorder comes first, then "first", then "fresh". Activate
    // is expected to open for "fresh" below, which rests on this.
    ASSERT_EQ(0, Devices()->index(2, 0).data(DeviceModel::RoleActive).toInt()) << "listed inactive";
    ASSERT_NE(nullptr, Users()->RegisterUser("boss", "bosspw", Kelo7310::tagUserData::Admin));
    Kelo7310::CUser* op = Users()->FindUserByName("boss");
    struct Case {
        bool manage;  // right 300
        bool config;  // right 100 on "first"
        std::vector<const char*> rows;
        const char* states;
    };
    // Modify and Config want exactly one row while Remove takes several, so two rows give
    // "E-E-E-". Config is tied to the device: right 100 is granted on "first" alone, so "fresh"
    // leaves the fourth letter "-" even where config is true. Without right 300 Config can still
    // be open, as "---E--" shows.
    const Case cases[] = {
        {true, true, {}, "E---E-"},
        {true, true, {"first"}, "EEEEE-"},
        {true, false, {"first"}, "EEE-E-"},
        {true, true, {"fresh"}, "EEE-EE"},
        {true, true, {"first", "fresh"}, "E-E-E-"},
        {false, true, {"first"}, "---E--"},
        {false, true, {"fresh"}, "------"},
        {false, false, {"first", "fresh"}, "------"},
    };
    ASSERT_TRUE(Users()->Login("boss", "bosspw"));
    for (const Case& c : cases) {
        // The same user serves every case, so the rights of the case before have to go first.
        op->DelAllPermises();
        if (c.manage) {
            ASSERT_TRUE(op->SetPermis(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam));
        }
        if (c.config) {
            ASSERT_TRUE(op->SetPermis(tagPermissionData::DeviceParameterConfiguration, first->GetLSH()));
        }
        // Built after the rights are set, and anew for each case, so no selection or button state
        // carries over.
        CDeviceManage page;
        // The case without rows needs an empty selection, whatever the new page has selected by
        // itself.
        Table(page)->selectionModel()->clearSelection();
        std::string picked;
        for (const char* name : c.rows) {
            const QModelIndex index = page.Proxy()->index(RowOf(page, name), 0);
            // Select adds to the selection instead of replacing it; otherwise the two-row cases
            // would end with one row.
            Table(page)->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            picked += std::string(name) + " ";
        }
        EXPECT_EQ(c.states, Buttons(page)) << "300 " << c.manage << ", 100 " << c.config << ", rows " << picked;
    }
}

// The limit counts every registered device, also those a search hides, and
// refuses before any dialog opens.
TEST_F(DeviceListPageTest, TheDeviceLimitCountsRowsTheSearchHides) {
    for (int i = 0; Mgr()->GetDevice(static_cast<unsigned long>(CDeviceManage::kMaxDevices - 1)).Empty(); ++i) {
        const std::string address = "198.18." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        ASSERT_FALSE(Mgr()->CreateDeviceByIP("d" + std::to_string(i), address, 8000, "admin", "x", "").Empty());
    }
    CDeviceManage page;
    // A text that matches no name empties the table, so a limit counted from visible rows would
    // let the add through.
    page.findChild<CFilterLineEdit*>("m_pSearchEdit")->setText("no such device");
    EXPECT_EQ(0, page.Proxy()->rowCount());
    Button(page, "m_pAddBtn")->click();
    EXPECT_EQ(std::vector<QString>{"Devices number already achieved maximum."}, m_toasts);
    // Dialogs and questions the page opens are noted in m_asked; empty means the refusal came
    // first.
    EXPECT_TRUE(m_asked.empty());
}

// The search trims its text and matches the name anywhere, in any case;
// the address header sorts numerically.
TEST_F(DeviceListPageTest, SearchTrimsAndTheAddressSortsByNumber) {
    const auto ten = AddByIP("Ten", "192.168.1.10");
    const auto nine = AddByIP("Nine", "192.168.1.9");
    // AddByIP alone does not put a device in the list model here, so both are listed by hand.
    Devices()->AddDevice(ten, false);
    Devices()->AddDevice(nine, false);
    CDeviceManage page;
    // The header needs a real size and layout, as the clicks below are aimed at a position in it.
    page.resize(900, 400);
    page.show();
    auto* search = page.findChild<CFilterLineEdit*>("m_pSearchEdit");
    EXPECT_EQ("Search...", search->placeholderText());

    // Trimmed to "nIN", this is found in "Nine" but not in "Ten", which covers the blanks, the
    // case and the match inside a name at once.
    search->setText("  nIN ");
    ASSERT_EQ(1, page.Proxy()->rowCount());
    EXPECT_EQ("Nine", Cell(page, 0, 0));
    EXPECT_TRUE(Table(page)->selectionModel()->isRowSelected(0, QModelIndex())) << "row 0 made current";
    // Blanks alone trim to an empty text, which filters nothing out.
    search->setText("   ");
    EXPECT_EQ(Devices()->rowCount(), page.Proxy()->rowCount());

    QHeaderView* header = Table(page)->header();
    // A point 10 pixels into section 1, the address column, in the coordinates of the header's
    // viewport, where the click is sent.
    const QPoint ipHeader(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, ipHeader);
    std::vector<QString> order;
    for (int row = 0; row < page.Proxy()->rowCount(); ++row) {
        order.push_back(Cell(page, row, 1));
    }
    // Gives the position of an address in the order read from the table; an address not listed
    // gives the size of the list.
    const auto at = [&order](const QString& address) {
        return std::find(order.begin(), order.end(), address) - order.begin();
    };
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    EXPECT_EQ(ascending, at("192.168.1.9") < at("192.168.1.10"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, ipHeader);
    order.clear();
    for (int row = 0; row < page.Proxy()->rowCount(); ++row) {
        order.push_back(Cell(page, row, 1));
    }
    EXPECT_EQ(!ascending, at("192.168.1.9") < at("192.168.1.10")) << "the other way round";
}

// One question: the busy one where a device is in use (confirmed, it
// replaces the general one), else the general one; one record per device
// removed; the row above the only removed one becomes current.
TEST_F(DeviceListPageTest, RemovalAsksOnceAndLogsEachDevice) {
    const auto a = Register("a-cam", "192.0.2.41");
    const auto b = Register("b-cam", "192.0.2.51");
    const auto c = Register("c-cam", "192.0.2.52");
    CDeviceManage page;
    // The keys are noted while the devices are still registered; the records and the work state
    // are matched against them after the removal.
    const unsigned gateKey = m_recorder->GetLSH();
    const unsigned aKey = a->GetLSH();
    const unsigned busyCamera = m_cameras[0]->GetLSH();
    auto* registry = Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance();
    // A preview on one camera of the recorder is what makes "gate-dvr" count as in use.
    ASSERT_TRUE(registry->AddStreamWorkState(m_cameras[0], Kelo7310::CWorkState::Preview));
    const QString busy = "There is some channel at preview or playback in this device. Are you sure to delete?";
    const QString general = "Are you sure you want to delete selected device?";

    // Cancelled at the busy question: nothing goes.
    m_questionAnswer = 0;
    // Noted before the cancelled attempt and not again, so the count of two rows further down also
    // shows that the cancel logged nothing.
    size_t before = OperationRows().size();
    // One device in use and one idle: the mixed selection must still bring a single question.
    Select(page, {RowOf(page, "gate-dvr"), RowOf(page, "a-cam")});
    Button(page, "m_pRemoveBtn")->click();
    EXPECT_EQ(std::vector<QString>{busy}, m_asked);
    EXPECT_EQ(4, Devices()->rowCount());

    // Confirmed: no general question, both go.
    m_asked.clear();
    m_questionAnswer = 1;
    Select(page, {RowOf(page, "gate-dvr"), RowOf(page, "a-cam")});
    Button(page, "m_pRemoveBtn")->click();
    // The registry is a singleton and outlives this test, so the preview is taken out again by the
    // key noted above.
    registry->DelStreamWorkState(busyCamera, Kelo7310::CWorkState::Preview);
    EXPECT_EQ(std::vector<QString>{busy}, m_asked);
    ASSERT_EQ(2, Devices()->rowCount());
    std::vector<OperationRow> rows = RowsSince(before);
    ASSERT_EQ(2u, rows.size());
    std::vector<unsigned> removed{rows[0].device, rows[1].device};
    // Both lists are sorted because the order in which the selected devices are removed is not
    // part of the check.
    std::sort(removed.begin(), removed.end());
    std::vector<unsigned> expected{gateKey, aKey};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, removed);
    for (const auto& row : rows) {
        EXPECT_EQ(2, row.type);
        EXPECT_EQ("Remove Device", row.content);
    }
    EXPECT_EQ(0, Table(page)->currentIndex().row()) << "several removed: row 0";

    // Only row 1 removed: row 0 current; the general question was asked.
    m_asked.clear();
    // Two devices are left, in rows 0 and 1. Row 1 is picked so that the row above it, row 0, is
    // the one expected to become current.
    Select(page, {1});
    const QString last = Cell(page, 1, 0);
    Button(page, "m_pRemoveBtn")->click();
    EXPECT_EQ(std::vector<QString>{general}, m_asked);
    ASSERT_EQ(1, Devices()->rowCount());
    EXPECT_NE(last, Cell(page, 0, 0));
    EXPECT_EQ(0, Table(page)->currentIndex().row());
    (void)b;
    (void)c;
}

// Configuration: a device that cannot log in is one notice; a window shown
// is one record; a window the library refused leaves no record.
TEST_F(DeviceListPageTest, ConfigurationLogsOnlyAShownWindow) {
    // Static for the capture-free library calls, so set again for each run
    // of a repeated test.
    static int shown;
    static int answer;
    shown = 0;
    answer = 0;
    Kelo7310::CRemoteConfigMgr* bridge = Kelo7310::CSingleton<Kelo7310::CRemoteConfigMgr>::Instance();
    // Starts from the real exports and replaces three calls; the others stay as they are.
    Kelo7310::CRemoteConfigMgr::LibraryCalls calls = Kelo7310::CRemoteConfigMgr::LibraryExports();
    calls.setDefaultFilePath = [](const char*) { return 1; };
    // Counts each attempt, also a refused one, and returns what the test has set: 1 stands for a
    // window shown, 0 for a refusal.
    calls.showDeviceConfig = [](int, tagYKRemDeviceCongfigIn*) {
        ++shown;
        return answer;
    };
    calls.getLastErrorInfo = [](int* code) {
        *code = 9;
        return "refused";
    };
    bridge->SetLibraryCalls(calls);
    // The refused window below is reported to this empty function, so no message gets in the way
    // of the test.
    bridge->SetErrorReporter([](const std::string&, QWidget*) {});

    const auto good = Register("good", "192.0.2.41");
    const auto bad = Register("bad", "192.0.2.40", "Wrong999");
    CDeviceManage page;
    const size_t before = OperationRows().size();
    // Called to empty the list: notices from the set-up must not count among those of the
    // configuration attempts.
    Reported();

    Select(page, {RowOf(page, "bad")});
    page.on_m_pConfigBtn_clicked();
    const std::vector<QString> notices = Reported();
    ASSERT_EQ(1u, notices.size());
    EXPECT_TRUE(notices[0].startsWith("bad Login failed! ")) << notices[0].toStdString();
    // The failed login ends the attempt before the library is asked for a window.
    EXPECT_EQ(0, shown);

    Select(page, {RowOf(page, "good")});
    answer = 1;
    page.on_m_pConfigBtn_clicked();
    answer = 0;
    page.on_m_pConfigBtn_clicked();
    // Both attempts on "good" reached the library, yet only the first, answered with 1, may leave
    // the record checked next.
    EXPECT_EQ(2, shown);
    EXPECT_EQ(
        (std::vector<OperationRow>{{good->GetLSH(), kNoKey, kNoKey, kBusinessTestNow, 3, "Remote setting", RootKey()}}),
        RowsSince(before));
    bridge->SetLibraryCalls(Kelo7310::CRemoteConfigMgr::LibraryExports());
    bridge->SetErrorReporter(Kelo7310::CRemoteConfigMgr::ErrorReporter());
    (void)bad;
}

// An inactive camera activated from the page is listed "Active", is logged
// in with its new password and keeps it; the stored record never holds it
// in clear.
TEST_F(DeviceListPageTest, ActivationAppliesTheNewPassword) {
    const auto fresh = Register("fresh", "192.0.2.51");
    const auto other = Register("other", "192.0.2.41");
    CDeviceManage page;
    // Answers the activation dialog when the page runs it: types the password, presses the button
    // and passes on the dialog's result.
    m_activate = [](CActiveDeviceDialog& ask) {
        kelotest::TypeActivationPassword(ask, "Fresh123x");
        ask.OnActive();
        return ask.result();
    };
    Select(page, {RowOf(page, "fresh")});
    ASSERT_TRUE(Button(page, "m_pBtnActive")->isEnabled());
    Button(page, "m_pBtnActive")->click();

    EXPECT_EQ((std::vector<QString>{"Activate", "Activating...", "Waiting for the device..."}), m_asked)
        << "the change waits in a busy dialog of its own, after the activation's";
    EXPECT_EQ(std::vector<QString>{"192.0.2.51The device is activated."}, m_toasts);
    const int row = RowOf(page, "fresh");
    // Logged in again, the row shows the new password's strength.
    EXPECT_EQ("Strong", Cell(page, row, 3));
    EXPECT_EQ(1, page.Proxy()->index(row, 0).data(DeviceModel::RoleActive).toInt());
    EXPECT_FALSE(Button(page, "m_pBtnActive")->isEnabled()) << "the selected device is active now";
    EXPECT_TRUE(fresh->IsLogin());
    EXPECT_TRUE(kelotest::CanLoginDevice("192.0.2.51", 8000, "Fresh123x"));
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT * FROM TInfo_Device", rs);
    // Looks through every column of every row, so the check does not depend on which column holds
    // the password.
    for (; !rs.m_bEOF; rs.Next()) {
        for (int column = 0; column < rs.GetFieldCount(); ++column) {
            EXPECT_EQ(std::string::npos, rs.GetString(column).find("Fresh123x")) << "column " << column;
        }
    }

    // Remembered for the next add, but never in clear.
    const QSettings remembered(QSettings::NativeFormat, QSettings::UserScope, "Temporary", QString());
    EXPECT_FALSE(remembered.value("Device/Password").toString().contains("Fresh123x"));

    // An active device in the selection keeps Activate closed.
    Select(page, {RowOf(page, "other")});
    EXPECT_FALSE(Button(page, "m_pBtnActive")->isEnabled());
    (void)other;
}

// A cancel while the worker is under way still applies what it did: each
// device it activated is "Active" and logs in with the new password; devices
// it never tried are not reported as failed.
TEST_F(DeviceListPageTest, ACancelledActivationKeepsWhatWasDone) {
    Register("n1", "192.0.2.51");
    Register("n2", "192.0.2.52");
    Register("n3", "192.0.2.53");
    CDeviceManage page;
    m_activate = [](CActiveDeviceDialog& ask) {
        kelotest::TypeActivationPassword(ask, "Fresh123x");
        ask.OnActive();
        return ask.result();
    };
    // Each activation now takes time on the simulated clock, which leaves room for the cancel
    // before all three devices are done.
    simctl::SetCallLatency("NET_DVR_ActivateDevice", 1000);
    m_busy = [](ChaseDialog& busy) {
        // Cancel once the first device is done.
        const auto done = [] {
            int count = 0;
            for (const auto& call : simctl::CallLog()) {
                // Only successful calls count, as a device whose activation failed has nothing to
                // be applied.
                count += call.function == "NET_DVR_ActivateDevice" && call.ok ? 1 : 0;
            }
            return count;
        };
        // Moves the clock in steps of 50 until the first success is in the call log, so the cancel
        // arrives with at least one device done.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&done] { return done() >= 1; }, 50, 30000));
        emit busy.SignalCancel();
        // The worker may be inside its next activation when the cancel arrives. Waiting for its
        // end keeps it from changing devices while the results are read.
        kelotest::WaitForBusyEnd(busy);
        return static_cast<int>(QDialog::Rejected);
    };
    Select(page, {RowOf(page, "n1"), RowOf(page, "n2"), RowOf(page, "n3")});
    Button(page, "m_pBtnActive")->click();
    QCoreApplication::processEvents();
    // The latency belongs to the simulation, not to this test, so it is set back.
    simctl::SetCallLatency("NET_DVR_ActivateDevice", 0);

    // How many devices get done is not fixed, since the one under way at the cancel may still
    // finish. The loop therefore compares three views of each device: what the device accepts,
    // what the row shows, and whether it is logged in. If n1 and n2 were done, n3 must say no in
    // all three.
    int applied = 0;
    for (const char* name : {"n1", "n2", "n3"}) {
        const QString address = page.Proxy()->index(RowOf(page, name), 1).data().toString();
        const bool activated = kelotest::CanLoginDevice(address.toLatin1().constData(), 8000, "Fresh123x");
        const bool shownActive = page.Proxy()->index(RowOf(page, name), 0).data(DeviceModel::RoleActive).toInt() == 1;
        EXPECT_EQ(activated, shownActive) << name;
        EXPECT_EQ(activated, Mgr()->FindDevice(std::string(name))->IsLogin()) << name;
        applied += activated ? 1 : 0;
    }
    EXPECT_GE(applied, 1);
    EXPECT_LT(applied, 3) << "the cancel stopped the worker";
    for (const QString& toast : m_toasts) {
        EXPECT_FALSE(toast.contains("Operate failed!")) << toast.toStdString();
    }
    // One toast for each device activated, and none for those the worker did not reach.
    EXPECT_EQ(static_cast<size_t>(applied), m_toasts.size());
}

}  // namespace

namespace {

// Adds the steps for filling and confirming a dialog. The tests of the base fixture are not run
// again for this class, since TEST_F ties a test to the fixture it names.
class DevicePageDialogTest : public DeviceListPageTest {
protected:
    // Finds the fields by object name, so a widget renamed in the form makes findChild return null
    // here. It does not confirm the dialog.
    static void Fill(QWidget& dialog, const char* name, const char* address) {
        dialog.findChild<QLineEdit*>("m_pNickNameLEdit")->setText(name);
        dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText(address);
        dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText("8000");
        dialog.findChild<QLineEdit*>("m_pUserNameLEdit")->setText("admin");
        dialog.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Pass1234");
    }
    static int Confirm(CAddDvrDialog& dialog) {
        // QDialog's own results are 0 and 1, so -1 marks a dialog that the confirmation did not
        // end; without it that would look like a rejection.
        dialog.setResult(-1);
        emit dialog.ClickedOKBtnSig();
        return dialog.result();
    }
};

// Add opens the dialog empty on port 8000; a confirmed add is logged with no
// device key, leaves the table's last row current and, asked to, fills the
// group named after the device.
TEST_F(DevicePageDialogTest, AddIsLoggedAndImportsWhenAsked) {
    CDeviceManage page;
    QString title;
    QString prefilled;
    // The handler keeps references to the test's locals. It reads the title and fields while the
    // dialog is open, for the checks after the click.
    m_other = [&](QDialog& dialog) {
        auto* add = qobject_cast<CAddDvrDialog*>(&dialog);
        EXPECT_NE(nullptr, add);
        if (add == nullptr) {
            return static_cast<int>(QDialog::Rejected);
        }
        title = add->GetTitle();
        // Address and port joined by "|": an empty address and the default port give "|8000".
        prefilled =
            add->findChild<QLineEdit*>("m_pIpLEdit")->text() + "|" + add->findChild<QLineEdit*>("m_pPortLEdit")->text();
        Fill(*add, "door", "192.0.2.41");
        add->findChild<QCheckBox*>("m_pImportCheck")->setChecked(true);
        return Confirm(*add);
    };
    const int rowsBefore = Devices()->rowCount();
    const size_t before = OperationRows().size();
    Button(page, "m_pAddBtn")->click();

    EXPECT_EQ("Add DVR", title);
    EXPECT_EQ("|8000", prefilled);
    ASSERT_EQ(rowsBefore + 1, Devices()->rowCount());
    EXPECT_EQ(page.Proxy()->rowCount() - 1, Table(page)->currentIndex().row());
    EXPECT_NE(-1, RowOf(page, "door"));
    const auto group = Groups()->FindGroup("door");
    ASSERT_FALSE(group.Empty());
    // The device has one camera, hence the three records below: the add, the new group (100) and
    // one imported camera (103).
    EXPECT_EQ(1u, StreamNames(group).size());
    const std::vector<OperationRow> rows = RowsSince(before);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ((OperationRow{kNoKey, kNoKey, kNoKey, kBusinessTestNow, 0, "Add Device", RootKey()}), rows[0]);
    EXPECT_EQ(100, rows[1].type);
    EXPECT_EQ(103, rows[2].type);
    EXPECT_EQ(std::vector<QString>{"Import succeed!"}, m_toasts);
}

// Modify opens the dialog on the current row's device and logs a confirmed
// change with the device's key; without right 300 a double click opens
// nothing.
TEST_F(DevicePageDialogTest, ModifyChangesTheCurrentDeviceOnlyWithTheRight) {
    const auto first = Register("first", "192.0.2.41");
    CDeviceManage page;
    QString title;
    int opened = 0;
    // Counts the dialogs opened, so the check at the end can tell that the double click brought no
    // second one.
    m_other = [&](QDialog& dialog) {
        ++opened;
        auto* modify = qobject_cast<CAddDvrDialog*>(&dialog);
        EXPECT_NE(nullptr, modify);
        if (modify == nullptr) {
            return static_cast<int>(QDialog::Rejected);
        }
        title = modify->GetTitle();
        EXPECT_EQ("first", modify->findChild<QLineEdit*>("m_pNickNameLEdit")->text());
        modify->findChild<QLineEdit*>("m_pNickNameLEdit")->setText("renamed");
        modify->findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Pass1234");
        return Confirm(*modify);
    };
    const size_t before = OperationRows().size();
    Select(page, {RowOf(page, "first")});
    Button(page, "m_pModifyBtn")->click();
    EXPECT_EQ("Connection Settings", title);
    EXPECT_NE(-1, RowOf(page, "renamed"));
    // The record carries the key "first" had before, so the rename changed the device in place.
    EXPECT_EQ(
        (std::vector<OperationRow>{{first->GetLSH(), kNoKey, kNoKey, kBusinessTestNow, 1, "Modify Device", RootKey()}}),
        RowsSince(before));

    ASSERT_NE(nullptr, Users()->RegisterUser("viewer", "viewerpw", Kelo7310::tagUserData::Operator));
    ASSERT_TRUE(Users()->Login("viewer", "viewerpw"));
    Select(page, {RowOf(page, "renamed")});
    // Calls the slot directly with a proxy index. The count staying at 1 shows the dialog was
    // opened by the button press alone.
    page.OnDoubleClicked(page.Proxy()->index(RowOf(page, "renamed"), 0));
    EXPECT_EQ(1, opened);
}

// A single device picked in the search opens the add dialog on its address
// and port; several go to the dialog in batch mode.
TEST_F(DevicePageDialogTest, PickedDevicesOpenTheAddDialogByTheirNumber) {
    CDeviceManage page;
    std::vector<const char*> picks;
    std::vector<QString> opened;
    // One handler serves both dialogs of a click: the search comes first, and the add dialog
    // follows with what was picked. It reads picks by reference, so each round only sets the list
    // before clicking.
    m_other = [&](QDialog& dialog) {
        if (auto* search = qobject_cast<QtOrbis*>(&dialog)) {
            opened.push_back(search->GetTitle());
            for (const char* address : picks) {
                ORBIS_DEVICE_INFO info;
                // With the record zeroed and each copy limited to the size less one, the strings
                // stay terminated and the other fields are 0.
                std::memset(&info, 0, sizeof(info));
                info.iResult = ORBIS_REPORT_ONLINE;
                std::strncpy(info.szSerialNO, (std::string("SN-") + address).c_str(), sizeof(info.szSerialNO) - 1);
                std::strncpy(info.szIPv4Address, address, sizeof(info.szIPv4Address) - 1);
                info.dwDeviceType = 31;
                // Differs from the default 8000, so the port seen in the add dialog can only come
                // from the picked device.
                info.dwPort = 8010;
                // Reports the device as the search library would, with the dialog as the user
                // pointer.
                OrbisDataCallBack(&info, search);
            }
            // The dialog's own search reports the site's devices from a thread
            // of its own: let it finish, then pick only the rows of the test's
            // devices, so the count picked never depends on how far it got.
            simctl::WaitIdle();
            QCoreApplication::processEvents();
            auto* view = search->findChild<CTableView*>("tableWidgetDevice");
            view->selectionModel()->clearSelection();
            size_t selected = 0;
            for (int row = 0; row < search->TableModel()->rowCount(); ++row) {
                const QString address = search->TableModel()->index(row, QtOrbisItemModel::ColumnIp).data().toString();
                if (std::find_if(picks.begin(), picks.end(),
                                 [&](const char* pick) { return address == QLatin1String(pick); }) == picks.end()) {
                    continue;
                }
                ++selected;
                view->selectionModel()->select(search->TableModel()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            EXPECT_EQ(picks.size(), selected) << "every picked device is listed";
            // Takes over the selected rows, and the Accepted below lets the page go on to the add
            // dialog.
            search->OnSelectDev();
            return static_cast<int>(QDialog::Accepted);
        }
        auto* add = qobject_cast<CAddDvrDialog*>(&dialog);
        EXPECT_NE(nullptr, add);
        if (add != nullptr) {
            opened.push_back(add->GetTitle() + (add->IsBatchAddMode() ? " batch " : " ") +
                             add->findChild<QLineEdit*>("m_pIpLEdit")->text() + ":" +
                             add->findChild<QLineEdit*>("m_pPortLEdit")->text());
        }
        // The add dialog is turned down, so neither round adds a device.
        return static_cast<int>(QDialog::Rejected);
    };
    picks = {"198.51.100.7"};
    Button(page, "m_pORBISBtn")->click();
    EXPECT_EQ((std::vector<QString>{"Online Device", "Add DVR 198.51.100.7:8010"}), opened);

    opened.clear();
    picks = {"198.51.100.8", "198.51.100.9"};
    Button(page, "m_pORBISBtn")->click();
    // Two picks still open just one add dialog after the search, not one for each device.
    ASSERT_EQ(2u, opened.size());
    EXPECT_TRUE(opened[1].startsWith("Add DVR batch ")) << opened[1].toStdString();
}

}  // namespace
