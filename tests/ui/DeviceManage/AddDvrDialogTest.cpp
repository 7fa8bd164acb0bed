// The add and modify device dialog: the checks and their order, how the
// address picks the kind of login, the modify rules, the online search's
// answer and the batch it can start.
#include "ui/AddDeviceFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstring>
#include <set>

#include "DeviceManage/CAddDvrDialog.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "LoginDevice/CLoginDevice.h"
#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "PreviewEx/CWorkState.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "orbis/QtOrbisItemModel.h"
#include "Orbis.h"
#include "Public/ToolTip/CToolTip.h"
#include "TestDir.h"
#include "orbis/QtOrbis.h"
#include "sim/AdvanceClock.h"
#include "sim/CountedHold.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;

// Each test drives a real CAddDvrDialog through its child widgets, found by object name, and
// judges the outcome by the dialog's result code, the tip, the toasts, the device manager, the
// database and the simulator's call log. Fill types a form and Confirm presses OK. SearchAnswers
// and the tests put a function in m_answer that plays the user in a dialog opened by this one, so
// it must be set before the signal that opens that dialog. Devices, database and singletons are
// shared state, so tests compare with counts taken beforehand and clear m_toasts between checks.
class AddDvrDialogTest : public AddDeviceFixture {
protected:
    // The type defaults to QLineEdit, so other widget kinds have to be named by the caller. A name
    // that is not found fails the test with that name and yields null, and the callers use the
    // pointer straight away, so the name must match the dialog's object name exactly.
    template <class T = QLineEdit>
    static T* Field(QWidget& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    // Holds borrowed pointers: a string passed by c_str() has to outlive the Form, as the local
    // copy of the recorder's address does in the first test.
    struct Form {
        const char* name;
        const char* address;
        const char* port;
        const char* user;
        const char* password;
    };
    // Overwrites all five fields, so an empty string clears what an earlier case typed. With a
    // private domain m_pIpLEdit holds the name server's address. Changing the domain mode empties
    // that field, so a test picks the mode first and fills afterwards.
    static void Fill(CAddDvrDialog& dialog, const Form& form) {
        Field(dialog, "m_pNickNameLEdit")->setText(form.name);
        Field(dialog, "m_pIpLEdit")->setText(form.address);
        Field(dialog, "m_pPortLEdit")->setText(form.port);
        Field(dialog, "m_pUserNameLEdit")->setText(form.user);
        Field(dialog, "m_pPasswordLEdit")->setText(form.password);
    }
    // The tip a Confirm left, or null when the dialog closed. The GUI thread
    // waits for the logins a Confirm makes (one nobody answers too).
    static QString Confirm(CAddDvrDialog& dialog) {
        // A tip still showing from the previous Confirm would otherwise be taken for the answer to
        // this one.
        CToolTip::HideTipImmediately();
        // -1 is neither Rejected (0) nor Accepted (1), so finding it again afterwards means the
        // dialog stayed open.
        dialog.setResult(-1);
        kelotest::AdvanceClockDuring([&dialog] { emit dialog.ClickedOKBtnSig(); });
        // An empty string alone does not prove success: a refusal told as a toast also leaves no
        // tip. Callers that care check dialog.result() too, which is still -1 in that case.
        return dialog.result() == -1 ? CToolTip::text() : QString();
    }
    // Answers the search dialog with these devices reported and all of them
    // chosen, and its question with yes.
    struct SearchReport {
        const char* serial;
        const char* address;
        uint32_t port;
    };
    // The list is captured by value because the function runs later, when the dialog opens, and
    // may run again for a second search. Serials must start with "SN-F": other rows are reported
    // but not chosen.
    void SearchAnswers(std::vector<SearchReport> found) {
        m_answer = [found](QDialog& dialog) {
            // The warning box is tested for first, since the same function answers both dialogs
            // and the cast to the search dialog below would fail the test for it. The 1 equals
            // QDialog::Accepted.
            if (qobject_cast<CWarningDlg*>(&dialog) != nullptr) {
                return 1;
            }
            auto* search = qobject_cast<QtOrbis*>(&dialog);
            EXPECT_NE(nullptr, search);
            if (search == nullptr) {
                return static_cast<int>(QDialog::Rejected);
            }
            for (const SearchReport& device : found) {
                ORBIS_DEVICE_INFO info;
                // The copies below leave out the terminator, so the zeroes supply it: "SN-F1"
                // writes five bytes and the sixth is already zero. The length is capped at the
                // field's size so that a long text cannot run past it.
                std::memset(&info, 0, sizeof(info));
                info.iResult = ORBIS_REPORT_ONLINE;
                std::memcpy(info.szSerialNO, device.serial,
                            std::min(sizeof(info.szSerialNO), std::strlen(device.serial)));
                std::memcpy(info.szIPv4Address, device.address,
                            std::min(sizeof(info.szIPv4Address), std::strlen(device.address)));
                info.dwDeviceType = 31;
                info.dwPort = device.port;
                // Hands the record to the search dialog through its own callback, with the dialog
                // as the user pointer, so the table is filled by the production path and not by
                // the test.
                OrbisDataCallBack(&info, search);
            }
            // Lets events posted by the callbacks run before the table is read; rows that arrive
            // later would not be selected.
            QCoreApplication::processEvents();
            auto* view = search->findChild<CTableView*>("tableWidgetDevice");
            // Starts from no selection so that the chosen rows are exactly those the loop adds,
            // whatever the dialog had selected by itself.
            view->selectionModel()->clearSelection();
            QStandardItemModel* table = search->TableModel();
            for (int row = 0; row < table->rowCount(); ++row) {
                const QStandardItem* serial = table->item(row, QtOrbisItemModel::ColumnSerial);
                if (serial != nullptr && serial->text().startsWith("SN-F")) {
                    // Select adds to the rows already chosen instead of replacing them, and Rows
                    // widens the single cell to its whole row.
                    view->selectionModel()->select(table->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            }
            search->OnSelectDev();
            return static_cast<int>(QDialog::Accepted);
        };
    }

    // Rows that name the device key "none" in a column `column`, in every
    // table but the logs (where "none" says a row concerns no device).
    static int RowsUnderNoKey(const std::string& column) {
        Kelo7310::CSQLite3Recordset tables;
        // In LIKE a bare underscore matches any one character, so it is escaped: "TLog_X" is left
        // out, while a table named "TLogin" would still be searched.
        Kelo7310::CBaseProcess::Execute(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'TLog\\_%' ESCAPE '\\'", tables);
        int rows = 0;
        for (; !tables.m_bEOF; tables.Next()) {
            const std::string table = tables.GetString(0);
            Kelo7310::CSQLite3Recordset columns;
            Kelo7310::CBaseProcess::Execute("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?", {table, column},
                                            columns);
            // The count is 0 for a table without such a column, and that table is skipped.
            if (!columns.m_bEOF && columns.GetInt(0) > 0) {
                // SQL cannot bind a table or column name as a parameter, so both are pasted in
                // between double quotes. -1 is the value of the key "none".
                rows += Count("SELECT COUNT(*) FROM \"" + table + "\" WHERE \"" + column + "\" = -1");
            }
        }
        return rows;
    }
    // Gives entries such as "porch:1", the name and the number of streams, in the order
    // GetAllGroups returns them. Comparing two results therefore notices a lost camera or a
    // changed order as well as a lost group.
    static std::vector<std::string> GroupNames() {
        std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
        Groups()->GetAllGroups(groups);
        std::vector<std::string> names;
        for (const auto& group : groups) {
            names.push_back(group->GetName() + ":" + std::to_string(StreamNames(group).size()));
        }
        return names;
    }
    // A set, so the comparison does not depend on the order in which devices were loaded.
    static std::set<std::string> DeviceNames() {
        std::vector<CHandle<Kelo7310::CDevice>> all;
        Mgr()->GetAllDevices(all);
        std::set<std::string> names;
        for (const auto& device : all) {
            names.insert(device->GetName());
        }
        return names;
    }
    // Reads the column by plain SQL, so the text comes back as it lies in the row and can be
    // compared before and after a change. The marker "<no row>" keeps a missing row apart from an
    // empty password.
    static std::string StoredPassword(unsigned int key) {
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute("SELECT UserPwd FROM TInfo_Device WHERE LSH = ?", {key}, rs);
        return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
    }
    static Kelo7310::tagDeviceData StoredRow(unsigned int key) {
        Kelo7310::tagDeviceData row;
        EXPECT_TRUE(Kelo7310::CDeviceDataProcess::SelectByLSH(row, key));
        return row;
    }
    // The device must be listed first, because an unlisted one has row -1 and no tip to read.
    // Tests put it in the list with Devices()->AddDevice before calling this or Status.
    static QString StatusTip(const CHandle<Kelo7310::CDevice>& device) {
        const int row = Devices()->GetDeviceRowIndex(device);
        return Devices()->index(row, DeviceModel::ColumnStatus).data(Qt::ToolTipRole).toString();
    }
    static QString Status(const CHandle<Kelo7310::CDevice>& device) {
        const int row = Devices()->GetDeviceRowIndex(device);
        return Devices()->index(row, DeviceModel::ColumnStatus).data().toString();
    }
};

// Most rows hold several faults, and the expected tip shows which check comes first. The taken
// address is reported although the user name is empty too, and "pa'ss" although the port is empty.
// The order is thus name, address, user name, password, port.
TEST_F(AddDvrDialogTest, ChecksRunInOrderAndStopAtTheFirstFault) {
    CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
    // A copy, because the table below keeps a pointer into it for as long as the cases run.
    const std::string taken = m_recorder->GetDeviceData().Address;
    const struct Case {
        Form form;
        const char* tip;
    } cases[] = {
        {{"  ", "10.0.0.1", "8000", "admin", "pw"}, "Nick name cannot be empty."},
        {{"gate-dvr", "", "", "", "'"}, "This nick name already exist."},
        {{"new", " ", "", "", ""}, "Address cannot be empty."},
        {{"new", "10.0.0'.1", "", "", ""}, "Address cannot contain the following symbol (')."},
        {{"new", taken.c_str(), "8000", "", ""}, "This device already exist."},
        {{"new", "10.0.0.1", "", " ", "'"}, "User name cannot be empty."},
        {{"new", "10.0.0.1", "", "ad'min", "'"}, "User name cannot contain the following symbol (')."},
        {{"new", "10.0.0.1", "", "admin", "pa'ss"}, "Password cannot contain the following symbol (')."},
        {{"new", "10.0.0.1", "1999", "admin", "pw"}, "Port No. ranges from 2000 to 65535."},
        {{"new", "10.0.0.1", "", "admin", "pw"}, "Port No. ranges from 2000 to 65535."},
        {{"new", "10.0.0.1", "abc", "admin", "pw"}, "Port No. ranges from 2000 to 65535."},
    };
    const int before = RegisteredDevices();
    for (const Case& c : cases) {
        Fill(dialog, c.form);
        EXPECT_EQ(c.tip, Confirm(dialog)) << c.form.name << " " << c.form.address;
    }
    // A refused form must have no effect at all: no device registered, and no login attempted to
    // test the address.
    EXPECT_EQ(before, RegisteredDevices());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Login_V30"));
}

TEST_F(AddDvrDialogTest, AddPicksTheLoginKindFromTheAddress) {
    const struct Case {
        Form form;
        bool privateDomain;
        bool ipServer;
        int loginType;
        unsigned short port;
    } cases[] = {
        {{" cam1 ", " 192.0.2.21 ", " 2000 ", " admin ", " Pass1234 "}, false, false, 0, 2000},
        {{"v6", "fd00::21", "65535", "admin", "pw"}, false, false, 0, 65535},
        {{"net", "10.1.2.0", "8000", "admin", "pw"}, false, false, 1, 8000},
        {{"named", "cams.example", "8000", "admin", "pw"}, false, false, 1, 8000},
        {{"by-server", "192.0.2.70", "1", "admin", "pw"}, true, true, 2, 7071},
        {{"by-ddns", "ddns.example", "", "admin", "pw"}, true, false, 3, 80},
    };
    for (const Case& c : cases) {
        CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
        // The mode is set up before Fill, since switching it empties the address field. setChecked
        // emits no clicked signal, unlike click().
        if (c.privateDomain) {
            Field<QCheckBox>(dialog, "m_pCheckDNS")->setChecked(true);
            Field<QRadioButton>(dialog, c.ipServer ? "m_pRadioBtnIPServer" : "m_pRadioBtnQVDDNS")->setChecked(true);
            dialog.DomainStateChanged(CAddDvrDialog::DomainPrivate);
            Field(dialog, "m_pDSLEdit")->setText(" site-b ");
        }
        Fill(dialog, c.form);
        EXPECT_EQ(QString(), Confirm(dialog)) << c.form.name;
        EXPECT_EQ(QDialog::Accepted, dialog.result()) << c.form.name;
        // After an accepted add the dialog hands out the new device's key, which leads to the
        // registered object without going by name or address.
        const CHandle<Kelo7310::CDevice> device = Mgr()->FindDevice(dialog.GetDeviceLsh());
        ASSERT_FALSE(device.Empty()) << c.form.name;
        const Kelo7310::tagDeviceData data = device->GetDeviceData();
        EXPECT_EQ(QString(c.form.name).trimmed().toStdString(), data.Name);
        EXPECT_EQ("admin", std::string(data.UserName));
        // Name, address, port and user name lose their outer spaces, but " Pass1234 " keeps them,
        // since a space can be part of a password.
        EXPECT_EQ(c.form.password, std::string(data.UserPwd)) << "the password is kept as typed";
        EXPECT_EQ(c.loginType, data.LoginType) << c.form.name;
        // The address typed in this mode is the name server's and goes to IPServerAddr, while the
        // device itself is known by the identifier, stored trimmed: " site-b " becomes "site-b".
        if (c.privateDomain) {
            EXPECT_EQ(c.port, data.ServerPort);
            EXPECT_EQ("site-b", std::string(data.IDForLoginIPServer));
            EXPECT_EQ(QString(c.form.address).trimmed().toStdString(), data.IPServerAddr);
        } else {
            EXPECT_EQ(c.port, data.Port);
            EXPECT_EQ(QString(c.form.address).trimmed().toStdString(), data.Address);
        }
        EXPECT_NE(-1, Devices()->GetDeviceRowIndex(device)) << "listed, logged in or not";
        EXPECT_FALSE(Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->FindGuard(device).Empty());
    }
    // The remembered pair is that of the last device added, hence "pw" and not the " Pass1234 " of
    // the first case.
    const auto* remembered = Kelo7310::CSingleton<CTemporaryMgr>::Instance();
    EXPECT_EQ("admin", remembered->GetValue("Device/UserName", QString()).toString());
    EXPECT_EQ("pw", remembered->GetValue("Device/Password", QString()).toString());

    CAddDvrDialog next(CHandle<Kelo7310::CDevice>(), nullptr);
    EXPECT_EQ("admin", Field(next, "m_pUserNameLEdit")->text()) << "the last credentials come back";
    EXPECT_EQ("pw", Field(next, "m_pPasswordLEdit")->text());
}

// A failed login does not undo an add: both dialogs end Accepted. What differs is whether the user
// is told.
TEST_F(AddDvrDialogTest, AddReportsOnlyTheTwoLoginFailures) {
    // A decoder is no encoding device: added, listed, and reported.
    CAddDvrDialog decoder(CHandle<Kelo7310::CDevice>(), nullptr);
    Fill(decoder, {"decoder", "192.0.2.30", "8000", "admin", "Pass1234"});
    EXPECT_EQ(QString(), Confirm(decoder));
    EXPECT_EQ(QDialog::Accepted, decoder.result());
    const std::vector<QString> reported = Reported();
    ASSERT_EQ(1u, reported.size());
    EXPECT_TRUE(reported[0].startsWith("decoder ")) << qPrintable(reported[0]);
    EXPECT_TRUE(reported[0].contains("The device is not encoding equipment.")) << qPrintable(reported[0]);

    // An unreachable device: added, nothing reported.
    CAddDvrDialog absent(CHandle<Kelo7310::CDevice>(), nullptr);
    Fill(absent, {"absent", "192.0.2.99", "8000", "admin", "Pass1234"});
    EXPECT_EQ(QString(), Confirm(absent));
    EXPECT_EQ(QDialog::Accepted, absent.result());
    // Reported() hands over what was told since the last call, so the decoder's notice is not
    // counted again here.
    EXPECT_EQ(std::vector<QString>{}, Reported());
}

TEST_F(AddDvrDialogTest, ModifyKeepsItsOwnNameAndAddress) {
    // Added first so that its address is taken when the dialog below tries to move cam1 there.
    ASSERT_FALSE(AddByIP("cam2", "192.0.2.22").Empty());
    const CHandle<Kelo7310::CDevice> camera = AddByIP("cam1", "192.0.2.21");
    ASSERT_TRUE(Devices()->AddDevice(camera, false));
    CAddDvrDialog dialog(camera, nullptr);
    EXPECT_EQ("cam1", Field(dialog, "m_pNickNameLEdit")->text());
    EXPECT_EQ("192.0.2.21", Field(dialog, "m_pIpLEdit")->text());
    EXPECT_EQ("8000", Field(dialog, "m_pPortLEdit")->text());
    EXPECT_EQ("Pass1234", Field(dialog, "m_pPasswordLEdit")->text());
    EXPECT_TRUE(Field(dialog, "m_pDevSerialLEdit")->isVisibleTo(&dialog));
    EXPECT_FALSE(Field<QCheckBox>(dialog, "m_pImportCheck")->isVisibleTo(&dialog));

    Field(dialog, "m_pNickNameLEdit")->setText("gate-dvr");
    EXPECT_EQ("This nick name already exist.", Confirm(dialog));
    // Trimmed, this is the device's own name, which must not count as a duplicate. The name check
    // passes and the address check, which comes next, is the one that refuses.
    Field(dialog, "m_pNickNameLEdit")->setText(" cam1 ");
    Field(dialog, "m_pIpLEdit")->setText("192.0.2.22");
    EXPECT_EQ("This device already exist.", Confirm(dialog));
    Field(dialog, "m_pIpLEdit")->setText("192.0.2.21");
    // Back at its own address with a new port: the device is not its own duplicate, and the same
    // object is changed in place, keeping its key.
    Field(dialog, "m_pPortLEdit")->setText("8001");
    EXPECT_EQ(QString(), Confirm(dialog));
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(camera->GetLSH(), dialog.GetDeviceLsh());
    EXPECT_EQ(8001, camera->GetDeviceData().Port);
}

// A modify can be refused before anything is attempted, because a camera is in use, or by the
// database once the form has passed its own checks. Both tell the user by a toast and leave the
// dialog open.
TEST_F(AddDvrDialogTest, ModifyRefusals) {
    // A camera of the recorder in live view: nothing changes.
    auto* registry = Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance();
    ASSERT_TRUE(registry->AddStreamWorkState(m_cameras[0], Kelo7310::CWorkState::Preview));
    {
        CAddDvrDialog busy(m_recorder, nullptr);
        Field(busy, "m_pPortLEdit")->setText("9000");
        busy.setResult(-1);
        // Called directly, without the OK signal, so Confirm's sentinel has to be set by hand on
        // the line before.
        busy.OnModifyDVR();
        EXPECT_EQ(-1, busy.result()) << "stays open";
        EXPECT_EQ(std::vector<QString>{"There is some channel at preview or recording in this device, please stop it "
                                       "before proceeding!"},
                  m_toasts);
        m_toasts.clear();
    }
    registry->DelStreamWorkState(m_cameras[0]->GetLSH(), Kelo7310::CWorkState::Preview);
    EXPECT_EQ(8000, m_recorder->GetDeviceData().Port);

    // The change is refused where it is stored: a stored device the list
    // has not loaded has the name. The refusal is told, the dialog stays
    // open and the device is left as it was, logged in.
    Kelo7310::tagDeviceData ghost;
    // Written straight to the database, so the dialog's own duplicate check, which gives a tip,
    // does not know the name. Only then does the change get as far as the store.
    std::strcpy(ghost.Name, "ghost");
    std::strcpy(ghost.Address, "203.0.113.1");
    std::strcpy(ghost.UserName, "admin");
    Kelo7310::CDeviceDataProcess::InsertInto(ghost);
    const CHandle<Kelo7310::CDevice> camera = AddByIP("cam1", "192.0.2.21");
    ASSERT_TRUE(camera->Login());
    ASSERT_TRUE(Devices()->AddDevice(camera, true));
    CAddDvrDialog clash(camera, nullptr);
    Field(clash, "m_pNickNameLEdit")->setText("ghost");
    // No tip, yet the dialog is still open: this refusal arrives as the toast checked below.
    EXPECT_EQ(QString(), Confirm(clash));
    EXPECT_EQ(-1, clash.result()) << "stays open";
    EXPECT_EQ(std::vector<QString>{"Error code is 65797.Device name can not be repeated, or Device address and port "
                                   "number can not be repeated."},
              m_toasts);
    m_toasts.clear();
    EXPECT_TRUE(camera->IsLogin());
    EXPECT_EQ("cam1", camera->GetName());
    EXPECT_EQ(std::vector<QString>{}, Reported()) << "nothing else";

    // The name server form the same, by its own words.
    clash.DomainStateChanged(CAddDvrDialog::DomainPrivate);
    Field<QCheckBox>(clash, "m_pCheckDNS")->setChecked(true);
    Field<QRadioButton>(clash, "m_pRadioBtnIPServer")->click();
    Fill(clash, {"ghost", "192.0.2.70", "", "admin", "Pass1234"});
    Field(clash, "m_pDSLEdit")->setText("site-b");
    EXPECT_EQ(QString(), Confirm(clash));
    EXPECT_EQ(-1, clash.result()) << "stays open";
    EXPECT_EQ(std::vector<QString>{"Error code is 65798.Device name can not be repeated, or Device identifier can "
                                   "not be repeated."},
              m_toasts);
    m_toasts.clear();
    EXPECT_TRUE(camera->IsLogin());
    // The second refusal must not leave the half of the change that was already typed: the device
    // is still reached by its address.
    EXPECT_EQ(Kelo7310::LoginType::IPAddress, camera->GetDeviceData().LoginType);
}

// A login worker's task for the device begins before the change and is held
// there; it is let go once the change has logged the device out, so it finds
// the device logged out and logs it in. It cannot come between the logout
// and the change: the change is stored and the device ends logged in with
// its new settings, never again at the old ones.
TEST_F(AddDvrDialogTest, ALoginWorkerLetGoAtTheLogoutLogsInWithTheChange) {
    const struct Case {
        const char* name;
        bool privateDomain;
        const char* address;
        const char* loginAddress;
    } cases[] = {
        {"moved", false, "192.0.2.22", "192.0.2.22"},
        {"by-server", true, "192.0.2.70", "192.0.2.11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CHandle<Kelo7310::CDevice> camera = AddByIP((std::string(c.name) + "-old").c_str(), "192.0.2.21");
        ASSERT_TRUE(camera->Login());
        ASSERT_TRUE(Devices()->AddDevice(camera, true));
        // The hook is told a kind and a position, not a device, so the position is looked up to
        // hold this camera's task and let the others pass.
        const int position = Mgr()->FindDeviceIndex(camera);
        CountedHold hold;
        CLoginDevice::SetTaskEntryHook([&hold, position](CLoginDevice::CDeviceType kind, int at) {
            if (kind == CLoginDevice::DeviceDVR && at == position) {
                hold.Wait();
            }
        });
        CLoginDevice worker;
        ASSERT_TRUE(worker.LoginAll(CLoginDevice::DeviceDVR));
        // The dialog must not start before the task is inside the hook, or the interleaving under
        // test would be left to chance.
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&hold] { return hold.Arrived() == 1; }));
        // The login made during setup used the old address. It is dropped from the log so that the
        // loop below sees calls made from here on.
        simctl::ClearCallLog();
        // Lets the held task go at the very moment the change logs the device out, the point where
        // a login with the old settings would be possible.
        OnState<Kelo7310::CDevice> letGo(camera, Kelo7310::CObservableDevice::StateLogout, [&hold] { hold.Release(); });

        CAddDvrDialog dialog(camera, nullptr);
        if (c.privateDomain) {
            Field<QCheckBox>(dialog, "m_pCheckDNS")->setChecked(true);
            Field<QRadioButton>(dialog, "m_pRadioBtnIPServer")->click();
            Field(dialog, "m_pDSLEdit")->setText("site-b");
        }
        Fill(dialog, {c.name, c.address, "8000", "admin", "Pass1234"});
        EXPECT_EQ(QString(), Confirm(dialog));
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        EXPECT_TRUE(letGo.Done());
        // The worker may still be busy after the dialog has closed, so its tasks are awaited
        // before the final state is read.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&worker] { return worker.AllFlagsDone(); }));

        Kelo7310::tagDeviceData stored;
        ASSERT_TRUE(Kelo7310::CDeviceDataProcess::SelectByLSH(stored, camera->GetLSH()));
        EXPECT_EQ(c.name, std::string(stored.Name));
        EXPECT_EQ(c.privateDomain ? Kelo7310::LoginType::PrivateDomain : Kelo7310::LoginType::IPAddress,
                  stored.LoginType);
        EXPECT_EQ(c.address, std::string(c.privateDomain ? stored.IPServerAddr : stored.Address));
        EXPECT_TRUE(camera->IsLogin());
        EXPECT_EQ(c.loginAddress, camera->GetLoginAddress());
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            EXPECT_FALSE(call.function == "NET_DVR_Login_V30" && call.detail.find("192.0.2.21") != std::string::npos)
                << "logged in with the old settings: " << call.detail;
        }
        // The worker is stopped before the hook is removed, and both before the loop body ends,
        // because the hook refers to the local hold, which is destroyed there.
        EXPECT_TRUE(kelotest::AdvanceClockDuring([&worker] { worker.StopLoginAll(); }));
        CLoginDevice::SetTaskEntryHook(nullptr);
    }
}

// Follows one dialog through the modes. Checking the box starts with the dynamic DNS kind, hides
// the port and empties the address. Each later switch empties the address again, so the form is
// filled anew after it.
TEST_F(AddDvrDialogTest, PrivateDomainLayoutAndDefaultServer) {
    EXPECT_EQ(QString(), CAddDvrDialog::DefaultDdnsServer()) << "empty unless set";
    CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
    Field(dialog, "m_pIpLEdit")->setText("typed");
    Field<QCheckBox>(dialog, "m_pCheckDNS")->setChecked(true);
    EXPECT_EQ("Server Address:", Field<QLabel>(dialog, "labelIP_DNS")->text());
    EXPECT_FALSE(Field(dialog, "m_pPortLEdit")->isVisibleTo(&dialog));
    EXPECT_TRUE(Field(dialog, "m_pDSLEdit")->isVisibleTo(&dialog));
    EXPECT_EQ("Device Domain Name:", Field<QLabel>(dialog, "m_pLabelDevName")->text());
    EXPECT_EQ(QString(), Field(dialog, "m_pIpLEdit")->text());

    Field<QRadioButton>(dialog, "m_pRadioBtnIPServer")->click();
    EXPECT_EQ("Device ID:", Field<QLabel>(dialog, "m_pLabelDevName")->text());
    EXPECT_EQ("Device Name / Serial No.", Field(dialog, "m_pDSLEdit")->placeholderText());

    // Name and device ID accept the apostrophe; the port is never looked at.
    Fill(dialog, {"o'clock", "192.0.2.70", "", "admin", "pw"});
    // Two spaces count as empty, as they do for the other trimmed fields. The tip's wording
    // follows the chosen kind of server.
    Field(dialog, "m_pDSLEdit")->setText("  ");
    EXPECT_EQ("Device ID cannot be empty.", Confirm(dialog));
    Field<QRadioButton>(dialog, "m_pRadioBtnQVDDNS")->click();
    Fill(dialog, {"o'clock", "192.0.2.70", "", "admin", "pw"});
    EXPECT_EQ("Device domain name cannot be empty.", Confirm(dialog));
    Field(dialog, "m_pDSLEdit")->setText("d'name");
    EXPECT_EQ(QString(), Confirm(dialog));

    Field<QCheckBox>(dialog, "m_pCheckDNS")->setChecked(false);
    // Fill had left the port empty; going back to a plain address puts the default there again.
    EXPECT_EQ("8000", Field(dialog, "m_pPortLEdit")->text());
    EXPECT_EQ("Address:", Field<QLabel>(dialog, "labelIP_DNS")->text());
    EXPECT_FALSE(Field(dialog, "m_pDSLEdit")->isVisibleTo(&dialog));

    // The client's own setting names the dynamic DNS server.
    TestDir dir;
    const std::string path = dir.File("Setup.xml");
    // The value has spaces around it on purpose: the field must show it without them.
    ASSERT_TRUE(WriteFileBytes(path,
                               "<?xml version=\"1.0\"?>\n<Setup><DefaultDDNSServer><Value> ddns.example.net "
                               "</Value></DefaultDDNSServer></Setup>\n"));
    auto* config = Kelo7310::CSingleton<ClientConfigMgr>::Instance();
    ASSERT_TRUE(config->LoadConfigXml(QString::fromStdString(path)));
    // The kind is chosen while the box is still unchecked, so it is the checking that brings in
    // the configured server name.
    Field<QRadioButton>(dialog, "m_pRadioBtnQVDDNS")->setChecked(true);
    Field<QCheckBox>(dialog, "m_pCheckDNS")->setChecked(true);
    EXPECT_EQ("ddns.example.net", Field(dialog, "m_pIpLEdit")->text());
    Field<QRadioButton>(dialog, "m_pRadioBtnIPServer")->click();
    EXPECT_EQ(QString(), Field(dialog, "m_pIpLEdit")->text()) << "switching clears the address";
    // The configuration is a singleton that outlives the test. Left loaded, it would give later
    // tests a default server, and the first check above expects none.
    config->Clear();
}

// Shows what the number of chosen devices does. One fills the address and port, or the identifier
// in private domain mode. Two switch the dialog to a batch that asks for the credentials they
// share, unless it was opened to modify a device.
TEST_F(AddDvrDialogTest, OneFoundDeviceFillsTheFormSeveralStartABatch) {
    SearchAnswers({{"SN-FCAM1", "192.0.2.21", 8010}});
    {
        CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
        emit dialog.SignalLeftBtnClicked();
        EXPECT_EQ("192.0.2.21", Field(dialog, "m_pIpLEdit")->text());
        EXPECT_EQ("8010", Field(dialog, "m_pPortLEdit")->text());
        EXPECT_FALSE(dialog.IsBatchAddMode());

        Field<QCheckBox>(dialog, "m_pCheckDNS")->setChecked(true);
        emit dialog.SignalLeftBtnClicked();
        // In this mode the address field is for the name server, which the search does not know,
        // so the serial number is taken and the address stays empty.
        EXPECT_EQ(QString(), Field(dialog, "m_pIpLEdit")->text());
        EXPECT_EQ("SN-FCAM1", Field(dialog, "m_pDSLEdit")->text());
    }

    SearchAnswers({{"SN-F1", "192.0.2.21", 8000}, {"SN-F2", "192.0.2.22", 8000}});
    {
        CAddDvrDialog modify(m_recorder, nullptr);
        emit modify.SignalLeftBtnClicked();
        EXPECT_FALSE(modify.IsBatchAddMode()) << "a modification changes one device";
        EXPECT_TRUE(Field(modify, "m_pNickNameLEdit")->isVisibleTo(&modify));
    }
    CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
    emit dialog.SignalLeftBtnClicked();
    EXPECT_TRUE(dialog.IsBatchAddMode());
    EXPECT_FALSE(Field(dialog, "m_pNickNameLEdit")->isVisibleTo(&dialog));
    EXPECT_TRUE(Field(dialog, "m_pUserNameLEdit")->isVisibleTo(&dialog));
    EXPECT_EQ(QSize(320, 200), dialog.size());

    // From here on the dialog that opens is the busy one shown while the batch runs, which the
    // search answer would have rejected. This function does the work of its event loop: it
    // delivers events, fires due timers and moves the clock until the dialog accepts itself.
    m_answer = [](QDialog& busy) {
        EXPECT_NE(nullptr, qobject_cast<ChaseDialog*>(&busy));
        const bool ended = kelotest::AdvanceClockUntil([&busy]() {
            QCoreApplication::processEvents();
            CTimerFactory::FireDue();  // the busy dialog's period
            return busy.result() == QDialog::Accepted;
        });
        return ended ? static_cast<int>(QDialog::Accepted) : static_cast<int>(QDialog::Rejected);
    };
    // The credentials are checked before the batch starts, so this bad name gives a tip and adds
    // nothing. Device name and address are hidden and not asked for.
    Field(dialog, "m_pUserNameLEdit")->setText("ad'min");
    EXPECT_EQ("User name cannot contain the following symbol (').", Confirm(dialog));
    Field(dialog, "m_pUserNameLEdit")->setText(" admin ");
    Field(dialog, "m_pPasswordLEdit")->setText("Pass1234");
    EXPECT_EQ(QString(), Confirm(dialog));
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_FALSE(Mgr()->FindDevice(std::string("192.0.2.21")).Empty());
    EXPECT_FALSE(Mgr()->FindDevice(std::string("192.0.2.22")).Empty());
    EXPECT_EQ((std::vector<QString>{"Add succeed!", "Import succeed!"}), m_toasts);
}

// While the key cannot be used, an Add with a password stores no row and so
// makes no device: nothing under the key "none" for the next one to share,
// the list as it was, the dialog Rejected and the store's words told once.
// A batch lists every device failed and hands the refusal to its summary
// (the dialog's), untold by the store, with no import to report.
TEST_F(AddDvrDialogTest, AnAddTheStoreRefusesLeavesNothing) {
    TellNotices();
    const int devices = RegisteredDevices();
    const int rows = Devices()->rowCount();
    const int deviceRows = Count("SELECT COUNT(*) FROM TInfo_Device");
    // With mode 0644 the key counts as unusable; the next test mends it with 0600.
    SetKeyMode(0644);
    // Two adds, because a row left by the first under the key "none" would be picked up by the
    // second.
    const struct {
        const char* name;
        const char* address;
    } adds[] = {{"cam1", "192.0.2.21"}, {"cam2", "192.0.2.22"}};
    for (const auto& add : adds) {
        SCOPED_TRACE(add.name);
        CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
        Fill(dialog, {add.name, add.address, "8000", "admin", "Pass1234"});
        EXPECT_EQ(QString(), Confirm(dialog));
        // Unlike a refused modify, which stays open, a refused add closes the dialog, so the
        // result is 0 and not -1.
        EXPECT_EQ(QDialog::Rejected, dialog.result());
        const std::vector<QString> told = Reported();
        ASSERT_EQ(1u, told.size());
        EXPECT_TRUE(IsKeyRefusal(told[0])) << told[0].toStdString();
        EXPECT_EQ(0, RowsUnderNoKey("DeviceLSH"));
    }
    EXPECT_EQ(devices, RegisteredDevices());
    EXPECT_EQ(rows, Devices()->rowCount());
    EXPECT_EQ(deviceRows, Count("SELECT COUNT(*) FROM TInfo_Device"));

    const Outcome batch = RunBatch({Found("192.0.2.21"), Found("192.0.2.22")}, CAddDeviceThread::KindEncoder, true);
    EXPECT_EQ((QStringList{"192.0.2.21", "192.0.2.22"}), batch.failed);
    EXPECT_TRUE(batch.added.isEmpty());
    EXPECT_TRUE(IsKeyRefusal(batch.keyRefusal)) << batch.keyRefusal.toStdString();
    EXPECT_EQ((std::vector<std::string>{"add", "over"}), batch.order) << "nothing added, nothing imported";
    EXPECT_EQ(std::vector<QString>{}, Reported());
    // Storage servers have a table and a list of their own, so the same refusal is checked for
    // them separately.
    const Outcome servers = RunBatch({Found("192.0.2.50")}, CAddDeviceThread::KindStorageServer, false);
    EXPECT_EQ(QStringList{"192.0.2.50"}, servers.failed);
    EXPECT_TRUE(IsKeyRefusal(servers.keyRefusal)) << servers.keyRefusal.toStdString();
    EXPECT_EQ(std::vector<QString>{}, Reported());
    EXPECT_EQ(0, Servers()->rowCount());
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM TInfo_NVR"));
    EXPECT_EQ(0, RowsUnderNoKey("DeviceLSH"));
    EXPECT_EQ(devices, RegisteredDevices());

    // An empty password needs no key.
    CAddDvrDialog open(CHandle<Kelo7310::CDevice>(), nullptr);
    // The key is still unusable here, which shows that the password is what needs it and not the
    // add as such.
    Fill(open, {"cam1", "192.0.2.21", "8000", "admin", ""});
    EXPECT_EQ(QString(), Confirm(open));
    EXPECT_EQ(QDialog::Accepted, open.result());
    EXPECT_EQ(devices + 1, RegisteredDevices());
}

// While the key cannot be used, a Modify typing a password stores all the
// rest: the row holds the new name and port and keeps its stored password,
// the login after it stores the counts it finds, the refusal is told once,
// and the row keeps its mark, saying the password serves this run only.
// Every start then loads the whole site, with the key as it is and mended.
TEST_F(AddDvrDialogTest, AModifyTheKeyRefusesStoresAllButThePassword) {
    TellNotices();
    {
        // Added at a port it does not answer at, so it never logged in.
        const CHandle<Kelo7310::CDevice> camera = AddByIP("cam1", "192.0.2.21", 8001);
        ASSERT_FALSE(camera.Empty());
        // The camera has not logged in and so has found no channels. This gives it one, which the
        // group below needs for its stream.
        ASSERT_TRUE(camera->SetOfflineChannels(1, 0));
        ASSERT_FALSE(Groups()->CreateGroup("porch")->CreateStream(Channels(camera)[0], 0).Empty());
    }
    const std::vector<std::string> groups = GroupNames();
    SetKeyMode(0644);
    // The key is already unusable when the device is loaded, and that is why it comes up with its
    // password needed.
    Restart();
    // Discards what the start itself reported, so that the single notice expected after the modify
    // is the modify's own.
    Reported();
    const CHandle<Kelo7310::CDevice> camera = Mgr()->FindDevice(std::string("cam1"));
    ASSERT_FALSE(camera.Empty());
    ASSERT_TRUE(camera->IsPasswordNeeded());
    const unsigned int key = camera->GetLSH();
    const std::string stored = StoredPassword(key);
    ASSERT_TRUE(Devices()->AddDevice(camera, false));
    EXPECT_TRUE(StatusTip(camera).contains("no password can be stored")) << StatusTip(camera).toStdString();

    CAddDvrDialog dialog(camera, nullptr);
    Fill(dialog, {"porch-cam", "192.0.2.21", "8000", "admin", "Pass1234"});
    EXPECT_EQ(QString(), Confirm(dialog));
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_TRUE(camera->IsLogin()) << "the typed password serves this run";
    const std::vector<QString> told = Reported();
    ASSERT_EQ(1u, told.size()) << "one notice in all";
    EXPECT_TRUE(IsKeyRefusal(told[0])) << told[0].toStdString();
    const Kelo7310::tagDeviceData row = StoredRow(key);
    EXPECT_EQ("porch-cam", Kelo7310::FieldText(row.Name));
    EXPECT_EQ(8000, row.Port);
    EXPECT_EQ(1, row.RealChanNum) << "the login's counts";
    // The typed password is the same as the one stored earlier, so reading it back later could not
    // tell the two apart. The unchanged column text is what shows that nothing was written.
    EXPECT_EQ(stored, StoredPassword(key));
    const int line = Devices()->GetDeviceRowIndex(camera);
    EXPECT_EQ("porch-cam", Devices()->index(line, DeviceModel::ColumnName).data().toString().toStdString());
    // Logged in and still marked: the mark speaks of the stored password, not of the connection.
    EXPECT_EQ("Password needed", Status(camera).toStdString());
    EXPECT_TRUE(StatusTip(camera).contains("serves until the program ends")) << StatusTip(camera).toStdString();

    // A later save of the row asks the key no more.
    camera->Logout();
    // This call saves the row again, which must not bring up the refusal a second time.
    ASSERT_TRUE(camera->SetOfflineChannels(1, 0));
    EXPECT_EQ(std::vector<QString>{}, Reported());

    const std::set<std::string> names = {"gate-dvr", "porch-cam"};
    // The unusable key comes first and the mended one last, so the check after the loop reads the
    // password with a key that works.
    for (const mode_t mode : {0644, 0600}) {
        SCOPED_TRACE(mode);
        SetKeyMode(mode);
        Restart();
        EXPECT_EQ(names, DeviceNames());
        EXPECT_EQ(groups, GroupNames());
    }
    const CHandle<Kelo7310::CDevice> mended = Mgr()->FindDevice(std::string("porch-cam"));
    ASSERT_FALSE(mended.Empty());
    EXPECT_EQ("Pass1234", Kelo7310::FieldText(mended->GetDeviceData().UserPwd)) << "the one stored before";
    Reported();
}

// A row of an older database holds its password in clear. While the key
// cannot be used, a login finding other counts stores them (the password
// kept as it is, nothing told) and the next start loads the device with its
// cameras; a Modify typing another password is refused and told, the dialog
// left open, while one typing the same password counts as typing none.
TEST_F(AddDvrDialogTest, ARowWithItsPasswordInClearKeepsIt) {
    TellNotices();
    unsigned int key = 0;
    {
        const CHandle<Kelo7310::CDevice> camera = AddByIP("cam1", "192.0.2.21");
        ASSERT_TRUE(camera->Login());
        ASSERT_FALSE(Groups()->CreateGroup("porch")->CreateStream(Channels(camera)[0], 0).Empty());
        key = camera->GetLSH();
    }
    // Written by SQL after the camera's handle has gone out of scope, to get the kind of row the
    // program would not store itself.
    Kelo7310::CBaseProcess::Execute("UPDATE TInfo_Device SET UserPwd = 'Pass1234' WHERE LSH = ?", {key});
    std::string error;
    ASSERT_TRUE(simctl::RemoveDevice("cam1"));
    // The simulated camera is replaced by one with two analog channels at the same address, so the
    // next login finds 2 where the row still says 1.
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "cam1", "address": "192.0.2.21", "password": "Pass1234",
                                      "deviceType": 31, "analogChannels": 2 })",
                                  &error))
        << error;
    SetKeyMode(0644);
    Restart();
    Reported();
    const std::vector<std::string> groups = GroupNames();
    CHandle<Kelo7310::CDevice> camera = Mgr()->FindDevice(key);
    ASSERT_FALSE(camera.Empty());
    EXPECT_FALSE(camera->IsPasswordNeeded());
    EXPECT_TRUE(camera->Login());
    EXPECT_EQ(2, StoredRow(key).RealChanNum);
    EXPECT_EQ("Pass1234", StoredPassword(key));
    EXPECT_EQ(std::vector<QString>{}, Reported()) << "nothing is lost to tell of";
    Restart();
    // Objects are made anew at a restart, so the camera is looked up again by its key, which stays
    // the same.
    camera = Mgr()->FindDevice(key);
    ASSERT_FALSE(camera.Empty());
    EXPECT_EQ(2u, Channels(camera).size());
    EXPECT_EQ(groups, GroupNames());
    ASSERT_TRUE(Devices()->AddDevice(camera, false));
    EXPECT_TRUE(StatusTip(camera).isEmpty()) << "its password is stored, in clear";

    CAddDvrDialog refused(camera, nullptr);
    Fill(refused, {"porch-cam", "192.0.2.21", "8000", "admin", "Other999"});
    EXPECT_EQ(QString(), Confirm(refused));
    EXPECT_EQ(-1, refused.result()) << "stays open";
    ASSERT_EQ(1u, m_toasts.size());
    EXPECT_TRUE(m_toasts[0].startsWith("The password stored for this device cannot be replaced"))
        << m_toasts[0].toStdString();
    m_toasts.clear();
    // The whole change is refused, name included. In the test before, with a password that was not
    // in clear, the rest of the form was stored.
    EXPECT_EQ("cam1", Kelo7310::FieldText(StoredRow(key).Name));
    EXPECT_EQ("Pass1234", StoredPassword(key));

    // The same dialog is used again, since a refusal leaves it open for another try.
    Fill(refused, {"porch-cam", "192.0.2.21", "8000", "admin", "Pass1234"});
    EXPECT_EQ(QString(), Confirm(refused));
    EXPECT_EQ(QDialog::Accepted, refused.result());
    EXPECT_EQ("porch-cam", Kelo7310::FieldText(StoredRow(key).Name));
    EXPECT_EQ("Pass1234", StoredPassword(key));
    EXPECT_EQ(std::vector<QString>{}, Reported());
    EXPECT_TRUE(StatusTip(camera).isEmpty());
}

// Calls the two end handlers directly, without running a batch. Success is judged by the list of
// failures being empty, so the first call reports success although it names no added device.
TEST_F(AddDvrDialogTest, BatchSummaries) {
    CAddDvrDialog dialog(CHandle<Kelo7310::CDevice>(), nullptr);
    dialog.OnAddEnd({}, {}, false);
    dialog.OnAddEnd({}, {"10.0.0.1", "10.0.0.2"}, false);
    dialog.OnAddEnd({}, {"10.0.0.3"}, true);
    dialog.OnImportEnd({});
    dialog.OnImportEnd({"10.0.0.1: Failed to connect to the device."});
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{
                  "Add succeed!",
                  "Add failed! The failed device(s) are:\n10.0.0.1\n10.0.0.2",
                  "Add failed! Devices number already achieved maximum. The failed device(s) are:\n10.0.0.3",
                  "Import succeed!",
                  "Import failed! The import failed device(s) are:\n10.0.0.1: Failed to connect to the device.",
              }),
              m_toasts);
    // Five summaries but three new rows: the two failed adds and the failed import.
    EXPECT_EQ(m_rowsBefore + 3, Events()->rowCount()) << "failures also get an event row";
}

}  // namespace
}  // namespace kelotest
