/*
 * Checks the rules behind three system pages (service switches, serial ports, time) without
 * opening a window. Small XML capabilities and device records go in, a list of rows or a form
 * comes out, and the edited form is stored back into the record. Results are often compared byte
 * by byte, because the tests also pin what a store must leave alone: hidden switches, unlisted
 * codes, reserved bytes. Several tests fill the record with a non-zero pattern first so that a
 * stray write shows. Each test builds its own data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DevModuleServerCfg.h"
#include "device/SerialAbility.h"
#include "system/DeviceServerRules.h"
#include "system/RS232Rules.h"
#include "system/SystemTimeRules.h"

namespace {

using YKConfig::DeviceServerRules;
using YKConfig::RS232Rules;
using YKConfig::SystemTimeRules;

// ---- service switches ----

KELO_CORE_NS::DevModuleServerCfg Services(const char* inner) {
    // An empty inner text yields a bare root element, which is the case of a device that offers no
    // switch.
    return KELO_CORE_NS::DevModuleServerCfg(std::string("<DevModuleServerCfg>") + inner + "</DevModuleServerCfg>");
}

// A switch is offered only when its option list has content: the third row names telnet with an
// empty list and telnet stays off. The hardware group appears for the IR lamp or ABF, as the first
// row shows with ABF alone, and the software group follows telnet.
TEST(YKConfigDeviceServerRules, OfferedSwitchesComeFromTheOptionLists) {
    struct Case {
        const char* xml;
        bool ir, telnet, abf, hardware, software;
    } cases[] = {
        {"<abfServer opt=\"true,false\"/>", false, false, true, true, false},
        {"<telnetServer opt=\"true\"/><irLampServer opt=\"true\"/>", true, true, false, true, true},
        {"<telnetServer opt=\"\"/><irLampServer opt=\"true\"/>", true, false, false, true, false},
        {"", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const DeviceServerRules::Offered offered = DeviceServerRules::FromCapability(Services(c.xml));
        EXPECT_EQ(c.ir, offered.irLight) << c.xml;
        EXPECT_EQ(c.telnet, offered.telnet) << c.xml;
        EXPECT_EQ(c.abf, offered.abf) << c.xml;
        EXPECT_EQ(c.hardware, DeviceServerRules::HardwareShown(offered)) << c.xml;
        EXPECT_EQ(c.software, DeviceServerRules::SoftwareShown(offered)) << c.xml;
    }
}

// For ABF the byte 0 shows a checked box and 1 an unchecked one. Any other value, here 7, says
// neither, so the box keeps the state it had before. The IR lamp byte counts as on for any
// non-zero value tried here: 2 shows as checked.
TEST(YKConfigDeviceServerRules, BytesFourFiveSixShowAndStoreWithAbfInverted) {
    struct Case {
        unsigned char ir, telnet, abf;
        bool abfBefore;
        bool showIr, showTelnet, showAbf;
    } cases[] = {
        {0, 0, 0, false, false, false, true},
        {2, 1, 1, true, true, true, false},
        {1, 0, 7, true, true, false, true},
        {1, 0, 7, false, true, false, false},
    };
    const DeviceServerRules::Offered all{true, true, true};
    for (const Case& c : cases) {
        NET_DVR_DEVSERVER_CFG record{};
        record.byIrLampServer = c.ir;
        record.byTelnetServer = c.telnet;
        record.byABFServer = c.abf;
        DeviceServerRules::Checks before;
        // Only the ABF state matters from before; it decides the last two rows, which differ in
        // nothing else that goes in.
        before.abf = c.abfBefore;
        const DeviceServerRules::Checks shown = DeviceServerRules::Show(record, all, before);
        EXPECT_EQ(c.showIr, shown.irLight);
        EXPECT_EQ(c.showTelnet, shown.telnet);
        EXPECT_EQ(c.showAbf, shown.abf) << int(c.abf);
        // Storing writes plain 0 or 1, not the value read: an IR byte of 2 comes back as 1, and an
        // ABF byte of 7 becomes 0 if the box was checked and 1 if not.
        DeviceServerRules::Store(shown, all, record);
        EXPECT_EQ(c.showIr ? 1 : 0, record.byIrLampServer);
        EXPECT_EQ(c.showTelnet ? 1 : 0, record.byTelnetServer);
        EXPECT_EQ(c.showAbf ? 0 : 1, record.byABFServer);
    }
}

// A box the operator cannot see must not change the device. The odd values 9, 8 and 7 are ones a
// store would never write itself, so any write to them is noticed.
TEST(YKConfigDeviceServerRules, HiddenBoxesKeepTheirBytes) {
    NET_DVR_DEVSERVER_CFG record{};
    record.byIrLampServer = 9;
    record.byTelnetServer = 8;
    record.byABFServer = 7;
    const NET_DVR_DEVSERVER_CFG read = record;
    const DeviceServerRules::Offered onlyAbf{false, false, true};
    // The IR and telnet checks are false here, yet their bytes must stay 9 and 8 because only ABF
    // is offered. ABF is checked, so its byte goes from 7 to 0.
    DeviceServerRules::Store(DeviceServerRules::Checks{false, false, true}, onlyAbf, record);
    EXPECT_EQ(9, record.byIrLampServer);
    EXPECT_EQ(8, record.byTelnetServer);
    EXPECT_EQ(0, record.byABFServer);
    // The three switches occupy bytes 4 to 6; everything from byte 7 to the end has to match the
    // copy taken before the store.
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const char*>(&read) + 7, reinterpret_cast<const char*>(&record) + 7,
                             sizeof(record) - 7));
    record = read;
    // With nothing offered the store has no effect at all, even though all three checks are set.
    DeviceServerRules::Store(DeviceServerRules::Checks{true, true, true}, DeviceServerRules::Offered{}, record);
    EXPECT_EQ(0, std::memcmp(&read, &record, sizeof(record)));
}

// ---- serial ports ----

KELO_CORE_NS::SerialAbility Serial(int ports, const char* entry) {
    std::string xml = "<SerialAbility version=\"2.0\"><RS232>";
    // A negative count leaves the element out, so a capability that states no count can be told
    // apart from one that states 0.
    if (ports >= 0) {
        xml += "<RS232Num>" + std::to_string(ports) + "</RS232Num>";
    }
    xml += std::string("<RS232Entry>") + entry + "</RS232Entry></RS232></SerialAbility>";
    return KELO_CORE_NS::SerialAbility(xml);
}

// Rows follow the order of the device's list, not the order of the codes, so a row number is never
// a code: row 0 of the bit rates holds code 14. Tokens without a code here (12345, xon,
// transparent) give no row and leave no gap.
TEST(YKConfigRS232Rules, TokensBecomeCodesInTheCapabilitysOrder) {
    const KELO_CORE_NS::SerialAbility ability =
        Serial(2,
               "<baudRate opt=\"115.2k,9600,50,12345\"/><dataBit opt=\"8,5\"/><stopBit opt=\"2,1\"/>"
               "<parity opt=\"even,none\"/><flowcontrol opt=\"hard,soft,xon\"/>"
               "<workMode opt=\"inquestSensor,console,Alarm Box Mode,transparent\"/>");
    struct Case {
        RS232Rules::List list;
        std::vector<unsigned> codes;
        std::vector<const char*> texts;
    } cases[] = {
        {RS232Rules::List::BitRate, {14, 9, 0}, {"115.2k", "9600", "50"}},
        {RS232Rules::List::DataBits, {3, 0}, {"8", "5"}},
        {RS232Rules::List::StopBits, {1, 0}, {"2", "1"}},
        {RS232Rules::List::Parity, {2, 0}, {"Even", "None"}},
        {RS232Rules::List::FlowControl, {2, 1}, {"Hardware", "Software"}},
        {RS232Rules::List::WorkMode, {3, 1, 4}, {"PTZ Mode", "Control Panel", "Alarm Box Mode"}},
    };
    for (const Case& c : cases) {
        const std::vector<RS232Rules::Option> rows = RS232Rules::Options(c.list, RS232Rules::Offered(c.list, ability));
        // Stops the test on a length mismatch, since the loop below uses the row number to index
        // the expected codes and texts.
        ASSERT_EQ(c.codes.size(), rows.size()) << int(c.list);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(c.codes[i], rows[i].code);
            EXPECT_EQ(QString::fromLatin1(c.texts[i]), rows[i].text);
        }
    }
}

// The count is cut to the eight ports the record has room for, so 9 and 40 both list 8, and a
// missing count lists none. With a single port there is nothing to choose, so the list only
// appears from two ports on.
TEST(YKConfigRS232Rules, PortListHoldsAtMostTheRecordsEightPorts) {
    struct Case {
        int stated;
        int listed;
        bool shown;
    } cases[] = {{-1, 0, false}, {0, 0, false}, {1, 1, false}, {2, 2, true}, {9, 8, true}, {40, 8, true}};
    for (const Case& c : cases) {
        const int ports = RS232Rules::PortCount(Serial(c.stated, "<workMode opt=\"console\"/>"));
        EXPECT_EQ(c.listed, ports) << c.stated;
        EXPECT_EQ(c.shown, RS232Rules::PortListShown(ports)) << c.stated;
    }
    EXPECT_EQ(0, RS232Rules::PortCount(KELO_CORE_NS::SerialAbility("<SerialAbility/>")));
    // The number in the text is the port index itself, with no one added.
    EXPECT_EQ(QStringLiteral("COM 7"), RS232Rules::PortText(7));
}

TEST(YKConfigRS232Rules, UnknownCodeHasNoRowAndAListWithoutRowLeavesItsField) {
    const std::vector<RS232Rules::Option> rates =
        RS232Rules::Options(RS232Rules::List::BitRate, KELO_CORE_NS::OptElement("9600,19200"));
    // 19200 has code 10 and is the second entry, hence row 1. Code 14 is 115.2k, which this list
    // does not hold.
    EXPECT_EQ(1, RS232Rules::RowOf(rates, 10));
    EXPECT_EQ(-1, RS232Rules::RowOf(rates, 14));

    // The record's bytes of port 1: a field keeps what was read unless its
    // list has a current row; the byte fields take their code's low byte.
    NET_DVR_RS232CFG_V30 record{};
    // A reference into the record, so the stores below change the bytes that are compared at the
    // end.
    NET_DVR_SINGLE_RS232& port = record.struRs232[1];
    port.dwBaudRate = 14;
    port.byParity = 2;
    port.dwWorkMode = 0x01020304;
    RS232Rules::StoreCode(RS232Rules::List::DataBits, 0x103, port);
    RS232Rules::StoreCode(RS232Rules::List::WorkMode, 3, port);
    // Four bytes come before the first port and each port takes twelve, so port 1 starts at byte
    // 16.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record) + 4 + 12;
    // The data bits code 0x103 is cut to its low byte 3, while the work mode is a whole word and 3
    // replaces all of 0x01020304. The bit rate 14 and parity 2 were never stored through the rules
    // and stand as set.
    const unsigned char expected[12] = {14, 0, 0, 0, 3, 0, 2, 0, 3, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(expected, bytes, 12));
    EXPECT_EQ(14u, RS232Rules::Code(RS232Rules::List::BitRate, port));
    // Code 3 is the PTZ mode, which switches the line settings off; code 1, the control panel,
    // leaves them open.
    EXPECT_FALSE(RS232Rules::LineSettingsEnabled(3));
    EXPECT_TRUE(RS232Rules::LineSettingsEnabled(1));
}

TEST(YKConfigRS232Rules, RebootOnlyWhenTheCapabilityAsksAModeChangedAndTheDeviceTookIt) {
    struct Case {
        bool capability, modeChanged, sendOk;
        bool hubAsked, reboot;
    } cases[] = {
        {true, true, true, true, true},     {true, true, false, true, false},  {true, false, true, true, false},
        {true, false, false, true, false},  {false, true, true, false, false}, {false, true, false, false, false},
        {false, false, true, false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        // The question whether a mode changed is passed as a callback so that it is asked only if
        // the capability wants a reboot. The send runs in every case, even when no mode changed.
        const RS232Rules::SendOutcome outcome = RS232Rules::Send(
            c.capability,
            [&] {
                calls.push_back("changed");
                return c.modeChanged;
            },
            [&] {
                calls.push_back("send");
                return c.sendOk;
            });
        // The order counts: the change is asked for before the record is sent, and without the
        // capability flag the callback is not run at all.
        const std::vector<std::string> expected =
            c.hubAsked ? std::vector<std::string>{"changed", "send"} : std::vector<std::string>{"send"};
        EXPECT_EQ(expected, calls);
        EXPECT_EQ(c.sendOk, outcome.sent);
        EXPECT_EQ(c.reboot, outcome.reboot) << c.capability << c.modeChanged << c.sendOk;
    }
}

// ---- time ----

TEST(YKConfigSystemTimeRules, ZoneRowFromHoursAndMinutes) {
    // Whole-hour zones use the hour itself as their value, zones with extra minutes a code from
    // 2001 up. Minutes stay positive under a negative hour, so -3 and 30 mean GMT-03:30. Unlisted
    // minutes such as 5:15 fall back to the GMT row, whereas an hour outside the table (14 or -13)
    // selects no row.
    struct Case {
        int hours, minutes;
        int value;  // of the row selected; 99 for none
        const char* text;
    } cases[] = {
        {-3, 30, 2002, "(GMT-03:30) Newfoundland"},
        {-4, 30, 2001, "(GMT-04:30) Caracas"},
        {5, 45, 2006, "(GMT+05:45) Kathmandu"},
        {5, 15, 0, "(GMT) Dublin, Edinburgh, London"},
        {0, 0, 0, "(GMT) Dublin, Edinburgh, London"},
        {-4, 0, -4, "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"},
        {9, 30, 2008, "(GMT+09:30) Darwin, Arteleku"},
        {13, 0, 13, "(GMT+13:00) Nuku'alofa"},
        {14, 0, 99, nullptr},
        {-13, 0, 99, nullptr},
    };
    ASSERT_EQ(35u, SystemTimeRules::ZoneRows().size());
    for (const Case& c : cases) {
        const int row = SystemTimeRules::ZoneRowFor(c.hours, c.minutes);
        if (c.text == nullptr) {
            EXPECT_EQ(-1, row) << c.hours;
            continue;
        }
        // The row indexes the zone table in the next two checks, so a negative one has to end the
        // test here.
        ASSERT_GE(row, 0) << c.hours << ":" << c.minutes;
        EXPECT_EQ(c.value, SystemTimeRules::ZoneRows()[row].value);
        EXPECT_STREQ(c.text, SystemTimeRules::ZoneRows()[row].text);
    }
}

TEST(YKConfigSystemTimeRules, ZoneCodesAndTheHeldOffsetAsWritten) {
    struct Code {
        int value, hours, minutes;
    } codes[] = {{2001, -4, 30}, {2002, -3, 30}, {2003, 3, 30}, {2004, 4, 30}, {2005, 5, 30},
                 {2006, 5, 45},  {2007, 6, 30},  {2008, 9, 30}, {-12, -12, 0}, {0, 0, 0}};
    for (const Code& c : codes) {
        // Starts from 99, which no zone yields, so an output that was never written cannot pass as
        // the 0 expected for GMT.
        int hours = 99;
        int minutes = 99;
        SystemTimeRules::ZoneOffset(c.value, hours, minutes);
        EXPECT_EQ(c.hours, hours) << c.value;
        EXPECT_EQ(c.minutes, minutes) << c.value;
    }
    // +05:15 is written back as read; +14:00 is limited to 13.
    NET_DVR_NTPPARA record{};
    // This offset has no zone row and would show as GMT, but the store takes hours and minutes
    // directly and so does not lose it.
    SystemTimeRules::StoreNtp(record, true, "a", 123, 60, 5, 15);
    EXPECT_EQ(5, record.cTimeDifferenceH);
    EXPECT_EQ(15, record.cTimeDifferenceM);
    SystemTimeRules::StoreNtp(record, true, "a", 123, 60, SystemTimeRules::ClampHours(14), 0);
    // Byte 67 holds the hour difference and is read as signed, since western zones store negative
    // hours.
    EXPECT_EQ(13, reinterpret_cast<const signed char*>(&record)[67]);
    // Hours are held within -12 to 13 and minutes to at most 59, so -20 gives -12 and 75 gives 59.
    EXPECT_EQ(-12, SystemTimeRules::ClampHours(-20));
    EXPECT_EQ(59, SystemTimeRules::ClampMinutes(75));
}

// Server, port and interval are checked in that order and the first failure is the one reported:
// port 0 with an empty interval names the port. Blanks count as empty, spaces around a number are
// accepted, and with NTP disabled nothing is checked.
TEST(YKConfigSystemTimeRules, NtpChecksInOrder) {
    struct Case {
        bool enabled;
        const char* server;
        const char* port;
        const char* interval;
        bool minute;
        int field;  // -1 none, else Field
        const char* message;
    } cases[] = {
        {true, "  ", "", "", true, 0, "Server name cannot be empty."},
        {true, "ntp", " ", "", true, 1, "Port cannot be empty."},
        {true, "ntp", "0", "", true, 1, "Port range is 1 to 65535."},
        {true, "ntp", "70000", "10", true, 1, "Port range is 1 to 65535."},
        {true, "ntp", "abc", "10", true, 1, "Port range is 1 to 65535."},
        {true, "ntp", "123", "", true, 2, "Interval cannot be empty."},
        {true, "ntp", "123", "0", true, 2, "Synchronization interval ranges from 1 to 10080."},
        {true, "ntp", "123", "10081", true, 2, "Synchronization interval ranges from 1 to 10080."},
        {true, "ntp", "123", "10080", true, -1, nullptr},
        {true, "ntp", "123", "256", false, 2, "Synchronization interval ranges from 1 to 255."},
        {true, "ntp", "123", "255", false, -1, nullptr},
        {true, "ntp", "123", " 1 ", false, -1, nullptr},
        {false, "", "", "", true, -1, nullptr},
    };
    for (const Case& c : cases) {
        const auto refusal =
            SystemTimeRules::CheckNtp(c.enabled, QString::fromLatin1(c.server), QString::fromLatin1(c.port),
                                      QString::fromLatin1(c.interval), c.minute);
        if (c.field < 0) {
            EXPECT_FALSE(refusal.has_value()) << c.server << "/" << c.port << "/" << c.interval;
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << c.server << "/" << c.port << "/" << c.interval;
        EXPECT_EQ(c.field, static_cast<int>(refusal->field));
        EXPECT_STREQ(c.message, refusal->message);
    }
    EXPECT_EQ(10080, SystemTimeRules::IntervalTop(SystemTimeRules::MinuteUnit("minute")));
    // The unit is matched with its case, so "Minute" is not taken as minutes and gets the lower
    // limit of 255.
    EXPECT_EQ(255, SystemTimeRules::IntervalTop(SystemTimeRules::MinuteUnit("Minute")));
    EXPECT_EQ(255, SystemTimeRules::IntervalTop(SystemTimeRules::MinuteUnit("hour")));
}

TEST(YKConfigSystemTimeRules, ServerOfSixtyFourBytesHasNoTerminatorAndReservedBytesStay) {
    NET_DVR_NTPPARA record{};
    // The fill makes untouched bytes stand out from those written as zero.
    std::memset(&record, 0xAB, sizeof(record));
    const QByteArray longName(70, 'n');
    // Seventy characters are cut to the 64 the field holds, which leaves no room for a terminator.
    // Reading the name back must therefore stop at the end of the field.
    SystemTimeRules::StoreNtp(record, false, longName, 0, 0, -3, 30);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    EXPECT_EQ(QByteArray(64, 'n'), SystemTimeRules::ServerBytes(record));
    EXPECT_EQ(0, bytes[66]);
    EXPECT_EQ(0xFD, bytes[67]);  // -3
    EXPECT_EQ(30, bytes[68]);
    EXPECT_EQ(0xAB, bytes[69]);
    for (int i = 72; i < 80; ++i) {
        EXPECT_EQ(0xAB, bytes[i]) << i;
    }
    // The shorter name must also clear the rest of the field, or the tail of the long one would
    // remain: byte 63 was 'n' and is now 0.
    SystemTimeRules::StoreNtp(record, true, "time.example.net", 123, 1440, 8, 0);
    EXPECT_EQ(QByteArray("time.example.net"), SystemTimeRules::ServerBytes(record));
    EXPECT_EQ(0, bytes[63]);
    // The interval is two bytes, low byte first: 1440 is 0x05A0, so 0xA0 is followed by 0x05.
    EXPECT_EQ(1440 & 0xFF, bytes[64]);
    EXPECT_EQ(1440 >> 8, bytes[65]);
    EXPECT_EQ(1, bytes[66]);
    EXPECT_EQ(123, bytes[70]);
}

TEST(YKConfigSystemTimeRules, DstPositionsBiasAndWrittenWhileDisabled) {
    NET_DVR_ZONEANDDST record{};
    std::memset(&record, 0xCD, sizeof(record));
    record.dwEnableDST = 1;
    // No row of the bias list stands for 45 minutes, so the form shows row -1 and the store leaves
    // the byte alone.
    record.byDSTBias = 45;
    record.struBeginPoint = NET_DVR_TIMEPOINT{2, 4, 0, 2, 17};
    record.struEndPoint = NET_DVR_TIMEPOINT{9, 4, 0, 3, 18};
    SystemTimeRules::DstForm form = SystemTimeRules::ShowDst(record);
    EXPECT_TRUE(form.enabled);
    EXPECT_EQ(-1, form.biasRow);
    EXPECT_EQ(2, form.startMonth);
    EXPECT_EQ(4, form.startWeek);
    EXPECT_EQ(3, form.stopHour);
    form.enabled = false;
    form.stopMonth = 10;
    form.startHour = 1;
    // The edits are written even though DST is now off, so a changed month or hour is not lost by
    // unchecking the box.
    SystemTimeRules::StoreDst(form, record);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    EXPECT_EQ(0, bytes[20]);
    EXPECT_EQ(45, bytes[24]);  // no bias row: kept
    // The begin point starts at byte 28 and the end point at 48, five words each, with the hour in
    // the fourth and the minutes in the fifth. The minutes 17 and 18 come through the store
    // unchanged.
    EXPECT_EQ(1, bytes[40]);
    EXPECT_EQ(17, bytes[44]);
    EXPECT_EQ(10, bytes[48]);
    EXPECT_EQ(18, bytes[64]);
    for (int i : {4, 19, 25, 27}) {
        EXPECT_EQ(0xCD, bytes[i]) << i;
    }
    form.biasRow = 3;
    SystemTimeRules::StoreDst(form, record);
    EXPECT_EQ(120, record.byDSTBias);
    EXPECT_EQ(1, SystemTimeRules::BiasRowFor(60));

    // A position outside its list selects nothing and keeps its field.
    record.struBeginPoint.dwWeekNo = 9;
    form = SystemTimeRules::ShowDst(record);
    EXPECT_EQ(-1, form.startWeek);
    SystemTimeRules::StoreDst(form, record);
    EXPECT_EQ(9u, record.struBeginPoint.dwWeekNo);
}

// What the controls cannot show as the device holds it (a switch word of 2,
// hours past 23) goes back as read until the operator changes that control.
TEST(YKConfigSystemTimeRules, DstControlsLeftAsShownKeepTheDevicesFields) {
    NET_DVR_ZONEANDDST record{};
    std::memset(&record, 0x5A, sizeof(record));
    const NET_DVR_ZONEANDDST read = record;
    const SystemTimeRules::DstForm shown = SystemTimeRules::ShowDst(record);
    // With the shown form as the baseline, a field is written only if the two forms differ. They
    // are the same here, so the whole record has to survive.
    SystemTimeRules::StoreDst(shown, shown, record);
    EXPECT_EQ(0, std::memcmp(&read, &record, sizeof(record)));

    SystemTimeRules::DstForm form = shown;
    form.startHour = 2;
    form.enabled = false;
    // Only the start hour and the switch differ from the baseline. The filled switch word showed
    // as enabled, so unchecking it is a real change and writes 0.
    SystemTimeRules::StoreDst(form, shown, record);
    EXPECT_EQ(0u, record.dwEnableDST);
    EXPECT_EQ(2u, record.struBeginPoint.dwHour);
    EXPECT_EQ(read.struEndPoint.dwHour, record.struEndPoint.dwHour);
    EXPECT_EQ(read.struBeginPoint.dwMonth, record.struBeginPoint.dwMonth);
    EXPECT_EQ(read.byDSTBias, record.byDSTBias);
}

TEST(YKConfigSystemTimeRules, ClockRecordOfALocalTime) {
    const QDateTime local(QDate(2026, 3, 29), QTime(1, 59, 58), Qt::LocalTime);
    const NET_DVR_TIME time = SystemTimeRules::ClockOf(local);
    // The record is six words from year to second, with the full year and a month counted from 1.
    const DWORD expected[6] = {2026, 3, 29, 1, 59, 58};
    EXPECT_EQ(0, std::memcmp(expected, &time, sizeof(expected)));
}

}  // namespace
