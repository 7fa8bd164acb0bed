// The storage server dialog: its checks in order, the address modes, the
// two login failures it reports, modifying, the remembered credentials, and
// the batch add through the worker.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>

#include "Alarm/Core/CAlarmMgr.h"
#include "LoginDevice/CLoginDevice.h"
#include "ServerManage/CAddNvrDialog.h"
#include "ServerManage/CNVRManage.h"
#include "ServerPagesFixture.h"
#include "sim/AdvanceClock.h"
#include "sim/CountedHold.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;
using Kelo7310::CNVR;

// Adds to the server pages fixture what the dialog tests share: filling in the form, asking
// whether a server is armed, and making up a device for the batch add.
class AddNvrDialogTest : public ServerPagesFixture {
protected:
    // The texts as typed, before any trimming, so blanks at either end are part of a case.
    struct Form {
        const char* name;
        const char* address;
        const char* port;
        const char* user;
        const char* password;
    };
    // Overwrites all five fields, also with empty texts, so nothing that the dialog filled in by
    // itself, such as remembered credentials, reaches a case. The device identification and the
    // check box are left to the caller.
    static void Fill(CAddNvrDialog& dialog, const Form& form) {
        Field(dialog, "m_pNickNameLEdit")->setText(form.name);
        Field(dialog, "m_pIpLEdit")->setText(form.address);
        Field(dialog, "m_pPortLEdit")->setText(form.port);
        Field(dialog, "m_pUserNameLEdit")->setText(form.user);
        Field(dialog, "m_pPasswordLEdit")->setText(form.password);
    }
    // Armed means that the alarm manager holds a guard for the server. It says nothing about a
    // login: servers whose login failed are expected to be armed as well.
    static bool Armed(const CHandle<CNVR>& server) {
        return !Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->FindGuard(server).Empty();
    }
    // A device with nothing but an IPv4 address and port 8000; the rest is zero. The address must
    // be shorter than szIpv4, or the copy would have no terminating zero.
    static UiORBIS_DEVICE_INFO Found(const char* address) {
        UiORBIS_DEVICE_INFO info;
        std::memset(&info, 0, sizeof(info));
        std::strncpy(info.szIpv4, address, sizeof(info.szIpv4));
        info.iPort = 8000;
        return info;
    }
};

// Each check shows its tip at its field and gives it the focus; nothing is
// created and nobody is asked to log in.
TEST_F(AddNvrDialogTest, ChecksRunInOrderAndStopAtTheFirstFault) {
    // This server supplies both the nick name and the address that the duplicate checks must find.
    Listed("taken", "192.0.2.50");
    CAddNvrDialog dialog(CHandle<CNVR>(), nullptr);
    dialog.show();
    // Many rows carry later faults too, and the tip shows which check came first. The "taken" row
    // also has an empty address and an apostrophe in the password, yet the name is reported. The
    // port comes last: an empty one goes unmentioned while the user name or password is wrong.
    const struct Case {
        Form form;
        bool privateDomain;
        const char* tip;
        const char* field;
    } cases[] = {
        {{"  ", "10.0.0.1", "8000", "admin", "pw"}, false, "Nick name cannot be empty.", "m_pNickNameLEdit"},
        {{"taken", "", "", "", "'"}, false, "This nick name already exist.", "m_pNickNameLEdit"},
        {{"new", " ", "", "", ""}, false, "Address cannot be empty.", "m_pIpLEdit"},
        {{"new", "10.0.0'.1", "", "", ""}, false, "Address cannot contain the following symbol (').", "m_pIpLEdit"},
        {{"new", "10.0.0.1", "8000", "", ""}, true, "Device identification cannot be empty.", "m_pDSLEdit"},
        {{"new", "192.0.2.50", "8000", "", ""}, false, "This NVR already exist.", "m_pIpLEdit"},
        {{"new", "10.0.0.1", "", " ", "'"}, false, "User name cannot be empty.", "m_pUserNameLEdit"},
        {{"new", "10.0.0.1", "", "ad'min", "'"},
         false,
         "User name cannot contain the following symbol (').",
         "m_pUserNameLEdit"},
        {{"new", "10.0.0.1", "", "admin", "pa'ss"},
         false,
         "Password cannot contain the following symbol (').",
         "m_pPasswordLEdit"},
        {{"new", "10.0.0.1", "1999", "admin", "pw"}, false, "Port No. ranges from 2000 to 65535.", "m_pPortLEdit"},
        {{"new", "10.0.0.1", "0", "admin", "pw"}, false, "Port No. ranges from 2000 to 65535.", "m_pPortLEdit"},
        {{"new", "10.0.0.1", "", "admin", "pw"}, false, "Port No. ranges from 2000 to 65535.", "m_pPortLEdit"},
    };
    const int before = RegisteredServers();
    for (const Case& c : cases) {
        auto* privateDomain = Field<QCheckBox>(dialog, "m_pCheckDNS");
        // The dialog is shared by all rows, so the box keeps its state from the row before and is
        // clicked only when it has to change.
        if (privateDomain->isChecked() != c.privateDomain) {
            privateDomain->click();
        }
        Fill(dialog, c.form);
        // The identification is blank in every row but must be complained of only where the
        // private domain box is checked.
        Field(dialog, "m_pDSLEdit")->setText(" ");
        // The focus starts at the nick name, so for the later fields the check proves that the
        // dialog moved it.
        Field(dialog, "m_pNickNameLEdit")->setFocus();
        EXPECT_EQ(c.tip, Confirm(dialog)) << c.tip;
        EXPECT_EQ(Field<QWidget>(dialog, c.field), dialog.focusWidget()) << c.tip;
    }
    EXPECT_EQ(before, RegisteredServers());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Login_V30"));
}

// The address picks the login type; the nick name is trimmed and keeps its
// apostrophe; the password keeps its blanks; ports 2000 and 65535 pass.
TEST_F(AddNvrDialogTest, TheAddressPicksTheLoginType) {
    // A numeric address gives type 0 and a host name type 1. The private domain box gives type 2,
    // although the address typed with it is numeric as well.
    const struct Case {
        Form form;
        bool privateDomain;
        int loginType;
    } cases[] = {
        {{" O'Brien NVR ", " 192.0.2.50 ", "8000", " admin ", "Demo12345"}, false, 0},
        {{"named", "store.example", "2000", "admin", " pw "}, false, 1},
        {{"by-server", "192.0.2.70", "65535", "admin", "pw"}, true, 2},
    };
    for (const Case& c : cases) {
        CAddNvrDialog dialog(CHandle<CNVR>(), nullptr);
        // The serial number and the import box have no place in a dialog that adds a single
        // server.
        EXPECT_FALSE(Field(dialog, "m_pDevSerialLEdit")->isVisibleTo(&dialog));
        EXPECT_FALSE(Field<QCheckBox>(dialog, "m_pImportCheck")->isVisibleTo(&dialog));
        if (c.privateDomain) {
            Field<QCheckBox>(dialog, "m_pCheckDNS")->setChecked(true);
            EXPECT_EQ("DNS Address:", Field<QLabel>(dialog, "labelIP_DNS")->text());
            // Read before Fill replaces the port, so this is the dialog's own value after the box
            // was checked.
            EXPECT_EQ("8000", Field(dialog, "m_pPortLEdit")->text());
        }
        Fill(dialog, c.form);
        if (c.privateDomain) {
            Field(dialog, "m_pDSLEdit")->setText(" site-b ");
        }
        EXPECT_EQ(QString(), Confirm(dialog)) << c.form.name;
        EXPECT_EQ(QDialog::Accepted, dialog.result()) << c.form.name;
        // The name is looked up trimmed, as it must have been stored: " O'Brien NVR " is found as
        // "O'Brien NVR".
        const CHandle<CNVR> server = Nvrs()->FindNVR(QString(c.form.name).trimmed().toStdString());
        ASSERT_FALSE(server.Empty()) << c.form.name;
        const Kelo7310::tagNVRData data = server->GetNVRData();
        EXPECT_EQ(c.loginType, static_cast<int>(data.LoginType)) << c.form.name;
        EXPECT_EQ("admin", std::string(data.UserName));
        EXPECT_EQ(c.form.password, std::string(data.UserPwd));
        // With a private domain, the typed address is that of the server to ask and goes to
        // IPServerAddr, with the trimmed identification beside it. Otherwise it is the address of
        // the device itself.
        if (c.privateDomain) {
            EXPECT_EQ("192.0.2.70", std::string(data.IPServerAddr));
            EXPECT_EQ("site-b", std::string(data.IDForLoginIPServer));
        } else {
            EXPECT_EQ(QString(c.form.address).trimmed().toStdString(), std::string(data.Address));
        }
        EXPECT_EQ(QString(c.form.port).toUShort(), data.Port);
        // A new server is appended, so it is looked for in the last row.
        EXPECT_NE(nullptr, Servers()->GetNVR(Servers()->rowCount() - 1).CurrentLink());
        EXPECT_TRUE(Armed(server)) << c.form.name;
    }
    EXPECT_TRUE(Nvrs()->FindNVR(std::string("O'Brien NVR"))->IsLogin());
    // The doubled apostrophe is SQL's way to write one inside a literal, so the row matches the
    // name with a single apostrophe.
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_NVR WHERE Name = 'O''Brien NVR'")) << "stored whole";
    EXPECT_EQ(std::vector<QString>{}, Reported()) << "a plain login failure tells nothing";
}

// A recorder and a second registration of a known server are kept, listed
// and armed, and their nick name leads the error text.
TEST_F(AddNvrDialogTest, TheTwoLoginFailuresAreToldAfterTheNickName) {
    // This server must be logged in first, as "copy" can be recognised as the same device only
    // against one already known.
    CAddNvrDialog first(CHandle<CNVR>(), nullptr);
    Fill(first, {"demo", "192.0.2.50", "8000", "admin", "Demo12345"});
    ASSERT_EQ(QString(), Confirm(first));
    ASSERT_TRUE(Nvrs()->FindNVR(std::string("demo"))->IsLogin());
    // Reported() hands over the messages so far and forgets them, so the loop counts only its own.
    Reported();
    const struct Case {
        Form form;
        const char* told;
    } cases[] = {
        {{"rec", "192.0.2.10", "8000", "admin", "Demo12345"}, "The device is not NVR."},
        {{"copy", "store-copy.example", "8000", "admin", "Demo12345"}, "The NVR already exists."},
    };
    for (const Case& c : cases) {
        CAddNvrDialog dialog(CHandle<CNVR>(), nullptr);
        Fill(dialog, c.form);
        // No tip and an accepted dialog: these failures come from the login, after the form has
        // passed its checks and the server has been created.
        EXPECT_EQ(QString(), Confirm(dialog));
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        const CHandle<CNVR> server = Nvrs()->FindNVR(std::string(c.form.name));
        ASSERT_FALSE(server.Empty());
        EXPECT_FALSE(server->IsLogin());
        EXPECT_TRUE(Armed(server));
        EXPECT_TRUE(Servers()->GetNVR(Servers()->rowCount() - 1) == server) << "listed last";
        const std::vector<QString> told = Reported();
        ASSERT_EQ(1u, told.size());
        EXPECT_TRUE(told[0].startsWith(QString(c.form.name) + " ")) << qPrintable(told[0]);
        EXPECT_TRUE(told[0].endsWith(c.told)) << qPrintable(told[0]);
    }
}

// Modify keeps the server's own name and address, logs it out first, and
// changes it in place; the credentials come back in the next dialog, the
// password never in clear in the settings file.
TEST_F(AddNvrDialogTest, ModifyLogsOutChangesAndRemembers) {
    // Its name and address are the ones that the modified server must not take over.
    Listed("other", "198.51.100.9");
    const CHandle<CNVR> server = Listed("demo", "192.0.2.50");
    ASSERT_TRUE(server->Login());
    // Recording starts after the first login, so the first state seen belongs to the change.
    StateLog<CNVR> states(server);
    CAddNvrDialog dialog(server, nullptr);
    dialog.show();
    EXPECT_EQ("demo", Field(dialog, "m_pNickNameLEdit")->text());
    EXPECT_EQ("192.0.2.50", Field(dialog, "m_pIpLEdit")->text());
    EXPECT_EQ("8000", Field(dialog, "m_pPortLEdit")->text());
    EXPECT_EQ("Demo12345", Field(dialog, "m_pPasswordLEdit")->text());
    EXPECT_EQ(kDemoStorageSerial, Field(dialog, "m_pDevSerialLEdit")->text());
    EXPECT_TRUE(Field(dialog, "m_pDevSerialLEdit")->isVisibleTo(&dialog));

    Field(dialog, "m_pNickNameLEdit")->setText("other");
    EXPECT_EQ("This nick name already exist.", Confirm(dialog));
    // The server's own name is put back and passes, since the next tip is about the address. In
    // the same way its own address passes before the port is refused.
    Field(dialog, "m_pNickNameLEdit")->setText("demo");
    Field(dialog, "m_pIpLEdit")->setText("198.51.100.9");
    Field(dialog, "m_pPortLEdit")->setText("8000");
    EXPECT_EQ("This NVR already exist.", Confirm(dialog));
    Field(dialog, "m_pIpLEdit")->setText("192.0.2.50");
    Field(dialog, "m_pPortLEdit")->setText("1999");
    // A port out of range moves the focus to the port field when adding, but leaves it where it
    // was when modifying.
    Field(dialog, "m_pUserNameLEdit")->setFocus();
    EXPECT_EQ("Port No. ranges from 2000 to 65535.", Confirm(dialog));
    EXPECT_EQ(Field<QWidget>(dialog, "m_pUserNameLEdit"), dialog.focusWidget()) << "the focus stays";
    EXPECT_TRUE(states.states.empty()) << "nothing happened yet";

    Field(dialog, "m_pNickNameLEdit")->setText(" demo main ");
    Field(dialog, "m_pPortLEdit")->setText("8000");
    EXPECT_EQ(QString(), Confirm(dialog));
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    ASSERT_FALSE(states.states.empty());
    EXPECT_EQ(Kelo7310::CObservableNVR::StatePreLogout, states.states.front()) << "logged out first";
    EXPECT_TRUE(server->IsLogin()) << "and in again";
    EXPECT_EQ("demo main", server->GetName());
    // Pending events run first, so that an update queued for the list has arrived. The server is
    // still in row 1, behind "other": it was changed in place, not added anew.
    QCoreApplication::processEvents();
    EXPECT_EQ("demo main", Servers()->index(1, 0).data().toString());

    // An empty handle opens the dialog for adding, so these credentials can only be the remembered
    // ones, not those of a server being modified.
    CAddNvrDialog next(CHandle<CNVR>(), nullptr);
    EXPECT_EQ("admin", Field(next, "m_pUserNameLEdit")->text());
    EXPECT_EQ("Demo12345", Field(next, "m_pPasswordLEdit")->text());
    const QSettings file(QSettings::NativeFormat, QSettings::UserScope, "Temporary", QString());
    EXPECT_TRUE(file.contains("NVR/Password"));
    EXPECT_FALSE(file.value("NVR/Password").toString().contains("Demo12345"));
}

// A login worker's task for the server begins before the change and is held
// there; it is let go once the change has logged the server out, on the
// change's own thread, and runs to its end. It finds the change made: the
// server is stored and logged in with its new settings, never again at the
// old ones.
TEST_F(AddNvrDialogTest, ALoginWorkerLetGoAtTheLogoutLogsInWithTheChange) {
    const CHandle<CNVR> server = Listed("demo", "192.0.2.50");
    ASSERT_TRUE(server->Login());
    CountedHold hold;
    // The hook is called at the start of a worker's task and holds NVR tasks only. It refers to
    // the local hold, so it must be set before the worker starts and taken out before the test
    // ends.
    CLoginDevice::SetTaskEntryHook([&hold](CLoginDevice::CDeviceType kind, int) {
        if (kind == CLoginDevice::DeviceNVR) {
            hold.Wait();
        }
    });
    CLoginDevice worker;
    ASSERT_TRUE(worker.LoginAll(CLoginDevice::DeviceNVR));
    // The change may start only once the task is really held; otherwise the worker might have
    // finished before there was anything to collide with.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&hold] { return hold.Arrived() == 1; }));
    // Forgets the first login, which rightly used the old address, so the search of the log at the
    // end sees later calls alone.
    simctl::ClearCallLog();
    // Releases the worker from within the logout notice, the point at which the server is logged
    // out and its change is still under way.
    OnState<CNVR> letGo(server, Kelo7310::CObservableNVR::StateLogout, [&hold] { hold.Release(); });

    CAddNvrDialog dialog(server, nullptr);
    const QString password = QString::fromUtf8("Pässwört1");
    Fill(dialog, {"moved", "192.0.2.52", "8000", "admin", ""});
    Field(dialog, "m_pPasswordLEdit")->setText(password);
    EXPECT_EQ(QString(), Confirm(dialog));
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_TRUE(letGo.Done());
    EXPECT_TRUE(kelotest::AdvanceClockUntil([&worker] { return worker.AllFlagsDone(); }))
        << "the worker's task ran to its end";
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_NVR WHERE Name = 'moved' AND Address = '192.0.2.52'"));
    EXPECT_TRUE(server->IsLogin());
    // The identifier belongs to the device at the new address, so the login did not merely succeed
    // but reached the right server.
    EXPECT_EQ("KS-SS16-INTL", server->GetIdentifier());
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_FALSE(call.function == "NET_DVR_Login_V30" && call.detail.find("192.0.2.50") != std::string::npos)
            << "logged in with the old settings: " << call.detail;
    }
    // The worker is stopped while the clock moves on, and before the hook and the hold that it may
    // use go away.
    EXPECT_TRUE(kelotest::AdvanceClockDuring([&worker] { worker.StopLoginAll(); }));
    CLoginDevice::SetTaskEntryHook(nullptr);
}

// While the key cannot be used: a server Add with a password stores no row
// and makes no server, the store's words told once; a Modify typing another
// password than the one its row holds is refused and told, the dialog left
// open, and one keeping it stores the change.
TEST_F(AddNvrDialogTest, WhatTheKeyRefusesIsNeverShownAsMade) {
    TellNotices();
    const CHandle<CNVR> server = Listed("demo", "192.0.2.50");
    const int servers = RegisteredServers();
    const int rows = Servers()->rowCount();
    // The mode lets group and others read the key, and the store then refuses to use it. It is set
    // after the server was listed, whose password is therefore already stored.
    SetKeyMode(0644);

    CAddNvrDialog add(CHandle<CNVR>(), nullptr);
    Fill(add, {"second", "192.0.2.51", "8000", "admin", "Demo12345"});
    // The form itself is in order, so there is no tip; the refusal comes later, from the store,
    // and is told as a message.
    EXPECT_EQ(QString(), Confirm(add));
    EXPECT_EQ(QDialog::Rejected, add.result());
    const std::vector<QString> told = Reported();
    ASSERT_EQ(1u, told.size());
    EXPECT_TRUE(IsKeyRefusal(told[0])) << told[0].toStdString();
    EXPECT_EQ(servers, RegisteredServers());
    EXPECT_EQ(rows, Servers()->rowCount());
    // The counts agree in the manager, the list and the table: the refused server is in none of
    // them.
    EXPECT_EQ(servers, Count("SELECT COUNT(*) FROM TInfo_NVR"));

    CAddNvrDialog modify(server, nullptr);
    Fill(modify, {"demo main", "192.0.2.50", "8000", "admin", "Other999"});
    EXPECT_EQ(QString(), Confirm(modify));
    // -1 is neither Accepted nor Rejected, so the dialog was not closed.
    EXPECT_EQ(-1, modify.result()) << "stays open";
    ASSERT_EQ(1u, m_toasts.size());
    EXPECT_TRUE(m_toasts[0].startsWith("The password stored for this NVR cannot be replaced"))
        << m_toasts[0].toStdString();
    m_toasts.clear();
    // The refusal covers the whole change: the new name, typed along with the password, was not
    // taken over either.
    EXPECT_EQ("demo", server->GetName());
    // The name "demo main" is still in the form. With the stored password back in place nothing
    // has to be encrypted anew, and the change goes through.
    Field(modify, "m_pPasswordLEdit")->setText("Demo12345");
    EXPECT_EQ(QString(), Confirm(modify));
    EXPECT_EQ(QDialog::Accepted, modify.result());
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_NVR WHERE Name = 'demo main'"));
    EXPECT_EQ(std::vector<QString>{}, Reported());
}

// A password that is not ASCII reaches the server as its UTF-8 bytes (the
// simulated server takes no other) and comes back into the modify dialog.
TEST_F(AddNvrDialogTest, ANonAsciiPasswordTravelsAsUtf8BothWays) {
    const QString password = QString::fromUtf8("Pässwört1");
    CAddNvrDialog dialog(CHandle<CNVR>(), nullptr);
    Fill(dialog, {"intl", "192.0.2.52", "8000", "admin", ""});
    // Set apart from Fill, as an explicit QString made from UTF-8.
    Field(dialog, "m_pPasswordLEdit")->setText(password);
    ASSERT_EQ(QString(), Confirm(dialog));
    const CHandle<CNVR> server = Nvrs()->FindNVR(std::string("intl"));
    ASSERT_FALSE(server.Empty());
    EXPECT_TRUE(server->IsLogin());
    CAddNvrDialog modify(server, nullptr);
    EXPECT_EQ(password, Field(modify, "m_pPasswordLEdit")->text());
    // Confirming without an edit sends the password through the dialog once more; the login
    // afterwards shows that its bytes came through unchanged.
    EXPECT_EQ(QString(), Confirm(modify));
    EXPECT_EQ(QDialog::Accepted, modify.result());
    EXPECT_TRUE(server->IsLogin()) << "unchanged, it still logs in";
}

// Runs the batch add from the key press to the end of the worker. A test that expects the busy
// dialog must set m_answer before RunBatch, as the dialog is answered from inside that call.
class NvrBatchTest : public AddNvrDialogTest {
protected:
    // Runs the batch dialog on these devices; `busy` answers its busy dialog.
    // The dialog's end waits for its worker, whose logins wait on the clock.
    void RunBatch(const QList<UiORBIS_DEVICE_INFO>& devices, const char* user = "admin") {
        kelotest::AdvanceClockDuringCall([&] { RunBatchDialog(devices, user); });
    }
    void RunBatchDialog(const QList<UiORBIS_DEVICE_INFO>& devices, const char* user) {
        CAddNvrDialog dialog(CHandle<CNVR>(), nullptr);
        // Batch mode hides the nick name, since one form serves all devices and each server is
        // named after its address.
        dialog.SetBatchMode();
        dialog.SetBatchDevData(devices);
        EXPECT_TRUE(dialog.IsBatchAddMode());
        EXPECT_FALSE(Field(dialog, "m_pNickNameLEdit")->isVisibleTo(&dialog));
        EXPECT_EQ(QSize(320, 200), dialog.size());
        Field(dialog, "m_pUserNameLEdit")->setText(user);
        Field(dialog, "m_pPasswordLEdit")->setText("Demo12345");
        // A new QDialog already has the result 0, which equals Rejected. Presetting -1 makes it
        // possible to tell a dialog that stayed open from one that was closed.
        dialog.setResult(-1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        // The tip counts only if the dialog stayed open; after a close, a text still showing would
        // not be about this run.
        m_tip = dialog.result() == -1 ? CToolTip::text() : QString();
        // Several rounds, because handling one queued event may post another.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // The tip of the last run, empty if its dialog was closed.
    QString m_tip;
};

TEST_F(NvrBatchTest, TheLimitNamesTheDevicesNotTried) {
    // Leaves exactly one place free. The first device of the batch takes it, and the other two
    // must be named as failed.
    for (int i = 0; i < CNVRManage::kMaxServers - 1; ++i) {
        Listed("s" + std::to_string(i), "198.51.100." + std::to_string(i + 1));
    }
    // Runs in place of the user when a dialog opens. Waiting for the busy dialog's own end lets
    // the worker go through the whole list.
    m_answer = [](QDialog& dialog) {
        auto* busy = qobject_cast<ChaseDialog*>(&dialog);
        EXPECT_NE(nullptr, busy);
        return busy == nullptr ? static_cast<int>(QDialog::Rejected) : WaitForBusyEnd(*busy);
    };
    RunBatch({Found("192.0.2.50"), Found("192.0.2.55"), Found("192.0.2.56")});
    EXPECT_EQ(CNVRManage::kMaxServers, RegisteredServers());
    EXPECT_FALSE(Nvrs()->FindNVR(std::string("192.0.2.50")).Empty());
    EXPECT_EQ(std::vector<QString>{"Add failed! Devices number already achieved maximum. The failed device(s) "
                                   "are:\n192.0.2.55\n192.0.2.56"},
              m_toasts);
    EXPECT_EQ(CNVRManage::kMaxServers, Servers()->rowCount());
}

TEST_F(NvrBatchTest, ARegisteredAddressIsNamedAsFailed) {
    Listed("demo", "192.0.2.50");
    // The known address fails but does not end the batch: the second device is still added. The
    // summary names the first alone and says nothing of a maximum.
    m_answer = [](QDialog& dialog) { return WaitForBusyEnd(*qobject_cast<ChaseDialog*>(&dialog)); };
    RunBatch({Found("192.0.2.50"), Found("192.0.2.10")});
    EXPECT_EQ(std::vector<QString>{"Add failed! The failed device(s) are:\n192.0.2.50"}, m_toasts);
    EXPECT_FALSE(Nvrs()->FindNVR(std::string("192.0.2.10")).Empty()) << "the recorder was registered";
}

// Cancelled: the busy dialog's end waits for the worker; what it added
// stays, and no summary is shown.
TEST_F(NvrBatchTest, ACancelKeepsWhatWasAddedAndTellsNothing) {
    // Slow logins keep the worker busy, so the cancel arrives while devices are still waiting.
    simctl::SetCallLatency("NET_DVR_Login_V30", 2000);
    m_answer = [](QDialog& dialog) {
        auto* busy = qobject_cast<ChaseDialog*>(&dialog);
        // Waits for the first server to be registered, so that there is something for the cancel
        // to keep.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([] {
            QCoreApplication::processEvents();
            return RegisteredServers() >= 1;
        }));
        // As the busy dialog does: it closes at once, the worker goes on
        // until it sees the stop.
        emit busy->SignalCancel();
        return static_cast<int>(QDialog::Rejected);
    };
    RunBatch({Found("192.0.2.50"), Found("192.0.2.52"), Found("192.0.2.10")});
    // The latency is kept by the simulator, outside this test, so it is set back.
    simctl::SetCallLatency("NET_DVR_Login_V30", 0);
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_Login_V30")) << "the worker has ended";
    const int added = RegisteredServers();
    // The exact count is left open: the worker may have begun the second device before it saw the
    // stop. With one at least and fewer than three, something was kept and the list was not
    // finished.
    EXPECT_GE(added, 1);
    EXPECT_LT(added, 3);
    EXPECT_FALSE(Nvrs()->FindNVR(std::string("192.0.2.50")).Empty());
    EXPECT_TRUE(m_toasts.empty()) << qPrintable(m_toasts.empty() ? QString() : m_toasts[0]);
    EXPECT_EQ(added, Servers()->rowCount());
}

TEST_F(NvrBatchTest, ReturnWithoutAUserNameStartsNothing) {
    // Two blanks count as no user name. The dialog stays open, which is why m_tip holds the text.
    RunBatch({Found("192.0.2.50")}, "  ");
    EXPECT_EQ("User name cannot be empty.", m_tip);
    EXPECT_TRUE(m_asked.empty()) << "no busy dialog";
    EXPECT_EQ(0, RegisteredServers());
}

}  // namespace
}  // namespace kelotest
