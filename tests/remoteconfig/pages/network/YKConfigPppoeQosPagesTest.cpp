// The PPPoE and QoS pages in the device configuration window on the
// simulated recorder, used as an operator uses them: what they show, what
// Apply sends, asks and reports, and what a failed read leaves alone.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "network/CPPPOESettings.h"
#include "network/CQosCfg.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace pppoeqospages {
namespace {

using YKConfig::CPPPOESettings;
using YKConfig::CQosCfg;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

// Drives the two pages through the real window and checks each step in three places: the messages
// and questions drained by TakeEvents, the simulator's call log, and the bytes in the device's
// stored block. Two fixtures, one per page, open their page by a menu click and find its edits and
// buttons by object name. A test arranges the device, opens the window, clears the log, edits,
// applies and then compares. Order matters: answers and failures are queued before the Apply that
// uses them, and events left from opening are drained before those of interest are counted.
const int kNetworkGroup = 1;
const int kPppoeItem = 2;
const int kQosItem = 9;
// The simulator's stored blocks are addressed by the get command, both for reading them and for
// changing them behind the window's back. The set commands serve here only to count writes and to
// make them fail.
const uint32_t kNetGet = 1000;
const uint32_t kNetSet = 1001;
const uint32_t kQosGet = 6132;
const uint32_t kQosSet = 6133;
// These two offsets bound the bytes a PPPoE save may touch: the switch, the user name and the
// password. The end is exclusive, because the address that starts there belongs to the device.
const size_t kPppoeAt = offsetof(NET_DVR_NETCFG_V30, pppoe);
const size_t kPppoeAddressAt = offsetof(NET_DVR_NETCFG_V30, pppoe.struPPPoEIP);
// Events are compared as text, so the question carries its "? " mark just as messages carry
// "Error: " or "Information: ".
const char* const kRebootQuestion =
    "? Set PPPoE config successful, reboot to make all changes take effect, reboot now?";

// A block of the wrong size fails the check but does not stop the test, so the copy is clipped to
// the smaller size. Neither buffer is overrun, and the part of the record not covered stays zero.
NET_DVR_NETCFG_V30 Network(const std::vector<uint8_t>& block) {
    NET_DVR_NETCFG_V30 record{};
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

// Works as Network does, with the same clipping, so a short block leaves zeros in the fields it
// does not reach.
tagNET_DVR_QOS_CFG Qos(const std::vector<uint8_t>& block) {
    tagNET_DVR_QOS_CFG record{};
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

// Counts reads in the log since it was last cleared.
size_t GetCalls(uint32_t command) {
    size_t count = 0;
    // The trailing space ends the number: without it, "command=1000" would also match a command
    // such as 10001.
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_GetDVRConfig" && call.detail.find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Takes the width from the caller instead of looking for a terminator. A full field is not read
// past its end, and zero bytes count in a comparison.
std::string Text(const BYTE* bytes, size_t width) { return std::string(reinterpret_cast<const char*>(bytes), width); }

// Adds to the window fixture the steps the PPPoE tests share. The helpers look widgets up afresh
// at each call, so they also serve a page from a second window.
class PppoePageTest : public DeviceConfigWindowFixture {
protected:
    // Reaches the page by the menu and checks that the hosted page is the one on view. Those
    // checks do not stop the test, so the pointer may come back null and callers assert it before
    // use.
    CPPPOESettings* Pppoe() {
        EXPECT_TRUE(Click(kPppoeItem, kNetworkGroup));
        auto* page = m_window->HostedPage<CPPPOESettings>(EHostedPage::PPPoE);
        EXPECT_EQ(page, CurrentPage());
        return page;
    }
    // The device's network record changed behind the window's back, and the
    // hub told to ask it again, as a later window would.
    void ChangeNetwork(const std::function<void(NET_DVR_NETCFG_V30&)>& change) {
        // The record is read, changed and written back whole, so bytes the callback does not touch
        // keep their values. A test that wants an open page to see the change follows this with
        // the hub's GetConfig.
        NET_DVR_NETCFG_V30 record = Network(DeviceBlock(kNetGet));
        change(record);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        // A fatal check in a helper leaves only the helper; the calling test is marked failed but
        // runs on.
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kNetGet, -1,
                                              std::vector<uint8_t>(bytes, bytes + sizeof(record))));
    }
    // setText also works on disabled edits, which the switched-off case needs, and it is not held
    // back by the validator as typed keys are.
    static void Fill(CPPPOESettings* page, const QString& user, const QString& password, const QString& confirm) {
        Field(page, "m_plineEdit_User")->setText(user);
        Field(page, "m_plineEdit_Password")->setText(password);
        Field(page, "m_plineEdit_ConfirmPassword")->setText(confirm);
    }
    // A click on a disabled button does nothing, so this sends a save only when Apply is offered.
    // The event loop then runs once for anything the click has posted, before the test looks at
    // the outcome.
    static void Apply(CPPPOESettings* page) {
        Field<QPushButton>(page, "m_pBtnApply")->click();
        QCoreApplication::processEvents();
    }
    static QCheckBox* Switch(CPPPOESettings* page) { return Field<QCheckBox>(page, "m_pcheckBox_Enable"); }
};

TEST_F(PppoePageTest, TheDemoRecorderShowsItsAccountAndSavesOnlyThePPPoEFields) {
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("PPPoE Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(Switch(page)->isChecked());
    EXPECT_TRUE(Switch(page)->isEnabled());
    EXPECT_EQ(QStringLiteral("203.0.113.45"), Field(page, "m_plineEdit_IP")->text());
    EXPECT_FALSE(Field(page, "m_plineEdit_IP")->isEnabled()) << "shown, never edited";
    EXPECT_EQ(QStringLiteral("kelo-dsl@isp.example"), Field(page, "m_plineEdit_User")->text());
    for (const char* name : {"m_plineEdit_Password", "m_plineEdit_ConfirmPassword"}) {
        QLineEdit* edit = Field(page, name);
        // The stored password fills both edits. That is why later tests can switch PPPoE on and
        // apply without typing: the confirmation already matches.
        EXPECT_EQ(QStringLiteral("Dial2024"), edit->text()) << name;
        EXPECT_EQ(QLineEdit::Password, edit->echoMode()) << "never shown in clear: " << name;
        EXPECT_FALSE(edit->isEnabled()) << "PPPoE is off: " << name;
        const auto* rule = qobject_cast<const YKConfig::CDeviceRegExpValidator*>(edit->validator());
        ASSERT_NE(nullptr, rule) << name;
        // The limit equals the 16 bytes the record has for the password.
        EXPECT_EQ(16, rule->MaxLength()) << name;
    }
    QPushButton* apply = Field<QPushButton>(page, "m_pBtnApply");
    EXPECT_TRUE(apply->isEnabled());
    // Both positions are mapped to the page before comparing, since plain x() values are relative
    // to each widget's own parent.
    EXPECT_EQ(Field(page, "m_plineEdit_ConfirmPassword")->mapTo(page, QPoint()).x(), apply->mapTo(page, QPoint()).x())
        << "Apply sits under the confirmation";

    // The device dialled up anew and moved its alarm port after the page was
    // shown: both survive, only the switch and the account change.
    ChangeNetwork([](NET_DVR_NETCFG_V30& r) {
        // The field is zeroed first so that no byte of the former address stays behind the new
        // terminator.
        std::memset(r.pppoe.struPPPoEIP.sIpV4, 0, sizeof(r.pppoe.struPPPoEIP.sIpV4));
        std::strcpy(r.pppoe.struPPPoEIP.sIpV4, "203.0.113.77");
        r.alarmHostPort = 7333;
    });
    // Taken after the device's own change. Taken earlier, the new address and alarm port would
    // show up as differences and be blamed on the page.
    const std::vector<uint8_t> before = DeviceBlock(kNetGet);
    Switch(page)->setChecked(true);
    EXPECT_TRUE(Field(page, "m_plineEdit_User")->isEnabled());
    // Both texts fill their fields exactly, 32 and 16 bytes. A save that kept the last byte for a
    // terminator would lose a character and fail below.
    const QString user(32, QLatin1Char('u'));
    const QString password(16, QLatin1Char('p'));
    Fill(page, user, password, password);
    simctl::ClearCallLog();
    // The answer must be waiting before Apply, because the question is asked while the click is
    // handled. 0 declines the reboot and 1, used further down, confirms it.
    m_answers.push_back(0);
    Apply(page);
    EXPECT_EQ(std::vector<std::string>{kRebootQuestion}, TakeEvents());
    EXPECT_EQ(1u, SetCalls(kNetSet));
    const std::vector<uint8_t> after = DeviceBlock(kNetGet);
    // Comparing the whole record catches a save that writes back the copy read when the page was
    // shown: the address and port would then differ too.
    for (size_t offset : Differences(before, after)) {
        EXPECT_TRUE(offset >= kPppoeAt && offset < kPppoeAddressAt) << "byte " << offset;
    }
    const NET_DVR_NETCFG_V30 saved = Network(after);
    EXPECT_EQ(1u, saved.pppoe.pppoeEnabled);
    EXPECT_EQ(user.toStdString(), Text(saved.pppoe.sPPPoEUser, 32)) << "no terminator";
    EXPECT_EQ(password.toStdString(), std::string(saved.pppoe.sPPPoEPassword, 16)) << "no terminator";
    EXPECT_STREQ("203.0.113.77", saved.pppoe.struPPPoEIP.sIpV4);
    EXPECT_EQ(7333, saved.alarmHostPort);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR")) << "declined";
    EXPECT_TRUE(m_window->isVisible());

    // Unchanged: nothing sent, nothing asked. Return, Enter and Select save
    // as Apply does; Escape leaves the page where it is.
    simctl::ClearCallLog();
    // No answer is queued, since an unchanged form must not get as far as the question.
    Apply(page);
    EXPECT_EQ(0u, SetCalls(kNetSet));
    EXPECT_TRUE(TakeEvents().empty());
    // Each row has its own user name, because a name equal to the saved one would count as
    // unchanged and the key would send nothing.
    const struct {
        int key;
        const char* user;
    } keys[] = {{Qt::Key_Return, "dsl-return"}, {Qt::Key_Enter, "dsl-enter"}, {Qt::Key_Select, "dsl-select"}};
    for (const auto& k : keys) {
        Field(page, "m_plineEdit_User")->setText(QLatin1String(k.user));
        m_answers.push_back(0);
        Press(Field(page, "m_plineEdit_User"), k.key);
        EXPECT_EQ(std::vector<std::string>{kRebootQuestion}, TakeEvents()) << k.user;
        // A plain string comparison also proves the rest of the field was cleared: after
        // "dsl-return", leftovers of the 32 'u' characters would make the stored text longer.
        EXPECT_STREQ(k.user, reinterpret_cast<const char*>(Network(DeviceBlock(kNetGet)).pppoe.sPPPoEUser));
    }
    // The log was last cleared before the unchanged Apply, so the three writes are those of the
    // three keys, and that Apply added none.
    EXPECT_EQ(3u, SetCalls(kNetSet));
    Press(page, Qt::Key_Escape);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(TakeEvents().empty());
}

// Covers the refusals on the page itself: the tip, the focus and the typed text. A refusal is
// shown as a tip and not as a message box, so the event list stays empty.
TEST_F(PppoePageTest, ChecksRefuseAtTheirEditAndWriteNothing) {
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    const std::vector<uint8_t> before = DeviceBlock(kNetGet);
    // The switch has to be on, as the account is not checked while PPPoE is off.
    Switch(page)->setChecked(true);
    // Each row breaks one rule and names the edit that must get the focus. Three spaces count as
    // an empty user name, and the last row differs only in "D" against "d".
    const struct {
        const char* name;
        const char* user;
        const char* password;
        const char* confirm;
        const char* field;
        const char* message;
    } cases[] = {
        {"blank user name", "   ", "Dial2024", "Dial2024", "m_plineEdit_User", "User name cannot be empty."},
        {"empty password", "dsl", "", "Dial2024", "m_plineEdit_Password", "Password cannot be empty."},
        {"empty confirmation", "dsl", "Dial2024", "", "m_plineEdit_ConfirmPassword", "Password cannot be empty."},
        {"case differs", "dsl", "Dial2024", "dial2024", "m_plineEdit_ConfirmPassword",
         "The password you typed do not match."},
    };
    simctl::ClearCallLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(page, QString::fromUtf8(c.user), QString::fromUtf8(c.password), QString::fromUtf8(c.confirm));
        Field(page, "m_plineEdit_IP")->setFocus();
        Apply(page);
        EXPECT_EQ(QString::fromUtf8(c.message), CToolTip::text());
        // focusWidget() gives the window's focused child even when the window is not the active
        // one, so the check does not depend on the desktop.
        EXPECT_EQ(static_cast<QWidget*>(Field(page, c.field)), m_window->focusWidget());
        EXPECT_EQ(QString::fromUtf8(c.user), Field(page, "m_plineEdit_User")->text()) << "what was typed stays";
    }
    EXPECT_EQ(0u, SetCalls(kNetSet));
    // Apply reads the record afresh before it writes. No read in the log therefore shows that the
    // checks run ahead of that step.
    EXPECT_EQ(0u, GetCalls(kNetGet)) << "refused before the device is asked";
    EXPECT_EQ(before, DeviceBlock(kNetGet));
    EXPECT_TRUE(TakeEvents().empty());

    // Off: nothing is checked, the empty account is written with enable 0.
    Switch(page)->setChecked(false);
    EXPECT_FALSE(Field(page, "m_plineEdit_User")->isEnabled());
    Fill(page, QString(), QString(), QString());
    Apply(page);
    const NET_DVR_NETCFG_V30 saved = Network(DeviceBlock(kNetGet));
    EXPECT_EQ(0u, saved.pppoe.pppoeEnabled);
    // The comparison covers the full width, so the demo account's 20 characters must have been
    // overwritten with zeros, not just cut short by one terminator.
    EXPECT_EQ(std::string(32, '\0'), Text(saved.pppoe.sPPPoEUser, 32));
    EXPECT_EQ(std::string(16, '\0'), std::string(saved.pppoe.sPPPoEPassword, 16));
    EXPECT_EQ(std::vector<std::string>{kRebootQuestion}, TakeEvents());
}

TEST_F(PppoePageTest, TypedTextsStopAtTheirFieldsAndAStoredSwitchOfTwoStaysUntouched) {
    // Changed before the window opens, so its first read already finds the 2.
    ChangeNetwork([](NET_DVR_NETCFG_V30& r) { r.pppoe.pppoeEnabled = 2; });
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Switch(page)->isChecked());
    EXPECT_TRUE(Field(page, "m_plineEdit_User")->isEnabled());
    QLineEdit* user = Field(page, "m_plineEdit_User");
    user->clear();
    // Key clicks pass through the validator one by one, unlike setText: of 40 keys the first 32
    // are taken and the last eight refused.
    QTest::keyClicks(user, QString(40, QLatin1Char('n')));
    EXPECT_EQ(QString(32, QLatin1Char('n')), user->text()) << "32 bytes, then no more";
    QLineEdit* password = Field(page, "m_plineEdit_Password");
    password->clear();
    // 19 characters are typed and the last three, "XYZ", are refused. The confirmation set below
    // must match the 16 that remain.
    QTest::keyClicks(password, QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), password->text());
    Field(page, "m_plineEdit_ConfirmPassword")->setText(QStringLiteral("0123456789abcdef"));
    m_answers.push_back(0);
    Apply(page);
    const NET_DVR_NETCFG_V30 saved = Network(DeviceBlock(kNetGet));
    // A save that derived the word from the box would turn 2 into 1. The page has to tell a box
    // that was touched from one that merely shows the stored state.
    EXPECT_EQ(2u, saved.pppoe.pppoeEnabled) << "the box shown on was never touched";
    EXPECT_EQ(std::string(32, 'n'), Text(saved.pppoe.sPPPoEUser, 32));
    EXPECT_EQ("0123456789abcdef", std::string(saved.pppoe.sPPPoEPassword, 16));
}

// The DHCP byte and whether the device dials with DHCP on decide whether
// PPPoE may be switched here; a byte of no meaning leaves it as it was.
TEST_F(PppoePageTest, DhcpDecidesWhetherTheSwitchAndApplyAreOffered) {
    // The ability is answered before the window opens, so that the page's flag comes from it:
    // "false" here gives the 0 checked below.
    simctl::SetAbilityAnswer(kDemoRecorderId, 13,
                             "<NetAppAbility version=\"2.0\"><Net><DHCPandPPPoE><enabled>false</enabled>"
                             "</DHCPandPPPoE></Net></NetAppAbility>");
    // A DHCP byte of 1 together with a flag of 0 is the combination that takes the switch and
    // Apply away.
    ChangeNetwork([](NET_DVR_NETCFG_V30& r) { r.dhcp = 1; });
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, page->DHCPAndPPPoEFlag());
    EXPECT_FALSE(Switch(page)->isEnabled());
    QPushButton* apply = Field<QPushButton>(page, "m_pBtnApply");
    EXPECT_FALSE(apply->isEnabled());
    // No key saves what Apply does not offer.
    Field(page, "m_plineEdit_User")->setText(QStringLiteral("by-key"));
    simctl::ClearCallLog();
    // The user name was changed just before. Without a change Return would send nothing anyway,
    // and the check would prove nothing.
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kNetSet));

    // The order of the rows is part of the test, since a DHCP byte of 2 keeps the state of the row
    // before. {2, 0} stays offered after {0, 0}, and {2, 1} stays refused after {1, 0}. Only a
    // byte of 1 lets the flag decide, while 0 and 255 offer the switch with either flag tried.
    const struct {
        BYTE dhcp;
        int dialsWithDhcp;
        bool offered;
    } rows[] = {
        {0, 0, true}, {2, 0, true}, {1, 1, true}, {1, 0, false}, {2, 1, false}, {255, 0, true}, {0, 1, true},
    };
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "DHCP " << int(row.dhcp) << ", dials with DHCP " << row.dialsWithDhcp);
        ChangeNetwork([&row](NET_DVR_NETCFG_V30& r) { r.dhcp = row.dhcp; });
        // The hub must read again before the page is shown anew, or the page would work from the
        // DHCP byte of an earlier row. A result other than 0 is success.
        ASSERT_NE(0, hub->GetConfig(2, nullptr, 1));
        page->ShowPPPOEInfo(row.dialsWithDhcp);
        EXPECT_EQ(row.offered, Switch(page)->isEnabled());
        EXPECT_EQ(row.offered, apply->isEnabled());
    }
    // The alarm-host window's show: its devices dial with DHCP on.
    ChangeNetwork([](NET_DVR_NETCFG_V30& r) { r.dhcp = 1; });
    ASSERT_NE(0, hub->GetConfig(2, nullptr, 1));
    // With a DHCP byte of 1 the flag alone decides. The switch stays on offer although the ability
    // gave 0, so this show does not go by the ability's flag.
    EXPECT_TRUE(page->ShowWnd());
    EXPECT_TRUE(Switch(page)->isEnabled());
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PppoePageTest, ConfirmedRebootClosesTheWindowAndTellsTheHost) {
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // Messages from opening are dropped, so the last one below can only come from the reboot.
    messages.clear();
    simctl::ClearCallLog();
    Switch(page)->setChecked(true);
    m_answers.push_back(1);
    Apply(page);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{kRebootQuestion, "Information: Reboot successful."}), TakeEvents());
    EXPECT_EQ(1u, Network(DeviceBlock(kNetGet)).pppoe.pppoeEnabled);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isHidden());
    // Stops the test here if the host was told nothing, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ((SMessage{m_login, m_handle, YK_REM_MSGTYPE_DEVICE_REBOOT}), messages.back());
}

TEST_F(PppoePageTest, AFailedRebootIsShownAndTheWindowStays) {
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    messages.clear();
    Switch(page)->setChecked(true);
    // Armed before Apply, as the reboot call is made within the same click, right after the
    // question is confirmed.
    simctl::FailNextCall("NET_DVR_RebootDVR", 7);
    m_answers.push_back(1);
    Apply(page);
    const std::vector<std::string> events = TakeEvents();
    // The count is asserted first because both entries are indexed below. The error is checked
    // only by its prefix: find returning 0 means the text starts with it.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(kRebootQuestion, events[0]);
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    // The write comes before the question, so a reboot that fails does not take the saved settings
    // back.
    EXPECT_EQ(1u, Network(DeviceBlock(kNetGet)).pppoe.pppoeEnabled) << "saved all the same";
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PppoePageTest, ADeviceWithoutPPPoERebootIsNotAsked) {
    // NeedReboot names only the HTTP port change. PPPoE is not listed, so the save goes through
    // without a question, and no answer is queued for one.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
                             "</HardwareCapability><SoftwareCapability><PPPoEConfig>true</PPPoEConfig>"
                             "<NeedReboot><HttpPortChange>true"
                             "</HttpPortChange></NeedReboot></SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Switch(page)->setChecked(true);
    Apply(page);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, Network(DeviceBlock(kNetGet)).pppoe.pppoeEnabled);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(PppoePageTest, FailedReadsAndWritesAreShownAndNothingIsWrittenUnread) {
    ASSERT_NE(nullptr, Open());
    CPPPOESettings* page = Pppoe();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    const std::vector<uint8_t> before = DeviceBlock(kNetGet);

    // The fresh read before the save fails: nothing is written, the error
    // is shown, so a save that did nothing never looks like one.
    Switch(page)->setChecked(true);
    simctl::ClearCallLog();
    // The failure is used up by one read. The next Apply therefore gets past its fresh read and
    // reaches the write, which is made to fail in its turn.
    simctl::FailCommand(kDemoRecorderId, kNetGet, simctl::kAnyChannel, 10);
    Apply(page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(0u, SetCalls(kNetSet));
    EXPECT_EQ(before, DeviceBlock(kNetGet));

    // The write fails: shown, and the next Apply sends again.
    simctl::FailCommand(kDemoRecorderId, kNetSet, simctl::kAnyChannel, 10);
    Apply(page);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // The log counts the failed write as well, which is why the total after the next Apply is 2.
    EXPECT_EQ(1u, SetCalls(kNetSet));
    EXPECT_EQ(before, DeviceBlock(kNetGet));
    m_answers.push_back(0);
    // Nothing is edited in between. If the page had taken the failed values as saved, it would
    // find no change here and send nothing.
    Apply(page);
    EXPECT_EQ(std::vector<std::string>{kRebootQuestion}, TakeEvents());
    EXPECT_EQ(2u, SetCalls(kNetSet));
    EXPECT_EQ(1u, Network(DeviceBlock(kNetGet)).pppoe.pppoeEnabled);
    m_window->close();

    // A record that could not be read at all is shown as failed once, with
    // empty values on a disabled page, and never written.
    simctl::FailCommand(kDemoRecorderId, kNetGet, simctl::kAnyChannel, 10, 100);
    ASSERT_NE(nullptr, Open());
    // Whatever opening reported is dropped, so the single error counted below belongs to showing
    // the page.
    TakeEvents();
    simctl::ClearCallLog();
    page = Pppoe();
    ASSERT_NE(nullptr, page);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get PPPoE Settings failed.")) << events[0];
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(Field(page, "m_plineEdit_User")->text().isEmpty());
    EXPECT_TRUE(Field(page, "m_plineEdit_IP")->text().isEmpty());
    // The slot is called directly because a disabled page would swallow a click. This shows that
    // the slot itself refuses to write a record that was not read.
    page->SlotSettings();
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kNetSet));
    EXPECT_TRUE(TakeEvents().empty());
}

// The same kind of steps for the QoS page. Here Apply returns the button, and ClickApply presses
// it.
class QosPageTest : public DeviceConfigWindowFixture {
protected:
    CQosCfg* QosPage() {
        EXPECT_TRUE(Click(kQosItem, kNetworkGroup));
        return m_window->HostedPage<CQosCfg>(EHostedPage::QoS);
    }
    // Call this before Open: the page then finds the changed record at its first read.
    void ChangeQos(const std::function<void(tagNET_DVR_QOS_CFG&)>& change) {
        tagNET_DVR_QOS_CFG record = Qos(DeviceBlock(kQosGet));
        change(record);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kQosGet, -1,
                                              std::vector<uint8_t>(bytes, bytes + sizeof(record))));
    }
    // Returns null when the page has no such button, so tests check it before they rely on
    // ClickApply, which uses the pointer unchecked.
    static QPushButton* Apply(CQosCfg* page) { return page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")); }
    static void ClickApply(CQosCfg* page) {
        Apply(page)->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(QosPageTest, TheDemoRecorderShowsFourValuesAndSavesOnlyItsBytes) {
    ASSERT_NE(nullptr, Open());
    CQosCfg* page = QosPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("QoS Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_Qos")->isChecked());
    EXPECT_EQ(QStringLiteral("48"), Field(page, "m_plineEdit_ManageDSCP")->text());
    EXPECT_EQ(QStringLiteral("46"), Field(page, "m_plineEdit_AlarmDSCP")->text());
    EXPECT_EQ(QStringLiteral("34"), Field(page, "m_plineEdit_VideoDSCP")->text());
    EXPECT_EQ(QStringLiteral("40"), Field(page, "m_plineEdit_AudioDSCP")->text());
    EXPECT_EQ(QStringLiteral("Video DSCP:"), Field<QLabel>(page, "m_plabel_VideoDSCP")->text());
    EXPECT_FALSE(Field(page, "m_plineEdit_AudioDSCP")->isHidden());
    ASSERT_NE(nullptr, Apply(page));
    EXPECT_EQ(QStringLiteral("Apply"), Apply(page)->text());
    EXPECT_TRUE(Apply(page)->isEnabled());

    // 64 stands as typed and Apply refuses it at the field, sending nothing;
    // an emptied edit saves 0.
    QLineEdit* video = Field(page, "m_plineEdit_VideoDSCP");
    video->clear();
    // The validator lets both digits in although DSCP values end at 63. The range is checked at
    // Apply, not while typing.
    QTest::keyClicks(video, QStringLiteral("64"));
    EXPECT_EQ(QStringLiteral("64"), video->text());
    simctl::ClearCallLog();
    // The tip is shared by the whole program, so one left over from earlier must be hidden before
    // its visibility can prove anything.
    YKConfig::CToolTip::HideTipImmediately();
    ClickApply(page);
    EXPECT_EQ(0u, SetCalls(kQosSet));
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    EXPECT_FALSE(YKConfig::CToolTip::text().isEmpty());
    EXPECT_TRUE(TakeEvents().empty());
    video->setText(QStringLiteral("6"));
    Field(page, "m_plineEdit_AlarmDSCP")->clear();
    // Switching off disables the edits, but their texts are still saved: the 6 and the emptied
    // alarm value reach the record below.
    Field<QCheckBox>(page, "m_pcheckBox_Qos")->setChecked(false);
    EXPECT_FALSE(video->isEnabled());
    EXPECT_FALSE(Field(page, "m_plineEdit_AudioDSCP")->isEnabled());
    const std::vector<uint8_t> before = DeviceBlock(kQosGet);
    simctl::ClearCallLog();
    ClickApply(page);
    EXPECT_EQ(page, CurrentPage()) << "Apply saves; it does not close the page";
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kQosSet));
    const std::vector<uint8_t> after = DeviceBlock(kQosGet);
    for (size_t offset : Differences(before, after)) {
        // Both ends are inclusive. byFlag belongs to the device and is checked apart below.
        EXPECT_TRUE(offset >= 4 && offset <= 9) << "byte " << offset;
    }
    const tagNET_DVR_QOS_CFG saved = Qos(after);
    EXPECT_EQ(0, saved.byEnable);
    EXPECT_EQ(48, saved.byManageDscp);
    EXPECT_EQ(0, saved.byAlarmDscp);
    EXPECT_EQ(6, saved.byVideoDscp);
    EXPECT_EQ(40, saved.byAudioDscp);
    EXPECT_EQ(1, saved.byFlag);

    // Unchanged: nothing sent, nothing shown. Return, Enter and Select save
    // as Apply does; Escape leaves the page where it is.
    ClickApply(page);
    // The log is not cleared after the first save, so 1 means this Apply added nothing. The three
    // keys below bring the count to 4.
    EXPECT_EQ(1u, SetCalls(kQosSet));
    // The values differ from the saved 48 and from each other, so each key has a change to send.
    const struct {
        int key;
        const char* manage;
    } keys[] = {{Qt::Key_Return, "10"}, {Qt::Key_Enter, "11"}, {Qt::Key_Select, "12"}};
    for (const auto& k : keys) {
        Field(page, "m_plineEdit_ManageDSCP")->setText(QLatin1String(k.manage));
        Press(Field(page, "m_plineEdit_ManageDSCP"), k.key);
        EXPECT_EQ(std::stoi(k.manage), Qos(DeviceBlock(kQosGet)).byManageDscp);
    }
    EXPECT_EQ(4u, SetCalls(kQosSet));
    Press(page, Qt::Key_Escape);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(QosPageTest, OneValueForVideoAndAudioHidesTheAudioRowButStillWritesIt) {
    // A flag of 0 means one value for video and audio. The enable byte of 2 is neither on nor off.
    ChangeQos([](tagNET_DVR_QOS_CFG& r) {
        r.byFlag = 0;
        r.byEnable = 2;
    });
    ASSERT_NE(nullptr, Open());
    CQosCfg* page = QosPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_Qos")->isChecked()) << "a switch of 2 leaves the box as it starts";
    EXPECT_TRUE(Field(page, "m_plineEdit_VideoDSCP")->isEnabled());
    EXPECT_EQ(QStringLiteral("Video&Audio DSCP:"), Field<QLabel>(page, "m_plabel_VideoDSCP")->text());
    EXPECT_TRUE(Field<QLabel>(page, "m_plabel_AudioDSCP")->isHidden());
    EXPECT_TRUE(Field(page, "m_plineEdit_AudioDSCP")->isHidden());
    EXPECT_TRUE(Field(page, "m_plineEdit_AudioDSCP")->text().isEmpty()) << "never shown";

    const tagNET_DVR_QOS_CFG before = Qos(DeviceBlock(kQosGet));
    Field(page, "m_plineEdit_VideoDSCP")->setText(QStringLiteral("26"));
    ClickApply(page);
    tagNET_DVR_QOS_CFG saved = Qos(DeviceBlock(kQosGet));
    EXPECT_EQ(2, saved.byEnable) << "the box shown on was never touched";
    EXPECT_EQ(26, saved.byVideoDscp);
    // The emptied alarm edit in the test above saved 0, yet this edit is empty because it was not
    // filled. The save has to tell the two apart and keep the device's byte.
    EXPECT_EQ(before.byAudioDscp, saved.byAudioDscp) << "the hidden, never touched edit";
    EXPECT_EQ(0, saved.byFlag);
    Field(page, "m_plineEdit_AudioDSCP")->setText(QStringLiteral("18"));
    ClickApply(page);
    EXPECT_EQ(18, Qos(DeviceBlock(kQosGet)).byAudioDscp) << "the hidden edit's text";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(QosPageTest, AFailedWriteIsShownAndTheNextApplySendsAgain) {
    ASSERT_NE(nullptr, Open());
    CQosCfg* page = QosPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    simctl::FailCommand(kDemoRecorderId, kQosSet, simctl::kAnyChannel, 10);
    Field(page, "m_plineEdit_ManageDSCP")->setText(QStringLiteral("8"));
    ClickApply(page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // The device still holds 48 while the edit holds 8. That difference is what the next Apply
    // sends, without any new typing.
    EXPECT_EQ(48, Qos(DeviceBlock(kQosGet)).byManageDscp);
    EXPECT_EQ(QStringLiteral("8"), Field(page, "m_plineEdit_ManageDSCP")->text()) << "what was typed stays";
    ClickApply(page);
    EXPECT_EQ(2u, SetCalls(kQosSet));
    EXPECT_EQ(8, Qos(DeviceBlock(kQosGet)).byManageDscp);
    EXPECT_TRUE(TakeEvents().empty());
}

// A first read that fails for another reason than the setting being
// unsupported is shown once by the window; the page stays enabled, but
// offers no Apply: its starting values would land on the device.
TEST_F(QosPageTest, AFailedFirstReadIsShownOnceAndNothingIsSent) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // Armed after Open because this record is read when the page is shown, not when the window
    // opens.
    simctl::FailCommand(kDemoRecorderId, kQosGet, simctl::kAnyChannel, 10);
    CQosCfg* page = QosPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_TRUE(page->isEnabled());
    ASSERT_NE(nullptr, Apply(page));
    EXPECT_FALSE(Apply(page)->isEnabled());
    const std::vector<uint8_t> before = DeviceBlock(kQosGet);
    simctl::ClearCallLog();
    // Gives the page a change to send, so that only the missing first read can hold it back.
    Field(page, "m_plineEdit_ManageDSCP")->setText(QStringLiteral("9"));
    ClickApply(page);
    Press(page, Qt::Key_Return);
    // The third way in, after the button and the key: called directly, the slot must refuse on its
    // own, without help from the disabled button.
    page->OnSlotSettings();
    EXPECT_EQ(0u, SetCalls(kQosSet));
    EXPECT_EQ(before, DeviceBlock(kQosGet));
    EXPECT_TRUE(TakeEvents().empty());

    // Unsupported: named, and the page disabled.
    m_window->close();
    // The window is opened anew to get another first read. Only the error number differs from the
    // failure above, and it turns the error into an information text and disables the page.
    simctl::FailCommand(kDemoRecorderId, kQosGet, simctl::kAnyChannel, 23);
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    page = QosPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support QoS."}, TakeEvents());
    EXPECT_FALSE(page->isEnabled());
}

}  // namespace
}  // namespace pppoeqospages
}  // namespace ykremwindow
