// The media server add and modify dialog, and the configuration dialog's
// ports and camera bindings.
#include <QComboBox>
#include <QKeyEvent>
#include <QTabWidget>

#include "ServerManage/CAddSMSDlg.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ServerManage/CSMSConfigDlg.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "ServerPagesFixture.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;
using Kelo7310::CSMS;

class MediaServerDialogTest : public ServerPagesFixture {
protected:
    // All three fields are replaced on every call, so no case inherits text typed for the case
    // before it.
    static void Fill(CAddSMSDlg& dialog, const char* name, const char* address, const char* port) {
        Field(dialog, "m_pNickLEdit")->setText(QString::fromUtf8(name));
        Field(dialog, "m_pIpLEdit")->setText(address);
        Field(dialog, "m_pPortLEdit")->setText(port);
    }
};

TEST_F(MediaServerDialogTest, AddChecksInOrder) {
    // This server is what the two "already exist" rows collide with: the second by name, the fifth
    // by address.
    ListedMedia("Relay", "192.0.2.60");
    // An empty handle opens the dialog for adding; the modify tests below pass a server instead.
    CAddSMSDlg dialog(CHandle<CSMS>(), nullptr);
    dialog.show();
    EXPECT_EQ("554", Field(dialog, "m_pPortLEdit")->text());
    // Each row spoils one field and leaves the others acceptable, so tip and focus can be traced
    // to that field. Row five pairs the listed address with port 8554 while the listed server uses
    // 554, so the address alone is enough to be refused. 553 is one below the lowest port, and an
    // empty port gets the same tip as one out of range.
    const struct Case {
        const char* name;
        const char* address;
        const char* port;
        const char* tip;
        const char* field;
    } cases[] = {
        {"  ", "192.0.2.61", "554", "Nick name cannot be empty.", "m_pNickLEdit"},
        {"Relay", "192.0.2.61", "554", "This nick name already exist.", "m_pNickLEdit"},
        {"new", " ", "554", "IP cannot be empty.", "m_pIpLEdit"},
        {"new", "192.0.2.0", "554", "IP Address is not correct.", "m_pIpLEdit"},
        {"new", "192.0.2.60", "8554", "This IP already exist.", "m_pIpLEdit"},
        {"new", "192.0.2.61", "553", "Port No. ranges from 554 to 65535.", "m_pPortLEdit"},
        {"new", "192.0.2.61", "", "Port No. ranges from 554 to 65535.", "m_pPortLEdit"},
    };
    for (const Case& c : cases) {
        Fill(dialog, c.name, c.address, c.port);
        EXPECT_EQ(c.tip, Confirm(dialog)) << c.tip;
        // The focus has to land in the field the tip is about, so that the user can correct it at
        // once.
        EXPECT_EQ(Field<QWidget>(dialog, c.field), dialog.focusWidget()) << c.tip;
    }
    // Still only the server listed at the start: none of the refused entries reached the model.
    EXPECT_EQ(1, MediaServers()->rowCount());
}

// A name that differs only in case, with an apostrophe, and the two port
// ends are accepted; blanks are dropped; Return saves as Confirm does.
TEST_F(MediaServerDialogTest, AddSavesIntoTheCoreAndTheModel) {
    ListedMedia("relay", "192.0.2.60");
    const struct Case {
        const char* name;
        const char* address;
        const char* port;
    } cases[] = {{" Relay ", " 192.0.2.61 ", "554"}, {"O'Brien relay", "192.0.2.62", "65535"}};
    for (const Case& c : cases) {
        CAddSMSDlg dialog(CHandle<CSMS>(), nullptr);
        Fill(dialog, c.name, c.address, c.port);
        // -1 is neither Rejected (0) nor Accepted (1). A new QDialog already reports 0, so the
        // mark makes sure the result read below was set by the key press.
        dialog.setResult(-1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
        // sendEvent delivers before it returns, so the result can be read on the next line. The
        // key goes to the dialog itself and not to one of its fields.
        QCoreApplication::sendEvent(&dialog, &enter);
        EXPECT_EQ(QDialog::Accepted, dialog.result()) << c.name;
        // The lookup uses the trimmed name: " Relay " has to be found as "Relay", which shows that
        // the blanks were not stored.
        const CHandle<CSMS> server = Sms()->FindSMSByName(QString(c.name).trimmed().toStdString());
        ASSERT_FALSE(server.Empty()) << c.name;
        EXPECT_EQ(QString(c.address).trimmed().toStdString(), server->GetAddress());
        EXPECT_EQ(QString(c.port).toUShort(), server->GetPort());
        // A new server is appended, so its row is the last one, rowCount() - 1.
        EXPECT_TRUE(MediaServers()->GetSMS(MediaServers()->rowCount() - 1) == server);
    }
    // The doubled quote is SQL escaping for one apostrophe. A count of 1 shows that the name
    // reached the table unaltered.
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_SMS WHERE Name = 'O''Brien relay'"));
}

// Modify looks up neither the unchanged name nor the unchanged address, so
// a stored address that is no IPv4 address can stay.
TEST_F(MediaServerDialogTest, ModifyLooksUpOnlyWhatChanged) {
    ListedMedia("other", "192.0.2.61");
    const CHandle<CSMS> server = ListedMedia("relay", "relay.example");
    CAddSMSDlg dialog(server, nullptr);
    EXPECT_EQ("relay", Field(dialog, "m_pNickLEdit")->text());
    EXPECT_EQ("554", Field(dialog, "m_pPortLEdit")->text());
    // The first two rows keep the stored address and the last two keep the stored name, so only
    // the changed field can cause the tip. "relay2.example" is refused although "relay.example" is
    // just as little an IPv4 address, because only the changed one is checked.
    const struct Case {
        const char* name;
        const char* address;
        const char* tip;
    } cases[] = {
        {" ", "relay.example", "Name cannot be empty."},
        {"other", "relay.example", "This name already exist."},
        {"relay", "relay2.example", "IP Address is not correct."},
        {"relay", "192.0.2.61", "This IP already exist."},
    };
    for (const Case& c : cases) {
        Fill(dialog, c.name, c.address, "554");
        EXPECT_EQ(c.tip, Confirm(dialog)) << c.tip;
    }
    // Only the port differs from what is stored, so neither lookup runs and the host name passes.
    // An empty text from Confirm means that no tip was shown.
    Fill(dialog, "relay", "relay.example", "8554");
    EXPECT_EQ(QString(), Confirm(dialog));
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(8554, server->GetPort());
}

// The name is saved before the address is refused by the core: the dialog
// ends Rejected and the message leads with the new name.
TEST_F(MediaServerDialogTest, ARefusedAddressLeavesTheNewNameAndSaysSo) {
    ListedMedia("other", "192.0.2.61", 8554);
    const CHandle<CSMS> server = ListedMedia("relay", "192.0.2.60");
    // Another server at this address only the core compares with the port.
    ASSERT_TRUE(server->SetAddrAndPort("192.0.2.61", 554));
    CAddSMSDlg dialog(server, nullptr);
    Fill(dialog, "renamed", "192.0.2.61", "8554");
    // Reading the reports also empties them, so the list taken after Confirm holds only what
    // Confirm caused.
    Reported();
    EXPECT_EQ(QString(), Confirm(dialog));
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_EQ("renamed", server->GetName());
    const std::vector<QString> told = Reported();
    ASSERT_EQ(1u, told.size());
    EXPECT_TRUE(told[0].startsWith("renamed Modify stream media server failed! ")) << qPrintable(told[0]);
}

class MediaServerConfigTest : public ServerPagesFixture {
protected:
    // These records must exist by the time the base SetUp returns, because SetUp below counts two
    // groups and two servers. The yard gets exactly one camera, which the last test relies on to
    // tell the groups apart.
    void MakeSite() override {
        m_server = Sms()->CreateSMS("relay", "192.0.2.60", 554);
        m_other = Sms()->CreateSMS("second", "192.0.2.61", 554);
        m_yard = Groups()->CreateGroup("yard");
        ASSERT_FALSE(m_yard->CreateStream(Channels(m_recorder)[0], 0).Empty());
    }
    void SetUp() override {
        ServerPagesFixture::SetUp();
        ASSERT_EQ(2, GroupTree()->GroupCount());
        ASSERT_EQ(2, MediaServers()->rowCount());
        // Drops whatever was reported while the site was built, so that each test starts with an
        // empty list.
        Reported();
    }
    // The upper end comes before the lower one, here and in the case table; swapping them turns a
    // valid pool into a refused one.
    static void Ports(CSMSConfigDlg& dialog, const char* listen, const char* upper, const char* lower) {
        Field(dialog, "m_pListenLEdit")->setText(listen);
        Field(dialog, "m_pUPoolLEdit")->setText(upper);
        Field(dialog, "m_pLPoolLEdit")->setText(lower);
    }
    // The configuration as a test reads it: accept() with the dialog's end.
    static int Accept(CSMSConfigDlg& dialog) {
        // A tip left from an earlier call would otherwise be read as the answer to this one.
        CToolTip::HideTipImmediately();
        // A result still at -1 afterwards means that accept() returned without ending the dialog.
        dialog.setResult(-1);
        dialog.accept();
        return dialog.result();
    }
    static std::vector<bool> Ticks(CSMSConfigDlg& dialog) {
        auto* table = Field<CTableView>(dialog, "m_ptableCamera");
        std::vector<bool> ticks;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            ticks.push_back(table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked);
        }
        return ticks;
    }
    static void Tick(CSMSConfigDlg& dialog, int row, bool on) {
        Field<CTableView>(dialog, "m_ptableCamera")->SetCheckState(row, 0, on);
    }
    // Holds the LSH of the server the camera is bound to, or -1 once it is unbound.
    static int Key(const CHandle<Kelo7310::CStream>& camera) { return camera->GetStreamData().SMSLSH; }

    CHandle<CSMS> m_server;
    CHandle<CSMS> m_other;
    CHandle<Kelo7310::CGroup> m_yard;
};

// The port checks in their order; nothing is sent until all pass, and then
// the stored port follows the listen port.
TEST_F(MediaServerConfigTest, PortChecksThenOneWrite) {
    CSMSConfigDlg dialog(m_server, nullptr);
    dialog.show();
    EXPECT_EQ("554", Field(dialog, "m_pListenLEdit")->text());
    EXPECT_EQ("12000", Field(dialog, "m_pUPoolLEdit")->text());
    EXPECT_EQ("10000", Field(dialog, "m_pLPoolLEdit")->text());
    EXPECT_EQ("11119", Field(dialog, "m_pPPortLEdit")->text());
    // The private port is hidden but filled in; the last case below needs its value, 11119, for
    // the comparison with the listen port.
    EXPECT_FALSE(Field(dialog, "m_pPPortLEdit")->isVisibleTo(&dialog));
    auto* tabs = Field<QTabWidget>(dialog, "m_ptabWidget");
    // The pool is upper minus lower: 10000 - 20000 is negative and 10000 - 10000 is 0, which give
    // the general failure, while 10199 - 10000 = 199 is one short of 200. The last two rows use
    // 10200 - 10000 = 200, which passes, so the listen port decides. The event flag marks the rows
    // that also add a line to the event list.
    const struct Case {
        const char* listen;
        const char* upper;
        const char* lower;
        const char* told;  // toast, or the tip at the listen field
        bool event;
    } cases[] = {
        {"8554", "10000", "20000", "Save port pool parameters failed!", true},
        {"8554", "10000", "10000", "Save port pool parameters failed!", true},
        {"8554", "10199", "10000", "PortPool interval can not be less than 200.", false},
        {"553", "10200", "10000", "Port No. ranges from 554 to 65535.", false},
        {"11119", "10200", "10000", "Listen port cannot be same as private port.", false},
    };
    for (const Case& c : cases) {
        Ports(dialog, c.listen, c.upper, c.lower);
        // Starts on the other tab, so that index 0 afterwards shows that the dialog turned back to
        // the page with the ports.
        tabs->setCurrentIndex(1);
        EXPECT_EQ(-1, Accept(dialog)) << c.told;
        EXPECT_EQ(0, tabs->currentIndex()) << c.told;
        // Only the range check answers with a tip at the field; the other cases answer with a
        // toast. The QString makes this a comparison of text and not of pointers.
        if (QString(c.listen) == "553") {
            EXPECT_EQ(c.told, CToolTip::text());
            EXPECT_EQ(Field<QWidget>(dialog, "m_pListenLEdit"), dialog.focusWidget());
            EXPECT_TRUE(m_toasts.empty());
        } else {
            EXPECT_EQ(std::vector<QString>{c.told}, m_toasts) << c.told;
            // Lets queued work run first, so that an event row delivered through the event loop is
            // counted.
            QCoreApplication::processEvents();
            EXPECT_EQ(c.event ? m_rowsBefore + 1 : m_rowsBefore, Events()->rowCount()) << c.told;
            // The base moves along with the list, so each case is measured only against the one
            // before it.
            m_rowsBefore = Events()->rowCount();
            m_toasts.clear();
        }
    }
    EXPECT_EQ(0u, simctl::CountCalls("MF_ClientRemoteConfig"));

    Ports(dialog, "8554", "10200", "10000");
    EXPECT_EQ(QDialog::Accepted, Accept(dialog));
    EXPECT_EQ(1u, simctl::CountCalls("MF_ClientRemoteConfig"));
    EXPECT_EQ(8554, m_server->GetPort());
    EXPECT_EQ(std::vector<QString>{"Save successful. It will take effect after reconnecting."}, m_toasts);

    // Opened again: it reads back what was written, and a Confirm without a
    // change sends nothing.
    CSMSConfigDlg again(m_server, nullptr);
    EXPECT_EQ("8554", Field(again, "m_pListenLEdit")->text());
    EXPECT_EQ("10200", Field(again, "m_pUPoolLEdit")->text());
    EXPECT_EQ(QDialog::Accepted, Accept(again));
    // The counter runs on from the first dialog, so a total still at 1 means that the second
    // accept() sent nothing.
    EXPECT_EQ(1u, simctl::CountCalls("MF_ClientRemoteConfig"));
}

// A server that does not answer: the error at opening and zeros; Confirm
// saves the bindings, then stops at the pool check; brought back, it
// answers again.
TEST_F(MediaServerConfigTest, AnUnreachableServerShowsZerosAndStillSavesBindings) {
    // The connection has to be down before the dialog is built, because it is the constructor that
    // reads the configuration.
    ASSERT_TRUE(simctl::DropConnection("media"));
    EXPECT_FALSE(simctl::IsConnected("media"));
    {
        CSMSConfigDlg dialog(m_server, nullptr);
        const std::vector<QString> told = Reported();
        ASSERT_EQ(1u, told.size());
        EXPECT_TRUE(told[0].startsWith("relay ")) << qPrintable(told[0]);
        for (const char* field : {"m_pListenLEdit", "m_pUPoolLEdit", "m_pLPoolLEdit"}) {
            EXPECT_EQ("0", Field(dialog, field)->text()) << field;
        }
        // With zeros in the fields the pool is 0 - 0 = 0, so accept() fails as it does for equal
        // ends and the dialog stays open. The tick is nevertheless kept, since bindings are
        // written before the ports are checked.
        Tick(dialog, 0, true);
        EXPECT_EQ(-1, Accept(dialog));
        EXPECT_EQ(std::vector<QString>{"Save port pool parameters failed!"}, Reported());
        EXPECT_EQ(static_cast<int>(m_server->GetLSH()), Key(m_cameras[0])) << "the binding was saved first";
    }
    ASSERT_TRUE(simctl::RestoreConnection("media"));
    // A new dialog is needed to read the values again after the connection is back.
    CSMSConfigDlg dialog(m_server, nullptr);
    EXPECT_EQ(std::vector<QString>{}, Reported());
    EXPECT_EQ("554", Field(dialog, "m_pListenLEdit")->text());
}

// The ticks: a camera of another server shows unticked and moves when
// ticked; unticking unbinds; another group drops the ticks made.
TEST_F(MediaServerConfigTest, TicksBindMoveAndUnbindCameras) {
    // The three cameras start in three states: the first bound to neither server, the second to
    // the other server, the third to this one. Only the third shows ticked.
    m_cameras[1]->SetSMS(m_other);
    m_cameras[2]->SetSMS(m_server);
    {
        CSMSConfigDlg dialog(m_server, nullptr);
        auto* groups = Field<QComboBox>(dialog, "m_pcombGroup");
        ASSERT_EQ(2, groups->count());
        EXPECT_EQ("hall", groups->itemText(0));
        EXPECT_EQ((std::vector<bool>{false, false, true}), Ticks(dialog));
        EXPECT_EQ("Gate", Field<CTableView>(dialog, "m_ptableCamera")->GetText(0, 0));
        Tick(dialog, 0, true);
        Tick(dialog, 1, true);
        Tick(dialog, 2, false);
        EXPECT_EQ(QDialog::Accepted, Accept(dialog));
    }
    const int key = static_cast<int>(m_server->GetLSH());
    EXPECT_EQ(key, Key(m_cameras[0]));
    EXPECT_EQ(key, Key(m_cameras[1])) << "moved from the other server";
    EXPECT_EQ(-1, Key(m_cameras[2])) << "unbound";

    // Ticks in one group, then another group: nothing of the first is saved.
    m_cameras[1]->SetSMS(m_other);
    CSMSConfigDlg dialog(m_server, nullptr);
    // The camera belongs to the other server again, so if this tick were saved after the group
    // change, its key would turn into that of m_server.
    Tick(dialog, 1, true);
    Field<QComboBox>(dialog, "m_pcombGroup")->setCurrentIndex(1);
    // One row, the yard's only camera, proves that the table now shows the second group.
    EXPECT_EQ(1u, Ticks(dialog).size());
    EXPECT_EQ(QDialog::Accepted, Accept(dialog));
    EXPECT_EQ(static_cast<int>(m_other->GetLSH()), Key(m_cameras[1]));
}

}  // namespace
}  // namespace kelotest
