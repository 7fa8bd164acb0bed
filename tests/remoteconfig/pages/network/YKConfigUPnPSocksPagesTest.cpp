// The NAT and SOCKS pages in the device configuration window on the
// simulated recorder, used as an operator uses them.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "network/CSocksCfg.h"
#include "network/UPnPSettings.h"

namespace ykremwindow {
namespace upnpsockspages {

using YKConfig::CRegExpValidator;
using YKConfig::CSocksCfg;
using YKConfig::CTableView;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;
using YKConfig::UPnPSettings;

const int kNetworkGroup = 1;
const int kNatItem = 5;
const int kSocksItem = 10;
// The read command is also the key under which RecordOf and WriteRecord reach the recorder's
// stored block; the write command is used to count saves and to make them fail.
const uint32_t kNatGet = 6111;
const uint32_t kNatSet = 6112;
const uint32_t kSocksGet = 6130;
const uint32_t kSocksSet = 6131;
// The block that holds the port mapping state in the simulator. A test writes it to plant states
// of its own, while kStateCall is the name under which reads of the state are counted or made to
// fail.
const uint32_t kStateBlock = 0x7F000006;
const uint32_t kNetAppAbility = 13;
const char kStateCall[] = "NET_DVR_GetUpnpNatState";

// The demo recorder's network application document with these UPnP and
// SOCKS parts (an element that is there keeps the document present).
std::string NetApp(const std::string& upnp, const std::string& socks) {
    return "<NetAppAbility version=\"2.0\"><Bonjour><enabled>true</enabled></Bonjour>" + upnp + socks +
           "</NetAppAbility>";
}

// Reads the block from the simulated recorder and not from the page, so it shows what a save
// really stored. A wrong size is reported, and copying the smaller of the two sizes keeps memcpy
// within both buffers; what the block does not fill stays zero.
template <class Record>
Record RecordOf(uint32_t command) {
    const std::vector<uint8_t> block = DeviceBlock(command);
    Record record{};
    EXPECT_EQ(sizeof(Record), block.size());
    std::memcpy(&record, block.data(), std::min(sizeof(Record), block.size()));
    return record;
}

// Reads, changes and writes back, so fields that `change` leaves alone keep the recorder's values.
// The write goes straight to the recorder, past the window, and a window that has read the record
// already does not learn of it by itself.
template <class Record>
void WriteRecord(uint32_t command, const std::function<void(Record&)>& change) {
    Record record = RecordOf<Record>(command);
    change(record);
    std::vector<uint8_t> block(sizeof(Record));
    std::memcpy(block.data(), &record, sizeof(Record));
    ASSERT_TRUE(simctl::WriteDeviceConfig("recorder", command, -1, block));
}

// The tests keep page and table pointers across Revisit and across saves, so the window has to
// keep its pages alive and the pages have to refill their tables in place.
class UPnPSocksPageTest : public DeviceConfigWindowFixture {
protected:
    UPnPSettings* Nat() {
        Visit(kNatItem, kNetworkGroup);
        return m_window->HostedPage<UPnPSettings>(EHostedPage::UPnP);
    }
    CSocksCfg* Socks() {
        Visit(kSocksItem, kNetworkGroup);
        return m_window->HostedPage<CSocksCfg>(EHostedPage::Socks);
    }
    // Away and back: the window reads and hands in the record again.
    void Revisit(int item) {
        // Item 12 serves as another page of the same group to go to. A failed ASSERT here ends
        // this helper and not the calling test.
        ASSERT_TRUE(Click(12, kNetworkGroup));
        ASSERT_TRUE(Click(item, kNetworkGroup));
    }
    static QPushButton* Apply(QWidget* page) { return page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")); }
    static CTableView* StateTable(UPnPSettings* page) { return Field<CTableView>(page, "m_ptreeView_PortStatus"); }
    static CTableView* LocalTable(CSocksCfg* page) { return Field<CTableView>(page, "m_pTableViewLocalAddress"); }
    // The five NAT state columns are the port's name, external port, external address, internal
    // port and status. After HTTP is mapped to 8080 the row reads "HTTP Port", "8080", the
    // address, "80", "Valid".
    static std::vector<std::string> Row(CTableView* table, int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 5; ++column) {
            cells.push_back(table->GetText(row, column).toStdString());
        }
        return cells;
    }
    // Types into a local address cell as the operator does: the cell's
    // editor opens, takes the text and is closed with Return.
    static void EditCell(CSocksCfg* page, int row, const QString& text) {
        CTableView* table = LocalTable(page);
        const QModelIndex cell = table->model()->index(row, 1);
        // The one-argument edit is a public slot of QAbstractItemView, and the cast picks that one
        // whatever CTableView declares under the same name.
        static_cast<QAbstractItemView*>(table)->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell));
        ASSERT_NE(nullptr, editor) << "row " << row;
        // insert replaces the selected text and respects the editor's validator, which setText
        // would bypass, so the cell takes what an operator could type.
        editor->selectAll();
        editor->insert(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // A delegate may commit the text in a queued call after Return, so pending events are run
        // before the caller reads the cell.
        QCoreApplication::processEvents();
    }
    // Takes the ports in the order in which the page checks them. setText bypasses a validator, so
    // "0" and "" get as far as the page's own check when saving.
    static void SetPorts(UPnPSettings* page, const char* http, const char* server, const char* rtsp,
                         const char* https) {
        Field(page, "m_plineEdit_WebServerPort")->setText(QString::fromLatin1(http));
        Field(page, "m_plineEdit_AdminPort")->setText(QString::fromLatin1(server));
        Field(page, "m_plineEdit_RtspPort")->setText(QString::fromLatin1(rtsp));
        Field(page, "m_plineEdit_HTTPSPort")->setText(QString::fromLatin1(https));
    }
};

// ---- NAT ----

TEST_F(UPnPSocksPageTest, NatManualSaveShowsTheRoutersNewStateAtOnce) {
    ASSERT_NE(nullptr, Open());
    // Drops the messages and calls that opening the window made, so the counts below belong to the
    // visit of the NAT page.
    TakeEvents();
    simctl::ClearCallLog();
    UPnPSettings* page = Nat();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("NAT Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, CallsOf(kStateCall));
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->isChecked());
    EXPECT_EQ(QStringLiteral("Recorder 8CH"), Field(page, "m_plineEditFriendName")->text());
    auto* modes = Field<QComboBox>(page, "m_pcomboBoxMapTypes");
    ASSERT_EQ(2, modes->count());
    EXPECT_EQ(QStringLiteral("manual"), modes->currentText());
    EXPECT_EQ(QStringLiteral("80"), Field(page, "m_plineEdit_WebServerPort")->text());
    EXPECT_EQ(QStringLiteral("443"), Field(page, "m_plineEdit_HTTPSPort")->text());
    EXPECT_FALSE(Field(page, "m_plineEdit_HTTPSPort")->isHidden());
    for (const char* port :
         {"m_plineEdit_WebServerPort", "m_plineEdit_AdminPort", "m_plineEdit_RtspPort", "m_plineEdit_HTTPSPort"}) {
        EXPECT_TRUE(Field(page, port)->isEnabled()) << port;
    }
    // The same table is read again after each save; the new state has to appear in it without the
    // page being shown again.
    CTableView* table = StateTable(page);
    ASSERT_EQ(4, table->GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"HTTP Port", "80", "203.0.113.24", "80", "Valid"}), Row(table, 0));
    EXPECT_EQ((std::vector<std::string>{"Server Port", "8000", "203.0.113.24", "8000", "Valid"}), Row(table, 1));
    EXPECT_EQ((std::vector<std::string>{"RTSP Port", "554", "203.0.113.24", "554", "Valid"}), Row(table, 2));
    EXPECT_EQ((std::vector<std::string>{"HTTPS Port", "443", "203.0.113.24", "443", "Valid"}), Row(table, 3));
    EXPECT_EQ(QStringLiteral("UPnPPort Status"), table->model()->headerData(4, Qt::Horizontal).toString());

    // The ports are checked HTTP, server, RTSP, then HTTPS, which leaves the
    // focus where it was.
    struct Refusal {
        const char* ports[4];
        const char* message;
        const char* focused;  // null: the focus stays
    };
    // Each row corrects the port refused before it and leaves the later ones wrong, so the message
    // proves the order of the checks. In the second row the empty server port is named although
    // RTSP and HTTPS are 0 as well.
    const Refusal refusals[] = {
        {{"0", "0", "0", "0"}, "HTTP port range is 1-65535.", "m_plineEdit_WebServerPort"},
        {{"8080", "", "0", "0"}, "Server port range is 1-65535.", "m_plineEdit_AdminPort"},
        {{"8080", "8001", "0", "0"}, "RTSP port range is 1-65535.", "m_plineEdit_RtspPort"},
        {{"8080", "8001", "1554", "0"}, "HTTPS port range is 1-65535.", nullptr},
    };
    simctl::ClearCallLog();
    for (const Refusal& r : refusals) {
        SetPorts(page, r.ports[0], r.ports[1], r.ports[2], r.ports[3]);
        // Moves the focus to a known place before each try; otherwise a focus left on a port by
        // the try before could pass for a new one, and the HTTPS case could not show that the
        // focus stays.
        Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->setFocus();
        Apply(page)->click();
        EXPECT_EQ(QString::fromLatin1(r.message), CToolTip::text());
        QWidget* focused = r.focused != nullptr ? static_cast<QWidget*>(Field(page, r.focused))
                                                : Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP");
        // focusWidget names the child that has, or would get, the window's focus, so the check
        // does not depend on the window being active on the desktop.
        EXPECT_EQ(focused, m_window->focusWidget()) << r.message;
    }
    EXPECT_EQ(0u, SetCalls(kNatSet));
    EXPECT_EQ(0u, CallsOf(kStateCall)) << "a refused save reads nothing";

    // The call log was last cleared before the refusals, which added nothing to it, so the counts
    // from here on add up: 1, 2 and then 3 saves in this test.
    SetPorts(page, "8080", "8001", "1554", "8443");
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kNatSet));
    EXPECT_EQ(1u, CallsOf(kStateCall)) << "the state is read afresh after the save";
    const NET_DVR_NAT_CFG saved = RecordOf<NET_DVR_NAT_CFG>(kNatGet);
    EXPECT_EQ(8080, saved.httpPort.externalPort);
    EXPECT_EQ(8443, saved.httpsPort.externalPort);
    EXPECT_EQ(1, saved.mappingWord);
    // The save moves the external port to 8080, while the internal port in the fourth column stays
    // 80.
    EXPECT_EQ((std::vector<std::string>{"HTTP Port", "8080", "203.0.113.24", "80", "Valid"}), Row(table, 0));
    EXPECT_EQ((std::vector<std::string>{"HTTPS Port", "8443", "203.0.113.24", "443", "Valid"}), Row(table, 3));

    // Automatic: the ports are locked and not written; the router moves them.
    modes->setCurrentIndex(1);
    EXPECT_FALSE(Field(page, "m_plineEdit_WebServerPort")->isEnabled());
    // Text can be set on a locked field, which plants a port that would be refused. The save still
    // goes through and the record keeps 8080, so an automatic mapping neither checks nor writes
    // the ports.
    Field(page, "m_plineEdit_WebServerPort")->setText(QStringLiteral("0"));
    Press(page, Qt::Key_Return);
    EXPECT_EQ(2u, SetCalls(kNatSet));
    EXPECT_EQ(2u, CallsOf(kStateCall));
    const NET_DVR_NAT_CFG automatic = RecordOf<NET_DVR_NAT_CFG>(kNatGet);
    EXPECT_EQ(1, automatic.mappingType);
    EXPECT_EQ(8080, automatic.httpPort.externalPort);
    // The router's choice appears in the state table alone: the server row shows 38000 outside and
    // 8000 inside, while the page's port fields go on showing the record.
    EXPECT_EQ((std::vector<std::string>{"Server Port", "38000", "203.0.113.24", "8000", "Valid"}), Row(table, 1));
    EXPECT_EQ(QStringLiteral("8080"), Field(page, "m_plineEdit_WebServerPort")->text())
        << "the page shows the record as it set it";

    // Unchanged: nothing is sent, the state is still read; Enter and Select
    // save as Return does.
    Press(page, Qt::Key_Enter);
    Press(page, Qt::Key_Select);
    EXPECT_EQ(2u, SetCalls(kNatSet));
    // The count was 2, and each of the two key presses reads the state once more although neither
    // sends a record.
    EXPECT_EQ(4u, CallsOf(kStateCall));
    // UPnP off unlocks the ports of an automatic mapping and checks them;
    // the router then holds nothing in effect.
    Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->setChecked(false);
    EXPECT_TRUE(Field(page, "m_plineEdit_WebServerPort")->isEnabled());
    EXPECT_FALSE(modes->isEnabled());
    EXPECT_FALSE(Field(page, "m_plineEditFriendName")->isEnabled());
    // The same "0" that passed under the locked fields is refused now, which shows that the check
    // follows whether the ports can be edited.
    Field(page, "m_plineEdit_WebServerPort")->setText(QStringLiteral("0"));
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("HTTP port range is 1-65535."), CToolTip::text());
    EXPECT_EQ(2u, SetCalls(kNatSet));
    Field(page, "m_plineEdit_WebServerPort")->setText(QStringLiteral("8081"));
    Apply(page)->click();
    EXPECT_EQ(3u, SetCalls(kNatSet));
    const NET_DVR_NAT_CFG off = RecordOf<NET_DVR_NAT_CFG>(kNatGet);
    EXPECT_EQ(0, off.upnpEnabled);
    EXPECT_EQ(8081, off.httpPort.externalPort);
    EXPECT_EQ(1, off.mappingType) << "the mode stays as it was";
    // With nothing mapped, the external port reads 0 and the address is empty; the internal port
    // is still named.
    EXPECT_EQ((std::vector<std::string>{"HTTP Port", "0", "", "80", "Not Valid"}), Row(table, 0));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UPnPSocksPageTest, NatCapabilityShapesTheFormAndTheSave) {
    struct Case {
        const char* what;
        std::string upnp;
        // The mapping type planted in the record before the window opens; savedType is what has to
        // stand there after the save.
        BYTE storedType;
        bool modeShown;
        std::vector<std::string> modes;
        // The expected index in the mode list, -1 when no entry matches the stored type.
        int current;
        bool nameShown;
        bool portsEnabled;
        // 4 rows also mean that the page shows the HTTPS port and its label, 3 that both are
        // hidden.
        int rows;
        BYTE savedType;
    };
    // The second case locks the ports, because the stored type is automatic and UPnP is on. In the
    // third an HTTPSPort element brings the port onto the page even though its `enabled` is false,
    // and the stored type 5, which matches no entry, leaves the ports open and has to be saved as
    // 5 again.
    const Case cases[] = {
        {"no UPNP element", "", 5, false, {}, -1, false, true, 3, 5},
        {"only auto, stored auto",
         "<UPNP><NATType opt=\"auto\"/><friendNameLen min=\"1\" max=\"32\"/></UPNP>",
         1,
         true,
         {"auto"},
         0,
         true,
         false,
         3,
         1},
        {"a stored type no entry carries",
         "<UPNP><NATType opt=\"auto\"/><HTTPSPort><enabled>false</enabled></HTTPSPort></UPNP>",
         5,
         true,
         {"auto"},
         -1,
         false,
         true,
         4,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capability document and the record are both planted before Open, so that the new
        // window reads them.
        simctl::SetAbilityAnswer(kDemoRecorderId, kNetAppAbility, NetApp(c.upnp, ""));
        WriteRecord<NET_DVR_NAT_CFG>(kNatGet, [&c](NET_DVR_NAT_CFG& nat) {
            nat.mappingType = c.storedType;
            // Starts with the HTTPS mapping off so that the save's effect can be seen: it must
            // turn on where the page shows the port and stay 0 where it does not.
            nat.httpsPort.mapEnabled = 0;
        });
        ASSERT_NE(nullptr, Open());
        UPnPSettings* page = Nat();
        ASSERT_NE(nullptr, page);
        auto* modes = Field<QComboBox>(page, "m_pcomboBoxMapTypes");
        EXPECT_EQ(c.modeShown, !modes->isHidden());
        EXPECT_EQ(c.modeShown, !Field<QLabel>(page, "m_plabelMapTypes")->isHidden());
        if (c.modeShown) {
            std::vector<std::string> items;
            for (int i = 0; i < modes->count(); ++i) {
                items.push_back(modes->itemText(i).toStdString());
            }
            EXPECT_EQ(c.modes, items);
            EXPECT_EQ(c.current, modes->currentIndex());
        }
        EXPECT_EQ(c.nameShown, !Field(page, "m_plineEditFriendName")->isHidden());
        EXPECT_EQ(c.nameShown, !Field<QLabel>(page, "m_plabelFriendName")->isHidden());
        EXPECT_EQ(c.portsEnabled, Field(page, "m_plineEdit_RtspPort")->isEnabled());
        EXPECT_EQ(c.rows == 4, !Field(page, "m_plineEdit_HTTPSPort")->isHidden());
        EXPECT_EQ(c.rows == 4, !Field<QLabel>(page, "m_plabel_HTTPSPort")->isHidden());
        EXPECT_EQ(c.rows, StateTable(page)->GetRowCount());

        // Taken after the record was planted and before any edit, as the base for the byte
        // comparison at the end of the case.
        const std::vector<uint8_t> before = DeviceBlock(kNatGet);
        // Also typed where the ports are locked; there the comparison below has to find the
        // device's old port.
        Field(page, "m_plineEdit_RtspPort")->setText(QStringLiteral("1554"));
        if (c.nameShown) {
            Field(page, "m_plineEditFriendName")->setText(QStringLiteral("Hall NVR"));
        }
        simctl::ClearCallLog();
        // With the HTTPS port shown, a 0 is refused first and nothing may be sent, so the single
        // save counted below is the one with 8443.
        if (c.rows == 4) {
            Field(page, "m_plineEdit_HTTPSPort")->setText(QStringLiteral("0"));
            Apply(page)->click();
            EXPECT_EQ(QStringLiteral("HTTPS port range is 1-65535."), CToolTip::text());
            EXPECT_EQ(0u, SetCalls(kNatSet));
            Field(page, "m_plineEdit_HTTPSPort")->setText(QStringLiteral("8443"));
        }
        Apply(page)->click();
        EXPECT_TRUE(TakeEvents().empty());
        // Every case has something to send: an open RTSP port in the first and third, the new name
        // in the second, whose ports are locked.
        EXPECT_EQ(1u, SetCalls(kNatSet));
        const std::vector<uint8_t> after = DeviceBlock(kNatGet);
        NET_DVR_NAT_CFG saved{};
        std::memcpy(&saved, after.data(), sizeof(saved));
        EXPECT_EQ(c.savedType, saved.mappingType);
        if (c.nameShown) {
            EXPECT_STREQ("Hall NVR", reinterpret_cast<const char*>(saved.friendlyName));
        }
        if (c.portsEnabled) {
            EXPECT_EQ(1554, saved.rtspPort.externalPort);
            // Without the HTTPS port nothing checks it, and its mapping goes
            // out as the device had it; typed, it goes out on.
            EXPECT_EQ(c.rows == 4 ? 1 : 0, saved.httpsPort.mapEnabled);
            EXPECT_EQ(c.rows == 4 ? 8443 : 443, saved.httpsPort.externalPort);
        } else {
            // The 48 bytes from 152 are three port entries of 16 bytes, beginning with httpPort;
            // the HTTPS entry stands apart at 268.
            EXPECT_EQ(0, std::memcmp(before.data() + 152, &saved.httpPort, 48)) << "no port is written";
            EXPECT_EQ(0, std::memcmp(before.data() + 268, &saved.httpsPort, 16));
        }
        for (size_t offset : Differences(before, after)) {
            // The bytes a save may touch: the first 8, the three port entries at 152 to 199 and
            // the HTTPS entry at 268 to 283, and, where the page shows them, the 64 bytes of the
            // name from 200 and the mapping type at 264. A difference anywhere else means that the
            // save wrote over something the page does not offer.
            const bool own = offset < 8 || (offset >= 152 && offset < 200) || (offset >= 268 && offset < 284) ||
                             (c.modeShown && offset == 264) || (c.nameShown && offset >= 200 && offset < 264);
            EXPECT_TRUE(own) << "byte " << offset;
        }
    }
}

TEST_F(UPnPSocksPageTest, NatAutoWithUPnPOffAndAnEmptyNameThatMayBeEmpty) {
    // A minimum length of 0 is what allows the empty name later in this test. There is no
    // HTTPSPort element, so three ports are expected.
    simctl::SetAbilityAnswer(
        kDemoRecorderId, kNetAppAbility,
        NetApp("<UPNP><NATType opt=\"manual,auto\"/><friendNameLen min=\"0\" max=\"64\"/></UPNP>", ""));
    WriteRecord<NET_DVR_NAT_CFG>(kNatGet, [](NET_DVR_NAT_CFG& nat) {
        nat.upnpEnabled = 0;
        nat.mappingType = 1;
        // Fills the name to its last byte, leaving no terminating zero for the page to stop at.
        std::memset(nat.friendlyName, 'F', sizeof(nat.friendlyName));
    });
    ASSERT_NE(nullptr, Open());
    UPnPSettings* page = Nat();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(QString(64, QLatin1Char('F')), Field(page, "m_plineEditFriendName")->text())
        << "a name that fills its field shows whole and nothing after it";
    EXPECT_FALSE(Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->isChecked());
    // The stored mode is automatic, but with UPnP off the ports are open and will be checked.
    EXPECT_TRUE(Field(page, "m_plineEdit_WebServerPort")->isEnabled());
    EXPECT_FALSE(Field(page, "m_plineEditFriendName")->isEnabled());
    ASSERT_EQ(3, StateTable(page)->GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"HTTP Port", "0", "", "80", "Not Valid"}), Row(StateTable(page), 0));

    // RTSP is the one bad port and is refused although the mode is automatic. The "443" goes into
    // the HTTPS field, which this capability does not show.
    SetPorts(page, "81", "8002", "0", "443");
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("RTSP port range is 1-65535."), CToolTip::text());
    SetPorts(page, "81", "8002", "555", "443");
    Apply(page)->click();
    NET_DVR_NAT_CFG saved = RecordOf<NET_DVR_NAT_CFG>(kNatGet);
    EXPECT_EQ(555, saved.rtspPort.externalPort);
    EXPECT_EQ(0, saved.upnpEnabled);

    Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->setChecked(true);
    // Index 0 is "manual" in this list and is saved as type 0. In the capability test "auto"
    // stands at index 0 and is saved as 1, so the type follows the entry and not its position.
    Field<QComboBox>(page, "m_pcomboBoxMapTypes")->setCurrentIndex(0);
    Field(page, "m_plineEditFriendName")->clear();
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    saved = RecordOf<NET_DVR_NAT_CFG>(kNatGet);
    EXPECT_EQ(1, saved.upnpEnabled);
    EXPECT_EQ(0, saved.friendlyName[0]) << "a minimum of 0 takes the empty name";
    EXPECT_EQ(0, saved.mappingType);
}

// The device reports states the simulator never makes: the page shows them
// as they are.
TEST_F(UPnPSocksPageTest, NatStatesAreShownAsTheDeviceReportsThem) {
    NET_DVR_UPNP_NAT_STATE state{};
    // One code for each row: 0 and 2 have to read "Not Valid", 3 "Valid", and 4, which has no
    // text, an empty cell.
    const DWORD states[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        state.portState[i].state = states[i];
        state.portState[i].externalPort = static_cast<WORD>(9000 + i);
    }
    // An address that fills its 144 bytes has no terminating zero. The cell must show exactly 144
    // nines, without the 'X' planted in byRes of the same entry.
    std::memset(&state.portState[1].externalAddress, '9', sizeof(state.portState[1].externalAddress));
    state.portState[1].byRes[0] = 'X';
    std::vector<uint8_t> block(sizeof(state));
    std::memcpy(block.data(), &state, sizeof(state));
    // Written before the window opens, so the page's first read of the state finds the planted
    // rows.
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kStateBlock, -1, block));
    ASSERT_NE(nullptr, Open());
    UPnPSettings* page = Nat();
    ASSERT_NE(nullptr, page);
    CTableView* table = StateTable(page);
    ASSERT_EQ(4, table->GetRowCount());
    EXPECT_EQ("Not Valid", table->GetText(0, 4).toStdString());
    EXPECT_EQ("Not Valid", table->GetText(1, 4).toStdString());
    EXPECT_EQ("Valid", table->GetText(2, 4).toStdString());
    EXPECT_EQ("", table->GetText(3, 4).toStdString());
    EXPECT_EQ(std::string(144, '9'), table->GetText(1, 2).toStdString());
}

TEST_F(UPnPSocksPageTest, NatReadFailingIsShownOnceNeverWrittenAndTheStateStillShown) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    // Set after Open and before the visit, so it hits the read made when the page is shown.
    simctl::FailCommand(kDemoRecorderId, kNatGet, simctl::kAnyChannel, 10);
    UPnPSettings* page = Nat();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // find returning 0 means that the message starts with "Error: "; the wording after it is left
    // open.
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_TRUE(page->isEnabled());
    // A failed read locks Apply alone, while the page itself stays enabled. An unsupported device,
    // tested further down, disables the whole page.
    EXPECT_FALSE(Apply(page)->isEnabled());
    EXPECT_FALSE(Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->isChecked()) << "nothing read, nothing shown";
    ASSERT_EQ(4, StateTable(page)->GetRowCount());
    EXPECT_EQ("Valid", StateTable(page)->GetText(0, 4).toStdString());
    size_t natReads = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The space after 6111 keeps a longer number that starts with the same digits from being
        // counted. The condition adds 1 for a matching call and 0 for any other.
        natReads += call.function == "NET_DVR_GetDVRConfig" && call.detail.find("command=6111 ") != std::string::npos;
    }
    EXPECT_EQ(1u, natReads) << "the page reads nothing over the window's failure";

    SetPorts(page, "81", "8002", "555", "444");
    Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->setChecked(true);
    // Calling the slot and pressing Return both go round the disabled button, so the save itself
    // has to refuse while no record has been read. The ports typed before are valid and cannot be
    // what stops it.
    page->OnSlotSettings();
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kNatSet));
    EXPECT_TRUE(TakeEvents().empty());

    // Read at last; the state failing alone after a save is named once and
    // its rows show no values.
    Revisit(kNatItem);
    EXPECT_TRUE(TakeEvents().empty());
    ASSERT_TRUE(Apply(page)->isEnabled());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_EnableUPnP")->isChecked());
    // Planted just before the save, so it hits the state read that follows the write. The write
    // itself has to succeed and the page has to keep the saved port.
    simctl::FailNextCall(kStateCall, 10);
    Field(page, "m_plineEdit_WebServerPort")->setText(QStringLiteral("8085"));
    Apply(page)->click();
    EXPECT_EQ(1u, SetCalls(kNatSet));
    const std::vector<std::string> state = TakeEvents();
    ASSERT_EQ(1u, state.size());
    EXPECT_EQ(0u, state[0].find("Error: ")) << state[0];
    // The row keeps the port's name and loses its four values, so a state from an earlier read
    // cannot pass for the present one.
    EXPECT_EQ((std::vector<std::string>{"HTTP Port", "", "", "", ""}), Row(StateTable(page), 0));
    EXPECT_EQ(QStringLiteral("8085"), Field(page, "m_plineEdit_WebServerPort")->text());
}

// The alarm-host window shows the page without reading the record first:
// the page names a failed read itself, once.
TEST_F(UPnPSocksPageTest, NatPageOnItsOwnNamesAFailedReadOnce) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::FailCommand(kDemoRecorderId, kNatGet, simctl::kAnyChannel, 10);
    // Both reads fail, the record's and the state's, yet one message is expected: the state's
    // failure must not add a second box.
    simctl::FailNextCall(kStateCall, 10);
    // Built outside the window's own pages and given the window's configuration object by hand,
    // which has to happen before ShowWnd. ShowWnd reports success even though the record could not
    // be read.
    UPnPSettings page(nullptr);
    page.SetDevConfigUnify(m_window->GetDevConfigUnify());
    EXPECT_TRUE(page.ShowWnd());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(Apply(&page)->isEnabled());
    page.OnSlotSettings();
    EXPECT_EQ(0u, SetCalls(kNatSet));
}

TEST_F(UPnPSocksPageTest, NatFailingWriteShowsTheErrorAndTheRecordAsSet) {
    ASSERT_NE(nullptr, Open());
    UPnPSettings* page = Nat();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    // Makes the next write fail; the save after it goes through without anything being reset.
    simctl::FailCommand(kDemoRecorderId, kNatSet, simctl::kAnyChannel, 10);
    Field(page, "m_plineEdit_WebServerPort")->setText(QStringLiteral("8088"));
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // The state is read after the failed write too, just as after a good one.
    EXPECT_EQ(1u, CallsOf(kStateCall));
    EXPECT_EQ(QStringLiteral("8088"), Field(page, "m_plineEdit_WebServerPort")->text());
    // The page shows 8088 while the recorder still holds 80, so the two differ until a save
    // succeeds.
    EXPECT_EQ(80, RecordOf<NET_DVR_NAT_CFG>(kNatGet).httpPort.externalPort);
    // Nothing is edited between the two clicks. If the page took the failed record for the
    // device's, it would find no change here and send nothing.
    Apply(page)->click();
    EXPECT_EQ(8088, RecordOf<NET_DVR_NAT_CFG>(kNatGet).httpPort.externalPort) << "the next save sends again";
}

TEST_F(UPnPSocksPageTest, NatUnsupportedIsNamedAndNothingSent) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    // Error 23 is taken as "not supported": it brings an information message in place of the error
    // box and disables the page, where error 10 locks Apply alone.
    simctl::FailCommand(kDemoRecorderId, kNatGet, simctl::kAnyChannel, 23);
    UPnPSettings* page = Nat();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support NAT config."}, TakeEvents());
    EXPECT_FALSE(page->isEnabled());
    // Called directly because the disabled page passes on no click; the slot must still send
    // nothing.
    page->OnSlotSettings();
    EXPECT_EQ(0u, SetCalls(kNatSet));
}

// ---- SOCKS ----

TEST_F(UPnPSocksPageTest, SocksShowsAndSavesTheProxyAndItsLocalNetworks) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    CSocksCfg* page = Socks();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("SOCKS Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(Field<QCheckBox>(page, "m_pcheckBox_EnableSOCKS")->isChecked());
    // With SOCKS off the address cannot be edited, though the stored values are shown.
    EXPECT_FALSE(Field(page, "m_plineEdit_Address")->isEnabled());
    EXPECT_EQ(QStringLiteral("SOCKS 5"), Field<QComboBox>(page, "m_pcomboBox_Version")->currentText());
    EXPECT_EQ(QStringLiteral("198.51.100.20"), Field(page, "m_plineEdit_Address")->text());
    EXPECT_EQ(QStringLiteral("1080"), Field(page, "m_plineEdit_Port")->text());
    EXPECT_EQ(QLineEdit::Password, Field(page, "m_plineEdit_Password")->echoMode());
    CTableView* table = LocalTable(page);
    ASSERT_EQ(6, table->GetRowCount());
    EXPECT_EQ(QStringLiteral("1"), table->GetText(0, 0));
    EXPECT_EQ(QStringLiteral("6"), table->GetText(5, 0));
    EXPECT_EQ(QStringLiteral("192.0.2.0/255.255.255.0"), table->GetText(0, 1));
    // The demo document limits the user name to 32 bytes, the password to 16.
    const auto* user = qobject_cast<const CRegExpValidator*>(Field(page, "m_plineEdit_Username")->validator());
    const auto* password = qobject_cast<const CRegExpValidator*>(Field(page, "m_plineEdit_Password")->validator());
    ASSERT_NE(nullptr, user);
    ASSERT_NE(nullptr, password);
    EXPECT_EQ(32, user->MaxLength());
    EXPECT_EQ(16, password->MaxLength());

    // Unchanged: nothing is sent.
    simctl::ClearCallLog();
    // The earlier visit left the form as the record has it, so Apply has nothing to send.
    Apply(page)->click();
    EXPECT_EQ(0u, SetCalls(kSocksSet));

    Field<QCheckBox>(page, "m_pcheckBox_EnableSOCKS")->setChecked(true);
    EXPECT_TRUE(table->isEnabled());
    // The spaces around the name are planted to show that the save trims them: " relay " is stored
    // as "relay".
    Field(page, "m_plineEdit_Username")->setText(QStringLiteral(" relay "));
    Field(page, "m_plineEdit_Password")->setText(QStringLiteral("Proxy#24"));
    // Row 2 is the third row and row 1 stays empty, which leaves a gap that the saved list has to
    // close.
    EditCell(page, 2, QStringLiteral("10.0.0.0/255.0.0.0"));
    // Index 0 is SOCKS 4 and is saved as version 4. The account fields are filled before this,
    // because the change hides them and the save has to write them all the same.
    Field<QComboBox>(page, "m_pcomboBox_Version")->setCurrentIndex(0);
    EXPECT_TRUE(Field(page, "m_plineEdit_Password")->isHidden()) << "SOCKS 4 has no account";
    EXPECT_TRUE(Field<QLabel>(page, "m_plabel_Username")->isHidden());
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kSocksSet));
    NET_DVR_SOCKS_CFG saved = RecordOf<NET_DVR_SOCKS_CFG>(kSocksGet);
    EXPECT_EQ(1, saved.socksEnabled);
    EXPECT_EQ(4, saved.version);
    EXPECT_STREQ("relay", reinterpret_cast<const char*>(saved.userName)) << "written though hidden";
    EXPECT_STREQ("Proxy#24", reinterpret_cast<const char*>(saved.password));
    // The entries are joined with ';' between them and none at the end, and the empty row leaves
    // no trace.
    EXPECT_STREQ("192.0.2.0/255.255.255.0;10.0.0.0/255.0.0.0", reinterpret_cast<const char*>(saved.localAddresses));

    // Rows 1 and 3 come back in rows 1 and 2; Return saves as Apply does.
    Revisit(kSocksItem);
    EXPECT_EQ(QStringLiteral("10.0.0.0/255.0.0.0"), table->GetText(1, 1));
    EXPECT_TRUE(table->GetText(2, 1).isEmpty());
    // Every key gets a port of its own; with the same port the second press would find nothing
    // changed and prove nothing.
    const std::pair<int, int> keys[] = {{Qt::Key_Return, 1081}, {Qt::Key_Enter, 1082}, {Qt::Key_Select, 1083}};
    for (const auto& [key, port] : keys) {
        Field(page, "m_plineEdit_Port")->setText(QString::number(port));
        Press(page, key);
        EXPECT_EQ(port, RecordOf<NET_DVR_SOCKS_CFG>(kSocksGet).proxyPort) << key;
    }
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UPnPSocksPageTest, SocksRefusesInItsOrderWhetherOnOrOff) {
    ASSERT_NE(nullptr, Open());
    CSocksCfg* page = Socks();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    ASSERT_FALSE(Field<QCheckBox>(page, "m_pcheckBox_EnableSOCKS")->isChecked());
    // A disabled field cannot take the focus, so the round that checks the focus runs with SOCKS
    // on; the round after it repeats the first refusal with SOCKS off.
    Field<QCheckBox>(page, "m_pcheckBox_EnableSOCKS")->setChecked(true);
    struct Refusal {
        const char* address;
        const char* port;
        const char* message;
        const char* focused;
    };
    const Refusal refusals[] = {
        {"  ", "0", "IP address cannot be Empty.", "m_plineEdit_Address"},
        {"198.51.100", "1080", "IP address is not correct.", "m_plineEdit_Address"},
        {"0.0.0.0", "0", "Port range is 1 to 65535.", "m_plineEdit_Port"},
    };
    for (const Refusal& r : refusals) {
        Field(page, "m_plineEdit_Address")->setText(QString::fromLatin1(r.address));
        Field(page, "m_plineEdit_Port")->setText(QString::fromLatin1(r.port));
        Apply(page)->click();
        EXPECT_EQ(QString::fromLatin1(r.message), CToolTip::text());
        EXPECT_EQ(static_cast<QWidget*>(Field(page, r.focused)), m_window->focusWidget()) << r.message;
    }
    Field<QCheckBox>(page, "m_pcheckBox_EnableSOCKS")->setChecked(false);
    Field(page, "m_plineEdit_Address")->clear();
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("IP address cannot be Empty."), CToolTip::text()) << "also with SOCKS off";

    // The table is checked row by row; the message stands at the refused
    // row's bottom edge, at the start of the address column.
    Field(page, "m_plineEdit_Address")->setText(QStringLiteral("0.0.0.0"));
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("1080"));
    Field<QCheckBox>(page, "m_pcheckBox_EnableSOCKS")->setChecked(true);
    // In order: no mask, a mask of all ones, a mask of all zeros, a mask with a gap in its ones,
    // and an address part above 255.
    const char* const entries[] = {"192.168.1.2", "192.168.1.2/255.255.255.255", "192.168.1.2/0.0.0.0",
                                   "192.168.1.2/255.0.255.0", "192.168.1.256/255.255.255.0"};
    CTableView* table = LocalTable(page);
    for (const char* entry : entries) {
        EditCell(page, 3, QString::fromLatin1(entry));
        Apply(page)->click();
        EXPECT_EQ(QStringLiteral("Local address is not correct."), CToolTip::text()) << entry;
        EXPECT_EQ(static_cast<QWidget*>(table), m_window->focusWidget()) << entry;
    }
    const QRect row = table->visualRect(table->model()->index(3, 1));
    // Row index 3 is the fourth row, and with rows of equal height its bottom edge lies four row
    // heights down.
    EXPECT_EQ(QPoint(table->columnViewportPosition(1), row.height() * 4), page->RowTipPoint(3));
    EXPECT_EQ(0u, SetCalls(kSocksSet));
    // The last entry has the shortest mask that is not zero, a single leading one, and has to be
    // accepted.
    const char* const valid[] = {"192.168.1.0/255.255.255.0", "10.0.0.0/255.0.0.0", "0.0.0.0/128.0.0.0"};
    for (const char* entry : valid) {
        EditCell(page, 3, QString::fromLatin1(entry));
        Apply(page)->click();
        // The stored list is the demo network from row 0 followed by the entry from row 3. Each
        // entry differs from the one saved before it, which makes three saves for three entries.
        EXPECT_EQ(
            QString::fromLatin1("192.0.2.0/255.255.255.0;") + entry,
            QString::fromLatin1(reinterpret_cast<const char*>(RecordOf<NET_DVR_SOCKS_CFG>(kSocksGet).localAddresses)))
            << entry;
    }
    EXPECT_EQ(3u, SetCalls(kSocksSet));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UPnPSocksPageTest, SocksStoredListsAndTheRecordsLength) {
    // Three ways in which a stored list does not come back as it was: an entry that fails the
    // check leaves its row blank and the ones after it keep their places, an empty entry ends the
    // list, and a seventh entry has no row. The next save writes what the rows show.
    struct Case {
        const char* what;
        const char* stored;
        std::vector<const char*> rows;
        const char* saved;  // after one edit-free save with the port changed
    };
    // clang-format off
    const Case cases[] = {
        {"a bad second entry is dropped by the next save", "192.0.2.0/255.255.255.0;10.0.0.1;10.0.0.0/255.0.0.0",
         {"192.0.2.0/255.255.255.0", "", "10.0.0.0/255.0.0.0"}, "192.0.2.0/255.255.255.0;10.0.0.0/255.0.0.0"},
        {"two separators in a row", "192.0.2.0/255.255.255.0;;10.0.0.0/255.0.0.0",
         {"192.0.2.0/255.255.255.0", "", ""}, "192.0.2.0/255.255.255.0"},
        {"seven entries show six", "x;x;x;x;1.0.0.0/255.0.0.0;2.0.0.0/255.0.0.0;3.0.0.0/255.0.0.0",
         {"", "", "", "", "1.0.0.0/255.0.0.0", "2.0.0.0/255.0.0.0"}, "1.0.0.0/255.0.0.0;2.0.0.0/255.0.0.0"},
    };
    // clang-format on
    ASSERT_NE(nullptr, Open());
    CSocksCfg* page = Socks();
    ASSERT_NE(nullptr, page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRecord<NET_DVR_SOCKS_CFG>(kSocksGet, [&c](NET_DVR_SOCKS_CFG& socks) {
            // Clearing the field first ends a short list with a zero and removes what a longer one
            // left behind; the copy is limited to the field's size.
            std::memset(socks.localAddresses, 0, sizeof(socks.localAddresses));
            std::memcpy(socks.localAddresses, c.stored, std::min(std::strlen(c.stored), sizeof(socks.localAddresses)));
            // Planted anew for every case. No item stands for 9, so the version list shows no
            // choice and the save must leave the 9 in place.
            socks.version = 9;
        });
        // A written block is read again only by a window of its own.
        m_window->GetDevConfigUnify()->GetConfig(56, nullptr, 1);
        Revisit(kSocksItem);
        QStringList rows;
        for (const char* row : c.rows) {
            rows << QString::fromLatin1(row);
        }
        // A case lists its rows up to the last one of interest; the page returns all six cells, so
        // the rest is filled with empty ones.
        while (rows.size() < 6) {
            rows << QString();
        }
        EXPECT_EQ(rows, page->LocalAddressCells());
        EXPECT_EQ(-1, Field<QComboBox>(page, "m_pcomboBox_Version")->currentIndex());
        // WriteRecord keeps the port the case before has saved, so after the first case the record
        // already holds 1090 and the dropped entries are what differs from the device.
        Field(page, "m_plineEdit_Port")->setText(QStringLiteral("1090"));
        Apply(page)->click();
        const NET_DVR_SOCKS_CFG saved = RecordOf<NET_DVR_SOCKS_CFG>(kSocksGet);
        EXPECT_STREQ(c.saved, reinterpret_cast<const char*>(saved.localAddresses));
        EXPECT_EQ(9, saved.version) << "a version the page does not offer stays as read";
    }

    // An edit that takes the list past the record's 96 characters is undone.
    Field<QCheckBox>(page, "m_pcheckBox_EnableSOCKS")->setChecked(true);
    // 15 characters of address, the slash and 15 of mask make 31. Three of them with two
    // separators come to 95, which fits; the 18 characters typed into row 5 and their separator
    // would make 114.
    const QString cell31 = QStringLiteral("192.168.100.100/255.255.255.252");
    for (int row = 0; row < 6; ++row) {
        // Sets the cells directly, without an editor, so that what the last case left does not
        // count towards the length.
        LocalTable(page)->SetText(row, 1, QString());
    }
    EditCell(page, 0, cell31);
    // Rows 1 and 3 stay empty on purpose: if empty rows added separators, the three entries would
    // come to 97 characters and the third would be undone.
    EditCell(page, 2, cell31);
    EditCell(page, 4, cell31);
    EXPECT_EQ(cell31, LocalTable(page)->GetText(4, 1)) << "three of 31 (95 characters) stay";
    EditCell(page, 5, QStringLiteral("10.0.0.0/255.0.0.0"));
    // The edit that goes too far empties its own cell and leaves the entries made before it alone.
    EXPECT_TRUE(LocalTable(page)->GetText(5, 1).isEmpty());
    EXPECT_EQ(cell31, LocalTable(page)->GetText(4, 1));
}

TEST_F(UPnPSocksPageTest, SocksWithoutItsCapabilityTakesWhatTheRecordHolds) {
    // With neither element in the document the limits fall back to 63 and 31, where the demo
    // document gives 32 and 16.
    simctl::SetAbilityAnswer(kDemoRecorderId, kNetAppAbility, NetApp("", ""));
    ASSERT_NE(nullptr, Open());
    CSocksCfg* page = Socks();
    ASSERT_NE(nullptr, page);
    const auto* user = qobject_cast<const CRegExpValidator*>(Field(page, "m_plineEdit_Username")->validator());
    const auto* password = qobject_cast<const CRegExpValidator*>(Field(page, "m_plineEdit_Password")->validator());
    ASSERT_NE(nullptr, user);
    ASSERT_NE(nullptr, password);
    EXPECT_EQ(63, user->MaxLength());
    EXPECT_EQ(31, password->MaxLength());
}

TEST_F(UPnPSocksPageTest, SocksPasswordLimitAloneLeavesTheUserNames) {
    // Each limit stands by itself: the password takes the 16 from the document, while the user
    // name, which has no element here, keeps its 63.
    simctl::SetAbilityAnswer(kDemoRecorderId, kNetAppAbility,
                             NetApp("", "<SOCKS><passwordLength min=\"1\" max=\"16\"/></SOCKS>"));
    ASSERT_NE(nullptr, Open());
    CSocksCfg* page = Socks();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(63, qobject_cast<const CRegExpValidator*>(Field(page, "m_plineEdit_Username")->validator())->MaxLength());
    EXPECT_EQ(16, qobject_cast<const CRegExpValidator*>(Field(page, "m_plineEdit_Password")->validator())->MaxLength());
}

TEST_F(UPnPSocksPageTest, SocksFailuresAreNamedAndNothingUnreadIsSent) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    // A first read failing for another reason than support: the page keeps
    // its empty form and offers no Apply.
    simctl::FailCommand(kDemoRecorderId, kSocksGet, simctl::kAnyChannel, 10);
    CSocksCfg* page = Socks();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(Apply(page)->isEnabled());
    // A valid address and port are typed so that no refusal by the form can explain why nothing is
    // sent; what must hold the save back is the record that was not read.
    Field(page, "m_plineEdit_Address")->setText(QStringLiteral("198.51.100.9"));
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("1080"));
    // The slot and the Return key both go round the locked Apply button, and neither may send or
    // show a message.
    page->OnSlotSettings();
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kSocksSet));
    EXPECT_TRUE(TakeEvents().empty());

    // Read at last: a failing write shows the error box.
    Revisit(kSocksItem);
    // The second read succeeds and unlocks Apply; without that the click below would do nothing
    // and the write failure would not be reached.
    ASSERT_TRUE(Apply(page)->isEnabled());
    simctl::FailCommand(kDemoRecorderId, kSocksSet, simctl::kAnyChannel, 10);
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("1085"));
    Apply(page)->click();
    const std::vector<std::string> failed = TakeEvents();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].find("Error: ")) << failed[0];
    // The recorder still holds the demo port, so the failed write changed nothing there.
    EXPECT_EQ(1080, RecordOf<NET_DVR_SOCKS_CFG>(kSocksGet).proxyPort);
}

}  // namespace upnpsockspages
}  // namespace ykremwindow
