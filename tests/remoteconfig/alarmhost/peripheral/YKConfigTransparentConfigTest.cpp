/*
 * Tests the transparent channel settings first as rules on a record in memory, then through the
 * CTransparentConfig page on a simulated panel. The record belongs to one serial port and holds
 * either five client entries or one local port with five server entries over the same bytes, so
 * its work mode decides how the rest is read. That is why so many checks compare whole records: an
 * edit may change the shown entry alone, while a change of mode starts the other layout from
 * zeros. The page tests set up the device before opening the page, and clear the call log before
 * the click they count.
 */
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/ToolTip/CToolTip.h"
#include "SerialAbility.h"
#include "peripheral/CTransparentConfig.h"
#include "peripheral/TransparentConfigRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

// The alarm panel's transparent channel page: the port condition, the
// lists a serial capability gives, a channel shown in the panel's mode and
// what Apply writes of the port's record, then the page through the
// configuration window on the demo panel (RS-485 1 a client with channel 1
// to 198.51.100.40:9000, RS-232 1 a server on local port 9100).
namespace transparentpage {
namespace {

using YKConfig::STransparentForm;
using YKConfig::TransparentConfigRules;
using ykremwindow::AlarmHostWindowFixture;

// The simulator's name for the device the page tests change; the window reaches the demo panel
// through kDemoPanel, an address.
constexpr const char* kPanel = "alarm-panel";
// An RS-232 port is its number with the top bit set. As an int this is -2147483647, and that is
// the form in which Calls writes it into the text it looks for.
constexpr int kRS232Port1 = static_cast<int>(0x80000001u);
// Places of the entries in the record, counted in bytes. Client channel 2 takes 8 + 168 = 176 to
// 343. Server entries begin four bytes later, behind the local port in bytes 8 and 9, so server
// channel 3 takes 12 + 2 * 164 = 340 to 503.
constexpr size_t kClientAt = 8;
constexpr size_t kClientBytes = 168;
constexpr size_t kServerAt = 12;
constexpr size_t kServerBytes = 164;

// Compares every byte, including reserved ones that no field check would look at.
bool SameBytes(const NET_DVR_TRANSPARENT_CHAN_CFG& a, const NET_DVR_TRANSPARENT_CHAN_CFG& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The positions from the first byte up to, but not including, from + bytes: Span(176, 168) ends at
// 343.
std::set<size_t> Span(size_t from, size_t bytes) {
    std::set<size_t> span;
    for (size_t i = from; i < from + bytes; ++i) {
        span.insert(i);
    }
    return span;
}

// A serial capability whose first RS-485 entry has `rs485Channels` (none:
// no RS-485 part) in `modes`; the RS-232 part as the demo's.
std::string SerialDocument(int rs485Channels, const char* modes, bool rs485 = true) {
    std::string text =
        "<SerialAbility version=\"2.0\"><RS232><RS232Num>1</RS232Num><RS232Entry><TransParentChan>"
        "<transParentChanNum>5</transParentChanNum><workMode opt=\"1,2\"/></TransParentChan>"
        "</RS232Entry></RS232>";
    // Without the flag the RS-485 element is left out altogether, which is not the same as an
    // element with zero channels. The channel count and modes passed in are then not used.
    if (rs485) {
        text += "<RS485><RS485Num>2</RS485Num><RS485Entry><TransParentChan><transParentChanNum>" +
                std::to_string(rs485Channels) + "</transParentChanNum><workMode opt=\"" + modes +
                "\"/></TransParentChan></RS485Entry></RS485>";
    }
    return text + "</SerialAbility>";
}

// Covers what the page builds its lists from: the port number used as the condition of a read, and
// the ports, modes and channels taken from a capability.
TEST(TransparentConfigRulesTest, PortsListsAndModesFollowTheCapability) {
    const struct {
        int type;
        int number;
        uint32_t condition;
    } conditions[] = {{0, 1, 1u}, {0, 3, 3u}, {1, 1, 0x80000001u}, {1, 2, 0x80000002u}, {2, 1, 0u}, {0, 0, 0u}};
    // Type 0 gives the port number itself and type 1 the number with the top bit set, so port 2
    // becomes 0x80000002. An unknown type or port 0 gives 0, which therefore stands for no port.
    for (const auto& c : conditions) {
        EXPECT_EQ(c.condition, TransparentConfigRules::PortCondition(c.type, c.number)) << c.type << "/" << c.number;
    }

    const struct {
        std::string document;
        int type;
        bool present;
        int ports;
        std::vector<int> modes;
        int channels;
    } documents[] = {
        {SerialDocument(5, "1,2"), 0, true, 2, {1, 2}, 5},     {SerialDocument(7, "2"), 0, true, 2, {2}, 7},
        {SerialDocument(3, "3,1,client"), 0, true, 2, {1}, 3}, {SerialDocument(0, "", false), 0, false, 0, {}, 0},
        {SerialDocument(0, "", false), 1, true, 1, {1, 2}, 5},
    };
    // Mode words that are not 1 or 2 are dropped, so "3,1,client" leaves mode 1 alone. The last
    // two rows use one document without an RS-485 part: type 0 is then absent with empty lists,
    // while type 1 is still read in full.
    for (const auto& d : documents) {
        SCOPED_TRACE(d.document);
        const YKConfig::SerialAbility ability(d.document);
        const YKConfig::STransparentLists lists = TransparentConfigRules::ListsOf(ability, d.type);
        EXPECT_EQ(d.present, lists.present);
        EXPECT_EQ(d.ports, lists.ports);
        std::vector<int> modes;
        for (const YKConfig::STransparentItem& item : lists.modes) {
            modes.push_back(item.value);
        }
        EXPECT_EQ(d.modes, modes);
        EXPECT_EQ(d.channels, lists.channels);
    }
    EXPECT_EQ("Server Mode", TransparentConfigRules::ModeItems({"2"}).front().text.toStdString());
}

// A channel is shown from the record only when the mode asked for is the record's own. Channel
// numbers start at 1, so channel 2 is entry 1 of the array.
TEST(TransparentConfigRulesTest, AChannelShowsOnlyInThePanelsMode) {
    auto record = kelotest::Marked<NET_DVR_TRANSPARENT_CHAN_CFG>();
    record.byWorkMode = 1;
    // The address has 13 characters and the three zeros fill the field to its 16 bytes, so no
    // marked byte is left behind the text.
    std::memcpy(record.struClient[1].sIpAddress, "198.51.100.41\0\0\0", 16);
    record.struClient[1].wRemotePort = 9001;
    record.struClient[1].byEnable = 0;
    const YKConfig::STransparentChannelView client = TransparentConfigRules::Channel(record, 1, 2);
    EXPECT_FALSE(client.enabled);
    EXPECT_EQ("198.51.100.41", client.address.toStdString());
    EXPECT_EQ("9001", client.port.toStdString());
    // Fills the field to its last byte, without a terminator. Reading it as an ordinary C string
    // would run on into the bytes that follow.
    std::memset(record.struClient[0].sIpAddress, '7', 16);
    EXPECT_EQ(std::string(16, '7'), TransparentConfigRules::Channel(record, 1, 1).address.toStdString())
        << "a full address is read within its field";

    // The record is in mode 1. Mode 2 exists but is not the record's, and mode 3 is unknown; both
    // must give an empty view, since the bytes would be read under the wrong layout.
    for (const int mode : {2, 3}) {
        const YKConfig::STransparentChannelView other = TransparentConfigRules::Channel(record, mode, 2);
        EXPECT_FALSE(other.enabled) << mode;
        EXPECT_TRUE(other.address.isEmpty() && other.port.isEmpty()) << mode;
    }
    // The record has entries for channels 1 to 5. Channel 0 and those above 5 give an empty view
    // instead of reading outside the array.
    for (const int channel : {0, 6, 7}) {
        EXPECT_TRUE(TransparentConfigRules::Channel(record, 1, channel).address.isEmpty()) << channel;
    }
    // Turns the same record into a server one. The two layouts share their bytes, so the fields
    // checked below are set anew after the change of mode.
    record.byWorkMode = 2;
    record.struServer.wLocalPort = 9100;
    record.struServer.struChan[4].byEnable = 1;
    const YKConfig::STransparentChannelView server = TransparentConfigRules::Channel(record, 2, 5);
    EXPECT_TRUE(server.enabled);
    // The port shown for channel 5 is the record's one local port; server entries have none of
    // their own.
    EXPECT_EQ("9100", server.port.toStdString());
}

// In the panel's mode only the shown channel's entry changes (and, for a
// server, the port's one local port); another mode starts from zeros.
TEST(TransparentConfigRulesTest, ApplyChangesTheShownChannelOnly) {
    const struct {
        const char* name;
        int held;
        STransparentForm form;
        std::set<size_t> allowed;
        bool zeroed;
    } cases[] = {
        {"client channel 2",
         1,
         {1, 2, true, QStringLiteral(" 198.51.100.42 "), QStringLiteral("9002")},
         Span(kClientAt + kClientBytes, kClientBytes),
         false},
        {"server channel 3",
         2,
         {2, 3, false, QStringLiteral("198.51.100.43"), QStringLiteral("9103")},
         [] {
             std::set<size_t> span = Span(kServerAt + 2 * kServerBytes, kServerBytes);
             span.insert({8, 9});
             return span;
         }(),
         false},
        {"server from client", 1, {2, 1, true, QStringLiteral("198.51.100.44"), QStringLiteral("x")}, {}, true},
    };
    // The first two cases keep the mode and name the bytes that may change; the last one changes
    // it and is compared with a record built from nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = kelotest::Marked<NET_DVR_TRANSPARENT_CHAN_CFG>();
        before.dwSize = 1000;
        before.byWorkMode = static_cast<BYTE>(c.held);
        NET_DVR_TRANSPARENT_CHAN_CFG record = before;
        ASSERT_TRUE(TransparentConfigRules::Store(record, c.form));
        EXPECT_EQ(1000u, record.dwSize);
        EXPECT_EQ(c.form.mode, record.byWorkMode);
        if (!c.zeroed) {
            // Every changed byte must lie in the allowed span, which is 176 to 343 for client
            // channel 2. For server channel 3, bytes 8 and 9 are allowed as well, because the port
            // typed there is the one that all server channels share.
            for (const size_t at : kelotest::ChangedBytes(before, record)) {
                EXPECT_EQ(1u, c.allowed.count(at)) << "byte " << at;
            }
            continue;
        }
        // The expected record keeps the size and nothing else of the old one. The port text "x" is
        // no number and is stored as 0, so the local port is left out here; the address needs no
        // terminator copied, as the rest is zero already.
        NET_DVR_TRANSPARENT_CHAN_CFG expected{};
        expected.dwSize = 1000;
        expected.byWorkMode = 2;
        expected.struServer.struChan[0].byEnable = 1;
        std::memcpy(expected.struServer.struChan[0].sIpAddress, "198.51.100.44", 13);
        EXPECT_EQ(std::set<size_t>(), kelotest::ChangedBytes(expected, record)) << "a port that is no number is 0";
    }

    NET_DVR_TRANSPARENT_CHAN_CFG record{};
    record.byWorkMode = 1;
    // The address has 21 characters and the field 16 bytes, so the text ends after the fifth digit
    // behind the dot, with no terminator.
    ASSERT_TRUE(TransparentConfigRules::Store(record, {1, 1, true, QStringLiteral("1234567890.1234567890"), "0"}));
    EXPECT_EQ("1234567890.12345", std::string(record.struClient[0].sIpAddress, 16)) << "cut at its 16 bytes";
    // The reserved bytes are looked at too, to see that the part cut off was not written into
    // them.
    EXPECT_EQ(0, record.struClient[0].byRes2[0]);

    const auto marked = kelotest::Marked<NET_DVR_TRANSPARENT_CHAN_CFG>();
    const STransparentForm refused[] = {
        {1, 6, true, QStringLiteral("198.51.100.40"), QStringLiteral("9000")},
        {1, 0, true, QStringLiteral("198.51.100.40"), QStringLiteral("9000")},
        {3, 1, true, QStringLiteral("198.51.100.40"), QStringLiteral("9000")},
        {1, 1, true, QStringLiteral("198.51.100.40"), QStringLiteral("70000")},
        {2, 1, true, QStringLiteral("198.51.100.40"), QStringLiteral("-1")},
    };
    // Channels 6 and 0, mode 3 and ports 70000 and -1 are refused, and a refusal must leave the
    // record as it was, with no field half stored. Note the contrast with "x" above: a text that
    // is no number is taken as 0, while a number out of range is refused.
    for (const STransparentForm& form : refused) {
        NET_DVR_TRANSPARENT_CHAN_CFG kept = marked;
        EXPECT_FALSE(TransparentConfigRules::Store(kept, form)) << form.channel << " " << form.port.toStdString();
        EXPECT_EQ(0, std::memcmp(&kept, &marked, sizeof(kept)));
    }
    // The upper limit is 65535 itself, the largest value of a 16-bit port. An empty field is
    // accepted as well.
    EXPECT_TRUE(TransparentConfigRules::PortAccepted(QStringLiteral("65535")));
    EXPECT_FALSE(TransparentConfigRules::PortAccepted(QStringLiteral("65536")));
    EXPECT_TRUE(TransparentConfigRules::PortAccepted(QString()));
}

// A form that still shows the record as the page showed it writes nothing:
// the panel's mode is kept even when no list offers it.
TEST(TransparentConfigRulesTest, AFormLeftAsShownIsUntouched) {
    auto record = kelotest::Marked<NET_DVR_TRANSPARENT_CHAN_CFG>();
    record.byWorkMode = 1;
    record.struClient[1].byEnable = 1;
    std::memcpy(record.struClient[1].sIpAddress, "198.51.100.41\0\0\0", 16);
    record.struClient[1].wRemotePort = 9001;
    const QString address = QStringLiteral("198.51.100.41");
    const QString port = QStringLiteral("9001");
    const struct {
        const char* what;
        int shownMode;
        STransparentForm form;
        bool untouched;
    } cases[] = {
        {"as shown", 1, {1, 2, true, address, port}, true},
        {"switched off", 1, {1, 2, false, address, port}, false},
        {"another address", 1, {1, 2, true, QStringLiteral("198.51.100.42"), port}, false},
        {"another port", 1, {1, 2, true, address, QStringLiteral("9002")}, false},
        {"another mode chosen, left empty", 1, {2, 2, false, QString(), QString()}, false},
        {"a mode no list offers, shown empty", 2, {2, 2, false, QString(), QString()}, true},
        {"a mode no list offers, filled in", 2, {2, 2, true, address, port}, false},
    };
    // Untouched needs the mode the page showed, not just the record's. An empty form in mode 2 is
    // untouched when the page had shown mode 2 for want of the record's mode 1, but the same form
    // counts as an edit when the page had shown mode 1 and the operator moved to mode 2.
    for (const auto& c : cases) {
        EXPECT_EQ(c.untouched, TransparentConfigRules::Untouched(record, c.shownMode, c.form)) << c.what;
    }
}

// Opens the page on the demo panel or on a copy with another serial capability, and reads or
// places the record of a port directly in the simulator.
class TransparentPageTest : public AlarmHostWindowFixture {
protected:
    // Gives null when the window does not open or another kind of page is current.
    YKConfig::CTransparentConfig* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(8, 4);
        return dynamic_cast<YKConfig::CTransparentConfig*>(CurrentPage());
    }
    // The copy has to exist before the window connects to it, so both steps are kept together here
    // in that order.
    YKConfig::CTransparentConfig* OpenCopy(const char* id, const char* address, const std::string& serial) {
        AddPanelCopy(id, address,
                     {{QStringLiteral("abilities"), PanelAbilitiesWith(16, nullptr, QString::fromStdString(serial))}});
        return OpenPage(address);
    }
    // A widget that is not found is reported under its name and returned as null; the small
    // helpers below all go through this lookup.
    template <class W>
    static W* Child(QWidget* page, const char* name) {
        W* widget = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    static QComboBox* List(QWidget* page, const char* name) { return Child<QComboBox>(page, name); }
    static QLineEdit* Edit(QWidget* page, const char* name) { return Child<QLineEdit>(page, name); }
    static QCheckBox* Enable(QWidget* page) { return Child<QCheckBox>(page, "m_pCheckBox_TransChanEnable"); }
    static std::vector<std::string> Items(QWidget* page, const char* name) {
        std::vector<std::string> items;
        QComboBox* box = List(page, name);
        for (int i = 0; i < box->count(); ++i) {
            items.push_back(box->itemText(i).toStdString());
        }
        return items;
    }
    // Clicks at once instead of returning the button. On a disabled button QAbstractButton::click
    // does nothing, which the failure test at the end relies on.
    static void Apply(QWidget* page) { Child<QPushButton>(page, "m_pPushButtonApply")->click(); }
    // Reads the record of one port from the device, where the channel argument is the port
    // condition and not a transparent channel. The limited copy into a zeroed record keeps a block
    // of another size from running past the end.
    static NET_DVR_TRANSPARENT_CHAN_CFG Held(int channel, const char* device = kPanel) {
        std::vector<uint8_t> block;
        NET_DVR_TRANSPARENT_CHAN_CFG record{};
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, 10003, channel, &block));
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    // Places a record on the device without going through the page. It is called before the page
    // is opened, so that the page loads it.
    static void Hold(int channel, const NET_DVR_TRANSPARENT_CHAN_CFG& record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        ASSERT_TRUE(
            simctl::WriteDeviceConfig(kPanel, 10003, channel, std::vector<uint8_t>(bytes, bytes + sizeof(record))));
    }
    // Counts calls whose logged detail begins with this command and port. The blank at the end
    // closes the number, so port 1 does not also count port 10.
    static size_t Calls(const char* function, int command, int channel) {
        const std::string detail = "command=" + std::to_string(command) + " channel=" + std::to_string(channel) + " ";
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // rfind with position 0 tests the very beginning of the text without searching the
            // rest of it.
            count += call.function == function && call.detail.rfind(detail, 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // A full address field has no terminator, so the length is limited to its 16 bytes.
    static std::string Text(const char* field) { return std::string(field, strnlen(field, 16)); }
};

// Follows an operator from the loaded client channel 1 to a second one, and checks that enabling
// channel 2 leaves channel 1 as it was on the panel.
TEST_F(TransparentPageTest, TheOperatorEnablesASecondClientChannel) {
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ((std::vector<std::string>{"RS485", "RS232"}), Items(page, "m_pComboBox_RsType"));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), Items(page, "m_pComboBox_RsNum"));
    EXPECT_EQ((std::vector<std::string>{"Client Mode", "Server Mode"}), Items(page, "m_pComboBox_TransChanMode"));
    EXPECT_EQ(5, List(page, "m_pComboBox_TransChanNum")->count());
    EXPECT_EQ("Client Mode", List(page, "m_pComboBox_TransChanMode")->currentText().toStdString());
    EXPECT_TRUE(Enable(page)->isChecked());
    EXPECT_EQ("198.51.100.40", Edit(page, "m_pLineEdit_IP")->text().toStdString());
    EXPECT_EQ("9000", Edit(page, "m_pLineEdit_RemotePort")->text().toStdString());
    // A client entry has a remote port, so the local port and its label are hidden. In server mode
    // the two change places, as the test of another mode shows.
    EXPECT_TRUE(Edit(page, "m_pLineEdit_LocalPort")->isHidden());
    EXPECT_TRUE(Child<QLabel>(page, "m_pLabel_LocalPort")->isHidden());
    EXPECT_FALSE(Edit(page, "m_pLineEdit_RemotePort")->isHidden());

    // Index 1 is channel 2, which the panel holds switched off.
    List(page, "m_pComboBox_TransChanNum")->setCurrentIndex(1);
    EXPECT_FALSE(Enable(page)->isChecked());
    EXPECT_FALSE(List(page, "m_pComboBox_TransChanNum")->isEnabled()) << "an unchecked Enable holds the channel";
    EXPECT_FALSE(Edit(page, "m_pLineEdit_IP")->isEnabled());
    // The box comes first, because the channel list and the address are locked until it is ticked.
    Enable(page)->setChecked(true);
    EXPECT_TRUE(List(page, "m_pComboBox_TransChanNum")->isEnabled());
    Edit(page, "m_pLineEdit_IP")->setText(QStringLiteral("198.51.100.41"));
    Edit(page, "m_pLineEdit_RemotePort")->setText(QStringLiteral("9001"));
    Apply(page);
    // Read from the device after the click: channel 2 carries the typed values, and the mode is
    // still client.
    const NET_DVR_TRANSPARENT_CHAN_CFG held = Held(1);
    EXPECT_EQ(1, held.byWorkMode);
    EXPECT_EQ(1, held.struClient[1].byEnable);
    EXPECT_EQ("198.51.100.41", Text(held.struClient[1].sIpAddress));
    EXPECT_EQ(9001, held.struClient[1].wRemotePort);
    EXPECT_EQ(1, held.struClient[0].byEnable) << "channel 1 is still enabled on the panel";
    EXPECT_EQ("198.51.100.40", Text(held.struClient[0].sIpAddress));
    EXPECT_EQ(9000, held.struClient[0].wRemotePort);
    EXPECT_TRUE(TakeEvents().empty());
}

// The page counterpart of the rule test on a marked record: loading, choosing a channel, editing
// and saving together may change nothing but the entry on show.
TEST_F(TransparentPageTest, ApplyInThePanelsModeChangesTheShownEntryAlone) {
    auto before = kelotest::Marked<NET_DVR_TRANSPARENT_CHAN_CFG>();
    before.dwSize = 1000;
    before.byWorkMode = 1;
    Hold(1, before);
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // A precondition: with the box unchecked the channel list would be locked, and an operator
    // could not do the next step.
    ASSERT_TRUE(Enable(page)->isChecked()) << "the marked entry's enable byte is not 0";
    List(page, "m_pComboBox_TransChanNum")->setCurrentIndex(1);
    Enable(page)->setChecked(true);
    Edit(page, "m_pLineEdit_IP")->setText(QStringLiteral("198.51.100.42"));
    Edit(page, "m_pLineEdit_RemotePort")->setText(QStringLiteral("9002"));
    Apply(page);
    for (const size_t at : kelotest::ChangedBytes(before, Held(1))) {
        // Only the bytes of client channel 2, 176 to 343, may differ.
        EXPECT_EQ(1u, Span(kClientAt + kClientBytes, kClientBytes).count(at)) << "byte " << at;
    }
    // Guards against an empty result: the loop above would also pass if nothing at all had been
    // written.
    EXPECT_EQ(9002, Held(1).struClient[1].wRemotePort);
}

TEST_F(TransparentPageTest, AnotherModeStartsItsLayoutFromZeros) {
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Index 1 is Server Mode, while the record read from the panel is a client one. The form must
    // empty itself, since the client values mean nothing in the server layout.
    List(page, "m_pComboBox_TransChanMode")->setCurrentIndex(1);
    EXPECT_TRUE(Edit(page, "m_pLineEdit_IP")->text().isEmpty());
    EXPECT_TRUE(Edit(page, "m_pLineEdit_LocalPort")->text().isEmpty());
    EXPECT_FALSE(Enable(page)->isChecked());
    EXPECT_FALSE(Edit(page, "m_pLineEdit_LocalPort")->isHidden());
    EXPECT_TRUE(Edit(page, "m_pLineEdit_RemotePort")->isHidden());
    Enable(page)->setChecked(true);
    Edit(page, "m_pLineEdit_IP")->setText(QStringLiteral("198.51.100.50"));
    Edit(page, "m_pLineEdit_LocalPort")->setText(QStringLiteral("9200"));
    Apply(page);
    // Built from zeros, so the comparison also proves that nothing of the old client entry is left
    // in the bytes both layouts use. No difference in any byte is allowed.
    NET_DVR_TRANSPARENT_CHAN_CFG expected{};
    expected.dwSize = 1000;
    expected.byWorkMode = 2;
    expected.struServer.wLocalPort = 9200;
    expected.struServer.struChan[0].byEnable = 1;
    std::memcpy(expected.struServer.struChan[0].sIpAddress, "198.51.100.50", 13);
    EXPECT_EQ(std::set<size_t>(), kelotest::ChangedBytes(expected, Held(1)));
}

// A work mode the page offers no entry for: the page shows another mode
// empty, and an untouched Apply leaves the panel's record as it holds it.
TEST_F(TransparentPageTest, AnUntouchedApplyKeepsAModeThePageDoesNotOffer) {
    auto before = kelotest::Marked<NET_DVR_TRANSPARENT_CHAN_CFG>();
    before.dwSize = 1000;
    // Neither client nor server, so the mode list has no entry for it and the page has to show one
    // of its own modes instead.
    before.byWorkMode = 7;
    Hold(1, before);
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Edit(page, "m_pLineEdit_IP")->text().isEmpty());
    simctl::ClearCallLog();
    Apply(page);
    // Without the check for an untouched form, the click would store the mode shown by the page
    // and clear the marked entries.
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 10004, 1));
    EXPECT_EQ(std::set<size_t>(), kelotest::ChangedBytes(before, Held(1)));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(TransparentPageTest, RS232PortOneIsAServerOfItsOwn) {
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    // Choosing the other port type reads its record at once, with no click; the log was cleared
    // just before, so the single read counted is this one.
    List(page, "m_pComboBox_RsType")->setCurrentIndex(1);
    EXPECT_EQ(1u, Calls("NET_DVR_GetDVRConfig", 10003, kRS232Port1)) << "RS-232 1 is 0x80000001";
    EXPECT_EQ((std::vector<std::string>{"1"}), Items(page, "m_pComboBox_RsNum"));
    EXPECT_EQ("Server Mode", List(page, "m_pComboBox_TransChanMode")->currentText().toStdString());
    EXPECT_EQ("9100", Edit(page, "m_pLineEdit_LocalPort")->text().toStdString());
    EXPECT_TRUE(Edit(page, "m_pLineEdit_RemotePort")->isHidden());
    // Taken before the save, to compare RS-485 port 1 with itself afterwards. Both ports have the
    // number 1 and differ only in the top bit of the condition, so a lost bit would write to the
    // wrong port.
    const NET_DVR_TRANSPARENT_CHAN_CFG rs485 = Held(1);
    Enable(page)->setChecked(true);
    Edit(page, "m_pLineEdit_IP")->setText(QStringLiteral("198.51.100.60"));
    Edit(page, "m_pLineEdit_LocalPort")->setText(QStringLiteral("9101"));
    Apply(page);
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 10004, kRS232Port1));
    const NET_DVR_TRANSPARENT_CHAN_CFG rs232 = Held(kRS232Port1);
    EXPECT_EQ(9101, rs232.struServer.wLocalPort);
    EXPECT_EQ("198.51.100.60", Text(rs232.struServer.struChan[0].sIpAddress));
    EXPECT_TRUE(SameBytes(rs485, Held(1))) << "RS-485 1 keeps its block";
}

TEST_F(TransparentPageTest, APortAboveSixtyFiveThousandIsRefusedAtItsField) {
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const NET_DVR_TRANSPARENT_CHAN_CFG before = Held(1);
    Edit(page, "m_pLineEdit_RemotePort")->setText(QStringLiteral("70000"));
    // Hides a tip that may still be up from earlier, so a visible one after the click was raised
    // by that click.
    YKConfig::CToolTip::HideTipImmediately();
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    EXPECT_EQ("Port ranges from 0 to 65535.", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 10004, 1));
    // The refusal comes before any call, so the device's record is the same byte for byte.
    EXPECT_TRUE(SameBytes(before, Held(1)));
}

TEST_F(TransparentPageTest, AnAddressThatIsNoIpv4AddressIsRefusedAtItsField) {
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const NET_DVR_TRANSPARENT_CHAN_CFG before = Held(1);
    // One address with a part above 255, one with three parts, one with five and one that is a
    // word. Tip and log are reset in each round, so no address passes on the result of the one
    // before.
    for (const char* address : {"999.1.1.1", "198.51.100", "198.51.100.40.1", "panel"}) {
        Edit(page, "m_pLineEdit_IP")->setText(QString::fromLatin1(address));
        YKConfig::CToolTip::HideTipImmediately();
        simctl::ClearCallLog();
        Apply(page);
        EXPECT_TRUE(YKConfig::CToolTip::isVisible()) << address;
        EXPECT_EQ("IP address is not correct.", YKConfig::CToolTip::text().toStdString()) << address;
        EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 10004, 1)) << address;
        EXPECT_TRUE(SameBytes(before, Held(1))) << address;
    }
    // The positive case after the refusals: blanks around a valid address are accepted and are not
    // stored with it.
    Edit(page, "m_pLineEdit_IP")->setText(QStringLiteral(" 198.51.100.42 "));
    Apply(page);
    EXPECT_EQ("198.51.100.42", Text(Held(1).struClient[0].sIpAddress));
    EXPECT_TRUE(TakeEvents().empty());
}

// The capability may promise more channels than the record has room for. The list then shows all
// seven, but the record has five entries, so channels 6 and 7 can be chosen and not saved.
TEST_F(TransparentPageTest, SevenChannelsOfferedShowFiveAndTheRestAreRefused) {
    YKConfig::CTransparentConfig* page = OpenCopy("panel-seven", "192.0.2.142", SerialDocument(7, "1,2"));
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(7, List(page, "m_pComboBox_TransChanNum")->count());
    const NET_DVR_TRANSPARENT_CHAN_CFG before = Held(1, "panel-seven");
    // Index 5 is channel 6, the first without an entry. The fields are not refilled for it and
    // keep the values of channel 1, which makes it important that Apply does not write them
    // anywhere.
    List(page, "m_pComboBox_TransChanNum")->setCurrentIndex(5);
    EXPECT_EQ("198.51.100.40", Edit(page, "m_pLineEdit_IP")->text().toStdString()) << "channel 6 shows nothing";
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 10004, 1));
    EXPECT_TRUE(SameBytes(before, Held(1, "panel-seven")));
}

// With one mode in the capability the page has to offer that one alone. The save is then expected
// in mode 2, with the typed local port in the server layout.
TEST_F(TransparentPageTest, AServerOnlyPortOffersServerMode) {
    YKConfig::CTransparentConfig* page = OpenCopy("panel-server", "192.0.2.143", SerialDocument(5, "2"));
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<std::string>{"Server Mode"}), Items(page, "m_pComboBox_TransChanMode"));
    Enable(page)->setChecked(true);
    Edit(page, "m_pLineEdit_LocalPort")->setText(QStringLiteral("9300"));
    Apply(page);
    const NET_DVR_TRANSPARENT_CHAN_CFG held = Held(1, "panel-server");
    EXPECT_EQ(2, held.byWorkMode);
    EXPECT_EQ(9300, held.struServer.wLocalPort);
}

TEST_F(TransparentPageTest, WithoutAnRS485PartItsListsAreOff) {
    YKConfig::CTransparentConfig* page = OpenCopy("panel-rs232", "192.0.2.144", SerialDocument(0, "", false));
    ASSERT_NE(nullptr, page);
    // The type list still offers both kinds of port; it is the lists below it that are emptied and
    // locked for the kind the panel does not have.
    EXPECT_EQ((std::vector<std::string>{"RS485", "RS232"}), Items(page, "m_pComboBox_RsType"));
    for (const char* list : {"m_pComboBox_RsNum", "m_pComboBox_TransChanMode", "m_pComboBox_TransChanNum"}) {
        EXPECT_FALSE(List(page, list)->isEnabled()) << list;
        EXPECT_EQ(0, List(page, list)->count()) << list;
    }
    // RS-232 fills the lists first, so the way back has something to clear; otherwise empty lists
    // would prove little.
    List(page, "m_pComboBox_RsType")->setCurrentIndex(1);
    EXPECT_TRUE(List(page, "m_pComboBox_RsNum")->isEnabled());
    EXPECT_EQ("Server Mode", List(page, "m_pComboBox_TransChanMode")->currentText().toStdString());
    // A trap for the way back: if the page read port 1 of a kind the panel does not have, the
    // failure would give a message, and the check for no events at the end would catch it.
    simctl::FailCommand("panel-rs232", 10003, 1, NET_DVR_NETWORK_RECV_TIMEOUT);
    List(page, "m_pComboBox_RsType")->setCurrentIndex(0);
    EXPECT_FALSE(List(page, "m_pComboBox_TransChanNum")->isEnabled()) << "RS-232's channels do not pass for RS-485's";
    EXPECT_EQ(0, List(page, "m_pComboBox_TransChanNum")->count());
    EXPECT_TRUE(TakeEvents().empty());
}

// Goes through four failures in one window: a read the panel does not support, a read that times
// out, the same for another port, and a write. Each has its own wording and its own effect on the
// page.
TEST_F(TransparentPageTest, FailuresSpeakInTheirOwnWords) {
    // Not supported is the case that disables the whole page, and its message carries no page
    // title.
    simctl::FailCommand(kPanel, 10003, 1, NET_DVR_NOSUPPORT);
    YKConfig::CTransparentConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->isEnabled()) << "ShowWnd said false";
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0)) << events[0];
    EXPECT_EQ(std::string::npos, events[0].find("Transparent Channel Config")) << events[0];

    // The same command and port now fail with a timeout. This may pass, so the page stays enabled,
    // and the message names the page.
    simctl::FailCommand(kPanel, 10003, 1, NET_DVR_NETWORK_RECV_TIMEOUT);
    Visit(0, 0);
    Visit(8, 4);
    // The page is fetched again after each return to it instead of using the earlier pointer.
    page = dynamic_cast<YKConfig::CTransparentConfig*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->isEnabled());
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: Transparent Channel Config,", 0)) << events[0];
    // A longer text than the prefix means that something follows it.
    EXPECT_GT(events[0].size(), std::string("Error: Transparent Channel Config,").size()) << "and the reason";

    // Another port whose read fails is told the same way, and nothing of
    // the port shown before is written for it.
    Visit(0, 0);
    Visit(8, 4);
    page = dynamic_cast<YKConfig::CTransparentConfig*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    // Discards whatever reopening the page reported, so the single event counted next comes from
    // the read of port 2.
    TakeEvents();
    simctl::FailCommand(kPanel, 10003, 2, NET_DVR_NETWORK_RECV_TIMEOUT);
    // Index 1 is port 2. Its read fails while the fields may still hold the values of port 1,
    // hence the disabled Apply checked below.
    List(page, "m_pComboBox_RsNum")->setCurrentIndex(1);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: Transparent Channel Config,", 0)) << events[0];
    EXPECT_FALSE(Child<QPushButton>(page, "m_pPushButtonApply")->isEnabled());
    simctl::ClearCallLog();
    Apply(page);
    // Counts every write whatever its command or port, so a save that went to port 1 by mistake
    // would be seen too.
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));

    Visit(0, 0);
    Visit(8, 4);
    page = dynamic_cast<YKConfig::CTransparentConfig*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // The edit is needed: an untouched form is not sent, and the failure armed for the write would
    // not be met.
    Edit(page, "m_pLineEdit_RemotePort")->setText(QStringLiteral("9009"));
    simctl::FailCommand(kPanel, 10004, 1, NET_DVR_NETWORK_RECV_TIMEOUT);
    Apply(page);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // The failed save has a prefix of its own, distinct from that of a failed read, so the message
    // tells which of the two went wrong.
    EXPECT_EQ(0u, events[0].rfind("Error: Save Transparent Channel Config failed.", 0)) << events[0];
}

}  // namespace
}  // namespace transparentpage
