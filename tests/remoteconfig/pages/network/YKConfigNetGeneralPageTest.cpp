// The general network page in the device configuration window on the
// simulated devices, used as an operator uses it: what each kind of device
// shows, the NIC switch, the device's IPv6 list, and what Apply sends,
// asks and reports.
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "CDecoderConfig.h"
#include "CMainContorlPanelCfg.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/MatrixPanelFixture.h"
#include "remoteconfig/RecordingPageServices.h"
#include "network/CNetWorkGeneral.h"
#include "Public/ToolTip/CToolTip.h"
#include "sim/ClockStepping.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimDeviceControl.h"
#include "ui_General.h"

namespace ykremwindow {
namespace netgeneralpage {
namespace {

using YKConfig::CNetWorkGeneral;
using YKConfig::EHostedPage;

// The item and group numbers are positions for Click(), and the command numbers are matched
// against the call log and used to read records straight from the simulator.
const int kNetworkGroup = 1;
const int kGeneralItem = 0;
const int kAdvanceItem = 12;
const uint32_t kNetGet = 1000;
const uint32_t kNetSet = 1001;
const uint32_t kMultiGet = 1161;
const uint32_t kBondSet = 1255;
const uint32_t kMatrixNatGet = 1110;
// The byte of the matrix's NAT record that holds the switch. The rows below patch it, and one of
// them cuts the answer off right behind it.
const int kMatrixNatEnabledOffset = 3916;
// This number goes to ReadDeviceConfig() to fetch the RTSP record. The page reads that record with
// NET_DVR_GetRtspConfig, so its traffic does not show under a command of the Get or SetDVRConfig
// calls.
const uint32_t kRtspBlock = 0x7F000001;
// The leading "? " marks a box that asks. Its answer is taken from m_answers, where the tests put
// 0 to decline and 1 to confirm before the click that raises it.
const char* const kReboot = "? Save successful. The parameters will take effect after rebooting device, reboot now?";

// The record is read from the simulator and not through the page, so a check sees what the device
// holds and not what the page remembers. After a failed read the test goes on with whatever is in
// the block, so callers compare its size before copying from it.
std::vector<uint8_t> DeviceBlock(const char* device, uint32_t command) {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, -1, &block));
    return block;
}

// A block of the wrong size leaves the record all zero. The caller's comparison then fails on
// empty texts and zero ports instead of reading past the end of the block.
NET_DVR_NETCFG_V30 DeviceNetwork(const char* device) {
    NET_DVR_NETCFG_V30 record{};
    const std::vector<uint8_t> block = DeviceBlock(device, kNetGet);
    if (block.size() == sizeof(record)) {
        std::memcpy(&record, block.data(), sizeof(record));
    }
    return record;
}

// Sends are counted whether or not the device accepted them, which the tests on failing sends rely
// on. The space closing the wanted text keeps a number from matching a longer one: "command=125 "
// is not found in "command=1255 ".
size_t SetCalls(uint32_t command) {
    size_t count = 0;
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The order is kept, because the tests compare whole lists and the position of an item matters as
// much as its text.
QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

// A scenario patch of one byte or word of a record.
QJsonObject Patch(uint32_t command, int offset, const char* kind, int value) {
    // The kind is itself the key in the patch: "u8", "u16" or "u32", with the value behind it. The
    // command is cast to int because QJsonValue has no constructor for an unsigned number and the
    // call would be ambiguous.
    return QJsonObject{{QStringLiteral("command"), static_cast<int>(command)},
                       {QStringLiteral("offset"), offset},
                       {QLatin1String(kind), value}};
}

// The tests drive the page through its form's widgets and judge the outcome in three places: the
// boxes shown, the calls logged, and the records the device holds afterwards.
class NetGeneralPageTest : public DeviceConfigWindowFixture {
protected:
    // The tip and the simulated clock belong to the whole process, not to one window. Both are put
    // back here so that a tip left open or a stopped clock does not reach the next test; the base
    // class then does its own cleaning up.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        simctl::UseRealTime();
        DeviceConfigWindowFixture::TearDown();
    }

    // The click comes first, since the visit makes the page load its records. As the function
    // returns a value it can use only EXPECT, so callers must check the pointer themselves.
    CNetWorkGeneral* General() {
        EXPECT_TRUE(Click(kGeneralItem, kNetworkGroup));
        auto* page = m_window->HostedPage<CNetWorkGeneral>(EHostedPage::NetworkGeneral);
        EXPECT_EQ(page, CurrentPage());
        return page;
    }

    // A copy of the demo recorder at its own address.
    static void AddRecorder(const char* id, const char* address, QJsonObject changes) {
        // The changes are taken by value, so the caller's object stays as it was. These three keys
        // are set last and replace whatever the caller gave for them; building the serial from the
        // id keeps it different for each copy.
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-NR8-2024") + QLatin1String(id);
        AddDemoRecorderCopy(changes);
    }

    // The device's window as a matrix host opens it: with the login of the
    // matrix the device sits behind.
    YKConfig::CDeviceConfig* OpenBehindMatrix(const char* address, int matrixLogin) {
        YKConfig::XmlFileManager::instance()->ClearAttri();
        // Two logins take part. The device's own becomes m_login and opens the window, while the
        // matrix's goes into the input structure, from which the page can ask the matrix about its
        // NAT switch.
        m_login = LoginTo(address);
        EXPECT_GE(m_login, 0) << address;
        tagYKRemDeviceCongfigIn input = Input(matrixLogin, -1);
        m_handle = YK_REM_GetNewWin(m_login, &input);
        m_window = dynamic_cast<YKConfig::CDeviceConfig*>(Factory().GetMainWinByHandle(m_handle));
        EXPECT_NE(nullptr, m_window) << address;
        return Show();
    }

    static void Apply(CNetWorkGeneral* page) {
        // The button is clicked instead of calling a save method, so its enabled state counts too.
        // The event loop then runs once, so that work queued by the save is done before the caller
        // looks at boxes or windows.
        page->Form()->m_BtnApplyNetwork->click();
        QCoreApplication::processEvents();
    }
};

// One long session: the first load, a second visit, switching between NICs with edits pending, a
// refused switch, and a save at the end. The order matters, because the final record is made of
// edits from several of the earlier steps.
TEST_F(NetGeneralPageTest, TheDemoRecorderOpensInMultipleSettingsAndKeepsEachNicsEdits) {
    ASSERT_NE(nullptr, Open());
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_General* ui = page->Form();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(ui->m_pNetWorkModeComboBox->isHidden());
    EXPECT_EQ((QStringList{QStringLiteral("NetWork Fault Tolerant"), QStringLiteral("Load Balancing"),
                           QStringLiteral("Multiple Settings")}),
              Items(ui->m_pNetWorkModeComboBox));
    EXPECT_EQ(QStringLiteral("Multiple Settings"), ui->m_pNetWorkModeComboBox->currentText());
    EXPECT_EQ((QStringList{QStringLiteral("NIC 1"), QStringLiteral("NIC 2")}), Items(ui->m_pcomboBox_NIC));
    // The default route is chosen among the same NICs, so both selectors must offer one list.
    EXPECT_EQ(Items(ui->m_pcomboBox_NIC), Items(ui->m_pDefaultRouteComboBox));
    EXPECT_FALSE(ui->m_pDefaultRouteComboBox->isHidden());
    // The main NIC is a choice for fault tolerance, so its selector is hidden in "Multiple
    // Settings", where the NIC and default route selectors are used instead.
    EXPECT_TRUE(ui->m_pMainNicComboBox->isHidden());
    EXPECT_TRUE(ui->m_pWidgetNic2->isHidden());
    EXPECT_TRUE(ui->m_pLaNic1->isHidden());
    EXPECT_EQ(QStringLiteral("192.0.2.10"), ui->m_plineEdit_IPAddress->text());
    EXPECT_EQ(QStringLiteral("255.255.255.0"), ui->m_plineEdit_Mask->text());
    EXPECT_EQ(QStringLiteral("192.0.2.1"), ui->m_plineEdit_Gateway->text());
    EXPECT_EQ(QStringLiteral("02:4b:53:00:00:10"), ui->m_plineEdit_MAC->text());
    EXPECT_EQ(QStringLiteral("1500"), ui->m_plineEdit_MTU->text());
    EXPECT_EQ(QStringLiteral("8000"), ui->m_plineEdit_DevicePort->text());
    EXPECT_EQ(QStringLiteral("80"), ui->m_plineEdit_HttpPort->text());
    EXPECT_EQ(QStringLiteral("554"), ui->m_plineEdit_RtspPort->text());
    EXPECT_FALSE(ui->m_plineEdit_RtspPort->isHidden());
    EXPECT_EQ(QStringLiteral("10M/100M/1000M Auto"), ui->m_pcomboBox_NICType->currentText());
    EXPECT_TRUE(ui->m_pcomboBox_NICType->isEnabled());
    // IPv6 by router advertisement: the device's own list, that source only.
    EXPECT_EQ((QStringList{QStringLiteral("Router Advertisement"), QStringLiteral("DHCP"), QStringLiteral("Manual")}),
              Items(ui->combIPv6Mode1));
    EXPECT_EQ(QStringLiteral("Router Advertisement"), ui->combIPv6Mode1->currentText());
    // The mode shown is router advertisement, so addresses from other sources must be left out
    // even when the device reports them.
    EXPECT_EQ(QStringList{QStringLiteral("2001:db8::10")}, Items(ui->combIPv6Address1));
    EXPECT_TRUE(ui->m_plineEdit_IPv6Address->isHidden());
    EXPECT_EQ(QStringLiteral("2001:db8::1"), ui->lineEditGatewayIPv6->text());
    // Each list request opens a session on the device. Equal counts mean that none is left open
    // after the load.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StartRemoteConfig"), simctl::CountCalls("NET_DVR_StopRemoteConfig"));

    // A second load lists each address once.
    ASSERT_TRUE(Click(kAdvanceItem, kNetworkGroup));
    // The same page object must come back, which means a page is kept and loaded again rather than
    // rebuilt. The address list therefore has to be emptied before it is filled, or this visit
    // would show the address twice.
    ASSERT_EQ(page, General());
    EXPECT_EQ(QStringList{QStringLiteral("2001:db8::10")}, Items(ui->combIPv6Address1));

    // NIC 1 -> 2 -> 1 keeps every edit, the device port among them.
    ui->m_plineEdit_IPAddress->setText(QStringLiteral("192.0.2.11"));
    ui->m_plineEdit_DevicePort->setText(QStringLiteral("8100"));
    ui->m_plineEdit_MTU->setText(QStringLiteral("1400"));
    // Changing the selector has to store the visible fields for NIC 1 before those of NIC 2 are
    // shown. The device port and the per-NIC fields are both edited, because the port belongs to
    // the whole device and must not be reset when NIC fields are reloaded.
    ui->m_pcomboBox_NIC->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("198.51.101.10"), ui->m_plineEdit_IPAddress->text());
    EXPECT_EQ(QStringLiteral("02:4b:53:00:00:11"), ui->m_plineEdit_MAC->text());
    ui->m_plineEdit_Gateway->setText(QStringLiteral("198.51.101.254"));
    ui->m_pcomboBox_NIC->setCurrentIndex(0);
    EXPECT_EQ(QStringLiteral("192.0.2.11"), ui->m_plineEdit_IPAddress->text());
    EXPECT_EQ(QStringLiteral("8100"), ui->m_plineEdit_DevicePort->text());
    EXPECT_EQ(QStringLiteral("1400"), ui->m_plineEdit_MTU->text());
    // The gateway typed for NIC 2 was left behind by one switch and is fetched by this one, so
    // both directions store their edits.
    ui->m_pcomboBox_NIC->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("198.51.101.254"), ui->m_plineEdit_Gateway->text());

    // A switch with an invalid address is refused and keeps the text, and
    // the check's tip stays up over the selector's return.
    YKConfig::CToolTip::HideTipImmediately();
    ui->m_plineEdit_IPAddress->setText(QStringLiteral("300.1.1.1"));
    // The switch fails the address check, so the page itself sets the selector back to NIC 2. That
    // second change of the selector must neither reload the stored address over the typed text nor
    // hide the tip, which the next four checks look at.
    ui->m_pcomboBox_NIC->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, ui->m_pcomboBox_NIC->currentIndex());
    EXPECT_EQ(QStringLiteral("300.1.1.1"), ui->m_plineEdit_IPAddress->text());
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("IP address is not correct."), YKConfig::CToolTip::text());
    YKConfig::CToolTip::HideTipImmediately();
    // A valid address has to be put back, since Apply checks the fields too and would refuse
    // 300.1.1.1.
    ui->m_plineEdit_IPAddress->setText(QStringLiteral("198.51.101.20"));

    // Apply sends the NICs in the multi-NIC record; the mode is unchanged,
    // the device port needs a reboot: the question, declined.
    m_answers.push_back(0);
    Apply(page);
    EXPECT_EQ(std::vector<std::string>{kReboot}, TakeEvents());
    NET_DVR_NETCFG_MULTI multi{};
    const std::vector<uint8_t> block = DeviceBlock(kDemoRecorderId, kMultiGet);
    ASSERT_EQ(sizeof(multi), block.size());
    std::memcpy(&multi, block.data(), sizeof(multi));
    // NIC 1 was edited first and is no longer on the screen, while NIC 2's address was typed last
    // and never switched away from. Finding both shows that the save joins the stored edits with
    // the visible ones.
    EXPECT_STREQ("192.0.2.11", multi.nic[0].nicIpv4);
    EXPECT_EQ(1400, multi.nic[0].nicMtu);
    EXPECT_STREQ("198.51.101.20", multi.nic[1].nicIpv4);
    EXPECT_STREQ("198.51.101.254", multi.nic[1].nicGateway);
    EXPECT_EQ(8100, multi.multiDevicePort);
    EXPECT_STREQ("192.0.2.1", multi.nic[0].nicDns1.sIpV4) << "the DNS servers of the network record";
    EXPECT_STREQ("192.0.2.10", DeviceNetwork(kDemoRecorderId).struEtherNet[0].address.sIpV4)
        << "NIC 1 of the network record stays for the multi-NIC record to carry";
    // Declining keeps the saved values but neither reboots the device nor closes the window.
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_FALSE(m_window->isHidden());
}

// The demo recorder bonds nothing: its bond record's MTU is 0, out of the
// MTU field's range. A visit shows the device's mode and no tip, whether
// the page is made by it or shown again, and whichever field holds the
// focus.
TEST_F(NetGeneralPageTest, AVisitShowsNoTipThatNoKeyAskedFor) {
    ASSERT_NE(nullptr, Open());
    // Qt gives a widget the focus only in the active window, so without this the setFocus() call
    // below would not put the MTU field in play.
    QApplication::setActiveWindow(m_window);
    YKConfig::CToolTip::HideTipImmediately();
    QStringList shown;
    // The first round creates the page and the second shows the existing one again, which are two
    // different roads to the same fields.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Leaving for another page first makes the return a real visit, so that it loads the page
        // again.
        ASSERT_TRUE(Click(kAdvanceItem, kNetworkGroup));
        CNetWorkGeneral* page = General();
        ASSERT_NE(nullptr, page);
        // The focus is placed on the MTU field because that is where a range tip would appear if
        // the fill passed through a value out of range.
        page->Form()->m_plineEdit_MTU->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        EXPECT_FALSE(YKConfig::CToolTip::isVisible()) << YKConfig::CToolTip::text().toStdString();
        EXPECT_EQ(QStringLiteral("Multiple Settings"), page->Form()->m_pNetWorkModeComboBox->currentText());
        EXPECT_EQ(QStringLiteral("1500"), page->Form()->m_plineEdit_MTU->text());
        EXPECT_TRUE(TakeEvents().empty());
        // The listener is attached at the end of a round. It therefore misses the first fill and
        // records the texts that pass through the field during the second visit.
        QObject::connect(page->Form()->m_plineEdit_MTU, &QLineEdit::textChanged, page,
                         [&shown](const QString& text) { shown << text; });
    }
    // The mode list's fill shows no other mode's record on the way.
    EXPECT_FALSE(shown.contains(QLatin1String("0"))) << shown.join(QLatin1Char(' ')).toStdString();
}

// What each kind of device shows, one load per row.
// The device's IPv6 list is asked for through the page's context: a
// stand-in there answers, the SDK itself is never asked, and the session is
// stopped once the list ends.
TEST_F(NetGeneralPageTest, TheIpv6ListComesThroughTheContextsServices) {
    ASSERT_NE(nullptr, Open());
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    auto stub = std::make_shared<kelotest::CRecordingPageServices>();
    // Each call makes one answer of the list: status 1000 together with the raw bytes of an
    // address record that carries its source and text.
    const auto address = [](BYTE source, const char* text) {
        NET_DVR_IPV6_ADDR record{};
        record.ipv6Source = source;
        // The record starts as zeros and at most size minus one bytes are copied, so the text
        // keeps its closing zero whatever its length.
        std::strncpy(record.ipv6Text, text, sizeof(record.ipv6Text) - 1);
        std::vector<char> bytes(sizeof(record));
        std::memcpy(bytes.data(), &record, sizeof(record));
        return kelotest::CRecordingPageServices::SNext{1000, bytes};
    };
    // The two addresses have source 2, which is DHCP, and source 0, which is router advertisement.
    // Only the first may be listed. The last answer has status 1002 and no record, and it ends the
    // list.
    stub->answers = {address(2, "2001:db8::99"), address(0, "2001:db8::5"), {1002, {}}};
    // The page's own context is copied and only its services are replaced, so the rest of what the
    // page needs stays in place. It has to be set back on the page, as changing the copy alone has
    // no effect there.
    YKConfig::CPageContext context = page->Context();
    context.SetServices(stub);
    page->SetPageContext(context);
    // The visit above already asked the real services for a list. Clearing the log lets the zero
    // at the end speak for the request made through the stub alone.
    simctl::ClearCallLog();

    page->IPv6UseDHCP();
    EXPECT_EQ(QStringList{QStringLiteral("2001:db8::99")}, Items(page->Form()->combIPv6Address1));
    const std::string user = std::to_string(m_window->GetDevConfigUnify()->GetUserID());
    // Three reads are expected, two for the records and one that meets the end, and then the stop.
    // The handle 41 must be the same throughout, so the page stops the session it started. The
    // login must be that of the window.
    EXPECT_EQ(stub->calls, (std::vector<std::string>{"start " + std::to_string(NET_DVR_GET_IPV6_LIST) + " user " + user,
                                                     "next 41", "next 41", "next 41", "stop 41"}));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StartRemoteConfig"));
}

// Each row adds a recorder with its own changes, opens it, visits the page and runs its check on
// the form. A row may also replace the basic capability document, or put the device behind a
// matrix whose NAT switch it sets.
TEST_F(NetGeneralPageTest, RowsFollowTheDeviceAndItsRecords) {
    using Check = std::function<void(YKConfig::Ui_General&)>;
    // The document grants IPv6 but names neither RTSP nor several network cards, so the rows that
    // depend on those have to disappear.
    const char* const single =
        "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
        "</HardwareCapability><SoftwareCapability><Ipv6Support>true</Ipv6Support>"
        "</SoftwareCapability></BasicCapability>";
    // The last three members have defaults, so a row that does not concern a matrix simply leaves
    // them out. In each of them -1 means that the setting does not apply.
    const struct {
        const char* name;
        QJsonObject changes;
        const char* basic;  // the basic document, or null for the fixture's
        Check check;
        int matrixNat = -1;    // the NAT switch of the matrix it is opened through; -1: no matrix
        int natAnswered = -1;  // the bytes of the NAT record the matrix answers; -1: all of them
        int natStated = -1;    // the size the record's size word states; -1: as the matrix keeps it
    } rows[] = {
        {"type 203",
         {{QStringLiteral("deviceType"), 203}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             // The row is compared with the next one: both types hide the DHCP box, but only 203
             // also disables the NIC type, multicast address and ports. The IP address stays
             // editable on both.
             EXPECT_TRUE(ui.m_pcheckBox_ObtainAuto->isHidden());
             EXPECT_FALSE(ui.m_pcomboBox_NICType->isEnabled());
             EXPECT_FALSE(ui.m_plineEdit_Multicast->isEnabled());
             EXPECT_FALSE(ui.m_plineEdit_DevicePort->isEnabled());
             EXPECT_FALSE(ui.m_plineEdit_HttpPort->isEnabled());
             EXPECT_TRUE(ui.m_plineEdit_IPAddress->isEnabled());
         }},
        {"type 200",
         {{QStringLiteral("deviceType"), 200}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             EXPECT_TRUE(ui.m_pcheckBox_ObtainAuto->isHidden());
             EXPECT_TRUE(ui.m_plineEdit_DevicePort->isEnabled());
         }},
        {"no DHCP",
         {{QStringLiteral("config"), QJsonArray{Patch(kNetGet, 1050, "u8", 0xFF)}}},
         nullptr,
         [](YKConfig::Ui_General& ui) { EXPECT_TRUE(ui.m_pcheckBox_ObtainAuto->isHidden()); }},
        {"DHCP on",
         {{QStringLiteral("networkCards"), 1}, {QStringLiteral("config"), QJsonArray{Patch(kNetGet, 1050, "u8", 1)}}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             // Byte 1050 of the network record has three readings in these rows: 0xFF hides the
             // box because the device has no DHCP, 1 ticks it, and a ticked box locks the address
             // and gateway that the device then obtains by itself.
             EXPECT_TRUE(ui.m_pcheckBox_ObtainAuto->isChecked());
             EXPECT_FALSE(ui.m_plineEdit_IPAddress->isEnabled());
             EXPECT_FALSE(ui.m_plineEdit_Gateway->isEnabled());
         }},
        {"HTTP port 0",
         {{QStringLiteral("config"), QJsonArray{Patch(kNetGet, 1406, "u16", 0)}}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             // A port of 0 means that there is no port to show, so both the edit and its label go.
             // Hiding the edit alone would leave a caption with nothing beside it.
             EXPECT_TRUE(ui.m_plineEdit_HttpPort->isHidden());
             EXPECT_TRUE(ui.label_164->isHidden());
         }},
        {"no RTSP support, one NIC",
         {{QStringLiteral("networkCards"), 1}},
         single,
         [](YKConfig::Ui_General& ui) {
             // The one NIC leaves nothing to choose, so both the mode and the NIC selector are
             // hidden, while the missing RTSP support hides the port independently of that.
             EXPECT_TRUE(ui.m_plineEdit_RtspPort->isHidden());
             EXPECT_TRUE(ui.m_pNetWorkModeComboBox->isHidden());
             EXPECT_TRUE(ui.m_pcomboBox_NIC->isHidden());
         }},
        {"failed RTSP read",
         {{QStringLiteral("rebootMs"), 1000}},
         nullptr,
         [](YKConfig::Ui_General& ui) { EXPECT_TRUE(ui.m_plineEdit_RtspPort->isHidden()); }},
        {"PPPoE on",
         {{QStringLiteral("networkCards"), 1}, {QStringLiteral("config"), QJsonArray{Patch(kNetGet, 1696, "u32", 1)}}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             // The recorder's document lets DHCP stay with PPPoE.
             EXPECT_TRUE(ui.m_pcheckBox_ObtainAuto->isEnabled());
             // With PPPoE on, the gateway remains editable here. The camera in a later test has a
             // document that does not let DHCP stay with PPPoE, and there both are disabled.
             EXPECT_TRUE(ui.m_plineEdit_Gateway->isEnabled());
         }},
        {"load balancing",
         {{QStringLiteral("bonding"), true}, {QStringLiteral("workMode"), 1}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             EXPECT_EQ(QStringLiteral("Load Balancing"), ui.m_pNetWorkModeComboBox->currentText());
             EXPECT_EQ(QStringLiteral("10M/100M/1000M Auto"), ui.m_pcomboBox_NICType->currentText());
             // The speed is still shown but cannot be changed while the NICs are bonded, and there
             // is no single NIC or default route to select.
             EXPECT_FALSE(ui.m_pcomboBox_NICType->isEnabled());
             EXPECT_TRUE(ui.m_pMainNicComboBox->isHidden());
             EXPECT_TRUE(ui.m_pcomboBox_NIC->isHidden());
             EXPECT_TRUE(ui.m_pDefaultRouteComboBox->isHidden());
         }},
        {"fault tolerance",
         {{QStringLiteral("bonding"), true}, {QStringLiteral("workMode"), 0}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             EXPECT_EQ(QStringLiteral("NetWork Fault Tolerant"), ui.m_pNetWorkModeComboBox->currentText());
             // Fault tolerance is the bonding mode in which one NIC leads, so the main NIC
             // selector appears here and not under load balancing.
             EXPECT_FALSE(ui.m_pMainNicComboBox->isHidden());
         }},
        {"internal and external",
         {{QStringLiteral("workMode"), 3}},
         "<BasicCapability version=\"2.0\"><HardwareCapability><MultiNetworkCard>true</MultiNetworkCard>"
         "</HardwareCapability><SoftwareCapability><Ipv6Support>true</Ipv6Support>"
         "<MultiNetworkCardMode>1,2</MultiNetworkCardMode></SoftwareCapability></BasicCapability>",
         [](YKConfig::Ui_General& ui) {
             EXPECT_EQ(QStringLiteral("internal and external network"), ui.m_pNetWorkModeComboBox->currentText());
             const QStringList nics{QStringLiteral("Internal"), QStringLiteral("External")};
             // In this mode the three selectors use the two roles as names instead of "NIC 1" and
             // "NIC 2", and all of them have to change together.
             EXPECT_EQ(nics, Items(ui.m_pcomboBox_NIC));
             EXPECT_EQ(nics, Items(ui.m_pDefaultRouteComboBox));
             EXPECT_EQ(nics, Items(ui.m_pMainNicComboBox));
         }},
        {"six NICs",
         {{QStringLiteral("config"), QJsonArray{Patch(kMultiGet, 5, "u8", 6)}}},
         nullptr,
         [](YKConfig::Ui_General& ui) { EXPECT_EQ(4, ui.m_pcomboBox_NIC->count()); }},
        {"IPv6 multicast \"::\"",
         {{QStringLiteral("config"), QJsonArray{QJsonObject{{QStringLiteral("command"), static_cast<int>(kNetGet)},
                                                            {QStringLiteral("offset"), 1408},
                                                            {QStringLiteral("text"), QStringLiteral("239.1.1.9")}},
                                                QJsonObject{{QStringLiteral("command"), static_cast<int>(kNetGet)},
                                                            {QStringLiteral("offset"), 1424},
                                                            {QStringLiteral("text"), QStringLiteral("::")}}}}},
         nullptr,
         [](YKConfig::Ui_General& ui) { EXPECT_EQ(QStringLiteral("239.1.1.9"), ui.m_plineEdit_Multicast->text()); }},
        // An encoder of a matrix (type 101), opened with the matrix's login.
        {"matrix NAT on",
         {{QStringLiteral("deviceType"), 101}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             // With the matrix's NAT on, the fields are locked and Apply is off, but the values
             // must still be loaded and shown.
             EXPECT_FALSE(ui.m_plineEdit_IPAddress->isEnabled());
             EXPECT_FALSE(ui.m_BtnApplyNetwork->isEnabled());
             EXPECT_FALSE(ui.m_plineEdit_IPAddress->text().isEmpty()) << "still shown";
         },
         1},
        {"matrix NAT off",
         {{QStringLiteral("deviceType"), 101}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             EXPECT_TRUE(ui.m_plineEdit_IPAddress->isEnabled());
             EXPECT_TRUE(ui.m_BtnApplyNetwork->isEnabled());
         },
         0},
        // Part of the record, by its count or by its size word, is no
        // answer: the switch it holds stands for nothing, as after a failed
        // read.
        {"matrix NAT on, answered short of the record",
         {{QStringLiteral("deviceType"), 101}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             // The answer ends after 3917 bytes, one past offset 3916, so the switch itself has
             // arrived and says "on". The page must still ignore it, because the record as a whole
             // is incomplete.
             EXPECT_TRUE(ui.m_plineEdit_IPAddress->isEnabled());
             EXPECT_TRUE(ui.m_BtnApplyNetwork->isEnabled());
         },
         1,
         kMatrixNatEnabledOffset + 1},
        {"matrix NAT on, stating half the record",
         {{QStringLiteral("deviceType"), 101}},
         nullptr,
         [](YKConfig::Ui_General& ui) {
             // Here all the bytes arrive, but the size word at the start states 1990, half of
             // 3980. The word alone is enough to make the record no answer, so the fields stay
             // editable.
             EXPECT_TRUE(ui.m_plineEdit_IPAddress->isEnabled());
             EXPECT_TRUE(ui.m_BtnApplyNetwork->isEnabled());
         },
         1,
         -1,
         3980 / 2},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string id = "rows-" + std::to_string(n);
        const std::string address = "192.0.2." + std::to_string(100 + n);
        ++n;
        AddRecorder(id.c_str(), address.c_str(), row.changes);
        // A fatal failure in AddRecorder() ends only that helper, so the test has to stop itself
        // before it opens a device that is not there.
        if (HasFatalFailure()) {
            return;
        }
        // The document belongs to the recorder's id and has to be in place before the window
        // opens.
        if (row.basic != nullptr) {
            simctl::SetAbilityAnswer(id, 1, row.basic);
        }
        const bool rtspFails = std::string(row.name) == "failed RTSP read";
        if (rtspFails) {
            // One RTSP read is made to fail, and the failure has to be planted before the window
            // opens and the page loads.
            simctl::FailNextCall("NET_DVR_GetRtspConfig", 10);
        }
        int matrixLogin = -1;
        if (row.matrixNat >= 0) {
            // The switch is the matrix's, read through its own login.
            const std::string matrix = id + "-matrix";
            const std::string matrixAddress = "192.0.2." + std::to_string(200 + n);
            QJsonArray nat{Patch(kMatrixNatGet, kMatrixNatEnabledOffset, "u8", row.matrixNat)};
            // The size word is the first word of the record. Its patch joins the one for the
            // switch, so the matrix answers with both.
            if (row.natStated >= 0) {
                nat.append(Patch(kMatrixNatGet, 0, "u32", row.natStated));
            }
            AddRecorder(matrix.c_str(), matrixAddress.c_str(), {{QStringLiteral("config"), nat}});
            if (row.natAnswered >= 0) {
                // The limit is set on the matrix, not on the device, since the matrix is the one
                // asked for the NAT record.
                simctl::AnswerReadsShort(matrix, kMatrixNatGet, simctl::kAnyChannel, row.natAnswered);
            }
            matrixLogin = LoginTo(matrixAddress.c_str());
            ASSERT_GE(matrixLogin, 0);
            ASSERT_NE(nullptr, OpenBehindMatrix(address.c_str(), matrixLogin));
        } else {
            ASSERT_NE(nullptr, Open(address.c_str()));
        }
        CNetWorkGeneral* page = General();
        ASSERT_NE(nullptr, page);
        row.check(*page->Form());
        if (matrixLogin >= 0) {
            // The reads are counted by the matrix's login. This matters most for the rows whose
            // page stays editable: it shows that the matrix was asked and its answer judged, not
            // that the question was never put.
            size_t natReads = 0;
            for (const simctl::CallRecord& call : simctl::CallLog()) {
                natReads += call.function == "NET_DVR_GetDVRConfig" && call.login == matrixLogin &&
                                    call.detail.find("command=" + std::to_string(kMatrixNatGet) + " ") == 0
                                ? 1
                                : 0;
            }
            EXPECT_GE(natReads, 1u);
        }
        const std::vector<std::string> events = TakeEvents();
        if (rtspFails) {
            // The failure is shown once, the RTSP record never written.
            ASSERT_EQ(1u, events.size());
            EXPECT_EQ(0u, events[0].find("Error: Get RTSP failed.")) << events[0];
        } else {
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(events.empty()) << events.front();
        }
        // Each row closes its window and lets the events run, so that the next one opens its own
        // and is not shown a page loaded for another device.
        m_window->close();
        QCoreApplication::processEvents();
    }
}

// The single-NIC camera: its own MTU limits, no RTSP or IPv6 rows without
// their support, DHCP off and the gateway fixed while PPPoE is on (its
// document does not let DHCP stay with PPPoE); with IPv6 but no "manual"
// mode, the address edit stays hidden even for a device set to manual.
TEST_F(NetGeneralPageTest, TheSingleNicCameraFollowsItsDocuments) {
    const char* const camera = "cam-lobby";
    const char* const address = "192.0.2.21";
    // The camera's own record is read and written back with two bytes changed, which keeps all its
    // other settings. This has to happen before Open(), as the page shows what it reads during the
    // visit.
    std::vector<uint8_t> block = DeviceBlock(camera, kNetGet);
    ASSERT_EQ(sizeof(NET_DVR_NETCFG_V30), block.size());
    block[1696] = 1;  // PPPoE on
    // Setting the mode to manual is the point of the second half below: the device says manual,
    // but its document does not offer that mode.
    block[1051] = 1;  // IPv6 set by hand
    ASSERT_TRUE(simctl::WriteDeviceConfig(camera, kNetGet, -1, block));
    ASSERT_NE(nullptr, Open(address));
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_General* ui = page->Form();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(ui->m_pNetWorkModeComboBox->isHidden());
    EXPECT_TRUE(ui->m_pcomboBox_NIC->isHidden());
    EXPECT_TRUE(ui->m_plineEdit_RtspPort->isHidden());
    EXPECT_TRUE(ui->combIPv6Mode1->isHidden());
    EXPECT_TRUE(ui->m_plineEdit_IPv6Address->isHidden());
    EXPECT_TRUE(ui->lineEditGatewayIPv6->isHidden());
    EXPECT_FALSE(ui->m_pcheckBox_ObtainAuto->isHidden());
    // The box is shown, cleared and locked, so DHCP exists on this camera and is held off by PPPoE
    // rather than missing.
    EXPECT_FALSE(ui->m_pcheckBox_ObtainAuto->isChecked());
    EXPECT_FALSE(ui->m_pcheckBox_ObtainAuto->isEnabled());
    EXPECT_FALSE(ui->m_plineEdit_Gateway->isEnabled());
    EXPECT_TRUE(ui->m_plineEdit_IPAddress->isEnabled());
    // The limits come from the camera's document, so the tip names 1280 and not a fixed lower
    // bound of the page.
    EXPECT_EQ(QStringLiteral("MTU ranges from 1280 to 1500."), ui->m_plineEdit_MTU->toolTip());
    EXPECT_EQ((QStringList{QStringLiteral("10M Full-Dup"), QStringLiteral("100M Full-Dup"),
                           QStringLiteral("10M/100M/1000M Auto")}),
              Items(ui->m_pcomboBox_NICType));
    // An MTU past the camera's limit is refused at the field, nothing sent.
    simctl::ClearCallLog();
    // 1500 is the upper limit, so 1501 is the smallest value that must be refused. The refusal is
    // a matter of the field: no box appears and no record is sent.
    ui->m_plineEdit_MTU->setText(QStringLiteral("1501"));
    Apply(page);
    EXPECT_EQ(0u, SetCalls(kNetSet));
    EXPECT_TRUE(TakeEvents().empty());
    // The window is closed before the documents change. The second Open() then makes a new one
    // that works from the new answers.
    m_window->close();

    // The first document now grants IPv6, which brings the rows back, and the second lists router
    // advertisement as the one mode to choose from.
    simctl::SetAbilityAnswer(camera, 1,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><NetworkPortNum>1</NetworkPortNum>"
                             "</HardwareCapability><SoftwareCapability><Ipv6Support>true</Ipv6Support>"
                             "</SoftwareCapability></BasicCapability>");
    simctl::SetAbilityAnswer(camera, 13,
                             "<NetAppAbility version=\"2.0\"><Net><NetworkInterface><networkInterfaceNum>1"
                             "</networkInterfaceNum><NetworkInterfaceEntry><id>1</id><type opt=\"100M-full\"/>"
                             "<MTU min=\"1280\" max=\"1500\"/></NetworkInterfaceEntry></NetworkInterface>"
                             "<IPv6Address><IPv6Mode opt=\"routerAdvertisement\"/></IPv6Address></Net>"
                             "</NetAppAbility>");
    ASSERT_NE(nullptr, Open(address));
    page = General();
    ASSERT_NE(nullptr, page);
    ui = page->Form();
    EXPECT_FALSE(ui->combIPv6Mode1->isHidden());
    // The record still says manual, but the list follows the document and holds a single mode.
    EXPECT_EQ(QStringList{QStringLiteral("Router Advertisement")}, Items(ui->combIPv6Mode1));
    EXPECT_TRUE(ui->m_plineEdit_IPv6Address->isHidden());
    EXPECT_FALSE(ui->lineEditGatewayIPv6->isHidden());
}

// A port alone: the device holds it; the reboot question comes only with
// the device's flag for that port (HttpPortChange, RtspPortChange), and a
// confirmed reboot closes the window.
TEST_F(NetGeneralPageTest, APortChangeAsksForTheRebootOnlyWhenTheDeviceNeedsOne) {
    // The document supports RTSP, so the port is shown, but it carries neither of the two change
    // flags. That alone decides that no question is asked.
    const char* const noFlag =
        "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
        "</HardwareCapability><SoftwareCapability><Ipv6Support>true</Ipv6Support>"
        "<RtspSupport>true</RtspSupport></SoftwareCapability></BasicCapability>";
    // Each row names its edit by a pointer to a member of the form, so one loop body serves both
    // ports although each window has a form of its own.
    const struct {
        const char* name;
        QLineEdit* YKConfig::Ui_General::*edit;
        int port;
    } rows[] = {
        {"HTTP", &YKConfig::Ui_General::m_plineEdit_HttpPort, 8080},
        {"RTSP", &YKConfig::Ui_General::m_plineEdit_RtspPort, 5554},
    };
    // One recorder serves both rows, so after the loop it holds both ports, and the checks there
    // also show that saving the second did not undo the first.
    AddRecorder("port-noflag", "192.0.2.120", {{QStringLiteral("networkCards"), 1}});
    simctl::SetAbilityAnswer("port-noflag", 1, noFlag);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(nullptr, Open("192.0.2.120"));
        CNetWorkGeneral* page = General();
        ASSERT_NE(nullptr, page);
        TakeEvents();
        simctl::ClearCallLog();
        QLineEdit* edit = page->Form()->*row.edit;
        ASSERT_FALSE(edit->isHidden());
        edit->setText(QString::number(row.port));
        Apply(page);
        EXPECT_TRUE(TakeEvents().empty()) << "no question";
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
        // A saved port without a reboot leaves the window open, unlike a changed address in a
        // later test.
        EXPECT_FALSE(m_window->isHidden());
        m_window->close();
        QCoreApplication::processEvents();
    }
    // The two ports live in different records: HTTP in the network record and RTSP in its own.
    // Both are therefore read back separately.
    EXPECT_EQ(8080, DeviceNetwork("port-noflag").httpPortNo);
    const std::vector<uint8_t> rtsp = DeviceBlock("port-noflag", kRtspBlock);
    ASSERT_EQ(sizeof(NET_DVR_RTSPCFG), rtsp.size());
    // The low byte comes first: 5554 is 0x15B2, so the bytes are 0xB2 and 0x15, and 0x15 shifted
    // by eight plus 0xB2 gives the number again.
    EXPECT_EQ(5554, rtsp[offsetof(NET_DVR_RTSPCFG, rtspPortNo)] | rtsp[offsetof(NET_DVR_RTSPCFG, rtspPortNo) + 1] << 8);

    // The demo recorder asks; confirmed, it reboots and the window closes
    // with the host told.
    ASSERT_NE(nullptr, Open());
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // Earlier messages to the host are dropped, so that the last one examined below comes from
    // this Apply.
    messages.clear();
    simctl::ClearCallLog();
    page->Form()->m_plineEdit_HttpPort->setText(QStringLiteral("8081"));
    m_answers.push_back(1);
    Apply(page);
    // The order is fixed: first the question, then the report of the reboot. The window closes
    // after that, and the host is told with a message of type 1.
    EXPECT_EQ((std::vector<std::string>{kReboot, "Information: Reboot successful."}), TakeEvents());
    EXPECT_EQ(8081, DeviceNetwork(kDemoRecorderId).httpPortNo);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isHidden());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(1, static_cast<int>(messages.back().type));
}

// Type 203 reboots with remote control 6213; a matrix main panel's window
// is told through the page's signal and nothing is closed.
TEST_F(NetGeneralPageTest, RebootRoadsOfType203AndOfAMatrixMainPanel) {
    // The first half covers a device type with its own reboot command. Checking that
    // NET_DVR_RebootDVR was not called matters as much as finding the other, since two reboots
    // would also pass a check for 6213 alone.
    AddRecorder("type-203", "192.0.2.121", {{QStringLiteral("deviceType"), 203}});
    ASSERT_NE(nullptr, Open("192.0.2.121"));
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    // A changed RTSP port is used to bring up the question; this copy still has the demo
    // recorder's document, which carries the flag.
    page->Form()->m_plineEdit_RtspPort->setText(QStringLiteral("5554"));
    m_answers.push_back(1);
    Apply(page);
    EXPECT_EQ((std::vector<std::string>{kReboot, "Information: Reboot successful."}), TakeEvents());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    bool exReboot = false;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The detail has to begin with the command, and the space after the number keeps longer
        // numbers from matching.
        exReboot = exReboot || (call.function == "NET_DVR_RemoteControl" && call.detail.find("command=6213 ") == 0);
    }
    EXPECT_TRUE(exReboot);
    EXPECT_TRUE(m_window->isHidden());

    // The matrix main panel's window hosts the page itself and listens to
    // its signal.
    AddRecorder("panel-100", "192.0.2.122", {{QStringLiteral("deviceType"), 100}, {QStringLiteral("networkCards"), 1}});
    // This window is kept in a local and not in m_window, because the test hosts the page itself
    // instead of reaching it through the window's tree.
    const int login = LoginTo("192.0.2.122");
    ASSERT_GE(login, 0);
    tagYKRemDeviceCongfigIn input = Input(-1, -1);
    const int handle = YK_REM_GetNewWin(login, &input);
    YKConfig::CMainWindow* panel = Factory().GetMainWinByHandle(handle);
    ASSERT_NE(nullptr, panel);
    ASSERT_EQ(1, YK_REM_ShowWin(handle));
    // The device type is known only after the window has fetched its data, so the wait must come
    // before the check for 100 and before the page borrows the window's hub.
    WaitFetched(panel);
    ASSERT_EQ(100, panel->GetDevConfigUnify()->GetDeviceType());
    CNetWorkGeneral hosted(nullptr);
    // The page works through the hub it is given, so the hub has to be set before ShowWnd() makes
    // the page load.
    hosted.SetDevConfigUnify(panel->GetDevConfigUnify());
    ASSERT_TRUE(hosted.ShowWnd());
    TakeEvents();
    int rebootSignals = 0;
    // The listener is connected before Apply, since the signal is sent during the save. It must
    // come exactly once, or a host would handle the reboot twice.
    QObject::connect(&hosted, &CNetWorkGeneral::SignalRebootMatrix, [&rebootSignals] { ++rebootSignals; });
    hosted.Form()->m_plineEdit_IPAddress->setText(QStringLiteral("192.0.2.123"));
    m_answers.push_back(1);
    Apply(&hosted);
    EXPECT_EQ((std::vector<std::string>{kReboot, "Information: Reboot successful."}), TakeEvents());
    EXPECT_EQ(1, rebootSignals);
    // A page in a window of its own would close it after the reboot. In a main panel that step is
    // left to whoever receives the signal.
    EXPECT_FALSE(panel->isHidden()) << "nothing closed";
    EXPECT_STREQ("192.0.2.123", DeviceNetwork("panel-100").struEtherNet[0].address.sIpV4);
    panel->close();
}

// An address change that needs no reboot closes the window; a device able
// to carry several NICs that reports none still gets the typed address.
TEST_F(NetGeneralPageTest, AnAddressChangeReachesTheDeviceAndClosesTheWindow) {
    // The two rows reach the single-NIC form in different ways: the first device has one card, and
    // the second can carry several but has its count, byte 5 of the multi-NIC record, set to 0.
    const struct {
        const char* id;
        const char* address;
        QJsonObject changes;
    } rows[] = {
        {"one-nic", "192.0.2.130", {{QStringLiteral("networkCards"), 1}}},
        {"no-nic", "192.0.2.131", {{QStringLiteral("config"), QJsonArray{Patch(kMultiGet, 5, "u8", 0)}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        AddRecorder(row.id, row.address, row.changes);
        ASSERT_NE(nullptr, Open(row.address));
        CNetWorkGeneral* page = General();
        ASSERT_NE(nullptr, page);
        // The hidden mode selector confirms the single-NIC form. In that form the address goes
        // into the network record, where the last test step looks for it, and not into the
        // multi-NIC record.
        EXPECT_TRUE(page->Form()->m_pNetWorkModeComboBox->isHidden());
        TakeEvents();
        messages.clear();
        page->Form()->m_plineEdit_IPAddress->setText(QStringLiteral("192.0.2.140"));
        Apply(page);
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_STREQ("192.0.2.140", DeviceNetwork(row.id).struEtherNet[0].address.sIpV4);
        // The window is bound to the old address, so it closes once the new one is stored, and the
        // host gets the same message of type 1 as after a reboot.
        EXPECT_TRUE(m_window->isHidden());
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(1, static_cast<int>(messages.back().type));
    }
}

// A send failing twice in one Apply is reported once, with the other
// failures in the same box; nothing is asked, and the next Apply sends again.
TEST_F(NetGeneralPageTest, FailedSendsAreReportedOnceAndSentAgain) {
    const uint32_t kMultiSet = 1162;
    ASSERT_NE(nullptr, Open());
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    // The last argument is how many calls fail. One network send and two multi-NIC sends are
    // planned, exactly what a single Apply makes, so the second Apply meets no failure.
    simctl::FailCommand(kDemoRecorderId, kNetSet, simctl::kAnyChannel, 10, 1);
    simctl::FailCommand(kDemoRecorderId, kMultiSet, simctl::kAnyChannel, 10, 2);
    page->Form()->m_plineEdit_Multicast->setText(QStringLiteral("239.1.1.1"));
    Apply(page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Information: Save net failed.")) << events[0];
    const size_t multi = events[0].find("Save multi net failed.");
    EXPECT_NE(std::string::npos, multi) << events[0];
    // The first and the last place of the text being equal means that it occurs once, although two
    // sends of that record failed.
    EXPECT_EQ(multi, events[0].rfind("Save multi net failed.")) << "the repeat is dropped";
    EXPECT_EQ(1u, SetCalls(kNetSet));
    EXPECT_EQ(2u, SetCalls(kMultiSet));
    EXPECT_EQ(0u, SetCalls(kBondSet)) << "the bond, unchanged in the same mode, stays";
    EXPECT_TRUE(m_window->isVisible());
    // Sent again; the multicast address needs a reboot: asked, declined.
    m_answers.push_back(0);
    // Nothing is edited before this click. The records go out again because a failed send does not
    // count as saved.
    Apply(page);
    EXPECT_EQ(std::vector<std::string>{kReboot}, TakeEvents());
    EXPECT_EQ(2u, SetCalls(kNetSet));
    // The total of three is two failed sends from the first Apply and one good one from the
    // second. The multi-NIC record is sent a second time within one Apply only when the first try
    // fails.
    EXPECT_EQ(3u, SetCalls(kMultiSet));
    EXPECT_STREQ("239.1.1.1", DeviceNetwork(kDemoRecorderId).multicastAddress.sIpV4);
}

// The multi-NIC record failing to read during a save in "Multiple
// Settings": none of it goes out, its failure is reported with nothing
// asked, and the network record still carries its own fields.
TEST_F(NetGeneralPageTest, AMultiNicRecordFailingAtTheSaveIsLeftOutAndReported) {
    ASSERT_NE(nullptr, Open());
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_General* ui = page->Form();
    ASSERT_EQ(QStringLiteral("Multiple Settings"), ui->m_pNetWorkModeComboBox->currentText());
    TakeEvents();
    // The edit is made on NIC 2, whose address has its place in the multi-NIC record. The HTTP
    // port on the next lines belongs to the network record, so each record has a change of its
    // own.
    ui->m_pcomboBox_NIC->setCurrentIndex(1);
    ui->m_plineEdit_IPAddress->setText(QStringLiteral("198.51.101.30"));
    ui->m_plineEdit_HttpPort->setText(QStringLiteral("8082"));
    const std::vector<uint8_t> multiBefore = DeviceBlock(kDemoRecorderId, kMultiGet);

    // The hub forgets what it read, as when its login is bound again, so
    // the save reads the records afresh; the multi-NIC read is refused.
    ASSERT_EQ(1, m_window->GetDevConfigUnify()->SetUserID(m_login));
    simctl::ClearCallLog();
    simctl::FailCommand(kDemoRecorderId, kMultiGet, simctl::kAnyChannel, 10, 1);
    Apply(page);
    const std::vector<std::string> events = TakeEvents();
    // A changed HTTP port makes the demo recorder ask for a reboot, as shown above. Here the
    // failure is reported in place of the question, so no answer is queued.
    ASSERT_EQ(1u, events.size()) << "one box, no question";
    EXPECT_EQ(0u, events[0].find("Information: Get multi net failed.")) << events[0];
    EXPECT_EQ(0u, SetCalls(1162));
    // Comparing the whole record shows that not even part of the NIC edit was written.
    EXPECT_EQ(multiBefore, DeviceBlock(kDemoRecorderId, kMultiGet));
    EXPECT_EQ(1u, SetCalls(kNetSet));
    EXPECT_EQ(8082, DeviceNetwork(kDemoRecorderId).httpPortNo);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_FALSE(m_window->isHidden());
}

// A record whose read fails at load is reported once and never written;
// the others still are.
TEST_F(NetGeneralPageTest, RecordsFailingAtLoadAreShownOnceAndNeverWritten) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    // One read fails, and it is planted after Open() so that the page's load meets it.
    simctl::FailCommand(kDemoRecorderId, kNetGet, simctl::kAnyChannel, 10, 1);
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get net failed.")) << events[0];
    // Apply goes off only when there is nothing to save. One missing record must not keep the
    // others from being edited.
    EXPECT_TRUE(page->Form()->m_BtnApplyNetwork->isEnabled()) << "the other records were read";
    page->Form()->m_plineEdit_RtspPort->setText(QStringLiteral("5555"));
    m_answers.push_back(0);
    Apply(page);
    // The network record was never read, so sending it would overwrite the device's settings with
    // blanks.
    EXPECT_EQ(0u, SetCalls(kNetSet));
    EXPECT_EQ(std::vector<std::string>{kReboot}, TakeEvents()) << "the RTSP port went out";

    // The multi-NIC record failing at load: the single-NIC form, whose
    // address goes into the network record.
    AddRecorder("multi-fails", "192.0.2.150", {});
    // Every read of it fails: the information page, shown first, reads the
    // record for its cards too.
    simctl::FailCommand("multi-fails", kMultiGet, simctl::kAnyChannel, 10, 100);
    ASSERT_NE(nullptr, Open("192.0.2.150"));
    page = General();
    ASSERT_NE(nullptr, page);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get multi net failed.")) << events[0];
    // Without the multi-NIC record the page cannot know of several cards and falls back to the
    // single-NIC form.
    EXPECT_TRUE(page->Form()->m_pNetWorkModeComboBox->isHidden());
    simctl::ClearCallLog();
    page->Form()->m_plineEdit_IPAddress->setText(QStringLiteral("192.0.2.151"));
    Apply(page);
    EXPECT_EQ(0u, SetCalls(1162));
    EXPECT_STREQ("192.0.2.151", DeviceNetwork("multi-fails").struEtherNet[0].address.sIpV4);
}

// The device's IPv6 list: "not ready" answers are asked again at a pace;
// only the mode's source is listed; a device that never gets ready holds
// the page 5 s of the clock and its request is stopped.
TEST_F(NetGeneralPageTest, TheIpv6ListWaitsAtAPaceAndForABoundedTime) {
    // The recorder holds one address from each of the three sources, so each mode has exactly one
    // right answer: 0 is router advertisement, 1 is manual and 2 is DHCP.
    AddRecorder(
        "ipv6-list", "192.0.2.160",
        {{QStringLiteral("networkCards"), 1},
         {QStringLiteral("ipv6Addresses"),
          QJsonArray{
              QJsonObject{{QStringLiteral("address"), QStringLiteral("2001:db8::a")}, {QStringLiteral("source"), 0}},
              QJsonObject{{QStringLiteral("address"), QStringLiteral("2001:db8::b")}, {QStringLiteral("source"), 1}},
              QJsonObject{{QStringLiteral("address"), QStringLiteral("2001:db8::c")},
                          {QStringLiteral("source"), 2}}}}});
    // The device does not answer with its list at once but gets ready after some tries; the -1
    // used further down keeps it from ever getting ready.
    simctl::SetIpv6ListAnswer("ipv6-list", 3);
    ASSERT_NE(nullptr, Open("192.0.2.160"));
    CNetWorkGeneral* page = General();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_General* ui = page->Form();
    EXPECT_EQ(QStringList{QStringLiteral("2001:db8::a")}, Items(ui->combIPv6Address1));
    // The mode is looked up by the number stored with the item and not by position. The same
    // number is the source that the addresses are filtered by.
    ui->combIPv6Mode1->setCurrentIndex(ui->combIPv6Mode1->findData(2));
    EXPECT_EQ(QStringList{QStringLiteral("2001:db8::c")}, Items(ui->combIPv6Address1));
    EXPECT_FALSE(ui->combIPv6Address1->isEnabled());
    ui->combIPv6Mode1->setCurrentIndex(ui->combIPv6Mode1->findData(1));
    // In manual mode the address is typed, so the list gives way to an edit and a prefix length.
    EXPECT_FALSE(ui->m_plineEdit_IPv6Address->isHidden());
    EXPECT_FALSE(ui->lineEditSubnetPrefixLength1->isHidden());
    EXPECT_TRUE(ui->combIPv6Address1->isHidden());
    EXPECT_EQ(QStringLiteral("64"), ui->lineEditSubnetPrefixLength1->text());
    TakeEvents();
    m_window->close();

    simctl::SetIpv6ListAnswer("ipv6-list", -1);
    // The simulated clock is set to a fixed time and then moves only when told to. TearDown()
    // returns to real time.
    simctl::SetTime(1766000000000);
    // Opening may wait on the clock, and with a clock standing still such a wait would not end.
    // The helper moves the clock on while the call runs.
    ASSERT_NE(nullptr, kelotest::AdvanceClockDuringCall([&] { return Open("192.0.2.160"); }));
    simctl::ClearCallLog();
    // The time is taken after Open(), so that only the visit to the page is measured.
    const int64_t before = simctl::Now();
    page = kelotest::AdvanceClockDuringCall([&] { return General(); });
    ASSERT_NE(nullptr, page);
    // The lower bound shows that the page uses its full waiting time before it gives up. That it
    // returns at all shows that the wait has an end.
    EXPECT_GE(simctl::Now() - before, CNetWorkGeneral::kIpv6ListWaitMs);
    EXPECT_GE(simctl::CountCalls("NET_DVR_StartRemoteConfig"), 1u);
    // Giving up must also stop the request. The check before this one makes sure that there was
    // one, as equal counts of zero would prove nothing.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StartRemoteConfig"), simctl::CountCalls("NET_DVR_StopRemoteConfig"));
    EXPECT_EQ(0, page->Form()->combIPv6Address1->count());
}

// The form alone: the host's own name is kept, the three fixed combos hold
// the form's items however often the texts are set again.
TEST(NetGeneralFormTest, TheFormNamesANamelessHostAndRefillsItsCombos) {
    // The form is tested without a window or a device, so plain QWidget hosts are enough. The two
    // hosts differ in one thing, whether they have an object name before setupUi().
    QWidget nameless;
    YKConfig::Ui_General form;
    form.setupUi(&nameless);
    EXPECT_EQ(QStringLiteral("General"), nameless.objectName());
    EXPECT_EQ(QStringLiteral("Form"), nameless.windowTitle());
    QWidget named;
    named.setObjectName(QStringLiteral("page"));
    YKConfig::Ui_General second;
    second.setupUi(&named);
    EXPECT_EQ(QStringLiteral("page"), named.objectName());
    // Setting the texts twice more would make the combos grow if the items were added without
    // removing the old ones; the mode list would no longer hold three.
    form.retranslateUi(&nameless);
    form.retranslateUi(&nameless);
    EXPECT_EQ(3, form.m_pNetWorkModeComboBox->count());
    EXPECT_EQ(2, form.m_pDefaultRouteComboBox->count());
    EXPECT_EQ(2, form.m_pMainNicComboBox->count());
    EXPECT_EQ(QStringLiteral("Apply"), form.m_BtnApplyNetwork->text());
    EXPECT_EQ(90, form.m_BtnApplyNetwork->maximumWidth());
    EXPECT_EQ(QStringLiteral("Obtain Auto"), form.m_pcheckBox_ObtainAuto->text());
    EXPECT_TRUE(form.m_plineEdit_MAC_6->isReadOnly());
}

// The page in the decoder's window and in the matrix's main panel, with the
// bond unreadable: its failure is named once, the bond is never written,
// and the other records are still shown and saved.
class NetGeneralHostsTest : public MatrixPanelFixture {
protected:
    // The channel is a parameter here, because the matrix panel's records are read at the panel's
    // channel while the decoder's are read at -1.
    static std::vector<uint8_t> HostBlock(const char* device, uint32_t command, int32_t channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block)) << command;
        return block;
    }
};

TEST_F(NetGeneralHostsTest, AnUnreadableBondIsNamedOnceAndNeverWrittenInTheDecoderAndMatrixWindows) {
    // This is the read command of the bond. The failures are planted on it, while the sends are
    // counted under kBondSet.
    const uint32_t kBondGet = 1254;
    const struct {
        const char* name;
        const char* device;
        int32_t channel;
    } hosts[] = {
        {"decoder", "decoder", -1},
        {"matrix panel", kMatrixId, kPanelChannel},
    };
    for (const auto& host : hosts) {
        SCOPED_TRACE(host.name);
        // Both hosts run in one test, so the fixture is taken down and set up again for each of
        // them. The calls stay paired with the SetUp() before the test and the TearDown() after
        // it.
        TearDown();
        SetUp();
        // The bond is noted before its reads are made to fail. The planted failures concern calls
        // through the SDK, and the simulator can still be read directly, which the comparison
        // after the save uses.
        const std::vector<uint8_t> bond = HostBlock(host.device, kBondGet, host.channel);
        // The same steps serve both windows. An ASSERT inside leaves only this lambda, so after a
        // failure the loop still goes on to the next host.
        const auto steps = [&] {
            TakeEvents();
            // A hundred failures are far more than the visit and the save need, so the bond stays
            // unreadable from the load to the last check.
            simctl::FailCommand(host.device, kBondGet, simctl::kAnyChannel, 10, 100);
            if (YKConfig::CDevConfigUnify* hub = Main()->GetDevConfigUnify()) {
                // Binding the login to itself makes the hub forget what it has read. Otherwise a
                // bond read while the window opened could be used and no failure would show.
                hub->SetUserID(hub->GetUserID());
            }
            simctl::ClearCallLog();
            CNetWorkGeneral* page = nullptr;
            // The fixture's panel pointer tells which window is open: the matrix's main panel is
            // visited by page number and the decoder's window through its tree.
            if (m_panel != nullptr) {
                page = VisitPanelPage<CNetWorkGeneral>(5);
            } else if (Click(0, 1)) {
                page = dynamic_cast<CNetWorkGeneral*>(CurrentPage());
            }
            ASSERT_NE(nullptr, page);
            const std::vector<std::string> events = TakeEvents();
            ASSERT_EQ(1u, events.size());
            EXPECT_EQ(0u, events[0].find("Error: Get bonding failed.")) << events[0];
            YKConfig::Ui_General* ui = page->Form();
            EXPECT_TRUE(ui->m_BtnApplyNetwork->isEnabled()) << "the other records were read";
            EXPECT_FALSE(ui->m_plineEdit_IPAddress->text().isEmpty()) << "and are shown";
            ASSERT_FALSE(ui->m_plineEdit_MTU->isHidden());
            ui->m_plineEdit_MTU->setText(QStringLiteral("1400"));
            // A declining answer is kept ready in case the save asks for a reboot. The test does
            // not depend on the question, and the boxes are dropped at the end of the steps.
            m_answers.push_back(0);
            ui->m_BtnApplyNetwork->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(0u, SetCalls(kBondSet));
            EXPECT_EQ(bond, HostBlock(host.device, kBondGet, host.channel));
            NET_DVR_NETCFG_V30 network{};
            const std::vector<uint8_t> block = HostBlock(host.device, kNetGet, host.channel);
            ASSERT_EQ(sizeof(network), block.size());
            std::memcpy(&network, block.data(), sizeof(network));
            // The new MTU in the network record is the counterpart to the unchanged bond: the save
            // left out the one record and still sent the other.
            EXPECT_EQ(1400, network.struEtherNet[0].mtuSize) << "the network record went out";
            TakeEvents();
        };
        // The comparison goes through std::string so that the texts are compared and not two
        // pointers.
        if (std::string(host.device) == kMatrixId) {
            m_treeName = "m_treeView";
            ASSERT_NE(nullptr, OpenMatrix());
            // The panel's steps run inside RunPanel(), while the panel is open; the decoder's
            // window needs no such frame, and its steps run directly after Open().
            EXPECT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) { steps(); }));
        } else {
            m_treeName = "m_pMainTreeView";
            ASSERT_NE(nullptr, Open<YKConfig::CDecoderConfig>("192.0.2.66"));
            steps();
        }
    }
}

}  // namespace
}  // namespace netgeneralpage
}  // namespace ykremwindow
