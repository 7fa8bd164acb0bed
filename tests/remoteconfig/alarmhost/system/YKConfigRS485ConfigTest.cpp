#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimAlarmPanelControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/CRS485Config.h"
#include "system/RS485ConfigRules.h"

// The alarm panel's RS-485 page: its lists and what Apply writes of the
// port's and the slot's records, byte by byte, then the page through the
// configuration window on the demo panel's bus (two local ports and one
// extended, four slots each, port 1 full duplex).
namespace rs485page {
namespace {

using YKConfig::RS485ConfigRules;
using YKConfig::SRS485Item;
using ykremwindow::AlarmHostWindowFixture;

constexpr const char* kPanel = "alarm-panel";
constexpr int kSlot1 = (1 << 16) | 1;

std::set<size_t> Bytes(std::initializer_list<std::pair<size_t, size_t>> spans) {
    std::set<size_t> bytes;
    for (const auto& span : spans) {
        for (size_t i = span.first; i < span.first + span.second; ++i) {
            bytes.insert(i);
        }
    }
    return bytes;
}

std::vector<int> Values(const std::vector<SRS485Item>& items) {
    std::vector<int> values;
    for (const SRS485Item& item : items) {
        values.push_back(item.value);
    }
    return values;
}

TEST(RS485ConfigRulesTest, FixedListsCarryThePanelsCodes) {
    const struct {
        const char* name;
        std::vector<SRS485Item> items;
        std::vector<int> values;
        std::vector<bool> tips;
    } lists[] = {
        {"bit rate", RS485ConfigRules::BitRates(), {6, 7, 8, 9, 10, 11, 12, 14}, std::vector<bool>(8, false)},
        {"data bits", RS485ConfigRules::DataBits(), {0, 1, 2, 3}, std::vector<bool>(4, false)},
        {"stop bits", RS485ConfigRules::StopBits(), {0, 1}, {false, false}},
        {"parity", RS485ConfigRules::Parities(), {0, 1, 2}, {true, true, true}},
        {"flow control", RS485ConfigRules::FlowControls(), {0, 1, 2}, {false, true, true}},
        {"duplex", RS485ConfigRules::Duplexes(), {1, 0}, {true, true}},
        {"work mode", RS485ConfigRules::WorkModes(), {0, 1}, {true, true}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        EXPECT_EQ(list.values, Values(list.items));
        std::vector<bool> tips;
        for (const SRS485Item& item : list.items) {
            tips.push_back(item.tip);
        }
        EXPECT_EQ(list.tips, tips);
    }
    EXPECT_EQ("115.2k", RS485ConfigRules::BitRates().back().text.toStdString());
    EXPECT_EQ("Hardware flow control", RS485ConfigRules::FlowControls()[2].text.toStdString());
}

// A list's count word may claim more than the record's 256 entries; the
// page reads the record's, never past it (the list sits on the heap, so
// the address sanitizer would name a read beyond it).
TEST(RS485ConfigRulesTest, ListsYieldNoMoreEntriesThanTheirRecordHolds) {
    auto types = std::make_unique<NET_DVR_DEVICE_TYPE_LIST>();
    std::memset(types.get(), 0, sizeof(*types));
    std::memset(types->struDeviceType[0].byName, 'T', 16);
    types->struDeviceType[0].dwValue = 1;
    types->struDeviceType[255].dwValue = 77;
    const struct {
        uint32_t claimed;
        size_t items;
    } cases[] = {{0, 0}, {3, 3}, {256, 256}, {300, 256}, {0xFFFFFFFFu, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed);
        types->dwTypeNum = c.claimed;
        const std::vector<SRS485Item> items = RS485ConfigRules::TypeItems(*types);
        ASSERT_EQ(c.items, items.size());
        if (!items.empty()) {
            EXPECT_EQ(std::string(16, 'T'), items[0].text.toStdString()) << "a full name is shown whole";
            EXPECT_TRUE(items[0].tip);
        }
        if (items.size() == 256) {
            EXPECT_EQ(77, items.back().value);
        }
    }
    auto protocols = std::make_unique<NET_DVR_DEVICE_PROTO_LIST>();
    std::memset(protocols.get(), 0, sizeof(*protocols));
    protocols->dwProtoNum = 300;
    EXPECT_EQ(256u, RS485ConfigRules::ProtocolItems(*protocols).size());
}

TEST(RS485ConfigRulesTest, ApplyWritesTheFormAndKeepsWhatNoListChose) {
    const auto port0 = kelotest::Marked<NET_DVR_ALARM_RS485CFG>();
    NET_DVR_ALARM_RS485CFG port = port0;
    port.dwBaudRate = 13;  // no entry of the list has it
    const NET_DVR_ALARM_RS485CFG before = port;
    YKConfig::SRS485LineForm line;
    line.dataBit = 3;
    line.duplex = 0;
    RS485ConfigRules::StoreLine(port, line);
    EXPECT_EQ(13u, port.dwBaudRate) << "a rate no entry shows survives";
    EXPECT_EQ(Bytes({{0, 4}, {44, 1}, {48, 1}}), kelotest::ChangedBytes(before, port));
    EXPECT_EQ(88u, port.dwSize);

    port = port0;
    RS485ConfigRules::StorePortDevice(
        port, {QStringLiteral(" ") + QString(32, QLatin1Char('N')) + QStringLiteral("X"), std::nullopt, 4});
    EXPECT_EQ(std::string(32, 'N'), std::string(reinterpret_cast<const char*>(port.sDeviceName), 32));
    EXPECT_EQ(port0.wDeviceType, port.wDeviceType) << "no type chosen: the stored one stays";
    EXPECT_EQ(4, port.wDeviceProtocol);
    for (const size_t at : kelotest::ChangedBytes(port0, port)) {
        EXPECT_TRUE(at < 4 || (at >= 4 && at < 36) || at == 38 || at == 39) << at;
    }

    const auto slot0 = kelotest::Marked<NET_DVR_ALARMHOST_RS485_SLOT_CFG>();
    const struct {
        const char* address;
        WORD stored;
    } addresses[] = {{"7", 7}, {"255", 255}, {"", 0}};
    for (const auto& a : addresses) {
        SCOPED_TRACE(a.address);
        NET_DVR_ALARMHOST_RS485_SLOT_CFG slot = slot0;
        RS485ConfigRules::StoreSlotDevice(slot, {QStringLiteral("UPS Hall"), 1, std::nullopt},
                                          QString::fromLatin1(a.address));
        EXPECT_EQ(a.stored, slot.wAddress);
        EXPECT_EQ(1, slot.wDeviceType);
        EXPECT_EQ(slot0.wDeviceProtocol, slot.wDeviceProtocol);
        EXPECT_EQ(104u, slot.dwSize);
        EXPECT_EQ(0, std::memcmp("UPS Hall\0", slot.sDeviceName, 9));
        for (const size_t at : kelotest::ChangedBytes(slot0, slot)) {
            EXPECT_TRUE(at < 38 || at == 40 || at == 41) << at;
        }
    }

    const struct {
        int index;
        int fullDuplex;
        bool choosable;
    } duplex[] = {{0, 1, true}, {1, 1, false}, {0, 0, false}, {-1, 2, false}, {1, 2, true}};
    for (const auto& d : duplex) {
        EXPECT_EQ(d.choosable, RS485ConfigRules::DuplexChoosable(d.index, d.fullDuplex)) << d.index << d.fullDuplex;
    }
}

TEST(RS485ConfigRulesTest, AProtocolListIsReadOncePerTypeUntilTheNextShowing) {
    RS485ConfigRules rules;
    std::vector<int> asked;
    const RS485ConfigRules::ProtocolReader read = [&asked](int type, NET_DVR_DEVICE_PROTO_LIST& list) {
        asked.push_back(type);
        if (type == 9) {
            return false;
        }
        EXPECT_EQ(5140u, list.dwSize);
        list.dwProtoNum = 1;
        list.struProtoType[0].dwValue = static_cast<DWORD>(type * 10);
        return true;
    };
    for (const int type : {1, 4, 1, 9, 4, 9}) {
        const std::vector<SRS485Item>* protocols = rules.Protocols(type, read);
        ASSERT_EQ(type != 9, protocols != nullptr) << type;
        if (protocols != nullptr) {
            EXPECT_EQ(std::vector<int>{type * 10}, Values(*protocols));
        }
    }
    EXPECT_EQ((std::vector<int>{1, 4, 9, 9}), asked) << "a failed read is not kept";
    rules.ClearProtocols();
    rules.Protocols(1, read);
    EXPECT_EQ(5u, asked.size());
}

class RS485PageTest : public AlarmHostWindowFixture {
protected:
    YKConfig::CRS485Config* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(4, 0);
        return dynamic_cast<YKConfig::CRS485Config*>(CurrentPage());
    }
    template <class W>
    static W* Child(QWidget* page, const char* name) {
        W* widget = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    static QComboBox* List(QWidget* page, const char* name) { return Child<QComboBox>(page, name); }
    static std::string Shown(QWidget* page, const char* name) { return List(page, name)->currentText().toStdString(); }
    static void Apply(QWidget* page) { Child<QPushButton>(page, "m_btnConfirm")->click(); }
    template <class Record>
    static Record Held(uint32_t command, int channel, const char* device = kPanel) {
        std::vector<uint8_t> block;
        Record record{};
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block));
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    template <class Record>
    static void Hold(uint32_t command, int channel, const Record& record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        ASSERT_TRUE(
            simctl::WriteDeviceConfig(kPanel, command, channel, std::vector<uint8_t>(bytes, bytes + sizeof(record))));
    }
    // The configuration writes since the log was cleared, as "command/channel".
    static std::vector<std::string> Writes() {
        std::vector<std::string> writes;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function != "NET_DVR_SetDVRConfig") {
                continue;
            }
            const size_t command = call.detail.find("command=");
            const size_t channel = call.detail.find(" channel=");
            const size_t size = call.detail.find(" size=");
            writes.push_back(call.detail.substr(command + 8, channel - command - 8) + "/" +
                             call.detail.substr(channel + 9, size - channel - 9));
        }
        return writes;
    }
    static size_t Calls(const char* function, const std::string& detail = std::string()) {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && (detail.empty() || call.detail == detail) ? 1 : 0;
        }
        return count;
    }
    static std::string Text(const BYTE* field, size_t width) {
        return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), width));
    }
};

// Port 1 slot 1 holds the demo's UPS: the slot's device with its bus
// address, the port's line settings; Apply writes the slot, then the port.
TEST_F(RS485PageTest, TheOperatorMovesTheUpsAndSpeedsUpTheBus) {
    simctl::ClearCallLog();
    YKConfig::CRS485Config* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(3, List(page, "m_cboRS485No")->count());
    EXPECT_TRUE(List(page, "m_cboRS485No")->isEnabled());
    EXPECT_EQ(4, List(page, "m_cboSlotNo")->count());
    EXPECT_EQ("UPS Hall", Child<QLineEdit>(page, "m_edtName")->text().toStdString());
    EXPECT_EQ("UPS", Shown(page, "m_cboDeviceType"));
    EXPECT_EQ("Modbus RTU", Shown(page, "m_cboProtocolType"));
    EXPECT_EQ("1", Child<QLineEdit>(page, "m_edtExAddress")->text().toStdString());
    EXPECT_EQ("9600", Shown(page, "m_cboRate"));
    EXPECT_EQ("8", Shown(page, "m_cboDataBit"));
    EXPECT_EQ("1", Shown(page, "m_cboStopBit"));
    EXPECT_EQ("NULL", Shown(page, "m_cboParity"));
    EXPECT_EQ("NULL", Shown(page, "m_cboFlowcontrol"));
    EXPECT_EQ("Half Duplex", Shown(page, "m_cboDuplex"));
    EXPECT_EQ("Control Panel", Shown(page, "m_cboWorkMode"));
    EXPECT_TRUE(List(page, "m_cboDuplex")->isEnabled()) << "port 1 runs full duplex";

    List(page, "m_cboSlotNo")->setCurrentIndex(1);
    EXPECT_EQ("Climate Hall", Child<QLineEdit>(page, "m_edtName")->text().toStdString());
    EXPECT_EQ("Temp Humidity", Shown(page, "m_cboDeviceType"));
    EXPECT_EQ("2", Child<QLineEdit>(page, "m_edtExAddress")->text().toStdString());
    List(page, "m_cboRS485No")->setCurrentIndex(1);
    EXPECT_FALSE(List(page, "m_cboDuplex")->isEnabled()) << "port 2 is half duplex only";
    List(page, "m_cboRS485No")->setCurrentIndex(0);
    List(page, "m_cboSlotNo")->setCurrentIndex(0);
    EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceProtoList", "type=1")) << "one read per type and showing";
    EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceProtoList", "type=4"));

    List(page, "m_cboWorkMode")->setCurrentIndex(1);
    EXPECT_EQ("Transparent Channel", List(page, "m_cboWorkMode")->toolTip().toStdString());
    List(page, "m_cboWorkMode")->setCurrentIndex(0);
    List(page, "m_cboDeviceType")->setCurrentIndex(2);
    EXPECT_EQ("Wiegand 485", Shown(page, "m_cboProtocolType")) << "a new type starts at its first protocol";
    List(page, "m_cboDeviceType")->setCurrentIndex(0);
    List(page, "m_cboProtocolType")->setCurrentIndex(1);
    Child<QLineEdit>(page, "m_edtName")->setText(QStringLiteral(" UPS Lobby "));
    Child<QLineEdit>(page, "m_edtExAddress")->setText(QStringLiteral("7"));
    List(page, "m_cboRate")->setCurrentIndex(4);
    const NET_DVR_ALARM_RS485CFG portBefore = Held<NET_DVR_ALARM_RS485CFG>(1189, 1);
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_EQ((std::vector<std::string>{"2055/65537", "1188/1"}), Writes());
    const auto slot = Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1);
    EXPECT_EQ("UPS Lobby", Text(slot.sDeviceName, 32));
    EXPECT_EQ(7, slot.wAddress);
    EXPECT_EQ(1, slot.wDeviceType);
    EXPECT_EQ(2, slot.wDeviceProtocol);
    const auto port = Held<NET_DVR_ALARM_RS485CFG>(1189, 1);
    EXPECT_EQ(10u, port.dwBaudRate);
    EXPECT_EQ(Bytes({{40, 1}}), kelotest::ChangedBytes(portBefore, port)) << "the port keeps its device";
    EXPECT_EQ("Climate Hall", Text(Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1 + 1).sDeviceName, 32));
    EXPECT_TRUE(TakeEvents().empty());

    page->ShowWnd();
    EXPECT_EQ(3, List(page, "m_cboRS485No")->count()) << "listed once each";
    EXPECT_EQ(0, List(page, "m_cboSlotNo")->currentIndex());
    EXPECT_EQ("UPS Lobby", Child<QLineEdit>(page, "m_edtName")->text().toStdString());
}

TEST_F(RS485PageTest, ValuesTheListsLackStayAndFieldsTakeTheirWholeWidth) {
    NET_DVR_ALARM_RS485CFG port = Held<NET_DVR_ALARM_RS485CFG>(1189, 1);
    port.dwBaudRate = 13;
    Hold(1189, 1, port);
    NET_DVR_ALARMHOST_RS485_SLOT_CFG slot = Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1);
    std::memset(slot.sDeviceName, 'D', sizeof(slot.sDeviceName));
    Hold(2056, kSlot1, slot);
    ASSERT_EQ(0u, simctl::SetAlarmHostDeviceTypes(kPanel, {{1, std::string(16, 'U'), {{1, std::string(16, 'P')}}}}));
    YKConfig::CRS485Config* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(-1, List(page, "m_cboRate")->currentIndex()) << "code 13 has no entry";
    EXPECT_EQ(std::string(32, 'D'), Child<QLineEdit>(page, "m_edtName")->text().toStdString());
    EXPECT_EQ(std::string(16, 'U'), Shown(page, "m_cboDeviceType"));
    EXPECT_EQ(std::string(16, 'P'), Shown(page, "m_cboProtocolType"));

    const QValidator* address = Child<QLineEdit>(page, "m_edtExAddress")->validator();
    ASSERT_NE(nullptr, address);
    const struct {
        const char* text;
        bool accepted;
    } typed[] = {{"0", false}, {"256", false}, {"+1", false}, {"01", false}, {"1", true}, {"255", true}};
    for (const auto& t : typed) {
        QString text = QString::fromLatin1(t.text);
        int at = text.size();
        EXPECT_EQ(t.accepted, address->validate(text, at) == QValidator::Acceptable) << t.text;
    }
    EXPECT_EQ("Address range from 1-255.", Child<QLineEdit>(page, "m_edtExAddress")->toolTip().toStdString());
    Child<QLineEdit>(page, "m_edtExAddress")->clear();
    Apply(page);
    EXPECT_EQ(13u, Held<NET_DVR_ALARM_RS485CFG>(1189, 1).dwBaudRate);
    EXPECT_EQ(0, Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1).wAddress) << "an emptied address saves 0";
    EXPECT_EQ(std::string(32, 'D'), Text(Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1).sDeviceName, 32));
}

TEST_F(RS485PageTest, AClaimOfThreeHundredTypesListsTheRecordsTwoHundredFiftySix) {
    ASSERT_EQ(0u, simctl::SetAlarmHostListClaim(kPanel, 300));
    YKConfig::CRS485Config* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(256, List(page, "m_cboDeviceType")->count());
    EXPECT_EQ("UPS", List(page, "m_cboDeviceType")->itemText(0).toStdString());
}

// Without slots the panel configures the device of port 1 alone, in the
// port's record.
TEST_F(RS485PageTest, WithoutSlotsTheDeviceIsThePortsOwn) {
    AddPanelCopy(
        "panel-noslots", "192.0.2.141",
        {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
              panel[QStringLiteral("rs485")] = QJsonObject{{QStringLiteral("local"), 2}, {QStringLiteral("slots"), 0}};
          })}});
    YKConfig::CRS485Config* page = OpenPage("192.0.2.141");
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(List(page, "m_cboRS485No")->isEnabled());
    EXPECT_TRUE(List(page, "m_cboSlotNo")->isHidden());
    EXPECT_TRUE(Child<QLineEdit>(page, "m_edtExAddress")->isHidden());
    EXPECT_TRUE(Child<QLabel>(page, "m_lblExAddress")->isHidden());
    EXPECT_FALSE(List(page, "m_cboDuplex")->isEnabled()) << "a bus without full-duplex ports";
    EXPECT_EQ("Bus 1", Child<QLineEdit>(page, "m_edtName")->text().toStdString());
    Child<QLineEdit>(page, "m_edtName")->setText(QStringLiteral("Hall Bus"));
    List(page, "m_cboDeviceType")->setCurrentIndex(1);
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_EQ((std::vector<std::string>{"1188/1"}), Writes());
    const auto port = Held<NET_DVR_ALARM_RS485CFG>(1189, 1, "panel-noslots");
    EXPECT_EQ("Hall Bus", Text(port.sDeviceName, 32));
    EXPECT_EQ(4, port.wDeviceType);
    EXPECT_EQ(1, port.wDeviceProtocol);
}

// What failed is named once, and a record not read, or not written, keeps
// what the panel holds.
struct SRS485Failure {
    const char* name;
    uint32_t command;
    int channel;
    bool atRead;
    std::vector<std::string> writes;
    const char* message;
    bool slotKept;
    bool portKept;
    // A port that failed after its slot was written says the slot was.
    bool slotSaidSaved = false;
};

class RS485FailureTest : public RS485PageTest, public ::testing::WithParamInterface<SRS485Failure> {};

TEST_P(RS485FailureTest, IsNamedOnceAndWhatWasNotReadIsNotWritten) {
    const SRS485Failure& c = GetParam();
    const auto slotBefore = Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1);
    const auto portBefore = Held<NET_DVR_ALARM_RS485CFG>(1189, 1);
    if (c.atRead) {
        simctl::FailCommand(kPanel, c.command, c.channel, NET_DVR_NETWORK_RECV_TIMEOUT);
    }
    YKConfig::CRS485Config* page = OpenPage();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    if (!c.atRead) {
        simctl::FailCommand(kPanel, c.command, c.channel, NET_DVR_NETWORK_RECV_TIMEOUT);
    }
    Child<QLineEdit>(page, "m_edtName")->setText(QStringLiteral("Renamed"));
    List(page, "m_cboParity")->setCurrentIndex(2);
    simctl::ClearCallLog();
    Apply(page);
    const std::vector<std::string> more = TakeEvents();
    events.insert(events.end(), more.begin(), more.end());
    EXPECT_EQ(c.writes, Writes());
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find(c.message)) << events[0];
    EXPECT_EQ(
        c.slotSaidSaved,
        events[0].find("The external device of slot 1 was saved; the port's parameters were not.") != std::string::npos)
        << events[0];
    const auto slotAfter = Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1);
    const auto portAfter = Held<NET_DVR_ALARM_RS485CFG>(1189, 1);
    EXPECT_EQ(c.slotKept, std::memcmp(&slotBefore, &slotAfter, sizeof(slotBefore)) == 0);
    EXPECT_EQ(c.portKept, std::memcmp(&portBefore, &portAfter, sizeof(portBefore)) == 0);
}

INSTANTIATE_TEST_SUITE_P(
    RS485Page, RS485FailureTest,
    ::testing::Values(
        SRS485Failure{"PortRead", 1189, 1, true, {"2055/65537"}, "Get RS485 failed.", false, true},
        SRS485Failure{"SlotRead", 2056, kSlot1, true, {"1188/1"}, "Get RS485 failed.", true, false},
        SRS485Failure{"SlotWrite", 2055, kSlot1, false, {"2055/65537"}, "Save RS485 failed.", true, true},
        SRS485Failure{"PortWrite", 1188, 1, false, {"2055/65537", "1188/1"}, "Save RS485 failed.", false, true, true}),
    [](const ::testing::TestParamInfo<SRS485Failure>& info) { return std::string(info.param.name); });

TEST_F(RS485PageTest, WithoutATypeListTheRowsGoAndTheStoredTypeStays) {
    simctl::FailNextCall("NET_DVR_GetDeviceTypeList", NET_DVR_NETWORK_RECV_TIMEOUT);
    YKConfig::CRS485Config* page = OpenPage();
    ASSERT_NE(nullptr, page);
    for (const char* row : {"m_lblDeviceType", "m_cboDeviceType", "m_lblProtocolType", "m_cboProtocolType"}) {
        EXPECT_TRUE(Child<QWidget>(page, row)->isHidden()) << row;
    }
    EXPECT_EQ("UPS Hall", Child<QLineEdit>(page, "m_edtName")->text().toStdString());
    Child<QLineEdit>(page, "m_edtName")->setText(QStringLiteral("UPS West"));
    Apply(page);
    const auto slot = Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1);
    EXPECT_EQ("UPS West", Text(slot.sDeviceName, 32));
    EXPECT_EQ(1, slot.wDeviceType);
    EXPECT_EQ(1, slot.wDeviceProtocol);
    EXPECT_TRUE(TakeEvents().empty());
}

// A type whose protocols cannot be read shows none; the slot's own name
// and address still show, so Apply cannot write the slot shown before
// over this one, and the stored protocol stays.
TEST_F(RS485PageTest, AProtocolListThatCannotBeReadLeavesTheDeviceShown) {
    simctl::FailNextCall("NET_DVR_GetDeviceProtoList", NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    YKConfig::CRS485Config* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, List(page, "m_cboProtocolType")->count());
    EXPECT_EQ("UPS Hall", Child<QLineEdit>(page, "m_edtName")->text().toStdString());
    EXPECT_EQ("1", Child<QLineEdit>(page, "m_edtExAddress")->text().toStdString());
    EXPECT_EQ("9600", Shown(page, "m_cboRate"));
    List(page, "m_cboSlotNo")->setCurrentIndex(1);
    EXPECT_EQ("Climate Hall", Child<QLineEdit>(page, "m_edtName")->text().toStdString());
    EXPECT_EQ("2", Child<QLineEdit>(page, "m_edtExAddress")->text().toStdString());
    Child<QLineEdit>(page, "m_edtExAddress")->setText(QStringLiteral("3"));
    Apply(page);
    const auto slot = Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1 + 1);
    EXPECT_EQ("Climate Hall", Text(slot.sDeviceName, 32));
    EXPECT_EQ(3, slot.wAddress);
    EXPECT_EQ(1, slot.wDeviceProtocol);
    EXPECT_EQ("UPS Hall", Text(Held<NET_DVR_ALARMHOST_RS485_SLOT_CFG>(2056, kSlot1).sDeviceName, 32));
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
}  // namespace rs485page
