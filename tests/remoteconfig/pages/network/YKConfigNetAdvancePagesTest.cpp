// The advanced network and Bonjour pages in the device configuration
// window on the simulated recorder, used as an operator uses them.
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "CYKRemErrorCode.h"
#include "network/CBonjourCfg.h"
#include "network/CNetAdvanceSettings.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CBonjourCfg;
using YKConfig::CNetAdvanceSettings;
using YKConfig::EHostedPage;

// Click() takes the item first and the group second. The command numbers come in pairs:
// DeviceBlock() reads with the get number, while SetCalls() counts sends under the set number.
const int kNetworkGroup = 1;
const int kAdvanceItem = 12;
const int kBonjourItem = 8;
const uint32_t kNetGet = 1000;
const uint32_t kNetSet = 1001;
const uint32_t kBonjourGet = 6127;

// The two helpers open a page through the window's own tree, so a test reaches it as an operator's
// click does. What the device should answer has to be arranged before the helper is called,
// because visiting the page is what makes it load.
class NetAdvancePageTest : public DeviceConfigWindowFixture {
protected:
    // The checks here are EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a
    // function that returns a value. A failed click or a missing page therefore still comes back
    // to the caller, which must assert that the pointer is not null before using it.
    CNetAdvanceSettings* Advance() {
        EXPECT_TRUE(Click(kAdvanceItem, kNetworkGroup));
        auto* page = m_window->HostedPage<CNetAdvanceSettings>(EHostedPage::NetAdvance);
        EXPECT_EQ(page, CurrentPage());
        return page;
    }
    // Unlike Advance(), this does not compare the page with CurrentPage(); a test that depends on
    // the page being in front checks that for itself.
    CBonjourCfg* Bonjour() {
        EXPECT_TRUE(Click(kBonjourItem, kNetworkGroup));
        return m_window->HostedPage<CBonjourCfg>(EHostedPage::Bonjour);
    }
};

// The test runs as one sequence on one open page. The send counts of the later steps build on the
// earlier ones: the log is cleared once, one send is expected, and the count must then stay at
// one.
TEST_F(NetAdvancePageTest, ApplySendsOnlyTheEditedFields) {
    ASSERT_NE(nullptr, Open());
    CNetAdvanceSettings* page = Advance();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(QStringLiteral("192.0.2.1"), Field(page, "m_plineEdit_DNS1")->text());
    EXPECT_EQ(QStringLiteral("192.0.2.2"), Field(page, "m_plineEdit_DNS2")->text());
    EXPECT_EQ(QStringLiteral("192.0.2.200"), Field(page, "m_plineEdit_HostIP")->text());
    EXPECT_EQ(QStringLiteral("7200"), Field(page, "m_plineEdit_HostPort")->text());
    EXPECT_EQ(QStringLiteral("2001:db8::200"), Field(page, "lineEditAlarmIPv6")->text());
    EXPECT_FALSE(Field(page, "m_pEditDNS1IPv6")->isHidden());
    EXPECT_TRUE(Field(page, "m_plineEdit_DNS1")->isEnabled());
    EXPECT_TRUE(Field<QPushButton>(page, "m_pBtnApply")->isEnabled());

    // The whole record is kept so that the save can be compared byte by byte. Checking the edited
    // fields alone would miss a save that disturbs a neighbouring field.
    const std::vector<uint8_t> before = DeviceBlock(kNetGet);
    Field(page, "m_plineEdit_DNS2")->setText(QStringLiteral("192.0.2.3"));
    Field(page, "m_plineEdit_HostPort")->setText(QStringLiteral("7300"));
    Field<QPushButton>(page, "m_pBtnApply")->click();
    // Work the click has queued must run before the device is read and before the boxes are
    // counted.
    QCoreApplication::processEvents();
    const std::vector<uint8_t> after = DeviceBlock(kNetGet);
    ASSERT_EQ(before.size(), after.size());
    // Bytes 1196 to 1211 hold the 16-byte IPv4 text of the second DNS server, and 1048 and 1049
    // hold the host port. Both port bytes are allowed, though here one changes: 7200 is 0x1C20 and
    // 7300 is 0x1C84, so the high byte stays 0x1C.
    for (size_t offset : Differences(before, after)) {
        EXPECT_TRUE((offset >= 1196 && offset < 1212) || offset == 1048 || offset == 1049) << "byte " << offset;
    }
    // The bytes are copied into a real record instead of being read through a cast pointer, which
    // avoids alignment and aliasing trouble. The copy takes sizeof(kept) bytes, so the block must
    // be at least that long.
    NET_DVR_NETCFG_V30 kept{};
    std::memcpy(&kept, after.data(), sizeof(kept));
    EXPECT_STREQ("192.0.2.3", kept.dnsServer2.sIpV4);
    EXPECT_EQ(7300, kept.alarmHostPort);
    // A save that works is silent. TakeEvents() also empties the list, so a later check sees just
    // what came after this one.
    EXPECT_TRUE(TakeEvents().empty());

    // Return saves as Apply does; an unchanged record is not sent again.
    simctl::ClearCallLog();
    Field(page, "m_plineEdit_HostIP")->setText(QStringLiteral("192.0.2.201"));
    Press(page, Qt::Key_Return);
    EXPECT_EQ(1u, SetCalls(kNetSet));
    // Offset 900 is where the host's IPv4 text starts in the network record. Reading it back from
    // the device shows that the counted send carried the new text.
    EXPECT_STREQ("192.0.2.201", reinterpret_cast<const char*>(DeviceBlock(kNetGet).data() + 900));
    // Qt has separate codes for the main Return key and the keypad's Enter. The page has to handle
    // both, and this press also shows that the last save became the new base for comparison.
    Press(page, Qt::Key_Enter);
    EXPECT_EQ(1u, SetCalls(kNetSet)) << "nothing changed";
    // A refused text sends nothing and keeps the operator's text.
    Field(page, "m_plineEdit_DNS1")->setText(QStringLiteral("224.0.0.1"));
    Field<QPushButton>(page, "m_pBtnApply")->click();
    EXPECT_EQ(1u, SetCalls(kNetSet));
    EXPECT_EQ(QStringLiteral("224.0.0.1"), Field(page, "m_plineEdit_DNS1")->text());
    // Escape stays swallowed: the page is still there.
    Press(page, Qt::Key_Escape);
    EXPECT_EQ(page, CurrentPage());
}

// Both conditions are set on the device before the window opens, so the page meets them in its
// first load. PPPoE governs whether the IPv4 DNS edits are enabled, and the basic capability
// document governs whether the IPv6 rows are shown.
TEST_F(NetAdvancePageTest, DnsEditsFollowPPPoEAndRowsFollowIpv6Support) {
    std::vector<uint8_t> block = DeviceBlock(kNetGet);
    // The PPPoE switch is a 32-bit word starting here. Its low byte comes first, so writing 1 to
    // this byte turns the word into 1 as long as the other three are zero.
    block[1696] = 1;  // PPPoE on
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kNetGet, -1, block));
    // This document names no Ipv6Support, and that absence is what hides the IPv6 rows below.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
                             "</HardwareCapability><SoftwareCapability><DDNSHostType>1,3</DDNSHostType>"
                             "</SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, Open());
    CNetAdvanceSettings* page = Advance();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(Field(page, "m_plineEdit_DNS1")->isEnabled());
    EXPECT_FALSE(Field(page, "m_plineEdit_DNS2")->isEnabled());
    EXPECT_TRUE(Field(page, "m_plineEdit_HostIP")->isEnabled());
    // isHidden() tells whether the row itself was hidden. isVisible() would also be false when
    // merely a parent is not on the screen, and so would prove less.
    for (QWidget* row : {static_cast<QWidget*>(Field<QWidget>(page, "labelDNS1IPv6")),
                         static_cast<QWidget*>(Field<QWidget>(page, "m_pEditDNS1IPv6")),
                         static_cast<QWidget*>(Field<QWidget>(page, "m_pEditDNS2IPv6")),
                         static_cast<QWidget*>(Field<QWidget>(page, "lineEditAlarmIPv6"))}) {
        EXPECT_TRUE(row->isHidden()) << row->objectName().toStdString();
    }
    // A save without IPv6 support keeps the stored IPv6 texts.
    Field(page, "m_plineEdit_HostPort")->setText(QStringLiteral("7301"));
    // The IPv6 rows are hidden at this point, and the alarm host's IPv6 text must still survive.
    // The save therefore has to carry over what was read for the fields it does not show.
    Field<QPushButton>(page, "m_pBtnApply")->click();
    NET_DVR_NETCFG_V30 kept{};
    std::memcpy(&kept, DeviceBlock(kNetGet).data(), sizeof(kept));
    EXPECT_EQ(7301, kept.alarmHostPort);
    EXPECT_STREQ("2001:db8::200", kept.alarmHostAddress.sIpV6);
    // The same holds for a field that is shown but disabled: the DNS server stays as the device
    // had it.
    EXPECT_STREQ("192.0.2.1", kept.dnsServer1.sIpV4);
}

// A recorder of type 203 never lets its IPv4 DNS servers be edited, PPPoE
// off or not; the rest of the page saves as on any recorder.
TEST_F(NetAdvancePageTest, DeviceType203KeepsTheDnsServersOutOfReach) {
    const char* const id = "recorder-203";
    const char* const address = "192.0.2.17";
    // The copy needs its own id and address so that it can be read and logged in to apart from the
    // demo recorder. The device type is the one difference that matters to the page.
    AddDemoRecorderCopy({{QStringLiteral("id"), QLatin1String(id)},
                         {QStringLiteral("address"), QLatin1String(address)},
                         {QStringLiteral("serial"), QStringLiteral("KS-T203-20240001")},
                         {QStringLiteral("mac"), QStringLiteral("02:4b:53:00:00:17")},
                         {QStringLiteral("deviceType"), 203}});
    // A fatal assertion inside a helper leaves that helper alone, not the test. Without this check
    // the test would go on against a recorder that was never added.
    if (HasFatalFailure()) {
        return;
    }
    // The demo recorder is read as well, so that the last check can show the save reached the copy
    // and nothing else.
    const std::vector<uint8_t> demoBefore = DeviceBlock(kNetGet);
    const std::vector<uint8_t> before = DeviceBlock(kNetGet, id);
    ASSERT_EQ(sizeof(NET_DVR_NETCFG_V30), before.size());
    NET_DVR_NETCFG_V30 shown{};
    std::memcpy(&shown, before.data(), sizeof(shown));
    // PPPoE also disables the DNS edits, as the test before this one shows. It has to be off here,
    // or the disabled edits would prove nothing about the device type.
    ASSERT_EQ(0u, shown.pppoe.pppoeEnabled) << "only the device type keeps the edits off";

    ASSERT_NE(nullptr, Open(address));
    ASSERT_EQ(203, m_window->GetDevConfigUnify()->GetDeviceType());
    CNetAdvanceSettings* page = Advance();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(Field(page, "m_plineEdit_DNS1")->isEnabled());
    EXPECT_FALSE(Field(page, "m_plineEdit_DNS2")->isEnabled());
    // The expected texts come from the record read above, not from literals, so the check follows
    // whatever the copied recorder holds.
    EXPECT_EQ(QLatin1String(shown.dnsServer1.sIpV4), Field(page, "m_plineEdit_DNS1")->text()) << "shown all the same";
    EXPECT_EQ(QLatin1String(shown.dnsServer2.sIpV4), Field(page, "m_plineEdit_DNS2")->text());
    EXPECT_TRUE(Field(page, "m_plineEdit_HostIP")->isEnabled());
    EXPECT_TRUE(Field(page, "m_plineEdit_HostPort")->isEnabled());
    EXPECT_TRUE(Field<QPushButton>(page, "m_pBtnApply")->isEnabled());

    Field(page, "m_plineEdit_HostPort")->setText(QStringLiteral("7302"));
    Field<QPushButton>(page, "m_pBtnApply")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> after = DeviceBlock(kNetGet, id);
    // The port takes two bytes, and a change may touch one or both of them, so both offsets are
    // accepted. No DNS byte may differ, although the edits were on the page during the save.
    const size_t port = offsetof(NET_DVR_NETCFG_V30, alarmHostPort);
    for (size_t offset : Differences(before, after)) {
        EXPECT_TRUE(offset == port || offset == port + 1) << "byte " << offset;
    }
    NET_DVR_NETCFG_V30 kept{};
    std::memcpy(&kept, after.data(), sizeof(kept));
    EXPECT_EQ(7302, kept.alarmHostPort);
    EXPECT_EQ(demoBefore, DeviceBlock(kNetGet)) << "the demo recorder is untouched";
}

TEST_F(NetAdvancePageTest, AFailedSetShowsTheDeviceErrorAndTheNextApplySendsAgain) {
    ASSERT_NE(nullptr, Open());
    CNetAdvanceSettings* page = Advance();
    ASSERT_NE(nullptr, page);
    // Boxes from opening the window are dropped here, because the test counts exactly one
    // afterwards.
    TakeEvents();
    simctl::ClearCallLog();
    // No count is given, and one call fails: the second Apply goes through without anything being
    // reset.
    simctl::FailCommand(kDemoRecorderId, kNetSet, simctl::kAnyChannel, 10);
    Field(page, "m_plineEdit_DNS2")->setText(QStringLiteral("192.0.2.9"));
    Field<QPushButton>(page, "m_pBtnApply")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // A position of zero means the text begins with the prefix, which marks an error box rather
    // than an information box or a question.
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_STRNE("192.0.2.9", reinterpret_cast<const char*>(DeviceBlock(kNetGet).data() + 1196));
    // Nothing is edited between the two clicks. If the page had taken the refused record as saved,
    // its rule against sending an unchanged record would drop this one and the edit would be lost.
    Field<QPushButton>(page, "m_pBtnApply")->click();
    // The log counts calls and not successes, so the refused send is one of the two.
    EXPECT_EQ(2u, SetCalls(kNetSet));
    EXPECT_STREQ("192.0.2.9", reinterpret_cast<const char*>(DeviceBlock(kNetGet).data() + 1196));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(NetAdvancePageTest, AReadFailingAtOpenIsShownOnceAndNothingIsWritten) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    // The failure is planted after Open() and before the page is visited, so the page's own read
    // meets it. The call log is cleared first for the same reason: only what the page does from
    // here on counts.
    simctl::FailCommand(kDemoRecorderId, kNetGet, simctl::kAnyChannel, 10);
    CNetAdvanceSettings* page = Advance();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // With no record read there is nothing a save could build on, so Apply is off and the fields
    // stay empty.
    EXPECT_FALSE(Field<QPushButton>(page, "m_pBtnApply")->isEnabled());
    EXPECT_TRUE(Field(page, "m_plineEdit_DNS1")->text().isEmpty());
    Field(page, "m_plineEdit_DNS1")->setText(QStringLiteral("192.0.2.7"));
    // Qt ignores click() on a disabled button, so this line tests the button's state. The Return
    // key does not pass through the button and needs its own guard, which is why both are tried.
    Field<QPushButton>(page, "m_pBtnApply")->click();
    Press(page, Qt::Key_Return);
    // A send here would replace the device's whole network record with one made from blank fields.
    EXPECT_EQ(0u, SetCalls(kNetSet));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(NetAdvancePageTest, BonjourRenameReachesTheDevice) {
    ASSERT_NE(nullptr, Open());
    CBonjourCfg* page = Bonjour();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_Bonjour")->isChecked());
    EXPECT_FALSE(Field(page, "m_plineEdit_FriendlyName")->text().isEmpty());
    QPushButton* apply = page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    ASSERT_NE(nullptr, apply);
    EXPECT_EQ(QStringLiteral("Apply"), apply->text());

    // The spaces around the name are part of the test. Thirteen characters are typed and the
    // eleven of "Lobby-NVR_2" must arrive, so the name is trimmed before it is checked and stored.
    Field(page, "m_plineEdit_FriendlyName")->setText(QStringLiteral(" Lobby-NVR_2 "));
    apply->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(page, CurrentPage()) << "Apply saves; it does not close the page";
    // In this record byte 4 is the switch and the name starts at byte 8.
    std::vector<uint8_t> block = DeviceBlock(kBonjourGet);
    EXPECT_STREQ("Lobby-NVR_2", reinterpret_cast<const char*>(block.data() + 8));
    EXPECT_EQ(1, block[4]);
    EXPECT_TRUE(TakeEvents().empty());

    // Off, with a name the rule refuses: nothing is sent.
    Field<QCheckBox>(page, "m_pcheckBox_Bonjour")->setChecked(false);
    EXPECT_FALSE(Field(page, "m_plineEdit_FriendlyName")->isEnabled());
    // setText() works on a disabled edit, so the test can put in a name that an operator could not
    // type while the box is off.
    Field(page, "m_plineEdit_FriendlyName")->setText(QStringLiteral("a.b"));
    Press(page, Qt::Key_Return);
    // The box is off, so a record that had gone out would have stored 0 here. The byte still being
    // 1 shows that the refused name held back the whole record, the switch included.
    EXPECT_EQ(1, DeviceBlock(kBonjourGet)[4]);
}

// Two odd contents of the device's record are loaded at once: a switch byte that is neither 0 nor
// 1, and a name without a closing zero.
TEST_F(NetAdvancePageTest, BonjourSwitchByteOtherThanZeroOrOneLeavesTheBox) {
    std::vector<uint8_t> block = DeviceBlock(kBonjourGet);
    block[4] = 2;
    // With all 64 bytes in use there is no terminator inside the field. The page must stop at the
    // field's length, and the comparison with exactly 64 characters shows that it does.
    std::memset(block.data() + 8, 'w', 64);  // a name that fills its field
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kBonjourGet, -1, block));
    ASSERT_NE(nullptr, Open());
    CBonjourCfg* page = Bonjour();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_Bonjour")->isChecked()) << "as the page starts";
    EXPECT_EQ(QString(64, QLatin1Char('w')), Field(page, "m_plineEdit_FriendlyName")->text());
}

TEST_F(NetAdvancePageTest, BonjourUnsupportedIsNamedAndThePageDisabled) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // Error 23 gets its own wording, where the tests above use error 10 and look for a general
    // "Error: " box. Here the page as a whole is disabled, not just its Apply button.
    simctl::FailCommand(kDemoRecorderId, kBonjourGet, simctl::kAnyChannel, 23);
    CBonjourCfg* page = Bonjour();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support Bonjour."}, TakeEvents());
    EXPECT_FALSE(page->isEnabled());
}

}  // namespace
}  // namespace ykremwindow
