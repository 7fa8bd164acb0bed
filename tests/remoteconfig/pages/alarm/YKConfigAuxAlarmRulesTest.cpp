// The auxiliary alarm rules on byte fixtures of the camera's record: the
// kinds a capability document offers, where each kind's fields lie, names
// in the device code page, the PIR week, and the linkage dialog's rows and
// flags.

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Public/GuiTextCodec.h"
#include "alarm/CAuxAlarmRules.h"

namespace {

using YKConfig::AlarmAbility;
using YKConfig::CAuxAlarmRules;
using YKConfig::ScheduleData;
using YKConfig::ScheduleWeek;

// The eight entries end at 4 + 8 * 1908 = 15268, so 64 bytes of the record lie behind the last
// one. Fixtures compare the whole length, so a write there would show as well.
constexpr size_t kAuxRecordBytes = 15332;
constexpr size_t kAuxEntryBytes = 1908;

// A document with one channel entry, as the camera answers it.
AlarmAbility AuxDocument(const std::string& entry) {
    // The entry text is pasted in unescaped, right after channel 1's id, so a case has to pass
    // well-formed elements.
    return AlarmAbility("<AlarmAbility version=\"2.0\"><channelEntry><channelID>1</channelID>" + entry +
                        "</channelEntry></AlarmAbility>");
}

// The record as the device's bytes, and the record over them.
struct AuxBytes {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kAuxRecordBytes, 0);
    // The pointer looks straight into the vector: bytes set by offset are read through the record,
    // and what Store writes is found in bytes. It holds only as long as the vector is not resized.
    NET_IPC_AUX_ALARMCFG* Record() { return reinterpret_cast<NET_IPC_AUX_ALARMCFG*>(bytes.data()); }
    // Entries start behind a four-byte head, so entry 2 begins at 4 + 1908 * 2 = 3820. An entry's
    // first byte is its kind, and the kind's own fields start 4 bytes in.
    size_t Entry(int entry) const { return 4 + kAuxEntryBytes * static_cast<size_t>(entry); }
    // No terminator is copied. A name put here ends at the zero bytes the fixture was filled with.
    void Put(size_t at, const std::string& text) { std::memcpy(bytes.data() + at, text.data(), text.size()); }
};

// Gives the offsets at which two equally long buffers differ. Comparing this set with the expected
// one catches a missing write and a stray write alike.
std::set<size_t> AuxChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::set<size_t> changed;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            changed.insert(i);
        }
    }
    return changed;
}

// Gives the offsets from from up to, but not including, from + count: AuxRange(4, 4) is 4, 5, 6
// and 7.
std::set<size_t> AuxRange(size_t from, size_t count) {
    std::set<size_t> range;
    for (size_t i = from; i < from + count; ++i) {
        range.insert(i);
    }
    return range;
}

// Counts from the document are cut to what the record can hold: a wirelessAlarmID maximum of 12
// gives 8 and an alarmTime of 20 gives 8. A kind is offered as soon as its element is there, so an
// emergency alarm without an enabled element is still listed and only its switch is missing. A
// document without a channel entry and a default-built one both give no kinds and zero counts.
TEST(AuxAlarmRulesTest, KindsCountsAndSwitchesComeFromTheFirstChannelEntry) {
    struct Case {
        const char* name;
        AlarmAbility document;
        std::vector<int> kinds;
        int wireless;
        int alarmTime;
        bool emergencySwitch;
    };
    const Case cases[] = {
        {"all three",
         AuxDocument(
             "<PIRAlarm><enabled opt=\"true,false\"/><alarmTime>4</alarmTime></PIRAlarm>"
             "<wirelessAlarm><enabled opt=\"true,false\"/><wirelessAlarmID min=\"1\" max=\"3\"/></wirelessAlarm>"
             "<CallHelpAlarm><enabled opt=\"true,false\"/></CallHelpAlarm>"),
         {1, 2, 3},
         3,
         4,
         true},
        {"only wireless, more than the record holds",
         AuxDocument(
             "<wirelessAlarm><enabled opt=\"true,false\"/><wirelessAlarmID min=\"1\" max=\"12\"/></wirelessAlarm>"),
         {2},
         8,
         0,
         false},
        {"emergency without its switch",
         AuxDocument("<CallHelpAlarm><alarmHandleType opt=\"audio\"/></CallHelpAlarm>"),
         {3},
         0,
         0,
         false},
        {"PIR with alarmTime 0",
         AuxDocument("<PIRAlarm><enabled opt=\"true\"/><alarmTime>0</alarmTime></PIRAlarm>"),
         {1},
         0,
         0,
         false},
        {"a segment count past the record's day",
         AuxDocument("<PIRAlarm><enabled opt=\"true\"/><alarmTime>20</alarmTime></PIRAlarm>"),
         {1},
         0,
         8,
         false},
        {"no channel entry", AlarmAbility("<AlarmAbility version=\"2.0\"></AlarmAbility>"), {}, 0, 0, false},
        {"failed request", AlarmAbility(), {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<int> kinds;
        std::vector<std::string> texts;
        for (const auto& kind : CAuxAlarmRules::Kinds(c.document)) {
            kinds.push_back(kind.type);
            texts.push_back(kind.text.toStdString());
        }
        EXPECT_EQ(c.kinds, kinds) << c.name;
        EXPECT_EQ(c.wireless, CAuxAlarmRules::WirelessCount(c.document)) << c.name;
        EXPECT_EQ(c.alarmTime, CAuxAlarmRules::AlarmTime(c.document)) << c.name;
        EXPECT_EQ(c.emergencySwitch, CAuxAlarmRules::EmergencySwitchOffered(c.document)) << c.name;
        // The labels are compared only where all three kinds are offered, which also fixes their
        // order. The other cases check the kind numbers alone.
        if (kinds == std::vector<int>{1, 2, 3}) {
            EXPECT_EQ((std::vector<std::string>{"PIR Alarm", "Wireless Alarm", "Emergency Alarm"}), texts);
        }
    }
    // The index counts from 0 and the text from 1, so index 2 reads as number 3.
    EXPECT_EQ("Wireless Alarm 3", CAuxAlarmRules::WirelessRowText(2).toStdString());
}

// An entry's position says nothing about its kind, so the rules search for the first entry whose
// kind byte matches. The kinds are scattered out of order here, and the second PIR entry has a
// name of its own so that picking it by mistake would show.
TEST(AuxAlarmRulesTest, EachKindIsReadFromItsFirstEntryAtTheSectionOffsets) {
    AuxBytes fixture;
    // Kinds at entries 1 (wireless), 3 (PIR), 5 (emergency), 6 (a second
    // PIR) and 7 (a kind of its own).
    fixture.bytes[fixture.Entry(1)] = 2;
    fixture.bytes[fixture.Entry(3)] = 1;
    fixture.bytes[fixture.Entry(5)] = 3;
    fixture.bytes[fixture.Entry(6)] = 1;
    fixture.bytes[fixture.Entry(7)] = 9;
    // A PIR entry has its 32-byte name at offset 4 and its switch right behind it, at 36.
    fixture.Put(fixture.Entry(3) + 4, "Hall PIR");
    fixture.bytes[fixture.Entry(3) + 36] = 1;
    fixture.Put(fixture.Entry(6) + 4, "Second PIR");
    // Wireless alarms share one entry as records of 232 bytes each. The one with index 2 starts at
    // 4 + 464 = 468 within the entry, which is byte 2380 of the whole record, and its switch
    // follows the name at 2412.
    fixture.Put(fixture.Entry(1) + 4 + 232 * 2, "Window");
    fixture.bytes[fixture.Entry(1) + 4 + 232 * 2 + 32] = 1;
    // An emergency alarm has no name, so its switch is the first byte of the section. The value 2
    // checks that the rule tests for non-zero and not for 1.
    fixture.bytes[fixture.Entry(5) + 4] = 2;
    const NET_IPC_AUX_ALARMCFG& record = *fixture.Record();

    EXPECT_EQ(3, CAuxAlarmRules::FirstEntry(record, 1));
    EXPECT_EQ(1, CAuxAlarmRules::FirstEntry(record, 2));
    EXPECT_EQ(5, CAuxAlarmRules::FirstEntry(record, 3));
    // No entry has kind 4, and -1 is the answer for that, because 0 is a valid entry.
    EXPECT_EQ(-1, CAuxAlarmRules::FirstEntry(record, 4));

    const auto pir = CAuxAlarmRules::Shown(record, 1, 0);
    EXPECT_TRUE(pir.found);
    EXPECT_EQ("Hall PIR", pir.name.toStdString());
    EXPECT_TRUE(pir.enabled);
    const auto wireless = CAuxAlarmRules::Shown(record, 2, 2);
    EXPECT_TRUE(wireless.found);
    EXPECT_EQ("Window", wireless.name.toStdString());
    EXPECT_TRUE(wireless.enabled);
    // The neighbouring wireless record was left zero, so this fails if the index were ignored or
    // the 232-byte step were wrong.
    EXPECT_FALSE(CAuxAlarmRules::Shown(record, 2, 1).enabled);
    EXPECT_TRUE(CAuxAlarmRules::Shown(record, 3, 0).enabled) << "any non-zero byte switches it on";
    // Wireless indexes run from 0 to 7. The values on either side give found as false although the
    // entry itself exists.
    for (int index : {-1, 8}) {
        EXPECT_FALSE(CAuxAlarmRules::Shown(record, 2, index).found) << index;
    }

    // With every kind byte at 0 the search finds nothing, so Shown reports not found and Store
    // returns false before it writes a byte.
    AuxBytes empty;
    EXPECT_FALSE(CAuxAlarmRules::Shown(*empty.Record(), 1, 0).found);
    EXPECT_FALSE(CAuxAlarmRules::Store(*empty.Record(), 1, 0, QStringLiteral("x"), true));
    EXPECT_EQ(std::vector<uint8_t>(kAuxRecordBytes, 0), empty.bytes) << "no entry of the kind: nothing stored";
}

// Each case compares the whole record before and after, so a write to another entry, to a
// neighbouring wireless record or to the tail fails the test. The changed offsets are relative to
// the entry. Entry 4 has the same kind as entry 2 and shows that storing stops at the first match.
TEST(AuxAlarmRulesTest, StoringWritesOnlyTheShownKindsNameAndSwitch) {
    struct Case {
        const char* name;
        int type;
        int wirelessIndex;
        bool switchEditable;
        std::set<size_t> changed;  // offsets within entry 2
    };
    // Entry 2 is the kind stored; entry 4 holds the same kind and must stay.
    const Case cases[] = {
        {"PIR", 1, 0, true,
         [] {
             std::set<size_t> s = AuxRange(4, 4);
             s.insert(36);
             return s;
         }()},
        {"wireless 3", 2, 3, true,
         [] {
             std::set<size_t> s = AuxRange(4 + 232 * 3, 4);
             s.insert(4 + 232 * 3 + 32);
             return s;
         }()},
        {"emergency", 3, 0, true, {4}},
        {"emergency without its switch", 3, 0, false, {}},
    };
    for (const Case& c : cases) {
        AuxBytes fixture;
        // The marker 0x5C differs from each letter of "Gate" and from the switch value 1, so every
        // byte written shows up as a change. With a zero fill the name's padding would go unseen.
        std::memset(fixture.bytes.data() + 4, 0x5C, fixture.bytes.size() - 4);
        for (int entry = 0; entry < 8; ++entry) {
            // The fill also went over the kind bytes, so they are set again for all eight entries.
            // Only entries 2 and 4 get the kind under test.
            fixture.bytes[fixture.Entry(entry)] = entry == 2 || entry == 4 ? c.type : 0;
        }
        // The copy has to be taken after the kind bytes are set, or they would be counted as
        // changes made by Store.
        const std::vector<uint8_t> before = fixture.bytes;
        // Store returns true also when the switch may not be edited. For the emergency alarm that
        // means the entry was found but nothing in it was changed.
        EXPECT_TRUE(CAuxAlarmRules::Store(*fixture.Record(), c.type, c.wirelessIndex, QStringLiteral("Gate"), true,
                                          c.switchEditable))
            << c.name;
        std::set<size_t> expected;
        for (size_t at : c.changed) {
            expected.insert(fixture.Entry(2) + at);
        }
        // The name's zero padding rewrites the marker bytes after "Gate".
        if (c.type != 3) {
            // The set is ordered, so its first offset is where the name starts. For the PIR alarm
            // that is 4: offsets 4 to 7 take "Gate", 8 to 31 + 4 take zeros, and 36 is the switch.
            const size_t name = fixture.Entry(2) + *c.changed.begin();
            for (size_t at = name + 4; at < name + 32; ++at) {
                expected.insert(at);
            }
        }
        EXPECT_EQ(expected, AuxChanged(before, fixture.bytes)) << c.name;
    }

    AuxBytes fixture;
    fixture.bytes[fixture.Entry(0)] = 3;
    fixture.bytes[fixture.Entry(0) + 4] = 1;
    // The last argument is left out here and the switch is still written, so the default lets it
    // be edited.
    EXPECT_TRUE(CAuxAlarmRules::Store(*fixture.Record(), 3, 0, QString(), false));
    EXPECT_EQ(0, fixture.bytes[fixture.Entry(0) + 4]);
    // The same entry becomes a wireless one, so the kind is found and the refusal can only come
    // from index 8, one past the last record.
    fixture.bytes[fixture.Entry(0)] = 2;
    EXPECT_FALSE(CAuxAlarmRules::Store(*fixture.Record(), 2, 8, QStringLiteral("x"), true)) << "index past the records";
}

// A name is a fixed field of 32 bytes, counted in the device's code page and not in characters. A
// name that fills it has no terminator, so both storing and reading have to stop by length.
TEST(AuxAlarmRulesTest, NamesFillTheirThirtyTwoBytesInTheDeviceCodePage) {
    NET_IPC_PIR_ALARMCFG pir;
    std::memset(&pir, 0, sizeof(pir));
    pir.byAlarmHandle = 7;  // the byte after the name

    // Exactly 32 single-byte characters fill the field. The 7 behind it would be overwritten by a
    // terminator, and a read that ran on would pick it up as an extra character.
    const QString exact = QString(32, QLatin1Char('n'));
    CAuxAlarmRules::StoreName(exact, pir.byAlarmName);
    EXPECT_EQ(0, std::memcmp(pir.byAlarmName, std::string(32, 'n').data(), 32)) << "no terminator";
    EXPECT_EQ(7, pir.byAlarmHandle);
    EXPECT_EQ(exact, CAuxAlarmRules::NameOf(pir.byAlarmName)) << "read no further than the field";

    // Two wide characters, then single bytes up to 33 bytes in whatever
    // code page the device uses.
    const QString prefix = QStringLiteral("\u95e8\u53e3");
    const int prefixBytes = static_cast<int>(YKConfig::ConvertFromUnicodeQString(prefix, true).size());
    // More than two bytes for two characters proves that the code page encodes them as multibyte.
    // A replacement by single characters would make the cut below prove nothing.
    ASSERT_GT(prefixBytes, 2);
    // One byte too many, whatever the encoding: if the prefix takes 4 bytes, 29 letters follow,
    // and if it takes 6, 27 follow. The byte cut off is therefore a plain letter, never half of a
    // wide character.
    const QString wide = prefix + QString(33 - prefixBytes, QLatin1Char('a'));
    const std::string encoded = YKConfig::ConvertFromUnicodeQString(wide, true);
    ASSERT_EQ(33u, encoded.size());
    CAuxAlarmRules::StoreName(wide, pir.byAlarmName);
    EXPECT_EQ(0, std::memcmp(pir.byAlarmName, encoded.data(), 32)) << "cut to its first 32 bytes";
    EXPECT_EQ(7, pir.byAlarmHandle);
    EXPECT_EQ(prefix + QString(32 - prefixBytes, QLatin1Char('a')), CAuxAlarmRules::NameOf(pir.byAlarmName));

    // A short name goes over a full field, so the last byte is 0 only if Store pads the whole rest
    // and doesn't just end the text.
    CAuxAlarmRules::StoreName(QStringLiteral("PIR"), pir.byAlarmName);
    EXPECT_EQ(std::string("PIR"), std::string(reinterpret_cast<const char*>(pir.byAlarmName)));
    EXPECT_EQ(0, pir.byAlarmName[31]);
}

TEST(AuxAlarmRulesTest, ThePirWeekGoesThroughTheEditorsSegmentsAndBack) {
    auto entry = std::make_unique<NET_IPC_AUX_ALARM_ENTRY>();
    // The marker fills the entry first and the schedule is cleared afterwards, so everything
    // around the schedule holds non-zero bytes that a stray write would disturb.
    std::memset(entry.get(), 0x33, sizeof(*entry));
    entry->byAlarmType = 1;
    // A reference into the entry: the checks on days after StorePirWeek read what was stored, not
    // a copy.
    auto& days = entry->uAlarm.struPIRAlarm.struAlarmTime;
    std::memset(days, 0, sizeof(days));
    // The fields are start hour, start minute, stop hour and stop minute, so this segment runs
    // from 8:30 to 24:00. QTime has no 24:00, which is why the editor needs another value for the
    // end of the day.
    days[0][0] = NET_DVR_SCHEDTIME{8, 30, 24, 0};
    days[6][1] = NET_DVR_SCHEDTIME{1, 0, 2, 15};

    const ScheduleWeek week = CAuxAlarmRules::PirWeek(*entry);
    ASSERT_EQ(7, week.size());
    ASSERT_EQ(8u, week.value(0).size());
    EXPECT_EQ(QTime(8, 30), week.value(0)[0].timeStart);
    EXPECT_EQ(QTime(23, 59, 59), week.value(0)[0].timeStop) << "24:00 shown as the day's last second";
    EXPECT_EQ(4, static_cast<int>(week.value(0)[0].type)) << "the arm schedule's segment type";
    EXPECT_EQ(QTime(2, 15), week.value(6)[1].timeStop);

    // Only day 2 is in the edited week, with a single segment. Days and segments that are absent
    // must come out as zero in the record, not keep their old times.
    ScheduleWeek edited;
    ScheduleData segment;
    segment.timeStart = QTime(20, 0);
    segment.timeStop = QTime(23, 59, 59);
    edited.insert(2, {segment});
    auto before = std::make_unique<NET_IPC_AUX_ALARM_ENTRY>();
    std::memcpy(before.get(), entry.get(), sizeof(*entry));
    CAuxAlarmRules::StorePirWeek(edited, *entry);
    EXPECT_EQ(20, days[2][0].byStartHour);
    EXPECT_EQ(24, days[2][0].byStopHour) << "the editor's 23:59:59 stored as 24:00";
    EXPECT_EQ(0, days[2][0].byStopMin);
    EXPECT_EQ(0, days[0][0].byStartHour) << "the whole week cleared first";
    EXPECT_EQ(0, days[6][1].byStopHour);
    EXPECT_EQ(QTime(23, 59, 59), CAuxAlarmRules::PirWeek(*entry).value(2)[0].timeStop);
    // Nothing outside the 224 schedule bytes moves.
    const auto* a = reinterpret_cast<const uint8_t*>(before.get());
    const auto* b = reinterpret_cast<const uint8_t*>(entry.get());
    // The schedule starts at offset 204 of the entry and takes 7 days * 8 segments * 4 bytes =
    // 224, so it ends at 428. The two comparisons cover everything before and behind it.
    EXPECT_EQ(0, std::memcmp(a, b, 204));
    EXPECT_EQ(0, std::memcmp(a + 428, b + 428, sizeof(*entry) - 428));
}

// A row keeps the zero-based index of its output or camera, while its text counts from 1. The flag
// writers replace flags only below the given count, so what the record holds for channels beyond
// the device's own stays as read.
TEST(AuxAlarmRulesTest, DialogRowsAndFlagsStayWithinTheRecordAndItsCounts) {
    std::vector<NET_DVR_ALARMOUTCFG_V30> outputs(96);
    std::memset(outputs.data(), 0, outputs.size() * sizeof(outputs[0]));
    // A non-zero dwSize marks an output as present. Outputs 0, 2 and 40 are set, and 40 must not
    // give a row.
    outputs[0].dwSize = outputs[2].dwSize = outputs[40].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    const auto rows = CAuxAlarmRules::OutputRows(outputs.data(), outputs.size());
    ASSERT_EQ(2u, rows.size()) << "only the first 32 outputs are local ones";
    EXPECT_EQ("Analog AlarmOut 1", rows[0].text.toStdString());
    EXPECT_EQ("Analog AlarmOut 3", rows[1].text.toStdString());
    EXPECT_EQ(2, rows[1].index);
    EXPECT_EQ(1u, CAuxAlarmRules::OutputRows(outputs.data(), 1).size()) << "never past the settings given";

    const auto cameras = CAuxAlarmRules::CameraRows(8);
    ASSERT_EQ(8u, cameras.size());
    EXPECT_EQ("Camera 01", cameras.front().text.toStdString());
    EXPECT_EQ("Camera 08", cameras.back().text.toStdString());
    // A count of 200 is cut to 64 rows.
    EXPECT_EQ(64u, CAuxAlarmRules::CameraRows(200).size());

    struct Case {
        int count;
        std::set<int> checked;
        std::vector<int> ones;  // flags at 1 afterwards, out of 0-95
    };
    // Flags 1, 5 and 95 are set beforehand.
    const Case outputCases[] = {
        {3, {0, 2}, {0, 2, 5, 95}},
        {0, {0}, {1, 5, 95}},
        {255, {}, {}},  // a count past the flags writes all 96 and no further
    };
    for (const Case& c : outputCases) {
        // Both members are byte arrays, so after lies directly behind flags and a write to flag 96
        // would change its first byte.
        struct {
            BYTE flags[96];
            BYTE after[8];
        } guarded;
        std::memset(&guarded, 0, sizeof(guarded));
        std::memset(guarded.after, 0xEE, sizeof(guarded.after));
        guarded.flags[1] = guarded.flags[5] = guarded.flags[95] = 1;
        CAuxAlarmRules::StoreOutputFlags(c.checked, c.count, guarded.flags);
        std::vector<int> ones;
        for (int i = 0; i < 96; ++i) {
            if (guarded.flags[i] != 0) {
                ones.push_back(i);
            }
        }
        EXPECT_EQ(c.ones, ones) << c.count;
        EXPECT_EQ(0xEE, guarded.after[0]);
    }
    BYTE records[64] = {};
    records[3] = records[10] = 1;
    // Flags 0 to 3 are rewritten from the one checked channel, so 3 is cleared, while 10 lies past
    // the count and is left alone.
    CAuxAlarmRules::StoreRecordFlags({1}, 4, records);
    EXPECT_EQ(0, records[0]);
    EXPECT_EQ(1, records[1]);
    EXPECT_EQ(0, records[3]) << "a channel below the count without a check";
    EXPECT_EQ(1, records[10]) << "a channel from the count on kept";
}

}  // namespace
