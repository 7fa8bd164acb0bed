/*
 * Exercises the alarm centre settings at two levels. The rule tests call NetCenterRules directly
 * on forms and on a record filled by kelotest::Marked, so they need no window. The page tests open
 * a simulated panel through AlarmHostWindowFixture, work its widgets, and then compare the block
 * held by the simulator with the bytes expected. Both levels rely on one layout: 4 bytes, then 256
 * bytes per centre, so a field lies at 4 + 256 * centre + its offset. A page test clears the
 * simulator's call log just before the action whose calls it counts, because opening a page makes
 * calls of its own.
 */
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "alarmhost/AlarmNetParameter.h"
#include "MarkedRecord.h"
#include "Public/ToolTip/CToolTip.h"
#include "network/CNetCenter.h"
#include "network/NetCenterRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"

// The panel's network alarm centres: the checks of one centre, where its
// fields lie in the record, and one Apply for the centres edited.
namespace {

using YKConfig::ENetCentreField;
using YKConfig::NetCenterRules;
using YKConfig::SNetAccountRule;
using YKConfig::SNetCentreForm;
using ykremwindow::AlarmHostWindowFixture;

// Takes the same way as a real capability: the XML is parsed first and the rule is derived from
// the parsed parameter. XML without a deviceIDLength element is valid input too and gives a rule
// that accepts just the empty account.
SNetAccountRule AccountOf(const char* xml) {
    YKConfig::AlarmNetParameter parameter;
    parameter.Parse(xml);
    return NetCenterRules::AccountRule(parameter);
}

// Accounts of 4 to 6 characters. The cases below use 3 and 7 characters as the nearest lengths
// that must fail.
const char* const kAccounts = R"(<NetParameter><deviceIDLength min="4" max="6"/><deviceID opt="0-9"/></NetParameter>)";

TEST(NetCenterRulesTest, TheChecksRunInTheFieldsOrderAndStopAtTheFirst) {
    const SNetAccountRule account = AccountOf(kAccounts);
    // The cases compare messages with this hint. Were it empty, a failed account check that gave
    // no message would go unnoticed.
    ASSERT_FALSE(account.hint.isEmpty());
    const QString address = NetCenterRules::AddressHint();
    const QString port = NetCenterRules::PortHint();
    EXPECT_EQ("IP address is not correct.", address.toStdString());
    EXPECT_EQ("Port ranges from 0 to 65535.", port.toStdString());
    // Rows with more than one bad field prove the order: "1.2.3" with an empty port and account
    // reports the address, and port 65536 with an empty account reports the port. Blanks around an
    // address or a port are accepted, so " 0 " passes as port 0.
    const struct {
        const char* address;
        const char* port;
        const char* account;
        ENetCentreField field;
        QString message;
    } cases[] = {
        {" 198.51.100.9", "7200", "0001", ENetCentreField::None, QString()},
        {"198.51.100.9 ", " 0 ", "000001", ENetCentreField::None, QString()},
        {"256.1.1.1", "7200", "0001", ENetCentreField::Address, address},
        {"1.2.3", "", "", ENetCentreField::Address, address},
        {"", "7200", "0001", ENetCentreField::Address, address},
        {"198.51.100.9", "", "0001", ENetCentreField::Port, port},
        {"198.51.100.9", "65536", "", ENetCentreField::Port, port},
        {"198.51.100.9", "65535", "001", ENetCentreField::Account, account.hint},
        {"198.51.100.9", "65535", "0000001", ENetCentreField::Account, account.hint},
    };
    for (const auto& c : cases) {
        // The form's members are address, port, protocol and account, in that order. The protocol
        // stays at 1 because no case here depends on it.
        const YKConfig::SNetCentreCheck check = NetCenterRules::Check(
            {QString::fromLatin1(c.address), QString::fromLatin1(c.port), 1, QString::fromLatin1(c.account)}, account);
        EXPECT_EQ(c.field, check.field) << c.address << " / " << c.port << " / " << c.account;
        EXPECT_EQ(c.message, check.message) << c.address << " / " << c.port << " / " << c.account;
    }

    // Without a length range only an empty account passes.
    const SNetAccountRule none = AccountOf("<NetParameter/>");
    EXPECT_TRUE(NetCenterRules::Check({"198.51.100.9", "1", 1, ""}, none).ok());
    EXPECT_EQ(ENetCentreField::Account, NetCenterRules::Check({"198.51.100.9", "1", 1, "1"}, none).field);
}

// The result follows the order of the panel's words, and a word without a known protocol is left
// out without a gap. "private" is shown as TAV with value 1, but "TAV" is a display text and not a
// capability word, so it yields nothing.
TEST(NetCenterRulesTest, ProtocolsAreThePanelsWordsItKnowsInItsOrder) {
    // Flattens the options to pairs of text and value, which gtest can compare and print.
    const auto texts = [](const std::vector<std::string>& tokens) {
        std::vector<std::pair<std::string, int>> out;
        for (const YKConfig::SNetCentreOption& option : NetCenterRules::Protocols(tokens)) {
            out.emplace_back(option.text.toStdString(), option.value);
        }
        return out;
    };
    using Out = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ((Out{{"TAV", 1}, {"NAL2300", 2}}), texts({"private", "NAL2300"}));
    EXPECT_EQ((Out{{"NAL2300", 2}, {"TAV", 1}}), texts({"NAL2300", "other", "private"}));
    EXPECT_EQ(Out{}, texts({"TAV"}));
}

TEST(NetCenterRulesTest, ACentresFieldsLieAtTheirOffsetsAndNothingElseChanges) {
    const auto read = kelotest::Marked<NET_DVR_ALARMHOST_NETCFG>();
    // The third row covers cutting and trimming: " 80" is stored as 80, and of the eight
    // characters "ABCDEFGH" the first six are kept. The second row fills the account field to its
    // last byte.
    const struct {
        int centre;
        SNetCentreForm form;
        const char* address;  // as stored, 16 bytes
        uint16_t port;
        uint8_t protocol;
        const char* account;  // as stored, 6 bytes
    } cases[] = {
        {0, {" 198.51.100.9 ", "7200", 1, "0001"}, "198.51.100.9", 7200, 1, "0001"},
        {1, {"255.255.255.255", "65535", 2, "ABCDEF"}, "255.255.255.255", 65535, 2, "ABCDEF"},
        {3, {"10.0.0.1", " 80", 0, "ABCDEFGH"}, "10.0.0.1", 80, 0, "ABCDEF"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy of the same record, so a difference from it can only
        // come from this one Store.
        NET_DVR_ALARMHOST_NETCFG record = read;
        NetCenterRules::Store(c.form, record, c.centre);
        // Start of the centre's own 256 bytes. For centre 3 that is 4 + 768 = 772.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record) + 4 + 256 * c.centre;
        char address[16] = {};
        // strncpy fills the rest of the buffer with zeros, so comparing 16 bytes also requires
        // Store to clear what an older, longer address left behind.
        std::strncpy(address, c.address, sizeof(address));
        EXPECT_EQ(0, std::memcmp(address, bytes + 4, 16)) << "address of centre " << c.centre;
        // The port is stored low byte first: 7200 is 0x1C20, so byte 148 holds 0x20 and byte 149
        // holds 0x1C.
        EXPECT_EQ(c.port, bytes[148] | bytes[149] << 8);
        EXPECT_EQ(c.protocol, bytes[216]);
        char account[6] = {};
        // Copies just the characters, without a terminator, since a six-character account leaves
        // no room for one.
        std::memcpy(account, c.account, std::strlen(c.account));
        EXPECT_EQ(0, std::memcmp(account, bytes + 217, 6)) << "account of centre " << c.centre;

        // Offsets that Store may touch. The check runs one way: a changed byte must be in this
        // set, but a byte in the set may stay the same when the new value happens to equal the old
        // one.
        std::set<size_t> expected;
        const size_t at = 4 + 256 * static_cast<size_t>(c.centre);
        for (size_t i = 0; i < 16; ++i) expected.insert(at + 4 + i);
        for (size_t i = 148; i < 150; ++i) expected.insert(at + i);
        expected.insert(at + 216);
        for (size_t i = 217; i < 223; ++i) expected.insert(at + i);
        for (const size_t changed : kelotest::ChangedBytes(read, record)) {
            EXPECT_EQ(1u, expected.count(changed)) << "byte " << changed << " of centre " << c.centre;
        }

        // Reading back gives the stored values, not the typed ones, so the expected texts are the
        // trimmed and shortened ones.
        const SNetCentreForm view = NetCenterRules::View(record, c.centre);
        EXPECT_EQ(c.address, view.address.toStdString());
        EXPECT_EQ(std::to_string(c.port), view.port.toStdString());
        EXPECT_EQ(c.account, view.account.toStdString()) << "a full account has no terminator";
    }
}

TEST(NetCenterRulesTest, NoMoreCentresThanTheRecordHolds) {
    // Runs past the limit on purpose: 4 gives 4, while 5 to 9 still give 4. A negative count
    // becomes 0.
    for (int offered = 0; offered <= 9; ++offered) {
        EXPECT_EQ(std::min(offered, 4), NetCenterRules::CentreCount(offered)) << offered;
    }
    EXPECT_EQ(0, NetCenterRules::CentreCount(-1));
    auto record = kelotest::Marked<NET_DVR_ALARMHOST_NETCFG>();
    const auto read = record;
    // Valid centres are 0 to 3. An index just outside either end must leave the record untouched,
    // and View answers it with an empty form.
    NetCenterRules::Store({"10.0.0.1", "1", 1, "1"}, record, 4);
    NetCenterRules::Store({"10.0.0.1", "1", 1, "1"}, record, -1);
    EXPECT_TRUE(kelotest::ChangedBytes(read, record).empty());
    EXPECT_TRUE(NetCenterRules::View(record, 4).address.isEmpty());
}

// Opens the page on a simulated panel and reaches its widgets by their object names, so the tests
// act through the same signals as a user.
class NetCenterPageTest : public AlarmHostWindowFixture {
protected:
    // The simulator's stored block is addressed by the get command, even after a write. The set
    // command serves for counting and failing writes.
    static constexpr int kGet = 2007;
    static constexpr int kSet = 2008;

    void TearDown() override {
        // The hint is read through static CToolTip functions, so one left showing could be taken
        // by the next test for its own.
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    YKConfig::CNetCenter* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        // The page has to be visited before it is the current one. The cast gives null if another
        // page is shown, which callers check with ASSERT_NE.
        Visit(5, 1);
        return dynamic_cast<YKConfig::CNetCenter*>(CurrentPage());
    }
    template <class T>
    static T* Child(QWidget* page, const char* name) {
        // findChild needs an exact match of both type and object name, including case, and gives
        // null otherwise. The names below must therefore change together with the widgets' names.
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    static QComboBox* Centres(QWidget* page) { return Child<QComboBox>(page, "m_pComboBoxUploadCenter"); }
    static QLineEdit* Address(QWidget* page) { return Child<QLineEdit>(page, "m_pLineEditIPAddress"); }
    static QLineEdit* Port(QWidget* page) { return Child<QLineEdit>(page, "m_plineEditPort"); }
    static QComboBox* Protocol(QWidget* page) { return Child<QComboBox>(page, "m_pComboBoxTrantype"); }
    static QLineEdit* Account(QWidget* page) { return Child<QLineEdit>(page, "m_plineEditUserName"); }
    static QPushButton* Apply(QWidget* page) { return Child<QPushButton>(page, "m_pBtnApply"); }

    // Asks the simulator and not the page, so it shows what has really reached the device.
    static std::vector<uint8_t> Held() {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kGet, -1, &block));
        return block;
    }
    // A copy of the demo panel whose capability names `modules` network
    // centres (none: no element).
    void AddPanelWithCentres(const char* id, const char* address, int modules) {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        const QString offered = QStringLiteral("<netModuleNo min=\"1\" max=\"2\"/>");
        // Guards the replacement below: if the element were written differently, replace would
        // change nothing and the panel would keep offering two centres.
        ASSERT_TRUE(text.contains(offered));
        text.replace(offered,
                     modules > 0 ? QStringLiteral("<netModuleNo min=\"1\" max=\"%1\"/>").arg(modules) : QString());
        AddPanelCopy(id, address, {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    }
};

TEST_F(NetCenterPageTest, TwoCentresEditedGoOutWithOneApply) {
    YKConfig::CNetCenter* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* centres = Centres(page);
    ASSERT_EQ(2, centres->count());
    EXPECT_EQ("Net Center1", centres->itemText(0).toStdString());
    EXPECT_EQ("198.51.100.10", Address(page)->text().toStdString());
    EXPECT_EQ("7200", Port(page)->text().toStdString());
    EXPECT_EQ("TAV", Protocol(page)->currentText().toStdString());
    EXPECT_EQ("0001", Account(page)->text().toStdString());
    EXPECT_TRUE(Apply(page)->isEnabled());

    // Taken after the page has loaded and before any edit, as the base for the byte comparison at
    // the end.
    const std::vector<uint8_t> before = Held();
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, kelotest::SetCalls(kSet)) << "nothing changed, nothing sent";

    Account(page)->setText(QStringLiteral("0042"));
    // Leaving centre 1 keeps its edited account in the page, which is why a single Apply can later
    // carry the edits of both centres.
    centres->setCurrentIndex(1);
    EXPECT_EQ("198.51.100.11", Address(page)->text().toStdString());
    EXPECT_EQ("NAL2300", Protocol(page)->currentText().toStdString());
    Port(page)->setText(QStringLiteral("7300"));
    Apply(page)->click();
    EXPECT_EQ(1u, kelotest::SetCalls(kSet));
    EXPECT_TRUE(TakeEvents().empty());

    // The account of the first centre starts at 221 and the port of the second at 408. "0001" to
    // "0042" alters the third and fourth characters, and 7200 (0x1C20) to 7300 (0x1C84) alters the
    // low byte alone, so three bytes differ in total.
    const size_t account = 4 + 217;
    const size_t port = 4 + 256 + 148;
    const std::set<size_t> changed = kelotest::Differences(before, Held());
    // 7200 and 7300 share their high byte.
    EXPECT_EQ((std::set<size_t>{account + 2, account + 3, port}), changed);
    const std::vector<uint8_t> after = Held();
    EXPECT_EQ(7300, after[port] | after[port + 1] << 8);
    EXPECT_EQ('4', after[account + 2]);
}

TEST_F(NetCenterPageTest, ABadPortKeepsTheCentreShownWithTheHintAtThePort) {
    YKConfig::CNetCenter* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Port(page)->setText(QString());
    // Leaving a centre runs its check. The empty port fails it, so the box goes back to index 0
    // and the first centre's values stay in the fields.
    Centres(page)->setCurrentIndex(1);
    EXPECT_EQ(0, Centres(page)->currentIndex());
    EXPECT_EQ("198.51.100.10", Address(page)->text().toStdString());
    EXPECT_EQ("Port ranges from 0 to 65535.", YKConfig::CToolTip::text().toStdString());

    // A leading blank passes and is stored without it.
    Port(page)->setText(QStringLiteral("7200"));
    Address(page)->setText(QStringLiteral(" 198.51.100.9"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(1u, kelotest::SetCalls(kSet));
    const std::vector<uint8_t> held = Held();
    // 8 is the 4 bytes ahead of the centres plus the address offset 4. The 12 characters leave
    // room in the 16 bytes, so the string ends at a zero.
    EXPECT_EQ("198.51.100.9", std::string(reinterpret_cast<const char*>(held.data() + 8)));
}

TEST_F(NetCenterPageTest, AProtocolThePanelDoesNotOfferShowsNoneAndSavesZero) {
    std::vector<uint8_t> block = Held();
    block[4 + 216] = 3;
    // Must happen before the page opens, since the page works on the block it reads then.
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, kGet, -1, block));
    YKConfig::CNetCenter* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(-1, Protocol(page)->currentIndex());
    // No field was touched, yet the write goes out: a protocol box without a selection stores 0,
    // which differs from the 3 that was read.
    Apply(page)->click();
    EXPECT_EQ(0, Held()[4 + 216]);
}

TEST_F(NetCenterPageTest, NineCentresOfferedShowTheFourTheRecordHolds) {
    AddPanelWithCentres("panel-net9", "192.0.2.151", 9);
    YKConfig::CNetCenter* page = OpenPage("192.0.2.151");
    ASSERT_NE(nullptr, page);
    QComboBox* centres = Centres(page);
    ASSERT_EQ(4, centres->count());
    for (int i = 0; i < centres->count(); ++i) {
        centres->setCurrentIndex(i);
        // A refused switch would put the box back, and the values would then land in the wrong
        // centre. The loop avoids that by filling the shown centre with valid values before it
        // moves on.
        ASSERT_EQ(i, centres->currentIndex());
        Address(page)->setText(QStringLiteral("10.0.0.%1").arg(i + 1));
        Port(page)->setText(QStringLiteral("7200"));
        Account(page)->setText(QStringLiteral("0001"));
    }
    // The fourth centre is never left, so Apply itself has to take over its fields.
    Apply(page)->click();
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-net9", kGet, -1, &block));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QStringLiteral("10.0.0.%1").arg(i + 1).toStdString(),
                  std::string(reinterpret_cast<const char*>(block.data() + 4 + 256 * i + 4)));
    }
}

TEST_F(NetCenterPageTest, WithoutCentresApplyStillChecksAndStoresNothing) {
    AddPanelWithCentres("panel-net0", "192.0.2.156", 0);
    YKConfig::CNetCenter* page = OpenPage("192.0.2.156");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, Centres(page)->count());
    simctl::ClearCallLog();
    Apply(page)->click();
    // The empty fields are checked even though there is no centre to store them in, and the
    // address is the first to fail.
    EXPECT_EQ("IP address is not correct.", YKConfig::CToolTip::text().toStdString());
    Address(page)->setText(QStringLiteral("198.51.100.9"));
    Port(page)->setText(QStringLiteral("1"));
    Account(page)->setText(QStringLiteral("0001"));
    Apply(page)->click();
    EXPECT_EQ(0u, kelotest::SetCalls(kSet)) << "no centre shown, nothing changed";
}

TEST_F(NetCenterPageTest, AFailedReadIsShownOnceAndNothingIsSent) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    TakeEvents();
    // Set up once the window is open, so that the failure meets the page's own read.
    simctl::FailCommand(kDemoPanelId, kGet, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT, 1000);
    simctl::ClearCallLog();
    Visit(5, 1);
    auto* page = dynamic_cast<YKConfig::CNetCenter*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // A find result of 0 means that the message begins with this text. Whatever follows may vary.
    EXPECT_EQ(0u, events[0].find("Error: Get NetCenter failed.")) << events[0];
    EXPECT_FALSE(page->isEnabled());
    EXPECT_FALSE(Apply(page)->isEnabled());
    // Called directly because the disabled button would swallow a click. The slot itself must
    // refuse to send a record that was not read.
    page->OnSlotApply();
    EXPECT_EQ(0u, kelotest::SetCalls(kSet));
}

TEST_F(NetCenterPageTest, AFailedWriteNamesTheSettingAndKeepsTheEdits) {
    YKConfig::CNetCenter* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Port(page)->setText(QStringLiteral("7400"));
    simctl::FailCommand(kDemoPanelId, kSet, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save NetCenter failed.")) << events[0];
    EXPECT_GT(events[0].size(), std::strlen("Error: Save NetCenter failed.")) << "and the SDK text";
    EXPECT_EQ("7400", Port(page)->text().toStdString());
    // No new edit is made before this click. The failed write must leave the record counted as
    // unsaved, or this Apply would find nothing to send.
    Apply(page)->click();
    const std::vector<uint8_t> held = Held();
    EXPECT_EQ(7400, held[4 + 148] | held[4 + 149] << 8) << "the next Apply sends the edit";
}

}  // namespace
